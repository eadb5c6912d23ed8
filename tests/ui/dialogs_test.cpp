#include <filesystem>
#include <stdexcept>

#include <QComboBox>
#include <QFileDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QScreen>
#include <QTest>
#include <QTreeView>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/paths.h"
#include "support/modal_dialogs.h"
#include "support/scratch_folder.h"
#include "support/scripted_prompts.h"
#include "ui/controls.h"
#include "ui/conversions.h"
#include "ui/menus.h"
#include "ui/message_boxes.h"
#include "ui/open_dialog.h"
#include "ui/splash_form.h"

namespace tovrik {
namespace {

using testing::ElementsAre;

TEST(MessageBoxesTest, EnterGivesThePreferredAnswerAndEscapeGivesNo) {
    const struct {
        Answer Preferred;
        Qt::Key Key;
        Answer Expected;
    } cases[] = {
        {Answer::Yes, Qt::Key_Return, Answer::Yes},
        {Answer::No, Qt::Key_Return, Answer::No},
        {Answer::Yes, Qt::Key_Escape, Answer::No},
    };
    for (const auto& c : cases) {
        InNextDialog<QMessageBox>([&](QMessageBox& box) {
            EXPECT_EQ(box.textFormat(), Qt::PlainText);
            QTest::keyClick(&box, c.Key);
            EXPECT_FALSE(box.isVisible());
        });
        EXPECT_EQ(MessageBoxes().Ask("<b>Run it?", c.Preferred), c.Expected);
    }
}

TEST(MessageBoxesTest, BoxesAreWideEnoughForTheirCaption) {
    const QString name = QCoreApplication::applicationName();
    QCoreApplication::setApplicationName("A caption that is longer than any text in its box");
    const auto fitsCaption = [](const QString& caption) {
        InNextDialog<QMessageBox>([caption](QMessageBox& box) {
            EXPECT_EQ(box.windowTitle(), caption);
            QFont bold = box.font();
            bold.setBold(true);
            EXPECT_GT(box.width(), QFontMetrics(bold).horizontalAdvance(caption));
            box.reject();
        });
    };
    fitsCaption(QCoreApplication::applicationName());
    MessageBoxes().ShowInformation("Done.");
    fitsCaption(QCoreApplication::applicationName());
    MessageBoxes(MessageBoxes::QuestionCaption::ApplicationName).Ask("Run?", Answer::No);
    fitsCaption(" ");
    MessageBoxes().Ask("Run?", Answer::No);
    QCoreApplication::setApplicationName(name);
}

TEST(SplashFormTest, StaysInSightBesideAModalWindow) {
    const TSplashForm splash("Title");
    QDialog dialog;
    dialog.resize(300, 200);
    CenterOnScreen(dialog);
    InNextDialog<QDialog>([&](QDialog& shown) {
        EXPECT_TRUE(splash.isVisible());
        EXPECT_FALSE(splash.geometry().intersects(shown.frameGeometry()));
        EXPECT_TRUE(splash.screen()->availableGeometry().contains(splash.geometry()));
    });
    dialog.exec();
}

TEST(MenuMakerTest, WhatAHandlerThrowsEndsInOneMessage) {
    ScriptedPrompts user;
    QMenuBar bar;
    MenuMaker menus(bar, user);
    menus.AddMenu("&File", 0, "");
    menus.AddItem({"&Open", "", 0, "", [] { throw std::runtime_error("No luck"); }})->trigger();
    menus.AddItem({"&Grow", "", 0, "", [] { throw std::bad_alloc(); }})->trigger();
    EXPECT_THAT(user.Errors, ElementsAre("No luck", "Out of memory"));
}

TEST(OpenDialogTest, ShowsBooksInAnyCaseAndReturnsTheWholePath) {
    const ScratchFolder folder;
    for (const char* name : {"a.ebk", "B.EBK", "c.Ebk", "d.txt"}) {
        folder.Write(name, "");
    }
    ChangeDirectory(folder.Path());

    InNextDialog<QFileDialog>([](QFileDialog& dialog) {
        const auto* list = dialog.findChild<QListView*>("listView");
        EXPECT_TRUE(
            QTest::qWaitFor([list] { return list->model()->rowCount(list->rootIndex()) == 3; }));
        EXPECT_EQ(dialog.findChild<QComboBox*>("fileTypeCombo")->currentText(), "Tovrik (*.ebk)");
        auto* name = dialog.findChild<QLineEdit*>("fileNameEdit");
        name->setText("B.EBK");
        QTest::keyClick(name, Qt::Key_Return);
    });
    EXPECT_EQ(OpenDialog{.Title = "Open"}.Execute(nullptr), folder.Path("B.EBK"));
}

TEST(OpenDialogTest, ShowsEachNameSizeTypeAndDateWhole) {
    const ScratchFolder folder;
    std::filesystem::resize_file(
        folder.Write("The Python Language Reference and its Library, Version 3.11.EBK", ""),
        25'190'365);
    ChangeDirectory(folder.Path());

    InNextDialog<QFileDialog>([](QFileDialog& dialog) {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        auto* details = dialog.findChild<QTreeView*>("treeView");
        const QAbstractItemView& view = *details;
        ASSERT_TRUE(QTest::qWaitFor(
            [details] { return details->model()->rowCount(details->rootIndex()) == 1; }));
        QTest::qWait(0);
        for (int column = 0; column < details->header()->count(); ++column) {
            EXPECT_GE(details->columnWidth(column), view.sizeHintForColumn(column)) << column;
        }
    });
    OpenDialog{.Title = "Open"}.Execute(nullptr);
}

TEST(OpenDialogTest, TakesAWholePathThatIsTypedThroughTheFolderOnShow) {
    const ScratchFolder folder;
    // The folder and its parent have the same row in their lists, and the book has another.
    folder.Write("x/y/a.ebk", "");
    const std::string book = folder.Write("x/y/b.ebk", "");
    ChangeDirectory(folder.Path("x/y"));

    for (const FileChoice choice : {FileChoice::OpenExisting, FileChoice::OpenAny}) {
        InNextDialog<QFileDialog>([&book](QFileDialog& dialog) {
            ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
            auto* name = dialog.findChild<QLineEdit*>("fileNameEdit");
            // Offscreen, the completer's list would take the focus.
            name->setCompleter(nullptr);
            QTest::keyClicks(name, ToQString(book), Qt::NoModifier, 2);
            QTest::keyClick(name, Qt::Key_Return);
        });
        EXPECT_EQ((OpenDialog{.Title = "Open", .Choice = choice}.Execute(nullptr)), book);
    }
}

}  // namespace
}  // namespace tovrik
