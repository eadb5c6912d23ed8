#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include "support/screen_pixels.h"
#include "ui/controls.h"
#include "ui/status_panel.h"

namespace tovrik {
namespace {

TEST(StatusLineTest, PaintsEachCaptionAtOnceWithoutTheEventLoop) {
    StatusLine line;
    line.resize(200, 20);
    line.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&line));

    line.ShowAtOnce("Storing Signature");
    const QImage storing = Painted(line);
    EXPECT_EQ(storing, Drawn(line));
    for (int i = 0; i < 100; ++i) {
        line.ShowAtOnce("Adding " + std::to_string(i));
        ASSERT_EQ(Painted(line), Drawn(line)) << i;
    }
    EXPECT_NE(Painted(line), storing);
}

TEST(StatusPanelTest, ReportsTheLongPartOfAHintAndShowsTheRulerOnlyDuringProgress) {
    QMainWindow window;
    auto* panel = new StatusPanel(window);
    panel->OnHint = [panel](const std::string& hint) { panel->SetCaption(hint); };
    auto* button = new QToolButton;
    window.setCentralWidget(button);
    SetHint(*button, "Short|The long one");
    window.show();

    QEnterEvent enter({}, {}, {});
    QCoreApplication::sendEvent(button, &enter);
    EXPECT_EQ(button->toolTip(), "Short");
    EXPECT_EQ(panel->Caption(), "The long one");

    panel->ShowProgress("###", "Opening a book");
    const auto* ruler = panel->findChild<QLabel*>();
    EXPECT_TRUE(ruler->isVisible());
    EXPECT_EQ(panel->Caption(), "Opening a book");
    panel->HideProgress();
    EXPECT_FALSE(ruler->isVisible());
    EXPECT_EQ(panel->Caption(), "");
}

}  // namespace
}  // namespace tovrik
