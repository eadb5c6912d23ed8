#include "ui/help.h"

#include <QLineEdit>
#include <QMainWindow>
#include <QTest>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/modal_dialogs.h"
#include "support/scripted_prompts.h"
#include "ui/help_window.h"
#include "ui/menus.h"

namespace tovrik {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class HelpTest : public testing::Test {
protected:
    HelpTest() {
        Window.show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&Window));
    }

    static std::string ShownText(const QWidget& owner) {
        const auto* text = owner.findChild<QTextBrowser*>();
        return text != nullptr && text->isVisible() ? text->toPlainText().toStdString() : "";
    }

    ScriptedPrompts User;
    QMainWindow Window;
    Help Topics{"UI_TEST.HLP", Window, User};
};

TEST_F(HelpTest, ShowsTheTopicOfAContextOrElseTheFirst) {
    Topics.ShowContext(20);
    EXPECT_EQ(ShownText(Window), "Other\nA heading inside it\nSecond text.");
    Topics.ShowContext(999);
    EXPECT_EQ(ShownText(Window), "Start\nSee the other topic.");

    auto* text = Window.findChild<QTextBrowser*>();
    QTest::keyClick(text, Qt::Key_Tab);
    QTest::keyClick(text, Qt::Key_Return);
    EXPECT_THAT(ShownText(Window), HasSubstr("Second text"));
}

TEST_F(HelpTest, ReportsAMissingFileOnlyWhenAsked) {
    Help missing("NOWHERE.HLP", Window, User);
    EXPECT_TRUE(User.Errors.empty());
    missing.ShowContext(1);
    EXPECT_THAT(User.Errors, ElementsAre(HasSubstr("NOWHERE.HLP")));
}

TEST_F(HelpTest, ContextComesFromTheControlThenItsWindowThenTheFallback) {
    auto* edit = new QLineEdit;
    Window.setCentralWidget(edit);
    edit->show();
    edit->setFocus();
    EXPECT_EQ(FocusedHelpContext(1), 1);
    SetHelpContext(Window, 20);
    EXPECT_EQ(FocusedHelpContext(1), 20);
    SetHelpContext(*edit, 30);
    EXPECT_EQ(FocusedHelpContext(1), 30);
}

TEST_F(HelpTest, F1ExplainsTheHighlightedMenuItem) {
    MenuMaker menus(*Window.menuBar(), User);
    QMenu* menu = menus.AddMenu("&File", 20, "");
    QAction* item = menus.AddItem({"&Open", "", 40, "", [] {}});
    menu->popup({});
    menu->setActiveAction(item);
    QTest::keyClick(menu, Qt::Key_F1);
    EXPECT_THAT(ShownText(Window), HasSubstr("Third text"));
    EXPECT_FALSE(menu->isVisible());
}

TEST_F(HelpTest, AModalDialogGetsAHelpWindowThatItDoesNotBlock) {
    Topics.ShowContext(1);
    QDialog dialog(&Window);
    SetHelpContext(dialog, 30);
    InNextDialog([](QDialog& modal) {
        ASSERT_TRUE(QTest::qWaitForWindowActive(&modal));
        QTest::keyClick(&modal, Qt::Key_F1);
        EXPECT_THAT(ShownText(modal), HasSubstr("Second text"));
    });
    dialog.exec();
}

}  // namespace
}  // namespace tovrik
