/*
 * Shows messages and questions in modal boxes. ShowError and ShowInformation go through Tell,
 * while Ask sets up its own two buttons; both ways end in PlainBox::Run, which blocks until the
 * box is closed.
 */
#include "ui/message_boxes.h"

#include <QApplication>
#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>

#include "ui/controls.h"
#include "ui/conversions.h"
#include "ui/hourglass.h"
#include "ui/icons.h"

namespace tovrik {

namespace {

class PlainBox : public QMessageBox {
public:
    PlainBox(Icon icon, const QString& title, const std::string& text)
        : QMessageBox(QApplication::activeWindow()) {
        setIcon(icon);
        setWindowTitle(title);
        // Must be set, as Qt otherwise guesses the format and may render text that looks like
        // markup.
        setTextFormat(Qt::PlainText);
        setText(ToQString(text));
    }

    void Add(StandardButton button, Glyph glyph) { addButton(button)->setIcon(MakeIcon(glyph)); }

    int Run() {
        // The box takes the width of its text and buttons, and never asks its caption.
        if (auto* grid = qobject_cast<QGridLayout*>(layout())) {
            // An extra row of no height spans all columns and forces the width. The layout adds
            // its margins itself, so they are taken off: a caption of 300 with margins of 10 each
            // needs a spacer of 280.
            const QMargins margins = grid->contentsMargins();
            grid->addItem(new QSpacerItem(FitCaption(*this) - margins.left() - margins.right(), 0),
                          grid->rowCount(), 0, 1, grid->columnCount());
        }
        // Override cursors stack, so this arrow covers an hourglass beneath it, which returns when
        // Run ends.
        const ScopedCursor normal(Qt::ArrowCursor);
        return exec();
    }
};

void Tell(QMessageBox::Icon icon, const std::string& text) {
    PlainBox box(icon, QCoreApplication::applicationName(), text);
    box.Add(QMessageBox::Ok, Glyph::Ok);
    box.Run();
}

}  // namespace

void MessageBoxes::ShowError(const std::string& text) {
    Tell(QMessageBox::Critical, text);
}

void MessageBoxes::ShowInformation(const std::string& text) {
    Tell(QMessageBox::Information, text);
}

Answer MessageBoxes::Ask(const std::string& text, Answer preferred) {
    PlainBox box(QMessageBox::Warning,
                 Questions == QuestionCaption::Blank ? " " : QCoreApplication::applicationName(),
                 text);
    box.Add(QMessageBox::Yes, Glyph::Ok);
    box.Add(QMessageBox::No, Glyph::Cancel);
    // Enter takes the default button, while Escape and closing the box take No, whatever is
    // preferred.
    box.setDefaultButton(preferred == Answer::Yes ? QMessageBox::Yes : QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    return box.Run() == QMessageBox::Yes ? Answer::Yes : Answer::No;
}

}  // namespace tovrik
