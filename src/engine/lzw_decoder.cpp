#include "engine/lzw_decoder.h"

#include <cstring>

namespace tovrik {
namespace {

// No code at all: the stream has ended, or is damaged.
constexpr unsigned kNoCode = kCodeLimit;

constexpr std::uint32_t kOutputStart = 256;
constexpr std::size_t kCopyUnit = 16;

// The n-th code after a clear code stands for at most n bytes. That is 7 MB in all, but only long
// stretches of one byte come near it, and pages that are never touched cost nothing.
constexpr std::size_t kMaxRunCodes = kCodeLimit - kFirstFreeCode + 1;
constexpr std::size_t kMaxRunSize = kMaxRunCodes * (kMaxRunCodes + 1) / 2;
constexpr std::size_t kWindowSize = kOutputStart + kBlockSize + kMaxRunSize + kCopyUnit;

// Copies whole units, so it may write beyond `length`. Nearly every string takes just one.
void CopyUnits(char* to, const char* from, std::size_t length) {
    std::size_t done = 0;
    do {
        char unit[kCopyUnit];
        std::memcpy(unit, from + done, kCopyUnit);
        std::memcpy(to + done, unit, kCopyUnit);
        done += kCopyUnit;
    } while (done < length);
}

}  // namespace

class tLZWDecodeState::CodeReader {
public:
    explicit CodeReader(const ByteSource& source) : Source(&source) {}

    unsigned Read(unsigned width) {
        if (BitCount < width && !Refill(width)) {
            return kNoCode;
        }
        const auto code = static_cast<unsigned>(Bits) & ((1U << width) - 1);
        Bits >>= width;
        BitCount -= width;
        return code;
    }

private:
    bool Refill(unsigned width) {
        if (Block.size() >= sizeof Bits) [[likely]] {
            // The bits of a byte that only partly fits come again next time, in the same place.
            std::uint64_t word = 0;
            std::memcpy(&word, Block.data(), sizeof word);
            Take(word, (63 - BitCount) / 8);
            return true;
        }
        while (BitCount < width) {
            if (Block.empty()) {
                Block = (*Source)();
            }
            if (Block.empty()) {
                return false;
            }
            Take(static_cast<unsigned char>(Block.front()), 1);
        }
        return true;
    }

    void Take(std::uint64_t word, unsigned bytes) {
        Bits |= word << BitCount;
        BitCount += 8 * bytes;
        Block.remove_prefix(bytes);
    }

    const ByteSource* Source;
    std::string_view Block;
    std::uint64_t Bits = 0;
    unsigned BitCount = 0;
};

tLZWDecodeState::tLZWDecodeState() : Window(std::make_unique_for_overwrite<char[]>(kWindowSize)) {
    for (std::uint32_t byte = 0; byte < kOutputStart; ++byte) {
        Window[byte] = static_cast<char>(byte);
        Dictionary[byte] = {byte, 1};
    }
}

bool tLZWDecodeState::Expand(const ByteSource& source, std::uint64_t size, const ByteSink& sink) {
    CodeReader codes(source);
    Fill = kOutputStart;
    unsigned stop = codes.Read(kMinCodeWidth);
    if (stop != kClearCode) {
        return false;
    }
    while (stop == kClearCode) {
        stop = ExpandRun(codes);
        const std::string_view output(&Window[kOutputStart], Fill - kOutputStart);
        if (output.size() > size) {
            return false;
        }
        if (stop != kClearCode || output.size() >= kBlockSize) {
            sink(output);
            size -= output.size();
            Fill = kOutputStart;
        }
    }
    return stop == kEndCode && size == 0;
}

unsigned tLZWDecodeState::ExpandRun(CodeReader& codes) {
    // Copies stay in registers. Members could not: any byte written might be one of theirs.
    CodeReader reader = codes;
    char* const window = Window.get();
    std::uint32_t fill = Fill;

    unsigned width = kMinCodeWidth;
    unsigned code = reader.Read(width);
    if (code == kClearCode) {
        return kNoCode;
    }
    // Each string defines the next code at once: itself and whatever byte comes to follow it.
    for (unsigned nextCode = kFirstFreeCode; code != kClearCode && code != kEndCode; ++nextCode) {
        if (code >= nextCode || nextCode > kCodeLimit) {
            code = kNoCode;
            break;
        }
        const Phrase phrase = Dictionary[code];
        CopyUnits(window + fill, window + phrase.Start, phrase.Length);
        if (code + 1 == nextCode) {
            // The newest code ends in its own first byte, which was not there yet to be copied.
            window[fill + phrase.Length - 1] = window[phrase.Start];
        }
        if (nextCode < kCodeLimit) {
            Dictionary[nextCode] = {fill, phrase.Length + 1};
            width += nextCode >> width;
        }
        fill += phrase.Length;
        code = reader.Read(width);
    }

    codes = reader;
    Fill = fill;
    return code;
}

}  // namespace tovrik
