#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tovrik {

// An INI file. Sections and keys match ignoring case, but for a section named after a host path,
// which matches in its own case; order and foreign lines are kept. Each call
// goes to the disk, so that two running programs can share one file.
class Profile {
public:
    explicit Profile(std::string path);

    bool Exists() const;

    // Nothing for a missing key, section or file.
    std::optional<std::string> ReadString(std::string_view section, std::string_view key) const;

    // Replaces the file atomically; a file that cannot be written keeps its content, silently.
    // No section, key or value can forge another.
    void WriteString(std::string_view section, std::string_view key, std::string_view value) const;

private:
    std::string Path;
};

}  // namespace tovrik
