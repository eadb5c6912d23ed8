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
    const Link link = ReadLink(url);
    Follow(link, LeavesTheFrames(link) ? target : View.FrameForLink(target), url);
}

void LinkHandler::Follow(const Link& link, const std::string& target, const std::string& url) {
    const std::string& name = link.FilePart;
    if (HasScheme(name) && !HasFileScheme(name) && !Exists(name)) {
        RefuseScheme(url, target);
    } else if (RoleOf(name) == FileRole::Book) {
        FollowToBook(link, target);
    } else if (!link.Inner.empty()) {
        Follow(ReadLink(link.Inner), target, link.Inner);
    } else if (name.empty()) {
        FollowToAnchor(link.Dest, target);
    } else if (IsOnDisk(name)) {
        FollowToFile(link, url, target);
    } else {
        FollowToEntry(link, url, target);
    }
}

void LinkHandler::FollowToBook(const Link& link, const std::string& target) {
    const std::string path = ExpandFileName(link.FilePart);
    const std::string address = path + (link.Inner.empty() ? link.Dest : '!' + link.Inner);
    if (View.IsWindowTarget(target) && path != Source.BookFile()) {
        Window.StartViewer({address});
    } else if (!link.Inner.empty() && Pages.OpenBook(path)) {
        Follow(ReadLink(link.Inner), target, link.Inner);
    } else {
        Pages.Navigate(address, target);
    }
}

void LinkHandler::FollowToFile(const Link& link, const std::string& url,
                               const std::string& target) {
    const std::string path = ExpandFileName(link.FilePart);
    if (View.IsWindowTarget(target) && !IsMedia(path)) {
        BlankWindowRequest(path + link.Dest);
        return;
    }
    Pages.CloseBook();
    if (IsMedia(path)) {
        // With the full path the history finds the file after the current directory has moved on.
        OpenMedia({.FilePart = path, .Params = link.Params},
                  path + url.substr(link.FilePart.size()), target);
    } else {
        Pages.Navigate(path + link.Dest, target);
    }
}

void LinkHandler::FollowToEntry(const Link& link, const std::string& url,
                                const std::string& target) {
    if (IsMedia(link.FilePart)) {
        OpenMedia(link, url, target);
    } else if (IsAbsolute(link.FilePart)) {
        // By itself such a name would be the address of a file on disk.
        Pages.Navigate(Source.AddressOf(link.FilePart + link.Dest), target);
    } else {
        Pages.Navigate(link.FilePart + link.Dest, target);
    }
}

void LinkHandler::FollowToAnchor(const std::string& dest, const std::string& target) {
    if (const html::TPageView* const page = View.GetActiveViewer()) {
        if (const std::string address = Source.AddressOfFile(page->CurrentFile());
            !address.empty()) {
            Pages.Navigate(address + dest, target);
        }
    }
}

void LinkHandler::RefuseScheme(const std::string& url, const std::string& target) {
    if (Source.IsOpen()) {
        Pages.Revisit({Source.AddressOf(url), target});
    } else {
        html::RequireFile(url);
    }
}

void LinkHandler::OpenMedia(const Link& link, const std::string& url, const std::string& target) {
    const std::string address = Source.AddressOf(url);
    Window.SetAddressText(DescribeLink(address, target));
    Media.Open(link, address, target);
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
    if (const Origin* const origin = Source.Files().OriginOf(file)) {
        Source.Files().Keep(file);
        if (origin->Kind != Content::ErrorPage) {
            arguments.push_back(Source.AddressOf(origin->Name) + dest);
        }
    }
    Window.StartViewer(arguments);
}

Link LinkHandler::ReadLink(const std::string& url) const {
    return ParseLink(url, [this](const auto& name) { return Exists(name); });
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
    return !IsPageName(name) || (Source.IsOpen() && IsOnDisk(name));
}

bool LinkHandler::Exists(const std::string& name) const {
    return IsOnDisk(name) ? FileExists(ExpandFileName(name)) : Source.FindEntry(name).has_value();
}

bool LinkHandler::IsOnDisk(const std::string& name) const {
    return !Source.IsOpen() || HasFileScheme(name) || RoleOf(name) == FileRole::Book;
}

std::string LinkHandler::ExpandFileName(const std::string& name) const {
    if (!tHTMLfile::IsTemporary(View.GetCurrentFile())) {
        return FullPath(View.ExpandFileName(name));
    }
    // Nothing lies beside a temporary page. Its links count from the book's folder.
    const html::TPageView* const page = View.GetActiveViewer();
    return FullPath(
        html::ExpandName(name, page != nullptr ? page->Base() : "", CurrentDirectory()));
}

}  // namespace tovrik::viewer
