#include "ui/settings_section.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/scratch_folder.h"

namespace tovrik {
namespace {

using testing::ContainsRegex;
using testing::HasSubstr;
using testing::Not;

TEST(SettingsSectionTest, ANewFileGetsTheCommentKeysAndThenEachDefault) {
    const ScratchFolder folder;
    const SettingsSection section(folder.Path("a.ini"));
    EXPECT_EQ(section.ReadInteger("Color", -6), -6);
    EXPECT_THAT(folder.Read("a.ini"),
                ContainsRegex("OEM1=Bookmark file for EBook viewer.*OEM2=.*Color=-6"));
}

TEST(SettingsSectionTest, OnlyMissingKeysAreWrittenBack) {
    const ScratchFolder folder;
    const SettingsSection section(
        folder.Write("a.ini", "[OEM]\nName=default value\nEmpty=\nSize=abc\n"));
    EXPECT_EQ(section.ReadString("Name", "Ann"), "Ann");
    EXPECT_EQ(section.ReadString("Empty", "x"), "");
    EXPECT_EQ(section.ReadInteger("Size", 12), 12);

    const std::string file = folder.Read("a.ini");
    EXPECT_THAT(file, HasSubstr("Name=Ann"));
    EXPECT_THAT(file, HasSubstr("Size=abc"));
    EXPECT_THAT(file, Not(HasSubstr("OEM1")));
}

}  // namespace
}  // namespace tovrik
