#include "viewer/page_lists.h"

#include <utility>

namespace tovrik::viewer {
namespace {

constexpr int kBookmarksHelp = 2080;
constexpr int kHistoryHelp = 2090;
constexpr int kBooksHelp = 2100;
constexpr int kContentsHelp = 2110;

constexpr std::string_view kContentsIndent = "  ";

std::string BookmarksCaption(std::string_view section) {
    return std::string("Bookmark List for ").append(section);
}

}  // namespace

PageLists::PageLists(Navigator& navigator, DocumentSource& source, ReaderWindow& window,
                     Bookmarks bookmarks)
    : Pages(navigator), Source(source), Window(window), Marks(std::move(bookmarks)) {}

void PageLists::SetBookmark() {
    const Place place = Pages.CurrentPlace();
    if (place.Url.empty()) {
        return;
    }
    if (!Source.IsOpen()) {
        Marks.AddBookmark(kNonBookSection, place.Text());
        return;
    }
    const std::string section = BookmarkSection(Source.BookFile());
    Marks.AddBookmark(kNonBookSection, Source.BookFile());
    Marks.AddBookmark(section, kIndexPage);
    Marks.AddBookmark(section, place.Text());
}

void PageLists::PickFromHistory() {
    PickList list{"History List for this session", kHistoryHelp};
    for (const Visit& visit : Pages.Visited().Visits()) {
        list.Items.push_back(visit.Page.Text());
    }
    list.Highlighted = Pages.Visited().HistIndex();
    if (const auto index = Window.Pick(list)) {
        Pages.GoToVisit(*index);
    }
}

void PageLists::PickBookmark() {
    if (!Source.IsOpen()) {
        PickOutsideBooks(BookmarksCaption(kNonBookSection), kBookmarksHelp);
        return;
    }
    const std::string section = BookmarkSection(Source.BookFile());
    const PickList list{BookmarksCaption(section), kBookmarksHelp, Marks.LoadBookmarks(section)};
    const auto index = Window.Pick(list);
    if (!index) {
        return;
    }
    const std::string& chosen = list.Items[*index];
    Place place = ParsePlace(chosen, Pages.KnownNames());
    place.Url = chosen == kIndexPage ? Source.BookFile() : Source.AddressOf(place.Url);
    Pages.Revisit(place);
}

void PageLists::PickBook() {
    PickOutsideBooks("List of Books", kBooksHelp);
}

void PageLists::PickOutsideBooks(std::string caption, int helpContext) {
    const PickList list{std::move(caption), helpContext, Marks.LoadBookmarks(kNonBookSection)};
    if (const auto index = Window.Pick(list)) {
        Pages.Revisit(ParsePlace(list.Items[*index], Pages.KnownNames()));
    }
}

void PageLists::PickFromContents() {
    if (!Source.IsOpen()) {
        return;
    }
    PickList list{"Table of Contents for file " + Window.AddressText(), kContentsHelp,
                  Source.EntryNames()};
    for (std::string& item : list.Items) {
        item.insert(0, kContentsIndent);
    }
    if (const auto index = Window.Pick(list)) {
        Pages.Navigate(list.Items[*index].substr(kContentsIndent.size()));
    }
}

}  // namespace tovrik::viewer
