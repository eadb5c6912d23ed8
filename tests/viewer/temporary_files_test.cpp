/*
 * Tests the temporary files behind a viewed book: how they are named, what the generated pages
 * hold and how long the files last. The naming tests drive a tHTMLfile directly and the page tests
 * write into the fixture's folder. The lifetime tests open a book through the fixture, move about
 * in it and then check which files are left or which frame titles show.
 */
#include "viewer/temporary_files.h"

#include <filesystem>

#include "platform/paths.h"
#include "viewer/generated_pages.h"
#include "viewer/reader_fixture.h"

namespace tovrik::viewer {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using ViewerTemporaryFiles = ReaderFixture;

TEST_F(ViewerTemporaryFiles, NamesGoRoundButPathsNeverRepeat) {
    tHTMLfile files;
    Texts paths;
    // The list starts and ends with `_`, so the eighth name equals the first while its path must
    // still differ.
    for (const char c : std::string("_-&^$()_")) {
        paths.push_back(files.NextName({Content::Entry, "a.txt"}));
        EXPECT_EQ(ExtractFileName(paths.back()), std::string("_$HTML$") + c + ".txt");
    }
    EXPECT_NE(paths.front(), paths.back());
    // The match is exact, so a single permission bit for the group or others fails it.
    EXPECT_EQ(std::filesystem::status(TemporaryFiles().front()).permissions(),
              std::filesystem::perms::owner_all);
}

TEST_F(ViewerTemporaryFiles, NoNameSteersThePath) {
    // Each of these endings must be dropped whole rather than cleaned up. The length 6 keeps the
    // NUL after `a.exe` in the string, which would otherwise end just before it.
    for (const std::string& name :
         {std::string("a./../../b"), std::string("a.\\..\\b"), std::string("a.htm#b"),
          std::string("a.exe\0.htm", 6), "a." + std::string(250, 'x')}) {
        // A new object for each name starts the round again at `_`; a shared one would move on to
        // `-`.
        tHTMLfile files;
        EXPECT_THAT(files.NextName({Content::Entry, name}), testing::EndsWith("/0/_$HTML$_"));
    }
}

TEST_F(ViewerTemporaryFiles, GeneratedPagesEscapeNames) {
    WriteErrorPage(Folder.Path("error.htm"), "Could not open file", "<b>&\"");
    EXPECT_EQ(Folder.Read("error.htm"),
              "<HTML>\r\n<TITLE>*** ERROR MESSAGE ***</TITLE>\r\n<H2>Error!</H2>\r\n"
              "<P>Could not open file \"&lt;b&gt;&amp;&quot;\".\r\n</HTML>\r\n");
    WriteImagePage(Folder.Path("image.htm"), "a\">.gif");
    EXPECT_EQ(Folder.Read("image.htm"),
              "<HTML>\r\n<TITLE>View Image</TITLE>\r\n"
              "<P><img src=\"a&quot;&gt;.gif\"align=\"left\" hspace=\"0\"></P>\r\n</HTML>\r\n");
}

TEST_F(ViewerTemporaryFiles, GoWithTheBookAndLeaveItsFolderAlone) {
    Folder.Write("Books/_$HTML$_.htm", "mine");
    OpenBook();
    EXPECT_THAT(TemporaryFiles(), testing::Contains(View.GetCurrentFile()));
    Pages.CloseBook();
    EXPECT_THAT(TemporaryFiles(), IsEmpty());
    EXPECT_EQ(Folder.Read("Books/_$HTML$_.htm"), "mine");
}

TEST_F(ViewerTemporaryFiles, StayWhileTheyCanBeShownAndNoLonger) {
    Entries entries{{"index.htm", FrameSet("Frames", "0.htm")},
                    {"menu.htm", Page("Menu")},
                    {"red.png", Picture(Qt::red)}};
    for (int i = 0; i < 100; ++i) {
        entries[std::to_string(i) + ".htm"] = Page(std::to_string(i), "<img src=red.png>");
    }
    OpenBook(entries);
    // Page 0 is already in the frame set, so the visits start at 1 and leave 99 as the newest.
    for (int i = 1; i < 100; ++i) {
        Go(std::to_string(i) + ".htm", "main");
    }
    EXPECT_LT(TemporaryFiles().size(), 16U);

    Pages.Reload();
    EXPECT_THAT(FrameTitles(), ElementsAre("Menu", "99"));
    // History counts back from the newest page at 0, so index 3 is 99 - 3 = 96.
    View.GetActiveViewer()->SetHistoryIndex(3);
    EXPECT_THAT(FrameTitles(), ElementsAre("Menu", "96"));

    for (const char* page : {"1.htm", "2.htm", "3.htm"}) {
        Go(page);
    }
    // These three pages replaced the whole frame set, so it now lies at index 3, behind 3, 2 and
    // 1. Its inner frame must come back at 96, where it was left, and not at 99.
    View.SetHistoryIndex(3);
    EXPECT_THAT(FrameTitles(), ElementsAre("Menu", "96"));
}

}  // namespace
}  // namespace tovrik::viewer
