#include "engine/book_files.h"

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

bool IsBookFile(std::string_view book, std::string_view path) {
    return FolderOf(path) == FolderOf(book) &&
           IsBookFileName(book, path.substr(FolderOf(path).size()));
}

std::vector<FileId> BookFileIds(std::string_view book, FileSystem& files) {
    const std::string folder = FolderOf(book);
    std::vector<FileId> ids;
    // A disk that keeps case may hold several spellings of each name.
    for (const std::string& name : ListFolder(folder.empty() ? "." : folder)) {
        if (IsBookFileName(book, name)) {
            if (const auto status = files.Status(folder + name)) {
                ids.push_back(status->Id);
            }
        }
    }
    return ids;
}

}  // namespace tovrik
