#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "html/parser/document_head.h"
#include "html/view/display_settings.h"
#include "html/view/page_history.h"
#include "html/view/selection.h"
#include "html/view/view_events.h"
#include "html/view/viewport.h"
#include "platform/paths.h"

namespace tovrik::html {

// Fills the viewport's document and keeps its layout in step with the size and the settings. While
// it is Processing, handlers may run in the middle of the work: loads are then refused, and changes
// of size and settings wait until the work is done.
class PageLoader {
public:
    using Parse = std::function<DocumentHead(TSectionList& document)>;

    PageLoader(ViewEvents& events, Viewport& viewport, Selection& selection);

    bool Processing() const { return FProcessing; }
    const DocumentHead& Head() const { return FHead; }
    const std::string& CurrentFile() const { return FCurrentFile; }
    HistoryEntry CurrentPlace() const;
    void SetBase(const std::string& base);
    // While the view is Processing, each folder is read once: a page may name thousands of files
    // of a folder that holds thousands more.
    std::string ExpandFileName(std::string_view name) const;

    void LoadFile(const SplitUrl& name, FileType type);
    void LoadFromMemory(const Parse& parse);
    void Clear();
    void ForgetPictures();

    void Layout();
    void SetSettings(const DisplaySettings& settings);
    // Lays out if that is due and the view has ever been given a size.
    void Refresh();
    // Takes the size that the view has now for its real one, and refreshes.
    void Settle();

    // Answers the document's request.
    LoadedPicture FetchPicture(const std::string& name);

private:
    void WhileBusy(const std::function<void()>& work);
    void SetProcessing(bool processing);
    void EmptyDocument();
    void ApplySettings();
    bool LayoutDue();
    void CatchUp();

    ViewEvents& Events;
    Viewport& Window;
    TSectionList& Document;
    Selection& Selected;

    bool FProcessing = false;
    bool Sized = false;
    DisplaySettings Wanted;
    PageDefaults AppliedDefaults;

    DocumentHead FHead;
    std::string FCurrentFile;
    mutable FolderListings Listings;  // of this load or layout
    FileType Type = FileType::Html;
};

}  // namespace tovrik::html
