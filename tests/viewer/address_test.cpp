#include "viewer/address.h"

#include <optional>
#include <set>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "support/scratch_folder.h"

namespace tovrik::viewer {
namespace {

using Parts = std::vector<std::string>;

bool IsKnown(const std::string& name) {
    return std::set<std::string>{"Wow! #1.ebk", "C#.htm", "my page.htm", "me @ home.htm"}.contains(
        name);
}

TEST(ViewerAddress, SplitsAtTheFirstMarksBehindAKnownName) {
    const std::pair<const char*, Parts> cases[] = {
        {"a.htm", {"a.htm", "", ""}},
        {"x.ebk!", {"x.ebk", "", ""}},
        {"x.ebk#top", {"x.ebk", "", "#top"}},
        {"x.ebk!a!b.htm#c#d", {"x.ebk", "a!b.htm#c#d", "#c#d"}},
        {"a.htm#wow!", {"a.htm", "", "#wow!"}},
        {"Wow! #1.ebk!a.htm", {"Wow! #1.ebk", "a.htm", ""}},
        {"C#.htm#far", {"C#.htm", "", "#far"}},
    };
    for (const auto& [text, parts] : cases) {
        const Address address = ParseAddress(text, IsKnown);
        EXPECT_EQ((Parts{address.FilePart, address.DocPart, address.Dest}), parts) << text;
    }
}

TEST(ViewerAddress, KeepsTheFolderOfAMissingFileWhole) {
    const ScratchFolder folder;
    folder.Write("Wow! #1/other.htm", "");
    const std::string missing = folder.Path("Wow! #1/x.ebk");
    EXPECT_EQ(ParseAddress(missing + "!sub/a.htm", IsKnown).FilePart, missing);
}

TEST(ViewerAddress, LinksLoseAnchorThenParametersThenInnerLink) {
    const std::pair<std::string, Parts> cases[] = {
        {"#top", {"", "", "", "#top"}},
        {"setup.exe /q a?b#c", {"setup.exe", "", "/q a?b", "#c"}},
        {"map.htm?10,20", {"map.htm", "", "10,20", ""}},
        {"tool.exe?alpha beta", {"tool.exe", "", "alpha beta", ""}},
        {"x.ebk!intro.htm#s2", {"x.ebk", "intro.htm#s2", "", "#s2"}},
        {"x.ebk!#top", {"x.ebk", "", "", "#top"}},
        {"my page.htm?x#y", {"my page.htm", "", "x", "#y"}},
        {"a.htm#" + std::string(120, 'n'), {"a.htm", "", "", '#' + std::string(100, 'n')}},
    };
    for (const auto& [url, parts] : cases) {
        const Link link = ParseLink(url, IsKnown);
        EXPECT_EQ((Parts{link.FilePart, link.Inner, link.Params, link.Dest}), parts) << url;
    }
}

TEST(ViewerAddress, PlacesEndInTheirTarget) {
    const std::pair<std::string, Parts> cases[] = {
        {"a.htm#far @main", {"a.htm#far", "main"}},
        {"a@b.htm", {"a@b.htm", ""}},
        {"me @ home.htm", {"me @ home.htm", ""}},
        {"me @ home.htm @main", {"me @ home.htm", "main"}},
        {"a.htm @" + std::string(90, 't'), {"a.htm", std::string(80, 't')}},
    };
    for (const auto& [text, parts] : cases) {
        const Place place = ParsePlace(text, IsKnown);
        EXPECT_EQ((Parts{place.Url, place.Target}), parts) << text;
    }
}

TEST(ViewerAddress, NamesCountFromTheFolderOfTheirEntryAndStayInTheBook) {
    const std::tuple<const char*, const char*, std::optional<std::string>> cases[] = {
        {"sub\\a.htm", "b.htm", "sub\\b.htm"},
        {"sub\\a.htm", "../_static/logo.png", "_static\\logo.png"},
        {"sub/deep\\a.htm", "./../x/./y.htm", "sub\\x\\y.htm"},
        {"a.htm", "sub//b.htm", "sub\\b.htm"},
        {"sub\\a.htm", "../../b.htm", std::nullopt},
        {"sub\\a.htm", "/b.htm", std::nullopt},
        {"sub\\a.htm", "C:\\b.htm", std::nullopt},
        {"sub\\a.htm", "http://host/b.htm", std::nullopt},
        {"sub\\a.htm", "", std::nullopt},
    };
    for (const auto& [holder, name, entry] : cases) {
        EXPECT_EQ(EntryBeside(holder, name), entry) << holder << " " << name;
    }
}

}  // namespace
}  // namespace tovrik::viewer
