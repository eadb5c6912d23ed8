#pragma once

// Entries of any size pass through the engine block by block.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "platform/file_system.h"

namespace tovrik {

constexpr std::size_t kBlockSize = 64 * 1024;

// Gives the next block, which is good until the next call. An empty one is the end.
using ByteSource = std::function<std::string_view()>;
using ByteSink = std::function<void(std::string_view)>;

void Pump(const ByteSource& source, const ByteSink& sink);

// `length` bytes of a file, read through `buffer`. All must outlive the source, which throws
// EInOutError about `path` if the file ends early.
ByteSource ReadRange(File& file, const std::string& path, std::uint64_t offset,
                     std::uint64_t length, std::span<char> buffer);

// Hides stored data from a casual look, or shows it again: the two are one operation. The result
// counts its bytes from the start of a data block, and passes them on to `sink`.
ByteSink Scrambling(ByteSink sink);

}  // namespace tovrik
