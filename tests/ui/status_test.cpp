#include <QElapsedTimer>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include "ui/controls.h"
#include "ui/status_panel.h"

namespace tovrik {
namespace {

class CountingLine : public StatusLine {
public:
    int Paintings = 0;

protected:
    void paintEvent(QPaintEvent* /*event*/) override { ++Paintings; }
};

TEST(StatusLineTest, PaintsWithoutTheEventLoopButNoFasterThanTheEye) {
    CountingLine line;
    line.resize(200, 20);
    line.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&line));
    line.Paintings = 0;

    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < 10000; ++i) {
        line.ShowAtOnce(std::to_string(i));
    }
    EXPECT_GE(line.Paintings, 1);
    EXPECT_LE(line.Paintings, 1 + clock.elapsed() / 25);
    EXPECT_EQ(line.Caption(), "9999");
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
