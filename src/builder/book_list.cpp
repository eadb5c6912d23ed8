/*
 * Keeps the sorted list of what a book is to hold, beginning with the entries read from its
 * engine. Additions are gathered apart and merged at the end, and changes set the Modified flag
 * that the window's closing question reads.
 */
#include "builder/book_list.h"

#include "builder/source_files.h"
#include "engine/entry_name.h"
#include "engine/name_packer.h"

namespace tovrik::builder {

BookList::BookList(tFormstate& state, FileSystem& files) : State(state), Files(files) {
    tTVRKengine& engine = State.Engine;
    for (auto header = engine.ReadFirst(); header; header = engine.ReadNext()) {
        FItems.try_emplace(FItems.end(), UnpackName(header->Name));
    }
}

std::vector<std::string> BookList::Names() const {
    std::vector<std::string> names;
    names.reserve(FItems.size());
    for (const auto& [name, path] : FItems) {
        names.push_back(name);
    }
    return names;
}

BookList::Inclusion BookList::Include(const std::string& folder,
                                      const std::vector<std::string>& fileNames) {
    // With State.Dir "/books/", the folder "/books/art/" gives "art/", while "/pics/" stays whole.
    const std::string prefix = folder.substr(folder.starts_with(State.Dir) ? State.Dir.size() : 0);
    const SourceFiles sources(State, Files);
    ItemMap picked;
    Inclusion inclusion;
    for (const std::string& fileName : fileNames) {
        if (!FitsEntryName(prefix + fileName)) {
            inclusion.Refused.push_back(folder + fileName);
            continue;
        }
        std::string name = ToEntryName(prefix + fileName);
        // Ignores case, so "Cover.htm" is passed over if "cover.htm" is listed or was picked in
        // this call. It only views `name`, so it must not be used after the move below.
        const EntryNameLess::AnySpelling spelling{name};
        if (!FItems.contains(spelling) && !picked.contains(spelling) &&
            !sources.IsBookFile(folder + fileName)) {
            picked.try_emplace(std::move(name), folder + fileName);
        }
    }
    // Counted before the merge, which moves the items out of `picked`.
    inclusion.Added = picked.size();
    FItems.merge(picked);
    State.Modified = true;
    return inclusion;
}

std::size_t BookList::Exclude(const std::vector<std::string>& names) {
    std::size_t removed = 0;
    for (const std::string& name : names) {
        removed += FItems.erase(name);
    }
    // An empty new book has nothing to lose.
    State.Modified = !FItems.empty() || State.Mode != BookMode::New;
    return removed;
}

}  // namespace tovrik::builder
