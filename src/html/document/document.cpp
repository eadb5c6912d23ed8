#include "html/document/document.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "html/document/page_content.h"
#include "html/document/painter.h"
#include "html/document/selected_text.h"
#include "platform/code_page.h"

namespace tovrik::html {
namespace {

constexpr std::size_t kMaxCaselessSearch = 255;

}  // namespace

std::string_view PicturesLeftOut(Refusal why) {
    switch (why) {
        case Refusal::Size:
            return kPicturesTooLarge;
        case Refusal::Work:
            return kPicturesTooSlow;
        case Refusal::Extraction:
            return kPicturesNotExtracted;
        default:
            return kPicturesLeftOut;
    }
}

TSectionList::TSectionList(DocumentHost host)
    : Host(std::move(host)), BitmapList(Host.GetBitmap, [this](Refusal why) {
          if (Host.ReportError) {
              Host.ReportError(std::string(PicturesLeftOut(why)));
          }
      }) {
    Clear();
}

TSectionList::~TSectionList() = default;

void TSectionList::Clear() {
    FContent = std::make_unique<PageContent>(Host, FDefaults);
    SelB = SelE = 0;
}

void TSectionList::SetMemoryAccount(MemoryAccountPtr account) {
    Host.Memory = std::move(account);
}

bool TSectionList::Empty() const {
    return FContent->Body.Empty();
}

void TSectionList::SetDefaultFonts(PageDefaults defaults) {
    FDefaults = std::move(defaults);
    FContent->Fonts.Reset();
    FContent->Body.RefreshFonts(FContent->Fonts);
}

PicturePtr TSectionList::BackgroundImage() {
    if (!ShowImages) {
        return nullptr;
    }
    if (const std::string name = std::exchange(FContent->BackgroundName, {}); !name.empty()) {
        FContent->BackgroundBitmap =
            BitmapList.FetchImage(name, Transparency::None, &FContent->Memory);
    }
    return FContent->BackgroundBitmap;
}

PageExtent TSectionList::Layout(Coord width) {
    const PageExtent extent = FContent->Body.Layout(
        {Host, BitmapList, FDefaults.FontSize, ShowImages, FContent->Memory}, width);
    FContent->Height = extent.Height;
    FContent->Placed = {};
    FContent->Placed.AnchorTops.resize(FContent->AnchorList.size());
    FContent->Body.Place({0, 0}, FContent->Placed);
    return extent;
}

void TSectionList::Paint(Canvas& canvas, const Rect& clip, Coord paintWidth, Coord x) const {
    Painter painter({.Surface = &canvas,
                     .Clip = clip,
                     .Origin = {x, -YOff},
                     .Selection = {SelB, SelE},
                     .Tiled = ShowImages && FContent->BackgroundBitmap},
                    FDefaults);
    FContent->Body.Paint(painter, paintWidth);
}

void TSectionList::PlaceControls(const Rect& window, Coord x) {
    Placement& placed = FContent->Placed;
    const std::vector<std::size_t> near = ControlsNear(window);
    placed.InSight.clear();
    for (const std::size_t index : near) {
        const auto& [control, corner] = placed.Controls[index];
        ControlWidget& widget = *control->TheControl();
        const Point place = corner + Point{x, -YOff};
        const Size extent = widget.Extent();
        placed.Tallest = std::max<Coord>(placed.Tallest, extent.Height);
        if (Rect::At(place, extent).Meets(window)) {
            widget.ShowAt(place);
            placed.InSight.push_back(index);
        } else {
            widget.Hide();
        }
    }
}

std::size_t TSectionList::ControlsInSight() const {
    return FContent->Placed.InSight.size();
}

std::vector<std::size_t> TSectionList::ControlsNear(const Rect& window) {
    Placement& placed = FContent->Placed;
    // The first time after a layout every control counts, for each may have been shown with its
    // parent.
    if (placed.ByTop.size() != placed.Controls.size()) {
        placed.ByTop.resize(placed.Controls.size());
        std::iota(placed.ByTop.begin(), placed.ByTop.end(), std::size_t{0});
        std::ranges::stable_sort(placed.ByTop, {}, [&placed](std::size_t index) {
            return placed.Controls[index].Corner.Y;
        });
        return placed.ByTop;
    }
    const auto topOf = [&placed](std::size_t index) { return placed.Controls[index].Corner.Y; };
    const auto first =
        std::ranges::upper_bound(placed.ByTop, window.Top + YOff - placed.Tallest, {}, topOf);
    const auto last = std::ranges::lower_bound(placed.ByTop, window.Bottom + YOff, {}, topOf);
    // Those that the last window showed, to be hidden if they have left it.
    std::vector<std::size_t> near(first, last);
    near.insert(near.end(), placed.InSight.begin(), placed.InSight.end());
    std::ranges::sort(near);
    near.erase(std::unique(near.begin(), near.end()), near.end());
    return near;
}

std::unique_ptr<TSectionList> TSectionList::CreateClone() const {
    // The images hold their pictures already, so the copy never asks the host for anything.
    auto copy =
        std::make_unique<TSectionList>(DocumentHost{Host.Fonts, Host.Controls, Host.Placeholder});
    copy->FDefaults = FDefaults;
    copy->FDefaults.Background = clWhite;
    copy->ShowImages = ShowImages;
    copy->FContent->AnchorList = FContent->AnchorList;
    copy->FContent->Body = TCell(FContent->Body);
    return copy;
}

bool TSectionList::PrintPage(Canvas* canvas, const Rect& clip, Coord paintWidth, Coord x) {
    Painter painter({.Surface = canvas, .Clip = clip, .Origin = {x, -YOff}, .Printing = true},
                    FDefaults);
    FContent->Body.Paint(painter, paintWidth);
    YOff = std::max(painter.Bottom(), YOff + 1);
    return YOff < FContent->Height;
}

std::optional<TUrlTarget> TSectionList::UrlAt(Point point) const {
    return FContent->Body.UrlAt(point, FContent->Maps);
}

std::optional<TextPosition> TSectionList::CursorAt(Point point) const {
    return FContent->Body.CursorAt(point);
}

std::optional<Point> TSectionList::PositionToXY(TextPosition position) const {
    return FContent->Body.PositionToXY(position);
}

std::optional<Coord> TSectionList::AnchorTop(std::string_view name) const {
    const auto anchor = FContent->AnchorList.find(UpperCase(name));
    const auto& tops = FContent->Placed.AnchorTops;
    if (anchor == FContent->AnchorList.end() || anchor->second >= std::ssize(tops)) {
        return std::nullopt;
    }
    return tops[anchor->second];
}

ReadingPosition TSectionList::PositionAt(Coord y) const {
    const TCell& body = FContent->Body;
    const std::size_t index = body.SectionAtY(y);
    if (index == body.Count()) {
        return {};
    }
    return {static_cast<int>(index), y - body[index].DrawTop};
}

std::optional<Coord> TSectionList::TopOf(ReadingPosition position) const {
    const TCell& body = FContent->Body;
    if (position.Block < 0 || std::cmp_greater_equal(position.Block, body.Count())) {
        return std::nullopt;
    }
    return body[position.Block].DrawTop + position.Offset;
}

TextPosition TSectionList::Length() const {
    return FContent->Placed.Curs;
}

std::optional<TextRange> TSectionList::SearchText(TextPosition from, std::string_view text,
                                                  LetterCase letterCase) const {
    std::string wanted = ToPageText(std::string(text));
    if (letterCase == LetterCase::Ignore && wanted.size() > kMaxCaselessSearch) {
        wanted.resize(kMaxCaselessSearch);
    }
    const auto found =
        wanted.empty() ? std::nullopt : FContent->Body.SearchText({from, wanted, letterCase});
    if (!found) {
        return std::nullopt;
    }
    return TextRange{*found, *found + std::ssize(wanted)};
}

std::int64_t TSectionList::SelectionLength() const {
    return CopySelection(0).CharCount();
}

std::string TSectionList::SelectedText() const {
    return PageTextToUtf8(CopySelection(kClipboardCapacity).Text());
}

SelTextBuf TSectionList::CopySelection(std::size_t capacity) const {
    SelTextBuf target(capacity);
    if (SelB < SelE) {
        FContent->Body.CopySelection({SelB, SelE}, target);
    }
    return target;
}

}  // namespace tovrik::html
