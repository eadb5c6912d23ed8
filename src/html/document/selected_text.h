#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tovrik::html {

// The most characters that a copy puts on the clipboard.
constexpr std::size_t kClipboardCapacity = 32499;

// Takes the selected text from the blocks. It counts all of it and keeps as much as it has room
// for, so that with no room it only measures. The markers of images and controls are left out.
class SelTextBuf {
public:
    explicit SelTextBuf(std::size_t capacity) : Capacity(capacity) {}

    void TakeChars(std::string_view text);
    // The same, and then CR LF.
    void AddLine(std::string_view text);

    std::int64_t CharCount() const { return FCharCount; }
    const std::string& Text() const { return TextBuffer; }

private:
    std::size_t Capacity;
    std::string TextBuffer;
    std::int64_t FCharCount = 0;
};

}  // namespace tovrik::html
