/*
 * Fills one frame with a viewer, a nested set or an error page, and swaps that content when
 * another page is wanted. The constructor only records the tag's attributes; LoadFiles turns the
 * source into a host path and then branches on whether the file is itself a frame document.
 * LoadPage and SetViewerPosition keep the existing viewer where they can. SetSource marks the
 * source as a host path, after which neither the plan nor the hook is asked about it. UnloadFiles
 * sets the reading position aside, and ReloadFiles needs it to bring the page back.
 */
#include "html/frames/frame.h"

#include <exception>
#include <utility>

#include "html/frames/frame_set.h"
#include "html/frames/framed_view.h"
#include "html/parser/frame_parser.h"
#include "html/view/file_names.h"
#include "platform/file_system.h"
#include "platform/paths.h"
#include "platform/text.h"

namespace tovrik::html {
namespace {

constexpr int kBevelWidth = 2;
// Ends a frame document that names itself.
constexpr int kMaxNestLevel = 4;
// A form control takes a few bytes of source, and as much room and time as a screenful of text.
constexpr std::uint64_t kWeightOfAWidget = 1024;

bool IsTextFile(std::string_view name) {
    return SameText(ExtractFileExt(name), ".txt");
}

// Only pages have anchors; in other names a '#' is just a character.
SplitUrl SourceOf(const std::string& src, std::string_view base) {
    // So "page.htm#top" is split into "page.htm" and "#top", while "notes#1.txt" stays whole.
    SplitUrl source = FileTypeOf(src) == FileType::Html ? SplitURL(src) : SplitUrl{src, {}};
    if (IsAbsolute(source.Name) && FileExists(source.Name)) {
        return source;
    }
    source.Name = LinkToDosName(source.Name);
    if (!source.Name.empty() && ExtractFilePath(source.Name).empty()) {
        source.Name.insert(0, ExtractFilePath(LinkToDosName(base)));
    }
    return source;
}

// Of a file that has just been read, and the widget that shows it.
std::uint64_t WeightOf(const std::string& file, const QWidget& shown) {
    // The search for children is recursive, so inner widgets count too: a file of 3000 bytes shown
    // with 5 widgets weighs 3000 + 5 * 1024 = 8120.
    return HostFileSystem().Status(file).value_or(FileStatus()).Size +
           shown.findChildren<QWidget*>().size() * kWeightOfAWidget;
}

void Tell(const TMouseEvent& handler, QWidget& sender, const QMouseEvent& event) {
    if (handler) {
        handler(sender, event);
    }
}

}  // namespace

// Whatever is neither an image nor ".txt" counts as Html, including a name without an extension.
FileType FileTypeOf(std::string_view name) {
    if (IsImageFile(name)) {
        return FileType::Picture;
    }
    return IsTextFile(name) ? FileType::Text : FileType::Html;
}

TFrame::TFrame(TSubFrameSet& owner, TFrameSet& master, const TAttributeList& attributes,
               std::string_view base)
    : TFrameBase(owner, master, kBevelWidth), OwnerSet(owner) {
    for (const TAttribute& attribute : attributes) {
        switch (attribute.AttrSym) {
            case THtmlSymbol::SymSrc:
                Source =
                    SourceOf(attribute.Utf8Text(), master.FramedView.FrameHookActive() ? "" : base);
                SourceNaming = Naming::AsWritten;
                break;
            case THtmlSymbol::SymName:
                FWinName = attribute.Utf8Text();
                break;
            case THtmlSymbol::SymNoResize:
                NoResize = true;
                break;
            case THtmlSymbol::SymScrolling:
                // Once one attribute has said NO, a later one cannot turn scrolling on again.
                NoScroll = NoScroll || SameText(attribute.AttrText, "NO");
                break;
            default:
                break;
        }
    }
}

std::string TFrame::File() const {
    // A viewer moves in its own history without asking. It has no file under the error page.
    const bool showsFile = FViewer != nullptr && !FViewer->CurrentFile().empty();
    return showsFile ? FViewer->CurrentFile() : Source.Name;
}

std::set<std::string> TFrame::FilesInUse() const {
    std::set<std::string> files = {File()};
    if (FViewer != nullptr) {
        // The source can differ from the viewer's file after the viewer has moved in its own
        // history, so both are kept.
        files.insert(Source.Name);
        for (const HistoryEntry& entry : FViewer->History()) {
            files.insert(entry.File);
        }
    }
    return files;
}

void TFrame::LoadFiles(int nestLevel) {
    // A document that names itself is loaded at levels 0 to 3; at level 4 the frame stays empty.
    if (Source.Name.empty() || nestLevel >= kMaxNestLevel) {
        return;
    }
    if (MasterSet.Overloaded()) {
        MasterSet.LeaveOut();
        return;
    }
    // Only a source of the frame document may give way; a page loaded into the frame stays.
    const TFramedView& view = MasterSet.FramedView;
    std::optional<std::string> planned = view.FramePlan && SourceNaming == Naming::AsWritten
                                             ? view.FramePlan(MasterSet.NameOf(*this))
                                             : std::nullopt;
    if (planned) {
        // The anchor belonged to the source that the plan has replaced.
        Source.Dest.clear();
    }
    // Locate runs outside the try, so an exception from the hook reaches the caller instead of
    // becoming an error page here.
    std::string path = planned ? std::move(*planned) : Locate(Source.Name);
    if (path.empty()) {
        // The error page prints Source.Name, so the source is emptied only afterwards. From then
        // on LoadFiles returns at once.
        ShowErrorPage();  // the host has nothing of that name
        Source = {};
        return;
    }
    SetSource({std::move(path), std::move(Source.Dest)});
    try {
        if (FileTypeOf(Source.Name) == FileType::Html && HasFrameSet(Source.Name)) {
            LoadFrameSet(nestLevel + 1);
        } else {
            CreateViewer();
            ShowSource();
        }
    } catch (const std::exception&) {
        // A set that failed halfway is still in FrameSet; ShowErrorPage discards it before it
        // makes a viewer.
        ShowErrorPage();
    }
}

void TFrame::UnloadFiles() {
    if (FrameSet != nullptr) {
        FrameSet->UnloadFiles();
    } else if (FViewer != nullptr && !ViewerPosition) {
        // The position has to be read before Clear. The test for an earlier position keeps a
        // second unload from overwriting it with that of an emptied viewer.
        ViewerPosition = FViewer->Position();
        FViewer->Clear();
        FViewer->ForgetPictures();
    }
}

void TFrame::ReloadFiles() {
    if (FrameSet != nullptr) {
        FrameSet->ReloadFiles();
    } else if (ViewerPosition) {
        // The place holds a copy of the position, because SetViewerPosition resets the member
        // before it uses its argument.
        SetViewerPosition({File(), *ViewerPosition});
    }
}

bool TFrame::LoadPage(const SplitUrl& page) {
    const std::string file = page.Name.empty() ? File() : page.Name;
    if (!IsPageName(file)) {
        return false;
    }
    // The host of a hook may have put another document into a file of the same name.
    if (FViewer != nullptr && file == FViewer->CurrentFile() &&
        !MasterSet.FramedView.FrameHookActive()) {
        // Taken before the jump, so that the history gets the place that was left and not the one
        // reached.
        const HistoryEntry left = FViewer->CurrentPlace();
        FViewer->PositionTo(page.Dest);
        FViewer->PushHistory(left);
        return true;
    }

    // An exception from here leaves the frame as it was, since neither the source nor the content
    // has changed yet.
    RequireFile(file);
    const bool keepsViewer = FViewer != nullptr && !HasFrameSet(file);
    SetSource({file, page.Dest});
    if (keepsViewer) {
        ShowSource();
        return true;
    }
    // LoadFiles creates new content without discarding the old, so the frame must be emptied
    // first. Share is renewed because LoadFrameSet divides it among the new children.
    FreeContent();
    Share = size();
    LoadFiles(0);
    return false;
}

void TFrame::ShowNothing() {
    FreeContent();
    Source = {};
}

void TFrame::ShowLoadFailure(const std::string& file) {
    SetSource({file, {}});
    ShowErrorPage();
}

void TFrame::SetViewerPosition(const FramePlace& place) {
    // An unloaded viewer has been cleared, so its file must be loaded again even if the name is
    // the same.
    const bool unloaded = std::exchange(ViewerPosition, std::nullopt).has_value();
    try {
        if (unloaded || place.File != FViewer->CurrentFile()) {
            SetSource({place.File, {}});
            ShowSource();
        }
        FViewer->SetPosition(place.Position);
    } catch (const std::exception&) {
        ShowErrorPage();
    }
}

void TFrame::CalcSizes(QSize share) {
    // Kept even without a set, since a frame document loaded later is divided by it.
    Share = share;
    if (FrameSet != nullptr) {
        FrameSet->CalcSizes(share);
    }
}

std::optional<Border> TFrame::BorderAt(QPoint point) {
    return NoResize ? std::nullopt : TFrameBase::BorderAt(point);
}

// A nested set gets the whole frame, a viewer only what the bevel leaves: in a frame of 200 by 100
// it is 196 by 96, placed at (2, 2).
void TFrame::ResizeChildren() {
    if (FrameSet != nullptr) {
        FrameSet->Place(rect());
    } else if (FViewer != nullptr && MasterSet.FramedView.HasSize()) {
        // A viewer that has never had a size puts off its layout.
        FViewer->setGeometry(rect() - (QMargins() + kBevelWidth));
    }
}

void TFrame::BorderMouseDown(const QMouseEvent& event) {
    if (Empty()) {
        Tell(MasterSet.FramedView.OnMouseDown, *this, event);
    } else {
        TFrameBase::BorderMouseDown(event);
    }
}

void TFrame::BorderMouseMove(const QMouseEvent& event) {
    if (Empty()) {
        Tell(MasterSet.FramedView.OnMouseMove, *this, event);
    } else {
        TFrameBase::BorderMouseMove(event);
    }
}

void TFrame::BorderMouseUp(const QMouseEvent& event) {
    if (Empty()) {
        Tell(MasterSet.FramedView.OnMouseUp, *this, event);
    } else {
        TFrameBase::BorderMouseUp(event);
    }
}

std::string TFrame::Locate(const std::string& name) const {
    const TFramedView& view = MasterSet.FramedView;
    // A name that a document of the host's source wrote means what the host says, not a file that
    // happens to lie in the current directory.
    if (view.FrameHookActive() && SourceNaming == Naming::AsWritten) {
        // The answer is returned unchecked; an empty one makes LoadFiles show the error page.
        return view.FrameHook(name, DocumentFile());
    }
    // The current directory need not be the frame document's, and may hold a namesake.
    const bool besideDocument =
        !view.FrameHookActive() && OwnerSet.Base().empty() && ExtractFilePath(name).empty();
    const std::string document = DocumentFile();
    const std::string beside = std::string(ExtractFilePath(document)) + name;
    // The first file that exists wins. For "menu.htm" in a document in C:\book, the file in
    // C:\book is tried before the bare name. When the folder does not apply, both candidates are
    // the same name.
    for (const std::string& candidate : {besideDocument ? beside : name, name}) {
        if (const std::string path = ResolveName(candidate); FileExists(path)) {
            return FullPath(path);
        }
    }
    // Nothing was found, so this path may be missing; the failure then shows up when the file is
    // loaded.
    return view.ExpandFileName(name);
}

std::string TFrame::DocumentFile() const {
    // Sets within one document are passed over. The first TFrame on the way up shows the document
    // that made this frame; without one it is the master set's own file.
    for (QWidget* panel = &OwnerSet; panel != &MasterSet; panel = panel->parentWidget()) {
        if (const auto* frame = dynamic_cast<const TFrame*>(panel)) {
            return frame->File();
        }
    }
    return MasterSet.CurrentFile();
}

void TFrame::CreateViewer() {
    FViewer = new TPageView(this);
    // Only the bevel drags a border, not what the viewer leaves unused.
    FViewer->setAttribute(Qt::WA_NoMousePropagation);
    if (NoScroll) {
        FViewer->SetScrollBars(TScrollStyle::ssNone);
    }
    FViewer->OnEnter = [this](TPageView& sender) { MasterSet.FrameEntered(sender); };
    MasterSet.FramedView.Adopt(*FViewer);
    ResizeChildren();
    FViewer->show();
}

void TFrame::LoadFrameSet(int nestLevel) {
    FrameSet = new TSubFrameSet(*this, MasterSet);
    ParseFrameFile(*FrameSet, Source.Name);
    // Weighed before the children load, so the content of the inner frames counts in their own
    // weights only. They also get their shares before LoadFiles, as an inner frame document
    // divides its share at once.
    FWeight = WeightOf(Source.Name, *FrameSet);
    FrameSet->CalcSizes(Share);
    ResizeChildren();
    FrameSet->show();
    FrameSet->LoadFiles(nestLevel);
}

void TFrame::ShowSource() {
    switch (FileTypeOf(Source.Name)) {
        case FileType::Picture:
            FViewer->LoadImageFile(Source.Name);
            break;
        case FileType::Text:
            FViewer->LoadTextFile(Source.Name);
            break;
        case FileType::Html:
            FViewer->LoadFromFile(Source.Name + Source.Dest);
            break;
    }
    FViewer->SetBase(MasterSet.Base());
    // Weighed after the load, when the page's form controls exist as widgets.
    FWeight = WeightOf(Source.Name, *FViewer);
}

void TFrame::ShowErrorPage() {
    if (FViewer == nullptr) {
        FreeContent();
        CreateViewer();
    }
    // The name may come from a page, so it is escaped: "a<b.htm" appears as text and opens no tag.
    FViewer->LoadFromBuffer(R"(<p><img src="qw%&.bmp" alt="Error"> Can't load )" +
                            QString::fromStdString(Source.Name).toHtmlEscaped().toStdString());
}

void TFrame::FreeContent() {
    if (FViewer != nullptr) {
        // The pointer is cleared before Discard runs, so the frame no longer refers to content
        // that is on its way out.
        MasterSet.Discard(*std::exchange(FViewer, nullptr));
    } else if (FrameSet != nullptr) {
        MasterSet.Discard(*std::exchange(FrameSet, nullptr));
    }
    // A position left behind would send ReloadFiles to a viewer that is gone.
    ViewerPosition.reset();
    FWeight = 0;
}

}  // namespace tovrik::html
