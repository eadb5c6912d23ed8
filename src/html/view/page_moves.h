#pragma once

#include <string>

#include "html/view/page_history.h"
#include "html/view/page_loader.h"

namespace tovrik::html {

// The moves that the history records, and the moves within it.
class PageMoves {
public:
    PageMoves(ViewEvents& events, Viewport& viewport, PageLoader& loader)
        : Events(events), Window(viewport), Loader(loader) {}

    // The name may end in "#anchor".
    void Open(const std::string& fileName, FileType type);
    // Offers the link to the host first.
    void FollowLink(const std::string& url);

    const PageHistory& History() const { return FHistory; }
    void PushHistory(const HistoryEntry& left);
    void SetHistoryIndex(int index);
    void SetHistoryMaxCount(int count);
    void ClearHistory();

private:
    void Open(const SplitUrl& name, FileType type);
    void JumpTo(const std::string& dest);

    ViewEvents& Events;
    Viewport& Window;
    PageLoader& Loader;
    PageHistory FHistory;
};

}  // namespace tovrik::html
