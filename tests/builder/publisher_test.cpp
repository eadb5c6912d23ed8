/*
 * Checks what publishing and freshening write into a book, and above all what is left on disk when
 * a step fails. The plain tests make a book, change source files and compare entries, statuses and
 * signature. The failing ones repeat the same run and break one file operation after another,
 * until a run gets through without meeting the failure. After each broken run the book has to be
 * whole, either old or new, and its backup likewise.
 */
#include "builder/publisher.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <set>

#include "builder/builder_fixture.h"
#include "engine/entry_name.h"
#include "platform/errors.h"
#include "ui/guard.h"

namespace tovrik::builder {
namespace {

using testing::AllOf;
using testing::EndsWith;
using testing::Not;
using testing::StartsWith;

class PublisherTest : public BuilderFixture {
protected:
    // The state is a temporary that lives to the end of this statement, so the book is closed
    // again on return and can be opened by the next call.
    bool Freshen() { return PublisherFor(*OpenBook(Program, Book)).Freshen(); }
};

TEST_F(PublisherTest, ANewBookHoldsTheListInTheOrderOfItsNames) {
    Folder.Write("b.htm", "b");
    Folder.Write("C.htm", "c");
    Folder.Write("A Folder/Logo.gif", "logo");
    {
        const auto state = NewBook(Program, Book);
        BookList list(*state, Files);
        // An empty list publishes nothing and returns false, and the same state can still be
        // published afterwards.
        EXPECT_FALSE(PublisherFor(*state).Publish(list));
        list.Include(Folder.Path(), {"C.htm", "b.htm"});
        list.Include(Folder.Path("A Folder/"), {"Logo.gif"});
        EXPECT_TRUE(PublisherFor(*state).Publish(list));
        EXPECT_FALSE(state->Modified);
    }
    // The order ignores case: by character codes C.htm would come before b.htm. The slash of the
    // folder has become a backslash.
    EXPECT_THAT(Entries(), ElementsAre("A Folder\\Logo.gif=logo", "b.htm=b", "C.htm=c"));
    EXPECT_EQ(Signature(), (tSignatureBlock{"Ann", "1.0 r004", {}}));
    EXPECT_THAT(FolderContent(), ElementsAre("A Folder", "b.htm", "C.htm", "Guide.EBK"));
}

TEST_F(PublisherTest, AnUpdateCopiesWhatIsKeptAndThenAddsWhatIsNewOrChanged) {
    Settings.SortLists = false;
    // The kept entries come first and the new or changed ones after them, both groups by name.
    // With no source file, gone is copied from the old book; same has a source that is not newer
    // and is copied too; changed has a newer one and is added afresh.
    MakeBook({"same", "removed", "gone", "changed", "put back"});
    const tSignatureBlock signature = Signature();
    WriteSource("same", "not newer");
    WriteSource("removed", "new", kIn2020);
    WriteSource("changed", "new", kIn2020);
    WriteSource("added", "new");

    const auto state = OpenBook(Program, Book);
    BookList list(*state, Files);
    // Excluding removed wins over its newer file. The entry put back has no file at all, so
    // including it again has to bring back the old contents.
    list.Exclude({"removed", "put back"});
    list.Include(Folder.Path(), {"added", "put back"});
    EXPECT_TRUE(PublisherFor(*state).Publish(list));

    EXPECT_THAT(Entries(),
                ElementsAre("gone=old", "put back=old", "same=old", "added=new", "changed=new"));
    EXPECT_THAT(Statuses, ElementsAre("Storing Signature", "Copying gone", "Copying put back",
                                      "Copying same", "Adding added", "Adding changed"));
    EXPECT_EQ(Signature(), signature);
}

TEST_F(PublisherTest, FreshenFindsEachEntrysOwnFile) {
    const std::string absolute = FixSlashes(Folder.Path("Far/x"));
    // DOS\NAME.HTM takes Dos/Name.html, so case and the difference between htm and html do not
    // matter. But a.htm stays old, since a.html has an entry of its own.
    MakeBook({"a.htm", "a.html", "after 2044", "DOS\\NAME.HTM", "Guide.EBK", "GUIDE.~QZ", "z",
              absolute});
    // Newer than the entry GUIDE.~QZ, but it is the book's own backup and must not be taken in as
    // a source.
    WriteSource("Guide.~qz", "an earlier book", kIn2020);
    WriteSource("a.html", "new", kIn2020);
    WriteSource("after 2044", "new", kIn2050);
    WriteSource("Dos/Name.html", "new", kIn2020);
    WriteSource("Far/x", "new", kIn2020);
    WriteSource("not in the book", "new", kIn2020);
    EXPECT_TRUE(Freshen());

    Texts entries = Entries();
    // Where this entry sorts depends on the path of the scratch folder, so it is checked and taken
    // out before the order is compared.
    EXPECT_EQ(std::erase(entries, absolute + "=new"), 1);
    EXPECT_THAT(entries, ElementsAre("a.htm=old", "Guide.EBK=old", "GUIDE.~QZ=old", "z=old",
                                     "a.html=new", "after 2044=new", "DOS\\NAME.HTM=new"));
    EXPECT_THAT(Statuses, testing::Contains("Freshening a.html"));
}

// A sorted directory shows one of them only.
TEST_F(PublisherTest, NamesThatDifferOnlyInCaseAreEntriesOfTheirOwn) {
    Settings.SortLists = false;
    MakeBook({"a.htm", "A.htm", "b"});
    // There is no source file here at all, and Freshen still writes the book and returns true.
    EXPECT_TRUE(Freshen());
    EXPECT_THAT(Entries(), ElementsAre("A.htm=old", "a.htm=old", "b=old"));

    const auto state = OpenBook(Program, Book);
    BookList list(*state, Files);
    EXPECT_THAT(list.Names(), ElementsAre("A.htm", "a.htm", "b"));
    WriteSource("A.HTM", "not newer");
    // Including ignores case and finds the name in the list already, so nothing is added.
    // Excluding goes by the exact name: a.htm goes and A.htm stays.
    EXPECT_EQ(list.Include(Folder.Path(), {"A.HTM"}).Added, 0);
    list.Exclude({"a.htm"});
    EXPECT_TRUE(PublisherFor(*state).Publish(list));
    EXPECT_THAT(Entries(), ElementsAre("A.htm=old", "b=old"));
}

TEST_F(PublisherTest, EachFreshenLeavesOneBackupAndThePermissions) {
    MakeBook({"a"});
    Files.Open(Book)->SetPermissions(0600);
    WriteSource("a", "new", kIn2020);
    EXPECT_TRUE(Freshen());
    EXPECT_THAT(Entries("Guide.~qz"), ElementsAre("a=old"));
    // The second run replaces the backup with the book of the first, so it now reads new, and no
    // further backup appears beside it.
    EXPECT_TRUE(Freshen());
    EXPECT_THAT(Entries("Guide.~qz"), ElementsAre("a=new"));
    EXPECT_THAT(FolderContent(), ElementsAre("a", "Guide.EBK", "Guide.~qz"));
    EXPECT_EQ(Files.Status(Book)->Permissions, 0600);
}

TEST_F(PublisherTest, FreshenLeavesAnEmptyBookAndABackupAlone) {
    MakeBook({});
    EXPECT_FALSE(Freshen());

    MakeBook({"a"});
    Files.Rename(Book, Folder.Path("Guide.~qz"));
    // A backup may be opened but not freshened, and the attempt must not leave an output or a
    // second backup behind.
    EXPECT_THROW((void)PublisherFor(*OpenBook(Program, Folder.Path("Guide.~qz"))).Freshen(),
                 EInOutError);
    EXPECT_THAT(FolderContent(), ElementsAre("Guide.~qz"));
}

TEST_F(PublisherTest, ThePromptedCommentIsWrittenAndSurvivesAFailure) {
    Settings.PromptforSig = true;
    const auto state = NewBook(Program, Book);
    BookList list(*state, Files);
    // The list takes a name whose file does not exist; that comes to light when publishing reads
    // it.
    list.Include(Folder.Path(), {"late.htm"});
    Publisher publisher = PublisherFor(*state);
    publisher.OnComment = [](CommentMode mode, const tSignatureBlock& signature) {
        EXPECT_EQ(mode, CommentMode::Create);
        EXPECT_THAT(signature.Lines, IsEmpty());
        return Texts{"typed"};
    };
    EXPECT_THAT([&] { (void)publisher.Publish(list); },
                ThrowsMessage<EInOutError>(HasSubstr("late.htm: No such file")));
    // The two texts joined are empty only if both files are, so neither the new book nor its
    // output keeps a part of the failed run.
    EXPECT_EQ(Folder.Read("Guide.EBK") + Folder.Read("Guide.$$$"), "");

    Folder.Write("late.htm", "here");
    EXPECT_TRUE(publisher.Publish(list));
    EXPECT_THAT(Signature().Lines, ElementsAre("typed"));
}

TEST(BookCommentTest, CancelKeepsOnesOwnCommentOnlyInEdit) {
    std::vector<CommentMode> modes;
    Texts shown;
    // Returning nullopt stands for Cancel. The mode and the first line offered are noted on the
    // way.
    const auto cancel = [&](CommentMode mode, const tSignatureBlock& signature) {
        modes.push_back(mode);
        shown.push_back(signature.Lines.empty() ? "" : signature.Lines.front());
        return std::nullopt;
    };
    tSignatureBlock signature{"Ann", "0.9", {"Hello"}};
    // The names are equal, so the old comment is offered for editing and Cancel keeps it; the
    // version is still brought up to date. ANN differs from Ann in case alone and counts as
    // someone else, so the comment starts out empty and stays so.
    EditBookComment(signature, "Ann", cancel);
    EXPECT_EQ(signature, (tSignatureBlock{"Ann", "1.0 r004", {"Hello"}}));
    EditBookComment(signature, "ANN", cancel);
    EXPECT_EQ(signature, (tSignatureBlock{"ANN", "1.0 r004", {}}));

    signature.Lines = {"Typed"};
    // Create does not offer the lines that are there, and Cancel leaves none of them.
    CreateBookComment(signature, "ANN", cancel);
    EXPECT_EQ(signature, (tSignatureBlock{"ANN", "1.0 r004", {}}));
    EXPECT_THAT(modes, ElementsAre(CommentMode::Edit, CommentMode::Create, CommentMode::Create));
    EXPECT_THAT(shown, ElementsAre("Hello", "", ""));
}

// An update that keeps, changes and adds an entry, or a freshen that keeps and changes one, of a
// book that has a backup already.
class FailingUpdateTest : public BuilderFixture {
protected:
    enum class Command { Update, Freshen };

    // Puts the folder back to the same starting point before a run, whatever the last one left.
    // The source added is new to the book, changed has a newer date than its entry, and kept has
    // no source.
    void Start() {
        // The book has to be closed before it is made again, because a book has one writer at a
        // time.
        State.reset();
        // What a tidy-up that failed left behind.
        std::filesystem::remove(Folder.Path("Guide.~qz.old"));
        MakeBook({"changed", "kept"});
        // The bytes are kept so that the book or its backup can later be compared with them
        // exactly.
        OldBook = Folder.Read("Guide.EBK");
        // The backup may be a hard link to a book file. Writing through the old name would change
        // that file too, so the name is removed and made anew.
        Files.Remove(Folder.Path("Guide.~qz"));
        Folder.Write("Guide.~qz", "older book");
        WriteSource("added", "new");
        WriteSource("changed", "new", kIn2020);
        State = OpenBook(Program, Book);
        if (Run == Command::Update) {
            List.emplace(*State, Files);
            List->Include(Folder.Path(), {"added"});
        }
        User.Errors.clear();
    }

    // RunGuarded turns an exception into an entry in User.Errors, and published then stays false.
    // The Publisher is new on each call, so a second try builds on nothing but the state and the
    // list.
    bool Publish() {
        bool published = false;
        RunGuarded(User, [&] {
            Publisher publisher = PublisherFor(*State);
            published = Run == Command::Update ? publisher.Publish(*List) : publisher.Freshen();
        });
        return published;
    }

    // The output is expected to be there but empty, as it is for a book that is open and
    // unpublished. The exact folder listing also rules out leftovers such as Guide.~qz.$$$.
    void ExpectUntouched() const {
        EXPECT_EQ(Folder.Read("Guide.EBK"), OldBook);
        EXPECT_EQ(Folder.Read("Guide.~qz"), "older book");
        EXPECT_EQ(Folder.Read("Guide.$$$"), "");
        EXPECT_THAT(FolderContent(),
                    ElementsAre("added", "changed", "Guide.$$$", "Guide.EBK", "Guide.~qz"));
    }

    // Only an update has the added entry. In both cases the backup has to equal the old book byte
    // for byte.
    void ExpectReplaced() const {
        if (Run == Command::Update) {
            EXPECT_THAT(Entries(), ElementsAre("kept=old", "added=new", "changed=new"));
        } else {
            EXPECT_THAT(Entries(), ElementsAre("kept=old", "changed=new"));
        }
        EXPECT_EQ(Folder.Read("Guide.~qz"), OldBook);
    }

    // Refuses these operations on the book and its output.
    void Refuse(const std::set<std::string_view>& operations) {
        // The set is captured by value because the hook goes on being called after this function
        // has returned. Other paths are let through, so work on the backup files is not refused.
        Files.OnOperation = [this, operations](std::string_view name, const std::string& path) {
            if (operations.contains(name) && (path == Book || path == Folder.Path("Guide.$$$"))) {
                throw EInOutError("Refused");
            }
        };
    }

    Command Run = Command::Update;
    std::string OldBook;
    std::unique_ptr<tFormstate> State;
    std::optional<BookList> List;
};

TEST_F(FailingUpdateTest, WhicheverOperationFailsThereIsAWholeBookAndAReport) {
    for (const Command command : {Command::Update, Command::Freshen}) {
        SCOPED_TRACE(command == Command::Update ? "Update" : "Freshen");
        Run = command;
        int unreported = 0;
        int reportedAfterwards = 0;
        int operation = 0;
        // Breaks operation 0, then 1, and so on. The loop ends with the first run that finishes
        // before its number comes up, so the count of operations need not be known.
        for (;; ++operation) {
            SCOPED_TRACE(operation);
            Start();
            // Armed after Start, so that the failure falls into the publish and not into the
            // preparation.
            Files.FailOperation(operation);
            const bool published = Publish();
            if (!Files.HasFailed()) {
                break;
            }
            unreported += User.Errors.empty() ? 1 : 0;
            if (published && !User.Errors.empty()) {
                ++reportedAfterwards;
                EXPECT_THAT(User.Errors,
                            ElementsAre(AllOf(StartsWith("Guide.EBK was published.\n\n"),
                                              HasSubstr("left behind"))));
            }
            if (!published) {
                EXPECT_THAT(User.Errors,
                            ElementsAre(StartsWith("Guide.EBK was not published.\n\n")));
                ExpectUntouched();
                // A failed update still has its changed list to save, while a freshen has made no
                // changes of its own.
                EXPECT_EQ(State->Modified, command == Command::Update);
                // One operation fails and those after it work again, so a second try with the same
                // state has to succeed.
                EXPECT_TRUE(Publish());
            }
            ExpectReplaced();
        }
        // The last run ended before its failure came up, so it is still waiting and would hit a
        // later operation.
        Files.StopFailing();
        // Guards against a loop that ends early and has hardly tested anything.
        EXPECT_GT(operation, 20);
        // The two links and the last rename each have a second way, which made up for them.
        EXPECT_EQ(unreported, 3);
        // The steps of the tidy-up once the new book is in place.
        EXPECT_EQ(reportedAfterwards, 3);
    }
}

TEST_F(FailingUpdateTest, WhereverTheProgramDiesTheBookAndItsBackupAreWhole) {
    // The second pair refuses links and renames of the book and its output, so the ways that do
    // without them are broken off at each point as well.
    for (const auto& [command, refused] :
         {std::pair{Command::Update, std::set<std::string_view>{}},
          std::pair{Command::Update, std::set<std::string_view>{"Link", "Rename"}},
          std::pair{Command::Freshen, std::set<std::string_view>{}}}) {
        Run = command;
        bool died = true;
        for (int operation = 0; died; ++operation) {
            SCOPED_TRACE(operation);
            Start();
            Refuse(refused);
            // From this number on everything fails, the cleaning up too, as if the program had
            // stopped there.
            Files.FailFromOperation(operation);
            Publish();
            died = Files.HasFailed();
            Files.StopFailing();
            // The book may still be the old one, but if a single byte differs it has to be the
            // complete new one, with the old one as its backup.
            if (!died || Folder.Read("Guide.EBK") != OldBook) {
                ExpectReplaced();
            }
            // During the switch the backup may be the older one or already the old book, but not a
            // part of either.
            EXPECT_THAT(Folder.Read("Guide.~qz"), testing::AnyOf("older book", OldBook));
        }
    }
}

TEST_F(FailingUpdateTest, WhatTwoCrashesLeftBehindIsNoObstacle) {
    Start();
    Files.Remove(Folder.Path("Guide.~qz"));
    // The backup is now a link to the book itself, and a half-made backup is another. The next
    // publish has to tell them apart from the new book and leave just one backup.
    Files.Link(Book, Folder.Path("Guide.~qz"));
    Files.Link(Book, Folder.Path("Guide.~qz.$$$"));
    EXPECT_TRUE(Publish());
    ExpectReplaced();
    EXPECT_THAT(FolderContent(), ElementsAre("added", "changed", "Guide.EBK", "Guide.~qz"));
}

TEST_F(FailingUpdateTest, TheOutputAndTheBackupAreOnTheDiskBeforeTheBookIsReplaced) {
    Start();
    Texts steps;
    Files.OnOperation = [&](std::string_view name, const std::string& /*path*/) {
        // Catches Sync and SyncFolder together. Reads and writes are left out, because just the
        // order of these steps matters.
        if (name.starts_with("Sync") || name == "Link" || name == "Rename") {
            steps.emplace_back(name);
        }
    };
    EXPECT_TRUE(Publish());
    Files.OnOperation = nullptr;
    // The output's contents are synced first, then the links and the first rename see to the
    // backup. The last rename puts the output in the book's place, with a folder sync on both
    // sides, since names are stored in the folder.
    EXPECT_THAT(steps, ElementsAre("Sync", "Link", "Link", "SyncFolder", "Rename", "SyncFolder",
                                   "Rename", "SyncFolder"));
}

TEST_F(FailingUpdateTest, WhenRenamingAndCopyingBothFailTheBackupIsPutBack) {
    Start();
    Files.OnOperation = [this](std::string_view name, const std::string& path) {
        // Refusing the rename of the output leads to copying it, and refusing Create stops the
        // copy as well. With both ways closed, the older backup has to return to its name.
        if (name == "Create" || (name == "Rename" && path == Folder.Path("Guide.$$$"))) {
            throw EInOutError("Refused");
        }
    };
    EXPECT_FALSE(Publish());
    EXPECT_THAT(
        User.Errors,
        ElementsAre(StartsWith("Guide.EBK was not published.\n\nWindows refused to rename " +
                               Folder.Path("Guide.$$$") + " to " + Book +
                               ", probably because of the spaces. Please rename manually.")));
    ExpectUntouched();
}

TEST_F(FailingUpdateTest, TheStatusLineSaysWhatIsCopiedOnlyWhileItIs) {
    struct : ProgressPanel {
        void SetCaption(const std::string& caption) override { Captions.push_back(caption); }
        void ShowProgress(const std::string& /*ruler*/, const std::string& /*message*/) override {}
        void HideProgress() override {}
        Texts Captions;
    } status;
    Program.Progress = &status;
    Start();
    // Drops what the preparation showed, so that the captions below come from the publish.
    status.Captions.clear();
    // With the rename refused the output is copied over the book, and that is the step that shows
    // the Moving caption.
    Refuse({"Rename", "Link"});
    EXPECT_TRUE(Publish());
    ExpectReplaced();
    EXPECT_THAT(status.Captions,
                testing::Contains("Moving " + Folder.Path("Guide.$$$") + " to " + Book));
    ASSERT_THAT(status.Captions, Not(IsEmpty()));
    EXPECT_EQ(status.Captions.back(), "");
    User.Errors.clear();
}

TEST_F(FailingUpdateTest, AnOutputThatWasCopiedButCannotBeDeletedStillCounts) {
    Start();
    // The copy puts the new book in place, but the output cannot be deleted after it. That counts
    // as published, with a message about the file that stays.
    Refuse({"Rename", "Remove"});
    EXPECT_TRUE(Publish());
    EXPECT_THAT(
        User.Errors,
        ElementsAre(AllOf(StartsWith("Guide.EBK was published.\n\nWindows refused to rename"),
                          EndsWith("\n\n" + Folder.Path("Guide.$$$") +
                                   " was left behind, which the next publish or freshen "
                                   "of the book removes."))));
    ExpectReplaced();
    Files.OnOperation = nullptr;
    // The next run starts without the hook and has to finish with no message at all.
    Start();
    EXPECT_TRUE(Publish());
    EXPECT_THAT(User.Errors, IsEmpty());
}

// Once the new book is in place, the author is told so beside what went wrong.
TEST_F(FailingUpdateTest, ATidyUpThatFailsSaysThatTheBookWasPublishedAndWhatIsLeft) {
    Run = Command::Freshen;
    const std::string oldBackup = Folder.Path("Guide.~qz.old");
    const std::string newBackup = Folder.Path("Guide.~qz.$$$");
    const struct {
        std::string_view Operation;
        std::string Path;
        // How many matching operations get through before one fails. For SyncFolder it is 2: seen
        // is 0 and 1 for the first two calls, and the third, which follows the last rename,
        // throws.
        int Skipped;
        std::string Tail;
    } cases[] = {
        {"Remove", newBackup, 1, "Nothing was left behind."},
        {"Remove", oldBackup, 1,
         oldBackup + " was left behind, which the next publish or freshen of the book removes."},
        {"SyncFolder", Folder.Path(), 2,
         "Nothing was left behind, but the disk may not hold the folder's new names yet."},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.Path);
        Start();
        int seen = 0;
        Files.OnOperation = [&](std::string_view name, const std::string& path) {
            // The counter moves only when both name and path match, because the conditions before
            // it are tested first.
            if (name == test.Operation && path == test.Path && seen++ == test.Skipped) {
                // The word delete is part of the expected message, which is why a failed
                // SyncFolder is reported as Cannot delete below.
                throw EInOutError("delete", path, EIO);
            }
        };
        EXPECT_TRUE(Publish());
        Files.OnOperation = nullptr;
        ExpectReplaced();
        EXPECT_THAT(User.Errors, ElementsAre("Guide.EBK was published.\n\nCannot delete " +
                                             test.Path + ": Input/output error\n\n" + test.Tail));
    }
    // A run without failures shows that the tidy-up really removes both of the extra backup names.
    Start();
    EXPECT_TRUE(Publish());
    EXPECT_THAT(FolderContent(), ElementsAre("added", "changed", "Guide.EBK", "Guide.~qz"));
}

TEST_F(PublisherTest, AReadThatFailsEndsFreshenAndKeepsTheBookAndItsBackup) {
    const Texts names{"1", "2", "3", "4", "5", "6"};
    MakeBook(names, "Ann", Noise());
    const std::string oldBook = Folder.Read("Guide.EBK");
    int failedReads = 0;
    for (int operation = 0;; ++operation) {
        SCOPED_TRACE(operation);
        // The names are removed before they are written, since two of them may be links to one
        // file. The bytes saved above then restore the same book for each run.
        for (const char* name : {"Guide.EBK", "Guide.~qz", "Guide.~qz.$$$"}) {
            std::filesystem::remove(Folder.Path(name));
        }
        Folder.Write("Guide.EBK", oldBook);
        Folder.Write("Guide.~qz", "older book");
        const auto state = OpenBook(Program, Book);
        User.Errors.clear();
        bool failsReading = false;
        int seen = 0;
        // This hook breaks nothing; it notes whether the operation that FailOperation is about to
        // break is a read of the book. Both count from 0, so they mean the same operation.
        Files.OnOperation = [&](std::string_view name, const std::string& path) {
            if (seen++ == operation) {
                failsReading = name == "Read" && path == Book;
            }
        };
        Files.FailOperation(operation);
        bool freshened = false;
        RunGuarded(User, [&] { freshened = PublisherFor(*state).Freshen(); });
        Files.OnOperation = nullptr;
        if (!Files.HasFailed()) {
            break;
        }
        failedReads += failsReading ? 1 : 0;
        // A failure may be made up for or come after the new book is in place. Then six entries
        // and the old book as the backup are expected, and otherwise both files as they were.
        if (freshened) {
            EXPECT_EQ(Entries().size(), names.size());
            EXPECT_EQ(Folder.Read("Guide.~qz"), oldBook);
        } else {
            EXPECT_THAT(User.Errors, ElementsAre(HasSubstr("Input/output error")));
            EXPECT_EQ(Folder.Read("Guide.EBK"), oldBook);
            EXPECT_EQ(Folder.Read("Guide.~qz"), "older book");
        }
    }
    Files.StopFailing();
    // At least one broken read for each of the six entries, so the copying of every entry was
    // interrupted and not just the opening of the book.
    EXPECT_GE(failedReads, static_cast<int>(names.size()));
}

}  // namespace
}  // namespace tovrik::builder
