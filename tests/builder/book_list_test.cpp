/*
 * Checks which files a BookList takes in, under which entry names, and when a change to it marks
 * the book as modified. The tests put files in a scratch folder, make a state with NewBook or
 * OpenBook, and then call Include and Exclude. Many offer more names than may be accepted, so the
 * count in Added and the final list of names together show what was left out.
 */
#include "builder/book_list.h"

#include <filesystem>

#include "builder/builder_fixture.h"
#include "engine/entry_name.h"

namespace tovrik::builder {
namespace {

using BookListTest = BuilderFixture;

// None of the listed files is written to disk, yet they are counted. "Book 2" begins with the same
// letters as "Book" but is not inside it, so its file keeps the full path, whereas the one in "My
// Pics" gets a relative name.
TEST_F(BookListTest, NamesCountFromTheBooksFolderAndAreUniqueIgnoringCase) {
    Files.MakeFolders(Folder.Path("Book"));
    const auto state = NewBook(Program, Folder.Path("Book/Guide"));
    BookList list(*state, Files);
    EXPECT_EQ(list.Include(Folder.Path("Book/"), {"b.htm", "A.htm"}).Added, 2);
    EXPECT_EQ(list.Include(Folder.Path("Book/"), {"a.HTM"}).Added, 0);
    EXPECT_EQ(list.Include(Folder.Path("Book/My Pics/"), {"Logo.gif"}).Added, 1);
    EXPECT_EQ(list.Include(Folder.Path("Book 2/"), {"c.htm"}).Added, 1);
    // One name holds the scratch folder's path, so the test does not rely on its place in the
    // order.
    EXPECT_THAT(list.Names(),
                testing::UnorderedElementsAre("A.htm", "b.htm", "My Pics\\Logo.gif",
                                              FixSlashes(Folder.Path("Book 2/c.htm"))));
}

// On this host a colon is part of a name, and a backslash would make a name another file's.
TEST_F(BookListTest, EachFileHasAnEntryNameOfItsOwn) {
    const auto state = NewBook(Program, Book);
    BookList list(*state, Files);
    // Of the four names two are added. The one with a backslash is offered twice and reported
    // twice, so refusals are not merged.
    const BookList::Inclusion inclusion = list.Include(
        Folder.Path(), {"colon.txt", "x:colon.txt", "back\\slash.txt", "back\\slash.txt"});
    EXPECT_EQ(list.Include(Folder.Path("c:notes/"), {"colon.txt"}).Added, 1);
    EXPECT_EQ(list.Include(Folder.Path("back/"), {"slash.txt"}).Added, 1);
    EXPECT_EQ(inclusion.Added, 2);
    EXPECT_THAT(inclusion.Refused,
                ElementsAre(Folder.Path("back\\slash.txt"), Folder.Path("back\\slash.txt")));
    EXPECT_THAT(list.Names(),
                ElementsAre("back\\slash.txt", "c:notes\\colon.txt", "colon.txt", "x:colon.txt"));
    // The entry belongs to slash.txt in the folder "back", not to the refused file whose own name
    // contains the backslash.
    EXPECT_EQ(list.Items().at("back\\slash.txt"), Folder.Path("back/slash.txt"));
}

TEST_F(BookListTest, TheBookIsNeverListedInItself) {
    const auto state = NewBook(Program, Book);
    Folder.Write("a.htm", "");
    // The link's name has nothing in common with the book's, so comparing names alone would let it
    // in.
    std::filesystem::create_symlink(Book, Folder.Path("link"));
    BookList list(*state, Files);
    list.Include(Folder.Path(), FolderContent());
    EXPECT_THAT(list.Names(), ElementsAre("a.htm"));
}

TEST_F(BookListTest, NorAreItsBackupAndTheDraftsOfBothInAnyCase) {
    MakeBook({"a.htm"});
    Folder.Write("a.htm", "");
    Folder.Write("Guide.~qz", "backup");
    Folder.Write("guide.~QZ.$$$", "older backup");
    Folder.Write("GUIDE.ebk", "the book in another case");
    Folder.Write("Other.~qz", "another book's backup");
    // A second name for the backup file itself, which only its identity on disk gives away.
    std::filesystem::create_hard_link(Folder.Path("Guide.~qz"), Folder.Path("linked backup"));
    const auto state = OpenBook(Program, Book);
    BookList list(*state, Files);
    // An opened book lists its entries already. Without this step a.htm would be a duplicate and
    // the count below would be 1, not 2.
    list.Exclude({"a.htm"});
    const Texts everything = FolderContent();
    // Makes sure that the open book's draft is on disk and among the names offered, or its absence
    // from the list would prove nothing.
    EXPECT_THAT(everything, testing::Contains("Guide.$$$"));
    EXPECT_EQ(list.Include(Folder.Path(), everything).Added, 2);
    EXPECT_THAT(list.Names(), ElementsAre("a.htm", "Other.~qz"));
}

// A disk that keeps case may spell the backup otherwise than the book, and any folder may hold
// other names of the book's files.
TEST_F(BookListTest, NorAreOtherNamesOfAnyOfThemInAnyFolder) {
    MakeBook({"a.htm"});
    Folder.Write("a.htm", "");
    Folder.Write("sub/own.htm", "");
    Folder.Write("guide.~QZ", "backup");
    Folder.Write("GUIDE.~qz.OLD", "the backup before it");
    Folder.Write("Guide.~QZ.$$$", "the backup's draft");
    const auto state = OpenBook(Program, Book);
    namespace fs = std::filesystem;
    // The links need their targets: Guide.$$$ exists only once the book is open, and "sub" only
    // because own.htm was written there. So this loop must follow both.
    for (const auto& [file, link] : {std::pair("Guide.EBK", "sub/hard.htm"),
                                     {"guide.~QZ", "sub/backup.htm"},
                                     {"GUIDE.~qz.OLD", "old.htm"},
                                     {"Guide.~QZ.$$$", "sub/draft.htm"},
                                     {"Guide.$$$", "output.htm"}}) {
        fs::create_hard_link(Folder.Path(file), Folder.Path(link));
    }
    BookList list(*state, Files);
    list.Exclude({"a.htm"});
    // Three names are offered here and four below. Each call may add just the one that is not a
    // link to the book, its backups or their drafts.
    EXPECT_EQ(list.Include(Folder.Path(), {"a.htm", "old.htm", "output.htm"}).Added, 1);
    EXPECT_EQ(
        list.Include(Folder.Path("sub/"), {"hard.htm", "backup.htm", "draft.htm", "own.htm"}).Added,
        1);
    EXPECT_THAT(list.Names(), ElementsAre("a.htm", "sub\\own.htm"));
}

TEST_F(BookListTest, AnEmptiedListIsAChangeOnlyToAnExistingBook) {
    {
        const auto state = NewBook(Program, Book);
        BookList list(*state, Files);
        list.Include(Folder.Path(), {"a", "b"});
        EXPECT_EQ(list.Exclude({"a"}), 1);
        EXPECT_TRUE(state->Modified);
        // With the last name gone, the new book is back to having nothing to save, so the flag
        // that Include set is cleared. Taking out "a" alone did not do that, as "b" was still
        // listed.
        list.Exclude({"b"});
        EXPECT_FALSE(state->Modified);
    }
    // The block above has ended, so the first state on this path is gone before the book is
    // written.
    MakeBook({"a", "b"});
    const auto state = OpenBook(Program, Book);
    BookList list(*state, Files);
    EXPECT_FALSE(state->Modified);
    // Here emptying the list does count, because the book on disk still has two entries.
    EXPECT_EQ(list.Exclude(list.Names()), 2);
    EXPECT_TRUE(state->Modified);
}

}  // namespace
}  // namespace tovrik::builder
