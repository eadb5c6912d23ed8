/*
 * Turns text into a string of 4-bit codes and back. PackName sends each character through PackChar
 * into a NibbleWriter, and UnpackName lets UnpackChar draw on a NibbleReader until no whole
 * character is left. Both directions rest on a character's place in kAlphabet, so reordering it
 * changes what names already packed unpack to.
 */
#include "engine/name_packer.h"

#include <algorithm>
#include <utility>

namespace tovrik {
namespace {

constexpr std::string_view kAlphabet =
    R"(etaoinsrhldcumfpgwybvkxjqz.,ETAOINSRHLDCUMFPGWYBVKXJQZ-:;!?"0123456789 \_$+)";

// Codes below this are characters by themselves. Each of the others selects a row of sixteen.
constexpr std::size_t kShortCodes = 12;
constexpr std::size_t kRowLength = 16;
// The last place of the last row is no character: the two halves of a byte follow it.
constexpr std::size_t kEscape = 75;
// As a first code, 15 calls for a second. At the end of the bytes there is none, so UnpackChar
// drops the filler.
constexpr std::size_t kFiller = 15;

static_assert(kAlphabet.size() == kEscape);

class NibbleWriter {
public:
    void PutNibble(std::size_t code) {
        // The low half of a byte comes first, as GetNibble expects: codes 0 and 1 make 0x10.
        if (HalfFull) {
            Bytes.back() = static_cast<char>(Bytes.back() | code << 4);
        } else {
            Bytes += static_cast<char>(code);
        }
        HalfFull = !HalfFull;
    }

    std::string Finish() {
        if (HalfFull) {
            PutNibble(kFiller);
        }
        return std::move(Bytes);
    }

private:
    std::string Bytes;
    bool HalfFull = false;
};

class NibbleReader {
public:
    explicit NibbleReader(std::string_view bytes) : Bytes(bytes) {}

    bool Has(std::size_t count) const { return Next + count <= 2 * Bytes.size(); }

    std::size_t GetNibble() {
        const auto byte = static_cast<unsigned char>(Bytes[Next / 2]);
        return Next++ % 2 == 0 ? byte & 0xF : byte >> 4;
    }

private:
    std::string_view Bytes;
    std::size_t Next = 0;
};

void PackChar(NibbleWriter& codes, char c) {
    // For a character outside the alphabet find gives npos, which min turns into kEscape.
    const std::size_t place = std::min(kAlphabet.find(c), kEscape);
    if (place < kShortCodes) {
        codes.PutNibble(place);
        return;
    }
    // 'E' has place 28, and 28 - 12 = 16, so it becomes row code 13 and then 0.
    codes.PutNibble(kShortCodes + (place - kShortCodes) / kRowLength);
    codes.PutNibble((place - kShortCodes) % kRowLength);
    if (place == kEscape) {
        const auto byte = static_cast<unsigned char>(c);
        codes.PutNibble(byte & 0xF);
        codes.PutNibble(byte >> 4);
    }
}

std::optional<char> UnpackChar(NibbleReader& codes) {
    if (!codes.Has(1)) {
        return std::nullopt;
    }
    const std::size_t first = codes.GetNibble();
    if (first < kShortCodes) {
        return kAlphabet[first];
    }
    if (!codes.Has(1)) {
        return std::nullopt;
    }
    const std::size_t place = kShortCodes + (first - kShortCodes) * kRowLength + codes.GetNibble();
    // The highest place two codes can give is 12 + 3 * 16 + 15 = 75, so any other lies inside the
    // alphabet.
    if (place != kEscape) {
        return kAlphabet[place];
    }
    if (!codes.Has(2)) {
        return std::nullopt;
    }
    // Read in a statement of its own, because the operands of | have no fixed order of evaluation.
    const std::size_t low = codes.GetNibble();
    return static_cast<char>(low | codes.GetNibble() << 4);
}

}  // namespace

std::optional<std::string> PackName(std::string_view text) {
    if (text.size() > kMaxTextLength) {
        return std::nullopt;
    }
    NibbleWriter codes;
    for (const char c : text) {
        PackChar(codes, c);
    }
    std::string packed = codes.Finish();
    // Escapes double the length: 128 of them already make 256 bytes.
    if (packed.size() > kMaxTextLength) {
        return std::nullopt;
    }
    return packed;
}

std::string UnpackName(std::string_view packed) {
    NibbleReader codes(packed);
    std::string text;
    // This tests whether there is a character, not its value, so a zero byte does not end the
    // text.
    while (const auto c = UnpackChar(codes)) {
        text += *c;
    }
    return text;
}

}  // namespace tovrik
