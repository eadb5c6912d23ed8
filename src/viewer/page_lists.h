#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "viewer/bookmarks.h"
#include "viewer/document_source.h"
#include "viewer/navigator.h"
#include "viewer/reader_window.h"

namespace tovrik::viewer {

// The lists from which the user picks a page: history, bookmarks, books and a book's contents.
// Throws as the navigator does.
class PageLists {
public:
    // The first three must outlive this object.
    PageLists(Navigator& navigator, DocumentSource& source, ReaderWindow& window,
              Bookmarks bookmarks);

    void SetBookmark();

    void PickFromHistory();
    void PickBookmark();
    void PickBook();
    // Does nothing while no book is open. Lists as many names as the memory of the pages can take,
    // and says so when that is fewer than the book holds.
    void PickFromContents();

private:
    // The name without its indent.
    std::optional<std::string> PickEntry();
    void PickOutsideBooks(std::string caption, int helpContext);
    using SectionNaming = std::string (*)(std::string_view bookFile);

    // A book's bookmarks are kept in the section of its full path, and are found too in that of
    // the name it was opened by. The first that holds any takes new ones. Where neither holds any,
    // the sections of the former naming are read.
    std::vector<std::string> BookSections(SectionNaming nameOf) const;
    std::string BookSection() const;
    std::vector<std::string> BookMarks() const;
    std::vector<std::string> MarksIn(const std::vector<std::string>& sections) const;
    // Whether the list of books names the open book, by any name.
    bool ListsTheBook() const;

    Navigator& Pages;
    DocumentSource& Source;
    ReaderWindow& Window;
    Bookmarks Marks;
};

}  // namespace tovrik::viewer
