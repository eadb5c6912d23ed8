#pragma once

#include <optional>
#include <string>
#include <vector>

#include "builder/formstate.h"
#include "engine/book_files.h"
#include "platform/dos_time.h"
#include "platform/paths.h"

namespace tovrik::builder {

struct SourceFile {
    std::string Path;
    DosTime DiskFileDate = 0;
};

// Finds the files that a book's entries come from. It remembers what it has seen of the disk, so
// it is made for one command. Every call throws EInOutError.
class SourceFiles {
public:
    SourceFiles(const tFormstate& state, FileSystem& files);

    // The book, its output, its backup, the backup's output or the backup before it, under
    // whatever name and in whatever case. None may become an entry of the book.
    bool IsBookFile(const std::string& path) const { return Own.Holds(path); }

    // Nothing if the entry's file is gone.
    std::optional<SourceFile> Find(const std::string& entryName);

    // Nothing for what cannot be a source.
    std::optional<SourceFile> Examine(const std::string& path) const;

private:
    const tFormstate& State;
    FileSystem& Files;
    const BookFiles Own;
    FolderListings Listings;
};

}  // namespace tovrik::builder
