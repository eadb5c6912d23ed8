#pragma once

#include <string>
#include <string_view>

#include <QObject>
#include <QPointer>
#include <QPushButton>

#include "ui/prompts.h"

namespace tovrik {

class HelpWindow;

// For a window, a control, a menu or a menu item.
void SetHelpContext(QObject& object, int context);

// That of the focused control, else of the nearest window around it that has one, else `fallback`.
int FocusedHelpContext(int fallback);

// A program's help. The file is not read before a topic is asked for. F1 works by itself on a
// highlighted menu item and in every dialog that has a context.
class Help : public QObject {
public:
    // The file lies beside the program, or in share/tovrik beside the program's folder once it is
    // installed (see tovrik_help_file in this folder's CMakeLists.txt).
    // The help window closes with `mainWindow`. It and the prompts must outlive this object.
    Help(std::string_view fileName, QWidget& mainWindow, Prompts& prompts);

    // Shows the first topic for a context that the file lacks, and an error for a missing file.
    void ShowContext(int context);

    // A dialog's "Help" button.
    QPushButton* MakeHelpButton(int context);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::string FileName;
    QWidget& MainWindow;
    Prompts& User;
    QPointer<HelpWindow> Window;
};

}  // namespace tovrik
