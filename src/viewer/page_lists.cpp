/*
 * Fills pick lists from the history, the bookmarks or a book's entry names, has the window show
 * one, and hands the choice to the navigator as a visit's index, a place or an entry name.
 * Bookmarks lie in named sections: a shared one for pages outside books and for the books
 * themselves, and others named from a book's file. Reading a book's marks may merge several
 * sections, while a new mark goes into a single one. Where the window returns no choice, nothing
 * is opened.
 */
#include "viewer/page_lists.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "html/parser/page_memory.h"
#include "platform/free_memory.h"
#include "platform/paths.h"
#include "platform/text.h"

namespace tovrik::viewer {
namespace {

constexpr int kBookmarksHelp = 2080;
constexpr int kHistoryHelp = 2090;
constexpr int kBooksHelp = 2100;
constexpr int kContentsHelp = 2110;

// Put before each name in PickEntry and cut off again there by its length, so both must use this
// constant.
constexpr std::string_view kContentsIndent = "  ";
// An item in the list, and room for the list to grow by half again.
constexpr std::int64_t kContentsItemCost = 2 * sizeof(std::string);

std::string BookmarksCaption(std::string_view section) {
    return std::string("Bookmark List for ").append(section);
}

}  // namespace

PageLists::PageLists(Navigator& navigator, DocumentSource& source, ReaderWindow& window,
                     Bookmarks bookmarks)
    : Pages(navigator), Source(source), Window(window), Marks(std::move(bookmarks)) {}

// Without a book the place goes straight into the shared section. With one, the book is entered
// there as well, and its own section gets the index page and the place, each unless it is there
// already.
void PageLists::SetBookmark() {
    const Place place = Pages.CurrentPlace();
    if (place.Url.empty()) {
        return;
    }
    if (!Source.IsOpen()) {
        Marks.AddBookmark(kNonBookSection, place.Text());
        return;
    }
    if (!ListsTheBook()) {
        Marks.AddBookmark(kNonBookSection, Source.BookFile());
    }
    // Settled before any mark is written, because BookSection chooses by which sections hold marks
    // at that moment.
    const std::string section = BookSection();
    // The marks of the former section move over with the first mark of the book's own.
    if (Marks.LoadBookmarks(section).empty()) {
        // BookMarks runs once, before the first mark is added. It reads the former sections only
        // while the present ones are empty, so a mark added earlier would hide the old ones for
        // good.
        for (const std::string& mark : BookMarks()) {
            Marks.AddBookmark(section, mark);
        }
    }
    // The marks are read afresh for each value, so a place whose text is kIndexPage itself is
    // added once, not twice.
    for (const std::string& value : {std::string(kIndexPage), place.Text()}) {
        if (const std::vector<std::string> marks = BookMarks();
            std::ranges::find(marks, value) == marks.end()) {
            Marks.AddBookmark(section, value);
        }
    }
}

void PageLists::PickFromHistory() {
    PickList list{"History List for this session", kHistoryHelp};
    // Items keep the order of the visits, since the index picked goes to GoToVisit unchanged:
    // sorting or skipping any would open the wrong visit.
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
    const PickList list{BookmarksCaption(BookSection()), kBookmarksHelp, BookMarks()};
    const auto index = Window.Pick(list);
    if (!index) {
        return;
    }
    const std::string& chosen = list.Items[*index];
    Place place = ParsePlace(chosen, Pages.KnownNames());
    // kIndexPage stands for the book itself, so its file becomes the address. For other marks
    // AddressOf turns the parsed Url into one; the rest of the place stays as parsed.
    place.Url = chosen == kIndexPage ? Source.BookFile() : Source.AddressOf(place.Url);
    Pages.OpenBookmark(place);
}

void PageLists::PickBook() {
    PickOutsideBooks("List of Books", kBooksHelp);
}

// Serves both the list of books and the bookmarks shown while no book is open: the two differ in
// caption and help only, and read the same section.
void PageLists::PickOutsideBooks(std::string caption, int helpContext) {
    const PickList list{std::move(caption), helpContext, Marks.LoadBookmarks(kNonBookSection)};
    if (const auto index = Window.Pick(list)) {
        Pages.OpenBookmark(ParsePlace(list.Items[*index], Pages.KnownNames()));
    }
}

// The section of the full path comes first, which makes it the preferred one. A book opened by
// that very path yields one section, otherwise there may be two; the result is never empty, and
// BookSection relies on that when it calls front().
std::vector<std::string> PageLists::BookSections(SectionNaming nameOf) const {
    std::vector<std::string> sections{nameOf(Source.BookFile())};
    if (std::string openedAs = nameOf(Pages.BookOpenedAs());
        !SameText(openedAs, sections.front())) {
        sections.push_back(std::move(openedAs));
    }
    return sections;
}

std::string PageLists::BookSection() const {
    const std::vector<std::string> sections = BookSections(BookmarkSection);
    const auto holding = std::ranges::find_if(
        sections, [this](const auto& section) { return !Marks.LoadBookmarks(section).empty(); });
    return holding != sections.end() ? *holding : sections.front();
}

std::vector<std::string> PageLists::BookMarks() const {
    std::vector<std::string> marks = MarksIn(BookSections(BookmarkSection));
    // The former naming counts only if the present sections hold nothing at all; the two are never
    // mixed in one result.
    return marks.empty() ? MarksIn(BookSections(FormerBookmarkSection)) : marks;
}

std::vector<std::string> PageLists::MarksIn(const std::vector<std::string>& sections) const {
    std::vector<std::string> marks;
    for (const std::string& section : sections) {
        for (std::string& mark : Marks.LoadBookmarks(section)) {
            // Keeps the first of equal marks and the order of the sections: a, b in one and b, c
            // in the next give a, b, c.
            if (std::ranges::find(marks, mark) == marks.end()) {
                marks.push_back(std::move(mark));
            }
        }
    }
    return marks;
}

bool PageLists::ListsTheBook() const {
    return std::ranges::any_of(Marks.LoadBookmarks(kNonBookSection), [this](const auto& value) {
        // The role is tested first, so only values that name a book are resolved. A relative name
        // and a full path that lead to the same file then compare equal.
        return RoleOf(value) == FileRole::Book && FullPath(ResolveName(value)) == Source.BookFile();
    });
}

void PageLists::PickFromContents() {
    if (!Source.IsOpen()) {
        return;
    }
    // The list and its memory charge end as PickEntry returns, before the chosen page is loaded.
    // That is why the name comes back as a copy.
    std::optional<std::string> chosen = PickEntry();
    // A book's list may have held hundreds of megabytes, in a block for each of its names.
    ReturnFreedMemory();
    if (chosen) {
        Pages.OpenEntry(*chosen);
    }
}

std::optional<std::string> PageLists::PickEntry() {
    PickList list{"Table of Contents for file " + Window.AddressText(), kContentsHelp};
    // The list takes from the memory of the pages, and gives it back when it closes.
    html::MemoryCharge charge(Source.Memory());
    Source.ListEntryNames([&](const std::string& name) {
        std::string item;
        item.reserve(kContentsIndent.size() + name.size());
        item.append(kContentsIndent).append(name);
        // Charged before the item is stored, so a refused name never enters the list. For a name
        // of 5 characters the item has 7 with its indent, and it is the text of 7 that is counted.
        if (!charge.Take(kContentsItemCost + html::PartCost::TextCost(item.size()))) {
            return false;
        }
        list.Items.push_back(std::move(item));
        return true;
    });
    if (const std::size_t entries = Source.EntryCount(); list.Items.size() < entries) {
        list.Note =
            "This book has more entries than the viewer can list in the memory it has "
            "left: the list shows the first " +
            std::to_string(list.Items.size()) + " of " + std::to_string(entries) + '.';
    }
    const auto index = Window.Pick(list);
    if (!index) {
        return std::nullopt;
    }
    // Takes off exactly the two characters added above, rather than trimming, so a name that
    // itself begins with spaces reaches OpenEntry whole.
    return list.Items[*index].substr(kContentsIndent.size());
}

}  // namespace tovrik::viewer
