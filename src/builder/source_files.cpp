#include "builder/source_files.h"

#include "platform/text.h"

namespace tovrik::builder {

SourceFiles::SourceFiles(const tFormstate& state, FileSystem& files)
    : State(state), Files(files), Own(state.Path(), files) {}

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
    if (Own.IsNamedBy(path)) {
        return std::nullopt;
    }
    const auto status = Files.Status(path);
    if (!status || status->Kind != FileKind::Regular || Own.IsOne(*status)) {
        return std::nullopt;
    }
    return SourceFile{path, ToDosTime(status->Modified)};
}

}  // namespace tovrik::builder
