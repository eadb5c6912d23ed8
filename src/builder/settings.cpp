#include "builder/settings.h"

#include "engine/name_packer.h"
#include "platform/programs.h"
#include "platform/text.h"
#include "ui/settings_section.h"

namespace tovrik::builder {

namespace {

SettingsSection OpenSection(const std::string& startDir) {
    return SettingsSection(startDir + "tovrikr.ini");
}

bool IsOn(std::string_view text) {
    return ParseInteger(text) == 1;
}

}  // namespace

PublishSettings LoadPublishSettings(const std::string& startDir) {
    const SettingsSection section = OpenSection(startDir);
    return {
        .OwnerName = section.ReadString("OwnerName", LoginName()).substr(0, kMaxTextLength),
        .ExtractPath = section.ReadString("ExtractPath", startDir),
        .PromptforSig = IsOn(section.ReadString("PromptforSig", "0")),
        .HintColor = section.ReadInteger("HintColor", kDefaultHintColor),
        .SortLists = IsOn(section.ReadString("SortLists", "1")),
    };
}

void SavePublishSettings(const std::string& startDir, const PublishSettings& settings) {
    const SettingsSection section = OpenSection(startDir);
    section.WriteString("OwnerName", settings.OwnerName);
    section.WriteString("ExtractPath", settings.ExtractPath);
    section.WriteFlag("PromptforSig", settings.PromptforSig);
    section.WriteInteger("HintColor", settings.HintColor);
    section.WriteFlag("SortLists", settings.SortLists);
}

}  // namespace tovrik::builder
