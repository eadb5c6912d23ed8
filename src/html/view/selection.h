#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include <QPoint>

#include "html/view/viewport.h"

namespace tovrik::html {

// The selected text and the caret, which is where the next search starts.
class Selection {
public:
    explicit Selection(Viewport& viewport) : Window(viewport), Document(viewport.Document()) {}

    // For a new document.
    void Reset();
    // Switching selection off drops what is selected.
    void SetEnabled(bool enabled);

    TextPosition CaretPos() const { return FCaretPos; }
    void SetCaretPos(TextPosition position);

    // Points are the panel's.
    void BeginDrag(QPoint point);
    void ExtendSelection(QPoint point);
    void EndDrag() { MouseDownPos.reset(); }
    // A hand that slips by one character has still clicked.
    bool AmountsToClick() const { return Document.SelE <= Document.SelB + 1; }

    bool Find(std::string_view text, LetterCase letterCase);
    void SelectAll();
    std::int64_t Length() const;
    void CopyToClipboard() const;

private:
    void Select(TextPosition begin, TextPosition end);

    Viewport& Window;
    TSectionList& Document;
    bool Enabled = true;
    TextPosition FCaretPos = 0;
    std::optional<TextPosition> MouseDownPos;  // during a drag that began on the text
};

}  // namespace tovrik::html
