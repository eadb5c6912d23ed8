// page_bench FOLDER
// Measures the HTML engine on the pages of a folder and on long pages of its own, against Qt's rich
// text in the same run. Pictures are off on both sides. The last line is JSON.

#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextBrowser>

#include "bench/stopwatch.h"
#include "html/parser/parser.h"
#include "html/view/form_widgets.h"
#include "html/view/page_view.h"
#include "html/view/paint_panel.h"
#include "html/view/placeholders.h"
#include "html/view/qt_canvas.h"
#include "html/view/qt_fonts.h"
#include "html/view/qt_types.h"
#include "platform/paths.h"
#include "platform/whole_file.h"

namespace tovrik::html {
namespace {

constexpr int kLayoutWidth = 760;
constexpr QSize kWindow{800, 600};
constexpr int kRounds = 7;
constexpr int kScrolledLines = 100;
constexpr int kRepaints = 10;
constexpr std::size_t kLongPageBytes = 5'000'000;

constexpr std::string_view kParagraph =
    "<p>A paragraph of <b>ordinary</b> prose with <a href=next.htm>a link</a> in it, long enough "
    "to be broken over more than one line in a window of the usual width, as most paragraphs of "
    "most books are, and with <i>a few words</i> set apart.\n";

// A page that grows by repeating its middle.
struct PagePattern {
    const char* Name;
    std::string_view Opening;
    std::string_view Unit;
};

constexpr PagePattern kPatterns[] = {
    {"text", "", kParagraph},
    {"floats", "", "<p><img src=a.gif align=left>Words that flow around a picture at their left."},
    {"list_items", "<ol>", "<li>One more item of a long numbered list\n"},
    {"table_rows", "<table border>", "<tr><td>Name<td>A cell with several words<td>42\n"},
    {"font_runs", "<p>", "plain <b>bold</b> <i>italic</i> <tt>fixed</tt> "},
};

std::string MakePage(const PagePattern& pattern, std::size_t units) {
    std::string page(pattern.Opening);
    for (std::size_t count = 0; count < units; ++count) {
        page += pattern.Unit;
    }
    return page;
}

// Free memory goes back to the system first. Otherwise a small job would reuse what the last one
// left, and only a large one would pay for new pages.
double MillisecondsOnTrimmedHeap(const std::function<void()>& work) {
    malloc_trim(0);
    return Milliseconds(work);
}

struct Comparison {
    double First = std::numeric_limits<double>::max();
    double Second = std::numeric_limits<double>::max();

    double Ratio() const { return Second / First; }
};

// The best time of each. They take turns, so that a busy machine slows both alike.
Comparison BestOfRounds(const std::function<double()>& first,
                        const std::function<double()>& second) {
    Comparison best;
    for (int round = 0; round < kRounds; ++round) {
        best.First = std::min(best.First, first());
        best.Second = std::min(best.Second, second());
    }
    return best;
}

Comparison Compare(const std::function<void()>& first, const std::function<void()>& second) {
    return BestOfRounds([&] { return MillisecondsOnTrimmedHeap(first); },
                        [&] { return MillisecondsOnTrimmedHeap(second); });
}

std::size_t HeapInUse() {
    const auto heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
}

// Qt's rich text, with a blank of the size of our placeholder for every picture.
class RichText : public QTextDocument {
public:
    explicit RichText(const std::string& source) {
        setUndoRedoEnabled(false);
        setDefaultFont(QFont("Times New Roman", 12));
        setHtml(QString::fromLatin1(source.data(), std::ssize(source)));
    }

protected:
    QVariant loadResource(int type, const QUrl& /*name*/) override {
        QPixmap blank(32, 32);
        blank.fill();
        return type == ImageResource ? QVariant(blank) : QVariant();
    }
};

class PageBench {
public:
    explicit PageBench(const std::string& folder) {
        for (const auto& file : std::filesystem::recursive_directory_iterator(folder)) {
            if (file.is_regular_file() && IsPageName(file.path().string())) {
                Sources.push_back(ReadWholeFile(file.path()));
                SourceBytes += Sources.back().size();
            }
        }
        if (Sources.empty()) {
            throw std::runtime_error("No pages in " + folder);
        }
    }

    void Run() {
        Report("pages", static_cast<double>(Sources.size()));
        MeasureLayout();
        MeasureMemory();
        MeasureGrowth();
        MeasureLongPages();
        MeasureScrolling();
        MeasureScrollingControls();
        std::printf("%s}\n", Json.c_str());
    }

private:
    struct LaidOutPage {
        std::unique_ptr<TSectionList> Document;
        Coord Height = 0;
    };

    LaidOutPage LayOut(const std::string& source) {
        auto document = std::make_unique<TSectionList>(DocumentHost{*Fonts, Controls, Blanks});
        try {
            ParseHtmlString(*document, source);
        } catch (const EParseError& error) {
            std::fprintf(stderr, "%s\n", error.what());
        }
        const Coord height = document->Layout(kLayoutWidth).Height;
        return {std::move(document), height};
    }

    void MeasureLayout() {
        const auto ours = [this] {
            for (const std::string& source : Sources) {
                LayOut(source);
            }
        };
        const auto theirs = [this] {
            for (const std::string& source : Sources) {
                RichText document(source);
                document.setTextWidth(kLayoutWidth);
                document.documentLayout()->documentSize();
            }
        };
        // Only this first pass has the fonts to make.
        Report("layout_cold_ms", MillisecondsOnTrimmedHeap(ours));
        const Comparison times = Compare(ours, theirs);
        Report("layout_ms", times.First);
        Report("layout_qt_ms", times.Second);
        Report("layout_ratio", times.Ratio());
    }

    void MeasureMemory() {
        std::vector<LaidOutPage> pages;
        const std::size_t before = HeapInUse();
        for (const std::string& source : Sources) {
            pages.push_back(LayOut(source));
        }
        Report("memory_per_source_byte",
               static_cast<double>(HeapInUse() - before) / static_cast<double>(SourceBytes));
    }

    void MeasureGrowth() {
        for (const PagePattern& pattern : kPatterns) {
            const std::size_t units = kLongPageBytes / 10 / pattern.Unit.size();
            const std::string page = MakePage(pattern, units);
            const std::string tenfold = MakePage(pattern, 10 * units);
            Report(std::string("growth_") + pattern.Name,
                   Compare([&] { LayOut(page); }, [&] { LayOut(tenfold); }).Ratio());
        }
    }

    // The last screen of 5 MB against the last of a page of a few screens.
    void MeasureLongPages() {
        for (const PagePattern& pattern : kPatterns) {
            const LaidOutPage small = LayOut(MakePage(pattern, 20'000 / pattern.Unit.size()));
            const LaidOutPage large =
                LayOut(MakePage(pattern, kLongPageBytes / pattern.Unit.size()));
            Report(std::string("paint_at_end_") + pattern.Name,
                   Compare([&] { PaintEnd(small); }, [&] { PaintEnd(large); }).Ratio());
            Report(std::string("hit_test_at_end_") + pattern.Name,
                   Compare([&] { HitTestEnd(small); }, [&] { HitTestEnd(large); }).Ratio());
        }
    }

    static void PaintEnd(const LaidOutPage& page) {
        QImage screen(kWindow, QImage::Format_RGB32);
        QPainter painter(&screen);
        QtCanvas canvas(painter, ToRect(screen.rect()));
        page.Document->YOff = page.Height - kWindow.height();
        for (int count = 0; count < 10; ++count) {
            DrawBackground(painter, screen.rect(), {});
            page.Document->Paint(canvas, ToRect(screen.rect()), kLayoutWidth, kPageMargin);
        }
    }

    static void HitTestEnd(const LaidOutPage& page) {
        for (Coord y = page.Height - kWindow.height(); y < page.Height; y += 3) {
            for (Coord x = 0; x < kLayoutWidth; x += 20) {
                page.Document->UrlAt({x, y});
                page.Document->CursorAt({x, y});
            }
        }
    }

    // What is timed of a run on a window. `SetUp` brings the window to its starting place, and
    // the paints that it causes are done before the clock starts.
    struct WindowRun {
        std::function<void()> SetUp;
        std::function<void()> Work;
    };

    static double TimeRun(const WindowRun& run) {
        run.SetUp();
        QCoreApplication::processEvents();
        // As the event loop would, frees the widgets of the page that the view has left.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return MillisecondsOnTrimmedHeap(run.Work);
    }

    static Comparison CompareRuns(const WindowRun& first, const WindowRun& second) {
        return BestOfRounds([&] { return TimeRun(first); }, [&] { return TimeRun(second); });
    }

    // Presses Down and lets the window repaint what has come into sight, as often as it takes to
    // move on by a few screens.
    static void ScrollDown(QWidget& view) {
        for (int line = 0; line < kScrolledLines; ++line) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
            QCoreApplication::sendEvent(&view, &press);
            QCoreApplication::processEvents();
        }
    }

    static void Repaint(QWidget& surface) {
        for (int count = 0; count < kRepaints; ++count) {
            surface.repaint();
        }
    }

    // A figure means nothing if the window did not do what it was timed for.
    static void Expect(bool done, const char* failure) {
        if (!done) {
            throw std::runtime_error(std::string("No figures: ") + failure);
        }
    }

    // The panel has no meta-object of its own, so findChild cannot tell it from other widgets.
    static QWidget& PanelOf(const TPageView& view) {
        for (QWidget* child : view.findChildren<QWidget*>()) {
            if (dynamic_cast<TPaintPanel*>(child) != nullptr) {
                return *child;
            }
        }
        throw std::runtime_error("The page control has no paint panel");
    }

    // Black text on the page's grey, not one colour only.
    static bool ShowsText(QWidget& panel) {
        const QImage shot = panel.grab().toImage();
        int dark = 0;
        for (int y = 0; y < shot.height(); ++y) {
            for (int x = 0; x < shot.width(); ++x) {
                dark += qGray(shot.pixel(x, y)) < 64 ? 1 : 0;
            }
        }
        return dark > shot.width() * shot.height() / 100;
    }

    static void Show(QWidget& view) {
        view.resize(kWindow);
        view.show();
        QCoreApplication::processEvents();
    }

    // The longest page that both windows lay out long enough to scroll by kScrolledLines. A long
    // source may come out short on one side, as a large comment does, or a wide table in Qt.
    const std::string& LoadScrollablePage(TPageView& view, QTextBrowser& browser) const {
        std::vector<const std::string*> bySize;
        for (const std::string& source : Sources) {
            bySize.push_back(&source);
        }
        std::ranges::stable_sort(bySize, std::greater(), &std::string::size);
        for (const std::string* source : bySize) {
            view.LoadFromBuffer(*source);
            view.SetScrollPos(std::numeric_limits<int>::max());
            const bool oursScrolls = view.ScrollPos() >= kScrolledLines;
            view.SetScrollPos(0);
            // The browser does not own a document unless it is its parent.
            auto* document = new RichText(*source);
            document->setParent(&browser);
            browser.setDocument(document);
            document->documentLayout()->documentSize();
            if (oursScrolls &&
                browser.verticalScrollBar()->maximum() >= kScrolledLines * kLineStep) {
                return *source;
            }
        }
        throw std::runtime_error("No figures: no page is long enough for both windows to scroll");
    }

    // Each line costs one key and the paint of the strip that comes into sight; a repaint is of
    // the whole 800 by 600 window.
    void MeasureScrolling() {
        TPageView view;
        Show(view);
        QTextBrowser browser;
        Show(browser);
        const std::string& scrolled = LoadScrollablePage(view, browser);
        Report("scroll_page_bytes", static_cast<double>(scrolled.size()));
        QWidget& panel = PanelOf(view);
        Expect(ShowsText(panel), "the page is blank");
        const auto scrollFrom = [&view](int step) {
            return WindowRun{[&view, step] { view.SetScrollPos(step); },
                             [&view, step] {
                                 ScrollDown(view);
                                 Expect(view.ScrollPos() == step + kScrolledLines,
                                        "the view has not scrolled");
                             }};
        };

        QScrollBar& bar = *browser.verticalScrollBar();
        bar.setSingleStep(kLineStep);
        const WindowRun browserScroll{[&bar] { bar.setValue(0); },
                                      [&] {
                                          ScrollDown(browser);
                                          Expect(bar.value() == kScrolledLines * kLineStep,
                                                 "Qt's browser has not scrolled");
                                      }};

        const Comparison lines = CompareRuns(scrollFrom(0), browserScroll);
        Report("scroll_line_ms", lines.First / kScrolledLines);
        Report("scroll_line_qt_ms", lines.Second / kScrolledLines);
        Report("scroll_ratio", lines.Ratio());
        const Comparison repaints =
            CompareRuns({[] {}, [&panel] { Repaint(panel); }},
                        {[] {}, [&browser] { Repaint(*browser.viewport()); }});
        Report("repaint_ms", repaints.First / kRepaints);
        Report("repaint_qt_ms", repaints.Second / kRepaints);
        Report("repaint_ratio", repaints.Ratio());

        view.LoadFromBuffer(MakePage(kPatterns[0], kLongPageBytes / kParagraph.size()));
        view.SetScrollPos(std::numeric_limits<int>::max());
        const int nearEnd = view.ScrollPos() - kScrolledLines;
        Report("scroll_at_end", CompareRuns(scrollFrom(0), scrollFrom(nearEnd)).Ratio());
        const auto repaintFrom = [&](int step) {
            return WindowRun{[&view, step] { view.SetScrollPos(step); },
                             [&panel] { Repaint(panel); }};
        };
        Report("repaint_at_end", CompareRuns(repaintFrom(0), repaintFrom(nearEnd)).Ratio());
        MeasureResizing(view, nearEnd);
    }

    // Through pages of as many form controls as a page makes, beside a page of words in their
    // place: check boxes made with the page and drop-down lists made as they come into sight, and
    // check boxes alone, hundreds of them in sight at once. Each run loads its page anew, so that
    // the lists are made while it is timed.
    void MeasureScrollingControls() {
        constexpr int kPairs = 6'000;
        TPageView view;
        Show(view);
        const auto scrollThrough = [&view](std::string page) {
            return WindowRun{[&view, page = std::move(page)] { view.LoadFromBuffer(page); },
                             [&view] {
                                 ScrollDown(view);
                                 Expect(view.ScrollPos() == kScrolledLines,
                                        "the view has not scrolled");
                             }};
        };
        std::string controls = "<form>";
        std::string boxes = "<form>";
        std::string words;
        for (int pair = 0; pair < kPairs; ++pair) {
            controls += "<input type=checkbox><select><option>an option</select>\n";
            boxes += "<input type=checkbox><input type=checkbox>\n";
            words += "a box and a list\n";
        }
        const Comparison lines = CompareRuns(scrollThrough(controls), scrollThrough(words));
        const Comparison boxLines = CompareRuns(scrollThrough(boxes), scrollThrough(words));
        Report("scroll_controls_line_ms", lines.First / kScrolledLines);
        Report("scroll_boxes_line_ms", boxLines.First / kScrolledLines);
        Report("scroll_words_line_ms", lines.Second / kScrolledLines);
        Report("scroll_controls_ratio", lines.Ratio());
        Report("scroll_boxes_ratio", boxLines.Ratio());
    }

    // At the end of the long page. A new height only places the bars; a new width lays it out.
    void MeasureResizing(TPageView& view, int step) {
        const auto resizing = [&view, step](QSize other) {
            return WindowRun{[&view, step] {
                                 view.resize(kWindow);
                                 view.SetScrollPos(step);
                             },
                             [&view, other] {
                                 view.resize(other);
                                 QCoreApplication::processEvents();
                             }};
        };
        const Comparison times =
            CompareRuns(resizing(kWindow - QSize(0, 100)), resizing(kWindow - QSize(400, 0)));
        Expect(view.ScrollPos() > step, "a narrower view has not laid the page out again");
        Report("resize_height_ms", times.First);
        Report("resize_width_ms", times.Second);
    }

    void Report(const std::string& name, double value) {
        char number[32];
        std::snprintf(number, sizeof number, "%.4g", value);
        std::printf("%-30s %s\n", name.c_str(), number);
        Json += (Json.empty() ? "{\"" : ", \"") + name + "\": " + number;
    }

    std::vector<std::string> Sources;
    std::size_t SourceBytes = 0;
    std::shared_ptr<QtFonts> Fonts = QtFonts::Shared();
    Placeholders Blanks = DrawPlaceholders();
    QWidget Panel;
    FormWidgets Controls{Panel};
    std::string Json;
};

}  // namespace
}  // namespace tovrik::html

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: page_bench FOLDER\n", stderr);
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    const std::string folder = argv[1];
    const QApplication application(argc, argv);
    try {
        tovrik::html::PageBench(folder).Run();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
