#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <QScrollBar>
#include <QWidget>

#include "html/document/document.h"
#include "html/view/form_widgets.h"
#include "html/view/paint_panel.h"
#include "html/view/qt_fonts.h"
#include "html/view/scroll_geometry.h"

namespace tovrik::html {

// The callbacks of a DocumentHost.
struct DocumentRequests {
    decltype(DocumentHost::GetBitmap) GetBitmap;
    decltype(DocumentHost::SubmitForm) SubmitForm;
    decltype(DocumentHost::ReportError) ReportError;
};

// A window on a document: the panel, the scroll bars and the focus frame around them. It fills its
// parent and holds the focus for it.
class Viewport : public QWidget {
public:
    Viewport(QWidget& parent, DocumentRequests requests);

    TSectionList& Document() { return FDocument; }
    TPaintPanel& Panel() { return FPanel; }

    // For the document and the widgets of its form controls.
    void SetMemoryAccount(const MemoryAccountPtr& account);

    const ViewShape& Shape() const { return FShape; }
    void SetBorderStyle(TPageBorderStyle style);
    void SetScrollBars(TScrollStyle style);
    // Takes the parent's size, which a hidden parent does not announce.
    void FitParent();

    // From DiscardLayout to the end of LayoutDocument the document is neither painted nor asked.
    bool LaidOut() const { return LayoutWidth.has_value(); }
    bool NeedsLayout() const { return LayoutWidth != FShape.LayoutWidth(); }
    // Holds on to the reading position, for LayoutDocument to come back to.
    void DiscardLayout();
    void LayoutDocument();

    // The place to show after the next layout, when that is of a new text.
    void StartAtTop();
    void StartAtAnchor(std::string_view dest);

    ReadingPosition Position() const;
    void SetPosition(ReadingPosition position);
    bool PositionTo(std::string_view dest);
    int ScrollPos() const { return VScrollBar.value(); }
    void SetScrollPos(Coord steps);
    void ScrollTo(Coord y);
    // Answers whether it is a key that scrolls.
    bool ScrollByKey(int key);
    // Brings a line to the middle of the window unless it can be seen already.
    void Reveal(Coord lineTop);

    // What lies under a point of the panel.
    std::optional<TUrlTarget> UrlAt(QPoint point) const;
    std::optional<TextPosition> CursorAt(QPoint point) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void UpdateScrollBars();
    void ReturnToHeldPlace();
    void ShowFrom(Coord y);
    void PlaceControls();
    void PaintDocument(QPainter& painter, const QRect& area) const;
    Coord PageLeft() const { return kPageMargin - HScrollBar.value(); }
    Point DocumentPoint(QPoint point) const;

    std::shared_ptr<QtFonts> Fonts = QtFonts::Shared();
    TPaintPanel FPanel{this};
    QScrollBar VScrollBar{Qt::Vertical, this};
    QScrollBar HScrollBar{Qt::Horizontal, this};
    FormWidgets Controls{FPanel};
    TSectionList FDocument;

    ViewShape FShape;
    std::optional<Coord> LayoutWidth;
    PageExtent Page;
    PicturePtr BackgroundTile;

    // The place that every layout returns to until the reader scrolls. Reading it off the window
    // each time would lose a little of it with every resize.
    std::optional<ReadingPosition> HeldPosition;
    std::optional<std::string> HeldAnchor;  // counts first, if the document has it
};

}  // namespace tovrik::html
