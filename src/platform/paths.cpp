#include "platform/paths.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <filesystem>
#include <vector>

#include "platform/errors.h"
#include "platform/file_system.h"
#include "platform/text.h"

namespace tovrik {
namespace {

namespace fs = std::filesystem;

bool IsKind(const std::string& path, FileKind kind) {
    try {
        const auto status = HostFileSystem().Status(path);
        return status && status->Kind == kind;
    } catch (const EInOutError&) {
        return false;
    }
}

// How `folder`, which is empty or ends in a slash, spells `name`. Of several spellings the first in
// byte order wins, so that the answer does not depend on the disk.
std::optional<std::string> FindSpelling(const std::string& folder, const std::string& name,
                                        FileKind kind, FolderListings& listings) {
    const auto [listing, isNew] = listings.Names.try_emplace(folder);
    if (isNew) {
        // A name as written is found without reading the folder, which may be vast.
        if (IsKind(folder + name, kind)) {
            listings.Names.erase(listing);
            return name;
        }
        listing->second = ListFolder(folder + '.');
    }
    const auto [first, last] =
        std::equal_range(listing->second.begin(), listing->second.end(), name, TextLess());
    if (std::find(first, last, name) != last && IsKind(folder + name, kind)) {
        return name;
    }
    const auto found = std::find_if(
        first, last, [&](const std::string& spelling) { return IsKind(folder + spelling, kind); });
    return found == last ? std::nullopt : std::optional(*found);
}

std::string SpellFolder(const fs::path& folder, FolderListings& listings) {
    std::string resolved = folder.has_root_directory() ? "/" : "";
    std::vector<std::string> missing;
    for (const fs::path& component : folder.relative_path()) {
        if (component.empty()) {
            continue;
        }
        if (missing.empty()) {
            if (const auto spelling =
                    FindSpelling(resolved, component, FileKind::Folder, listings)) {
                resolved += *spelling + '/';
                continue;
            }
        }
        // A page may climb back out of a folder that was never there.
        if (component == ".." && !missing.empty()) {
            missing.pop_back();
        } else if (component != ".") {
            missing.push_back(component);
        }
    }
    for (const std::string& component : missing) {
        resolved += component + '/';
    }
    return resolved;
}

// A page may name its pictures in as many folders as it has pictures, so only so many are kept.
constexpr std::size_t kFoldersKept = 4096;

std::string ResolveFolder(const std::string& folder, FolderListings& listings) {
    if (const auto known = listings.Folders.find(folder); known != listings.Folders.end()) {
        return known->second;
    }
    std::string resolved = SpellFolder(folder, listings);
    if (listings.Folders.size() < kFoldersKept) {
        listings.Folders.emplace(folder, resolved);
    }
    return resolved;
}

}  // namespace

std::string_view ExtractFilePath(std::string_view name) {
    return name.substr(0, name.find_last_of("/\\") + 1);
}

std::string_view ExtractFileName(std::string_view name) {
    return name.substr(ExtractFilePath(name).size());
}

std::string_view ExtractFileExt(std::string_view name) {
    const std::string_view file = ExtractFileName(name);
    return file.substr(std::min(file.rfind('.'), file.size()));
}

std::string ChangeFileExt(std::string_view name, std::string_view extension) {
    name.remove_suffix(ExtractFileExt(name).size());
    return std::string(name).append(extension);
}

std::string ToHostSlashes(std::string_view name) {
    std::string path(name);
    std::ranges::replace(path, '\\', '/');
    return path;
}

bool IsAbsolute(std::string_view path) {
    return path.starts_with('/');
}

std::string FolderOf(std::string_view path) {
    return std::string(path.substr(0, path.rfind('/') + 1));
}

bool IsPageName(std::string_view name) {
    const std::string_view extension = ExtractFileExt(name);
    return SameText(extension, ".htm") || SameText(extension, ".html");
}

std::optional<std::string> OtherPageSpelling(std::string_view name) {
    if (!IsPageName(name)) {
        return std::nullopt;
    }
    if (LowerCase(name.back()) == 'l') {
        return std::string(name.substr(0, name.size() - 1));
    }
    return std::string(name) + (name.back() == 'M' ? 'L' : 'l');
}

bool FileExists(const std::string& path) {
    return IsKind(path, FileKind::Regular);
}

bool DirectoryExists(const std::string& path) {
    return IsKind(path, FileKind::Folder);
}

std::string CurrentDirectory() {
    // A current directory that was deleted has no path; the root stands in for it.
    std::error_code ignored;
    const std::string path = fs::current_path(ignored);
    return path.ends_with('/') ? path : path + '/';
}

void ChangeDirectory(const std::string& path) {
    if (chdir(path.c_str()) != 0) {
        throw EInOutError("enter folder", path, errno);
    }
}

std::string FullPath(std::string_view path) {
    const std::string start = IsAbsolute(path) ? "" : CurrentDirectory();
    return fs::path(start + std::string(path)).lexically_normal();
}

std::vector<std::string> ListFolder(const std::string& path) {
    std::vector<std::string> names;
    std::error_code error;
    for (fs::directory_iterator entry(path, error), end; entry != end; entry.increment(error)) {
        names.push_back(entry->path().filename());
    }
    std::ranges::sort(names);
    std::ranges::stable_sort(names, TextLess());
    return names;
}

std::string ResolveName(std::string_view name) {
    FolderListings listings;
    return ResolveName(name, listings);
}

std::string ResolveName(std::string_view name, FolderListings& listings) {
    std::string path = ToHostSlashes(name);
    // A backslash may be part of a host name. Any other name that exists is found as written
    // below, where a folder that has been read is not asked again.
    if (path != name && FileExists(std::string(name))) {
        return std::string(name);
    }
    if (path.size() >= PATH_MAX || (path != name && FileExists(path))) {
        return path;
    }
    const std::string folder = ResolveFolder(std::string(ExtractFilePath(path)), listings);
    const std::string file(ExtractFileName(path));
    auto spelling = FindSpelling(folder, file, FileKind::Regular, listings);
    if (const auto other = OtherPageSpelling(file); other && !spelling) {
        spelling = FindSpelling(folder, *other, FileKind::Regular, listings);
    }
    if (!spelling) {
        spelling = FindSpelling(folder, file, FileKind::Folder, listings);
    }
    return folder + spelling.value_or(file);
}

}  // namespace tovrik
