/*
 * Builds the dialog that shows a book's signature, and turns its comment from lines into editor
 * text and back. The mode chooses the caption, and whether the text can be changed and the dialog
 * cancelled.
 */
#include "builder/comment_form.h"

#include <QGridLayout>

#include "ui/controls.h"
#include "ui/conversions.h"
#include "ui/help.h"
#include "ui/product.h"

namespace tovrik::builder {

namespace {

constexpr int kHelpContext = 2260;
constexpr QSize kSize(480, 417);

const char* CaptionEnding(CommentMode mode) {
    switch (mode) {
        case CommentMode::Create:
            return " Create EBK Comment";
        case CommentMode::Edit:
            return " Edit EBK Comment";
        default:
            return " View EBK Comment";
    }
}

QString Joined(const std::vector<std::string>& lines) {
    QStringList texts;
    for (const std::string& line : lines) {
        texts.append(ToQString(line));
    }
    return texts.join('\n');
}

}  // namespace

TComment_Frm::TComment_Frm(QWidget* parent, const std::string& bookPath, CommentMode mode,
                           const tSignatureBlock& signature)
    : QDialog(parent) {
    setWindowTitle(ToQString(bookPath + CaptionEnding(mode)));
    SetHelpContext(*this, kHelpContext);

    auto* grid = new QGridLayout(this);
    grid->addWidget(MakeWrappingLabel(VersionLine(signature.WriterVersion)), 0, 0);
    grid->addWidget(MakeWrappingLabel(OwnerLine(signature.OwnerName)), 1, 0);
    grid->addWidget(MakeLabel("File Comment"), 2, 0);
    grid->addWidget(EBKComment_memo, 3, 0, 1, 2);
    grid->addWidget(MakeOkButton(*this), 0, 1);
    grid->setColumnStretch(0, 1);

    // Viewing has nothing to discard, so there is no Cancel button, and the button colour behind
    // the text shows that it cannot be edited.
    if (mode == CommentMode::View) {
        EBKComment_memo->setReadOnly(true);
        QPalette colors = EBKComment_memo->palette();
        colors.setColor(QPalette::Base, colors.color(QPalette::Button));
        EBKComment_memo->setPalette(colors);
    } else {
        grid->addWidget(MakeCancelButton(*this), 1, 1);
    }

    EBKComment_memo->setPlainText(Joined(signature.Lines));
    // Tab then leads on to the buttons instead of being typed into the comment.
    EBKComment_memo->setTabChangesFocus(true);
    EBKComment_memo->setFocus();
    resize(kSize);
    CenterOnScreen(*this);
}

std::vector<std::string> TComment_Frm::Lines() const {
    std::vector<std::string> lines;
    // Splitting an empty text still gives one empty string, so back() below has an element to look
    // at.
    for (const QString& line : EBKComment_memo->toPlainText().split('\n')) {
        lines.push_back(ToString(line));
    }
    // Drops one closing line break: "a\nb\n" gives "a" and "b", and an empty text gives no lines.
    // Further blank lines at the end are kept.
    if (lines.back().empty()) {
        lines.pop_back();
    }
    return lines;
}

}  // namespace tovrik::builder
