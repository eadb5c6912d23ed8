/*
 * Passes entry data between sources, sinks and the two LZW coders, each made on first use.
 */
#include "engine/lzw.h"

#include "engine/lzw_decoder.h"
#include "engine/lzw_encoder.h"

namespace tovrik {

tLZWEngine::tLZWEngine() = default;

tLZWEngine::~tLZWEngine() = default;

std::size_t tLZWEngine::CompressBuffer(std::string_view head) {
    if (!Encoder) {
        Encoder = std::make_unique<tLZWEncodeState>();
    }
    Encoder->Start();
    Encoder->Feed(head);
    return Encoder->FinishedLength();
}

// CompressBuffer must have run just before for the same file: it makes the encoder, which is used
// here without a check, and has already fed it the head.
void tLZWEngine::CompressFile(const ByteSource& rest, const ByteSink& sink) {
    Pump(rest, [&](std::string_view block) {
        Encoder->Feed(block);
        sink(Encoder->TakeOutput());
    });
    Encoder->Finish();
    sink(Encoder->TakeOutput());
}

bool tLZWEngine::Expand(const ByteSource& source, std::uint64_t size, const ByteSink& sink) {
    if (!Decoder) {
        Decoder = std::make_unique<tLZWDecodeState>();
    }
    return Decoder->Expand(source, size, sink);
}

}  // namespace tovrik
