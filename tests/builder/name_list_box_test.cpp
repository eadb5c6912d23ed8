/*
 * Checks that a row whose name is too wide for the list shows the name in a tool tip, by sending
 * the tool tip event straight to the viewport instead of moving the mouse.
 */
#include "builder/name_list_box.h"

#include <QHelpEvent>
#include <QTest>
#include <QToolTip>

#include <gtest/gtest.h>

namespace tovrik::builder {
namespace {

// What the list shows when the mouse rests on a row.
QString TipOver(NameListBox& list, int row) {
    QToolTip::hideText();
    const QPoint place = list.visualRect(list.model()->index(row, 0)).center();
    QHelpEvent rest(QEvent::ToolTip, place, list.viewport()->mapToGlobal(place));
    QApplication::sendEvent(list.viewport(), &rest);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

TEST(NameListBoxTest, ANameCutShortShowsWholeInATip) {
    NameListBox list;
    list.SetNames({"a.htm", "asyncio-exceptions.html", "asyncio-extending.html"});
    // Wide enough for a.htm but narrower than both long names, so rows 1 and 2 are cut short and
    // row 0 is not.
    list.resize(list.fontMetrics().horizontalAdvance("asyncio-ex.html"), 100);
    list.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));

    EXPECT_EQ(TipOver(list, 0), "");
    EXPECT_EQ(TipOver(list, 1), "asyncio-exceptions.html");
    EXPECT_EQ(TipOver(list, 2), "asyncio-extending.html");
}

}  // namespace
}  // namespace tovrik::builder
