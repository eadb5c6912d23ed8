#include "builder/view_form.h"

#include <QFontDatabase>
#include <QPlainTextEdit>

#include "ui/conversions.h"

namespace tovrik::builder {

namespace {

constexpr int kHelpContext = 2260;
constexpr QSize kNormalSize(600, 400);
constexpr int kMaxLineLength = 4096;

// Qt lays a line out whole, and a picture read as text can be one line of megabytes.
QString WithLongLinesBroken(const QString& text) {
    QString broken;
    int length = 0;
    for (const QChar c : text) {
        length = c == '\n' ? 0 : length + 1;
        if (length > kMaxLineLength && !c.isLowSurrogate()) {
            broken += '\n';
            length = 1;
        }
        broken += c;
    }
    return broken;
}

}  // namespace

TViewForm::TViewForm(const std::string& entryName, const std::string& text)
    : ChildForm(entryName, Glyph::View, kHelpContext, kNormalSize) {
    auto* memo = new QPlainTextEdit;
    memo->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo->setPlainText(WithLongLinesBroken(ToQString(text)));
    setWidget(memo);
    memo->setFocus();
}

}  // namespace tovrik::builder
