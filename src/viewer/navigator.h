#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "html/frames/framed_view.h"
#include "viewer/address.h"
#include "viewer/document_source.h"
#include "viewer/history.h"
#include "viewer/reader_window.h"

namespace tovrik::viewer {

// Opens addresses: finds the book and the document, shows it, and keeps the history. What a book
// lacks ends in an error page. A file or folder that the disk lacks throws EInOutError.
//
// Each load reads the book as its file is now: one that has been replaced or written over since it
// was opened is opened anew.
//
// The current directory follows the book or the page, so relative addresses count from there.
class Navigator {
public:
    // All must outlive this object.
    Navigator(html::TFramedView& view, DocumentSource& source, ReaderWindow& window,
              ProgressPanel& status);

    // Both must be set. The first gets a program, sound, video or picture: an entry of the open
    // book or, without a book, a full path.
    std::function<void(const Link& link)> OnMediaAddress;
    std::function<void()> OnMissingIndexPage;
    // Told once, when it is opened, of a book that is damaged or is none.
    std::function<void(const std::string& book)> OnDamagedBook;
    // Told once likewise of a book that has more entries than the viewer can hold.
    std::function<void(const std::string& book)> OnCutBook;
    // Told when the open book's file has been written over, as the book is opened anew.
    std::function<void(const std::string& book)> OnChangedBook;

    // A target that names no frame sends the page to another viewer.
    void Navigate(const std::string& url, std::string target = "");
    // For a link to a page that LinkHandler has read already: to an entry of the open book or,
    // without a book, to the full path of a file.
    void Show(const Link& link, std::string target);
    // For a name from the open book's contents: that entry, as the book names it, whatever
    // characters the name holds.
    void OpenEntry(const std::string& name);
    // For a place whose frame may be gone: it then takes the whole window.
    void Revisit(const Place& place);
    // For a bookmark, which names a frame by the name in its tag only: the place of a frame without
    // a name would show the page in whatever frame set is on screen. A frame that is not on screen
    // is brought back with the window of the last visit that had it, in the same book; failing
    // that the page takes the whole window.
    void OpenBookmark(Place place);
    // Shows a temporary page, which has no address of its own and stays out of the history.
    void ShowTemporaryPage(const std::string& file, const std::string& target);
    // Takes over a page from another viewer. `address` is where the copy came from; opened from
    // there, the page has its pictures and links, and outlives the other viewer.
    void TakeOver(const std::string& copy, const std::string& address);
    void Reload();

    // Shows the book's comment, unless it is open already. After false no book is open.
    bool OpenBook(const std::string& fileName);
    // The pages that the book showed may stay on screen until the next load, or a navigation that
    // fails, lets them go: such as a book without an index page, whose contents the reader may
    // cancel.
    enum class ShownPages { LetGo, StayUntilNextLoad };
    void CloseBook(ShownPages pages = ShownPages::LetGo);
    // The name that the open book was opened by, as it was written.
    const std::string& BookOpenedAs() const { return OpenedAs; }

    const History& Visited() const { return FHistory; }
    void GoBack();
    void GoForward();
    void GoToVisit(int index);
    // For a program, sound, video or picture that has been opened.
    void RecordMedia(const std::string& address);
    void FramedViewHistoryChange();

    // The document of the frame that the reader last clicked into or scrolled, else of the one
    // opened last, as DocumentSource names it; with the anchor that it was opened at while it still
    // shows, and its frame where the page gave that frame a name.
    Place CurrentPlace() const;
    // The same document, without its anchor and its frame.
    std::string CurrentDocument() const;
    // Tells the names that Navigate would find as they are.
    NameTest KnownNames() const;

private:
    void NavigateTo(const std::string& url, std::string target);
    // Before each load: a book whose file has changed is opened anew, and the page asked for is
    // then read from it. A window whose panel is the target is made again of the new edition, as it
    // stood; should the panel be gone even so, the target becomes the whole window. False, with the
    // error page shown, if it can no longer be opened.
    bool RenewBook(std::string& target);
    // Whether a frame or a set of the window has that name.
    bool IsOnScreen(const std::string& panel) const;
    // A load whose panel went with the pages of a book that was closed takes the whole window, not
    // another viewer's.
    std::string TargetLeft(const std::string& target, bool wasOnScreen) const;
    bool AttachBook(const std::string& fileName);
    void LetGoOfClosedBook();
    void ShowBook(const Address& address, const std::string& target);
    void ShowDocument(const std::string& document, const std::string& target);
    void ShowFile(const std::string& url, const std::string& target);
    void ShowEntry(const std::string& name, const std::string& dest, const std::string& target);
    void ShowPath(const std::string& path, const std::string& dest, const std::string& target);
    void ShowAndRecord(const std::string& file, Place place);
    void Load(const std::string& file, const std::string& target);
    void Shown(std::string file, std::string dest, const std::string& target);
    // The file that the last page this window took came from.
    std::string CurrentFile() const;
    std::string TopAddress() const;
    // What the frame shows, or the whole window for an empty name.
    std::string AddressShownIn(const std::string& frame) const;
    // The window as it is now, for a visit to that place.
    Visit VisitOf(Place page) const;
    std::vector<FrameVisit> FramesShown() const;
    // Before the window changes: the current visit keeps where the reader left its pages.
    void LeaveVisit();
    // Shows the window of a visit again: makes again the sets that are gone and loads only the
    // frames that differ, then puts each page where the reader left it.
    void ShowWindow(const Visit& visit);
    // The file of the page that the frame showed in the visit, for the frame to load in place of
    // its source; nothing if the visit knows no such page.
    std::optional<std::string> FileOfVisit(const Visit& visit, const std::string& frame);
    // Loads the panel's page again. A frame, or a set that a page took over, whose page can no
    // longer be read shows its error page.
    void ReturnPanel(const FrameVisit& panel);
    // Whether the panels that the holder made are those of the visit, taken over where they were.
    bool IsMadeAsIn(const Visit& visit, const std::string& holder) const;
    // Whether the panel shows what it showed in its visit, but for its place in the page.
    bool IsShown(const FrameVisit& panel) const;
    // The last window of the history that had the place's frame, in the place's book.
    std::optional<Visit> LastWindowWith(const Place& place) const;
    // The book of an address; empty for a file of the disk.
    std::string BookOf(const std::string& url) const;

    html::TFramedView& View;
    DocumentSource& Source;
    ReaderWindow& Window;
    ProgressPanel& Status;
    History FHistory;
    std::string OpenedAs;
    // Set while pages are loaded that must not be recorded.
    bool Navigating = false;
    // Whether pages of a book that has been closed may still be on screen.
    bool ShowsClosedBook = false;
    // The last page that this window took: its file, its anchor and its target.
    std::string ShownFile;
    std::string ShownDest;
    std::string ShownTarget;
};

}  // namespace tovrik::viewer
