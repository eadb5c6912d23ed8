/*
 * Filters and counts copied text one character at a time; CR and LF count like other characters,
 * and a full buffer may separate them.
 */
#include "html/document/selected_text.h"

#include "html/document/text_position.h"

namespace tovrik::html {

void SelTextBuf::TakeChars(std::string_view text) {
    for (const char c : text) {
        if (IsMarker(c)) {
            continue;
        }
        ++FCharCount;
        if (TextBuffer.size() < Capacity) {
            TextBuffer += c;
        }
    }
}

void SelTextBuf::AddLine(std::string_view text) {
    TakeChars(text);
    TakeChars("\r\n");
}

}  // namespace tovrik::html
