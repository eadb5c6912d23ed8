#pragma once

#include <sstream>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "html/parser/parser.h"
#include "support/fixed_host.h"

namespace tovrik::html {

inline std::ostream& operator<<(std::ostream& out, Point point) {
    return out << point.X << ',' << point.Y;
}

inline std::ostream& operator<<(std::ostream& out, const Rect& rect) {
    return out << Point{rect.Left, rect.Top} << ' ' << rect.Width() << 'x' << rect.Height();
}

inline std::string Repeat(std::string_view text, int times) {
    std::string repeated;
    for (int i = 0; i < times; ++i) {
        repeated += text;
    }
    return repeated;
}

// Keeps what is painted on it.
struct RecordingCanvas : Canvas {
    struct Stretch {
        std::string Text;
        const FixedTypeface* Face;
        TColor Color;
        std::optional<Rect> Clip;
    };
    struct Shape {
        Rect Box;
        TColor Color;
        std::optional<TColor> Fill;
    };

    void FillRect(const Rect& rect, TColor color) override { Fills.push_back({rect, color}); }
    void DrawEllipse(const Rect& box, TColor outline, std::optional<TColor> fill) override {
        Ellipses.push_back({box, outline, fill});
    }
    void DrawText(Point origin, std::string_view text, const Typeface& face, TColor color,
                  const std::optional<Rect>& clip) override {
        Stretches.push_back(
            {std::string(text), static_cast<const FixedTypeface*>(&face), color, clip});
        Log << '[' << text << "]@" << origin << ' ';
    }
    void DrawPicture(const Rect& box, const Picture& picture) override {
        Log << '<' << static_cast<const FakePicture&>(picture).Label << ">@" << box << ' ';
    }

    // Text as "[text]@x,baseline" and pictures as "<name>@x,y WxH", in the order of painting.
    std::string Content() const {
        const std::string log = Log.str();
        return log.substr(0, log.size() - 1);
    }

    std::string Text() const {
        std::string text;
        for (const Stretch& stretch : Stretches) {
            text += stretch.Text;
        }
        return text;
    }

    // The colour of the last fill over a pixel.
    std::optional<TColor> ColorAt(Point point) const {
        for (auto fill = Fills.rbegin(); fill != Fills.rend(); ++fill) {
            if (fill->Box.Contains(point)) {
                return fill->Color;
            }
        }
        return std::nullopt;
    }

    std::ostringstream Log;
    std::vector<Stretch> Stretches;
    std::vector<Shape> Fills;
    std::vector<Shape> Ellipses;
};

// A page parsed and laid out on fixed metrics, with images on.
struct TestPage : FixedHost {
    explicit TestPage(std::string_view html, Coord width = 600, MemoryAccountPtr memory = nullptr) {
        Document.SetMemoryAccount(std::move(memory));
        Document.Clear();
        Document.ShowImages = true;
        Head = ParseHtmlString(Document, html);
        Extent = Document.Layout(width);
    }

    RecordingCanvas Paint(Coord height = 20000) const {
        RecordingCanvas canvas;
        Document.Paint(canvas, {0, 0, 20000, height}, 1300, 0);
        return canvas;
    }

    // One canvas a sheet.
    std::vector<RecordingCanvas> Print(Coord width, Coord height) const {
        const auto copy = Document.CreateClone();
        copy->Layout(width);
        std::vector<RecordingCanvas> sheets;
        while (copy->PrintPage(&sheets.emplace_back(), {0, 0, width, height}, width, 0)) {
        }
        return sheets;
    }

    // The URL under a point, or an empty text.
    std::string UrlAt(Coord x, Coord y) const {
        return Document.UrlAt({x, y}).value_or(TUrlTarget()).Url;
    }

    std::string Copy(TextPosition begin, TextPosition end) {
        Document.SelB = begin;
        Document.SelE = end;
        return Document.SelectedText();
    }

    TSectionList Document{Host()};
    DocumentHead Head;
    PageExtent Extent;
};

// A small page, and all that it paints at a width.
struct LayoutCase {
    std::string Html;
    Coord Width;
    std::string Content;
};

inline void ExpectLayouts(std::initializer_list<LayoutCase> cases) {
    for (const auto& [html, width, content] : cases) {
        EXPECT_EQ(TestPage(html, width).Paint().Content(), content) << html;
    }
}

}  // namespace tovrik::html
