#pragma once

#include <QWidget>

namespace tovrik::viewer {

// Has SIGTERM, SIGINT and SIGHUP cancel the open menus and dialogs and then close the window, as
// the user would. A second Ctrl+C ends a busy program at once.
void CloseOnStopSignals(QWidget& window);

}  // namespace tovrik::viewer
