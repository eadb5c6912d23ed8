#include "builder/source_files.h"

#include <algorithm>

#include "builder/replace_book.h"
#include "platform/text.h"

namespace tovrik::builder {

SourceFiles::SourceFiles(const tFormstate& state, FileSystem& files)
    : State(state), Files(files), OwnFiles(BookFileIds(state.Path(), files)) {}

bool SourceFiles::IsBookFile(const std::string& path) const {
    if (tovrik::IsBookFile(State.Path(), path)) {
        return true;
    }
    const auto status = Files.Status(path);
    return status && IsOwn(*status);
}

std::optional<SourceFile> SourceFiles::Find(const std::string& entryName) {
    std::string written = ToHostSlashes(entryName);
    if (!IsAbsolute(written)) {
        written.insert(0, State.Dir);
    }
    if (auto source = Examine(written)) {
        return source;
    }
    // Where a book has both a.htm and a.html, neither may take the other's file.
    const std::string resolved = ResolveName(written, Listings);
    const auto sibling = OtherPageSpelling(entryName);
    if (sibling && !SameText(resolved, written) && State.Engine.HasEntry(*sibling)) {
        return std::nullopt;
    }
    return Examine(resolved);
}

std::optional<SourceFile> SourceFiles::Examine(const std::string& path) const {
    if (tovrik::IsBookFile(State.Path(), path)) {
        return std::nullopt;
    }
    const auto status = Files.Status(path);
    if (!status || status->Kind != FileKind::Regular || IsOwn(*status)) {
        return std::nullopt;
    }
    return SourceFile{path, ToDosTime(status->Modified)};
}

bool SourceFiles::IsOwn(const FileStatus& status) const {
    return std::ranges::count(OwnFiles, status.Id) > 0;
}

}  // namespace tovrik::builder
