/*
 * Checks how path strings are taken apart and how names that ignore case and use backslashes find
 * their files on the disk. The first test works on text alone, while the others build real files
 * in a scratch folder. Relative names count from the current directory, so the second test enters
 * its folder before it resolves them.
 */
#include "platform/paths.h"

#include <sys/stat.h>

#include <algorithm>
#include <utility>

#include <gtest/gtest.h>

#include "platform/text.h"
#include "support/scratch_folder.h"

namespace tovrik {
namespace {

TEST(Paths, ComeApartAtEitherSlash) {
    EXPECT_EQ(ExtractFilePath("a/b\\c.htm"), "a/b\\");
    EXPECT_EQ(ExtractFileName("a\\b/c.htm"), "c.htm");
    EXPECT_EQ(ExtractFileExt("v1.0\\readme"), "");
    EXPECT_EQ(ChangeFileExt("/v1.0/a.b.EBK", ".$$$"), "/v1.0/a.b.$$$");
    EXPECT_EQ(ChangeFileExt("/v1.0/a", ".EBK"), "/v1.0/a.EBK");
    EXPECT_EQ(OtherPageSpelling("A.HTM"), "A.HTML");
    EXPECT_EQ(OtherPageSpelling("a.html"), "a.htm");
    EXPECT_EQ(OtherPageSpelling("a.xhtml"), std::nullopt);
}

TEST(Paths, ResolveToWhatIsOnTheDisk) {
    const ScratchFolder folder;
    // The plain file "docs" stands beside the folder "Docs", so "docs\page.htm" has to pass over
    // it.
    for (const char* name : {"Docs/Page.html", "Docs/both.htm", "Docs/both.html", "Docs/twin.gif",
                             "Docs/TWIN.gif", "Pics/Logo.GIF", "back\\slash.htm", "docs"}) {
        folder.Write(name, "");
    }
    ChangeDirectory(folder.Path());
    const std::pair<const char*, const char*> cases[] = {
        {"back\\slash.htm", "back\\slash.htm"},
        {"Docs\\twin.gif", "Docs/twin.gif"},
        {"docs\\Twin.gif", "Docs/TWIN.gif"},
        {"docs\\page.htm", "Docs/Page.html"},
        {"DOCS/BOTH.HTM", "Docs/both.htm"},
        {"docs\\\\..\\pics\\logo.gif", "Docs/../Pics/Logo.GIF"},
        {"nowhere\\.\\..\\pics\\logo.gif", "Pics/Logo.GIF"},
        {"pics", "Pics"},
        {"docs\\Gone\\New.htm", "Docs/Gone/New.htm"},
        {"", ""},
    };
    // An exact spelling wins, as for twin.gif, and page.htm falls back to Page.html. A folder that
    // is missing is cancelled by "..", while one that exists stays in the result as "Docs/..".
    for (const auto& [name, path] : cases) {
        EXPECT_EQ(ResolveName(name), path) << name;
    }

    std::string fromUrl = LowerCase(folder.Path("Docs/Page.htm"));
    std::ranges::replace(fromUrl, '/', '\\');
    EXPECT_EQ(ResolveName(fromUrl), folder.Path("Docs/Page.html"));
    EXPECT_EQ(FullPath("./Docs/../x"), folder.Path("x"));
}

TEST(Paths, OnlyARegularFileExists) {
    const ScratchFolder folder;
    ASSERT_EQ(mkfifo(folder.Path("pipe").c_str(), 0600), 0);
    const std::string file = folder.Write("file", "");
    EXPECT_TRUE(FileExists(file));
    // In a C call this name would end at its zero byte and so find the file.
    EXPECT_FALSE(FileExists(file + '\0' + ".htm"));
    EXPECT_FALSE(FileExists(folder.Path("pipe")));
    EXPECT_FALSE(FileExists(folder.Path()));
    EXPECT_FALSE(FileExists("/dev/zero"));
}

}  // namespace
}  // namespace tovrik
