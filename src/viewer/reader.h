#pragma once

#include <set>
#include <string>
#include <vector>

#include "html/frames/framed_view.h"
#include "ui/prompts.h"
#include "viewer/document_source.h"
#include "viewer/link_handler.h"
#include "viewer/navigator.h"
#include "viewer/page_lists.h"
#include "viewer/reader_window.h"
#include "viewer/settings.h"

namespace tovrik::viewer {

// The whole viewer but for its windows: the working classes, wired to each other and to the view.
class Reader {
public:
    // Reads the settings and gives them to the view. The first four must outlive this object.
    Reader(html::TFramedView& view, ReaderWindow& window, ProgressPanel& status, Prompts& user,
           std::string iniFileName);
    ~Reader();
    Reader(const Reader&) = delete;
    Reader& operator=(const Reader&) = delete;

    ViewerSettings& Settings() { return FSettings; }
    DocumentSource& Source() { return FSource; }
    Navigator& Pages() { return FPages; }
    PageLists& Lists() { return FLists; }

    // The first argument is an address. A viewer that sends a temporary page adds, as a second, the
    // address that the page came from.
    void OpenCommandLine(const std::vector<std::string>& arguments);
    // An address that names a book opens it anew, even if it is the open one.
    void OpenTypedAddress(const std::string& text);
    void OpenFile(const std::string& path);

    // Closes the book and saves the settings, with the view's fonts and colours as they are now.
    void Finish();

private:
    void ConnectView(Prompts& user);

    html::TFramedView& View;
    std::string SettingsFile;
    ViewerSettings FSettings;
    DocumentSource FSource;
    Navigator FPages;
    LinkHandler Links;
    PageLists FLists;
    // The pages, each with the message, whose reader has been told why pictures were left out.
    std::set<std::string> PicturesToldOf;
};

}  // namespace tovrik::viewer
