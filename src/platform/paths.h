#pragma once

// Two kinds of name meet here. A host path has '/' separators and its own case. A DOS name comes
// from a page or a book: either slash separates, and its case need not be that of the disk.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tovrik {

// Taking names apart. These touch no disk, and either slash separates.

// Up to and including the last separator; empty without one.
std::string_view ExtractFilePath(std::string_view name);
std::string_view ExtractFileName(std::string_view name);
// From the last dot of the file name on; empty without one.
std::string_view ExtractFileExt(std::string_view name);
std::string ChangeFileExt(std::string_view name, std::string_view extension);

// Turns every '\' into '/'.
std::string ToHostSlashes(std::string_view name);

// Whether a host path starts at the root.
bool IsAbsolute(std::string_view path);
// ExtractFilePath for a host path, in which '\' is a character like any other.
std::string FolderOf(std::string_view path);

// Whether the name ends in ".htm" or ".html", in any case.
bool IsPageName(std::string_view name);
// "a.htm" for "a.html" and the reverse; nothing for a name that is no page.
std::optional<std::string> OtherPageSpelling(std::string_view name);

// Asking the disk. A relative name counts from the current directory.

// True only for a regular file, so that no page can make us read a device or wait on a pipe.
bool FileExists(const std::string& path);
bool DirectoryExists(const std::string& path);

// With a closing slash.
std::string CurrentDirectory();
// Throws EInOutError.
void ChangeDirectory(const std::string& path);

// The host path made absolute, without "." and ".." components.
std::string FullPath(std::string_view path);

// The host path that a DOS name means. A name that is a file's host path already stays as it is.
// Otherwise each component is taken as written if it exists, else ignoring case, and a page that is
// missing is tried in its other spelling. What is not found keeps its spelling, for messages.
std::string ResolveName(std::string_view name);

// What the disk said of its folders while many names were resolved in a row. It may be kept only
// as long as the disk may be taken not to change.
struct FolderListings {
    // The names that each folder holds, as ListFolder gives them.
    std::map<std::string, std::vector<std::string>> Names;
    // How each folder that was looked for is spelled on the disk.
    std::map<std::string, std::string> Folders;
};

// The same for many names in a row: each folder is read once, and remembered in `listings`. A name
// that a folder's listing lacks in every case is not looked for again.
std::string ResolveName(std::string_view name, FolderListings& listings);

// The names of all that a folder holds, ordered ignoring case and then by bytes. A folder that
// cannot be read is empty.
std::vector<std::string> ListFolder(const std::string& path);

}  // namespace tovrik
