#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "html/document/canvas.h"
#include "html/document/document_host.h"
#include "html/document/image_cache.h"
#include "html/document/left_out.h"
#include "html/document/page_defaults.h"
#include "html/document/text_position.h"
#include "html/document/url.h"

namespace tovrik::html {

class SelTextBuf;
struct PageContent;

// What the page says of the pictures that it leaves out for each reason.
std::string_view PicturesLeftOut(Refusal why);

// A reading position that survives a new layout: a block of the body and the way into it.
struct ReadingPosition {
    int Block = 0;
    Coord Offset = 0;

    bool operator==(const ReadingPosition&) const = default;
};

// One page: its blocks, and all that they share. The parser fills it; then it is laid out, and
// from then on painted and asked. Points are document coordinates, with the top left corner of the
// body at (0, 0). Text that crosses this interface is UTF-8.
class TSectionList {
public:
    explicit TSectionList(DocumentHost host);
    ~TSectionList();
    TSectionList(const TSectionList&) = delete;
    TSectionList& operator=(const TSectionList&) = delete;

    // For the parser.
    PageContent& Content() { return *FContent; }

    // Empties the document for the next page. Defaults and cached pictures stay.
    void Clear();
    bool Empty() const;

    // The defaults as the page's BODY left them.
    const PageDefaults& Defaults() const { return FDefaults; }
    // Applies them to all text. A new face or size needs a new layout.
    void SetDefaultFonts(PageDefaults defaults);
    void SetBackgroundColor(TColor color) { FDefaults.Background = color; }

    // A change needs a new layout.
    bool ShowImages = false;
    // The picture to tile behind the page, fetched at the first call; null while images are off.
    PicturePtr BackgroundImage();
    // The cache keeps a picture for `documents` calls of AgeImages without a use.
    void SetCacheSize(int documents) { BitmapList.SetCacheSize(documents); }
    void AgeImages() { BitmapList.AgeImages(); }
    // Between pages only: those pictures that the blocks hold stay until they go.
    void ForgetPictures() { BitmapList.Clear(); }
    // For the next page and the pictures still to come; what is held stays where it was taken.
    void SetMemoryAccount(MemoryAccountPtr account);

    PageExtent Layout(Coord width);

    // The document Y that the top of the window shows.
    Coord YOff = 0;
    // Paints what meets `clip` (window pixels), with the body's left edge at window X `x`.
    // Preformatted text is cut off `paintWidth` right of that edge.
    void Paint(Canvas& canvas, const Rect& clip, Coord paintWidth, Coord x) const;
    // Shows the form controls that meet `window` at their places and hides the others. Due after
    // each layout, scroll and resize.
    void PlaceControls(const Rect& window, Coord x);
    // How many the last of those showed.
    std::size_t ControlsInSight() const;

    // A copy for printing: black on white, without table colours or selection. It must be laid out
    // for the paper, and go before this document changes.
    std::unique_ptr<TSectionList> CreateClone() const;
    // Paints the sheet that starts at YOff and moves YOff to the next one, always forward. Returns
    // whether anything is left. Without a canvas the sheet is only passed over.
    bool PrintPage(Canvas* canvas, const Rect& clip, Coord paintWidth, Coord x);

    std::optional<TUrlTarget> UrlAt(Point point) const;
    std::optional<TextPosition> CursorAt(Point point) const;
    // The top of the line that holds the character, at the character's X.
    std::optional<Point> PositionToXY(TextPosition position) const;
    // The top of the block that holds the anchor; the name's case does not matter.
    std::optional<Coord> AnchorTop(std::string_view name) const;

    // The start of the document for a Y below the last block.
    ReadingPosition PositionAt(Coord y) const;
    // Nothing when the document has no such block.
    std::optional<Coord> TopOf(ReadingPosition position) const;

    // The selection runs from SelB to just before SelE, and is empty unless SelE is the greater.
    TextPosition SelB = 0;
    TextPosition SelE = 0;
    TextPosition Length() const;
    std::optional<TextRange> SearchText(TextPosition from, std::string_view text,
                                        LetterCase letterCase) const;
    // The number of characters in a copy of the selection, with two for each line end.
    std::int64_t SelectionLength() const;
    // The selection for the clipboard, with CR LF line ends and cut to the clipboard's size.
    std::string SelectedText() const;

private:
    SelTextBuf CopySelection(std::size_t capacity) const;
    // The controls that may meet the window, and those that it showed last.
    std::vector<std::size_t> ControlsNear(const Rect& window);

    DocumentHost Host;
    PageDefaults FDefaults;
    TStringBitmapList BitmapList;
    std::unique_ptr<PageContent> FContent;
};

}  // namespace tovrik::html
