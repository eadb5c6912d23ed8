#pragma once

#include <string>
#include <vector>

#include <QDialog>
#include <QPlainTextEdit>

#include "builder/book_comment.h"

namespace tovrik::builder {

// A book's signature: its writer and owner, and its comment to read or to change.
class TComment_Frm : public QDialog {
public:
    TComment_Frm(QWidget* parent, const std::string& bookPath, CommentMode mode,
                 const tSignatureBlock& signature);

    std::vector<std::string> Lines() const;

private:
    QPlainTextEdit* EBKComment_memo = new QPlainTextEdit;
};

}  // namespace tovrik::builder
