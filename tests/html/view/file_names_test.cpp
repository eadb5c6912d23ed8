/*
 * Checks how the names found in pages become files: ExpandName joins a name to a base or to the
 * folder of the current page, and SplitFileName parts a path from its anchor. The expected results
 * depend on which files exist, so the tests first write them into a scratch folder.
 */
#include "html/view/file_names.h"

#include <gtest/gtest.h>

#include "support/scratch_folder.h"

namespace tovrik::html {
namespace {

TEST(ExpandName, FindsTheFileThatAPageMeans) {
    const ScratchFolder folder;
    const std::string current = folder.Write("Book.html.d/Start.htm", "");
    const std::string next = folder.Write("Book.html.d/Next.html", "");
    const std::string picture = folder.Write("Pics/Logo.GIF", "");
    // With both twins on disk the extension asked for wins. NEXT.HTM has no such twin and so finds
    // Next.html.
    const std::string longTwin = folder.Write("Book.html.d/twin.html", "");
    const std::string shortTwin = folder.Write("Book.html.d/twin.htm", "");
    const struct {
        std::string Name, Base, Expected;
    } cases[] = {
        {" next.html\n", "", next},
        {"NEXT.HTM", "", next},
        {"twin.html", "", longTwin},
        {"twin.htm", "", shortTwin},
        {next, "elsewhere/", next},
        {"file://" + picture, "", picture},
        {"logo.gif", folder.Path("Pics/"), picture},
        {"logo.gif", "file://" + folder.Path("Pics/"), picture},
        {"Next.html", folder.Path("Book.html.d/"), next},
        {"gone.htm", "", folder.Path("Book.html.d/gone.htm")},
        {"gone.htm", "dospath", "gone.htm"},
        {"c:gone.htm", "", "c:gone.htm"},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(ExpandName(test.Name, test.Base, current), test.Expected) << test.Name;
    }
}

TEST(SplitFileName, AHashInThePathIsNoAnchor) {
    const ScratchFolder folder;
    const std::string path = folder.Write("C# notes/#1.htm", "");
    const auto split = [](const std::string& name) {
        const SplitUrl parts = SplitFileName(name);
        return parts.Name + "|" + parts.Dest;
    };
    // The hashes of an existing path stay in Name, and Dest begins at the first one after it. With
    // no such file, the first hash of all divides the name.
    EXPECT_EQ(split(path), path + "|");
    EXPECT_EQ(split(path + "#a#b"), path + "|#a#b");
    EXPECT_EQ(split("gone.htm#a#b"), "gone.htm|#a#b");
    EXPECT_EQ(split("#top"), "|#top");
}

}  // namespace
}  // namespace tovrik::html
