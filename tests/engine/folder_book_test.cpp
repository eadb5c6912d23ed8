/*
 * Publishes small folders with PublishFolder and opens the resulting book again to see which files
 * went in, under which names and in what order. The books are opened with
 * DirectoryOrder::AsInFile, so the names come out in the order in which they were written. The
 * fixture's scratch folder holds both the source files and the book.
 */
#include "tools/folder_book.h"

#include <filesystem>
#include <stdexcept>

#include <gmock/gmock.h>

#include "engine/book_fixture.h"
#include "platform/programs.h"

namespace tovrik {
namespace {

using FolderBook = BookFixture;

TEST_F(FolderBook, HoldsTheRegularFilesAndSurvivesAFailedRemake) {
    Folder.Write("Site/Pics/Logo.gif", "picture");
    Folder.Write("Site/index.html", "page");
    // Both links lead to things inside Site, and neither may become an entry.
    std::filesystem::create_symlink("index.html", Folder.Path("Site/link.html"));
    std::filesystem::create_symlink("Pics", Folder.Path("Site/Linked"));
    const std::string book = Folder.Write("Site/site.ebk", "an earlier book");
    PublishFolder(Folder.Path("Site/"), book, {"Welcome"});

    // A # packs to two bytes, so 200 of them need 400, more than the 255 a packed name can have.
    Folder.Write("Site/" + std::string(200, '#'), "a name that does not fit");
    EXPECT_THROW(PublishFolder(Folder.Path("Site"), book), std::runtime_error);
    EXPECT_FALSE(std::filesystem::exists(Folder.Path("Site/site.$$$")));

    // The second publishing failed, so the book must still be the first one, with its Welcome
    // line.
    tTVRKengine engine(book, "", DirectoryOrder::AsInFile);
    EXPECT_THAT(EntryNames(engine), testing::ElementsAre("index.html", "Pics\\Logo.gif"));
    EXPECT_EQ(Extracted(engine, "Pics/Logo.gif"), "picture");
    EXPECT_THAT(engine.Signature().Lines, testing::ElementsAre("Welcome"));
}

TEST_F(FolderBook, LeavesOutTheBookItsBackupAndTheirDraftsInAnyCase) {
    // Each file holds its own name. Other.~qz has the ending of the backup but not the stem of the
    // book, so it stays in.
    for (const char* name : {"index.html", "Site.EBK", "site.~QZ", "SITE.$$$", "Site.~qz.$$$",
                             "SITE.~QZ.OLD", "Other.~qz"}) {
        Folder.Write(std::string("Site/") + name, name);
    }
    const std::string book = Folder.Path("Site/site.ebk");
    PublishFolder(Folder.Path("Site"), book, {}, "Ann");
    tTVRKengine engine(book, "", DirectoryOrder::AsInFile);
    EXPECT_THAT(EntryNames(engine), testing::ElementsAre("index.html", "Other.~qz"));
    EXPECT_EQ(engine.Signature().OwnerName, "Ann");
}

TEST_F(FolderBook, LeavesOutOtherNamesOfThemInAnyFolder) {
    Folder.Write("Site/index.html", "page");
    const std::string book = Folder.Path("Site/Guide.EBK");
    // The first publishing creates Guide.EBK, which must exist before a hard link can be made to
    // it.
    PublishFolder(Folder.Path("Site"), book);
    Folder.Write("Site/guide.~QZ", "backup");
    Folder.Write("Site/GUIDE.~qz.OLD", "the backup before it");
    namespace fs = std::filesystem;
    // Nothing in the names of the links points to the book, so they have to be recognised as the
    // same files under other names.
    for (const auto& [file, link] : {std::pair("Guide.EBK", "hard.htm"),
                                     {"guide.~QZ", "sub/backup.htm"},
                                     {"GUIDE.~qz.OLD", "sub/deeper/old.htm"}}) {
        fs::create_directories(fs::path(Folder.Path("Site/" + std::string(link))).parent_path());
        fs::create_hard_link(Folder.Path("Site/" + std::string(file)),
                             Folder.Path("Site/" + std::string(link)));
    }
    PublishFolder(Folder.Path("Site"), book);
    tTVRKengine engine(book, "", DirectoryOrder::AsInFile);
    EXPECT_THAT(EntryNames(engine), testing::ElementsAre("index.html"));
}

TEST_F(FolderBook, SignsAsTheBuilderStartedInTheSameFolderWould) {
    const std::string folder = Folder.Path("Start/");
    Folder.Write("Start/tovrikr.ini", "[OEM]\nOwnerName=Kestrel Books\n");
    EXPECT_EQ(BuilderOwnerName(folder), "Kestrel Books");
    // Section and key match in small letters too, and the text "default value" counts as no name,
    // which leaves the login name.
    Folder.Write("Start/tovrikr.ini", "[oem]\nownername=default value\n");
    EXPECT_EQ(BuilderOwnerName(folder), LoginName());
    EXPECT_EQ(BuilderOwnerName(Folder.Path("Nowhere/")), LoginName());
}

// On this host a colon is a character like any other, and a backslash would separate folders.
TEST_F(FolderBook, StoresEachNameAsWrittenAndRefusesABackslash) {
    Folder.Write("Site/colon.txt", "1");
    Folder.Write("Site/x:colon.txt", "2");
    Folder.Write("Site/c:notes/colon.txt", "3");
    const std::string book = Folder.Path("site.ebk");
    PublishFolder(Folder.Path("Site"), book);
    tTVRKengine engine(book, "", DirectoryOrder::AsInFile);
    EXPECT_THAT(EntryNames(engine),
                testing::ElementsAre("c:notes\\colon.txt", "colon.txt", "x:colon.txt"));
    EXPECT_EQ(Extracted(engine, "x:colon.txt"), "2");
    EXPECT_EQ(Extracted(engine, "colon.txt"), "1");

    Folder.Write("Site/back/slash.txt", "4");
    // Packed, this name would be the same as that of slash.txt in the folder back, which is stored
    // with a backslash.
    Folder.Write("Site/back\\slash.txt", "5");
    EXPECT_THAT([&] { PublishFolder(Folder.Path("Site"), Folder.Path("other.ebk")); },
                testing::ThrowsMessage<std::runtime_error>(
                    testing::HasSubstr(Folder.Path("Site/back\\slash.txt"))));
    // Neither other.ebk nor a draft of it remains.
    EXPECT_THAT(FolderContents(), testing::ElementsAre("Site", "site.ebk"));
}

}  // namespace
}  // namespace tovrik
