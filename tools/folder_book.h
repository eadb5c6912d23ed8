#pragma once

#include <string>
#include <vector>

namespace tovrik {

// Publishes every regular file below `folder` under its relative name, in the order of the names.
// Symbolic links are skipped, and a name with a backslash is refused before anything is written.
// A book that is there already is replaced only by a whole new one. Throws std::runtime_error.
void PublishFolder(const std::string& folder, const std::string& book,
                   const std::vector<std::string>& comment = {});

}  // namespace tovrik
