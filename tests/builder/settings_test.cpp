/*
 * Checks how publish settings pass through tovrikr.ini: a load from a folder without the file
 * creates it with the defaults, and a save is read back by the next load. Each test has a scratch
 * folder of its own, so no file carries over.
 */
#include "builder/settings.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/programs.h"
#include "support/scratch_folder.h"

namespace tovrik::builder {
namespace {

TEST(PublishSettingsTest, TheFirstStartWritesEveryDefaultInOrder) {
    const ScratchFolder folder;
    EXPECT_EQ(LoadPublishSettings(folder.Path()),
              (PublishSettings{LoginName(), folder.Path(), false, clYellow, true}));
    EXPECT_THAT(folder.Read("tovrikr.ini"),
                testing::ContainsRegex("OEM2=.*OwnerName=.*ExtractPath=/.*PromptforSig=0.*"
                                       "HintColor=65535.*SortLists=1"));
}

TEST(PublishSettingsTest, OnlyTheNumberOneSwitchesOn) {
    const ScratchFolder folder;
    for (const std::string value : {"2", "yes", "", "0", "1"}) {
        folder.Write("tovrikr.ini",
                     "[OEM]\nHintColor=abc\nPromptforSig=" + value + "\nSortLists=" + value);
        const PublishSettings settings = LoadPublishSettings(folder.Path());
        EXPECT_EQ(settings.PromptforSig, value == "1") << value;
        EXPECT_EQ(settings.SortLists, value == "1") << value;
        // abc is no number, so the colour falls back to its default without disturbing the two
        // switches beside it.
        EXPECT_EQ(settings.HintColor, clYellow);
    }
}

TEST(PublishSettingsTest, WhatIsSavedComesBack) {
    const ScratchFolder folder;
    // The path of 301 characters would show up a reader that cuts long values.
    const PublishSettings settings{"Ann Other", '/' + std::string(300, 'X'), true, clWindow, false};
    SavePublishSettings(folder.Path(), settings);
    EXPECT_EQ(LoadPublishSettings(folder.Path()), settings);
}

}  // namespace
}  // namespace tovrik::builder
