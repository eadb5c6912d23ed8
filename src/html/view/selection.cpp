/*
 * Turns mouse drags, searches and commands into a range of text positions, kept in the document as
 * SelB and SelE, and a caret kept here. A drag runs from BeginDrag through ExtendSelection to
 * EndDrag, and its starting position is the fixed end of the range. Changes of the range go
 * through Select, which asks for the repaint.
 */
#include "html/view/selection.h"

#include <algorithm>
#include <utility>

#include <QClipboard>
#include <QGuiApplication>

namespace tovrik::html {

// The document's own range is not touched here.
void Selection::Reset() {
    FCaretPos = 0;
    EndDrag();
}

void Selection::SetEnabled(bool enabled) {
    // Only the change from on to off clears the range, so repeating a setting does nothing.
    if (std::exchange(Enabled, enabled) && !enabled) {
        Select(0, 0);
    }
}

void Selection::SetCaretPos(TextPosition position) {
    if (position >= 0) {
        FCaretPos = position;
    }
}

void Selection::BeginDrag(QPoint point) {
    // A press that hits no text leaves this empty, and the moves that follow are ignored.
    MouseDownPos = Window.CursorAt(point);
    if (MouseDownPos) {
        FCaretPos = *MouseDownPos;
        Select(FCaretPos, FCaretPos);
    }
}

void Selection::ExtendSelection(QPoint point) {
    if (!MouseDownPos) {
        return;
    }
    // A pointer dragged above or below the panel counts as being at its edge.
    point.setY(std::clamp(point.y(), 0, Window.height()));
    if (const std::optional<TextPosition> position = Window.CursorAt(point)) {
        if (Enabled && *position != FCaretPos) {
            // The drag may run backwards: pressed at 20 and moved to 12, it selects 12 to 20.
            Select(std::min(*position, *MouseDownPos), std::max(*position, *MouseDownPos));
        }
        FCaretPos = *position;
    }
}

bool Selection::Find(std::string_view text, LetterCase letterCase) {
    if (text.empty() || !Window.LaidOut()) {
        return false;
    }
    const std::optional<TextRange> match = Document.SearchText(FCaretPos, text, letterCase);
    if (!match) {
        return false;
    }
    // The caret goes to the end of the match, so the same search repeated finds the next one.
    FCaretPos = match->End;
    if (const std::optional<Point> place = Document.PositionToXY(match->Begin)) {
        Window.Reveal(place->Y);
    }
    Select(match->Begin, match->End);
    return true;
}

void Selection::SelectAll() {
    if (Enabled && Window.LaidOut()) {
        Select(0, Document.Length());
    }
}

std::int64_t Selection::Length() const {
    return Window.LaidOut() ? Document.SelectionLength() : 0;
}

void Selection::CopyToClipboard() const {
    if (Window.LaidOut() && Document.SelE > Document.SelB) {
        QGuiApplication::clipboard()->setText(QString::fromStdString(Document.SelectedText()));
    }
}

void Selection::Select(TextPosition begin, TextPosition end) {
    // Going from one empty range to another changes nothing on screen. update() only schedules the
    // painting, so the new range is in place by the time it happens.
    if (Document.SelE > Document.SelB || end > begin) {
        Window.Panel().update();
    }
    Document.SelB = begin;
    Document.SelE = end;
}

}  // namespace tovrik::html
