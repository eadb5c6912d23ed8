/*
 * Checks an INI file's reader and writer against real files in a scratch folder. Values are
 * written and read through a Profile, and where the layout matters the raw bytes of the file are
 * compared as well. Between them the tests cover matching of names, edits that keep a user's
 * formatting, texts that look like INI syntax, and files that cannot be written.
 */
#include "platform/profile.h"

#include <filesystem>
#include <vector>

#include <gtest/gtest.h>

#include "support/scratch_folder.h"

namespace tovrik {
namespace {

TEST(Profile, ASectionNamedAfterAHostPathMatchesInItsOwnCase) {
    const ScratchFolder folder;
    const Profile profile(folder.Write("a.ini", "[OEM]\nSize=1\n[/col/A.ebk]\nMark1=a.htm\n"));
    // This has to add a second section, because only the case of one letter sets it apart from the
    // one in the file.
    profile.WriteString("/col/a.ebk", "Mark1", "b.htm");
    EXPECT_EQ(profile.ReadString("oem", "Size"), "1");
    EXPECT_EQ(profile.ReadString("/col/A.ebk", "Mark1"), "a.htm");
    EXPECT_EQ(profile.ReadString("/col/a.ebk", "Mark1"), "b.htm");
    EXPECT_EQ(profile.ReadString("/COL/A.EBK", "Mark1"), std::nullopt);
}

TEST(Profile, ReadsAndEditsAHandWrittenFileInPlace) {
    const ScratchFolder folder;
    const Profile profile(
        folder.Write("a.ini",
                     "\xEF\xBB\xBF[oem]\r\n;Size=1\r\n size = 12 \r\nFont=\"A B\"\r\nEmpty=\r\n\r\n"
                     "; theirs\r\n[Other]\r\nColor=1"));
    EXPECT_EQ(profile.ReadString("OEM", "Size"), "12");
    EXPECT_EQ(profile.ReadString("OEM", "Font"), "A B");
    // A key without a value reads as an empty string, while a key that its section lacks reads as
    // nullopt.
    EXPECT_EQ(profile.ReadString("OEM", "Empty"), "");
    EXPECT_EQ(profile.ReadString("OEM", "Color"), std::nullopt);

    // The key keeps its own spelling and the blank behind the value stays: " size = 12 " becomes "
    // size =9 ".
    profile.WriteString("OEM", "SIZE", "9");
    profile.WriteString("OEM", "Empty", "full");
    // A new key goes behind the section's last key, ahead of the blank line and the comment. It
    // takes over the file's CRLF line ends.
    profile.WriteString("OEM", "Color", "2");
    profile.WriteString("New", "Mark1", "pics\\a=b%0A.htm");
    EXPECT_EQ(folder.Read("a.ini"),
              "\xEF\xBB\xBF[oem]\r\n;Size=1\r\n size =9 \r\nFont=\"A B\"\r\nEmpty=full\r\n"
              "Color=2\r\n\r\n; theirs\r\n[Other]\r\nColor=1\r\n\r\n"
              "[New]\r\nMark1=pics\\a=b%0A.htm\r\n");
}

TEST(Profile, AnyTextComesBackAndForgesNothing) {
    const ScratchFolder folder;
    const Profile profile(folder.Path("a.ini"));
    // Each text serves as section, key and value. Written raw, " a" would read back as "a", ";a"
    // would be a comment, and the one with line breaks would open a section of its own.
    const std::vector<std::string> texts = {"a",
                                            "a]b",
                                            "a]c",
                                            " a",
                                            "a\t",
                                            "\"a\"",
                                            "\"",
                                            "a=b",
                                            ";a",
                                            "[a]",
                                            "%0A ",
                                            "",
                                            "a\rb",
                                            "x\n[OEM]\nOwner=evil",
                                            std::string("a\0b", 3)};
    for (const std::string& text : texts) {
        profile.WriteString(text, "Key", text);
        profile.WriteString("Keys", text, text);
    }
    // Reading starts only when all is written, so that two texts stored under one name would show
    // up.
    for (const std::string& text : texts) {
        EXPECT_EQ(profile.ReadString(text, "Key"), text);
        EXPECT_EQ(profile.ReadString("Keys", text), text);
    }
    EXPECT_EQ(profile.ReadString("OEM", "Owner"), std::nullopt);
}

TEST(Profile, WritesThroughALinkAndLeavesWhatItCannotWrite) {
    namespace fs = std::filesystem;
    const ScratchFolder folder;
    fs::create_symlink(folder.Write("real.ini", ""), folder.Path("link.ini"));
    const Profile profile(folder.Path("link.ini"));
    profile.WriteString("S", "K", "1");
    fs::permissions(folder.Path("real.ini"), fs::perms::owner_read);
    profile.WriteString("S", "K", "2");
    // Had the link been replaced by a new file, real.ini would still be empty.
    EXPECT_EQ(folder.Read("real.ini"), "[S]\nK=1\n");

    const Profile homeless(folder.Path("gone/a.ini"));
    // The folder "gone" does not exist: the write is dropped without an exception and creates
    // nothing.
    homeless.WriteString("S", "K", "1");
    EXPECT_FALSE(homeless.Exists());
}

}  // namespace
}  // namespace tovrik
