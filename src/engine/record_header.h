#pragma once

// A book is nothing but records, one after another: a header, two extra blocks, a data block.
// The header's fields lie on the disk in the order below, little-endian and without padding.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/dos_time.h"

namespace tovrik {

enum class RecordKind { Entry, Signature };

// A stranger's book may hold any other value too.
enum class RecordMethod : std::int8_t { Stored = 0, Lzw = 1, PackedLines = 2 };

struct tRecordHeader {
    std::uint16_t Magic1 = 0;
    std::uint16_t Magic2 = 0;
    std::uint16_t Version = 0;
    std::uint16_t Flags = 0;  // the writer's own; no reader looks at it
    RecordMethod Method = RecordMethod::Stored;
    DosTime FileTime = 0;
    std::uint16_t FileAttr = 0;
    std::uint32_t OrigSize = 0;
    std::uint32_t DataSum = 0;  // always 0 in a sound book
    std::uint32_t HeaderSum = 0;
    DosTime FileTime2 = 0;
    std::uint16_t FileAttr2 = 0;
    std::uint32_t DataLen = 0;
    std::uint16_t Extra1Len = 0;
    std::uint16_t Extra2Len = 0;
    std::string Name;  // packed, and after a length byte on the disk; see UnpackName

    bool operator==(const tRecordHeader&) const = default;
};

constexpr std::size_t kMinHeaderSize = 42;
constexpr std::size_t kMaxHeaderSize = kMinHeaderSize + 255;

// With its magic words and version, and all else empty.
tRecordHeader NewHeader(RecordKind kind);
// Whatever is not the signature is an entry.
RecordKind KindOf(const tRecordHeader& header);

std::size_t HeaderSize(const tRecordHeader& header);
// The length of the three blocks that follow the header.
std::uint64_t BodySize(const tRecordHeader& header);
std::uint32_t HeaderChecksum(const tRecordHeader& header);

// Always writes the right HeaderSum, whatever the field holds.
std::string EncodeHeader(tRecordHeader header);
// The header that `bytes` starts with; nothing if it is cut short.
std::optional<tRecordHeader> DecodeHeader(std::string_view bytes);

// How every text lies in a record. It must have at most 255 bytes.
std::string WithLengthByte(std::string_view text);
// The text that `bytes` starts with; nothing if it is cut short.
std::optional<std::string_view> AfterLengthByte(std::string_view bytes);

}  // namespace tovrik
