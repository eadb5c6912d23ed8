/*
 * Hands out paths for temporary files and remembers by path what each one stands for. A single
 * counter gives both the sub-folder and the character in the name, and nothing sets it back, not
 * even DeleteAll. The records decide what may be deleted: a path without one is left alone.
 */
#include "viewer/temporary_files.h"

#include <algorithm>
#include <filesystem>
#include <utility>
#include <vector>

#include "platform/file_system.h"
#include "platform/paths.h"
#include "platform/text.h"
#include "viewer/address.h"

namespace tovrik::viewer {
namespace {

constexpr std::size_t kMaxExtensionLength = 16;

std::string ExtensionFor(const Origin& origin) {
    if (origin.Kind != Content::Entry) {
        return ".htm";
    }
    const std::string_view extension = ExtractFileExt(origin.Name);
    const auto isPlain = [](char c) { return c == '.' || IsLetter(c) || IsDigit(c); };
    // An extension that fails the test is dropped whole, not shortened.
    if (extension.size() > kMaxExtensionLength || !std::ranges::all_of(extension, isPlain)) {
        return "";
    }
    const FileRole role = RoleOf(extension);
    return role == FileRole::Program || role == FileRole::SoundOrVideo ? UpperCase(extension)
                                                                       : std::string(extension);
}

}  // namespace

bool tHTMLfile::IsTemporary(std::string_view name) {
    return Contains(ExtractFileName(name), Prefix);
}

std::string tHTMLfile::NextName(Origin origin) {
    if (!Folder) {
        Folder.emplace();
    }
    // Both parts of the path come from the same count, so the increment must wait. Count 9 gives
    // folder 9 / 7 = 1 and character 9 % 7 = 2, hence "1/_$HTML$&" and the extension.
    std::string path = RoundFolder();
    HostFileSystem().MakeFolders(path);
    path.append(Prefix).append(1, Chars[Counter % Chars.size()]).append(ExtensionFor(origin));
    ++Counter;
    Files[path].From = std::move(origin);
    return path;
}

// Needs the folder to exist. Delete meets this because it gets here only after erasing a record,
// and records are made after the folder.
std::string tHTMLfile::RoundFolder() const {
    return Folder->Path() + std::to_string(Counter / Chars.size()) + '/';
}

const Origin* tHTMLfile::OriginOf(const std::string& path) const {
    const auto file = Files.find(path);
    return file != Files.end() ? &file->second.From : nullptr;
}

void tHTMLfile::Keep(const std::string& path) {
    // A path without a record throws std::out_of_range.
    Files.at(path).Kept = true;
}

std::optional<std::string> tHTMLfile::FindKept(std::string_view entryName) const {
    for (const auto& [path, record] : Files) {
        // The record outlives a file that was removed by other means, so the disk is asked too.
        if (record.Kept && record.From.Kind == Content::Entry && record.From.Name == entryName &&
            FileExists(path)) {
            return path;
        }
    }
    return std::nullopt;
}

void tHTMLfile::Delete(const std::string& path) {
    if (Files.erase(path) == 0) {
        return;
    }
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
    // A past round's folder goes with its last file; until then this fails.
    if (const std::string_view folder = ExtractFilePath(path); folder != RoundFolder()) {
        std::filesystem::remove(folder, ignored);
    }
}

void tHTMLfile::DeleteAllBut(const std::set<std::string>& inUse) {
    // Delete erases from the map, which would invalidate the loop's iterator, so the paths are
    // copied first.
    std::vector<std::string> unused;
    for (const auto& [path, record] : Files) {
        if (!record.Kept && !inUse.contains(path)) {
            unused.push_back(path);
        }
    }
    for (const std::string& path : unused) {
        Delete(path);
    }
}

void tHTMLfile::DeleteAll() {
    Files.clear();
    Folder.reset();
}

}  // namespace tovrik::viewer
