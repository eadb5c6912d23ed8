#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/profile.h"

namespace tovrik {

// In a settings file, a key with this value counts as missing.
constexpr std::string_view kStandsForMissing = "default value";

// The section "OEM" of a program's settings file. Nothing here fails: a file that cannot be written
// leaves the defaults in force.
class SettingsSection {
public:
    // Starts a file that does not exist yet with its two comment keys.
    explicit SettingsSection(std::string path);

    // A key that is missing, or counts as missing, gets `fallback` written at once.
    std::string ReadString(std::string_view key, std::string_view fallback) const;
    // Text that is no integer gives `fallback` too, but stays in the file.
    std::int32_t ReadInteger(std::string_view key, std::int32_t fallback) const;

    void WriteString(std::string_view key, std::string_view value) const;
    void WriteInteger(std::string_view key, std::int32_t value) const;
    // As "1" or "0".
    void WriteFlag(std::string_view key, bool value) const;

private:
    Profile File;
};

}  // namespace tovrik
