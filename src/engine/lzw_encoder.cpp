#include "engine/lzw_encoder.h"

#include <algorithm>
#include <cstring>
#include <span>

namespace tovrik {

inline void tLZWEncodeState::BitWriter::Put(std::uint64_t bits, unsigned count) {
    Bits |= bits << BitCount;
    BitCount += count;
    std::memcpy(Next, &Bits, sizeof Bits);
    Next += BitCount / 8;
    Bits >>= BitCount / 8 * 8;
    BitCount %= 8;
}

void tLZWEncodeState::Start() {
    Prefix.reset();
    Writer = {.Next = Output.data()};
    Width = kMinCodeWidth;
    MakeRoom(1);
    ClearDictionary();
}

void tLZWEncodeState::Feed(std::string_view block) {
    MakeRoom(block.size());
    if (!Prefix && !block.empty()) {
        Prefix = static_cast<unsigned char>(block.front());
        block.remove_prefix(1);
    }
    while (!block.empty()) {
        const unsigned firstEntry = NextFreeCode;
        block = Match(block);
        WriteCodes(firstEntry);
        if (NextFreeCode > kCodeLimit) {
            ClearDictionary();
        } else if (NextFreeCode > 1U << Width) {
            ++Width;
        }
    }
}

void tLZWEncodeState::Finish() {
    MakeRoom(3);
    if (Prefix) {
        Writer.Put(*Prefix, Width);
    }
    Writer.Put(kEndCode, Width);
    // After the last data code the expander may widen although the compressor did not.
    // The trailing zero byte keeps that wider read of the end code inside the stream.
    const unsigned padding = (8 - Writer.BitCount) % 8;
    Writer.Put(0, padding + 8);
}

std::size_t tLZWEncodeState::FinishedLength() const {
    const unsigned bits = Writer.BitCount + (Prefix ? 2 : 1) * Width;
    return (Writer.Next - Output.data()) + (bits + 7) / 8 + 1;
}

std::string_view tLZWEncodeState::TakeOutput() {
    const std::string_view bytes(Output.data(), Writer.Next);
    Writer.Next = Output.data();
    return bytes;
}

// In text every third byte is a miss, and no processor can guess which. So a hit and a miss take
// the same path here, and the only branch is the rare collision.
std::string_view tLZWEncodeState::Match(std::string_view block) {
    constexpr std::size_t kProbeStep = 4661;  // odd, so every slot comes round
    // Only the byte is hashed, because that need not wait for the previous look-up.
    static constexpr auto kByteHashes = [] {
        std::array<std::uint16_t, 256> hashes{};
        for (unsigned byte = 0; byte < hashes.size(); ++byte) {
            hashes[byte] = static_cast<std::uint16_t>(byte * 0x9E3779B1U >> (32 - kHashBits));
        }
        return hashes;
    }();

    const unsigned widthLimit = 1U << Width;
    unsigned prefix = *Prefix;
    unsigned nextFree = NextFreeCode;
    const auto* next = reinterpret_cast<const unsigned char*>(block.data());
    const auto* const end = next + block.size();
    while (next != end && nextFree <= widthLimit) {
        // Each byte adds one entry at most, so none of these can outgrow the width.
        const auto* const stop =
            next + std::min<std::size_t>(end - next, widthLimit + 1 - nextFree);
        while (next != stop) {
            const unsigned byte = *next++;
            const std::uint32_t entry = prefix << 8 | byte;
            // A slot holds its code XOR its last byte, and an empty one 0: so the look-up gives
            // the next prefix at once, hit or miss. The entries of the single bytes, which no
            // code has, catch the miss.
            Entries[byte] = entry;
            std::size_t slot = prefix ^ kByteHashes[byte];
            unsigned found = Slots[slot] ^ byte;
            while (Entries[found] != entry)
                [[unlikely]] {
                    slot = (slot + kProbeStep) % Slots.size();
                    found = Slots[slot] ^ byte;
                }

            // Only now, so that the search cannot take the entry to come for a code.
            Entries[nextFree] = entry;
            const unsigned missed = found < kClearCode ? 1 : 0;
            Slots[slot] =
                static_cast<std::uint16_t>((found ^ byte) | ((nextFree ^ byte) & -missed));
            nextFree += missed;
            prefix = found;
        }
    }
    Prefix = prefix;
    NextFreeCode = nextFree;
    return block.substr(next - reinterpret_cast<const unsigned char*>(block.data()));
}

void tLZWEncodeState::WriteCodes(unsigned firstEntry) {
    // Copies stay in registers. Members could not: any byte written might be one of theirs.
    BitWriter writer = Writer;
    const unsigned width = Width;
    std::span<const std::uint32_t> entries(Entries.data() + firstEntry, NextFreeCode - firstEntry);
    constexpr std::size_t kCodesPerWord = 4;
    for (; entries.size() >= kCodesPerWord; entries = entries.subspan(kCodesPerWord)) {
        std::uint64_t word = 0;
        for (std::size_t i = kCodesPerWord; i-- > 0;) {
            word = word << width | entries[i] >> 8;
        }
        writer.Put(word, kCodesPerWord * width);
    }
    for (const std::uint32_t entry : entries) {
        writer.Put(entry >> 8, width);
    }
    Writer = writer;
}

void tLZWEncodeState::ClearDictionary() {
    Writer.Put(kClearCode, Width);
    Width = kMinCodeWidth;
    Slots.fill(0);
    // A collision may try any place that a code XOR two bytes can reach. Only live codes match.
    std::fill(Entries.begin() + kClearCode, Entries.end(), kNoEntry);
    NextFreeCode = kFirstFreeCode;
}

void tLZWEncodeState::MakeRoom(std::size_t codes) {
    // Two bytes a code leave room for the clear codes among them, and Put stores a whole word.
    const std::size_t used = Writer.Next - Output.data();
    Output.resize(std::max(Output.size(), used + 2 * (codes + 1) + sizeof Writer.Bits));
    Writer.Next = Output.data() + used;
}

}  // namespace tovrik
