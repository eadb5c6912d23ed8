#include "tools/folder_book.h"

#include <filesystem>
#include <stdexcept>

#include <gmock/gmock.h>

#include "engine/book_fixture.h"

namespace tovrik {
namespace {

using FolderBook = BookFixture;

TEST_F(FolderBook, HoldsTheRegularFilesAndSurvivesAFailedRemake) {
    Folder.Write("Site/Pics/Logo.gif", "picture");
    Folder.Write("Site/index.html", "page");
    std::filesystem::create_symlink("index.html", Folder.Path("Site/link.html"));
    std::filesystem::create_symlink("Pics", Folder.Path("Site/Linked"));
    const std::string book = Folder.Write("Site/site.ebk", "an earlier book");
    PublishFolder(Folder.Path("Site/"), book, {"Welcome"});

    Folder.Write("Site/" + std::string(200, '#'), "a name that does not fit");
    EXPECT_THROW(PublishFolder(Folder.Path("Site"), book), std::runtime_error);
    EXPECT_FALSE(std::filesystem::exists(Folder.Path("Site/site.$$$")));

    tTVRKengine engine(book, "", DirectoryOrder::AsInFile);
    EXPECT_THAT(EntryNames(engine), testing::ElementsAre("index.html", "Pics\\Logo.gif"));
    EXPECT_EQ(Extracted(engine, "Pics/Logo.gif"), "picture");
    EXPECT_THAT(engine.Signature().Lines, testing::ElementsAre("Welcome"));
}

}  // namespace
}  // namespace tovrik
