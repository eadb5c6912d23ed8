/*
 * Decides where a clicked link leads and passes it to the navigator, to the media opener or to
 * another viewer. A click is read against the page that holds it, given a frame, and sent through
 * Follow, where the first test that fits picks the way. An entry named inside a book goes through
 * Follow again as a link of its own. What a name means depends on whether Source has a book open,
 * so opening or closing one changes how the next name is read.
 */
#include "viewer/link_handler.h"

#include <vector>

#include "html/view/file_names.h"
#include "platform/paths.h"

namespace tovrik::viewer {

LinkHandler::LinkHandler(html::TFramedView& view, Navigator& navigator, DocumentSource& source,
                         ReaderWindow& window, ProgressPanel& status, Prompts& user)
    : View(view),
      Pages(navigator),
      Source(source),
      Window(window),
      Status(status),
      Media(navigator, source, user) {}

void LinkHandler::HotSpotTargetClick(const std::string& target, const std::string& url) {
    const html::TPageView* const page = View.GetActiveViewer();
    Link link = ReadLink(url, page != nullptr ? page->CurrentFile() : "");
    link.Target = target;
    Follow(link, LeavesTheFrames(link) ? target : View.FrameForLink(target));
}

void LinkHandler::Follow(const Link& link, const std::string& frame) {
    const std::string& name = link.FilePart;
    // Exists is asked as well, so that a name which only looks as if it had a scheme is still
    // followed when it can be found.
    if (HasScheme(name) && !HasFileScheme(name) && !Exists(name)) {
        RefuseScheme(link.Url, frame);
    } else if (RoleOf(name) == FileRole::Book) {
        FollowToBook(link, frame);
    } else if (!link.Inner.empty()) {
        FollowInner(link, frame);
    } else if (name.empty()) {
        FollowToAnchor(link.Dest, frame);
    } else if (IsOnDisk(name)) {
        FollowToFile(link, frame);
    } else {
        FollowToEntry(link, frame);
    }
}

// The entry of a book that the link names counts from the book's root, and goes where the link
// does.
void LinkHandler::FollowInner(const Link& link, const std::string& frame) {
    Link inner = ReadLink(link.Inner, "");
    // The inner link is read from its own text, which says nothing of the target, so the target is
    // carried over.
    inner.Target = link.Target;
    Follow(inner, frame);
}

void LinkHandler::FollowToBook(const Link& link, const std::string& frame) {
    const std::string path = ExpandFileName(link.FilePart);
    // With the inner entry a.htm the address is the book's path and then "!a.htm"; without one,
    // Dest follows the path directly.
    const std::string address = path + (link.Inner.empty() ? link.Dest : '!' + link.Inner);
    if (View.IsWindowTarget(frame) && path != Source.BookFile()) {
        Window.StartViewer({address});
    } else if (!link.Inner.empty() && Pages.OpenBook(path)) {
        // The book has to be open by now, as the entry is looked up in the open book. When
        // OpenBook returns false, the navigator gets the whole address instead.
        FollowInner(link, frame);
    } else {
        Pages.Navigate(address, frame);
    }
}

void LinkHandler::FollowToFile(const Link& link, const std::string& frame) {
    const std::string path = ExpandFileName(link.FilePart);
    if (View.IsWindowTarget(frame) && !IsMedia(path)) {
        // This returns before CloseBook, so a book that is open here stays open while the other
        // viewer gets the file.
        BlankWindowRequest(path + link.Dest);
        return;
    }
    Pages.CloseBook();
    // With the full path the history finds the file after the current directory has moved on.
    if (IsMedia(path)) {
        OpenMedia(link.NamingInstead(path), frame);
    } else {
        Pages.Show(link.NamingInstead(path), frame);
    }
}

void LinkHandler::FollowToEntry(const Link& link, const std::string& frame) {
    if (IsMedia(link.FilePart)) {
        OpenMedia(link, frame);
    } else if (IsAbsolute(link.FilePart)) {
        // By itself such a name would be the address of a file on disk.
        Pages.Navigate(Source.AddressOf(link.FilePart + link.Dest), frame);
    } else {
        Pages.Show(link, frame);
    }
}

void LinkHandler::FollowToAnchor(const std::string& dest, const std::string& frame) {
    if (const html::TPageView* const page = View.GetActiveViewer()) {
        // The anchor is added to the address of the page, not to its file name. Without a page or
        // an address the click does nothing.
        if (const std::string address = Source.AddressOfFile(page->CurrentFile());
            !address.empty()) {
            Pages.Navigate(address + dest, frame);
        }
    }
}

void LinkHandler::RefuseScheme(const std::string& url, const std::string& frame) {
    if (Source.IsOpen()) {
        Pages.Revisit({Source.AddressOf(url), frame});
    } else {
        html::RequireFile(url);
    }
}

void LinkHandler::OpenMedia(const Link& link, const std::string& frame) {
    const std::string address = Source.AddressOf(link.Url);
    // Kept so that the old text can be put back when Media.Open returns false.
    const std::string shown = Window.AddressText();
    Window.SetAddressText(DescribeLink(address, link.Target));
    if (!Media.Open(link, address, frame)) {
        Window.SetAddressText(shown);  // the page stays on screen
    }
    // Clears the URL that HotSpotTargetCovered may have left there.
    Status.SetCaption("");
}

void LinkHandler::HotSpotTargetCovered(const std::string& target, const std::string& url) {
    Status.SetCaption(url.empty() ? "" : " URL: " + DescribeLink(url, target));
}

void LinkHandler::BlankWindowRequest(const std::string& url) {
    const auto [file, dest] = html::SplitFileName(url);
    if (!FileExists(file)) {
        return;
    }
    std::vector<std::string> arguments{FullPath(file) + dest};
    // A file with an origin is sent with a second argument, the address it came from: with the
    // anchor #x, the file and #x, then the address and #x. Keep is called before the viewer
    // starts, as that viewer is given this very file. An error page goes by its file alone.
    if (const Origin* const origin = Source.Files().OriginOf(file)) {
        Source.Files().Keep(file);
        if (origin->Kind != Content::ErrorPage) {
            arguments.push_back(Source.AddressOf(origin->Name) + dest);
        }
    }
    Window.StartViewer(arguments);
}

Link LinkHandler::ReadLink(const std::string& url, const std::string& holder) const {
    const auto meant = [&](const std::string& name) {
        return IsOnDisk(name) ? name : Source.NameIn(holder, name);
    };
    // The test looks up the name that is meant, but the parsed link still has the name as written,
    // so the last line puts the meant one in.
    const Link link = ParseLink(url, [&](const auto& name) { return Exists(meant(name)); });
    return link.NamingInstead(meant(link.FilePart));
}

bool LinkHandler::LeavesTheFrames(const Link& link) const {
    const std::string& name = link.FilePart;
    if (name.empty() || IsMedia(name)) {
        return false;
    }
    if (RoleOf(name) == FileRole::Book) {
        return ExpandFileName(name) != Source.BookFile();
    }
    if (HasScheme(name) && !HasFileScheme(name)) {
        return false;  // it ends in an error page
    }
    // With a book open, a page on disk closes the book and so cannot stay among its frames.
    // Without a book the same page can.
    return !IsPageName(name) || (Source.IsOpen() && IsOnDisk(name));
}

bool LinkHandler::Exists(const std::string& name) const {
    return IsOnDisk(name) ? FileExists(ExpandFileName(name)) : Source.FindEntry(name).has_value();
}

bool LinkHandler::IsOnDisk(const std::string& name) const {
    // Without a book every name is a file. With one, a plain a.htm is an entry, and only names
    // with the file scheme and books are on disk.
    return !Source.IsOpen() || HasFileScheme(name) || RoleOf(name) == FileRole::Book;
}

std::string LinkHandler::ExpandFileName(const std::string& name) const {
    const html::TPageView* const page = View.GetActiveViewer();
    if (page == nullptr) {
        return FullPath(View.ExpandFileName(name));
    }
    if (!tHTMLfile::IsTemporary(page->CurrentFile())) {
        return FullPath(page->ExpandFileName(name));
    }
    // Nothing lies beside a temporary page. Its links count from the book's folder.
    return FullPath(html::ExpandName(name, page->Base(), CurrentDirectory()));
}

}  // namespace tovrik::viewer
