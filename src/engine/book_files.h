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

// Whether `path` names the book or any of those files, in any case of their names. None of them
// may become an entry of the book, which would then grow by its own copies at each publish.
bool IsBookFile(std::string_view book, std::string_view path);

// The identities of the book and of those files, under every case of their names in the book's
// folder. Any other name of one of them, in any folder, is that file too and must stay out as well.
std::vector<FileId> BookFileIds(std::string_view book, FileSystem& files);

}  // namespace tovrik
