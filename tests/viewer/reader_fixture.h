#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <QColor>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/scratch_folder.h"
#include "support/scripted_prompts.h"
#include "viewer/reader.h"

namespace tovrik::viewer {

using Texts = std::vector<std::string>;
// Names and contents.
using Entries = std::map<std::string, std::string>;

// A page with this title, long enough to scroll, with the anchor "far" in the middle.
std::string Page(std::string_view title, std::string_view start = {});
// "menu.htm" beside `mainSource` in the larger frame "main".
std::string FrameSet(std::string_view title, std::string_view mainSource);
// A PNG file of one colour.
std::string Picture(QColor color);
// Whether the widget paints that colour anywhere.
bool Shows(QWidget& widget, QColor color);
// From left to right, and from top to bottom.
std::vector<html::TPageView*> VisibleViewers(const QWidget& parent);

// Notes what the reader asks of its window and its status bar.
struct RecordingWindow : ReaderWindow, ProgressPanel {
    std::string AddressText() const override { return Address; }
    void SetAddressText(const std::string& text) override { Address = text; }
    void SetTitle(const std::string& title) override { Title = title; }
    void UpdateNavButtons() override {}
    void ShowComment(const tSignatureBlock& /*signature*/) override { ++Comments; }
    std::optional<int> Pick(const PickList& list) override;
    void StartViewer(const Texts& arguments) override { Viewers.push_back(arguments); }

    void SetCaption(const std::string& caption) override { Status.push_back(caption); }
    void ShowProgress(const std::string& /*ruler*/, const std::string& /*message*/) override {}
    void HideProgress() override {}

    std::string Address;
    std::string Title;
    int Comments = 0;
    std::vector<Texts> Viewers;
    Texts Status;
    std::optional<PickList> LastList;
    // The item that the next list is answered with; without one it is cancelled.
    std::optional<std::string> NextPick;
};

// A whole viewer but for its main window and dialogs. An error box that no test took fails it.
struct TestViewer {
    explicit TestViewer(const std::string& iniFileName);
    ~TestViewer();

    void Go(const std::string& address, const std::string& target = "");
    // As if the link had been clicked in the active frame.
    void Click(const std::string& url, const std::string& target = "");

    Texts FrameTitles() const;
    // Of the active frame.
    std::string Text() const;
    Texts Visits();

    RecordingWindow Window;
    ScriptedPrompts User;
    html::TFramedView View;
    Reader Reading;
    Navigator& Pages = Reading.Pages();
    PageLists& Lists = Reading.Lists();
};

// Gives an environment variable another value for as long as it lives.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const std::string& value);
    ~ScopedVariable();
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    const char* Name;
    QByteArray Before;
};

// A scratch folder that also takes the temporary files, and is all there is on the PATH.
class FolderFixture : public testing::Test {
protected:
    FolderFixture();

    // Returns the book's path. Nothing but the book is left in its folder.
    std::string MakeBook(const std::string& name, const Entries& entries) const;
    // Overwrites the end of the book's last entry.
    void Damage(const std::string& name) const;
    // The paths of all temporary files and folders.
    Texts TemporaryFiles() const;

    ScratchFolder Folder;
    const std::string Ini = Folder.Path("qzviewer.ini");

private:
    ScopedVariable Temporary{"TMPDIR", Folder.Path("tmp")};
    ScopedVariable Programs{"PATH", Folder.Path("bin")};
};

class ReaderFixture : public FolderFixture, protected TestViewer {
protected:
    ReaderFixture() : TestViewer(Ini) {}

    // Makes "Books/Guide.ebk" of these entries and an index page, opens it and returns its path.
    std::string OpenBook(Entries entries = {});
};

}  // namespace tovrik::viewer
