#pragma once

#include <QToolButton>
#include <QWidget>

namespace tovrik::builder {

// The main window's row of buttons, all of one width. They start disabled.
class Toolbar : public QWidget {
public:
    Toolbar();

    void DisableAll();
    void ShowListState();
    // `owned` says whether the book may be changed.
    void ShowBrowseState(bool owned);

    QToolButton* const PublishBtn;
    QToolButton* const UpdateBtn;
    QToolButton* const FreshenBtn;
    QToolButton* const ViewBtn;
    QToolButton* const CommentBtn;
    QToolButton* const ExtractBtn;
};

}  // namespace tovrik::builder
