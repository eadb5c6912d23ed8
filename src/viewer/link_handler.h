#pragma once

#include <string>

#include "html/frames/framed_view.h"
#include "viewer/document_source.h"
#include "viewer/media_links.h"
#include "viewer/navigator.h"
#include "viewer/reader_window.h"

namespace tovrik::viewer {

// Follows every link of a page; the frames never follow one by themselves. Throws as the navigator
// does.
class LinkHandler {
public:
    // All must outlive this object.
    LinkHandler(html::TFramedView& view, Navigator& navigator, DocumentSource& source,
                ReaderWindow& window, ProgressPanel& status, Prompts& user);

    void HotSpotTargetClick(const std::string& target, const std::string& url);
    void HotSpotTargetCovered(const std::string& target, const std::string& url);
    // Sends a file, with its anchor, to another viewer.
    void BlankWindowRequest(const std::string& url);

    // The link names an entry of the open book or, without a book, a full path. `frame` is where
    // a picture is shown.
    void OpenMedia(const Link& link, const std::string& frame);

private:
    // The frame is the one that the link goes to, as LoadTargetFromFile names it.
    void Follow(const Link& link, const std::string& frame);
    // Such a link takes the whole window unless it names a frame: one that opens or closes a book,
    // as the frames beside it would show pages of a book that is closed, and one to a file that a
    // frame does not show, such as a text.
    bool LeavesTheFrames(const Link& link) const;
    // A name of the open book counts from the folder of the page that holds the link, the file
    // `holder`, where the book has such an entry.
    Link ReadLink(const std::string& url, const std::string& holder) const;
    // For a link to a book with the entry in it, "book!entry".
    void FollowInner(const Link& link, const std::string& frame);
    void FollowToBook(const Link& link, const std::string& frame);
    void FollowToFile(const Link& link, const std::string& frame);
    void FollowToEntry(const Link& link, const std::string& frame);
    void FollowToAnchor(const std::string& dest, const std::string& frame);
    void RefuseScheme(const std::string& url, const std::string& frame);
    bool Exists(const std::string& name) const;
    bool IsOnDisk(const std::string& name) const;
    // The host path of a name that the page which holds the link means.
    std::string ExpandFileName(const std::string& name) const;

    html::TFramedView& View;
    Navigator& Pages;
    DocumentSource& Source;
    ReaderWindow& Window;
    ProgressPanel& Status;
    MediaLinks Media;
};

}  // namespace tovrik::viewer
