#pragma once

#include <string>
#include <string_view>

#include "html/document/url.h"
#include "platform/paths.h"

namespace tovrik::html {

// UrlToDosName for this host: the result keeps the root of a "file:///" URL and a closing ".html".
std::string LinkToDosName(std::string_view url);

// The host path that a link or picture name means in a page with this BASE, read from
// `currentFile`. A name that is absolute, or any under the base "DosPath", counts by itself; the
// others go behind the base, or without one behind the folder of the file. The file need not exist.
std::string ExpandName(std::string_view name, std::string_view base, std::string_view currentFile);
// The same, with the folders that it reads remembered in `listings`.
std::string ExpandName(std::string_view name, std::string_view base, std::string_view currentFile,
                       FolderListings& listings);

// Parts a host path from the "#anchor" behind it. The path may itself hold '#': it is the longest
// that names a file, and where none does, what comes before the first '#'.
SplitUrl SplitFileName(std::string_view name);

// By extension alone: ".bmp", ".gif", ".jpg", ".png", and whatever begins ".jpeg".
bool IsImageFile(std::string_view name);

// Throws EInOutError, "Can't locate file: " and the path, unless there is such a file.
void RequireFile(const std::string& path);

}  // namespace tovrik::html
