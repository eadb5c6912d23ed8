/*
 * Carries out the file interfaces with POSIX calls. HostDisks works on paths and hands out
 * HostFile objects, which own one descriptor each and work on that, whatever becomes of the name.
 * Failures surface as EInOutError, built from errno or a fixed reason. Writers keep out of each
 * other's way through a lock on the file itself: Create frees the name, makes a new file, locks it
 * and then confirms that the name still leads to it.
 */
#include "platform/file_system.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <utility>

#include "platform/errors.h"

namespace tovrik {
namespace {

constexpr std::string_view kInUse = "It is being written by another window or program";
constexpr std::string_view kNotRegular = "It is not a regular file";

// A zero byte would end the path early, and so name another file.
const char* SystemPath(const std::string& path) {
    return path.find('\0') == std::string::npos ? path.c_str() : "";
}

FileKind KindOf(mode_t mode) {
    if (S_ISREG(mode)) {
        return FileKind::Regular;
    }
    return S_ISDIR(mode) ? FileKind::Folder : FileKind::Other;
}

// The mask drops the file type and the set-ID and sticky bits that st_mode also carries.
FileStatus ToFileStatus(const struct stat& status) {
    return {.Id = {status.st_dev, status.st_ino},
            .Kind = KindOf(status.st_mode),
            .Size = static_cast<std::uint64_t>(status.st_size),
            .Modified = status.st_mtime,
            .Permissions = status.st_mode & 0777};
}

class HostFile final : public File {
public:
    // If the open fails, Check throws and the destructor does not run, so no invalid descriptor is
    // closed. O_CLOEXEC keeps the descriptor out of programs started later.
    HostFile(std::string path, int flags) : Path(std::move(path)) {
        // Without O_NONBLOCK, opening a pipe would wait for its other end.
        Descriptor = open(SystemPath(Path), flags | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0666);
        Check(Descriptor, (flags & O_CREAT) != 0 ? "create file" : "open file");
    }
    ~HostFile() override { close(Descriptor); }
    HostFile(const HostFile&) = delete;
    HostFile& operator=(const HostFile&) = delete;

    FileStatus Status() override {
        struct stat status {};
        Check(fstat(Descriptor, &status), "examine");
        return ToFileStatus(status);
    }

    std::size_t Read(std::uint64_t offset, std::span<char> buffer) override {
        std::size_t done = 0;
        // pread may return less than was asked, so only a count of 0 means the end. A buffer of 10
        // on a file of 6 bytes gets 6, then 0, and the result is 6.
        while (done < buffer.size()) {
            const ssize_t count = TEMP_FAILURE_RETRY(
                pread(Descriptor, &buffer[done], buffer.size() - done, offset + done));
            // This must come before the addition below, where a result of -1 would corrupt the
            // total.
            Check(count, "read");
            if (count == 0) {
                break;
            }
            done += count;
        }
        return done;
    }

    void Write(std::uint64_t offset, std::string_view bytes) override {
        while (!bytes.empty()) {
            const ssize_t count =
                TEMP_FAILURE_RETRY(pwrite(Descriptor, bytes.data(), bytes.size(), offset));
            Check(count, "write");
            // A partial write goes on where it stopped: of 10 bytes for offset 100, if 4 are
            // taken, 6 remain for offset 104.
            bytes.remove_prefix(count);
            offset += count;
        }
    }

    void Truncate(std::uint64_t size) override { Check(ftruncate(Descriptor, size), "write"); }

    void SetTime(std::time_t modified) override {
        // The first entry is the access time, which stays as it is; the second is the modification
        // time.
        const timespec times[] = {{0, UTIME_OMIT}, {modified, 0}};
        Check(futimens(Descriptor, times), "set the date of");
    }

    void SetPermissions(unsigned permissions) override {
        Check(fchmod(Descriptor, permissions), "set the permissions of");
    }

    void Sync() override {
        // EINVAL comes from a disk that has no such notion; there is nothing to wait for.
        if (fsync(Descriptor) != 0 && errno != EINVAL) {
            throw EInOutError("write", Path, errno);
        }
    }

    // False if somebody else holds the lock. A disk without locks has to do without.
    bool TryLock() const {
        // The lock belongs to the open file, not to the process, so a second HostFile in this same
        // process is refused too.
        return flock(Descriptor, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK;
    }

private:
    // Call this straight after the system call, before anything else can change errno.
    void Check(ssize_t result, std::string_view action) const {
        if (result < 0) {
            throw EInOutError(action, Path, errno);
        }
    }

    std::string Path;
    int Descriptor = -1;
};

class HostDisks final : public FileSystem {
public:
    std::optional<FileStatus> Status(const std::string& path) override {
        struct stat status {};
        if (stat(SystemPath(path), &status) == 0) {
            return ToFileStatus(status);
        }
        // These errors mean that the path leads to nothing, as a dangling link does. Others, such
        // as a folder we may not search, leave the question open and so throw.
        if (errno == ENOENT || errno == ENOTDIR || errno == ENAMETOOLONG || errno == ELOOP) {
            return std::nullopt;
        }
        throw EInOutError("examine", path, errno);
    }

    std::unique_ptr<File> Open(const std::string& path) override {
        auto file = std::make_unique<HostFile>(path, O_RDONLY);
        // The check is made on the open descriptor, so the file examined is the very one that will
        // be read.
        if (file->Status().Kind != FileKind::Regular) {
            throw EInOutError("open file", path, kNotRegular);
        }
        return file;
    }

    std::unique_ptr<File> Create(const std::string& path) override {
        FreeName(path);
        // O_EXCL makes this fail if somebody has taken the name again since FreeName.
        auto file = std::make_unique<HostFile>(path, O_RDWR | O_CREAT | O_EXCL);
        Claim(*file, path);
        return file;
    }

    void Rename(const std::string& from, const std::string& to) override {
        if (rename(SystemPath(from), SystemPath(to)) != 0) {
            // Joining the names may allocate and so change errno.
            const int error = errno;
            throw EInOutError("rename", from + " to " + to, error);
        }
    }

    void Link(const std::string& from, const std::string& to) override {
        if (link(SystemPath(from), SystemPath(to)) != 0) {
            const int error = errno;
            throw EInOutError("link", from + " to " + to, error);
        }
    }

    void Remove(const std::string& path) override {
        if (unlink(SystemPath(path)) != 0 && errno != ENOENT) {
            throw EInOutError("delete", path, errno);
        }
    }

    void MakeFolders(const std::string& path) override {
        std::error_code error;
        std::filesystem::create_directories(SystemPath(path), error);
        if (error) {
            throw EInOutError("create folder", path, error.value());
        }
    }

    void SyncFolder(const std::string& path) override {
        // Open would refuse a folder, so a temporary HostFile is used, which closes at the end of
        // the statement.
        HostFile(path, O_RDONLY | O_DIRECTORY).Sync();
    }

private:
    // Until the lock is ours, a rival may still take the name away from the file.
    void Claim(HostFile& file, const std::string& path) {
        // The lock comes first, then the look at the name. If a rival's Create unlinked our new
        // file before we locked it, the lock may still succeed, but the name is now gone or has
        // the rival's inode.
        const auto named = file.TryLock() ? Status(path) : std::nullopt;
        if (!named || named->Id != file.Status().Id) {
            throw EInOutError("create file", path, kInUse);
        }
    }

    void FreeName(const std::string& path) {
        struct stat status {};
        // lstat sees a symbolic link itself, so the link is unlinked and its target stays
        // untouched. A failure here is left for the open in Create to meet.
        if (lstat(SystemPath(path), &status) != 0) {
            return;
        }
        if (!S_ISREG(status.st_mode) && !S_ISLNK(status.st_mode)) {
            throw EInOutError("create file", path, kNotRegular);
        }
        // Declared outside the branch so that the old file stays open and locked until its name is
        // removed. A file that we may not read cannot be opened for this, and so is not replaced.
        std::optional<HostFile> old;
        if (S_ISREG(status.st_mode)) {
            Claim(old.emplace(path, O_RDONLY), path);
        }
        Remove(path);
    }
};

}  // namespace

FileSystem& HostFileSystem() {
    static HostDisks disks;
    return disks;
}

}  // namespace tovrik
