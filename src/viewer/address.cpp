/*
 * Splits addresses, links and history texts at their marks, and resolves relative names to entries
 * of a book. Each parser first lets KnownLength measure the leading part that names something, and
 * then cuts only from there on. The cuts shorten one view from its end, so their order decides who
 * gets a disputed character: the anchor goes first and takes any later '!' with it.
 */
#include "viewer/address.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/paths.h"
#include "platform/text.h"

namespace tovrik::viewer {
namespace {

constexpr std::size_t kMaxLinkAnchorLength = 100;
constexpr std::size_t kMaxTargetLength = 80;
constexpr std::string_view kTargetMark = " @";

constexpr std::pair<std::string_view, FileRole> kRoles[] = {
    {".ebk", FileRole::Book},         {".exe", FileRole::Program},
    {".mid", FileRole::SoundOrVideo}, {".avi", FileRole::SoundOrVideo},
    {".wav", FileRole::SoundOrVideo}, {".bmp", FileRole::Picture},
    {".gif", FileRole::Picture},      {".jpg", FileRole::Picture},
    {".png", FileRole::Picture},
};

// The length of the longest leading part that is a folder of the host.
std::size_t FolderLength(std::string_view text) {
    std::size_t length = 0;
    // Relative text has no folder to test and gives 0. In "/a/b#c/x#y", if all its folders exist,
    // the length grows from 1 to 3 to 7, so the '#' inside "b#c" is passed over and the one after
    // "x" is cut.
    std::size_t slash = IsAbsolute(text) ? 0 : std::string_view::npos;
    while (slash != std::string_view::npos &&
           DirectoryExists(std::string(text.substr(0, slash + 1)))) {
        length = slash + 1;
        slash = text.find('/', length);
    }
    return length;
}

// The length of the longest leading part that ends before one of the marks, or with the text, and
// names something. Without such a part a folder will do, so that a missing file is reported whole.
std::size_t KnownLength(std::string_view text, std::string_view marks, const NameTest& exists) {
    if (text.find_first_of(marks) == std::string_view::npos) {
        return text.size();
    }
    // Tries the whole text, then the part before each mark from the right, so the longest name
    // wins: "a#b#c", "a#b", "a". A mark at position 0 ends the loop, which also keeps `end - 1`
    // from wrapping round.
    for (std::size_t end = text.size(); end != 0 && end != std::string_view::npos;
         end = text.find_last_of(marks, end - 1)) {
        if (exists(std::string(text.substr(0, end)))) {
            return end;
        }
    }
    return FolderLength(text);
}

// Removes the end of `text` that begins at the first `mark` from `start` on, and returns it.
std::string_view CutOff(std::string_view& text, std::string_view mark, std::size_t start) {
    // Where the mark is not found, the minimum turns npos into the size: the returned end is empty
    // and `text` stays whole.
    const std::string_view end = text.substr(std::min(text.find(mark, start), text.size()));
    text.remove_suffix(end.size());
    return end;
}

}  // namespace

FileRole RoleOf(std::string_view name) {
    for (const auto& [extension, role] : kRoles) {
        if (SameText(ExtractFileExt(name), extension)) {
            return role;
        }
    }
    // Names without a listed extension, or with none, count as pages.
    return FileRole::Page;
}

bool IsMedia(std::string_view name) {
    const FileRole role = RoleOf(name);
    return role != FileRole::Page && role != FileRole::Book;
}

Address ParseAddress(std::string_view text, const NameTest& exists) {
    const std::size_t known = KnownLength(text, "!#", exists);
    Address address;
    std::string_view file = text;
    address.Dest = CutOff(file, "#", known);
    if (!CutOff(file, "!", known).empty()) {
        // Taken from `text`, since `file` has lost its anchor by now. With "book.ebk!page.htm#top"
        // and an existing book.ebk, `file` is 8 long and DocPart becomes "page.htm#top", while
        // Dest is "#top".
        address.DocPart = text.substr(file.size() + 1);
    }
    address.FilePart = file;
    return address;
}

Address ParseDocument(std::string_view text, const NameTest& exists) {
    Address address;
    address.Dest = CutOff(text, "#", KnownLength(text, "#", exists));
    address.FilePart = text;
    return address;
}

Link ParseLink(std::string_view url, const NameTest& exists) {
    const std::size_t known = KnownLength(url, "!# ?", exists);
    Link link;
    std::string_view file = url;
    // The limit leaves room for the '#' and 100 characters after it. Url and Inner keep the anchor
    // at full length.
    link.Dest = CutOff(file, "#", known).substr(0, 1 + kMaxLinkAnchorLength);
    // Whichever comes first begins the parameters, so that "tool.exe?alpha beta" has them both.
    if (const std::size_t start = file.find_first_of(" ?", known);
        start != std::string_view::npos) {
        link.Params = file.substr(start + 1);
        file.remove_suffix(file.size() - start);
    }
    // A lone '!' is cut from the file name but gives no inner link.
    if (CutOff(file, "!", known).size() > 1) {
        link.Inner = url.substr(file.size() + 1);
    }
    link.FilePart = file;
    link.Url = url;
    return link;
}

Link Link::NamingInstead(std::string name) const {
    Link link = *this;
    // Relies on Url beginning with FilePart, and must run before FilePart changes, since the old
    // length marks where the rest starts. "a.htm#x" renamed to "b.htm" gives "b.htm#x".
    link.Url = name + Url.substr(FilePart.size());
    link.FilePart = std::move(name);
    return link;
}

std::optional<std::string> EntryBeside(std::string_view holder, std::string_view name) {
    if (name.empty() || name.find(':') != std::string_view::npos || name.starts_with('/') ||
        name.starts_with('\\')) {
        return std::nullopt;
    }
    std::vector<std::string_view> parts;
    // `parts` holds views into this string, so it has to stay unchanged until the entry is put
    // together.
    const std::string joined = std::string(ExtractFilePath(holder)).append(name);
    for (std::string_view rest = joined; !rest.empty();) {
        const std::size_t end = std::min(rest.find_first_of("/\\"), rest.size());
        const std::string_view part = rest.substr(0, end);
        rest.remove_prefix(std::min(end + 1, rest.size()));
        // Takes back the last folder; with none left, the name would climb out of the book.
        // "docs\../img/x.png" pushes "docs", drops it, and ends as "img\x.png".
        if (part == "..") {
            if (parts.empty()) {
                return std::nullopt;
            }
            parts.pop_back();
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
    }
    std::string entry;
    for (const std::string_view part : parts) {
        entry.append(entry.empty() ? "" : "\\").append(part);
    }
    // May be empty, as for "." at the root, so callers that need a name have to test for that.
    return entry;
}

bool HasScheme(std::string_view name) {
    const std::size_t colon = name.find(':');
    return colon != std::string_view::npos && colon > 1;
}

bool HasFileScheme(std::string_view name) {
    return LowerCase(name).starts_with("file:");
}

std::string Place::Text() const {
    return Target.empty() ? Url : Url + std::string(kTargetMark) + Target;
}

Place ParsePlace(std::string_view text, const NameTest& exists) {
    Place place;
    // An existing name that itself contains " @" is not cut there. "a.htm @main" gives the Url
    // "a.htm" and the Target "main".
    if (const std::string_view target = CutOff(text, kTargetMark, KnownLength(text, "!# ", exists));
        !target.empty()) {
        place.Target = target.substr(kTargetMark.size(), kMaxTargetLength);
    }
    place.Url = text;
    return place;
}

std::string DescribeLink(const std::string& url, const std::string& target) {
    return target.empty() ? url : url + "  Target: " + target;
}

}  // namespace tovrik::viewer
