#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "html/document/attributes.h"
#include "html/document/url.h"
#include "html/frames/frame_base.h"
#include "html/frames/frame_history.h"
#include "html/view/page_view.h"

namespace tovrik::html {

// How a file is shown, by its extension.
FileType FileTypeOf(std::string_view name);

// One FRAME. Once loaded it holds a viewer, or the set of a frame document, or nothing when it has
// no source, lies too deep, or comes after the other frames have taken all that a set may hold.
class TFrame : public TFrameBase {
public:
    // `base` is the BASE of the frame document.
    TFrame(TSubFrameSet& owner, TFrameSet& master, const TAttributeList& attributes,
           std::string_view base);

    TSubFrameSet& OwnerSet;

    const std::string& WinName() const { return FWinName; }
    TPageView* Viewer() const { return FViewer; }
    // The set of the frame document that the frame shows, if it shows one.
    TSubFrameSet* NestedSet() const { return FrameSet; }
    // The file that the frame shows, or is about to.
    std::string File() const;
    std::set<std::string> FilesInUse() const;
    // Roughly what the document it last loaded takes of memory and time, in bytes of page source.
    std::uint64_t Weight() const { return FWeight; }
    // A host path.
    void SetSource(SplitUrl source) {
        Source = std::move(source);
        SourceNaming = Naming::HostPath;
    }

    void LoadFiles(int nestLevel) override;
    void UnloadFiles() override;
    void ReloadFiles() override;

    // Shows another page, or without a name another place in this one; other kinds of file are
    // ignored. True when the viewer has moved, rather than made way. Throws EInOutError.
    bool LoadPage(const SplitUrl& page);
    // Leaves the frame empty, as if it had no source.
    void ShowNothing();
    // Shows the error page of a page that can no longer be read, as for a source that failed.
    void ShowLoadFailure(const std::string& file);
    // Needs a viewer, which is given the file first unless it shows it.
    void SetViewerPosition(const FramePlace& place);

    void CalcSizes(QSize share) override;
    bool CheckFixedSize() const override { return NoResize; }
    std::optional<Border> BorderAt(QPoint point) override;

protected:
    void ResizeChildren() override;
    // An empty frame leaves the mouse to the host.
    void BorderMouseDown(const QMouseEvent& event) override;
    void BorderMouseMove(const QMouseEvent& event) override;
    void BorderMouseUp(const QMouseEvent& event) override;

private:
    bool Empty() const { return FViewer == nullptr && FrameSet == nullptr; }
    // The host path that a source means; it may be missing, and is empty where the hook has nothing
    // of the name. Throws what the hook throws.
    std::string Locate(const std::string& name) const;
    // The frame document that made this frame.
    std::string DocumentFile() const;
    void CreateViewer();
    void LoadFrameSet(int nestLevel);
    void ShowSource();
    void ShowErrorPage();
    void FreeContent();

    // As the tag gave it until the first load, a host path from then on.
    SplitUrl Source;
    enum class Naming { AsWritten, HostPath };
    Naming SourceNaming = Naming::HostPath;
    std::string FWinName;
    bool NoResize = false;
    bool NoScroll = false;
    QSize Share;
    std::uint64_t FWeight = 0;

    TPageView* FViewer = nullptr;
    TSubFrameSet* FrameSet = nullptr;
    // Only while the viewer is unloaded.
    std::optional<ReadingPosition> ViewerPosition;
};

}  // namespace tovrik::html
