/*
 * Builds the parts of a viewer around a frame view and joins them through callbacks: clicks and
 * covered links go to the link handler, picture requests to the document source, history changes
 * to the navigator. The navigator in turn reports media, missing index pages and troubled books
 * back through handlers set here. Addresses from the command line, typed text or a file path all
 * end in the navigator. Settings are loaded during construction and written back by Finish, which
 * reads some of them from the view, so the view must still exist then.
 */
#include "viewer/reader.h"

#include <memory>
#include <utility>

#include <QScopedValueRollback>

#include "html/document/left_out.h"
#include "platform/text.h"
#include "ui/guard.h"

namespace tovrik::viewer {
namespace {

constexpr int kFrameSetsInHistory = 4;

// While the box waits, any number of other frames may report the same fault. Each has a copy of
// this handler.
html::TErrorEvent OneBoxForEachFault(Prompts& user) {
    // The text is held by a shared pointer because copying the handler copies the lambda: all
    // copies must see the same message on show.
    return [&user, onShow = std::make_shared<std::string>()](const std::string& message) {
        if (message != *onShow) {
            // Set for as long as ShowError runs and put back even if it throws, so the same fault
            // can be shown again once its box has closed. A different message that arrives
            // meanwhile gets a box of its own.
            const QScopedValueRollback showing(*onShow, message);
            user.ShowError(message);
        }
    };
}

}  // namespace

// Members are set up in the order the class declares them, not the order written here. The
// declarations must therefore keep SettingsFile before FSettings, that before FSource, and FSource
// before the navigator, links and lists that are given it.
Reader::Reader(html::TFramedView& view, ReaderWindow& window, ProgressPanel& status, Prompts& user,
               std::string iniFileName)
    : View(view),
      SettingsFile(std::move(iniFileName)),
      FSettings(LoadSettings(SettingsFile)),
      FSource(FSettings, status),
      FPages(view, FSource, window, status),
      Links(view, FPages, FSource, window, status, user),
      FLists(FPages, FSource, window, Bookmarks(SettingsFile)) {
    // A frame would remember pictures by their names, which mean others in the next book or folder.
    View.SetSettings({.Defaults = FSettings.Page,
                      .ViewImages = FSettings.ShowImages,
                      .ImageCacheCount = 0,
                      .Memory = FSource.Memory()});
    View.SetHistoryMaxCount(kFrameSetsInHistory);
    FPages.OnMediaAddress = [this](const Link& link) { Links.OpenMedia(link, ""); };
    FPages.OnMissingIndexPage = [this] { FLists.PickFromContents(); };
    // The handlers keep a reference to the prompts, which must therefore outlive them.
    FPages.OnDamagedBook = [&user](const std::string& book) {
        user.ShowError(book +
                       " is damaged, or is not a book.\n\nOnly the pages that could be read "
                       "before the damage can be shown.");
    };
    FPages.OnCutBook = [&user](const std::string& book) {
        user.ShowError(book +
                       " has more entries than the viewer can hold in memory.\n\nOnly the pages "
                       "among its first entries, as many as fit, can be shown.");
    };
    FPages.OnChangedBook = [&user](const std::string& book) {
        user.ShowError(book +
                       " has been written over while it was open.\n\nIts pages are now read as "
                       "it is; those that cannot be read show an error.");
    };
    ConnectView(user);
}

Reader::~Reader() {
    // The view lives on, and may still lay its pages out.
    View.OnHotSpotTargetClick = nullptr;
    View.OnHotSpotTargetCovered = nullptr;
    View.OnBlankWindowRequest = nullptr;
    View.OnHistoryChange = nullptr;
    View.OnBitmapRequest = nullptr;
    View.FrameHook = nullptr;
}

void Reader::ConnectView(Prompts& user) {
    View.OnHotSpotTargetClick = [this, &user](auto&, const auto& target, const auto& url) {
        RunGuarded(user, [&] { Links.HotSpotTargetClick(target, url); });
        // The answer is true whatever HotSpotTargetClick made of the address.
        return true;
    };
    View.OnHotSpotTargetCovered = [this](auto&, const auto& target, const auto& url) {
        Links.HotSpotTargetCovered(target, url);
    };
    View.OnBlankWindowRequest = [this](auto&, const auto&, const auto& url) {
        Links.BlankWindowRequest(url);
    };
    View.OnHistoryChange = [this](auto&) { FPages.FramedViewHistoryChange(); };
    View.OnBitmapRequest = [this](const auto& sender, const auto& src) {
        return FSource.LoadPicture(sender, src);
    };
    // A page that leaves something out says so again each time it is come back to.
    View.OnError = [this, box = OneBoxForEachFault(user)](const std::string& message) {
        // Messages of other kinds go to the box each time and are not remembered. One about
        // something left out passes only if emplace adds it as new: the first visit to a page
        // tells of it, and coming back to that page with the same message stays silent.
        if (!html::TellsWhatWasLeftOut(message) ||
            ToldOf.emplace(FPages.CurrentDocument(), message).second) {
            box(message);
        }
    };
}

void Reader::OpenCommandLine(const std::vector<std::string>& arguments) {
    // Two arguments with a temporary file first mean a page handed over by another viewer, the
    // second being the address it came from. Otherwise the first argument is opened as an address
    // and any further ones are ignored.
    if (arguments.size() > 1 && tHTMLfile::IsTemporary(arguments[0])) {
        FPages.TakeOver(arguments[0], arguments[1]);
    } else if (!arguments.empty()) {
        FPages.Navigate(arguments[0]);
    }
}

void Reader::OpenTypedAddress(const std::string& text) {
    // Upper case makes the test match any spelling, and anywhere in the text: "guide.ebk" closes
    // the open book first. Text without it, such as "page2.htm", leaves the book open while
    // Navigate looks for the address.
    if (Contains(UpperCase(text), ".EBK")) {
        FPages.CloseBook(Navigator::ShownPages::StayUntilNextLoad);
    }
    FPages.Navigate(text);
}

void Reader::OpenFile(const std::string& path) {
    // Unlike typed text, a path closes the open book whatever its extension, so Navigate starts
    // with no book open.
    FPages.CloseBook(Navigator::ShownPages::StayUntilNextLoad);
    FPages.Navigate(path);
}

void Reader::Finish() {
    FPages.CloseBook();
    // Both values are fetched from the view before saving, since it holds the ones in use; the
    // file would otherwise get those loaded at the start. The image cache count and the memory set
    // by the constructor are not read back.
    FSettings.Page = View.Settings().Defaults;
    FSettings.ShowImages = View.ViewImages();
    SaveSettings(SettingsFile, FSettings);
}

}  // namespace tovrik::viewer
