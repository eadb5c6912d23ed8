#pragma once

#include <optional>
#include <string>

#include <QMainWindow>

#include "builder/book_commands.h"
#include "builder/desktop.h"
#include "builder/options_dialog.h"
#include "builder/toolbar.h"
#include "ui/about_box.h"
#include "ui/help.h"
#include "ui/menus.h"
#include "ui/open_dialog.h"
#include "ui/status_panel.h"

namespace tovrik::builder {

// The builder's main window. It reads the settings in the current directory when it is made, and
// writes them there when it closes.
class TPublishForm : public QMainWindow {
public:
    // Both must outlive the window.
    explicit TPublishForm(Prompts& prompts, FileSystem& files = HostFileSystem());

    BookCommands& Books() { return FBooks; }

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void MakeLayout();
    void MakeFileMenu(MenuMaker& menus);
    void MakeOtherMenus(MenuMaker& menus);

    void NewItemClick();
    void OpenItemClick();
    void AboutTovrikItemClick();
    std::optional<std::string> ChooseFile(OpenDialog dialog);

    const std::string StartDir;
    PublishSettings Settings;
    StatusPanel* StatusBar = new StatusPanel(*this);
    Toolbar* Buttons = new Toolbar;
    Desktop* Windows = new Desktop;
    Services Program;
    Help HelpSystem;
    BookCommands FBooks;
    TAboutBox* AboutBox;
    TOptsDlg* OptsDlg;
};

}  // namespace tovrik::builder
