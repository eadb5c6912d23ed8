#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "builder/formstate.h"
#include "platform/text.h"

namespace tovrik::builder {

// The order of entry names: ignoring case, and where that ties, by their bytes. A stranger's book
// can hold names that differ only in case, and each is an entry of its own.
struct EntryNameLess {
    using is_transparent = void;

    // Stands for each spelling of the name at once.
    struct AnySpelling {
        std::string_view Name;
    };

    bool operator()(std::string_view a, std::string_view b) const {
        return TextLess()(a, b) || (!TextLess()(b, a) && a < b);
    }
    bool operator()(AnySpelling a, std::string_view b) const { return TextLess()(a.Name, b); }
    bool operator()(std::string_view a, AnySpelling b) const { return TextLess()(a, b.Name); }
};

// What a book is to hold. It starts with the entries that the book has; one that is taken off the
// list is dropped by Publish. Changes are noted in the state's Modified.
class BookList {
public:
    // Entry names, each with the file that it was picked from: none for an entry of the old book.
    using ItemMap = std::map<std::string, std::string, EntryNameLess>;

    // Both must outlive the list. It starts with the book's entries, and throws EInOutError when
    // the book cannot be read.
    BookList(tFormstate& state, FileSystem& files);

    const ItemMap& Items() const { return FItems; }
    std::vector<std::string> Names() const;

    struct Inclusion {
        std::size_t Added = 0;
        // The host paths of files whose names cannot be entry names.
        std::vector<std::string> Refused;
    };

    // Lists files of `folder`, a host path with a closing slash: by their path below the book's
    // folder, else by their whole path. The book, its backup and the drafts of both, and names that
    // are listed already in any case, are passed over. Throws EInOutError, and then changes
    // nothing.
    Inclusion Include(const std::string& folder, const std::vector<std::string>& fileNames);

    // Returns the number of items removed.
    std::size_t Exclude(const std::vector<std::string>& names);

private:
    tFormstate& State;
    FileSystem& Files;
    ItemMap FItems;
};

}  // namespace tovrik::builder
