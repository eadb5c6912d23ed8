#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "html/frames/framed_view.h"
#include "support/scratch_folder.h"

namespace tovrik::html {

using Names = std::vector<std::string>;

// A frame viewer of 400 by 300 on screen, and a folder for its pages. The mouse works on the
// window, so that Qt picks the widget as it does for a user.
class FramesFixture : public testing::Test {
protected:
    FramesFixture();
    ~FramesFixture() override;

    // A page that has its name for a title. It begins with `start` and goes on for many screens,
    // with the anchor "far" in the middle.
    std::string Page(const std::string& name, std::string_view start = {}) const;
    // The same, beginning with a link.
    std::string LinkPage(const std::string& name, const std::string& linkAttributes) const;
    // Writes a document and loads it.
    void Open(std::string_view content, const std::string& name = "top.htm");
    // "menu.htm" with that link, 100 wide, beside "main.htm" in the frame "Main".
    void OpenMenuAndMain(const std::string& linkAttributes);

    // The viewers on screen, from left to right and from top to bottom.
    std::vector<TPageView*> Viewers() const;
    TPageView& Viewer(std::size_t index) const { return *Viewers().at(index); }
    Names Titles() const;
    // Where the frames of those viewers lie.
    std::vector<QRect> Bounds() const;
    // All viewers that exist once Qt has deleted what was waiting for it.
    std::size_t LiveViewers() const;
    // Without line ends.
    static std::string TextOf(TPageView& viewer);

    QPoint LinkOf(const TPageView& viewer) const;
    void ClickLink(const TPageView& viewer);
    // Opens the viewer's menu and chooses an item. False when that is disabled.
    bool Choose(const TPageView& viewer, const QString& item);

    ScratchFolder Folder;
    Names Errors;
    TFramedView View;
};

}  // namespace tovrik::html
