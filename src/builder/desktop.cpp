/*
 * Arranges the windows inside the main window and lists them in a menu. Tiling shares out the area
 * among the open windows and leaves the bottom to the minimised ones, which ArrangeIcons places in
 * rows from the bottom up.
 */
#include "builder/desktop.h"

#include <algorithm>

#include <QActionGroup>
#include <QMdiSubWindow>

namespace tovrik::builder {

Desktop::Desktop() {
    // When a window closes, the one that was in use before it comes back.
    setActivationOrder(ActivationHistoryOrder);
}

void Desktop::Present(QMdiSubWindow& window) {
    if (window.isMinimized()) {
        window.showNormal();
    }
    setActiveSubWindow(&window);
}

void Desktop::TileHorizontally() {
    Tile(Qt::Vertical);
}

void Desktop::TileVertically() {
    Tile(Qt::Horizontal);
}

void Desktop::Tile(Qt::Orientation direction) {
    QList<QMdiSubWindow*> windows;
    QRect area = viewport()->rect();
    for (QMdiSubWindow* window : subWindowList()) {
        if (window->isMinimized()) {
            area.setHeight(viewport()->height() - window->height());
        } else {
            // A maximised window has to return to its normal state before it can take its share.
            window->showNormal();
            windows.append(window);
        }
    }
    ArrangeIcons();

    const int count = static_cast<int>(windows.size());
    const int length = direction == Qt::Horizontal ? area.width() : area.height();
    for (int i = 0; i < count; ++i) {
        // Multiplying before dividing leaves no gaps: a length of 1000 for three windows gives
        // starts 0, 333 and 666, and the last share is 334.
        int start = length * i / count;
        int share = length * (i + 1) / count - start;
        // A window keeps its least size, and then overlaps the one before it rather than run out
        // of the frame.
        const QSize least = windows[i]->minimumSize();
        share = std::max(share, direction == Qt::Horizontal ? least.width() : least.height());
        // If the last of those windows needs 400, it starts at 600 instead of 666. One that needs
        // more than the whole length starts at 0.
        start = std::max(0, std::min(start, length - share));
        windows[i]->setGeometry(direction == Qt::Horizontal ? QRect(start, 0, share, area.height())
                                                            : QRect(0, start, area.width(), share));
    }
}

void Desktop::ArrangeIcons() {
    int left = 0;
    int bottom = viewport()->height();
    for (QMdiSubWindow* window : subWindowList()) {
        if (!window->isMinimized()) {
            continue;
        }
        // The test for left > 0 keeps a window wider than the frame from leaving an empty row
        // beneath it.
        if (left > 0 && left + window->width() > viewport()->width()) {
            left = 0;
            bottom -= window->height();
        }
        window->move(left, bottom - window->height());
        left += window->width();
    }
}

void Desktop::ListWindowsIn(QMenu& menu) {
    menu.addSeparator();
    auto* items = new QActionGroup(&menu);
    // The items are made anew whenever the menu opens, so they match the windows of that moment.
    // Deleting an action also takes it out of the menu.
    connect(&menu, &QMenu::aboutToShow, this, [this, &menu, items] {
        qDeleteAll(items->actions());
        int number = 0;
        for (QMdiSubWindow* window : subWindowList()) {
            // The number is the access key, and an ampersand in the title is doubled to show as
            // itself: a third window "Q&A" becomes "&3 Q&&A".
            QAction* item = items->addAction('&' + QString::number(++number) + ' ' +
                                             window->windowTitle().replace('&', "&&"));
            item->setCheckable(true);
            item->setChecked(window == currentSubWindow());
            // With the window as context, Qt drops the connection when the window is deleted, so
            // the item cannot present a window that is gone.
            connect(item, &QAction::triggered, window, [this, window] { Present(*window); });
            menu.addAction(item);
        }
    });
}

}  // namespace tovrik::builder
