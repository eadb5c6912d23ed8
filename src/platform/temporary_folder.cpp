/*
 * Makes a uniquely named folder under TMPDIR, or under /tmp if that names no existing folder, and
 * deletes it on destruction.
 */
#include "platform/temporary_folder.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>

#include "platform/errors.h"
#include "platform/paths.h"

namespace tovrik {

TemporaryFolder::TemporaryFolder() {
    const char* const chosen = std::getenv("TMPDIR");
    const std::string parent = chosen != nullptr && DirectoryExists(chosen) ? chosen : "/tmp";
    FPath = FullPath(parent + "/tovrik-XXXXXX");
    // mkdtemp replaces the six X in place and needs them last, so the closing slash is added only
    // afterwards.
    if (mkdtemp(FPath.data()) == nullptr) {
        throw EInOutError("create a folder in", parent, errno);
    }
    FPath += '/';
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(FPath, ignored);
}

}  // namespace tovrik
