#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/byte_stream.h"

namespace tovrik {

class tLZWDecodeState;
class tLZWEncodeState;

// The coder of entry data. Each half gets its tables on first use, and keeps them for the next
// entry. What a source or sink throws passes through.
class tLZWEngine {
public:
    tLZWEngine();
    ~tLZWEngine();
    tLZWEngine(const tLZWEngine&) = delete;
    tLZWEngine& operator=(const tLZWEngine&) = delete;

    // Starts a stream with the first bytes of a file. Returns the length that the stream would
    // have if it ended there, which tells whether the file is worth compressing.
    std::size_t CompressBuffer(std::string_view head);
    // Goes on with the rest of that file, and gives the sink the whole stream.
    void CompressFile(const ByteSource& rest, const ByteSink& sink);

    // False if the stream is damaged or does not come to exactly `size` bytes. The sink may have
    // been given some by then, but never more than `size`.
    [[nodiscard]] bool Expand(const ByteSource& source, std::uint64_t size, const ByteSink& sink);

private:
    std::unique_ptr<tLZWEncodeState> Encoder;
    std::unique_ptr<tLZWDecodeState> Decoder;
};

}  // namespace tovrik
