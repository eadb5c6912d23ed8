#pragma once

// The names that a book takes on the disk while it is published. All are host paths.

#include <string>
#include <string_view>
#include <vector>

#include "platform/file_system.h"

namespace tovrik {

// Where a book is written before it takes its name.
std::string OutputPathOf(std::string_view book);
// Where its last version is kept; where that is made, before it takes the backup's name; and where
// the backup before it stays until the book has been replaced.
std::string BackupPathOf(std::string_view book);
std::string BackupOutputPathOf(std::string_view book);
std::string OlderBackupPathOf(std::string_view book);

// The book and those files, of which none may become an entry of the book: it would then grow by
// its own copies at each publish. They are known by their names in the book's folder, in any case,
// and by the identities of the files that those names held when this was made, under any other
// name in any folder. Making it and Holds throw EInOutError.
class BookFiles {
public:
    BookFiles(std::string book, FileSystem& files);

    bool Holds(const std::string& path) const { return IsNamedBy(path) || IsFileOf(path); }
    // By the name alone, which asks nothing of the disk.
    bool IsNamedBy(std::string_view path) const;
    bool IsOne(const FileStatus& status) const;

private:
    bool IsFileOf(const std::string& path) const;

    std::string Book;
    FileSystem& Files;
    std::vector<FileId> Ids;
};

}  // namespace tovrik
