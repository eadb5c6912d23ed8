#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <QWidget>

#include "ui/help.h"

namespace tovrik {

// Pairs of a label and its patterns. The patterns match in any case.
constexpr std::string_view kOpenFilter =
    "Tovrik    (*.ebk)|*.ebk|"
    "Hypertext    (*.htm)|*.htm;*.html|"
    "Plain Text   (*.txt)|*.txt|"
    "Wave         (*.wav)|*.wav|"
    "MIDI         (*.mid)|*.mid|"
    "Audio/Video  (*.avi)|*.avi|"
    "Image files (*.bmp;*.gif;*.jpg;*.wmf;*.ic) |*.bmp;*.gif;*.jpg;*.wmf;*.ico|"
    "All files (*.*)|*";

enum class FileChoice { OpenExisting, OpenAny, Create };

struct OpenDialog {
    std::string_view Title;
    std::string_view Filter = kOpenFilter;
    FileChoice Choice = FileChoice::OpenExisting;
    // With both of these the dialog has a Help button.
    Help* HelpSystem = nullptr;
    int HelpContext = 0;

    // Starts in the current directory, and leaves that alone. The absolute path that the user
    // chose; nothing after Cancel.
    std::optional<std::string> Execute(QWidget* parent) const;
};

}  // namespace tovrik
