#include "engine/book_files.h"

#include <algorithm>
#include <utility>

#include "platform/paths.h"
#include "platform/text.h"

namespace tovrik {

std::string OutputPathOf(std::string_view book) {
    return ChangeFileExt(book, ".$$$");
}

std::string BackupPathOf(std::string_view book) {
    return ChangeFileExt(book, ".~qz");
}

std::string BackupOutputPathOf(std::string_view book) {
    return BackupPathOf(book) + ".$$$";
}

std::string OlderBackupPathOf(std::string_view book) {
    return BackupPathOf(book) + ".old";
}

namespace {

bool IsBookFileName(std::string_view book, std::string_view name) {
    for (const std::string& own : {std::string(book), OutputPathOf(book), BackupPathOf(book),
                                   BackupOutputPathOf(book), OlderBackupPathOf(book)}) {
        if (SameText(name, std::string_view(own).substr(FolderOf(own).size()))) {
            return true;
        }
    }
    return false;
}

}  // namespace

BookFiles::BookFiles(std::string book, FileSystem& files) : Book(std::move(book)), Files(files) {
    const std::string folder = FolderOf(Book);
    // A disk that keeps case may hold several spellings of each name.
    for (const std::string& name : ListFolder(folder.empty() ? "." : folder)) {
        if (IsBookFileName(Book, name)) {
            if (const auto status = Files.Status(folder + name)) {
                Ids.push_back(status->Id);
            }
        }
    }
}

bool BookFiles::IsNamedBy(std::string_view path) const {
    return FolderOf(path) == FolderOf(Book) &&
           IsBookFileName(Book, path.substr(FolderOf(path).size()));
}

bool BookFiles::IsOne(const FileStatus& status) const {
    return std::ranges::count(Ids, status.Id) > 0;
}

bool BookFiles::IsFileOf(const std::string& path) const {
    const auto status = Files.Status(path);
    return status && IsOne(*status);
}

}  // namespace tovrik
