#pragma once

#include <string>

#include "html/document/document.h"
#include "html/view/history_list.h"

namespace tovrik::html {

enum class FileType { Html, Text, Picture };

// A place in a file, and how to show that file again.
struct HistoryEntry {
    std::string File;
    std::string Title;
    ReadingPosition Position;
    FileType Type = FileType::Html;

    bool SameDocument(const HistoryEntry& other) const {
        return File == other.File && Type == other.Type;
    }
};

using PageHistory = HistoryList<HistoryEntry>;

}  // namespace tovrik::html
