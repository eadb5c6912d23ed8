/*
 * Reads and writes the keys of one section in a settings file. Reads also write: ReadString stores
 * the fallback for a missing key, so the file comes to list the settings in use. The typed methods
 * all pass through the string ones.
 */
#include "ui/settings_section.h"

#include <utility>

#include "platform/text.h"

namespace tovrik {

namespace {

constexpr std::string_view kSection = "OEM";

}  // namespace

SettingsSection::SettingsSection(std::string path) : File(std::move(path)) {
    if (!File.Exists()) {
        WriteString("OEM1", "Bookmark file for EBook viewer, by Kestrane Software");
        WriteString("OEM2", "This file is maintained by the EBook Viewer program");
    }
}

std::string SettingsSection::ReadString(std::string_view key, std::string_view fallback) const {
    // The placeholder text is treated like an absent key, and gets overwritten below.
    if (auto value = File.ReadString(kSection, key); value && *value != kStandsForMissing) {
        return std::move(*value);
    }
    WriteString(key, fallback);
    return std::string(fallback);
}

std::int32_t SettingsSection::ReadInteger(std::string_view key, std::int32_t fallback) const {
    // The fallback travels as text, so a missing key with fallback 5 is stored as "5" and parsed
    // back to 5. Text that does not parse is left in place.
    return ParseInteger(ReadString(key, std::to_string(fallback))).value_or(fallback);
}

void SettingsSection::WriteString(std::string_view key, std::string_view value) const {
    File.WriteString(kSection, key, value);
}

void SettingsSection::WriteInteger(std::string_view key, std::int32_t value) const {
    WriteString(key, std::to_string(value));
}

void SettingsSection::WriteFlag(std::string_view key, bool value) const {
    WriteString(key, value ? "1" : "0");
}

}  // namespace tovrik
