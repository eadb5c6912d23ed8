#pragma once

#include <string>
#include <vector>

namespace tovrik {

constexpr const char* kFolderBookOwner = "Tovrik";

// Publishes every regular file below `folder` under its relative name, in the order of the names.
// Symbolic links are skipped, and so are the book, its backup and the files that they are written
// to, in any case and under any other name. A name with a backslash is refused before anything is
// written. A book that is there already is replaced only by a whole new one. Throws
// std::runtime_error.
void PublishFolder(const std::string& folder, const std::string& book,
                   const std::vector<std::string>& comment = {},
                   const std::string& owner = kFolderBookOwner);

// The owner that the builder signs with when it is started in `startDir`, which ends in a slash:
// the one that its settings file there names, else the user's login name.
std::string BuilderOwnerName(const std::string& startDir);

}  // namespace tovrik
