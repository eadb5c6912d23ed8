#pragma once

#include <string>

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
    // Does nothing while no book is open.
    void PickFromContents();

private:
    void PickOutsideBooks(std::string caption, int helpContext);

    Navigator& Pages;
    DocumentSource& Source;
    ReaderWindow& Window;
    Bookmarks Marks;
};

}  // namespace tovrik::viewer
