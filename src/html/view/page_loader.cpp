/*
 * Loads files or in-memory pages into the document and keeps its layout in step with the host's
 * settings and the window's size. Loads and relayouts of a filled document run inside WhileBusy,
 * which refuses nested calls and finishes with CatchUp. Settings wait in Wanted until
 * ApplySettings carries them to the document, which LayoutDue does before each decision to lay
 * out.
 */
#include "html/view/page_loader.h"

#include <utility>

#include <QGuiApplication>
#include <QScopeGuard>
#include <QWindow>

#include "html/parser/parser.h"
#include "html/view/file_names.h"
#include "html/view/finally.h"
#include "html/view/picture_files.h"
#include "platform/paths.h"

namespace tovrik::html {
namespace {

// Not before the window is on screen: loading an animated cursor would hold up the first page.
auto ShowHourglass(const QWidget& view) {
    const QWindow* window = view.window()->windowHandle();
    const bool isSeen = window != nullptr && window->isExposed();
    if (isSeen) {
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    }
    // The caller must hold the guard for as long as the work lasts. It remembers whether a cursor
    // was set, because the window may become exposed meanwhile and Qt's override cursors form a
    // stack.
    return qScopeGuard([isSeen] {
        if (isSeen) {
            QGuiApplication::restoreOverrideCursor();
        }
    });
}

DocumentHead ParseFile(TSectionList& document, const std::string& path, FileType type) {
    switch (type) {
        case FileType::Html:
            return ParseHtmlFile(document, path);
        case FileType::Text:
            ParseTextFile(document, path);
            break;
        case FileType::Picture:
            MakePicturePage(document, path);
            break;
    }
    return {};
}

}  // namespace

PageLoader::PageLoader(ViewEvents& events, Viewport& viewport, Selection& selection)
    : Events(events), Window(viewport), Document(viewport.Document()), Selected(selection) {
    ApplySettings();
}

HistoryEntry PageLoader::CurrentPlace() const {
    return {FCurrentFile, FHead.DocTitle, Window.Position(), Type};
}

void PageLoader::SetBase(const std::string& base) {
    // A base that is already known stays until EmptyDocument resets FHead.
    if (FHead.DocBase.empty()) {
        FHead.DocBase = base;
    }
}

std::string PageLoader::ExpandFileName(std::string_view name) const {
    // Listings serves only within one load; at other times the name is looked up without it.
    if (FProcessing) {
        return ExpandName(name, FHead.DocBase, FCurrentFile, Listings);
    }
    return ExpandName(name, FHead.DocBase, FCurrentFile);
}

void PageLoader::LoadFile(const SplitUrl& name, FileType type) {
    const auto hourglass = ShowHourglass(Window);
    WhileBusy([&] {
        // Has to precede EmptyDocument: if it throws, the old page is still there.
        RequireFile(name.Name);
        EmptyDocument();
        Type = type;
        // Compares the old name with the new one, as the right side is read after the exchange.
        // Loading the same file again does not send the window to the top.
        if (std::exchange(FCurrentFile, FullPath(name.Name)) != FCurrentFile) {
            Window.StartAtTop();
        }
        if (name.Dest.size() > 1) {
            Window.StartAtAnchor(name.Dest);
        }
        Document.AgeImages();
        FHead = ParseFile(Document, FCurrentFile, type);
    });
}

void PageLoader::LoadFromMemory(const Parse& parse) {
    WhileBusy([&] {
        EmptyDocument();
        FCurrentFile.clear();
        Window.StartAtTop();
        Document.AgeImages();
        FHead = parse(Document);
    });
}

void PageLoader::Clear() {
    if (!FProcessing) {
        EmptyDocument();
        Window.StartAtTop();
        Window.LayoutDocument();
    }
}

void PageLoader::EmptyDocument() {
    Window.DiscardLayout();
    Document.Clear();
    ApplySettings();
    // ApplySettings passes on only what the host changed, so without this the colours chosen by
    // the last page would stay. It must come second, since ApplySettings is what brings
    // AppliedDefaults up to date.
    Document.SetDefaultFonts(AppliedDefaults);
    Selected.Reset();
    FHead = {};
}

void PageLoader::ForgetPictures() {
    if (!FProcessing) {
        Document.ForgetPictures();
    }
}

void PageLoader::Layout() {
    WhileBusy([this] { Window.DiscardLayout(); });
}

void PageLoader::SetSettings(const DisplaySettings& settings) {
    // Has to be worked out before Wanted is overwritten.
    const bool fetchesPictures = settings.ViewImages && !Wanted.ViewImages;
    Wanted = settings;
    Window.SetMemoryAccount(settings.Memory);
    Selected.SetEnabled(!settings.NoSelect);
    if (fetchesPictures) {
        const auto hourglass = ShowHourglass(Window);
        // During a load this returns at once, and the CatchUp that ends the load picks up the new
        // settings.
        Refresh();
    } else {
        Refresh();
    }
}

// Only what the host has changed replaces the colours that the page has chosen.
void PageLoader::ApplySettings() {
    const PageDefaults old = std::exchange(AppliedDefaults, Wanted.Defaults);
    PageDefaults defaults = Document.Defaults();
    const auto take = [&](auto PageDefaults::*field) {
        const bool changed = old.*field != AppliedDefaults.*field;
        if (changed) {
            defaults.*field = AppliedDefaults.*field;
        }
        return changed ? 1 : 0;
    };
    // The results are added rather than joined with ||, which would stop at the first change and
    // leave the later fields uncopied. If only FontSize differs, faces is 1 and colors 0: the
    // layout goes, and the page keeps its own colours.
    const int faces = take(&PageDefaults::FontName) + take(&PageDefaults::PreFontName) +
                      take(&PageDefaults::FontSize);
    const int colors = take(&PageDefaults::FontColor) + take(&PageDefaults::HotSpotColor);
    const int background = take(&PageDefaults::Background);

    if (faces > 0 || Document.ShowImages != Wanted.ViewImages) {
        Window.DiscardLayout();
    }
    if (faces + colors > 0) {
        Document.SetDefaultFonts(defaults);
    } else if (background > 0) {
        Document.SetBackgroundColor(defaults.Background);
    }
    // Colours alone need a repaint but no new layout.
    if (colors + background > 0) {
        Window.Panel().update();
    }
    // Set only now, because the test above compares it with the wanted value.
    Document.ShowImages = Wanted.ViewImages;
    Document.SetCacheSize(Wanted.ImageCacheCount);
}

void PageLoader::Refresh() {
    if (FProcessing || !LayoutDue()) {
        return;
    }
    if (Document.Empty()) {
        // An empty document is laid out without WhileBusy, so the host gets no OnProcessing for
        // it.
        CatchUp();
    } else {
        Layout();
    }
}

void PageLoader::Settle() {
    Sized = true;
    Refresh();
}

// More than a question: each call also applies the settings and fits the window to its parent.
// Nothing is due until there is a parent with a size, either set explicitly or confirmed by
// Settle.
bool PageLoader::LayoutDue() {
    ApplySettings();
    Window.FitParent();
    const QWidget* view = Window.parentWidget();
    return view != nullptr && (Sized || view->testAttribute(Qt::WA_Resized)) &&
           Window.NeedsLayout();
}

// A picture request may change the size or the settings, and so undo the layout that made it.
void PageLoader::CatchUp() {
    while (LayoutDue()) {
        Window.LayoutDocument();
    }
}

LoadedPicture PageLoader::FetchPicture(const std::string& name) {
    LoadedPicture picture;
    if (Events.ViewGone()) {
        return picture;
    }
    Events.Guard([&] {
        // A handler of the host replaces the lookup on disk altogether; the file is not tried when
        // the handler finds nothing.
        picture = Events.Assigned(&TPageView::OnBitmapRequest)
                      ? Events.Fire(&TPageView::OnBitmapRequest, name)
                      : LoadImageAndMask(ExpandFileName(name), Wanted.Memory);
    });
    return picture;
}

// Ends with the layout that is due, so that what was read before a failure shows all the same.
void PageLoader::WhileBusy(const std::function<void()>& work) {
    // A call made during other work, as from a host's event handler, is dropped and not queued.
    if (FProcessing) {
        return;
    }
    Finally(
        [&] {
            // Inside the outer Finally, so that the busy state ends even if the host's handler
            // throws here.
            SetProcessing(true);
            Finally(work, [this] { CatchUp(); });
        },
        [this] { SetProcessing(false); });
}

// The flag changes before the event fires: a handler told of the start finds the loader busy,
// while one told of the end may begin another load.
void PageLoader::SetProcessing(bool processing) {
    FProcessing = processing;
    // The disk may change between loads.
    Listings = {};
    Events.Fire(&TPageView::OnProcessing, processing);
}

}  // namespace tovrik::html
