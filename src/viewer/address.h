#pragma once

// Taking addresses and links apart. The characters that separate their parts may also stand in the
// name of a folder, a file or an entry, so a leading part that names something is never cut.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace tovrik::viewer {

// Whether there is a file or an entry of this name.
using NameTest = std::function<bool(const std::string& name)>;

// What a name stands for, going by its extension.
enum class FileRole { Page, Book, Program, SoundOrVideo, Picture };

FileRole RoleOf(std::string_view name);

// True for all that is neither a page nor a book.
bool IsMedia(std::string_view name);

// file[!document][#anchor]
struct Address {
    std::string FilePart;
    // All that follows the '!', with its anchor: only the open book can tell the two apart.
    std::string DocPart;
    std::string Dest;  // from the '#' on; empty without one
};

Address ParseAddress(std::string_view text, const NameTest& exists);

// document[#anchor], in which '!' is an ordinary character.
Address ParseDocument(std::string_view text, const NameTest& exists);

// file[!inner link][ parameters|?parameters][#anchor]
struct Link {
    std::string FilePart;
    // All that follows the '!'. It is a link itself, to be read once the book is open.
    std::string Inner;
    std::string Params;
    std::string Dest;  // from the '#' on; empty without one
    // The whole link, FilePart first.
    std::string Url;
    // The frame that the link or the BASE of its page names; empty for none.
    std::string Target;

    // The link to another name, its parameters and its anchor kept.
    Link NamingInstead(std::string name) const;
};

Link ParseLink(std::string_view url, const NameTest& exists);

// The entry that a relative name means in the page of the entry `holder`: counted from the folder
// of that entry, with "." and ".." resolved, and written with '\'. Nothing for a name that would
// leave the book, or that is absolute or has a scheme or a drive.
std::optional<std::string> EntryBeside(std::string_view holder, std::string_view name);

// "file:" and its like. One letter before the colon is a drive, not a scheme.
bool HasScheme(std::string_view name);
bool HasFileScheme(std::string_view name);

// An address and the frame that shows it, written address[ @target] in the history and bookmarks.
struct Place {
    std::string Url;
    std::string Target;

    std::string Text() const;
};

Place ParsePlace(std::string_view text, const NameTest& exists);

// A link as the status bar and the address box show it.
std::string DescribeLink(const std::string& url, const std::string& target);

}  // namespace tovrik::viewer
