/*
 * Drives the controls of HTML forms as a reader would, with clicks and keys sent to real Qt
 * widgets, and checks what reaches OnFormSubmit. The fixture gathers the submissions in Sent and
 * finds controls by widget type and index among the children of the panel. The tests with large
 * pages check when widgets are made, when their contents are freed and how they count against a
 * memory limit. Submissions and the deletion of old widgets wait for the event loop, so the tests
 * run events before checking either.
 */
#include <malloc.h>

#include <cstdint>
#include <limits>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QWheelEvent>

#include "html/document/left_out.h"
#include "html/view/view_fixture.h"
#include "support/bounded_account.h"

namespace tovrik::html {
namespace {

using testing::ElementsAre;

class PageViewForms : public ViewFixture {
protected:
    PageViewForms() {
        View->resize(680, 480);
        View->OnFormSubmit = [this](TPageView&, const FormSubmission& form) {
            Sent.push_back(form);
        };
    }

    // The index counts widgets of one type in child order, which is not the order of the page for
    // widgets made late. Looking at direct children only leaves out the widgets that Qt nests
    // inside a control.
    template <typename Widget>
    Widget& Control(int index = 0) const {
        return *Panel().findChildren<Widget*>(Qt::FindDirectChildrenOnly).at(index);
    }

    void ClickOn(const QWidget& control) { Click(control.geometry().center()); }

    // Clicks the first push button, so that button must be in sight and must be the one that
    // submits. The result is the latest entry of Sent, which is an older submission if this click
    // sent none.
    std::vector<std::string> Submit() {
        ClickOn(Control<QPushButton>(0));
        RunEvents();
        return Sent.empty() ? std::vector<std::string>() : Sent.back().Results;
    }

    std::vector<FormSubmission> Sent;
};

TEST_F(PageViewForms, WhatTheReaderEntersIsSubmittedAndCanBeReset) {
    View->LoadFromBuffer(
        "<form action=go method=post><input type=submit value=R&D><input type=reset>"
        "<input name=e maxlength=3><input type=password name=p value=secret maxlength=2><br>"
        "<input type=checkbox name=c><input type=radio name=r value=1 checked>"
        "<input type=radio name=R value=2><select name=d><option>x<option>y</select>"
        "<select name=m multiple><option selected>a<option>b<option selected>c</select>"
        "<textarea name=t>old</textarea></form>");
    // The submit button has no name and the box c is not checked, so neither adds a result. The
    // value set by the page is not cut to maxlength: "secret" keeps its six letters against a
    // limit of 2.
    const auto initial = ElementsAre("e=", "p=secret", "r=1", "d=x", "m=a", "m=c", "t=old");
    EXPECT_THAT(Submit(), initial);
    EXPECT_EQ(Sent.at(0).Action, "go");
    EXPECT_EQ(Control<QLineEdit>(1).displayText(), "******");
    // An ampersand in the text of a Qt button marks a shortcut key, so "R&D" passed on as it is
    // would make Alt+D press the button.
    EXPECT_EQ(Control<QPushButton>().shortcut(), QKeySequence());

    // Typing does obey maxlength: of these six letters the first three stay, giving "e=abc".
    QTest::keyClicks(&Control<QLineEdit>(), "abcdef");
    ClickOn(Control<QCheckBox>());
    ClickOn(Control<QRadioButton>(1));
    // A second click must not switch the button off again. The names r and R make one group, so
    // "r=1" gives way to "R=2".
    ClickOn(Control<QRadioButton>(1));
    QTest::keyClick(&Control<QComboBox>(), Qt::Key_Down);
    // The click lands on the middle one of three rows, which selects b and drops both a and c.
    ClickOn(Control<QListWidget>());
    // The text goes in before "old", and the Return key then splits the two. A text area gives one
    // result for each line, hence both "t=new" and "t=old".
    QTest::keyClicks(&Control<QPlainTextEdit>(), "new");
    QTest::keyClick(&Control<QPlainTextEdit>(), Qt::Key_Return);
    EXPECT_THAT(Submit(),
                ElementsAre("e=abc", "p=secret", "c=On", "R=2", "d=y", "m=b", "t=new", "t=old"));

    ClickOn(Control<QPushButton>(1));
    EXPECT_THAT(Submit(), initial);
}

TEST_F(PageViewForms, EnterSubmitsALoneEditBox) {
    View->LoadFromBuffer("<form><input name=q value=x></form>");
    QTest::keyClick(&Control<QLineEdit>(), Qt::Key_Return);
    RunEvents();
    ASSERT_EQ(Sent.size(), 1U);
    EXPECT_THAT(Sent[0].Results, ElementsAre("q=x"));
}

TEST_F(PageViewForms, ControlsScrollWithThePageAndHandTheFocusBackWhenTheyLeave) {
    View->LoadFromBuffer(NumberedPage(3) + "<input>" + NumberedPage(100) + "<input>");
    int entered = 0;
    View->OnEnter = [&entered](TPageView&) { ++entered; };
    const auto& edit = Control<QLineEdit>();
    EXPECT_FALSE(Control<QLineEdit>(1).isVisible());
    ClickOn(edit);
    EXPECT_TRUE(edit.hasFocus());

    const int top = edit.y();
    // One scroll unit is 16 pixels, so two units move the edit box up by 32.
    View->SetScrollPos(2);
    EXPECT_EQ(edit.y(), top - 32);
    View->SetScrollPos(9999);
    EXPECT_FALSE(edit.isVisible());
    EXPECT_TRUE(Control<QLineEdit>(1).isVisible());
    // The edit box had the focus when it went out of sight. The focus must go to the view, or keys
    // would no longer reach the page. OnEnter counts one entry for the whole sequence.
    EXPECT_TRUE(View->hasFocus());
    EXPECT_EQ(entered, 1);
}

TEST_F(PageViewForms, APressThatSlidesOffAButtonNeitherFollowsALinkNorScrolls) {
    View->LoadFromBuffer("<a href=x>link</a><p><input type=submit>" + NumberedPage(100));
    int clicks = 0;
    View->OnHotSpotClick = [&clicks](TPageView&, const std::string&) { return ++clicks > 0; };
    Press(Control<QPushButton>().geometry().center());
    // The view is 480 high, so both points lie below its edge while the button is still held down.
    MoveTo({20, 490});
    MoveTo({20, 491});
    EXPECT_EQ(View->ScrollPos(), 0);
    MoveTo(kFirstLetter);
    Release(kFirstLetter);
    EXPECT_EQ(clicks, 0);
    // A press and release that are both on the link do count, which proves that kFirstLetter lies
    // on it and that the zero above means something.
    Click(kFirstLetter);
    EXPECT_EQ(clicks, 1);
}

TEST_F(PageViewForms, ADropDownListLeavesTheWheelToThePage) {
    View->LoadFromBuffer("<select><option>x<option>y</select>");
    // A delta of -120 is one notch of the wheel, enough to move a combo box from x to y if it took
    // the event. Qt offers an event that is not accepted to the parent widget.
    QWheelEvent turn({5, 5}, {}, {}, {0, -120}, {}, {}, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&Control<QComboBox>(), &turn);
    EXPECT_EQ(Control<QComboBox>().currentIndex(), 0);
    EXPECT_FALSE(turn.isAccepted());
}

TEST_F(PageViewForms, ControlsStayLightUnderADarkTheme) {
    const QPalette theme = QApplication::palette();
    // This gives white text on black buttons, bases and windows.
    QApplication::setPalette(QPalette(Qt::white, Qt::black, Qt::black, Qt::black, Qt::black,
                                      Qt::white, Qt::white, Qt::black, Qt::black));
    View->LoadFromBuffer(
        "<input><input type=checkbox><textarea></textarea><select size=3></select>");
    const QImage screen = Screen();
    // The palette belongs to the whole application, so it is put back before the checks. They need
    // just the picture taken while the dark one was in force.
    QApplication::setPalette(theme);
    for (const QWidget* control : Panel().findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        EXPECT_EQ(screen.pixelColor(control->geometry().center()), Qt::white)
            << control->metaObject()->className();
    }
}

TEST_F(PageViewForms, TenThousandCheckBoxesLeaveTheirHiddenFieldsAndTheButtonAfterThem) {
    std::string page = "<form>";
    for (int i = 0; i < 10'000; ++i) {
        const std::string number = std::to_string(i);
        page += "<input type=checkbox name=c" + number + "><input type=hidden name=h" + number +
                " value=" + number + ">\n";
    }
    View->LoadFromBuffer(page + "<input type=submit name=s value=Send></form>");
    // A position past the end stops at the end, so the largest int gets there without knowing how
    // long the page is. The clicks below go to places on the screen, so their controls must be in
    // sight.
    View->SetScrollPos(std::numeric_limits<int>::max());
    const auto& button = Control<QPushButton>();
    EXPECT_TRUE(button.isVisible());
    ClickOn(Control<QCheckBox>(9'999));
    ClickOn(button);
    RunEvents();
    ASSERT_EQ(Sent.size(), 1U);
    const std::vector<std::string>& sent = Sent[0].Results;
    // That is 10,000 hidden fields, one checked box and the named button. The unchecked boxes send
    // nothing, so h0 to h9998 fill places 0 to 9998 and c9999 comes next, just before its own
    // hidden field.
    ASSERT_EQ(sent.size(), 10'002U);
    EXPECT_EQ(sent[0], "h0=0");
    EXPECT_EQ(sent[9'999], "c9999=On");
    EXPECT_EQ(sent[10'000], "h9999=9999");
    EXPECT_EQ(sent.back(), "s=Send");
}

TEST_F(PageViewForms, ListsAndTextAreasGetTheirWidgetsAsTheyComeIntoSight) {
    std::string page = "<form><input type=submit>";
    for (int i = 0; i < 3'000; ++i) {
        const std::string number = std::to_string(i);
        page += "<p><textarea name=t" + number + ">text " + number + "</textarea><select name=s" +
                number + " size=2><option>a<option selected>b" + number + "</select>\n";
    }
    View->LoadFromBuffer(page + "</form>");
    const auto made = [this] {
        return Panel().findChildren<QPlainTextEdit*>(Qt::FindDirectChildrenOnly).size() +
               Panel().findChildren<QListWidget*>(Qt::FindDirectChildrenOnly).size();
    };
    const qsizetype inSight = made();
    // Making all the widgets at once would give 6,000. The bounds leave room for a different
    // number in sight with other fonts.
    EXPECT_GT(inSight, 2);
    EXPECT_LT(inSight, 100);
    // The first of each kind, in sight or not, keeps its place when it is made.
    const QRect first = Control<QPlainTextEdit>().geometry();

    View->SetScrollPos(std::numeric_limits<int>::max());
    EXPECT_GT(made(), inSight);
    EXPECT_LT(made(), 200);
    // The end of the page was reached last, so the newest text area is also the last one on the
    // page.
    const auto& last = *Panel().findChildren<QPlainTextEdit*>(Qt::FindDirectChildrenOnly).back();
    EXPECT_TRUE(last.isVisible());
    EXPECT_EQ(last.toPlainText(), "text 2999");
    EXPECT_EQ(last.size(), first.size());
    const auto& list = *Panel().findChildren<QListWidget*>(Qt::FindDirectChildrenOnly).back();
    EXPECT_EQ(list.currentItem()->text(), "b2999");

    // Those never seen still give what the page set.
    View->SetScrollPos(0);
    // The submit button is at the top, and Submit can click it only there. Group n gives results
    // 2n and 2n + 1, so t1000 is at 2000 and s1000 at 2001.
    const std::vector<std::string> sent = Submit();
    ASSERT_EQ(sent.size(), 6'000U);
    EXPECT_EQ(sent[2'000], "t1000=text 1000");
    EXPECT_EQ(sent[2'001], "s1000=b1000");
    EXPECT_EQ(sent.back(), "s2999=b2999");
}

// A list or a text area in sight may hold hundreds of megabytes of widget. The page after it, which
// a click on a link makes before the event loop runs again, must not find them held still.
TEST_F(PageViewForms, WhatAListOrTextAreaHeldGoesWithItsPageBeforeTheNextIsMade) {
    // The sanitizers' allocators report nothing here.
    const auto heapInUse = [] { return static_cast<std::int64_t>(mallinfo2().uordblks); };
    std::string options;
    std::string lines;
    for (int i = 0; i < 100'000; ++i) {
        options += "<option selected>option " + std::to_string(i);
        lines += "line " + std::to_string(i) + '\n';
    }
    const std::int64_t before = heapInUse();
    View->LoadFromBuffer("<form><select multiple size=20>" + options + "</select><textarea>" +
                         lines + "</textarea><select>" + options + "</select></form>");
    // A QPointer becomes null when its widget is destroyed, so the test can tell a widget that was
    // emptied from one that is gone.
    const QPointer<QListWidget> list = &Control<QListWidget>();
    const QPointer<QPlainTextEdit> area = &Control<QPlainTextEdit>();
    const QPointer<QComboBox> dropDown = &Control<QComboBox>();
    const std::int64_t held = heapInUse() - before;

    View->LoadFromBuffer("<p>next");
    // The widgets themselves wait for the event loop, for one of them may be in an event.
    ASSERT_FALSE(list.isNull() || area.isNull() || dropDown.isNull());
    EXPECT_EQ(list->count(), 0);
    EXPECT_TRUE(area->document()->isEmpty());
    EXPECT_EQ(dropDown->count(), 0);
    // Where the allocator reports nothing, held is 0 and only the checks on the widgets remain.
    // The floor of 50 MB makes sure that a tenth of held is a real limit.
    if (held > 0) {
        EXPECT_GT(held, 50 << 20);
        EXPECT_LT(heapInUse() - before, held / 10);
    }
    RunEvents();
    EXPECT_TRUE(list.isNull());
    EXPECT_TRUE(area.isNull());
    EXPECT_TRUE(dropDown.isNull());
}

// Qt frees the widgets of a page left behind after the event they may be in. A page made before
// that, as after a click on a link, finds the memory that they hold still taken.
TEST_F(PageViewForms, WidgetsOfAPageLeftBehindCountUntilTheyGo) {
    DisplaySettings settings = View->Settings();
    // The limit is 32 MB. The new page of 29 MB fits in it alone, but not together with 11 MB of
    // old widgets, which make 40.
    const auto account = std::make_shared<BoundedAccount>(std::int64_t{32} << 20);
    settings.Memory = account;
    View->SetSettings(settings);
    std::string controls;
    for (int i = 0; i < 1000; ++i) {
        controls += "<input><input type=checkbox><input type=submit>";
    }
    // Some 29 MB, and the widgets above some 11 MB.
    constexpr int kParagraphs = 35'000;
    const std::string next = NumberedPage(kParagraphs, std::string(100, 'x'));
    const std::string last = "Line " + std::to_string(kParagraphs - 1);

    View->LoadFromBuffer("<form>" + controls + "</form>");
    View->LoadFromBuffer(next);
    EXPECT_FALSE(View->Find(last, LetterCase::Match));
    RunEvents();
    EXPECT_THAT(Errors, ElementsAre(kRestLeftOutForMemory));
    Errors.clear();
    // The old widgets went while events ran, so the same page now fits down to its last line.
    View->LoadFromBuffer(next);
    EXPECT_TRUE(View->Find(last, LetterCase::Match));
}

// Lists and text areas are made after the edit boxes around them, as they come into sight: the
// third group here before the second.
TEST_F(PageViewForms, TabKeepsTheOrderOfThePageWhenWidgetsAreMadeLate) {
    const std::string group =
        "<p><input name=e><textarea name=t></textarea><select name=s size=2><option>o</select>"
        "<input name=f>";
    View->LoadFromBuffer("<form>" + group + "</form>");
    // The widgets of the first page still wait to be deleted while those of the second are made.
    // Running events removes them, so the counts below see the second page only.
    View->LoadFromBuffer("<form>" + group + NumberedPage(100) + "<a name=middle></a>" + group +
                         NumberedPage(100) + group + "</form>");
    RunEvents();
    // Going to the end first and to the middle afterwards makes the widgets of the third group
    // before those of the second.
    View->SetScrollPos(std::numeric_limits<int>::max());
    ASSERT_TRUE(View->PositionTo("middle"));
    const auto areas = Panel().findChildren<QPlainTextEdit*>(Qt::FindDirectChildrenOnly);
    const auto lists = Panel().findChildren<QListWidget*>(Qt::FindDirectChildrenOnly);
    ASSERT_EQ(areas.size(), 3);
    ASSERT_EQ(lists.size(), 3);

    const auto tabFrom = [](QWidget& from) {
        from.setFocus();
        // The key goes to whichever widget has the focus after setFocus, since a widget may hand
        // it on to another.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        return QApplication::focusWidget();
    };
    // In the order they were made.
    const std::vector<std::pair<int, int>> order = {{0, 0}, {1, 2}, {2, 1}};
    for (const auto& [made, onPage] : order) {
        // The group must be in sight before Tab is pressed, because Qt passes over hidden widgets.
        if (onPage == 1) {
            View->PositionTo("middle");
        } else {
            View->SetScrollPos(onPage == 0 ? 0 : std::numeric_limits<int>::max());
        }
        QWidget& area = *areas.at(made);
        QWidget* const next = tabFrom(Control<QLineEdit>(2 * onPage));
        EXPECT_TRUE(next == &area || next->parentWidget() == &area) << onPage;
        EXPECT_EQ(tabFrom(area), lists.at(made)) << onPage;
        EXPECT_EQ(tabFrom(*lists.at(made)), &Control<QLineEdit>(2 * onPage + 1)) << onPage;
    }
}

}  // namespace
}  // namespace tovrik::html
