#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/file_system.h"

namespace tovrik {

// The host's disks, with failures to order. It must outlive the files that it opens.
//
//     for (int n = 0;; ++n) {
//         FailingFileSystem files;
//         files.FailOperation(n);
//         ...
//         if (!files.HasFailed()) { break; }
//     }
class FailingFileSystem final : public FileSystem {
public:
    // The operation that comes after `skipped` more fails, on a file or on the file system. A
    // write that fails leaves half of its bytes behind.
    void FailOperation(int skipped);
    // So do all after it: the disk sees what it would if the program were killed there.
    void FailFromOperation(int skipped);
    void StopFailing();

    // Whether one of the failures ordered above has happened.
    bool HasFailed() const { return FHasFailed; }

    // Told the function's name before each operation. It may throw EInOutError, or change the disk.
    std::function<void(std::string_view operation, const std::string& path)> OnOperation;

    std::optional<FileStatus> Status(const std::string& path) override;
    std::unique_ptr<File> Open(const std::string& path) override;
    std::unique_ptr<File> Create(const std::string& path) override;
    void Rename(const std::string& from, const std::string& to) override;
    void Link(const std::string& from, const std::string& to) override;
    void Remove(const std::string& path) override;
    void MakeFolders(const std::string& path) override;
    void SyncFolder(const std::string& path) override;

private:
    class FailingFile;

    // Throws if this operation is to fail.
    void Admit(std::string_view operation, const std::string& path);

    FileSystem& Host = HostFileSystem();
    int Count = 0;
    int FirstFailure = 0;
    int LastFailure = -1;
    bool FHasFailed = false;
};

}  // namespace tovrik
