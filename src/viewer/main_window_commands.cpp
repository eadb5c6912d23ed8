// The main window's menus and tool buttons: their texts, and what each of them does.

#include "viewer/main_window.h"
#include "viewer/speed_panel.h"

namespace tovrik::viewer {
namespace {

// Each number serves twice, for the menu item and for the call that its handler makes.
// kAboutContext is in the class instead, because AboutItemClick needs it in the other source file.
constexpr int kHelpTopicsContext = 1000;
constexpr int kViewerContext = 2020;
constexpr int kGlossaryContext = 4010;

}  // namespace

// Makes the tool buttons and the address box, and fills the members that UpdateNavButtons and the
// address methods use, so it must run before any of them. The handlers capture references bound to
// the reader's own objects and not to locals of this method, so they stay valid after it returns.
QWidget* TEBKViewer_Frm::MakeSpeedPanel() {
    Navigator& pages = Reading.Pages();
    PageLists& lists = Reading.Lists();
    auto* panel = new SpeedPanel(User);
    panel->AddButton(Glyph::Open, "Open a file|Open a document (EBK or HTML) for viewing",
                     [this] { OpenItemClick(); });
    // Closing goes through closeEvent, so the reader finishes here just as it does when the user
    // closes the window by its frame.
    panel->AddButton(Glyph::Exit, "Exit the application", [this] { close(); });
    panel->AddGap();
    // The pointer is kept because UpdateNavButtons switches this button on and off. It does not
    // touch Open, Exit and Go to Bookmark, whose pointers are dropped.
    Back_Button = panel->AddButton(Glyph::Back, "Back to previously viewed page",
                                   [&pages] { pages.GoBack(); });
    Forward_Button = panel->AddButton(Glyph::Forward, "Forward to next page (previously viewed)",
                                      [&pages] { pages.GoForward(); });
    HistoryBtn = panel->AddButton(Glyph::History,
                                  "Show History List|Show history list and select page for viewing",
                                  [&lists] { lists.PickFromHistory(); });
    panel->AddGap();
    BM_Button = panel->AddButton(Glyph::SetBookmark,
                                 "Bookmark this page|Add this page to the bookmark file",
                                 [&lists] { lists.SetBookmark(); });
    panel->AddButton(Glyph::GoToBookmark, "Go to Bookmark|Show bookmarks and choose one to view",
                     [&lists] { lists.PickBookmark(); });
    panel->AddGap();
    TOC_btn = panel->AddButton(
        Glyph::Contents,
        "Show contents of TVX file|Display a list of the documents contained inside the EBK file",
        [&lists] { lists.PickFromContents(); });
    ReloadBtn =
        panel->AddButton(Glyph::Reload, "Reload current document", [&pages] { pages.Reload(); });
    // The handler reads the box when it is called, so it gets what the user has typed by then.
    Filename = panel->AddAddressBox([this] { Reading.OpenTypedAddress(AddressText()); });
    return panel;
}

// The order of the calls is the order of the menus. AddItem and AddItems name no menu: what they
// add belongs to the menu added last, so each AddMenu must come directly before its own items. The
// constructor calls this before the tool buttons exist, so nothing here may use them while the
// menus are being made.
void TEBKViewer_Frm::MakeMenus() {
    MenuMaker menus(*menuBar(), User);
    menus.AddMenu("&File", 0, "File related commands");
    menus.AddItems({
        {"&Open...", "Ctrl+O", 1030, "Open an existing file", [this] { OpenItemClick(); }},
        {"&Close", "Ctrl+F4", 1040, "Close the current file",
         [this] { FramedView->ClearProcessList(); }},
        {"&Print...", "Ctrl+P", 1050, "Print the current page", [this] { PrintClick(); }},
        {"E&xit", "Alt+X", 1060, "Exit application", [this] { close(); }},
    });
    MakeEditMenu(menus);
    MakeOptionsMenu(menus);
    MakeNavigationMenus(menus);
    MakeHelpMenu(menus);
}

void TEBKViewer_Frm::MakeEditMenu(MenuMaker& menus) {
    QMenu* menu = menus.AddMenu("&Edit", 0, "Copy and find commands");
    QAction* find =
        menus.AddItem({"&Find...", "Ctrl+F", 1070, "Find text ", [this] { FindItemClick(); }});
    QAction* copy = menus.AddItem({"&Copy", "Ctrl+C", 1080, "Copy selection to clip board",
                                   [this] { FramedView->CopyToClipboard(); }});
    QAction* selectAll = menus.AddItem(
        {"&Select all", "", 1090, "Select all text", [this] { FramedView->SelectAll(); }});

    // The states are worked out when the menu opens, so nothing has to keep them up to date in
    // between. With no page, Find and Select all are grey; with a page but no selection, only Copy
    // is. The actions are captured as pointers by value, as the local variables are gone by then.
    connect(menu, &QMenu::aboutToShow, this, [this, find, copy, selectAll] {
        const html::TPageView* viewer = FramedView->GetActiveViewer();
        const bool hasPage = viewer != nullptr && !viewer->CurrentFile().empty();
        find->setEnabled(hasPage);
        copy->setEnabled(FramedView->SelLength() > 0);
        selectAll->setEnabled(hasPage);
    });
    // The shortcuts must not depend on how things stood when the menu was last open.
    connect(menu, &QMenu::aboutToHide, this, [find, copy] {
        // Qt ignores the shortcut of a disabled action, so Ctrl+C would stay dead after a look at
        // the menu without a selection. Select all has no shortcut and can keep its state until
        // the menu opens again.
        find->setEnabled(true);
        copy->setEnabled(true);
    });
}

void TEBKViewer_Frm::MakeOptionsMenu(MenuMaker& menus) {
    // A reference into the reader's settings: the handler below changes the setting itself, with
    // no copy to write back.
    bool& ignoresCase = Reading.Settings().IgnoreURLCase;
    QMenu* menu = menus.AddMenu("&Options", 0, "");
    QAction* showImages =
        menus.AddItem({"&Show images", "", 1100, "Show images or place holders",
                       [this] { FramedView->SetViewImages(!FramedView->ViewImages()); }});
    menus.AddItem({"&Font and color...", "", 1110, "Change to default fonts and colors",
                   [this] { FontItemClick(); }});
    QAction* ignoreCase = menus.AddItem({"&Ignore URL case", "", 1120,
                                         "Ignore the case of URLs when matching file names",
                                         [&ignoresCase] { ignoresCase = !ignoresCase; }});
    showImages->setCheckable(true);
    ignoreCase->setCheckable(true);

    // Qt flips the check mark of a checkable action by itself, and the handlers flip the real
    // values. Setting the marks from those values at each opening keeps the two from drifting
    // apart, also when something else has changed a value.
    connect(menu, &QMenu::aboutToShow, this, [this, showImages, ignoreCase, &ignoresCase] {
        showImages->setChecked(FramedView->ViewImages());
        // Reads the mark that was set just before, so these two statements must keep their order.
        showImages->setStatusTip(showImages->isChecked()
                                     ? "Show place holders instead of images"
                                     : "Display images instead of place holders");
        ignoreCase->setChecked(ignoresCase);
        // This tip tells which rule holds now, while the one for images tells what a click would
        // do.
        ignoreCase->setStatusTip(ignoresCase
                                     ? "Ignore the case of URLs when searching EBK file"
                                     : "Treat URLs as case sensitive when searching EBK file");
    });
}

// Offers the tool buttons' page commands again. These items are not switched off when the buttons
// are, but need no check here: GoBack and GoForward ask the history themselves and do nothing when
// there is no visit to go to.
void TEBKViewer_Frm::MakeNavigationMenus(MenuMaker& menus) {
    Navigator& pages = Reading.Pages();
    PageLists& lists = Reading.Lists();
    // One handler for the two items, in Go and in Bookmarks, that do the same.
    const Handler pickBookmark = [&lists] { lists.PickBookmark(); };
    menus.AddMenu("&Go", 0, "Navigation commands");
    menus.AddItems({
        {"&Forward", "", 1140, "Go to next page in history", [&pages] { pages.GoForward(); }},
        {"&Back", "", 1150, "Go to previous page in history", [&pages] { pages.GoBack(); }},
        {"&Reload", "", 1160, "Reload current document", [&pages] { pages.Reload(); }},
        {"&History...", "", 1170, "Show list of pages viewed, and select one",
         [&lists] { lists.PickFromHistory(); }},
        {"&Bookmarks", "", 1180, "Select bookmarked page to display", pickBookmark},
        {"&Select Page", "", 1190, "Display a list of the documents contained inside the EBK file",
         [&lists] { lists.PickFromContents(); }},
    });
    menus.AddMenu("&Bookmarks", 0, "Bookmark related commands");
    menus.AddItems({
        {"&Set bookmark", "", 1200, "Bookmark this page", [&lists] { lists.SetBookmark(); }},
        {"&Goto Bookmark", "", 1180, "Select bookmarked page to display", pickBookmark},
        {"&List of Books...", "", 1210, "List of books opened", [&lists] { lists.PickBook(); }},
    });
}

// The first item lets FocusedHelpContext settle the topic at the time of the call; the next two
// open fixed ones.
void TEBKViewer_Frm::MakeHelpMenu(MenuMaker& menus) {
    menus.AddMenu("&Help", 0, "Help topics");
    menus.AddItems({
        {"&Help topics", "F1", kHelpTopicsContext, "Show help topics",
         [this] { HelpFile.ShowContext(FocusedHelpContext(kHelpTopicsContext)); }},
        {"&Viewer", "", kViewerContext, "Help on Main viewer form",
         [this] { HelpFile.ShowContext(kViewerContext); }},
        {"&Glossary", "", kGlossaryContext, "Other help topics",
         [this] { HelpFile.ShowContext(kGlossaryContext); }},
        {"&About...", "", kAboutContext, "More Information about the program",
         [this] { AboutItemClick(); }},
    });
}

}  // namespace tovrik::viewer
