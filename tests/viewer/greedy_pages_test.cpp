#include <algorithm>

#include <QApplication>
#include <QBuffer>

#include "viewer/reader_fixture.h"

namespace tovrik::viewer {
namespace {

using ViewerGreedyPages = ReaderFixture;

std::string Repeated(std::string_view text, int count) {
    std::string repeated;
    for (int i = 0; i < count; ++i) {
        repeated += text;
    }
    return repeated;
}

std::string TenFrames(const std::string& source) {
    return "<frameset cols='*,*,*,*,*,*,*,*,*,*'>" + Repeated("<frame src=" + source + '>', 10) +
           "</frameset>";
}

TEST_F(ViewerGreedyPages, FramesShareOneBudgetWhichEachLoadRenews) {
    OpenBook({{"frames.htm", TenFrames("big.htm")},
              {"big.htm", "<title>Big</title><!" + std::string(5 << 20, ' ') + '>'}});
    for (int i = 0; i < 2; ++i) {
        Go("frames.htm");
        EXPECT_EQ(std::ranges::count(FrameTitles(), "Big"), 3);
        EXPECT_EQ(FrameTitles().back(), "*** ERROR MESSAGE ***");
    }
}

TEST_F(ViewerGreedyPages, DecodedPicturesCountUntilTheEventLoopRuns) {
    // A small file, and a sixth of the budget when it is decoded.
    QImage image(4800, 4800, QImage::Format_Mono);
    image.fill(0);
    QBuffer file;
    image.save(&file, "PNG");
    Folder.Write("vast.png", file.data().toStdString());
    Go(Folder.Write("a.htm", ""));
    const auto load = [this] {
        return View.OnBitmapRequest(*View.GetActiveViewer(), "vast.png").Bitmap != nullptr;
    };
    for (int i = 0; i < 6; ++i) {
        EXPECT_TRUE(load());
    }
    EXPECT_FALSE(load());
    QApplication::processEvents();
    EXPECT_TRUE(load());
}

TEST_F(ViewerGreedyPages, BrokenPictureIsTriedOnceAndAMissingOneNever) {
    OpenBook({{"index.htm", Repeated("<img src=a/bad.png><img src=A\\bad.png><img src=no.png>", 9) +
                                "<p><img src=red.png>"},
              {"a/bad.png", "no picture"},
              {"red.png", Picture(Qt::red)}});
    std::erase_if(Window.Status, [](const auto& text) { return !text.starts_with("Extracting"); });
    EXPECT_THAT(Window.Status, testing::ElementsAre("Extracting index.htm", "Extracting a/bad.png",
                                                    "Extracting red.png"));
}

TEST_F(ViewerGreedyPages, FramesWithTheSameFaultShowOneMessage) {
    // Like a real message box, this lets the waiting events through.
    struct WaitingPrompts : ScriptedPrompts {
        void ShowError(const std::string& text) override {
            ScriptedPrompts::ShowError(text);
            QApplication::sendPostedEvents();
        }
    } user;
    html::TFramedView view;
    Reader reader(view, Window, Window, user, Ini);
    view.resize(400, 300);
    view.show();
    Folder.Write("wide.htm", "<table><tr>" + Repeated("<td>x", 40));
    for (const std::size_t count : {1U, 2U}) {
        reader.OpenFile(Folder.Write("frames.htm", TenFrames("wide.htm")));
        QApplication::processEvents();
        EXPECT_EQ(user.Errors, Texts(count, "Table has too many Columns"));
    }
}

}  // namespace
}  // namespace tovrik::viewer
