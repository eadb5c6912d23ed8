#pragma once

// All the file work that a book's safety depends on goes through these two interfaces, so that a
// test can fail each operation in turn. Paths are host paths. Every call throws EInOutError.

#include <cstdint>
#include <ctime>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace tovrik {

// Equal for two names of one file.
struct FileId {
    std::uint64_t Device = 0;
    std::uint64_t Inode = 0;

    bool operator==(const FileId&) const = default;
};

enum class FileKind { Regular, Folder, Other };

struct FileStatus {
    FileId Id;
    FileKind Kind = FileKind::Other;
    std::uint64_t Size = 0;
    std::time_t Modified = 0;
    unsigned Permissions = 0;  // the nine bits of chmod

    bool IsReadOnly() const { return (Permissions & 0200) == 0; }
};

// An open regular file, closed with this object. Nothing is buffered.
class File {
public:
    virtual ~File() = default;

    virtual FileStatus Status() = 0;

    // Returns the number of bytes read, which is short only at the end of the file.
    virtual std::size_t Read(std::uint64_t offset, std::span<char> buffer) = 0;
    // A failure may leave some of the bytes written.
    virtual void Write(std::uint64_t offset, std::string_view bytes) = 0;
    virtual void Truncate(std::uint64_t size) = 0;

    virtual void SetTime(std::time_t modified) = 0;
    virtual void SetPermissions(unsigned permissions) = 0;

    // Returns once all that was written is on the disk.
    virtual void Sync() = 0;
};

class FileSystem {
public:
    virtual ~FileSystem() = default;

    // Follows symbolic links. Nothing if there is no such file.
    virtual std::optional<FileStatus> Status(const std::string& path) = 0;

    // For reading. Anything but a regular file is refused, without waiting on it.
    virtual std::unique_ptr<File> Open(const std::string& path) = 0;

    // An empty file for writing, locked for as long as it is open. A file that had the name is
    // unlinked, never emptied, so its readers and its other names keep their content. One that is
    // still locked, by any process, is refused.
    virtual std::unique_ptr<File> Create(const std::string& path) = 0;

    // Puts `from` in the place of `to` in one step.
    virtual void Rename(const std::string& from, const std::string& to) = 0;
    // Gives a file a second name, which must be free. Some disks cannot.
    virtual void Link(const std::string& from, const std::string& to) = 0;
    // A file that is gone already is no failure.
    virtual void Remove(const std::string& path) = 0;

    // Makes every missing level.
    virtual void MakeFolders(const std::string& path) = 0;
    // Returns once the folder's names are on the disk.
    virtual void SyncFolder(const std::string& path) = 0;
};

// The real disks.
FileSystem& HostFileSystem();

}  // namespace tovrik
