/*
 * Drives the main window as an author would, through its buttons, menus and keys, and then looks
 * at the book windows, the toolbar, the status line and the files on disk. The fixture saves
 * settings in a scratch home folder, enters it and shows the form; the helpers find widgets by
 * caption or type and let closed windows go after an action. A modal dialog blocks the click that
 * opens it, so what to do in it is queued with InNextDialog beforehand. Answers to questions are
 * queued in User in the same way.
 */
#include "builder/publish_form.h"

#include <cerrno>

#include <QColorDialog>
#include <QFileDialog>
#include <QHeaderView>
#include <QScrollBar>
#include <QTest>
#include <QToolTip>

#include "builder/browse_form.h"
#include "builder/builder_fixture.h"
#include "builder/comment_form.h"
#include "builder/extract_path_form.h"
#include "builder/list_form.h"
#include "platform/errors.h"
#include "platform/paths.h"
#include "platform/whole_file.h"
#include "support/modal_dialogs.h"
#include "support/screen_pixels.h"
#include "ui/conversions.h"
#include "ui/help_file.h"

namespace tovrik::builder {
namespace {

// Compares the whole text, so the ampersand of a shortcut is part of the caption. It throws when
// nothing matches, which lets callers use the result without a check.
QAbstractButton* FindButton(const QWidget& window, const QString& caption) {
    for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        if (button->text() == caption) {
            return button;
        }
    }
    throw std::runtime_error("No button " + ToString(caption));
}

// Goes by dynamic_cast, so a derived widget matches too and the first match in the order of the
// children wins. The result is null if there is none, and most tests dereference it at once, so
// the widget has to be there by then.
template <typename Widget>
Widget* Find(const QWidget& window) {
    for (QWidget* child : window.findChildren<QWidget*>()) {
        if (auto* widget = dynamic_cast<Widget*>(child)) {
            return widget;
        }
    }
    return nullptr;
}

// Reads the model and not the screen, so rows that are scrolled out of sight count as well.
Texts Column(const QAbstractItemView& view, int column = 0) {
    Texts texts;
    for (int row = 0; row < view.model()->rowCount(); ++row) {
        texts.push_back(ToString(view.model()->index(row, column).data().toString()));
    }
    return texts;
}

class PublishFormTest : public BuilderFixture {
protected:
    // The settings and the current directory have to be in place before the form is built, so that
    // it can start from them. The wait is checked with EXPECT because ASSERT returns from its
    // function, which a constructor does not allow.
    PublishFormTest() {
        Settings.ExtractPath = Home.Path();
        SavePublishSettings(Home.Path(), Settings);
        ChangeDirectory(Home.Path());
        Form.emplace(User, Files);
        Form->show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&*Form));
    }

    // Lets closed windows be deleted, as the event loop would.
    static void Settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // Takes the first button with this caption in the whole form. With several book windows open
    // that may belong to another book, so a test that needs a certain window searches that window
    // instead.
    void Click(const QString& caption) {
        FindButton(*Form, caption)->click();
        Settle();
    }

    // An action with the right text but no status tip is passed over. A missing item is reported
    // as a failure and the test goes on.
    void Choose(const QString& caption) {
        for (QAction* item : Form->findChildren<QAction*>()) {
            if (item->text() == caption && !item->statusTip().isEmpty()) {
                item->trigger();
                Settle();
                return;
            }
        }
        ADD_FAILURE() << "No menu item " << ToString(caption);
    }

    // Keys reach the shortcuts of the active window, which a dialog or menu may have taken over
    // since the last press. A failed ASSERT here leaves this helper but not the test that called
    // it.
    void Press(Qt::Key key, Qt::KeyboardModifier modifier) {
        Form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&*Form));
        QTest::keyClick(&*Form, key, modifier);
        Settle();
    }

    // Hidden state does not matter here, only whether a button is enabled. The captions come in
    // the order of the toolbar's children, which the tests compare as well.
    Texts EnabledButtons() const {
        Texts captions;
        for (const auto* button : Find<Toolbar>(*Form)->findChildren<QToolButton*>()) {
            if (button->isEnabled()) {
                captions.push_back(ToString(button->text()));
            }
        }
        return captions;
    }

    // The list is in order of creation, so back() is the newest window whichever one is active.
    QList<QMdiSubWindow*> Windows() const { return Find<Desktop>(*Form)->subWindowList(); }
    std::string StatusText() const { return Find<BookForm>(*Form)->Status().Caption(); }

    // Declared before the form, so that the form is destroyed first and its folder is still there
    // while it closes.
    ScratchFolder Home;
    std::optional<TPublishForm> Form;
};

TEST_F(PublishFormTest, AnAuthorMakesABookFromTwoFolders) {
    Folder.Write("Index.htm", "page");
    Folder.Write(".hidden", "");
    Folder.Write("My Pics/a.gif", "a");
    Folder.Write("My Pics/b \xE9.gif", "b");
    // Has to be queued before Ctrl+N, because that key press does not return until the file dialog
    // has closed.
    InNextDialog<QFileDialog>([this](QFileDialog& dialog) {
        auto* name = dialog.findChild<QLineEdit*>("fileNameEdit");
        name->setText(ToQString(Folder.Path("Guide")));
        QTest::keyClick(name, Qt::Key_Return);
    });
    Press(Qt::Key_N, Qt::ControlModifier);
    ASSERT_THAT(EnabledButtons(), ElementsAre("&Publish", "&Edit file sig"));

    // Adds Index.htm alone: the hidden file and the book's own files stay out. The next two keys
    // enter My Pics, whose two files then bring the total from 1 to 3.
    Click("<<");
    auto* folders = Find<DirectoryListBox>(*Form);
    QTest::keyClick(folders, Qt::Key_Down);
    QTest::keyClick(folders, Qt::Key_Return);
    Click("<<");
    EXPECT_EQ(StatusText(), "  2 items added, total to publish = 3");
    auto* list = Find<NameListBox>(*Form);
    // In sorted order row 1 is My Pics\a.gif, so that is the one that goes and the two others are
    // published.
    list->setCurrentIndex(list->model()->index(1, 0));
    Click(">");
    EXPECT_EQ(StatusText(), "  1 items removed, total to publish = 2");

    InNextDialog<TComment_Frm>([this](TComment_Frm& dialog) {
        EXPECT_EQ(ToString(dialog.windowTitle()), Book + " Edit EBK Comment");
        // The blank line in the middle is kept as a line of the signature, while the line break at
        // the end does not add a fourth.
        dialog.findChild<QPlainTextEdit*>()->setPlainText("One\n\nThree\n");
        FindButton(dialog, "OK")->click();
    });
    Click("&Edit file sig");
    Click("&Publish");

    EXPECT_THAT(Entries(), ElementsAre("Index.htm=page", "My Pics\\b \xE9.gif=b"));
    EXPECT_THAT(Signature().Lines, ElementsAre("One", "", "Three"));
    EXPECT_THAT(Windows(), IsEmpty());
    EXPECT_THAT(EnabledButtons(), IsEmpty());
    EXPECT_THAT(User.Errors, IsEmpty());
}

// The long step of each file comes after its name is on the screen.
TEST_F(PublishFormTest, TheStatusLineShowsWhichFileIsBeingRead) {
    WriteSource("big.bin", "first");
    Texts shown;
    // Runs at the moment the source is opened, before its contents are read. Comparing the painted
    // line with a fresh drawing of it shows that the caption has reached the screen and is not
    // just set.
    Files.OnOperation = [&](std::string_view operation, const std::string& path) {
        if (operation == "Open" && path.ends_with("big.bin")) {
            StatusLine& status = Find<BookForm>(*Form)->Status();
            shown.push_back(Painted(status) == Drawn(status) ? status.Caption() : "not painted");
        }
    };
    Form->Books().OpenFile(Book);
    Click("<<");
    Click("&Publish");
    // The later date is what makes Freshen take the file; with the default date it would not count
    // as newer than the entry.
    WriteSource("big.bin", "second", kIn2020);
    Form->Books().OpenFile(Book);
    Click("&Freshen");
    EXPECT_THAT(shown, ElementsAre("Adding big.bin", "Freshening big.bin"));
    EXPECT_THAT(Entries(), ElementsAre("big.bin=second"));
}

// A backslash separates folders in entry names, as in My Pics\b, so a file with one in its own
// name cannot be told from a file in a folder. Both such files are named in a single message.
TEST_F(PublishFormTest, IncludeAllLeavesOffNamesWithABackslashAndSaysSoOnce) {
    Folder.Write("a.htm", "a");
    Folder.Write("back\\slash.txt", "b");
    Folder.Write("two\\back\\slashes.txt", "c");
    Form->Books().OpenFile(Book);
    Click("<<");
    EXPECT_THAT(Column(*Find<NameListBox>(*Form)), ElementsAre("a.htm"));
    EXPECT_EQ(StatusText(), "  1 items added, total to publish = 1");
    EXPECT_THAT(User.Errors,
                ElementsAre(testing::AllOf(HasSubstr(Folder.Path("back\\slash.txt")),
                                           HasSubstr(Folder.Path("two\\back\\slashes.txt")))));
}

TEST_F(PublishFormTest, TheToolbarFollowsTheActiveBookAndItsOwner) {
    // Books made under these settings are signed Ann. The comparison minds case, so ann is a
    // stranger, who may view and extract but not publish or freshen.
    MakeBook({"b", "A"}, "ann");
    Form->Books().OpenFile(Book);
    const Texts strangers{"&View File", "&Show file sig", "&Extract"};
    EXPECT_EQ(EnabledButtons(), strangers);
    EXPECT_THAT(Column(*Find<QTableView>(*Form)), ElementsAre("A", "b"));
    EXPECT_EQ(StatusText(), "  2 items in file " + Book);

    // Opening a path where no book exists starts a new one, which is why Publish appears.
    Form->Books().OpenFile(Folder.Path("Not there"));
    EXPECT_THAT(EnabledButtons(), ElementsAre("&Publish", "&Edit file sig"));
    // The book is open already, so its window becomes the active one again and the count stays at
    // 2.
    Form->Books().OpenFile(Book);
    EXPECT_EQ(Windows().size(), 2);
    EXPECT_EQ(EnabledButtons(), strangers);

    // Closes the stranger's book, which is the active one, and the toolbar turns to the new book
    // behind it. Closing that too leaves no trace of its files.
    Press(Qt::Key_F4, Qt::ControlModifier);
    EXPECT_THAT(EnabledButtons(), ElementsAre("&Publish", "&Edit file sig"));
    Press(Qt::Key_F4, Qt::ControlModifier);
    EXPECT_THAT(EnabledButtons(), IsEmpty());
    EXPECT_THAT(FolderContent(), ElementsAre("Guide.EBK"));
}

TEST_F(PublishFormTest, AFailedUpdateKeepsItsWindowForAnotherTry) {
    MakeBook({"a"});
    Folder.Write("b", "");
    Form->Books().OpenFile(Book);
    Click("&Update");
    Click("<<");
    // The list holds just the name of b, and the file is read at publishing. Deleting it in
    // between makes the publish fail after the list was accepted.
    Files.Remove(Folder.Path("b"));
    Click("&Publish");
    EXPECT_THAT(User.Errors, ElementsAre(HasSubstr(Folder.Path("b"))));
    ASSERT_EQ(Windows().size(), 1);
    EXPECT_THAT(Column(*Find<NameListBox>(*Form)), ElementsAre("a", "b"));

    Folder.Write("b", "back");
    Click("&Publish");
    EXPECT_THAT(Entries(), ElementsAre("a=old", "b=back"));
}

TEST_F(PublishFormTest, AnUpdateOfABookThatCannotBeReadLeavesItsBrowseWindow) {
    MakeBook({"a", "b", "c"}, "Ann", Noise());
    Form->Books().OpenFile(Book);
    const std::string status = StatusText();
    // Lets the book be opened first and then fails the reads that Update needs. The browse window
    // has to survive with its table and status line as they were, and Update has to work once
    // reading does.
    Files.OnOperation = [this](std::string_view name, const std::string& path) {
        if (name == "Read" && path == Book) {
            throw EInOutError("read", path, EIO);
        }
    };
    Click("&Update");
    EXPECT_THAT(User.Errors, ElementsAre(HasSubstr("Input/output error")));
    User.Errors.clear();
    ASSERT_EQ(Windows().size(), 1);
    EXPECT_THAT(Column(*Find<QTableView>(*Form)), ElementsAre("a", "b", "c"));
    EXPECT_EQ(StatusText(), status);

    Files.OnOperation = nullptr;
    Click("&Update");
    EXPECT_THAT(Column(*Find<NameListBox>(*Form)), ElementsAre("a", "b", "c"));
}

TEST_F(PublishFormTest, AltFIsFreshensKeyWhileThatIsEnabledAndF10OpensTheFileMenu) {
    // The menu is closed again because an open popup would take the next key press.
    const auto expectFileMenu = [] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->title(), "&File");
        menu->close();
    };
    MakeBook({"a"});
    // Alt+F is the shortcut of both Freshen and the File menu. The second date is later than the
    // first, so the source is newer than its entry in both passes and the window closes after
    // each.
    for (const std::time_t date : {kIn2020, kIn2050}) {
        WriteSource("a", std::to_string(date), date);
        Form->Books().OpenFile(Book);
        Press(Qt::Key_F10, Qt::NoModifier);
        expectFileMenu();
        Press(Qt::Key_F, Qt::AltModifier);
        // The window need not be gone when the key press returns, so the test waits for it.
        EXPECT_TRUE(QTest::qWaitFor([this] { return Windows().empty(); }));
        EXPECT_THAT(Entries(), ElementsAre("a=" + std::to_string(date)));
    }
    Press(Qt::Key_F, Qt::AltModifier);
    expectFileMenu();
}

TEST_F(PublishFormTest, ExitAsksAboutAnUnpublishedListAndThenSavesTheOptions) {
    // First is left with an empty list and Book gets one entry. Two tries to exit bring two
    // questions in all, so the empty book is not asked about.
    Folder.Write("a", "");
    Form->Books().NewFile(Home.Path("First"));
    Form->Books().NewFile(Book);
    // Both windows have this button; the newest window is the one for Book.
    FindButton(*Windows().back(), "<<")->click();

    auto* options = Find<TOptsDlg>(*Form);
    Choose("&Display Options");
    FindButton(*options, "Sort file lists")->click();
    // Cancel has to drop the sorting change, so the settings compared at the end differ from the
    // first ones in PromptforSig alone.
    FindButton(*options, "Cancel")->click();
    Choose("&Publish Options");
    FindButton(*options, "Prompt For File Signature when publishing")->click();
    FindButton(*options, "OK")->click();

    // No keeps both windows open and the saved settings as they were. Yes hides the form and saves
    // them.
    User.Answers = {Answer::No, Answer::Yes};
    Choose("E&xit");
    EXPECT_EQ(Windows().size(), 2);
    EXPECT_EQ(LoadPublishSettings(Home.Path()), Settings);

    Choose("E&xit");
    EXPECT_FALSE(Form->isVisible());
    EXPECT_THAT(User.Questions,
                Texts(2, "Abandon this Tovrik file? Changes will be lost!  Yes/No"));
    EXPECT_THAT(FolderContent(), ElementsAre("a"));
    Settings.PromptforSig = true;
    EXPECT_EQ(LoadPublishSettings(Home.Path()), Settings);
}

TEST_F(PublishFormTest, AChosenHintColorAppliesOnOkAndDefaultsBringBackYellow) {
    auto* options = Find<TOptsDlg>(*Form);
    Choose("&Display Options");
    InNextDialog<QColorDialog>([](QColorDialog& dialog) {
        dialog.setCurrentColor(Qt::blue);
        dialog.accept();
    });
    FindButton(*options->findChild<QTabWidget*>()->currentWidget(), "")->click();
    // Closing the color dialog is not enough: the palette changes with OK of the options.
    EXPECT_EQ(QToolTip::palette().toolTipBase().color(), Qt::yellow);
    FindButton(*options, "OK")->click();
    EXPECT_EQ(QToolTip::palette().toolTipBase().color(), Qt::blue);

    Choose("&Display Options");
    FindButton(*options, "Restore defaults")->click();
    FindButton(*options, "OK")->click();
    EXPECT_EQ(QToolTip::palette().toolTipBase().color(), Qt::yellow);
}

TEST_F(PublishFormTest, ViewAndExtractActOnTheSelectedEntry) {
    // The space at the end of the second name has to survive in the window title and in the
    // extracted file's name.
    MakeBook({"a", "b "});
    Files.MakeFolders(Folder.Path("Out"));
    Form->Books().OpenFile(Book);
    QTest::keyClick(Find<QTableView>(*Form), Qt::Key_Down);
    Click("&View File");
    // Viewing the same entry again opens another window, which makes three with the browse window.
    Click("&View File");
    ASSERT_EQ(Windows().size(), 3);
    EXPECT_EQ(Windows().back()->windowTitle(), "b ");
    EXPECT_EQ(Windows().back()->findChild<QPlainTextEdit*>()->toPlainText(), "old");

    InNextDialog<TSetExtractPathForm>([this](TSetExtractPathForm& dialog) {
        QTest::keyClicks(dialog.findChild<QLineEdit*>(), ToQString(Folder.Path("Out/New")));
        // Out/New does not exist yet, so the directory list follows the typed path as far as Out.
        // Extracting then creates the folder.
        EXPECT_EQ(Find<DirectoryListBox>(dialog)->Directory(), Folder.Path("Out/"));
        FindButton(dialog, "&OK")->click();
    });
    Click("&Extract");
    EXPECT_EQ(Folder.Read("Out/New/b "), "old");

    Folder.Write("Out/New/b ", "mine");
    User.Answers = {Answer::No};
    InNextDialog([](QDialog& dialog) { FindButton(dialog, "&Cancel")->click(); });
    Click("&Extract");
    // No path was typed this time: the question is about the folder of the extract before.
    EXPECT_THAT(User.Questions, ElementsAre(HasSubstr(Folder.Path("Out/New/b "))));
    EXPECT_EQ(Folder.Read("Out/New/b "), "mine");
}

TEST_F(PublishFormTest, ABrowseWindowOnlyShowsTheComment) {
    MakeBook({"a"});
    Form->Books().OpenFile(Book);
    InNextDialog<TComment_Frm>([](TComment_Frm& dialog) {
        EXPECT_THAT(dialog.Lines(), ElementsAre("First line", "Second line"));
        // The book is the author's own, yet the browse window gives the comment read-only and with
        // a single button.
        EXPECT_TRUE(dialog.findChild<QPlainTextEdit*>()->isReadOnly());
        EXPECT_EQ(dialog.findChildren<QPushButton*>().size(), 1);
    });
    Click("&Show file sig");
}

TEST_F(PublishFormTest, TiledWindowsShareTheDesktopAndKeepTheirLeastSize) {
    Form->Books().NewFile(Folder.Path("One"));
    Form->Books().NewFile(Folder.Path("Two"));
    // Large enough for two windows at their least size, so the second starts exactly where the
    // first ends.
    Form->resize(1200, 1000);
    Choose("Tile &Horizontally");
    EXPECT_EQ(Windows()[1]->pos(), QPoint(0, Windows()[0]->height()));
    Choose("Tile &Vertically");
    EXPECT_EQ(Windows()[1]->pos(), QPoint(Windows()[0]->width(), 0));

    // Too many for the frame: they overlap, but none is squeezed or runs out of it.
    Form->Books().NewFile(Folder.Path("Three"));
    Form->Books().NewFile(Folder.Path("Four"));
    Form->resize(700, 500);
    Choose("Tile &Horizontally");
    const QRect area = Find<Desktop>(*Form)->viewport()->rect();
    for (const QMdiSubWindow* window : Windows()) {
        // Makes sure that a least size is set at all; with 0 the next check would pass for windows
        // of whatever height.
        EXPECT_GT(window->minimumHeight(), 100);
        EXPECT_GE(window->height(), window->minimumHeight());
        EXPECT_TRUE(area.contains(window->geometry())) << window->windowTitle().toStdString();
    }
}

// The frame at its first size is lower than a browse window's own size.
TEST_F(PublishFormTest, ACascadedBrowseWindowKeepsItsStatusLineInsideTheFrame) {
    MakeBook({"a"});
    Form->Books().OpenFile(Book);
    Choose("&Cascade");
    const QWidget* area = Find<Desktop>(*Form)->viewport();
    const StatusLine& status = Find<BookForm>(*Form)->Status();
    EXPECT_FALSE(Windows()[0]->isMaximized());
    // The line's position is mapped to the desktop's viewport first, because its own coordinates
    // count from its parent.
    EXPECT_TRUE(area->rect().contains(QRect(status.mapTo(area, QPoint()), status.size())));
    EXPECT_EQ(Windows()[0]->height(), area->height() - 40);
}

TEST_F(PublishFormTest, OpeningAMinimizedBookRestoresItsWindow) {
    Form->Books().NewFile(Book);
    Windows().front()->showMinimized();
    Form->Books().OpenFile(Book);
    EXPECT_FALSE(Windows().front()->isMinimized());
}

TEST_F(PublishFormTest, AColumnKeepsTheWidthThatItWasDraggedTo) {
    MakeBook({"a"});
    Form->Books().OpenFile(Book);
    // Lets the pending layout run, after which the columns fill the viewport exactly.
    QCoreApplication::processEvents();
    auto* grid = Find<QTableView>(*Form);
    EXPECT_EQ(grid->horizontalHeader()->length(), grid->viewport()->width());

    const int wider = grid->columnWidth(EntryTable::Name) + 100;
    // 100 pixels more than fit have to bring up the scroll bar, and the column must not be shrunk
    // back to fit.
    grid->setColumnWidth(EntryTable::Name, wider);
    EXPECT_TRUE(QTest::qWaitFor([grid] { return grid->horizontalScrollBar()->isVisible(); }, 1000));
    EXPECT_EQ(grid->columnWidth(EntryTable::Name), wider);
}

TEST_F(PublishFormTest, EveryHelpContextHasATopic) {
    MakeBook({"a"});
    Form->Books().OpenFile(Book);
    Click("&View File");
    Form->Books().NewFile(Folder.Path("New"));

    // These belong to dialogs that exist only while they run.
    std::vector<int> contexts{2200, 2205, 2300};
    for (const QObject* object : Form->findChildren<QObject*>()) {
        // An object without this property gives 0 and is skipped.
        if (const int context = object->property("helpContext").toInt(); context != 0) {
            contexts.push_back(context);
        }
    }
    // Three numbers were put in by hand, so more than 20 means that at least 18 came from the
    // widgets. Without this a search that finds nothing would pass unnoticed.
    EXPECT_GT(contexts.size(), 20);
    const auto topics = ParseHelpFile(ReadWholeFile(HELP_SOURCE));
    for (const int context : contexts) {
        EXPECT_NE(FindTopic(topics, context), nullptr) << context;
    }
}

}  // namespace
}  // namespace tovrik::builder
