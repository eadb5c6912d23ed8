/*
 * Loads small pages into a TestPage and plays the user: a test changes the state of a widget,
 * calls Activate, and looks at the submissions the page recorded. Widgets are numbered in document
 * order across all forms, and hidden fields have none, so they take no index. The later tests turn
 * to the size and placing of controls and to pages with thousands of them.
 */
#include "support/test_page.h"

namespace tovrik::html {
namespace {

using testing::ElementsAre;

// Entries come in document order except for the button pressed, whose own entry goes last although
// it stands first in the form. Unchecked boxes give no entry, a list without multiple keeps the
// last of its selected options, and a text area sends one entry per line with its markup and
// entities left as they are.
TEST(Forms, SubmitTheEntriesOfTheirControlsInOrder) {
    TestPage page(R"(<form method=posted action="go&eacute;">
        <input type=submit name=s value=Send><input type=hidden name=h value=1>
        <input name=e value=x><input type=checkbox name=c checked><input type=checkbox name=n>
        <select name=d><option selected>one<option value=2 selected>two<option> </select>
        <select name=m multiple><option selected>a<option>b<option selected> c </option>d</select>
        <textarea name=t>l1 <b>
&amp;</TEXTAREA ></form><input name=outside>)");
    page.Widgets[1].Text = "typed";
    page.Widgets[0].Activate();

    ASSERT_EQ(page.Submissions.size(), 1U);
    const FormSubmission& form = page.Submissions[0];
    EXPECT_EQ(form.Action, "goé");
    EXPECT_EQ(form.Method, "post");
    EXPECT_THAT(form.Results, ElementsAre("h=1", "e=typed", "c=On", "d=2", "m=a", "m=c", "t=l1 <b>",
                                          "t=&amp;", "s=Send"));
    // The third option holds nothing but a blank and is not listed.
    EXPECT_THAT(page.Widgets[4].Items, ElementsAre("one", "two"));
}

// The textless option is not listed, but its value goes to the next option that has text, so
// choosing "Gets?" sends v1. An empty option without a value hands on nothing, in particular not
// the value of the option before it, and an empty value attribute counts as none, so C sends its
// text.
TEST(Forms, AnOptionWithoutTextPassesItsValueOn) {
    TestPage page(
        "<form><select name=s><option value=v1 selected></option><option>Gets?</select>"
        "<select name=t><option value=a>A<option></option><option>B<option value=>C</select>"
        "<input type=submit></form>");
    EXPECT_THAT(page.Widgets[0].Items, ElementsAre("Gets?"));
    EXPECT_THAT(page.Widgets[1].Items, ElementsAre("A", "B", "C"));
    page.Widgets[1].Selection = {1};
    // The button has no name and therefore adds no entry of its own.
    page.Widgets[2].Activate();
    page.Widgets[1].Selection = {2};
    page.Widgets[2].Activate();
    ASSERT_EQ(page.Submissions.size(), 2U);
    EXPECT_THAT(page.Submissions[0].Results, ElementsAre("s=v1", "t=B"));
    EXPECT_THAT(page.Submissions[1].Results, ElementsAre("s=v1", "t=C"));
}

// Two edit boxes in the form keep Enter from submitting. The later controls stand outside any form
// and are still submitted together, and the hidden field among them does not count as a second
// edit box.
TEST(Forms, EnterSubmitsOnlyALoneEditBox) {
    TestPage page("<form><input><input></form><input type=hidden name=h><input name=e>");
    page.Widgets[0].Activate();
    EXPECT_TRUE(page.Submissions.empty());

    page.Widgets[2].Text = Repeat("é", 300);
    page.Widgets[2].Activate();
    EXPECT_EQ(page.Submissions.at(0).Method, "Get");
    // The entry is cut to 255 characters, name and equals sign included: 2 + 253. The count is of
    // characters, not bytes, so no é is split.
    EXPECT_THAT(page.Submissions[0].Results, ElementsAre("h=", "e=" + Repeat("é", 253)));
}

// A group is one name within one form, compared without regard to case: r and R exclude each
// other, while o and the r inside the form keep their state.
TEST(Forms, RadioButtonsOfOneNameExcludeEachOtherUntilAReset) {
    TestPage page(
        "<input type=radio name=r checked><input type=radio name=R><input type=radio name=o "
        "checked>"
        "<input type=reset><form><input type=radio name=r checked>");
    const auto checked = [&] {
        return std::vector{page.Widgets[0].Checked, page.Widgets[1].Checked,
                           page.Widgets[2].Checked, page.Widgets[4].Checked};
    };
    // A real widget would have changed its own state before reporting the click, so the test does
    // both in that order.
    page.Widgets[1].Checked = true;
    page.Widgets[1].Activate();
    EXPECT_THAT(checked(), ElementsAre(false, true, true, true));
    page.Widgets[3].Activate();
    EXPECT_THAT(checked(), ElementsAre(true, false, true, true));
    EXPECT_EQ(page.Widgets[3].Text, "Reset");
}

TEST(Forms, ControlsAreSizedByTheirFonts) {
    // An edit box is 8 pixels per character plus 5, so the default 165 is 20 characters and the
    // huge size is held to 1000, giving 8005. Text areas add the same 5 to 16 pixels a row, and
    // negative columns count as zero. The list of twelve options stops at eight rows, 8 * 16 =
    // 128.
    const std::pair<std::string, Size> cases[] = {
        {"<input>", {165, 20}},
        {"<input type=odd size=2000000000>", {8005, 20}},
        {"<input type=SUBMIT>", {68, 24}},
        {"<select size=1><option>abcde</select>", {70, 16}},
        {"<select size=3></select>", {39, 48}},
        {"<select multiple>" + Repeat("<option>a", 12), {39, 128}},
        {"<textarea rows=2 cols=-1>", {5, 37}},
    };
    for (const auto& [html, size] : cases) {
        EXPECT_EQ(TestPage(html).Widgets.at(0).Extent, size) << html;
    }
}

TEST(Forms, ControlsFollowThePageAndHideOutsideTheWindow) {
    TestPage page("a<input type=checkbox><input type=submit>" + Repeat("<br>", 20) + "<input>");
    const Rect window{0, 0, 600, 100};
    page.Document.PlaceControls(window, 10);
    // The text before the box is 10 wide and the page starts 10 from the window's left edge, hence
    // 20.
    EXPECT_EQ(page.Widgets[0].Place, (Point{20, 7}));
    EXPECT_EQ(page.Widgets[1].Place, (Point{33, 0}));
    EXPECT_EQ(page.Widgets[2].Place, std::nullopt);

    // The last box lies at 404 in the page: below the 100-pixel window at first, and 4 from its
    // top after this scroll.
    page.Document.YOff = 400;
    page.Document.PlaceControls(window, 10);
    EXPECT_EQ(page.Widgets[0].Place, std::nullopt);
    EXPECT_EQ(page.Widgets[2].Place, (Point{10, 4}));
}

// A scroll looks only at the controls near the window, however many the page holds.
TEST(Forms, AScrollPlacesOnlyTheControlsNearTheWindow) {
    // The 11,001 widgets stay below the bound of 12,000, past which some would be left out. The
    // text area is 400 * 16 + 5 = 6405 pixels high, much more than the window.
    TestPage page("<form>" + Repeat("<input type=checkbox><br>", 11'000) +
                  "<textarea rows=400></textarea>");
    const Rect window{0, 0, 600, 300};
    page.Document.PlaceControls(window, 0);
    // A small step, a long jump, a jump back and another small step, so that both neighbouring and
    // distant positions are covered.
    for (const Coord yOff : {Coord{20}, Coord{100'000}, Coord{7'000}, Coord{7'020}}) {
        for (WidgetState& widget : page.Widgets) {
            widget.Placings = 0;
        }
        page.Document.YOff = yOff;
        page.Document.PlaceControls(window, 0);
        int placings = 0;
        int shown = 0;
        for (const WidgetState& widget : page.Widgets) {
            placings += widget.Placings;
            if (widget.Place) {
                ++shown;
                EXPECT_TRUE(Rect::At(*widget.Place, widget.Extent).Meets(window)) << yOff;
            }
        }
        EXPECT_GT(shown, 0) << yOff;
        // Those that a text area's height above the window may reach into it, and no more.
        EXPECT_LT(placings, 1'000) << yOff;
    }
    // The text area reaches into the window from far above it.
    page.Document.YOff = page.Extent.Height - 300;
    page.Document.PlaceControls(window, 0);
    // Index 11,000 is the text area, which follows the check boxes 0 to 10,999.
    EXPECT_TRUE(page.Widgets.at(11'000).Place.has_value());
}

TEST(Forms, WhatBodyDiscardsLeavesItsForm) {
    TestPage page("<input name=early><body><input name=late>");
    // The discarded widget keeps its place in the test's list, so the later one is number 1.
    EXPECT_FALSE(page.Widgets[0].Alive);
    page.Widgets[1].Activate();
    EXPECT_THAT(page.Submissions.at(0).Results, ElementsAre("late="));
}

TEST(Forms, HiddenFieldsAndTheSubmitButtonAfterTenThousandCheckBoxesStay) {
    std::string html = "<form>";
    for (int i = 0; i < 10'000; ++i) {
        html += "<input type=checkbox name=c" + std::to_string(i) + "><input type=hidden name=h" +
                std::to_string(i) + " value=" + std::to_string(i) + ">\n";
    }
    TestPage page(html + "<input type=submit name=s value=Go></form>");
    ASSERT_EQ(page.Widgets.size(), 10'001U);
    EXPECT_EQ(page.Widgets.back().Text, "Go");
    EXPECT_TRUE(page.Errors.empty());
    page.Widgets.back().Activate();
    ASSERT_EQ(page.Submissions.size(), 1U);
    const std::vector<std::string>& results = page.Submissions[0].Results;
    // The unchecked boxes send nothing, which leaves 10,000 hidden fields and the button.
    ASSERT_EQ(results.size(), 10'001U);
    EXPECT_EQ(results[0], "h0=0");
    EXPECT_EQ(results[9'999], "h9999=9999");
    EXPECT_EQ(results.back(), "s=Go");
}

TEST(Forms, PastTheBoundOnlyWidgetsAreLeftOutAndThePageSaysSoOnce) {
    TestPage page("<input type=submit name=s value=Go>" + Repeat("<input name=e>", 12'005) +
                  "<input type=hidden name=h value=1>after");
    EXPECT_EQ(page.Widgets.size(), 12'000U);
    EXPECT_THAT(page.Errors, ElementsAre(testing::HasSubstr("form controls")));
    EXPECT_THAT(page.Paint(1 << 30).Text(), testing::EndsWith("after"));
    page.Widgets.front().Activate();
    ASSERT_EQ(page.Submissions.size(), 1U);
    const std::vector<std::string>& results = page.Submissions[0].Results;
    // One button and 11,999 edit boxes fill the 12,000 widgets, and the six boxes left over send
    // nothing. The hidden field needs no widget and is still sent: 11,999 + 1 + 1.
    ASSERT_EQ(results.size(), 12'001U);
    EXPECT_EQ(results[results.size() - 2], "h=1");
}

}  // namespace
}  // namespace tovrik::html
