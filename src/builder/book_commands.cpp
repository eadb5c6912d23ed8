/*
 * Turns toolbar clicks into work on the current book window. The type of that window decides what
 * a command does: a browse window shows a finished book, a list window one that is being put
 * together. MakeCurrent alone changes Current, and sets the buttons in the same step, so the two
 * agree. A book belongs to its window; Update moves it from a browse window to a new list window,
 * and a window whose book has gone no longer counts as open.
 */
#include "builder/book_commands.h"

#include <algorithm>
#include <utility>

#include <QScopeGuard>

#include "builder/browse_form.h"
#include "builder/comment_form.h"
#include "builder/extract_path_form.h"
#include "builder/extraction.h"
#include "builder/file_utilities.h"
#include "builder/list_form.h"
#include "builder/view_form.h"
#include "ui/guard.h"
#include "ui/hourglass.h"

namespace tovrik::builder {

BookCommands::BookCommands(const Services& services, PublishSettings& settings, Desktop& desktop,
                           Toolbar& toolbar, Help& help)
    : Program(services), Settings(settings), Windows(desktop), Buttons(toolbar), HelpSystem(help) {
    const auto bind = [this](QToolButton* button, void (BookCommands::*command)()) {
        // Commands can throw, and Qt does not support exceptions that leave a slot, so each click
        // goes through Guarded.
        connect(button, &QToolButton::clicked, this,
                Guarded(Program.User, [this, command] { (this->*command)(); }));
    };
    bind(Buttons.PublishBtn, &BookCommands::PublishBtnClick);
    bind(Buttons.UpdateBtn, &BookCommands::UpdateBtnClick);
    bind(Buttons.FreshenBtn, &BookCommands::FreshenBtnClick);
    bind(Buttons.ViewBtn, &BookCommands::ViewBtnClick);
    bind(Buttons.CommentBtn, &BookCommands::CommentBtnClick);
    bind(Buttons.ExtractBtn, &BookCommands::ExtractBtnClick);

    connect(&Windows, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* window) {
        auto* form = dynamic_cast<BookForm*>(window);
        // Qt passes null when no window is active, and a text view is no book window. In both
        // cases the book that was current stays so.
        if (form != nullptr && form->State() != nullptr) {
            MakeCurrent(form);
        }
    });
}

void BookCommands::NewFile(const std::string& path) {
    if (auto state = NewBook(Program, path)) {
        // The list keeps a reference to the book's state. Moving the unique_ptr afterwards is
        // fine, since the state itself stays at its address.
        BookList list(*state, Program.Files);
        ShowBook(new TListForm(Program, std::move(state), std::move(list)));
    }
}

void BookCommands::OpenFile(const std::string& path) {
    if (!Program.Files.Status(path)) {
        NewFile(path);
        return;
    }
    for (BookForm* form : OpenBooks()) {
        // Asks the file system rather than comparing strings, as two different paths can name one
        // file.
        if (IsSameFile(Program.Files, form->State()->Path(), path)) {
            Windows.Present(*form);
            return;
        }
    }
    ShowBook(new TBrowseForm(Program, OpenBook(Program, path)));
}

bool BookCommands::CloseAll() {
    const QList<BookForm*> forms = OpenBooks();
    // All questions come before the first window closes, so a single refusal leaves everything
    // open.
    if (!std::ranges::all_of(forms, &BookForm::FormCloseQuery)) {
        return false;
    }
    // Release takes the book out first, so closing does not ask a second time. The returned book
    // is dropped here; closeAllSubWindows then takes the windows that hold no book.
    std::for_each(forms.rbegin(), forms.rend(), std::mem_fn(&BookForm::Release));
    Windows.closeAllSubWindows();
    return true;
}

void BookCommands::PublishBtnClick() {
    if (auto* form = dynamic_cast<TListForm*>(Current)) {
        WriteBook(*form, [form](Publisher& publisher) { return publisher.Publish(form->List()); });
    }
}

void BookCommands::UpdateBtnClick() {
    if (auto* form = dynamic_cast<TBrowseForm*>(Current)) {
        StatusLine& status = form->Status();
        // Needed for when reading the entries throws: the browse window then stays, with its book
        // and its old caption. On success the window goes away, so the guard is dismissed.
        auto restoreStatus =
            qScopeGuard([&status, before = status.Caption()] { status.SetCaption(before); });
        status.ShowAtOnce("Working...");
        // The browse window keeps the book until every entry has been read.
        BookList list(*form->State(), Program.Files);
        restoreStatus.dismiss();
        ShowBook(new TListForm(Program, form->Release(), std::move(list)));
    }
}

void BookCommands::FreshenBtnClick() {
    if (auto* form = dynamic_cast<TBrowseForm*>(Current)) {
        WriteBook(*form, &Publisher::Freshen);
    }
}

void BookCommands::ViewBtnClick() {
    const auto* form = dynamic_cast<TBrowseForm*>(Current);
    if (const auto name = form != nullptr ? form->SelectedEntry() : std::nullopt) {
        const Hourglass hourglass;
        Windows.addSubWindow(new TViewForm(*name, ReadEntryText(form->State()->Engine, *name)))
            ->show();
    }
}

void BookCommands::CommentBtnClick() {
    if (Current == nullptr) {
        return;
    }
    tSignatureBlock& signature = Current->State()->Engine.Signature();
    // A browse window shows the comment read-only; in a list window it can be changed, and is
    // written with the book.
    if (dynamic_cast<TBrowseForm*>(Current) != nullptr) {
        ViewBookComment(signature, CommentDialogFor(*Current));
    } else {
        EditBookComment(signature, Settings.OwnerName, CommentDialogFor(*Current));
    }
}

// Cancel only leaves the path as it was: the entry is extracted all the same.
void BookCommands::ExtractBtnClick() {
    TSetExtractPathForm dialog(&Windows, HelpSystem, Settings.ExtractPath);
    if (dialog.exec() == QDialog::Accepted) {
        Settings.ExtractPath = dialog.Path();
    }
    const auto* form = dynamic_cast<TBrowseForm*>(Current);
    if (const auto name = form != nullptr ? form->SelectedEntry() : std::nullopt) {
        // Clears the line even if the extraction throws.
        const auto clearStatus = qScopeGuard([form] { form->Status().SetCaption({}); });
        form->Status().ShowAtOnce("Extracting: " + *name);
        ExtractToFolder(Program, form->State()->Engine, *name);
    }
}

void BookCommands::ShowBook(BookForm* form) {
    // Runs while the window closes, when its State() is already null. Closing a window that is not
    // current must leave the buttons alone. If another book window is activated afterwards, the
    // subWindowActivated handler makes that one current.
    form->OnClose = [this, form] {
        if (Current == form) {
            MakeCurrent(nullptr);
        }
    };
    Windows.addSubWindow(form)->showMaximized();
    MakeCurrent(form);
}

void BookCommands::MakeCurrent(BookForm* form) {
    Current = form;
    if (form == nullptr) {
        Buttons.DisableAll();
    } else if (dynamic_cast<TBrowseForm*>(form) != nullptr) {
        Buttons.ShowBrowseState(form->State()->IsOwnedBy(Settings.OwnerName));
    } else {
        Buttons.ShowListState();
    }
}

QList<BookForm*> BookCommands::OpenBooks() const {
    QList<BookForm*> forms;
    for (QMdiSubWindow* window : Windows.subWindowList()) {
        auto* form = dynamic_cast<BookForm*>(window);
        // A closed window can stay in Qt's list until it is deleted; its null state tells it
        // apart.
        if (form != nullptr && form->State() != nullptr) {
            forms.append(form);
        }
    }
    return forms;
}

// The window closes only when the book has been written.
void BookCommands::WriteBook(BookForm& form, const std::function<bool(Publisher&)>& write) {
    const Hourglass hourglass;
    StatusLine& status = form.Status();
    // The status line outlives form.close() below, because Qt deletes the window later, from the
    // event loop. The caption can therefore still be restored on the way out.
    const auto restoreStatus =
        qScopeGuard([&status, before = status.Caption()] { status.SetCaption(before); });

    Publisher publisher(Program, *form.State());
    publisher.OnComment = CommentDialogFor(form);
    publisher.OnStatus = [&status](std::string text) { status.ShowAtOnce(std::move(text)); };
    if (write(publisher)) {
        form.close();
    }
}

CommentDialog BookCommands::CommentDialogFor(const BookForm& form) {
    // The path is copied, so the function does not depend on the form. It does use this object,
    // which must outlive it.
    return [this, path = form.State()->Path()](CommentMode mode, const tSignatureBlock& signature) {
        // While a book is being written the hourglass is showing, and the user needs a normal
        // pointer to answer the dialog.
        const ScopedCursor normal(Qt::ArrowCursor);
        TComment_Frm dialog(&Windows, path, mode, signature);
        return dialog.exec() == QDialog::Accepted ? std::optional(dialog.Lines()) : std::nullopt;
    };
}

}  // namespace tovrik::builder
