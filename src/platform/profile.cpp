#include "platform/profile.h"

#include <algorithm>
#include <filesystem>
#include <utility>

#include "platform/errors.h"
#include "platform/paths.h"
#include "platform/staged_file.h"
#include "platform/text.h"
#include "platform/whole_file.h"

namespace tovrik {
namespace {

// A text that could be misread is written in double quotes, and inside those the characters that
// give a line its structure are escaped. All other texts stay as people would type them.
constexpr std::pair<char, std::string_view> kEscapes[] = {
    {'%', "%25"}, {'\n', "%0A"}, {'\r', "%0D"}, {'\0', "%00"}, {']', "%5D"}, {'=', "%3D"},
};

constexpr std::string_view kSectionDelimiters = "]";
constexpr std::string_view kKeyDelimiters = "=[;";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string Quote(std::string_view text, std::string_view delimiters = {}) {
    const auto isUnsafe = [delimiters](char c) {
        return c == '\n' || c == '\r' || c == '\0' || delimiters.find(c) != std::string_view::npos;
    };
    if (TrimSpaces(text) == text && !text.starts_with('"') &&
        std::ranges::none_of(text, isUnsafe)) {
        return std::string(text);
    }
    std::string quoted = "\"";
    for (const char c : text) {
        const auto* const escape =
            std::ranges::find_if(kEscapes, [c](const auto& entry) { return entry.first == c; });
        quoted += escape != std::end(kEscapes) ? escape->second : std::string_view(&c, 1);
    }
    return quoted + '"';
}

std::string Unquote(std::string_view text) {
    text = TrimSpaces(text);
    if (text.size() < 2 || !text.starts_with('"') || !text.ends_with('"')) {
        return std::string(text);
    }
    text = text.substr(1, text.size() - 2);
    std::string plain;
    while (!text.empty()) {
        const auto* const escape = std::ranges::find_if(
            kEscapes, [text](const auto& entry) { return text.starts_with(entry.second); });
        const bool isEscaped = escape != std::end(kEscapes);
        plain += isEscaped ? escape->first : text.front();
        text.remove_prefix(isEscaped ? escape->second.size() : 1);
    }
    return plain;
}

// A host path names one file in its own case, so a section named after one is matched as written.
bool SectionsMatch(std::string_view heading, std::string_view section) {
    return IsAbsolute(section) ? heading == section : SameAsciiText(heading, section);
}

// Where a key stands in a file, or where it would go. Of equal sections or keys the first counts.
struct Place {
    // The text after the key's '=', without the line's end.
    std::optional<std::string_view> Value;
    // The offset after the section's last key or, failing that, its heading.
    std::optional<std::size_t> SectionEnd;
};

Place FindPlace(std::string_view content, std::string_view section, std::string_view key) {
    Place place;
    std::size_t next = content.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0;
    while (next < content.size()) {
        const std::size_t start = next;
        next = std::min(content.find('\n', start), content.size() - 1) + 1;
        const std::string_view line = TrimSpaces(content.substr(start, next - start));
        const std::size_t equals = line.find('=');
        if (line.starts_with('[')) {
            if (place.SectionEnd) {
                break;
            }
            if (SectionsMatch(Unquote(line.substr(1, line.find(']') - 1)), section)) {
                place.SectionEnd = next;
            }
        } else if (place.SectionEnd && equals != std::string_view::npos && !line.starts_with(';')) {
            if (SameAsciiText(Unquote(line.substr(0, equals)), key)) {
                place.Value = line.substr(equals + 1);
                break;
            }
            place.SectionEnd = next;
        }
    }
    return place;
}

std::string WithValue(std::string content, std::string_view section, std::string_view key,
                      std::string_view value) {
    const std::string lineEnd = Contains(content, "\r\n") ? "\r\n" : "\n";
    if (!content.empty() && !content.ends_with('\n')) {
        content += lineEnd;
    }
    const Place place = FindPlace(content, section, key);
    if (place.Value) {
        content.replace(place.Value->data() - content.data(), place.Value->size(), Quote(value));
        return content;
    }
    if (!place.SectionEnd) {
        content += content.empty() ? "" : lineEnd;
        content += '[' + Quote(section, kSectionDelimiters) + ']' + lineEnd;
    }
    content.insert(place.SectionEnd.value_or(content.size()),
                   Quote(key, kKeyDelimiters) + '=' + Quote(value) + lineEnd);
    return content;
}

}  // namespace

Profile::Profile(std::string path) : Path(std::move(path)) {}

bool Profile::Exists() const {
    return FileExists(Path);
}

std::optional<std::string> Profile::ReadString(std::string_view section,
                                               std::string_view key) const {
    try {
        const std::string content = ReadWholeFile(Path);
        const auto value = FindPlace(content, section, key).Value;
        return value ? std::optional(Unquote(*value)) : std::nullopt;
    } catch (const EInOutError&) {
        return std::nullopt;
    }
}

void Profile::WriteString(std::string_view section, std::string_view key,
                          std::string_view value) const {
    try {
        const bool exists = Exists();
        const std::string before = exists ? ReadWholeFile(Path) : "";
        const std::string after = WithValue(before, section, key, value);
        if (after == before) {
            return;
        }
        // Settings that are kept behind a symbolic link stay there.
        StagedFile file(HostFileSystem(),
                        exists ? std::filesystem::canonical(Path).string() : Path);
        file.Append(after);
        file.Commit();
    } catch (const std::runtime_error&) {
        // A setting that cannot be saved is not worth interrupting the user for.
    }
}

}  // namespace tovrik
