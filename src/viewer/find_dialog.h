#pragma once

#include <string>

#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>

#include "html/document/document.h"
#include "ui/guard.h"

namespace tovrik::viewer {

// Asks for a text to look for. It stays open beside the page, for one match after the other.
class FindDialog : public QDialog {
public:
    // `onFind` must not throw.
    FindDialog(QWidget* parent, const Handler& onFind);

    // Shows the dialog, ready for a new text to be typed over the last.
    void Execute();

    std::string FindText() const;
    html::LetterCase LetterCase() const;

private:
    QLineEdit* TextEdit = new QLineEdit;
    QCheckBox* MatchCase = new QCheckBox("Match &case");
};

}  // namespace tovrik::viewer
