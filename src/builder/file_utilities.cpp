/*
 * Copies and moves files by way of a staged file that takes the target's name only on Commit.
 * MoveFileTo tries a rename first and falls back on CopyFileTo, which settles the target's name,
 * rules out a copy onto itself, and then carries over permissions, content and date in that order.
 * The small attribute and date helpers swallow file errors, while the copy lets them through.
 */
#include "builder/file_utilities.h"

#include <array>
#include <memory>

#include "platform/paths.h"
#include "platform/staged_file.h"

namespace tovrik::builder {

namespace {

constexpr std::size_t kChunkSize = 8192;

StagedFile CreateDestination(FileSystem& files, const std::string& path) {
    try {
        return StagedFile(files, path);
    } catch (const EInOutError& error) {
        // Puts the destination's path in front of the reason, which is kept on a second line.
        throw EInOutError("Cannot create file " + path + '\n' + error.what());
    }
}

void CopyContent(File& from, StagedFile& to) {
    std::array<char, kChunkSize> chunk{};
    std::size_t count = kChunkSize;
    // A read that does not fill the chunk marks the end. A file of exactly 16384 bytes takes three
    // reads: 8192, 8192 and 0.
    for (std::uint64_t offset = 0; count == kChunkSize; offset += count) {
        count = from.Read(offset, chunk);
        to.Append({chunk.data(), count});
    }
}

bool TryRename(FileSystem& files, const std::string& from, const std::string& to) {
    try {
        files.Rename(from, to);
        return true;
    } catch (const EInOutError&) {
        return false;
    }
}

}  // namespace

bool FileHasAttr(FileSystem& files, const std::string& name, std::uint16_t attributes) {
    try {
        const auto status = files.Status(name);
        // Comparing with the whole mask demands every bit, where a test for non-zero would accept
        // one.
        return status && (DosAttributes(*status) & attributes) == attributes;
    } catch (const EInOutError&) {
        return false;
    }
}

void SetFileStamp(FileSystem& files, const std::string& name, DosTime stamp) {
    try {
        files.Open(name)->SetTime(FromDosTime(stamp));
    } catch (const EInOutError&) {
        // The content is what counts.
    }
}

bool IsSameFile(FileSystem& files, const std::string& a, const std::string& b) {
    const auto first = files.Status(a);
    const auto second = files.Status(b);
    // A name with no file behind it has no status, so two missing files do not count as the same.
    return first && second && first->Id == second->Id;
}

void CopyFileTo(FileSystem& files, const std::string& source, const std::string& destination) {
    std::string target = FullPath(destination);
    // For an existing folder the copy goes inside it, under the source's own file name.
    if (FileHasAttr(files, target, kDosDirectory)) {
        target = FullPath(target + '/' + std::string(ExtractFileName(source)));
    }
    if (IsSameFile(files, source, target)) {
        throw EInOutError("copy", source, "The destination is the file itself");
    }

    const std::unique_ptr<File> from = files.Open(source);
    const FileStatus status = from->Status();
    StagedFile to = CreateDestination(files, target);
    if (to.Content().Status().Permissions != status.Permissions) {
        to.Content().SetPermissions(status.Permissions);
    }
    CopyContent(*from, to);
    // Content goes to the disk before the name appears, so that the name does not stand for
    // unfinished data.
    to.Content().Sync();
    to.Commit();
    // Only after Commit does the target's name lead to the new file.
    SetFileStamp(files, target, ToDosTime(status.Modified));
}

void MoveFileTo(FileSystem& files, const std::string& source, const std::string& destination) {
    if (TryRename(files, source, FullPath(destination))) {
        return;
    }
    // Checked before the copy, so that a refused move leaves no second file behind.
    if (FileHasAttr(files, source, kDosReadOnly)) {
        throw EFCantMove(source);
    }
    CopyFileTo(files, source, destination);
    // Reached only if the copy succeeded; an exception above leaves the source in place.
    files.Remove(source);
}

}  // namespace tovrik::builder
