#include "engine/book_reader.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/name_packer.h"
#include "platform/errors.h"

namespace tovrik {

// So that a header, an extra block or a comment comes in one piece.
static_assert(kBlockSize > std::numeric_limits<std::uint16_t>::max());

// Some hundred headers of a book of empty entries, and little to copy for one header alone.
constexpr std::size_t kHeaderBlockSize = 8192;
static_assert(kHeaderBlockSize >= kMaxHeaderSize);

BookReader::BookReader(FileSystem& files, std::string path)
    : FPath(std::move(path)),
      InFile(files.Open(FPath)),
      FStatus(InFile->Status()),
      InBuf(kBlockSize),
      HeaderBuf(kHeaderBlockSize) {}

BookContents BookReader::Scan(const std::function<void(std::uint64_t)>& onRecord,
                              std::uint64_t directoryBound) {
    BookContents contents{.Entries = DirectoryDraft(directoryBound, FStatus.Size)};
    std::uint64_t offset = 0;
    try {
        while (auto record = ReadRecord(offset)) {
            const std::uint64_t bodyOffset = record->BodyOffset;
            const std::uint64_t bodySize = BodySize(record->Header);
            if (KindOf(record->Header) == RecordKind::Entry) {
                if (!contents.Entries.Add(offset, record->Name)) {
                    contents.Cut = true;
                    break;
                }
            } else if (!ReadSignature(*record, contents.Signature)) {
                contents.Damaged = true;
            }
            onRecord(bodyOffset);
            offset = bodyOffset + bodySize;
        }
    } catch (const EInOutError&) {
        // What could be read of a book on a failing disk is still worth having.
    }
    contents.Damaged = contents.Damaged || (!contents.Cut && offset != FStatus.Size);
    return contents;
}

DirectoryEntry BookReader::Record(std::uint64_t offset) {
    auto record = ReadRecord(offset);
    if (!record) {
        throw EInOutError("read", FPath, "It has changed since it was opened");
    }
    return std::move(*record);
}

bool BookReader::Decode(const DirectoryEntry& entry, const ByteSink& sink) {
    const tRecordHeader& header = entry.Header;
    if (header.Method != RecordMethod::Stored) {
        return LZW.Expand(Data(entry), header.OrigSize, sink);
    }
    if (header.DataLen != header.OrigSize) {
        return false;
    }
    Pump(Data(entry), Scrambling(sink));
    return true;
}

ByteSource BookReader::Body(const DirectoryEntry& entry) {
    return Range(entry.BodyOffset, BodySize(entry.Header));
}

std::optional<DirectoryEntry> BookReader::ReadRecord(std::uint64_t offset) {
    if (offset > FStatus.Size) {
        return std::nullopt;
    }
    const std::uint64_t left = FStatus.Size - offset;
    auto header = DecodeHeader(Headers(offset, std::min<std::uint64_t>(left, kMaxHeaderSize)));
    if (!header || HeaderSize(*header) + BodySize(*header) > left) {
        return std::nullopt;
    }
    const std::uint64_t bodyOffset = offset + HeaderSize(*header);
    const std::string name = UnpackName(header->Name);
    return DirectoryEntry{std::move(*header), bodyOffset, name, name};
}

bool BookReader::ReadSignature(const DirectoryEntry& record, tSignatureBlock& signature) {
    const tRecordHeader& header = record.Header;
    signature.OwnerName = record.Name;
    bool isWhole = true;
    if (header.Extra2Len > 0) {
        const auto version =
            AfterLengthByte(Range(record.BodyOffset + header.Extra1Len, header.Extra2Len)());
        signature.WriterVersion = UnpackName(version.value_or(""));
        isWhole = version.has_value();
    }
    return ReadComment(record, signature) && isWhole;
}

bool BookReader::ReadComment(const DirectoryEntry& record, tSignatureBlock& signature) {
    const tRecordHeader& header = record.Header;
    std::string block;
    const ByteSink append = [&block](std::string_view bytes) { block += bytes; };
    bool isWhole = false;
    if (header.OrigSize <= kMaxLinesBlockSize) {
        if (header.Method == RecordMethod::Lzw) {
            isWhole = LZW.Expand(Data(record), header.OrigSize, append);
        } else if (header.Method == RecordMethod::Stored ||
                   header.Method == RecordMethod::PackedLines) {
            append(Data(record)().substr(0, header.OrigSize));
            isWhole = header.DataLen == header.OrigSize;
        }
    }
    return signature.LoadFromStream(block, header.Method) && isWhole;
}

ByteSource BookReader::Data(const DirectoryEntry& record) {
    const tRecordHeader& header = record.Header;
    return Range(record.BodyOffset + header.Extra1Len + header.Extra2Len, header.DataLen);
}

// Reads a block at a time, so that a walk through the file asks the disk once for many headers.
std::string_view BookReader::Headers(std::uint64_t offset, std::uint64_t length) {
    const bool isAtHand =
        offset >= HeaderBufOffset && offset + length <= HeaderBufOffset + HeaderBufLength;
    if (!isAtHand) {
        HeaderBufLength = 0;
        const auto block = std::span(HeaderBuf).first(
            std::min<std::uint64_t>(HeaderBuf.size(), FStatus.Size - offset));
        if (InFile->Read(offset, block) != block.size()) {
            throw EInOutError("read", FPath, "It has become shorter");
        }
        HeaderBufOffset = offset;
        HeaderBufLength = block.size();
    }
    return {HeaderBuf.data() + (offset - HeaderBufOffset), static_cast<std::size_t>(length)};
}

ByteSource BookReader::Range(std::uint64_t offset, std::uint64_t length) {
    return ReadRange(*InFile, FPath, offset, length, InBuf);
}

}  // namespace tovrik
