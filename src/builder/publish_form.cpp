/*
 * Builds the main window and ties its parts together: menu items lead to calls on FBooks, Windows,
 * HelpSystem and the dialogs, and FBooks and OptsDlg work on the same Settings object. The
 * directory current at the start is remembered, because choosing a file changes the current one,
 * and the settings are loaded from and saved to the remembered one. Closing runs through
 * closeEvent, where FBooks can hold the window back.
 */
#include "builder/publish_form.h"

#include <QCloseEvent>
#include <QShortcut>
#include <QVBoxLayout>

#include "platform/paths.h"
#include "ui/controls.h"
#include "ui/product.h"

namespace tovrik::builder {

namespace {

constexpr QSize kSize(640, 408);

constexpr int kGlossaryContext = 1000;
constexpr int kAboutContext = 1020;
constexpr int kMainContext = 2000;
constexpr int kMenuContext = 2095;
constexpr int kStatusBarContext = 2195;
constexpr int kNewDialogContext = 2200;
constexpr int kOpenDialogContext = 2205;

}  // namespace

// Members are initialised in the order of their declaration, not of this list, and the order
// matters: Settings is loaded from StartDir, Program is built from Settings and StatusBar, and
// FBooks takes Program, the two widgets and HelpSystem. Moving a declaration in the header can
// hand a constructor something that is not yet built.
TPublishForm::TPublishForm(Prompts& prompts, FileSystem& files)
    : StartDir(CurrentDirectory()),
      Settings(LoadPublishSettings(StartDir)),
      Program{Settings, prompts, files, StatusBar},
      HelpSystem("TOVRIKHL.HLP", *this, prompts),
      FBooks(Program, Settings, *Windows, *Buttons, HelpSystem),
      AboutBox(new TAboutBox(this, kBuilderTitle, kAboutContext)),
      OptsDlg(new TOptsDlg(this, HelpSystem, Settings)) {
    setWindowTitle("Kestrane Software - Tovrik");
    SetHelpContext(*this, kMainContext);
    SetHelpContext(*StatusBar, kStatusBarContext);
    // Tooltips share one palette across the application, so the loaded colour is applied here
    // once, and again when the options are accepted.
    ApplyHintColor(Settings.HintColor);
    StatusBar->OnHint = [this](const std::string& hint) { StatusBar->SetCaption(hint); };
    MakeLayout();

    MenuMaker menus(*menuBar(), prompts);
    MakeFileMenu(menus);
    MakeOtherMenus(menus);
}

void TPublishForm::MakeLayout() {
    auto* client = new QWidget;
    auto* column = new QVBoxLayout(client);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(Buttons);
    // The stretch of 1 gives the spare height to this area, while the buttons keep theirs.
    column->addWidget(Windows, 1);
    setCentralWidget(client);
    resize(kSize);
}

void TPublishForm::MakeFileMenu(MenuMaker& menus) {
    QMenu* fileMenu = menus.AddMenu("&File", kMenuContext, "File related commands");
    menus.AddItems({
        {"&New", "Ctrl+N", 2100, "Create a new file", [this] { NewItemClick(); }},
        {"&Open", "Ctrl+O", 2105, "Open an existing file", [this] { OpenItemClick(); }},
        {"&Close", "Ctrl+F4", 2110, "Close current file",
         [this] { Windows->closeActiveSubWindow(); }},
        {"-"},
        {"&About Tovrik", "", kAboutContext, "Information about version of program",
         [this] { AboutTovrikItemClick(); }},
        {"E&xit", "Alt+F4", 2115, "Exit the application", [this] { close(); }},
    });

    // Alt+F is Freshen's key too, and Freshen's while that is enabled. F10 always opens the menu.
    menuBar()->installEventFilter(this);
    // Both claimants of Alt+F are watched, so eventFilter sees the key whichever of them Qt picks.
    Buttons->FreshenBtn->installEventFilter(this);
    connect(new QShortcut(Qt::Key_F10, this), &QShortcut::activated, this,
            [this, fileMenu] { menuBar()->setActiveAction(fileMenu->menuAction()); });
}

void TPublishForm::MakeOtherMenus(MenuMaker& menus) {
    menus.AddMenu("&Options", kMenuContext, "Options for the application");
    menus.AddItems({
        {"&Publish Options", "", 2120, "Options that affect the running of Tovrik",
         [this] { OptsDlg->Open(OptionsPage::Publish); }},
        {"&Display Options", "", 2125,
         "Options that affect the way that Tovrik displays information",
         [this] { OptsDlg->Open(OptionsPage::Display); }},
    });

    QMenu* windowMenu =
        menus.AddMenu("&Window", kMenuContext, "Window related commands such as Tile and Cascade");
    menus.AddItems({
        {"&Cascade", "", 2140, "Arrange windows to overlap",
         [this] { Windows->cascadeSubWindows(); }},
        {"Tile &Horizontally", "", 2142, "Arrange windows horizontally without overlap",
         [this] { Windows->TileHorizontally(); }},
        {"Tile &Vertically", "", 2142, "Arrange windows vertically without overlap",
         [this] { Windows->TileVertically(); }},
        {"&Arrange Icons", "", 2144, "Arrange window icons at bottom of main window",
         [this] { Windows->ArrangeIcons(); }},
    });
    Windows->ListWindowsIn(*windowMenu);

    menus.AddMenu("&Help", kMenuContext, "");
    menus.AddItems({
        {"&Help topics", "F1", kMainContext, "Show help topics",
         [this] { HelpSystem.ShowContext(FocusedHelpContext(kMainContext)); }},
        {"&Glossary", "", kGlossaryContext, "Other help topics",
         [this] { HelpSystem.ShowContext(kGlossaryContext); }},
        {"&About...", "", 4060, "More Information about the program",
         [this] { AboutTovrikItemClick(); }},
    });
}

void TPublishForm::NewItemClick() {
    // A cancelled dialog gives an empty optional, and then no book is made.
    if (const auto path = ChooseFile({.Title = "Create an EBook File",
                                      .Filter = "Tovrik    (*.EBK)|*.EBK",
                                      .Choice = FileChoice::Create,
                                      .HelpContext = kNewDialogContext})) {
        FBooks.NewFile(*path);
    }
}

void TPublishForm::OpenItemClick() {
    if (const auto path = ChooseFile({.Title = "Open an EBook File",
                                      .Choice = FileChoice::OpenAny,
                                      .HelpContext = kOpenDialogContext})) {
        FBooks.OpenFile(*path);
    }
}

void TPublishForm::AboutTovrikItemClick() {
    Present(*AboutBox);
}

// The chosen file's folder becomes the current one, where the next dialog starts.
std::optional<std::string> TPublishForm::ChooseFile(OpenDialog dialog) {
    // Filled in here so that the callers need not. HelpSystem is a member and outlives the dialog,
    // which is a local copy.
    dialog.HelpSystem = &HelpSystem;
    auto path = dialog.Execute(this);
    // Cancelling leaves the current directory alone. The change affects the whole process, which
    // is why closeEvent saves to StartDir and not to the current directory.
    if (path) {
        ChangeDirectory(FolderOf(*path));
    }
    return path;
}

void TPublishForm::closeEvent(QCloseEvent* event) {
    // CloseAll decides: on false the event is ignored, the window stays open and the settings are
    // not written.
    event->setAccepted(FBooks.CloseAll());
    if (event->isAccepted()) {
        SavePublishSettings(StartDir, Settings);
    }
}

// Qt hands a key that two controls claim to each of them in turn.
bool TPublishForm::eventFilter(QObject* watched, QEvent* event) {
    // While Freshen is enabled, its key is swallowed here and turned into a click, even when Qt
    // sends it to the menu bar. While it is disabled, or for another key, the event passes on, so
    // Alt+F can open the File menu.
    if (event->type() == QEvent::Shortcut && Buttons->FreshenBtn->isEnabled() &&
        static_cast<QShortcutEvent*>(event)->key() == Buttons->FreshenBtn->shortcut()) {
        Buttons->FreshenBtn->animateClick();
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

}  // namespace tovrik::builder
