/*
 * Loads pages that ask for too much memory, work or extraction, and checks that the reader shows
 * what fits, leaves out the rest and says so once. Helpers build the costly input cheaply:
 * repeated tags, blank pictures that compress well, and headers that declare more than the file
 * holds. Most tests go to a page, let the waiting events run, and then compare the collected error
 * messages, because notices may arrive only with those events. Several go back to the same page to
 * prove that a notice is not repeated.
 */
#include <algorithm>
#include <chrono>
#include <fstream>

#include <QApplication>
#include <QBuffer>

#include "engine/name_packer.h"
#include "engine/record_header.h"
#include "html/view/qt_picture.h"
#include "viewer/reader_fixture.h"

namespace tovrik::viewer {
namespace {

using ViewerGreedyPages = ReaderFixture;
using html::PicturesLeftOut;
using namespace std::string_literals;

std::string Repeated(std::string_view text, int count) {
    std::string repeated;
    for (int i = 0; i < count; ++i) {
        repeated += text;
    }
    return repeated;
}

// The source stands unquoted in the tag, so it must be a name without spaces or a closing angle
// bracket.
std::string TenFrames(const std::string& source) {
    return "<frameset cols='*,*,*,*,*,*,*,*,*,*'>" + Repeated("<frame src=" + source + '>', 10) +
           "</frameset>";
}

TEST_F(ViewerGreedyPages, FramesReadNoMoreThanTheirWeightAndSaySoOnceForThePage) {
    // Five megabytes of source that make nearly nothing in memory.
    OpenBook({{"frames.htm", TenFrames("big.htm")},
              {"big.htm", "<title>Big</title><!" + std::string(5 << 20, ' ') + '>'},
              {"other.htm", "<title>Other</title>"}});
    // The page with the frames is loaded twice with another in between, so the single notice
    // expected below covers both visits.
    for (const std::string page : {"frames.htm", "other.htm", "frames.htm"}) {
        Go(page);
        QApplication::processEvents();
    }
    // Seven copies come to about 35 MB of source. The other three frames stay without the title,
    // and without an error page too.
    EXPECT_EQ(std::ranges::count(FrameTitles(), "Big"), 7);
    EXPECT_EQ(std::ranges::count(FrameTitles(), "*** ERROR MESSAGE ***"), 0);
    EXPECT_THAT(User.Errors,
                testing::ElementsAre(testing::HasSubstr("Some frames of this page were left out")));
    User.Errors.clear();
}

// A small file, and about a seventh of the budget when it is decoded.
std::string VastPicture() {
    // One bit a pixel makes 4800 * 4800 / 8 = 2,880,000 bytes before compression, and a single
    // color shrinks well, so the file costs little to write and read.
    QImage image(4800, 4800, QImage::Format_Mono);
    image.fill(0);
    QBuffer file;
    image.save(&file, "PNG");
    return file.data().toStdString();
}

TEST_F(ViewerGreedyPages, DecodedPicturesCountForAsLongAsTheyAreHeld) {
    Folder.Write("vast.png", VastPicture());
    Go(Folder.Write("a.htm", ""));
    // Asks for the picture as the view does for a page. The result is empty once the budget
    // refuses, which is what ends the loop below.
    const auto load = [this] {
        return View.OnBitmapRequest(*View.GetActiveViewer(), "vast.png").Bitmap;
    };
    std::vector<html::PicturePtr> held;
    while (auto picture = load()) {
        held.push_back(std::move(picture));
        // Without this bound a budget that never refused would keep the loop running until the
        // memory was gone.
        ASSERT_LT(held.size(), 100U);
    }
    // The division rounds down, as a picture that fits only in part is refused whole.
    EXPECT_EQ(static_cast<std::int64_t>(held.size()),
              MemoryBudget::kBytes / html::QtPicture::CostOf({4800, 4800}));
    // Neither a new load nor a refusal makes room, and what is given back does.
    QApplication::processEvents();
    EXPECT_FALSE(load());
    // Dropping the pointer gives back the cost of one picture, which is just what the next load
    // needs.
    held.pop_back();
    EXPECT_TRUE(load());
}

TEST_F(ViewerGreedyPages, PicturesBeyondTheMemoryAreLeftOutWithAWord) {
    std::string page = "<title>Vast</title>";
    for (int i = 0; i < 9; ++i) {
        // Each picture gets a file of its own, since one file used nine times could be decoded
        // once and shared. At about a seventh of the budget each, nine cannot all fit.
        Folder.Write("vast" + std::to_string(i) + ".png", VastPicture());
        page += "<img src=vast" + std::to_string(i) + ".png>";
    }
    const std::string vast = Folder.Write("a.htm", page + "<p>After them<a name=after></a>");
    Go(vast);
    QApplication::processEvents();
    EXPECT_EQ(Window.Title, "Vast");
    EXPECT_THAT(Text(), testing::HasSubstr("After them"));
    EXPECT_THAT(User.Errors, testing::ElementsAre(std::string(html::kPicturesLeftOut)));
    User.Errors.clear();
    // Once for the page, not again on each return to it.
    Go(Folder.Write("b.htm", "<title>Plain</title>"));
    for (int i = 0; i < 3; ++i) {
        // The step back loads the page with its pictures again, so they are left out again, but
        // this time without a notice.
        Pages.GoBack();
        QApplication::processEvents();
        ASSERT_EQ(Window.Title, "Vast");
        Pages.GoForward();
        QApplication::processEvents();
    }
    // Nor at another of its places.
    Go(vast + "#after");
    QApplication::processEvents();
    ASSERT_EQ(Window.Title, "Vast");
    EXPECT_THAT(User.Errors, testing::IsEmpty());
}

TEST_F(ViewerGreedyPages, EachNoticeOfWhatAPageLeftOutComesOnceForThatPage) {
    const std::string paragraph = "<p>" + std::string(20'500, 'a') + " tail";
    const std::string pages[][2] = {
        {Folder.Write("long.htm", "<title>Long</title>" + paragraph),
         std::string(html::kTextLeftOut)},
        {Folder.Write("longer.htm", "<title>Longer</title>" + paragraph + paragraph),
         std::string(html::kTextLeftOut)},
        {Folder.Write("controls.htm",
                      "<title>Controls</title>" + Repeated("<input type=checkbox>", 12'001)),
         std::string(html::kControlsLeftOut)},
    };
    const std::string plain = Folder.Write("plain.htm", "<title>Plain</title>");
    for (const auto& [page, notice] : pages) {
        Go(page);
        QApplication::processEvents();
        EXPECT_THAT(User.Errors, testing::ElementsAre(notice)) << page;
        User.Errors.clear();
        // The page is now reached by two more ways, through the history and by an address with a
        // place in it. Neither may count as a new page that has its notice still to come.
        Go(plain);
        Pages.GoBack();
        QApplication::processEvents();
        Go(page + "#anywhere");
        QApplication::processEvents();
        EXPECT_THAT(User.Errors, testing::IsEmpty()) << page;
    }
}

// A picture of 5700 pixels square, going by its header; its pixels stop after the first.
std::string VastHeaderOf(QImage::Format format) {
    // The encoder writes a valid file of one pixel, whose header carries the depth of the given
    // format. Only the size and the check sum are then patched.
    QImage one(1, 1, format);
    one.fill(Qt::red);
    QBuffer file;
    one.save(&file, "PNG");
    std::string png = file.data().toStdString();
    // Writes four bytes with the highest first, as PNG stores its numbers: 5700 is 0x1644 and
    // becomes 00 00 16 44.
    const auto put = [&png](std::size_t at, std::uint32_t value) {
        for (int byte = 0; byte < 4; ++byte) {
            png[at + byte] = static_cast<char>(value >> (24 - 8 * byte));
        }
    };
    // The signature, the length and the type of the first chunk take 16 bytes, so the width lies
    // at 16 and the height at 20.
    put(16, 5700);
    put(20, 5700);
    // The header's check sum covers its type and its data.
    std::uint32_t crc = 0xFFFFFFFF;
    // The type starts at 12 and the 13 bytes of data end at 28. The sum stored at 29 has to be
    // made anew after the size has changed, or a decoder could reject the file for its sum and
    // never judge its size.
    for (std::size_t at = 12; at < 29; ++at) {
        crc ^= static_cast<unsigned char>(png[at]);
        for (int bit = 0; bit < 8; ++bit) {
            // The subtraction gives all ones when the lowest bit is set and zero otherwise, so the
            // polynomial is applied only in the first case.
            crc = (crc >> 1) ^ (0xEDB88320 & (0 - (crc & 1)));
        }
    }
    put(29, ~crc);
    return png;
}

TEST_F(ViewerGreedyPages, APictureIsJudgedByTheDepthItIsDecodedTo) {
    Folder.Write("deep.png", VastHeaderOf(QImage::Format_RGBA64));
    Folder.Write("shallow.png", VastHeaderOf(QImage::Format_ARGB32));
    // At 8 bytes a pixel the decoder would refuse it: it is left out, and the reader told why.
    Go(Folder.Write("deep.htm", "<title>Deep</title><img src=deep.png>"));
    QApplication::processEvents();
    // 5700 * 5700 pixels at 8 bytes make 259,920,000 bytes, against 129,960,000 at 4 bytes for the
    // shallow picture.
    EXPECT_THAT(User.Errors,
                testing::ElementsAre(std::string(html::PicturesLeftOut(html::Refusal::Size))));
    User.Errors.clear();
    // At 4 it fits, and only its damage keeps it from showing.
    Go(Folder.Write("shallow.htm", "<title>Shallow</title><img src=shallow.png>"));
    QApplication::processEvents();
    EXPECT_THAT(User.Errors, testing::IsEmpty());
}

TEST_F(ViewerGreedyPages, EachReasonForLeavingPicturesOutIsToldOnceForAPage) {
    // One channel, 4096 pixels square, and scans without data that each pass over all its blocks.
    std::string scans = "\xFF\xD8\xFF\xC2\0\x0B\x08\x10\0\x10\0\x01\x01\x11\0"s;
    for (int scan = 0; scan < 300; ++scan) {
        scans += "\xFF\xDA\0\x08\x01\x01\0\x01\x3F\0"s;
    }
    Folder.Write("scans.jpg", scans + "\xFF\xD9");
    Folder.Write("deep.png", VastHeaderOf(QImage::Format_RGBA64));
    // Six pictures fail for two reasons, and the page is visited twice, yet each reason may be
    // told just once. Which of them comes first is left open.
    const std::string page = Folder.Write(
        "a.htm", "<title>Both</title>" + Repeated("<img src=scans.jpg><img src=deep.png>", 3));
    for (int visit = 0; visit < 2; ++visit) {
        Go(page);
        QApplication::processEvents();
    }
    EXPECT_THAT(User.Errors,
                testing::UnorderedElementsAre(std::string(PicturesLeftOut(html::Refusal::Work)),
                                              std::string(PicturesLeftOut(html::Refusal::Size))));
    User.Errors.clear();
}

// Adds to the book an entry that says it holds `size` bytes and holds none.
void AddDeclaredEntry(const std::string& book, const std::string& name, std::uint32_t size) {
    // The header is appended, so the book must exist already. As no content follows it, the next
    // call can put its header straight behind.
    tRecordHeader header = NewHeader(RecordKind::Entry);
    header.Name = PackName(name).value();
    header.OrigSize = size;
    std::ofstream(book, std::ios::binary | std::ios::app) << EncodeHeader(header);
}

TEST_F(ViewerGreedyPages, WhatALoadMayNotTakeOutOfABookIsNotTakenOutAndTheReaderIsTold) {
    const std::string book =
        MakeBook("Guide.ebk", {{"index.htm", "<title>Index</title><img src=big.png>"}});
    // 600 << 20 is 629,145,600 bytes, more than the 512 MB that the messages name. The sizes below
    // fit only an unsigned 32-bit number.
    AddDeclaredEntry(book, "big.png", 600 << 20);
    AddDeclaredEntry(book, "tune.wav", 3'900'000'000U);
    AddDeclaredEntry(book, "setup.exe", 3'900'000'000U);
    Go(book);
    QApplication::processEvents();
    EXPECT_THAT(User.Errors,
                testing::ElementsAre(std::string(PicturesLeftOut(html::Refusal::Extraction))));
    User.Errors.clear();

    // Both lists are taken before the clicks, so that the comparison at the end shows whether a
    // refused link left a visit or a file behind.
    const Texts visits = Visits();
    const Texts files = TemporaryFiles();
    for (const char* link : {"tune.wav", "setup.exe"}) {
        Click(link);
        QApplication::processEvents();
        EXPECT_THAT(User.Errors, testing::ElementsAre(testing::AllOf(
                                     testing::HasSubstr(link), testing::HasSubstr("512 MB"))));
        User.Errors.clear();
    }
    // Nothing was asked, shown or written.
    EXPECT_EQ(FrameTitles(), Texts{"Index"});
    EXPECT_EQ(Visits(), visits);
    EXPECT_EQ(TemporaryFiles(), files);
}

TEST_F(ViewerGreedyPages, APageOfMissingPicturesReadsTheirFolderOnceALoad) {
    for (int file = 0; file < 10000; ++file) {
        Folder.Write("many/file" + std::to_string(file) + ".txt", "");
    }
    std::string page = "<title>Missing</title>";
    for (int picture = 0; picture < 1000; ++picture) {
        page += "<img src=missing" + std::to_string(picture) + ".png>";
    }
    // This name differs from its file in case alone, so finding it takes a look at the folder's
    // names and not just a try at opening the file.
    page += "<img src=FILE9999.TXT.png>";
    Folder.Write("many/file9999.txt.png", Picture(Qt::red));
    const auto start = std::chrono::steady_clock::now();
    Go(Folder.Write("many/a.htm", page));
    // Each of its names would take milliseconds if it read the folder anew.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    EXPECT_TRUE(Shows(*View.GetActiveViewer(), Qt::red));
}

TEST_F(ViewerGreedyPages, PicturesOfPagesLeftBehindAreGivenBackAndComeBackWithThem) {
    // Each page remembers too that it has no picture of one name.
    OpenBook({{"red.htm",
               "<title>Red</title><img src=red.png><img src=red.png transp><img src=nope.png>"},
              {"plain.htm",
               "<title>Plain</title><img src=none.png><img src=none.png transp><img src=none.png>"},
              {"red.png", Picture(Qt::red)}});
    const MemoryBudget& memory = *Reading.Source().Memory();
    Go("plain.htm");
    // Whatever the plain page itself holds is the base line, and the checks below look only at the
    // difference from it.
    const std::int64_t plain = memory.InUse();
    for (int i = 0; i < 3; ++i) {
        Go("red.htm");
        // The page uses the picture twice, once with transp, and still pays for one of 20 by 20
        // pixels. The missing name costs nothing.
        EXPECT_EQ(memory.InUse() - plain, html::QtPicture::CostOf({20, 20}));
        Go("plain.htm");
        EXPECT_EQ(memory.InUse(), plain);
    }
    Pages.GoBack();
    ASSERT_EQ(FrameTitles(), Texts{"Red"});
    EXPECT_TRUE(Shows(*View.GetActiveViewer(), Qt::red));
    EXPECT_EQ(memory.InUse() - plain, html::QtPicture::CostOf({20, 20}));
}

TEST_F(ViewerGreedyPages, BrokenPictureIsTriedOnceAndAMissingOneNever) {
    // Both spellings of the bad picture mean one entry, so 18 tags may lead to one extraction. The
    // missing picture may not lead to one at all.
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
        // Records the text first and then delivers posted events, so the faults of other frames
        // can arrive while the first message is still open.
        void ShowError(const std::string& text) override {
            ScriptedPrompts::ShowError(text);
            QApplication::sendPostedEvents();
        }
    } user;
    // The test needs a reader that uses the prompts above, so it builds its own view and reader
    // next to those of the fixture. The reader is declared last and so goes before the view and
    // prompts it was given.
    html::TFramedView view;
    Reader reader(view, Window, Window, user, Ini);
    view.resize(400, 300);
    view.show();
    Folder.Write("wide.htm", "<table><tr>" + Repeated("<td>x", 40));
    for (const std::size_t count : {1U, 2U}) {
        reader.OpenFile(Folder.Write("frames.htm", TenFrames("wide.htm")));
        QApplication::processEvents();
        // The errors are not cleared between the rounds: ten frames add one message on the first
        // opening and one more on the second.
        EXPECT_EQ(user.Errors, Texts(count, "Table has too many Columns"));
    }
}

}  // namespace
}  // namespace tovrik::viewer
