/*
 * Asks for a search text and a letter-case choice, and runs the given handler at each press of
 * Find Next. The dialog stores no answer: FindText and LetterCase read the controls at the moment
 * they are called.
 */
#include "viewer/find_dialog.h"

#include <QGridLayout>

#include "ui/controls.h"
#include "ui/conversions.h"

namespace tovrik::viewer {
namespace {

constexpr int kTextWidth = 200;

}  // namespace

FindDialog::FindDialog(QWidget* parent, const Handler& onFind) : QDialog(parent) {
    setWindowTitle("Find");
    TextEdit->setMinimumWidth(kTextWidth);
    QPushButton* findButton = MakeButton(Glyph::Find, "&Find Next");

    auto* grid = new QGridLayout(this);
    grid->addWidget(MakeLabel("Fi&nd what:", TextEdit), 0, 0);
    grid->addWidget(TextEdit, 0, 1);
    grid->addWidget(MatchCase, 1, 0, 1, 2);
    grid->addWidget(findButton, 0, 2);
    grid->addWidget(MakeCancelButton(*this), 1, 2);
    grid->setSizeConstraint(QLayout::SetFixedSize);

    findButton->setDefault(true);
    // textChanged comes only with a change, so the field that starts out empty needs the button
    // turned off here.
    findButton->setEnabled(false);
    connect(TextEdit, &QLineEdit::textChanged, findButton,
            [findButton](const QString& text) { findButton->setEnabled(!text.isEmpty()); });
    connect(findButton, &QPushButton::clicked, this, onFind);
}

void FindDialog::Execute() {
    show();
    // The dialog may already be open behind another window, and show alone would leave it there.
    activateWindow();
    TextEdit->setFocus();
    TextEdit->selectAll();
}

std::string FindDialog::FindText() const {
    return ToString(TextEdit->text());
}

html::LetterCase FindDialog::LetterCase() const {
    return MatchCase->isChecked() ? html::LetterCase::Match : html::LetterCase::Ignore;
}

}  // namespace tovrik::viewer
