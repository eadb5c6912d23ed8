#pragma once

#include <QMdiArea>
#include <QMenu>

namespace tovrik::builder {

// The part of the main window that holds the child windows.
class Desktop : public QMdiArea {
public:
    Desktop();

    // Brings a window to the front, and restores it if it is minimised.
    void Present(QMdiSubWindow& window);

    // One above the other, and side by side. Minimised windows stay as they are.
    void TileHorizontally();
    void TileVertically();

    // Lines the minimised windows up along the bottom.
    void ArrangeIcons();

    // From now on the menu ends in an item for each window.
    void ListWindowsIn(QMenu& menu);

private:
    void Tile(Qt::Orientation direction);
};

}  // namespace tovrik::builder
