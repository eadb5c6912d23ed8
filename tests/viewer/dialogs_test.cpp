/*
 * Drives the viewer's dialogs with mouse, keys and button presses, then checks both what a form
 * reports and what its child widgets show. The tests find lists, labels and buttons by Qt type or
 * caption, so some depend on the order in which a form holds its children. Where input goes to a
 * form's native window, the form is shown first and the test waits until it is active. The font
 * form's choice is also compared with the settings of its preview page, which have to agree.
 */
#include <QAbstractButton>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>

#include "html/view/picture_files.h"
#include "viewer/comment_form.h"
#include "viewer/font_form.h"
#include "viewer/hist_form.h"
#include "viewer/reader_fixture.h"

namespace tovrik::viewer {
namespace {

using ViewerDialogs = FolderFixture;

// The nth of the buttons with this caption or tool tip.
void Press(const QWidget& dialog, const QString& name, int nth = 0) {
    // The text must match in full, mnemonic included, as in "&Reset". Matches keep the order of
    // findChildren, so where a form has two buttons of one name, nth 1 is the second of them.
    auto buttons = dialog.findChildren<QAbstractButton*>();
    buttons.removeIf(
        [&](auto* button) { return button->text() != name && button->toolTip() != name; });
    buttons.at(nth)->click();
}

TEST_F(ViewerDialogs, PickListHasNoChoiceUntilAnItemIsHighlighted) {
    const PickList items{"List", 0, {"a", "b"}};
    THistForm form(nullptr, items);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    EXPECT_FALSE(form.SelIndex());

    auto* list = form.findChild<QListView*>();
    const QPoint second = list->visualRect(list->model()->index(1, 0)).center();
    // The event goes to the native window, so the item's center is first mapped from the list to
    // the form. One double click has to highlight the item and accept the dialog.
    QTest::mouseDClick(form.windowHandle(), Qt::LeftButton, {}, list->mapTo(&form, second));
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_EQ(form.SelIndex(), 1);
}

TEST_F(ViewerDialogs, PickListSaysUnderItsItemsWhySomeAreLeftOut) {
    PickList items{"List", 0, {"a", "b"}};
    const THistForm whole(nullptr, items);
    EXPECT_TRUE(whole.findChildren<QLabel*>().isEmpty());

    items.Note = "Only <b>some</b> are listed.";
    THistForm cut(nullptr, items);
    cut.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&cut));
    const auto* note = cut.findChild<QLabel*>();
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->text().toStdString(), items.Note);
    EXPECT_EQ(note->textFormat(), Qt::PlainText);
    EXPECT_TRUE(note->isVisible());
    EXPECT_GT(note->mapTo(&cut, QPoint()).y(), cut.findChild<QListView*>()->geometry().bottom());
}

TEST_F(ViewerDialogs, PickListShowsLongAddressesWholeAndScrolls) {
    const std::string address = "/home/reader/My Books/" + std::string(150, 'x') + ".EBK!index.htm";
    const PickList items{"List", 0, {"a", address, "b"}};
    THistForm form(nullptr, items);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));

    auto* list = form.findChild<QListView*>();
    const int textWidth = list->fontMetrics().horizontalAdvance(QString::fromStdString(address));
    EXPECT_GE(list->visualRect(list->model()->index(1, 0)).width(), textWidth);
    // The bar's maximum plus the viewport's width is the full width that scrolling can reach, so
    // the end of the address can be brought into view.
    EXPECT_GE(list->horizontalScrollBar()->maximum() + list->viewport()->width(), textWidth);
}

TEST_F(ViewerDialogs, PickListIsWideEnoughForItsCaptionAndShortensOnlyAHugeOne) {
    const std::string book = "/home/reader/My Books/Garden.ebk";
    const PickList fittingList{"Table of Contents for file " + book, 0, {"a"}};
    THistForm fitting(nullptr, fittingList);
    const QString caption = fitting.windowTitle();
    QFont bold = fitting.font();
    bold.setBold(true);
    // Bold letters are mostly wider than plain ones, so measuring in bold leaves room for a title
    // bar that draws its caption that way.
    EXPECT_GT(fitting.width(), QFontMetrics(bold).horizontalAdvance(caption));
    EXPECT_THAT(caption.toStdString(), testing::EndsWith(book));

    const std::string huge = "/home/" + std::string(400, 'x') + "/Garden.ebk";
    const PickList shortenedList{"Table of Contents for file " + huge, 0, {"a"}};
    THistForm shortened(nullptr, shortenedList);
    const std::string title = shortened.windowTitle().toStdString();
    EXPECT_THAT(title, testing::StartsWith("Table of Contents for file /home/x"));
    EXPECT_THAT(title, testing::HasSubstr("x\u2026x"));
    EXPECT_THAT(title, testing::EndsWith("xx/Garden.ebk"));
    // The path has 6 + 400 + 11 = 417 bytes, and the caption puts 27 more before it. The title has
    // to come out shorter than the path alone, so a cut of a few letters would not pass.
    EXPECT_LT(title.size(), huge.size());
    EXPECT_LE(shortened.width(), shortened.screen()->availableGeometry().width());
}

TEST_F(ViewerDialogs, FontPreviewFollowsEveryControlAndResetGoesBack) {
    // This background is none of the named colors, so the list has to show it by its hexadecimal
    // value and select it.
    TFontForm form(nullptr, {.FontColor = clBlack, .Background = 0x123456});
    form.show();
    const html::TPageView& preview = *VisibleViewers(form).at(0);
    const auto lists = form.findChildren<QListWidget*>();
    EXPECT_EQ(lists.at(1)->count(), 20);
    EXPECT_EQ(lists.at(1)->currentItem()->text(), "$00123456");

    lists.at(0)->setCurrentItem(lists.at(0)->findItems("Courier New", Qt::MatchExactly).at(0));
    lists.at(1)->setCurrentRow(10);
    form.findChild<QSpinBox*>()->setValue(20);
    Press(form, "Navy", 0);
    Press(form, "Red", 1);
    const auto values = [](const html::PageDefaults& page) {
        return std::tuple(page.FontName, page.FontSize, page.FontColor, page.HotSpotColor,
                          page.Background);
    };
    // Row 10 of the color list gives clLime. The first "Navy" button sets the text color and the
    // second "Red" the link color, so the two palettes must not be mixed up.
    EXPECT_EQ(values(form.Chosen()), std::tuple("Courier New", 20, clNavy, clRed, clLime));
    EXPECT_EQ(values(preview.Settings().Defaults), values(form.Chosen()));

    Press(form, "&Reset");
    // The background comes back as the form was given it, not as a general default.
    EXPECT_EQ(values(form.Chosen()), std::tuple("Times New Roman", 12, clBlack, clBlue, 0x123456));
    EXPECT_EQ(form.findChild<QSpinBox*>()->value(), 12);
}

TEST_F(ViewerDialogs, ColorsCanBeChosenWithTheKeyboard) {
    TFontForm form(nullptr, {});
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    QTest::keyClick(form.windowHandle(), Qt::Key_L, Qt::AltModifier);
    // The arrows lead one row down and two buttons to the right within the palette that Alt+L
    // reaches, and the space bar then chooses the button there.
    for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Right, Qt::Key_Right, Qt::Key_Space}) {
        QTest::keyClick(form.windowHandle(), key);
    }
    EXPECT_EQ(form.Chosen().HotSpotColor, clTeal);
}

TEST_F(ViewerDialogs, UnknownFontShowsInThePreviewAndBecomesSystem) {
    TFontForm form(nullptr, {.FontName = "No Such Font"});
    EXPECT_EQ(VisibleViewers(form).at(0)->DefFontName(), "No Such Font");
    EXPECT_EQ(form.Chosen().FontName, "System");
}

TEST_F(ViewerDialogs, CommentShowsItsPictureEvenBeforeAnOpenComment) {
    const std::string picture = Folder.Write("red.png", Picture(Qt::red));
    // The loader ignores the name it is asked for and returns the red picture. The last line opens
    // an HTML comment that nothing closes, and the picture before it must show all the same.
    TFileComment_frm form(nullptr, {"<b>Owner", "1.0", {"<img src=logo.png>", "<!-- open"}},
                          [&](auto&, const auto&) { return html::LoadImageAndMask(picture); });
    form.show();
    EXPECT_TRUE(Shows(form, Qt::red));
    Texts lines;
    for (const QLabel* label : form.findChildren<QLabel*>()) {
        lines.push_back(label->text().toStdString());
    }
    EXPECT_THAT(lines, testing::ElementsAre("This file published by Tovrik v1.0",
                                            "The registered owner is <b>Owner"));
    const auto* ok = form.findChild<QPushButton*>();
    EXPECT_TRUE(ok->isDefault());
    EXPECT_TRUE(ok->font().bold());
}

}  // namespace
}  // namespace tovrik::viewer
