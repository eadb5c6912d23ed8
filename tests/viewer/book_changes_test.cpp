#include <filesystem>
#include <fstream>

#include "platform/whole_file.h"
#include "support/failing_file_system.h"
#include "viewer/reader_fixture.h"

namespace tovrik::viewer {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

using ViewerBookChanges = ReaderFixture;

// As another program than the builder would: the file stays the same.
void WriteInPlace(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

TEST_F(ViewerBookChanges, ABookPutInPlaceOfTheOpenOneIsReadAtTheNextLoad) {
    const std::string book = OpenBook({{"a.htm", Page("Old A")}, {"b.htm", Page("Old B")}});
    Click("a.htm");
    EXPECT_EQ(Window.Title, "Old A");
    const auto replace = [&](const std::string& version) {
        MakeBook("New/Guide.ebk", {{"index.htm", Page(version + " index")},
                                   {"a.htm", Page(version + " A")},
                                   {"b.htm", Page(version + " B")}});
        std::filesystem::rename(Folder.Path("New/Guide.ebk"), book);
    };

    replace("New");
    Click("b.htm");
    EXPECT_EQ(Window.Title, "New B");
    replace("Newer");
    Pages.Reload();
    EXPECT_EQ(Window.Title, "Newer B");
    replace("Newest");
    Pages.GoBack();
    EXPECT_EQ(Window.Title, "Newest A");
    replace("Last");
    Go("b.htm");
    EXPECT_EQ(Window.Title, "Last B");

    EXPECT_THAT(Visits(), ElementsAre(book + "!index.htm", book + "!a.htm", book + "!b.htm"));
    EXPECT_EQ(Window.Comments, 1);
    EXPECT_THAT(User.Errors, IsEmpty());
}

TEST_F(ViewerBookChanges, AFramedBookPutInPlaceOfTheOpenOneKeepsItsWindow) {
    const auto edition = [](const std::string& version) -> Entries {
        return {{"index.htm", FrameSet(version + " frames", "a.htm")},
                {"menu.htm", Page(version + " menu")},
                {"a.htm", Page(version + " A")},
                {"b.htm", Page(version + " B")}};
    };
    const std::string book = MakeBook("Books/Guide.ebk", edition("Old"));
    const auto replace = [&](const std::string& version) {
        MakeBook("New/Guide.ebk", edition(version));
        std::filesystem::rename(Folder.Path("New/Guide.ebk"), book);
    };
    Go(book);
    View.SetFramePosition("_frame1", {12, 3});
    const int menuScroll = VisibleViewers(View).at(0)->ScrollPos();
    ASSERT_GT(menuScroll, 0);

    replace("New");
    Click("b.htm", "main");
    EXPECT_THAT(FrameTitles(), ElementsAre("New menu", "New B"));
    EXPECT_EQ(VisibleViewers(View).at(0)->ScrollPos(), menuScroll);
    EXPECT_EQ(Window.Title, "New frames");
    EXPECT_EQ(Window.Address, "b.htm");
    replace("Newer");
    Pages.GoBack();
    EXPECT_THAT(FrameTitles(), ElementsAre("Newer menu", "Newer A"));
    replace("Newest");
    Pages.GoForward();
    EXPECT_THAT(FrameTitles(), ElementsAre("Newest menu", "Newest B"));
    replace("Reread");
    Pages.Reload();
    EXPECT_THAT(FrameTitles(), ElementsAre("Reread menu", "Reread B"));
    EXPECT_EQ(VisibleViewers(View).at(0)->ScrollPos(), menuScroll);
    replace("Last");
    Pages.GoToVisit(0);
    EXPECT_THAT(FrameTitles(), ElementsAre("Last menu", "Last A"));
    EXPECT_EQ(VisibleViewers(View).at(0)->ScrollPos(), menuScroll);
    EXPECT_EQ(Window.Title, "Last frames");
    EXPECT_THAT(Visits(), ElementsAre(book + "!index.htm", book + "!b.htm @main"));

    // A book that can no longer be opened leaves its frames with it.
    std::filesystem::remove(book);
    std::filesystem::create_directory(book);
    Click("b.htm", "main");
    EXPECT_EQ(Text(), "Error!Could not open document \"" + book + "\".");
    EXPECT_THAT(Window.Viewers, IsEmpty());
    EXPECT_THAT(User.Errors, IsEmpty());
}

TEST_F(ViewerBookChanges, ABookWrittenOverInPlaceIsSaidSoOnceAndGivesItsErrorPages) {
    const std::string book = OpenBook({{"a.htm", Page("Old A")}});
    MakeBook("Other.ebk", {{"a.htm", Page("Other A")}, {"b.htm", Page("Other B")}});
    WriteInPlace(book, Folder.Read("Other.ebk"));
    Click("a.htm");
    EXPECT_EQ(Window.Title, "Other A");
    Click("b.htm");
    EXPECT_EQ(Window.Title, "Other B");
    EXPECT_THAT(User.Errors, ElementsAre(HasSubstr(book + " has been written over")));

    User.Errors.clear();
    WriteInPlace(book, std::string(3000, 'x'));
    Click("a.htm");
    EXPECT_EQ(Text(), "Error!Could not open document \"a.htm\".");
    EXPECT_THAT(User.Errors, ElementsAre(HasSubstr("written over")));
    User.Errors.clear();

    std::filesystem::remove(book);
    std::filesystem::create_directory(book);
    Click("a.htm");
    EXPECT_EQ(Text(), "Error!Could not open document \"" + book + "\".");
    EXPECT_FALSE(Reading.Source().IsOpen());
}

TEST_F(ViewerBookChanges, ABookThatCanNoLongerBeReadShowsWhyInPlaceOfItsPages) {
    // Entries too large to compress or to share a block of headers, so that each look-up reads.
    std::string noise;
    for (unsigned seed = 1; noise.size() < 9000; seed = seed * 1103515245 + 12345) {
        noise += static_cast<char>('a' + (seed >> 16) % 26);
    }
    const std::string page = Page("Page", noise);
    const std::string book =
        MakeBook("Guide.ebk", {{"1.htm", page}, {"2.htm", page}, {"3.htm", page}});
    ViewerSettings settings;
    FailingFileSystem files;
    int failedReads = 0;
    for (int operation = 0;; ++operation) {
        SCOPED_TRACE(operation);
        DocumentSource source(settings, Window, files);
        ASSERT_TRUE(source.Open(book));
        bool failsReading = false;
        int seen = 0;
        files.OnOperation = [&](std::string_view name, const std::string& path) {
            if (seen++ == operation) {
                failsReading = name == "Read" && path == book;
            }
        };
        files.FailOperation(operation);
        const std::string shown = ReadWholeFile(source.ExtractPage("2.htm"));
        files.OnOperation = nullptr;
        if (!files.HasFailed()) {
            EXPECT_EQ(shown, page);
            break;
        }
        failedReads += failsReading ? 1 : 0;
        if (shown != page) {
            EXPECT_THAT(shown, HasSubstr("Input/output error. Could not read document"));
            EXPECT_THAT(shown, Not(HasSubstr("Could not open document")));
        }
    }
    files.StopFailing();
    EXPECT_GE(failedReads, 2);
}

}  // namespace
}  // namespace tovrik::viewer
