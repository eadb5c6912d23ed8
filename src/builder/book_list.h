#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "builder/formstate.h"
#include "platform/text.h"

namespace tovrik::builder {

// What a book is to hold. It starts with the entries that the book has; one that is taken off the
// list is dropped by Publish. Changes are noted in the state's Modified.
class BookList {
public:
    // Entry names, each with the file that it was picked from: none for an entry of the old book.
    using ItemMap = std::map<std::string, std::string, TextLess>;

    // Both must outlive the list.
    BookList(tFormstate& state, FileSystem& files);

    const ItemMap& Items() const { return FItems; }
    std::vector<std::string> Names() const;

    // Lists files of `folder`, a host path with a closing slash: by their path below the book's
    // folder, else by their whole path. The book and its output are passed over. Returns the number
    // of new items. Throws EInOutError, and then changes nothing.
    std::size_t Include(const std::string& folder, const std::vector<std::string>& fileNames);

    // Returns the number of items removed.
    std::size_t Exclude(const std::vector<std::string>& names);

private:
    tFormstate& State;
    FileSystem& Files;
    ItemMap FItems;
};

}  // namespace tovrik::builder
