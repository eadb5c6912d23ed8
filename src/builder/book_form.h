#pragma once

#include <functional>
#include <memory>

#include "builder/child_form.h"
#include "builder/formstate.h"
#include "ui/status_line.h"

namespace tovrik::builder {

// What list windows and browse windows share: a book, and a status line at the bottom.
class BookForm : public ChildForm {
public:
    // Null once the window is closed.
    tFormstate* State() const { return FState.get(); }

    StatusLine& Status() const { return *FStatus; }

    // Asks the user if changes would be lost.
    bool FormCloseQuery();

    // Closes without asking, and hands the book to whoever wants to go on with it.
    std::unique_ptr<tFormstate> Release();

    // The book is gone from the window.
    std::function<void()> OnClose;

protected:
    BookForm(const Services& services, std::unique_ptr<tFormstate> state, int helpContext,
             QSize normalSize);

    // Puts what the window shows above the status line.
    void SetContent(QLayout* content);

    void closeEvent(QCloseEvent* event) override;

    const Services& Program;

private:
    std::unique_ptr<tFormstate> FState;
    StatusLine* FStatus = new StatusLine;
};

}  // namespace tovrik::builder
