#include "viewer/stop_signals.h"

#include <sys/eventfd.h>

#include <csignal>

#include <QApplication>
#include <QSocketNotifier>

namespace tovrik::viewer {
namespace {

// Readable from the first signal on.
int StopEvent() {
    static const int descriptor = eventfd(0, EFD_CLOEXEC);
    return descriptor;
}

void Catch(int signal, int flags) {
    struct sigaction action {};
    sigaction(signal, nullptr, &action);
    // Whoever started us may want it ignored, as nohup does.
    if (action.sa_handler != SIG_IGN) {
        action.sa_handler = [](int) { eventfd_write(StopEvent(), 1); };
        action.sa_flags = SA_RESTART | flags;
        sigaction(signal, &action, nullptr);
    }
}

void CloseTopmost(QWidget& window) {
    if (QWidget* popup = QApplication::activePopupWidget()) {
        popup->close();
    } else if (QWidget* dialog = QApplication::activeModalWidget()) {
        dialog->close();
    } else {
        window.close();
    }
}

}  // namespace

void CloseOnStopSignals(QWidget& window) {
    if (StopEvent() < 0) {
        return;
    }
    // The event is never read, so each turn of an event loop closes one more window. The command
    // that opened a dialog thus comes to its end before the book is taken away.
    const auto* notifier = new QSocketNotifier(StopEvent(), QSocketNotifier::Read, &window);
    QObject::connect(notifier, &QSocketNotifier::activated, [&window] { CloseTopmost(window); });
    Catch(SIGTERM, 0);
    Catch(SIGHUP, 0);
    Catch(SIGINT, SA_RESETHAND);
}

}  // namespace tovrik::viewer
