#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/lzw_codes.h"

namespace tovrik {

// Makes one code stream at a time from the blocks that it is fed.
class tLZWEncodeState {
public:
    void Start();
    void Feed(std::string_view block);
    void Finish();

    // What TakeOutput would give if the stream were finished now.
    std::size_t FinishedLength() const;
    // The whole bytes made since the last call; good until the next Feed or Finish.
    std::string_view TakeOutput();

private:
    // Eight slots for each code, because a collision costs a mispredicted branch.
    static constexpr unsigned kHashBits = 15;

    struct BitWriter {
        // At most 56 bits at a time.
        void Put(std::uint64_t bits, unsigned count);

        char* Next = nullptr;
        std::uint64_t Bits = 0;
        unsigned BitCount = 0;
    };

    // Adds entries until the block is used up or a code outgrows Width. Returns the unread rest.
    std::string_view Match(std::string_view block);
    // Each miss both ends a string and makes an entry of it, so the entries' prefixes are the
    // codes to write.
    void WriteCodes(unsigned firstEntry);
    void ClearDictionary();
    void MakeRoom(std::size_t codes);

    // An open-addressed table of codes, each XOR the last byte of its string; 0 is an empty slot.
    std::array<std::uint16_t, 1 << kHashBits> Slots{};
    // For each code, its prefix's code and its last byte; below the codes, what a search is for.
    // The miss that finds the dictionary full takes place kCodeLimit, and a code XOR a byte
    // reaches no further than the places after it.
    static constexpr std::uint32_t kNoEntry = ~std::uint32_t{0};
    std::array<std::uint32_t, kCodeLimit + 256> Entries{};
    unsigned NextFreeCode = 0;
    unsigned Width = 0;
    // The code of the string matched so far; nothing before the first byte.
    std::optional<unsigned> Prefix;

    std::vector<char> Output;
    BitWriter Writer;
};

}  // namespace tovrik
