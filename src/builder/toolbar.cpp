#include "builder/toolbar.h"

#include <QHBoxLayout>

#include "ui/controls.h"

namespace tovrik::builder {

namespace {

constexpr QSize kIconSize(24, 24);
constexpr int kMargin = 3;

QToolButton* MakeToolButton(QWidget* parent, Glyph glyph, const char* caption, const char* hint) {
    auto* button = new QToolButton(parent);
    button->setIcon(MakeIcon(glyph));
    button->setIconSize(kIconSize);
    button->setText(caption);
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    SetHint(*button, hint);
    return button;
}

}  // namespace

Toolbar::Toolbar()
    : PublishBtn(MakeToolButton(this, Glyph::Publish, "&Publish", "Create or Update Tovrik file")),
      UpdateBtn(MakeToolButton(this, Glyph::Update, "&Update",
                               "Add a file or directory to the list, or delete files")),
      FreshenBtn(MakeToolButton(this, Glyph::Freshen, "&Freshen",
                                "Replace files which have changed since last published")),
      ViewBtn(
          MakeToolButton(this, Glyph::View, "&View File", "View highlighted file in the Ebook")),
      CommentBtn(MakeToolButton(this, Glyph::Comment, "&Edit comment", "")),
      ExtractBtn(MakeToolButton(this, Glyph::Extract, "", "")) {
    // The row ends in a spare place, which is never enabled.
    auto* spare = new QToolButton(this);
    spare->setText("    ");
    spare->setAutoRaise(true);

    // This caption is the longest that any of the buttons will have.
    const QSize size = CommentBtn->sizeHint();
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    row->setSpacing(0);
    for (QToolButton* button : findChildren<QToolButton*>()) {
        button->setFixedSize(size);
        row->addWidget(button);
    }
    row->addStretch();
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    DisableAll();
}

void Toolbar::DisableAll() {
    for (QToolButton* button : findChildren<QToolButton*>()) {
        button->setEnabled(false);
    }
}

void Toolbar::ShowListState() {
    DisableAll();
    PublishBtn->setEnabled(true);
    CommentBtn->setEnabled(true);
    CommentBtn->setText("&Edit file sig");
    SetHint(*CommentBtn, "Create or edit a file comment and signature");
}

void Toolbar::ShowBrowseState(bool owned) {
    DisableAll();
    UpdateBtn->setEnabled(owned);
    FreshenBtn->setEnabled(owned);
    ViewBtn->setEnabled(true);
    CommentBtn->setEnabled(true);
    CommentBtn->setText("&Show file sig");
    SetHint(*CommentBtn, "View a file comment and signature");
    ExtractBtn->setEnabled(true);
    ExtractBtn->setText("&Extract");
}

}  // namespace tovrik::builder
