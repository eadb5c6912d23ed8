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

bool IsBookFile(std::string_view book, std::string_view path) {
    if (FolderOf(path) != FolderOf(book)) {
        return false;
    }
    const std::string_view name = path.substr(FolderOf(path).size());
    for (const std::string& own : {std::string(book), OutputPathOf(book), BackupPathOf(book),
                                   BackupOutputPathOf(book), OlderBackupPathOf(book)}) {
        if (SameText(name, std::string_view(own).substr(FolderOf(own).size()))) {
            return true;
        }
    }
    return false;
}

}  // namespace tovrik
