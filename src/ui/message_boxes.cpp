#include "ui/message_boxes.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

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
        setTextFormat(Qt::PlainText);
        setText(ToQString(text));
    }

    void Add(StandardButton button, Glyph glyph) { addButton(button)->setIcon(MakeIcon(glyph)); }

    int Run() {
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
    PlainBox box(QMessageBox::Warning, " ", text);
    box.Add(QMessageBox::Yes, Glyph::Ok);
    box.Add(QMessageBox::No, Glyph::Cancel);
    box.setDefaultButton(preferred == Answer::Yes ? QMessageBox::Yes : QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    return box.Run() == QMessageBox::Yes ? Answer::Yes : Answer::No;
}

}  // namespace tovrik
