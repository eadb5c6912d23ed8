#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/record_header.h"

namespace tovrik {

constexpr std::size_t kMaxCommentLines = 655;
constexpr std::size_t kMaxLinesBlockSize = 65535;

// Who published a book, with which program, and the book's comment.
struct tSignatureBlock {
    std::string OwnerName;
    std::string WriterVersion;
    std::vector<std::string> Lines;

    // The lines block: each line after a length byte, packed if `mode` is PackedLines. Nothing if a
    // line is too long.
    std::optional<std::string> SaveToStream(RecordMethod mode) const;

    // Replaces Lines. Returns false if the last line is cut short; those before it are kept.
    bool LoadFromStream(std::string_view block, RecordMethod mode);

    bool operator==(const tSignatureBlock&) const = default;
};

}  // namespace tovrik
