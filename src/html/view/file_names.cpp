/*
 * Turns the names written in pages into host paths, and parts or classifies such names. ExpandName
 * first accepts an existing absolute path as it stands; other names pass through LinkToDosName,
 * are put behind a base or the current file's folder where needed, and end in ResolveName. Several
 * answers depend on what is on disk at the time of the call.
 */
#include "html/view/file_names.h"

#include <algorithm>

#include "platform/errors.h"
#include "platform/paths.h"
#include "platform/text.h"

namespace tovrik::html {
namespace {

// The first colon must be the second character: "C:\a" has a drive, "ab:c" and a name without a
// colon have none.
bool HasDrive(std::string_view dosName) {
    return dosName.find(':') == 1;
}

// UrlToDosName takes the third slash of "file:///" for the way to a drive. Without a drive it is
// the root.
std::string ToDosName(std::string_view url) {
    constexpr std::string_view kFileRoot = "file:///";
    std::string name = UrlToDosName(url);
    if (SameText(url.substr(0, kFileRoot.size()), kFileRoot) && !HasDrive(name)) {
        name.insert(0, 1, '\\');
    }
    return name;
}

// UrlToDosName shortens ".html", but the disk is asked for the spelling of the page first.
std::string KeepLongExtension(std::string dosName, std::string_view url) {
    // Both tests respect case, so only a lower-case ".html" that was shortened to ".htm" gets its
    // last letter back.
    if (url.ends_with(".html") && dosName.ends_with(".htm")) {
        dosName += 'l';
    }
    return dosName;
}

}  // namespace

std::string LinkToDosName(std::string_view url) {
    return KeepLongExtension(ToDosName(url), url);
}

std::string ExpandName(std::string_view name, std::string_view base, std::string_view currentFile) {
    FolderListings listings;
    return ExpandName(name, base, currentFile, listings);
}

std::string ExpandName(std::string_view name, std::string_view base, std::string_view currentFile,
                       FolderListings& listings) {
    std::string written(TrimSpaces(name));
    // Tested before any URL translation, so that a real host path is not altered by it.
    if (IsAbsolute(written) && FileExists(written)) {
        return written;
    }
    const std::string dosName = LinkToDosName(written);
    if (HasDrive(dosName) || dosName.starts_with('\\') || SameText(base, "DosPath")) {
        return ResolveName(dosName, listings);
    }
    if (base.empty()) {
        return ResolveName(std::string(ExtractFilePath(currentFile)) + dosName, listings);
    }
    // A base that is an existing host folder is used as written; any other is taken for a URL and
    // translated like a link.
    const bool isHostFolder = IsAbsolute(base) && DirectoryExists(std::string(base));
    return ResolveName((isHostFolder ? std::string(base) : ToDosName(base)) + dosName, listings);
}

SplitUrl SplitFileName(std::string_view name) {
    // Tries the whole name, then cuts at each '#' from the right: "a#b#c" is tested as "a#b#c",
    // "a#b" and "a". Searching from end - 1 steps past the '#' just tried, and stopping at 0 keeps
    // that subtraction from wrapping and leaves an empty path untested.
    for (std::size_t end = name.size(); end != 0 && end != std::string_view::npos;
         end = name.rfind('#', end - 1)) {
        std::string path(name.substr(0, end));
        if (FileExists(path)) {
            // The second part keeps its '#', and is empty when the whole name is a file.
            return {std::move(path), std::string(name.substr(end))};
        }
    }
    return SplitURL(name);
}

bool IsImageFile(std::string_view name) {
    constexpr std::string_view kExtensions[] = {".bmp", ".gif", ".jpg", ".jpeg", ".png"};
    // Five characters hold the longest entry with its dot, so ".jpeg2" is cut to ".jpeg" and
    // matches, while ".gif2" stays whole and does not.
    const std::string extension = LowerCase(ExtractFileExt(name).substr(0, 5));
    return std::ranges::find(kExtensions, extension) != std::end(kExtensions);
}

void RequireFile(const std::string& path) {
    if (!FileExists(path)) {
        throw EInOutError("Can't locate file: " + path);
    }
}

}  // namespace tovrik::html
