/*
 * Passes file operations on to the host's file system and makes chosen ones fail. Each operation,
 * on the file system or on a file it opened, first goes through Admit, which numbers it and throws
 * if the number lies between FirstFailure and LastFailure. Files share their owner's counter, so
 * one sequence covers everything a program does to the disk. A test can therefore fail operation
 * 0, 1, 2 and so on until a run no longer reaches the failure.
 */
#include "support/failing_file_system.h"

#include <cerrno>
#include <limits>
#include <utility>

#include "platform/errors.h"

namespace tovrik {

class FailingFileSystem::FailingFile final : public File {
public:
    FailingFile(FailingFileSystem& owner, std::string path, std::unique_ptr<File> real)
        : Owner(owner), Path(std::move(path)), Real(std::move(real)) {}

    FileStatus Status() override { return Admitted("Status").Status(); }

    std::size_t Read(std::uint64_t offset, std::span<char> buffer) override {
        return Admitted("Read").Read(offset, buffer);
    }

    void Write(std::uint64_t offset, std::string_view bytes) override {
        // Has to be read first, since Admit sets the flag as it throws.
        const bool wasHealthy = !Owner.HasFailed();
        try {
            Admitted("Write").Write(offset, bytes);
        } catch (const EInOutError&) {
            // Only the first failure leaves a torn write; later ones leave nothing, as if the
            // program were gone. Of 5 bytes, 2 are written. The call goes straight to Real so that
            // it is neither counted nor refused.
            if (wasHealthy) {
                Real->Write(offset, bytes.substr(0, bytes.size() / 2));
            }
            throw;
        }
    }

    void Truncate(std::uint64_t size) override { Admitted("Truncate").Truncate(size); }
    void SetTime(std::time_t modified) override { Admitted("SetTime").SetTime(modified); }

    void SetPermissions(unsigned permissions) override {
        Admitted("SetPermissions").SetPermissions(permissions);
    }

    // No test survives a power cut, so none has to wait for the disk.
    void Sync() override { Admitted("Sync"); }

private:
    File& Admitted(std::string_view operation) {
        Owner.Admit(operation, Path);
        return *Real;
    }

    FailingFileSystem& Owner;
    std::string Path;
    std::unique_ptr<File> Real;
};

void FailingFileSystem::FailOperation(int skipped) {
    // Numbers are absolute and Count is never reset. With Count at 5 and 2 skipped, operations 5
    // and 6 pass and 7 fails.
    FirstFailure = LastFailure = Count + skipped;
    FHasFailed = false;
}

void FailingFileSystem::FailFromOperation(int skipped) {
    FailOperation(skipped);
    LastFailure = std::numeric_limits<int>::max();
}

void FailingFileSystem::StopFailing() {
    // Numbers start at 0, so none is within the range any more. HasFailed keeps its answer.
    LastFailure = -1;
}

void FailingFileSystem::Admit(std::string_view operation, const std::string& path) {
    // Runs before the number is taken, so a callback that calls FailOperation(0) fails this very
    // operation. If it throws, the operation is not counted and HasFailed does not change.
    if (OnOperation) {
        OnOperation(operation, path);
    }
    const int number = Count++;
    if (number >= FirstFailure && number <= LastFailure) {
        FHasFailed = true;
        throw EInOutError(operation, path, EIO);
    }
}

std::optional<FileStatus> FailingFileSystem::Status(const std::string& path) {
    Admit("Status", path);
    return Host.Status(path);
}

std::unique_ptr<File> FailingFileSystem::Open(const std::string& path) {
    // Coming before the host's call, a failure leaves the disk untouched; the same order holds in
    // the functions below.
    Admit("Open", path);
    return std::make_unique<FailingFile>(*this, path, Host.Open(path));
}

std::unique_ptr<File> FailingFileSystem::Create(const std::string& path) {
    Admit("Create", path);
    return std::make_unique<FailingFile>(*this, path, Host.Create(path));
}

void FailingFileSystem::Rename(const std::string& from, const std::string& to) {
    Admit("Rename", from);
    Host.Rename(from, to);
}

void FailingFileSystem::Link(const std::string& from, const std::string& to) {
    Admit("Link", from);
    Host.Link(from, to);
}

void FailingFileSystem::Remove(const std::string& path) {
    Admit("Remove", path);
    Host.Remove(path);
}

void FailingFileSystem::MakeFolders(const std::string& path) {
    Admit("MakeFolders", path);
    Host.MakeFolders(path);
}

void FailingFileSystem::SyncFolder(const std::string& path) {
    Admit("SyncFolder", path);
    Host.SyncFolder(path);
}

}  // namespace tovrik
