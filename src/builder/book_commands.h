#pragma once

#include <memory>
#include <string>

#include "builder/book_comment.h"
#include "builder/book_form.h"
#include "builder/desktop.h"
#include "builder/publisher.h"
#include "builder/toolbar.h"
#include "ui/help.h"

namespace tovrik::builder {

// Opens and closes the book windows, and carries out the toolbar's commands on the current one:
// the book window that was active last. Every command throws EInOutError.
class BookCommands : public QObject {
public:
    // All of these must outlive it. Extract changes `settings`.
    BookCommands(const Services& services, PublishSettings& settings, Desktop& desktop,
                 Toolbar& toolbar, Help& help);

    // Paths are absolute.
    void NewFile(const std::string& path);
    // A name that is not there starts a new book, and a book that is open comes to the front.
    void OpenFile(const std::string& path);

    // False, and all windows still open, if the user wants to keep an unpublished list.
    [[nodiscard]] bool CloseAll();

private:
    void PublishBtnClick();
    void UpdateBtnClick();
    void FreshenBtnClick();
    void ViewBtnClick();
    void CommentBtnClick();
    void ExtractBtnClick();

    void ShowBook(BookForm* form);
    void MakeCurrent(BookForm* form);
    QList<BookForm*> OpenBooks() const;
    void WriteBook(BookForm& form, const std::function<bool(Publisher&)>& write);
    CommentDialog CommentDialogFor(const BookForm& form);

    const Services& Program;
    PublishSettings& Settings;
    Desktop& Windows;
    Toolbar& Buttons;
    Help& HelpSystem;
    BookForm* Current = nullptr;
};

}  // namespace tovrik::builder
