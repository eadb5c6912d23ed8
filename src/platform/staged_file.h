#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/file_system.h"

namespace tovrik {

// A file that appears under its name whole or not at all. It is written beside its target under a
// name of its own, and removed again unless it is committed. Every call throws EInOutError.
class StagedFile {
public:
    // A file that is there already hands on its permissions. One that is read-only, or no regular
    // file, is refused.
    StagedFile(FileSystem& files, std::string target);
    ~StagedFile();
    StagedFile(const StagedFile&) = delete;
    StagedFile& operator=(const StagedFile&) = delete;

    void Append(std::string_view bytes);

    // For setting its time, or syncing it, before the commit.
    File& Content() { return *Draft; }

    void Commit();

private:
    FileSystem& Files;
    std::string Target;
    std::string DraftPath;
    std::optional<FileStatus> Replaced;
    std::unique_ptr<File> Draft;
    std::uint64_t Size = 0;
    bool Committed = false;
};

}  // namespace tovrik
