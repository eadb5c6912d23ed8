// Takes any bytes for a page and does all with it that a reader can.

#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string_view>

#include "html/parser/parser.h"
#include "support/bounded_account.h"
#include "support/fixed_host.h"

namespace tovrik::html {
namespace {

// Unlike assert, this also works in builds that define NDEBUG, and the abort is what the fuzzer
// records as a crash.
void Require(bool holds) {
    if (!holds) {
        std::abort();
    }
}

// Checks what the engine promises its surfaces.
class StrictCanvas : public Canvas {
public:
    void FillRect(const Rect& rect, TColor /*color*/) override { Check(rect); }
    void DrawEllipse(const Rect& box, TColor /*outline*/, std::optional<TColor> /*fill*/) override {
        Check(box);
    }
    void DrawText(Point origin, std::string_view text, const Typeface& /*face*/, TColor /*color*/,
                  const std::optional<Rect>& /*clip*/) override {
        Check(Rect::At(origin, {}));
        Require(!text.empty());
    }
    void DrawPicture(const Rect& box, const Picture& /*picture*/) override {
        Check(box);
        Require(!box.Empty());
    }

private:
    // Zero width or height passes here. DrawPicture adds its own stricter test, since it must not
    // be called for an empty box.
    static void Check(const Rect& rect) {
        for (const Coord value : {rect.Left, rect.Top, rect.Right, rect.Bottom}) {
            Require(std::abs(value) <= std::numeric_limits<int>::max());
        }
        Require(rect.Width() >= 0 && rect.Height() >= 0);
    }
};

void Read(TSectionList& document, Coord width) {
    const PageExtent extent = document.Layout(width);
    Require(extent.Width >= 0 && extent.Height >= 0);
    document.BackgroundImage();

    StrictCanvas canvas;
    const Rect window{10, 1, 640, 480};
    // The top, the middle and the last row: a height of 100 gives 0, 50 and 99. A height of 0
    // gives 0, 0 and -1, so a negative scroll offset is tried too.
    for (const Coord y : {Coord{0}, extent.Height / 2, extent.Height - 1}) {
        document.YOff = y;
        document.Paint(canvas, window, 1300, 10);
        document.PlaceControls(window, 10);
        document.TopOf(document.PositionAt(y));
        // A slanting line of points that begins outside the page: for y = 0 it runs from (-8, -2)
        // to (291, 97).
        for (Coord step = -8; step < 300; step += 13) {
            const Point point{step, y + step / 3};
            document.UrlAt(point);
            // A point without a cursor position counts as 0. The position after the last character
            // is valid, hence <= in the check.
            const TextPosition position = document.CursorAt(point).value_or(0);
            Require(position >= 0 && position <= document.Length());
            // The old end becomes the beginning, so positions 5, 9, 3 select 5 to 9 and then 9 to
            // 3: selections that run backwards are wanted here.
            document.SelB = std::exchange(document.SelE, position);
        }
        document.SelectedText();
    }

    for (const LetterCase letterCase : {LetterCase::Match, LetterCase::Ignore}) {
        if (const auto found = document.SearchText(document.Length() / 3, "a", letterCase)) {
            Require(document.PositionToXY(found->Begin).has_value());
        }
    }
    document.AnchorTop("a");
    document.SelB = 0;
    document.SelE = document.Length();
    document.SelectionLength();
}

void Print(const TSectionList& document) {
    constexpr int kMaxSheets = 20;
    const auto copy = document.CreateClone();
    copy->Layout(300);
    StrictCanvas canvas;
    for (int sheet = 0; sheet < kMaxSheets; ++sheet) {
        const Coord top = copy->YOff;
        const bool more = copy->PrintPage(&canvas, {10, 1, 300, 200}, 300, 10);
        // Even the last sheet must move YOff forward. Without progress, a caller that prints until
        // PrintPage returns false might never finish.
        Require(copy->YOff > top);
        if (!more) {
            break;
        }
    }
}

void Fuzz(std::string_view source) {
    FixedHost host;
    TSectionList document(host.Host());
    // Small enough that pages stop early, and that lines run out in the narrow layout.
    constexpr std::int64_t kMemory = 256 << 10;
    const auto memory = std::make_shared<BoundedAccount>(kMemory);
    document.SetMemoryAccount(memory);
    document.Clear();
    document.ShowImages = true;
    try {
        ParseHtmlString(document, source);
    } catch (const EParseError&) {
        // The page holds what came before the comment.
    }
    Read(document, 600);
    Print(document);
    for (const WidgetState& widget : host.Widgets) {
        if (widget.Alive && widget.Activate) {
            widget.Activate();
        }
    }

    // The page is not parsed again: the same document must stand a new layout with other settings.
    document.ShowImages = false;
    document.SetDefaultFonts({.FontSize = 6});
    Read(document, 15);

    document.Clear();
    ParseTextStrings(document, {std::string(source)});
    Read(document, 100);
    document.Clear();
    // The document is still alive here, so Clear itself must have given back all memory, not the
    // destructor.
    Require(memory->Held == 0);
}

}  // namespace
}  // namespace tovrik::html

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The bytes have no closing zero and may hold zeros, so the size goes with them.
    tovrik::html::Fuzz({reinterpret_cast<const char*>(data), size});
    return 0;
}
