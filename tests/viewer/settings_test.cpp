/*
 * Checks what the ini file keeps: the defaults written into it, how odd values are read, and what
 * a later viewer or a Bookmarks object finds there. Each test begins in a new scratch folder, and
 * so without an ini file.
 */
#include "viewer/settings.h"

#include "viewer/bookmarks.h"
#include "viewer/reader_fixture.h"

namespace tovrik::viewer {
namespace {

using testing::ElementsAre;
using testing::EndsWith;

using ViewerSettingsFile = FolderFixture;

TEST_F(ViewerSettingsFile, FirstRunWritesTheDefaults) {
    LoadSettings(Ini);
    EXPECT_THAT(Folder.Read("qzviewer.ini"),
                EndsWith("ShowImages=1\nFontName=Times New Roman\nFontColor=0\nFontSize=12\n"
                         "HotSpotColor=16711680\nBackgroundColor=-6\nIgnoreURLCase=1\n"));
}

TEST_F(ViewerSettingsFile, OddValuesFallBack) {
    const auto load = [&](const std::string& lines) {
        return LoadSettings(Folder.Write("qzviewer.ini", "[OEM]\n" + lines));
    };
    // The sizes 6 and 24 are kept, while 5, 30, a word and an empty value give the default of 12.
    const std::pair<std::string, int> sizes[] = {{"5", 12},  {"6", 6},    {"24", 24},
                                                 {"30", 12}, {"abc", 12}, {"", 12}};
    for (const auto& [text, size] : sizes) {
        EXPECT_EQ(load("FontSize=" + text).Page.FontSize, size) << text;
    }
    EXPECT_TRUE(load("ShowImages=no").ShowImages);
    // The leading 0 is enough to turn images off, whereas "no" has no digit and falls back to on.
    EXPECT_FALSE(load("ShowImages=0ff").ShowImages);
    EXPECT_EQ(load("BackgroundColor=red").Page.Background, clWindow);
}

TEST_F(ViewerSettingsFile, ChangesLastIntoTheNextRun) {
    {
        TestViewer first(Ini);
        first.View.SetSettings({.Defaults = {"Arial", "Courier New", 18, clNavy, clRed, clYellow}});
        first.Reading.Settings().IgnoreURLCase = false;
        // Finish has to save both what was set in the view and what was set in the reader's own
        // settings, before the next viewer reads the file.
        first.Reading.Finish();
    }
    TestViewer next(Ini);
    EXPECT_EQ(next.View.DefFontName(), "Arial");
    EXPECT_EQ(next.View.DefFontSize(), 18);
    EXPECT_EQ(next.View.DefFontColor(), clNavy);
    EXPECT_EQ(next.View.DefHotSpotColor(), clRed);
    EXPECT_EQ(next.View.DefBackground(), clYellow);
    EXPECT_FALSE(next.View.ViewImages());
    EXPECT_FALSE(next.Reading.Settings().IgnoreURLCase);
}

TEST_F(ViewerSettingsFile, BookmarksEndAtAGapAndAreComparedWhole) {
    const Bookmarks marks(
        Folder.Write("qzviewer.ini", "[Book]\nMark1=data.htm\nMark2=b.htm\nMark4=d.htm\n"));
    EXPECT_THAT(marks.LoadBookmarks("Book"), ElementsAre("data.htm", "b.htm"));
    marks.AddBookmark("Book", "b.htm");
    // a.htm is the tail of data.htm but another name, so it is added, whereas b.htm was there
    // already. It takes the free Mark3, which closes the gap and brings d.htm back into the list.
    marks.AddBookmark("Book", "a.htm");
    EXPECT_THAT(marks.LoadBookmarks("Book"), ElementsAre("data.htm", "b.htm", "a.htm", "d.htm"));
}

}  // namespace
}  // namespace tovrik::viewer
