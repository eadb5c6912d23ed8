#include "builder/book_form.h"

#include <utility>

#include <QCloseEvent>
#include <QVBoxLayout>

namespace tovrik::builder {

BookForm::BookForm(const Services& services, std::unique_ptr<tFormstate> state, int helpContext,
                   QSize normalSize)
    : ChildForm(state->Path(), Glyph::Product, helpContext, normalSize),
      Program(services),
      FState(std::move(state)) {}

void BookForm::SetContent(QLayout* content) {
    auto* client = new QWidget;
    auto* column = new QVBoxLayout(client);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addLayout(content, 1);
    column->addWidget(FStatus);
    setWidget(client);
    // Tiling many windows then lets them overlap rather than squeeze their buttons into lines.
    setMinimumSize(minimumSizeHint());
}

bool BookForm::FormCloseQuery() {
    return FState == nullptr || !FState->Modified ||
           Program.User.Ask("Abandon this Tovrik file? Changes will be lost!  Yes/No",
                            Answer::Yes) == Answer::Yes;
}

std::unique_ptr<tFormstate> BookForm::Release() {
    std::unique_ptr<tFormstate> state = std::move(FState);
    close();
    return state;
}

void BookForm::closeEvent(QCloseEvent* event) {
    if (!FormCloseQuery()) {
        event->ignore();
        return;
    }
    // The window is deleted later, but the book must be free to be opened again now.
    FState.reset();
    if (OnClose) {
        OnClose();
    }
    ChildForm::closeEvent(event);
}

}  // namespace tovrik::builder
