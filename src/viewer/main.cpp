/*
 * Starts the viewer: the window is shown and the command line opened under the splash form, and
 * only then does the event loop run.
 */
#include <optional>

#include <QApplication>

#include "ui/icons.h"
#include "ui/message_boxes.h"
#include "ui/product.h"
#include "ui/splash_form.h"
#include "viewer/main_window.h"
#include "viewer/stop_signals.h"

int main(int argc, char** argv) {
    using namespace tovrik;

    const QApplication application(argc, argv);
    QApplication::setApplicationName("Electronic Books Viewer 16 Bit");
    QApplication::setWindowIcon(MakeIcon(Glyph::Product));
    // Optional, so that reset() can destroy it before exec(), which returns only when the program
    // ends.
    std::optional<TSplashForm> splash(kViewerTitle);

    MessageBoxes prompts(MessageBoxes::QuestionCaption::ApplicationName);
    viewer::TEBKViewer_Frm window(prompts);
    viewer::CloseOnStopSignals(window);
    // Shown first, so that the page is laid out once, for its real width.
    window.show();
    splash->raise();
    window.OpenCommandLine({argv + 1, argv + argc});

    splash.reset();
    return QApplication::exec();
}
