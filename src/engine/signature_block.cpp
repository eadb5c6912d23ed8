/*
 * Converts the comment lines to and from one block of texts, each after its length byte, with
 * PackName and UnpackName applied for PackedLines.
 */
#include "engine/signature_block.h"

#include "engine/name_packer.h"

namespace tovrik {

std::optional<std::string> tSignatureBlock::SaveToStream(RecordMethod mode) const {
    std::string block;
    for (const std::string& line : Lines) {
        const auto stored = mode == RecordMethod::PackedLines ? PackName(line) : line;
        // An unpacked line is always present here, so only the second test can reject it.
        if (!stored || stored->size() > kMaxTextLength) {
            return std::nullopt;
        }
        block += WithLengthByte(*stored);
    }
    return block;
}

bool tSignatureBlock::LoadFromStream(std::string_view block, RecordMethod mode) {
    Lines.clear();
    while (const auto stored = AfterLengthByte(block)) {
        Lines.push_back(mode == RecordMethod::PackedLines ? UnpackName(*stored)
                                                          : std::string(*stored));
        block.remove_prefix(1 + stored->size());
    }
    // Bytes left over belong to a line that was cut short.
    return block.empty();
}

}  // namespace tovrik
