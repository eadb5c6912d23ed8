/*
 * Converts record headers to and from their bytes on the disk. EncodeHeader and DecodeHeader both
 * pass the numbers through VisitNumbers and then treat the name as a text after a length byte.
 * Decoding checks only that there are enough bytes: it neither looks at the magic words nor
 * compares HeaderSum with HeaderChecksum.
 */
#include "engine/record_header.h"

namespace tovrik {
namespace {

constexpr std::uint16_t kEntryMagic1 = 0x0726;
constexpr std::uint16_t kEntryMagic2 = 0x0403;
constexpr std::uint16_t kSignatureMagic1 = 0x1726;
constexpr std::uint16_t kSignatureMagic2 = 0x0921;
constexpr std::uint16_t kVersion = 100;

// The one statement of the layout, for both directions.
template <typename Header, typename Visitor>
void VisitNumbers(Header& header, Visitor visit) {
    // The order of these calls and the size of each field's type fix the offsets. Method takes one
    // byte, for instance, so FileTime starts at 9. Changing either changes the format.
    visit(header.Magic1);
    visit(header.Magic2);
    visit(header.Version);
    visit(header.Flags);
    visit(header.Method);
    visit(header.FileTime);
    visit(header.FileAttr);
    visit(header.OrigSize);
    visit(header.DataSum);
    visit(header.HeaderSum);
    visit(header.FileTime2);
    visit(header.FileAttr2);
    visit(header.DataLen);
    visit(header.Extra1Len);
    visit(header.Extra2Len);
}

}  // namespace

tRecordHeader NewHeader(RecordKind kind) {
    if (kind == RecordKind::Signature) {
        return {.Magic1 = kSignatureMagic1, .Magic2 = kSignatureMagic2, .Version = kVersion};
    }
    return {.Magic1 = kEntryMagic1, .Magic2 = kEntryMagic2, .Version = kVersion};
}

RecordKind KindOf(const tRecordHeader& header) {
    const bool isSignature = header.Magic1 == kSignatureMagic1 && header.Magic2 == kSignatureMagic2;
    return isSignature ? RecordKind::Signature : RecordKind::Entry;
}

std::size_t HeaderSize(const tRecordHeader& header) {
    return kMinHeaderSize + header.Name.size();
}

std::uint64_t BodySize(const tRecordHeader& header) {
    // Widened before adding: the largest lengths make 4295098365, which 32 bits would wrap to
    // 131069.
    return std::uint64_t{header.DataLen} + header.Extra1Len + header.Extra2Len;
}

std::uint32_t HeaderChecksum(const tRecordHeader& header) {
    // A new entry header starts from 0x04030726, and its version makes that 0x0403078A. Overflow
    // wraps. DataSum and HeaderSum are left out, so EncodeHeader can store the result without
    // altering it.
    std::uint32_t sum = std::uint32_t{header.Magic2} << 16 | header.Magic1;
    sum += header.Version + header.Flags + static_cast<int>(header.Method);
    sum += header.FileTime + header.FileAttr + header.OrigSize;
    sum += header.FileTime2 + header.FileAttr2 + header.DataLen;
    sum += header.Extra1Len + header.Extra2Len;
    for (const char c : header.Name) {
        // Without the cast, a byte such as 0xE9 would subtract 23 where char is signed, instead of
        // adding 233.
        sum += static_cast<unsigned char>(c);
    }
    return sum;
}

std::string EncodeHeader(tRecordHeader header) {
    header.HeaderSum = HeaderChecksum(header);
    std::string bytes;
    bytes.reserve(HeaderSize(header));
    VisitNumbers(header, [&bytes](auto number) {
        for (std::size_t i = 0; i < sizeof number; ++i) {
            // The low byte goes first: 0x0726 is stored as 26 07. A negative Method is
            // sign-extended by the cast, but only its one byte is written.
            bytes += static_cast<char>(static_cast<std::uint32_t>(number) >> 8 * i);
        }
    });
    bytes += WithLengthByte(header.Name);
    return bytes;
}

std::optional<tRecordHeader> DecodeHeader(std::string_view bytes) {
    if (bytes.size() < kMinHeaderSize) {
        return std::nullopt;
    }
    tRecordHeader header;
    VisitNumbers(header, [&bytes]<typename Number>(Number& number) {
        std::uint32_t value = 0;
        for (std::size_t i = 0; i < sizeof number; ++i) {
            // The inner cast stops a byte from 0x80 up from setting all the higher bits.
            value |= std::uint32_t{static_cast<unsigned char>(bytes[i])} << 8 * i;
        }
        number = static_cast<Number>(value);
        // Moves the view on to the next field, and after the last one to the name's length byte.
        bytes.remove_prefix(sizeof number);
    });
    const auto name = AfterLengthByte(bytes);
    if (!name) {
        return std::nullopt;
    }
    header.Name = *name;
    return header;
}

std::string WithLengthByte(std::string_view text) {
    return static_cast<char>(text.size()) + std::string(text);
}

std::optional<std::string_view> AfterLengthByte(std::string_view bytes) {
    // A length of 3 needs four bytes, hence >=. A length of 0 gives an empty text, not nothing.
    if (bytes.empty() || static_cast<unsigned char>(bytes[0]) >= bytes.size()) {
        return std::nullopt;
    }
    return bytes.substr(1, static_cast<unsigned char>(bytes[0]));
}

}  // namespace tovrik
