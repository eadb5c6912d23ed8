#include "viewer/navigator.h"

#include <QScopeGuard>
#include <QScopedValueRollback>

#include "platform/paths.h"

namespace tovrik::viewer {
namespace {

std::string HostPath(const std::string& name) {
    return FullPath(ResolveName(name));
}

void EnterFolderOf(const std::string& path) {
    ChangeDirectory(std::string(ExtractFilePath(path)));
}

}  // namespace

Navigator::Navigator(html::TFramedView& view, DocumentSource& source, ReaderWindow& window,
                     ProgressPanel& status)
    : View(view), Source(source), Window(window), Status(status) {}

void Navigator::Navigate(const std::string& url, const std::string& target) {
    if (url.empty()) {
        return;
    }
    const auto updateButtons = qScopeGuard([this] { Window.UpdateNavButtons(); });
    if (!View.IsWindowTarget(target)) {
        Window.SetAddressText(url);
    }
    const Address address = ParseAddress(url, KnownNames());
    const std::string name = ParseLink(url, KnownNames()).FilePart;
    const bool isEntry = Source.FindEntry(name).has_value();
    // Such are the addresses of the pages that were read before the book was opened.
    const bool isFullPath = !isEntry && IsAbsolute(name) && FileExists(name);
    if (RoleOf(address.FilePart) == FileRole::Book) {
        ShowBook(address, target);
    } else if (!isEntry && tHTMLfile::IsTemporary(address.FilePart)) {
        ShowTemporaryPage(url, target);
    } else if (Source.IsOpen() && !isFullPath) {
        ShowDocument(url, target);
    } else {
        CloseBook();
        ShowFile(url, target);
    }
}

NameTest Navigator::KnownNames() const {
    return [this](const std::string& name) {
        const bool mayBeOnDisk =
            !Source.IsOpen() || IsAbsolute(name) || RoleOf(name) == FileRole::Book;
        return Source.FindEntry(name) || (mayBeOnDisk && FileExists(ResolveName(name)));
    };
}

void Navigator::ShowBook(const Address& address, const std::string& target) {
    const std::string path = HostPath(address.FilePart);
    const bool namesDocument = !address.DocPart.empty();
    if (OpenBook(address.FilePart)) {
        ShowDocument(namesDocument ? address.DocPart : address.Dest, target);
    } else {
        ShowAndRecord(Source.MakeErrorPage(kDocumentFailure, path),
                      {path + (namesDocument ? '!' + address.DocPart : address.Dest), target});
    }
}

void Navigator::ShowDocument(const std::string& document, const std::string& target) {
    const auto holds = [this](const auto& name) { return Source.FindEntry(name).has_value(); };
    if (const Link link = ParseLink(document, holds); IsMedia(link.FilePart)) {
        OnMediaAddress(link, document);
        return;
    }
    const Address address = ParseDocument(document, holds);
    const std::optional<std::string> name =
        address.FilePart.empty() ? Source.FindIndexPage() : address.FilePart;
    if (!name) {
        Navigating = false;
        OnMissingIndexPage();
        return;
    }
    const std::string file = Source.ExtractPage(*name);
    const std::string anchor = address.Dest == "#" ? "" : address.Dest;
    ShowAndRecord(file + anchor, {Source.AddressOfFile(file) + anchor, target});
}

void Navigator::ShowFile(const std::string& url, const std::string& target) {
    // The frames show a picture file by themselves, but would take any other file for a page.
    const Link link = ParseLink(url, KnownNames());
    if (IsMedia(link.FilePart) && RoleOf(link.FilePart) != FileRole::Picture) {
        const std::string path = HostPath(link.FilePart);
        OnMediaAddress({.FilePart = path, .Params = link.Params},
                       path + url.substr(link.FilePart.size()));
        return;
    }
    const Address address = ParseDocument(url, KnownNames());
    const std::string path = HostPath(address.FilePart);
    EnterFolderOf(path);
    ShowAndRecord(path + address.Dest, {path + address.Dest, target});
}

void Navigator::ShowAndRecord(const std::string& file, const Place& place) {
    const bool isShownHere = !View.IsWindowTarget(place.Target);
    const Visit visit{place, View.FrameFile(place.Target) ? TopAddress() : ""};
    Load(file, place.Target);
    if (isShownHere && !Navigating) {
        FHistory.RecordPage(visit);
    }
}

void Navigator::ShowTemporaryPage(const std::string& file, const std::string& target) {
    Load(file, target);
    Window.UpdateNavButtons();
}

void Navigator::Load(const std::string& file, const std::string& target) {
    const auto tidyUp = qScopeGuard([this] {
        Source.EndLoad(View.FilesInUse());
        Status.SetCaption("");
    });
    // The frames report this load too, but only the caller knows its address.
    const QScopedValueRollback unrecorded(Navigating, true);
    const bool isShownHere = !View.IsWindowTarget(target);
    View.LoadTargetFromFile(target, file);
    if (isShownHere) {
        ShownTarget = target;
        Window.SetTitle(View.GetDocumentTitle());
        View.FocusFrame(target);
    }
}

void Navigator::Revisit(const Place& place) {
    Navigate(place.Url, View.IsWindowTarget(place.Target) ? "" : place.Target);
}

void Navigator::TakeOver(const std::string& copy, const std::string& address) {
    const std::string file = ParseAddress(address, FileExists).FilePart;
    const bool isAtHand = FileExists(file) && (RoleOf(file) != FileRole::Book || AttachBook(file));
    Navigate(isAtHand ? address : copy);
}

void Navigator::Reload() {
    View.Reload();
    View.setFocus();
}

bool Navigator::OpenBook(const std::string& fileName) {
    if (FullPath(fileName) == Source.BookFile()) {
        return true;
    }
    if (!AttachBook(fileName)) {
        return false;
    }
    if (Source.IsDamaged() && OnDamagedBook) {
        OnDamagedBook(Source.BookFile());
    }
    if (Source.IsCut() && OnCutBook) {
        OnCutBook(Source.BookFile());
    }
    Window.ShowComment(Source.Signature());
    return true;
}

bool Navigator::AttachBook(const std::string& fileName) {
    const std::string path = HostPath(fileName);
    CloseBook();
    EnterFolderOf(path);
    if (!Source.Open(path)) {
        return false;
    }
    View.FrameHook = [this](const std::string& name) { return Source.ExtractForFrame(name); };
    // Pages from the disk would come back with the book's pictures and links.
    View.ClearHistory();
    Window.UpdateNavButtons();
    return true;
}

void Navigator::CloseBook() {
    if (!Source.IsOpen()) {
        return;
    }
    const bool showsBook = tHTMLfile::IsTemporary(View.GetCurrentFile());
    Source.Close();
    View.FrameHook = nullptr;
    // Its pages would show what has gone, and their links would lead into the next book.
    View.LetGo([](const std::string& file) { return tHTMLfile::IsTemporary(file); });
    if (showsBook) {
        Window.SetTitle(View.GetDocumentTitle());
    }
    Window.UpdateNavButtons();
}

void Navigator::GoBack() {
    if (FHistory.CanGoBack()) {
        GoToVisit(FHistory.HistIndex() - 1);
    }
}

void Navigator::GoForward() {
    if (FHistory.CanGoForward()) {
        GoToVisit(FHistory.HistIndex() + 1);
    }
}

void Navigator::GoToVisit(int index) {
    const QScopedValueRollback unrecorded(Navigating, true);
    const Visit visit = FHistory.MoveTo(index);
    if (!visit.FrameSet.empty() && visit.FrameSet != TopAddress()) {
        Navigate(visit.FrameSet);
    }
    Revisit(visit.Page);
}

void Navigator::RecordMedia(const std::string& address) {
    if (!Navigating) {
        FHistory.RecordMedia(address);
    }
    Window.UpdateNavButtons();
}

void Navigator::FramedViewHistoryChange() {
    if (!Navigating && !View.History().empty()) {
        if (const std::string& newest = View.History().front().File;
            !tHTMLfile::IsTemporary(newest)) {
            FHistory.RecordFrameMove({newest, View.GetTarget()});
        }
    }
    Window.UpdateNavButtons();
}

Place Navigator::CurrentPlace() const {
    const std::string file = View.FrameFile(ShownTarget).value_or(View.GetCurrentFile());
    return {Source.DocumentName(file), ShownTarget};
}

std::string Navigator::TopAddress() const {
    return Source.AddressOfFile(View.GetCurrentFile());
}

}  // namespace tovrik::viewer
