/*
 * Builds the main window and carries out those of its commands that need a dialog. The constructor
 * makes the menus, then the tool panel above the page view, and only then sets the buttons for the
 * first time. After that, control runs both ways: the click methods call the reader or the view,
 * and the reader calls back through the ReaderWindow methods to change the address, the title and
 * the buttons, or to let the user choose.
 */
#include "viewer/main_window.h"

#include <QBoxLayout>
#include <QPrintDialog>
#include <QPrinter>

#include "platform/paths.h"
#include "platform/programs.h"
#include "ui/about_box.h"
#include "ui/conversions.h"
#include "ui/open_dialog.h"
#include "ui/product.h"
#include "viewer/comment_form.h"
#include "viewer/font_form.h"
#include "viewer/hist_form.h"

namespace tovrik::viewer {
namespace {

constexpr QSize kInitialSize(653, 427);
constexpr int kMinimumHeight = 150;
// The highest page number the print dialog accepts, and the end of the range when the user names
// none.
constexpr int kLastPage = 9999;

}  // namespace

TEBKViewer_Frm::TEBKViewer_Frm(Prompts& user)
    : User(user),
      StartDir(CurrentDirectory()),
      HelpFile("QZVIEWER.HLP", *this, user),
      Reading(*FramedView, *this, *StatusBar, user, IniFileName(StartDir)) {
    setWindowTitle("View TVX Files");
    StatusBar->OnHint = [this](const std::string& hint) { StatusBar->SetCaption("   " + hint); };
    MakeMenus();

    setCentralWidget(new QWidget);
    auto* column = new QVBoxLayout(centralWidget());
    column->setContentsMargins({});
    column->setSpacing(0);
    column->addWidget(MakeSpeedPanel());
    column->addWidget(FramedView, 1);

    setMinimumHeight(kMinimumHeight);
    resize(kInitialSize);
    // Comes last, because the buttons and the address box are null until MakeSpeedPanel has run.
    // The class is named since a constructor calls its own version of a virtual method anyway.
    TEBKViewer_Frm::UpdateNavButtons();
}

void TEBKViewer_Frm::OpenCommandLine(const std::vector<std::string>& arguments) {
    RunGuarded(User, [&] { Reading.OpenCommandLine(arguments); });
}

void TEBKViewer_Frm::closeEvent(QCloseEvent* event) {
    // The reader finishes first, while the window and its widgets still stand.
    RunGuarded(User, [this] { Reading.Finish(); });
    QMainWindow::closeEvent(event);
}

std::string TEBKViewer_Frm::AddressText() const {
    return ToString(Filename->text());
}

void TEBKViewer_Frm::SetAddressText(const std::string& text) {
    Filename->setText(ToQString(text));
}

void TEBKViewer_Frm::SetTitle(const std::string& title) {
    // Qt would take a single "[*]" for the place of its own mark for unsaved changes.
    setWindowTitle(ToQString(title).replace("[*]", "[*][*]"));
}

// Works out each button's state from the reader, the view and the address box, so it can be called
// at any time once the panel exists. The navigator calls it from scope guards, so the buttons are
// right even after a load that threw.
void TEBKViewer_Frm::UpdateNavButtons() {
    const History& history = Reading.Pages().Visited();
    Back_Button->setEnabled(history.CanGoBack());
    Forward_Button->setEnabled(history.CanGoForward());
    HistoryBtn->setEnabled(!history.Visits().empty());
    BM_Button->setEnabled(!Filename->text().isEmpty());
    TOC_btn->setEnabled(Reading.Source().IsOpen());
    ReloadBtn->setEnabled(!FramedView->GetCurrentFile().empty());
}

// For a newly opened book, the navigator calls this after attaching it and before loading its
// first page.
void TEBKViewer_Frm::ShowComment(const tSignatureBlock& signature) {
    TFileComment_frm(this, signature, FramedView->OnBitmapRequest).exec();
}

std::optional<int> TEBKViewer_Frm::Pick(const PickList& list) {
    THistForm form(this, list);
    // Cancelling gives no index, and the form itself may have none to give when it is accepted.
    return form.exec() == QDialog::Accepted ? form.SelIndex() : std::nullopt;
}

void TEBKViewer_Frm::StartViewer(const std::vector<std::string>& arguments) {
    // Started where this one was, it shares the settings and the bookmarks.
    if (!StartProgram(ProgramPath(), arguments, StartDir)) {
        User.ShowError("Could not start application \"" + ProgramPath() + "\".");
    }
}

void TEBKViewer_Frm::OpenItemClick() {
    if (const auto path = OpenDialog{.Title = "Open File"}.Execute(this)) {
        Reading.OpenFile(*path);
    }
}

void TEBKViewer_Frm::PrintClick() {
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, this);
    dialog.setMinMax(1, kLastPage);
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    // Any other choice prints from 1 to kLastPage, the same limits the dialog was given.
    if (printer.printRange() == QPrinter::PageRange) {
        FramedView->Print(printer, printer.fromPage(), printer.toPage());
    } else {
        FramedView->Print(printer, 1, kLastPage);
    }
}

void TEBKViewer_Frm::FindItemClick() {
    if (Finder == nullptr) {
        Finder = new FindDialog(this, Guarded(User, [this] { FindDialogFind(); }));
        // Away from the middle of the page, where the matches are brought to.
        Finder->adjustSize();
        // Puts the dialog into the view's top right corner: with a view 1000 wide and a dialog 300
        // wide, x is 700. The width is right only after adjustSize().
        Finder->move(FramedView->mapToGlobal(QPoint(FramedView->width() - Finder->width(), 0)));
    }
    Finder->Execute();
}

void TEBKViewer_Frm::FindDialogFind() {
    const std::string text = Finder->FindText();
    if (!FramedView->Find(text, Finder->LetterCase())) {
        User.ShowInformation("No further occurances of \"" + text + '"');
    }
}

void TEBKViewer_Frm::FontItemClick() {
    // A copy, in which only the defaults change; if the form is cancelled, the view keeps what it
    // had.
    html::DisplaySettings settings = FramedView->Settings();
    TFontForm form(this, settings.Defaults);
    if (form.exec() == QDialog::Accepted) {
        settings.Defaults = form.Chosen();
        FramedView->SetSettings(settings);
        // Goes through the navigator and not straight to the view, so that a book that has changed
        // on disk is opened anew first.
        Reading.Pages().Reload();
    }
}

void TEBKViewer_Frm::AboutItemClick() {
    TAboutBox(this, kViewerTitle, kAboutContext).exec();
}

}  // namespace tovrik::viewer
