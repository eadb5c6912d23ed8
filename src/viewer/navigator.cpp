#include "viewer/navigator.h"

#include <algorithm>
#include <set>
#include <tuple>
#include <utility>

#include <QScopeGuard>
#include <QScopedValueRollback>

#include "html/view/file_names.h"
#include "platform/errors.h"
#include "platform/paths.h"
#include "platform/text.h"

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

void Navigator::Navigate(const std::string& url, std::string target) {
    try {
        NavigateTo(url, std::move(target));
    } catch (...) {
        LetGoOfClosedBook();
        throw;
    }
}

void Navigator::NavigateTo(const std::string& url, std::string target) {
    if (url.empty()) {
        return;
    }
    const auto updateButtons = qScopeGuard([this] { Window.UpdateNavButtons(); });
    if (!View.IsWindowTarget(target)) {
        Window.SetAddressText(url);
    }
    if (!RenewBook(target)) {
        return;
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
        const bool intoPanel = IsOnScreen(target);
        CloseBook();
        ShowFile(url, TargetLeft(target, intoPanel));
    }
}

void Navigator::Show(const Link& link, std::string target) {
    const auto updateButtons = qScopeGuard([this] { Window.UpdateNavButtons(); });
    if (!View.IsWindowTarget(target)) {
        Window.SetAddressText(link.FilePart + link.Dest);
    }
    if (!RenewBook(target)) {
        return;
    }
    if (Source.IsOpen()) {
        ShowEntry(link.FilePart, link.Dest, target);
    } else {
        ShowPath(link.FilePart, link.Dest, target);
    }
}

void Navigator::OpenEntry(const std::string& name) {
    const auto updateButtons = qScopeGuard([this] { Window.UpdateNavButtons(); });
    Window.SetAddressText(Source.AddressOf(name));
    // Taken for an address, the name could mean a file of the disk or another book.
    if (std::string whole; !RenewBook(whole)) {
        return;
    }
    if (IsMedia(name)) {
        OnMediaAddress({.FilePart = name, .Url = name});
    } else {
        ShowEntry(name, "", "");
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
    // A book without an index page shows its contents first, and the reader may cancel them.
    if (FullPath(address.FilePart) != Source.BookFile()) {
        CloseBook(ShownPages::StayUntilNextLoad);
    }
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
        OnMediaAddress(link);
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
    // Counted from the book's root, as a link of a page there would be.
    ShowEntry(Source.NameIn("", *name), address.Dest, target);
}

void Navigator::ShowEntry(const std::string& name, const std::string& dest,
                          const std::string& target) {
    const std::string file = Source.ExtractPage(name);
    const std::string anchor = dest == "#" ? "" : dest;
    ShowAndRecord(file + anchor, {Source.AddressOfFile(file) + anchor, target});
}

void Navigator::ShowFile(const std::string& url, const std::string& target) {
    // The frames show a picture file by themselves, but would take any other file for a page.
    const Link link = ParseLink(url, KnownNames());
    if (IsMedia(link.FilePart) && RoleOf(link.FilePart) != FileRole::Picture) {
        OnMediaAddress(link.NamingInstead(HostPath(link.FilePart)));
        return;
    }
    const Address address = ParseDocument(url, KnownNames());
    ShowPath(HostPath(address.FilePart), address.Dest, target);
}

void Navigator::ShowPath(const std::string& path, const std::string& dest,
                         const std::string& target) {
    EnterFolderOf(path);
    ShowAndRecord(path + dest, {path + dest, target});
}

void Navigator::ShowAndRecord(const std::string& file, Place place) {
    // The frames of a book that was closed go before the page comes, and with them its panel.
    const bool intoPanel = IsOnScreen(place.Target);
    LetGoOfClosedBook();
    place.Target = TargetLeft(place.Target, intoPanel);
    const bool isShownHere = !View.IsWindowTarget(place.Target);
    // A frame takes pages only; such as a text takes the whole window.
    if (isShownHere && !IsPageName(html::SplitFileName(file).Name)) {
        place.Target.clear();
    }
    const bool records = isShownHere && !Navigating;
    if (records) {
        LeaveVisit();
    }
    Load(file, place.Target);
    if (records) {
        FHistory.RecordPage(VisitOf(std::move(place)));
    }
}

void Navigator::ShowTemporaryPage(const std::string& file, const std::string& target) {
    Load(file, target);
    Window.UpdateNavButtons();
}

void Navigator::Load(const std::string& file, const std::string& target) {
    LetGoOfClosedBook();
    const auto tidyUp = qScopeGuard([this] {
        Source.EndLoad(View.FilesInUse());
        Status.SetCaption("");
    });
    // The frames report this load too, but only the caller knows its address.
    const QScopedValueRollback unrecorded(Navigating, true);
    const bool isShownHere = !View.IsWindowTarget(target);
    View.LoadTargetFromFile(target, file);
    if (isShownHere) {
        html::SplitUrl shown = html::SplitFileName(file);
        Shown(std::move(shown.Name), std::move(shown.Dest), target);
    }
}

void Navigator::Shown(std::string file, std::string dest, const std::string& target) {
    ShownFile = std::move(file);
    ShownDest = std::move(dest);
    ShownTarget = target;
    Window.SetTitle(View.GetDocumentTitle());
    View.FocusFrame(target);
}

void Navigator::Revisit(const Place& place) {
    Navigate(place.Url, View.IsWindowTarget(place.Target) ? "" : place.Target);
}

void Navigator::OpenBookmark(Place place) {
    // HTML keeps the names that begin with '_' for itself, so no tag gives one to a frame.
    if (!place.Target.empty() && !place.Target.starts_with('_') &&
        !View.HasFrameNamed(place.Target)) {
        if (const std::optional<Visit> window = LastWindowWith(place)) {
            LeaveVisit();
            const QScopedValueRollback unrecorded(Navigating, true);
            ShowWindow(*window);
        }
    }
    if (!View.HasFrameNamed(place.Target)) {
        place.Target.clear();
    }
    Navigate(place.Url, place.Target);
}

void Navigator::TakeOver(const std::string& copy, const std::string& address) {
    const std::string file = ParseAddress(address, FileExists).FilePart;
    const bool isAtHand = FileExists(file) && (RoleOf(file) != FileRole::Book || AttachBook(file));
    Navigate(isAtHand ? address : copy);
}

void Navigator::Reload() {
    LetGoOfClosedBook();
    // The pages on screen are copies of the old book's: the window is made again of the new one's,
    // as it stands, and the history keeps it as it was.
    if (!TopAddress().empty() && Source.Change() != BookChange::None) {
        const auto updateButtons = qScopeGuard([this] { Window.UpdateNavButtons(); });
        LeaveVisit();
        const Visit window = VisitOf({Window.AddressText(), ShownTarget});
        if (std::string whole; RenewBook(whole)) {
            const QScopedValueRollback unrecorded(Navigating, true);
            ShowWindow(window);
        }
        return;
    }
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

bool Navigator::RenewBook(std::string& target) {
    const BookChange change = Source.Change();
    if (change == BookChange::None) {
        return true;
    }
    const std::string path = Source.BookFile();
    const std::string openedAs = OpenedAs;
    // The frames show copies of the old edition's pages, which go with it; the window is made again
    // of the new edition's, each where the reader left it, for the page to come into its frame.
    const bool intoPanel = IsOnScreen(target);
    const Visit window = VisitOf({Window.AddressText(), target});
    if (!AttachBook(path)) {
        target = TargetLeft(target, intoPanel);
        ShowAndRecord(Source.MakeErrorPage(kDocumentFailure, path), {path, target});
        return false;
    }
    OpenedAs = openedAs;
    if (change == BookChange::Overwritten && OnChangedBook) {
        OnChangedBook(path);
    }
    if (intoPanel && !window.Frames.empty()) {
        const QScopedValueRollback unrecorded(Navigating, true);
        ShowWindow(window);
    }
    target = TargetLeft(target, intoPanel);
    return true;
}

bool Navigator::IsOnScreen(const std::string& panel) const {
    return View.FrameFile(panel).has_value();
}

std::string Navigator::TargetLeft(const std::string& target, bool wasOnScreen) const {
    return wasOnScreen && !IsOnScreen(target) ? "" : target;
}

bool Navigator::AttachBook(const std::string& fileName) {
    const std::string path = HostPath(fileName);
    CloseBook();
    EnterFolderOf(path);
    if (!Source.Open(path)) {
        return false;
    }
    OpenedAs = fileName;
    View.FrameHook = [this](const std::string& name, const std::string& holder) {
        return Source.ExtractForFrame(name, holder);
    };
    // Pages from the disk would come back with the book's pictures and links.
    View.ClearHistory();
    Window.UpdateNavButtons();
    return true;
}

void Navigator::CloseBook(ShownPages pages) {
    if (!Source.IsOpen()) {
        return;
    }
    Source.Close();
    View.FrameHook = nullptr;
    ShowsClosedBook = true;
    if (pages == ShownPages::LetGo) {
        LetGoOfClosedBook();
    }
    Window.UpdateNavButtons();
}

void Navigator::LetGoOfClosedBook() {
    if (!std::exchange(ShowsClosedBook, false)) {
        return;
    }
    const bool showsBook = tHTMLfile::IsTemporary(View.GetCurrentFile());
    // Its pages would show what has gone, and their links would lead into the next book. Each load
    // lets them go first, so no page of the next book has come yet.
    View.LetGo([](const std::string& file) { return tHTMLfile::IsTemporary(file); });
    if (showsBook) {
        Window.SetTitle(View.GetDocumentTitle());
    }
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
    LeaveVisit();
    const QScopedValueRollback unrecorded(Navigating, true);
    const Visit visit = FHistory.MoveTo(index);
    if (visit.Frames.empty()) {
        Revisit(visit.Page);
    } else {
        ShowWindow(visit);
    }
}

void Navigator::ShowWindow(const Visit& visit) {
    const auto updateButtons = qScopeGuard([this] { Window.UpdateNavButtons(); });
    // A set that is made again reads the pages of the visit, not those that its document names.
    const QScopedValueRollback plan(View.FramePlan,
                                    html::TFramePlan([this, &visit](const std::string& frame) {
                                        return FileOfVisit(visit, frame);
                                    }));
    std::set<std::string> settled;
    if (TopAddress() != visit.Top) {
        Navigate(visit.Top);
        settled.insert("");
    }
    for (const FrameVisit& panel : visit.Frames) {
        if (settled.insert(panel.Holder).second && !IsMadeAsIn(visit, panel.Holder)) {
            // The set is gone: its document makes it again.
            if (panel.Holder.empty()) {
                Navigate(visit.Top);
            } else if (View.FrameFile(panel.Holder)) {
                Navigate(AddressShownIn(panel.Holder), panel.Holder);
            }
        }
        // A panel that is missing even so belongs to a document that has changed since.
        if (View.FrameFile(panel.Frame) && !IsShown(panel)) {
            ReturnPanel(panel);
        }
    }
    for (const FrameVisit& panel : visit.Frames) {
        if (panel.Position && IsShown(panel)) {
            View.SetFramePosition(panel.Frame, *panel.Position);
        }
    }
    const std::string& target = visit.Page.Target;
    Window.SetAddressText(visit.Page.Url);
    Shown(View.FrameFile(target).value_or(View.GetCurrentFile()),
          ParseAddress(visit.Page.Url, KnownNames()).Dest, target);
}

void Navigator::ReturnPanel(const FrameVisit& panel) {
    try {
        Navigate(panel.Url, panel.Frame);
    } catch (const EInOutError&) {
        // As a book's frame does, the frame, or the set that the page took over, tells what it
        // could not read; the others stay.
        View.ShowLoadFailure(panel.Frame,
                             HostPath(ParseDocument(panel.Url, KnownNames()).FilePart));
    }
}

std::optional<std::string> Navigator::FileOfVisit(const Visit& visit, const std::string& frame) {
    const auto panel = std::ranges::find_if(visit.Frames, [&frame](const FrameVisit& shown) {
        return shown.Kind == html::PanelKind::Frame && shown.Frame == frame && !shown.Url.empty();
    });
    if (panel == visit.Frames.end()) {
        return std::nullopt;
    }
    const Address address = ParseAddress(panel->Url, KnownNames());
    // A page that has gone from the disk gives the frame's error page.
    if (RoleOf(address.FilePart) != FileRole::Book) {
        return HostPath(address.FilePart);
    }
    if (!Source.IsOpen() || HostPath(address.FilePart) != Source.BookFile() ||
        address.DocPart.empty()) {
        return std::nullopt;
    }
    return Source.ExtractPage(address.DocPart);
}

bool Navigator::IsMadeAsIn(const Visit& visit, const std::string& holder) const {
    // What the panel made, and whether a page has taken over each set of it.
    const auto madeBy = [&holder](const std::vector<FrameVisit>& panels) {
        std::vector<std::tuple<std::string, html::PanelKind, bool>> made;
        for (const FrameVisit& panel : panels) {
            if (panel.Holder == holder) {
                made.emplace_back(panel.Frame, panel.Kind, panel.Url.empty());
            }
        }
        return made;
    };
    return madeBy(visit.Frames) == madeBy(FramesShown());
}

bool Navigator::IsShown(const FrameVisit& panel) const {
    if (panel.Kind == html::PanelKind::Frame) {
        return AddressShownIn(panel.Frame) == panel.Url;
    }
    // Which page has taken over a set is for the frame inside it to tell.
    return panel.Url.empty() || std::ranges::any_of(FramesShown(), [&](const FrameVisit& now) {
               return now.Kind == html::PanelKind::Set && now.Frame == panel.Frame &&
                      !now.Url.empty();
           });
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
            FHistory.RecordFrameMove(VisitOf({newest, View.GetTarget()}));
        }
    }
    Window.UpdateNavButtons();
}

std::string Navigator::CurrentFile() const {
    return View.FrameFile(ShownTarget).value_or(View.GetCurrentFile());
}

std::string Navigator::CurrentDocument() const {
    return Source.DocumentName(CurrentFile());
}

Place Navigator::CurrentPlace() const {
    const html::TPageView* const page = View.GetActiveViewer();
    const bool readsPage = page != nullptr && !page->CurrentFile().empty();
    const std::string file = readsPage ? page->CurrentFile() : CurrentFile();
    const std::string frame = readsPage ? View.FrameForLink("") : ShownTarget;
    const std::string name = Source.DocumentName(file);
    // A frame without a name of its own could be found again only in the frame set on screen.
    return {name.empty() || file != ShownFile ? name : name + ShownDest,
            View.HasFrameNamed(frame) ? frame : ""};
}

std::string Navigator::TopAddress() const {
    return Source.AddressOfFile(View.GetCurrentFile());
}

std::string Navigator::AddressShownIn(const std::string& frame) const {
    return frame.empty() ? TopAddress() : Source.AddressOfFile(View.FrameFile(frame).value_or(""));
}

Visit Navigator::VisitOf(Place page) const {
    return {std::move(page), TopAddress(), FramesShown()};
}

std::vector<FrameVisit> Navigator::FramesShown() const {
    std::vector<FrameVisit> panels;
    for (html::FrameShown& panel : View.FramesShown()) {
        std::string url = panel.File.empty() ? "" : Source.AddressOfFile(panel.File);
        panels.push_back({std::move(panel.Name), std::move(panel.Holder), panel.Kind,
                          std::move(url), panel.Position});
    }
    return panels;
}

void Navigator::LeaveVisit() {
    FHistory.KeepPlaces(FramesShown());
}

std::optional<Visit> Navigator::LastWindowWith(const Place& place) const {
    const std::vector<Visit>& visits = FHistory.Visits();
    const auto known = std::find_if(visits.rbegin(), visits.rend(), [&](const Visit& visit) {
        return BookOf(visit.Top) == BookOf(place.Url) &&
               std::ranges::any_of(visit.Frames, [&](const FrameVisit& frame) {
                   return frame.Kind == html::PanelKind::Frame &&
                          SameText(frame.Frame, place.Target);
               });
    });
    return known != visits.rend() ? std::optional(*known) : std::nullopt;
}

std::string Navigator::BookOf(const std::string& url) const {
    const std::string file = ParseAddress(url, KnownNames()).FilePart;
    return RoleOf(file) == FileRole::Book ? HostPath(file) : "";
}

}  // namespace tovrik::viewer
