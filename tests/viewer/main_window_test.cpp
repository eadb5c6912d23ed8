/*
 * Drives a real, shown main window by its menu items, address box and tool buttons, and checks the
 * outcome in titles, button states, scripted prompts and files on disk. The fixture finds widgets
 * by type or caption, so a changed caption breaks its helpers. A modal dialog blocks the call that
 * opens it, which is why its handler is queued beforehand and runs inside the dialog's own event
 * loop.
 */
#include "viewer/main_window.h"

#include <csignal>

#include <QApplication>
#include <QClipboard>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

#include "platform/whole_file.h"
#include "ui/help_file.h"
#include "viewer/reader_fixture.h"
#include "viewer/stop_signals.h"

namespace tovrik::viewer {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class ViewerWindow : public FolderFixture {
protected:
    ViewerWindow() {
        Window.show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&Window));
    }

    void Type(const std::string& address) {
        auto* box = Window.findChild<QLineEdit*>();
        box->setText(QString::fromStdString(address));
        QTest::keyClick(box, Qt::Key_Return);
    }

    // The caption must match an existing action exactly, ampersand and dots included, because the
    // search result is dereferenced without a check.
    QAction& Item(const QString& caption) const {
        const auto items = Window.findChildren<QAction*>();
        return **std::ranges::find(items, caption, &QAction::text);
    }

    // Opening a menu emits aboutToShow, the moment at which a window can refresh its items. Unlike
    // exec, popup returns at once, so the menu can be closed straight away.
    void Peek(const QString& menu) const {
        Item(menu).menu()->popup({});
        Item(menu).menu()->close();
    }

    // Has the next modal dialog accepted, after `visit` has seen it.
    static void AcceptNextDialog(const std::function<void(QDialog&)>& visit = [](QDialog&) {}) {
        // A zero timer fires only once an event loop runs, here the dialog's own, so this must be
        // called before the action that opens the dialog. The lambda copies visit because the
        // caller's argument may be gone by then.
        QTimer::singleShot(0, [visit] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            visit(*dialog);
            dialog->accept();
        });
    }

    // One character for each tool button: '+' if it is enabled.
    std::string Buttons() const {
        std::string states;
        for (const auto* button : Window.centralWidget()->findChildren<QToolButton*>()) {
            states += button->isEnabled() ? '+' : '-';
        }
        return states;
    }

    // User stands before Window because Window is built from it; destruction runs in reverse, so
    // User also outlives Window.
    ScriptedPrompts User;
    TEBKViewer_Frm Window{User};
};

TEST_F(ViewerWindow, ButtonsFollowTheBookAndTheHistory) {
    EXPECT_EQ(Buttons(), "++----+--");
    AcceptNextDialog();
    Window.OpenCommandLine({MakeBook("x.ebk", {{"index.htm", Page("Index")}, {"a.htm", ""}})});
    EXPECT_EQ(Buttons(), "++--+++++");
    Type("a.htm");
    // The third and fourth characters follow the history: a second page turns "--" into "+-", and
    // going back turns that into "-+".
    EXPECT_EQ(Buttons(), "+++-+++++");
    Item("&Back").trigger();
    Item("&Close").trigger();
    EXPECT_EQ(Buttons(), "++-++++++");
    EXPECT_EQ(Window.windowTitle(), "Index");

    Item("E&xit").trigger();
    // Window still exists here, so the files must go when it closes, not when it is destroyed.
    EXPECT_THAT(TemporaryFiles(), IsEmpty());
}

TEST_F(ViewerWindow, StopSignalClosesTheDialogAndThenTheWindow) {
    CloseOnStopSignals(Window);
    // The signal has been handled when raise returns, so the request is already waiting when the
    // dialog opens.
    std::raise(SIGTERM);
    // This waits at the book's comment.
    Window.OpenCommandLine({MakeBook("x.ebk", {{"index.htm", Page("Index")}})});
    EXPECT_EQ(Window.windowTitle(), "Index");
    EXPECT_TRUE(QTest::qWaitFor([this] { return Window.isHidden(); }));
    EXPECT_THAT(TemporaryFiles(), IsEmpty());
    // Signal handlers belong to the process and would outlast this test's window.
    for (const int signal : {SIGTERM, SIGHUP, SIGINT}) {
        std::signal(signal, SIG_DFL);
    }
}

TEST_F(ViewerWindow, ErrorsEndInOneMessage) {
    Window.OpenCommandLine({"none.htm"});
    Type("none.htm");
    const std::string message = "Can't locate file: " + Folder.Path("none.htm");
    EXPECT_THAT(User.Errors, ElementsAre(message, message));
}

TEST_F(ViewerWindow, FindsAndCopiesAlsoAfterTheMenuWasSeenDisabled) {
    Peek("&Edit");
    Type(Folder.Write("a.htm", "one Needle"));
    ASSERT_TRUE(Item("&Find...").isEnabled());
    Item("&Find...").trigger();
    auto* text = Window.findChild<QDialog*>()->findChild<QLineEdit*>();
    QTest::keyClicks(text, "needle");
    QTest::keyClick(text, Qt::Key_Return);
    // A disabled action ignores trigger, so Find and Copy must have been enabled without the menu
    // being opened again.
    ASSERT_TRUE(Item("&Copy").isEnabled());
    Item("&Copy").trigger();
    EXPECT_EQ(QApplication::clipboard()->text().trimmed().toStdString(), "Needle");

    QTest::keyClick(text, Qt::Key_Return);
    EXPECT_THAT(User.Notices, ElementsAre("No further occurances of \"needle\""));
}

TEST_F(ViewerWindow, OptionsReachThePageAndTheSettingsFile) {
    Type(Folder.Write("Site/a.htm", "text"));
    Item("&Show images").trigger();
    Peek("&Options");
    EXPECT_FALSE(Item("&Show images").isChecked());
    EXPECT_TRUE(Item("&Ignore URL case").isChecked());
    Item("&Ignore URL case").trigger();
    AcceptNextDialog([](QDialog& dialog) { dialog.findChild<QSpinBox*>()->setValue(20); });
    Item("&Font and color...").trigger();
    EXPECT_EQ(VisibleViewers(Window).at(0)->DefFontSize(), 20);

    Window.close();
    for (const char* line :
         {"ShowImages=0", "IgnoreURLCase=0", "FontSize=20", "FontName=Times New Roman"}) {
        // FontName was not changed here, so its line shows that untouched settings are written
        // too.
        EXPECT_THAT(Folder.Read("qzviewer.ini"), HasSubstr(line));
    }
}

TEST_F(ViewerWindow, HelpFileCoversEveryMenuItemDialogAndLink) {
    const std::string text = ReadWholeFile(VIEWER_HELP_FILE);
    std::vector<int> contexts = {2070, 2080, 2090, 2100, 2110, 2120};
    for (const QAction* item : Window.menuBar()->findChildren<QAction*>()) {
        // Submenu titles and separators are passed over, as neither is a command with a help
        // topic.
        if (item->menu() == nullptr && !item->text().isEmpty()) {
            contexts.push_back(item->property("helpContext").toInt());
        }
    }
    for (auto link = text.find("](#"); link != text.npos; link = text.find("](#", link + 1)) {
        // Skips the three characters of the mark; stoi then stops at the first character that is
        // no digit, so "](#2070)" gives 2070.
        contexts.push_back(std::stoi(text.substr(link + 3, 8)));
    }
    const std::vector<HelpTopic> topics = ParseHelpFile(text);
    for (const int context : contexts) {
        EXPECT_NE(FindTopic(topics, context), nullptr) << context;
    }
}

}  // namespace
}  // namespace tovrik::viewer
