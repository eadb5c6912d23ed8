#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "engine/byte_stream.h"
#include "engine/lzw_codes.h"

namespace tovrik {

// Every string in the dictionary has been put out since the last clear code. So the output is kept
// until the next one, and a code is no more than a place in it to copy from.
class tLZWDecodeState {
public:
    tLZWDecodeState();

    // See tLZWEngine::Expand.
    bool Expand(const ByteSource& source, std::uint64_t size, const ByteSink& sink);

private:
    class CodeReader;

    struct Phrase {
        std::uint32_t Start;
        std::uint32_t Length;
    };

    // Decodes up to the next clear or end code, and returns that code or a sign of damage.
    unsigned ExpandRun(CodeReader& codes);

    // Starts with the 256 single bytes; the output follows.
    std::unique_ptr<char[]> Window;
    std::uint32_t Fill = 0;
    std::array<Phrase, kCodeLimit> Dictionary{};
};

}  // namespace tovrik
