/*
 * Declares the window that stands between the widgets and the reader. The reader gets it as a
 * ReaderWindow and calls the private overrides through that interface, while menu and button
 * handlers call the reader. The order of the data members matters, as they are initialised in it
 * and some take others.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <QLineEdit>
#include <QMainWindow>
#include <QToolButton>

#include "html/frames/framed_view.h"
#include "ui/help.h"
#include "ui/menus.h"
#include "ui/status_panel.h"
#include "viewer/find_dialog.h"
#include "viewer/reader.h"
#include "viewer/reader_window.h"

namespace tovrik::viewer {

// The viewer's main window. It holds the widgets and hands every command on to the reader.
class TEBKViewer_Frm : public QMainWindow, private ReaderWindow {
public:
    // The settings lie in the directory that is current now. The prompts must outlive the window.
    explicit TEBKViewer_Frm(Prompts& user);

    void OpenCommandLine(const std::vector<std::string>& arguments);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    static constexpr int kAboutContext = 4060;

    std::string AddressText() const override;
    void SetAddressText(const std::string& text) override;
    void SetTitle(const std::string& title) override;
    void UpdateNavButtons() override;
    void ShowComment(const tSignatureBlock& signature) override;
    std::optional<int> Pick(const PickList& list) override;
    void StartViewer(const std::vector<std::string>& arguments) override;

    QWidget* MakeSpeedPanel();
    void MakeMenus();
    void MakeEditMenu(MenuMaker& menus);
    void MakeOptionsMenu(MenuMaker& menus);
    void MakeNavigationMenus(MenuMaker& menus);
    void MakeHelpMenu(MenuMaker& menus);

    void OpenItemClick();
    void PrintClick();
    void FindItemClick();
    void FindDialogFind();
    void FontItemClick();
    void AboutItemClick();

    Prompts& User;
    // Taken once, before any page is opened: the navigator changes the current directory to the
    // folder of what it shows.
    std::string StartDir;
    StatusPanel* StatusBar = new StatusPanel(*this);
    // Has no parent until the constructor puts it into the layout; from then on the central widget
    // owns it.
    html::TFramedView* FramedView = new html::TFramedView;
    Help HelpFile;

    // This and the buttons below are null until MakeSpeedPanel sets them; the panel's widgets are
    // not deleted here.
    QLineEdit* Filename = nullptr;
    QToolButton* Back_Button = nullptr;
    QToolButton* Forward_Button = nullptr;
    QToolButton* HistoryBtn = nullptr;
    QToolButton* BM_Button = nullptr;
    QToolButton* TOC_btn = nullptr;
    QToolButton* ReloadBtn = nullptr;
    // Made on first use.
    FindDialog* Finder = nullptr;

    // Must stay last: its constructor takes the view, the status bar and StartDir, and it is
    // destroyed before them.
    Reader Reading;
};

}  // namespace tovrik::viewer
