/*
 * Keeps a splash object alive while the main window is built and shown, then runs the event loop
 * until the application quits.
 */
#include <optional>

#include <QApplication>

#include "builder/publish_form.h"
#include "ui/icons.h"
#include "ui/message_boxes.h"
#include "ui/product.h"
#include "ui/splash_form.h"

int main(int argc, char** argv) {
    using namespace tovrik;

    const QApplication application(argc, argv);
    QApplication::setApplicationName("Tovrik for Windows 97");
    QApplication::setWindowIcon(MakeIcon(Glyph::Product));

    std::optional<TSplashForm> splash(kBuilderTitle);
    // Declared before the form, which refers to it until destroyed.
    MessageBoxes prompts;
    builder::TPublishForm form(prompts);
    form.show();
    splash.reset();
    return QApplication::exec();
}
