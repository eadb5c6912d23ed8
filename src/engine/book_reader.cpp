#include "engine/book_reader.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/name_packer.h"
#include "platform/errors.h"

namespace tovrik {

// So that a header, an extra block or a comment comes in one piece.
static_assert(kBlockSize > std::numeric_limits<std::uint16_t>::max());

BookReader::BookReader(FileSystem& files, std::string path)
    : FPath(std::move(path)),
      InFile(files.Open(FPath)),
      FStatus(InFile->Status()),
      InBuf(kBlockSize) {}

BookContents BookReader::Scan(const std::function<void(std::uint64_t)>& onRecord) {
    BookContents contents;
    std::uint64_t offset = 0;
    try {
        while (auto record = ReadRecord(offset)) {
            const std::uint64_t bodyOffset = record->BodyOffset;
            const std::uint64_t bodySize = BodySize(record->Header);
            if (KindOf(record->Header) == RecordKind::Entry) {
                contents.Entries.push_back(std::move(*record));
            } else if (!ReadSignature(*record, contents.Signature)) {
                contents.Damaged = true;
            }
            onRecord(bodyOffset);
            offset = bodyOffset + bodySize;
        }
    } catch (const EInOutError&) {
        // What could be read of a book on a failing disk is still worth having.
    }
    contents.Damaged = contents.Damaged || offset != FStatus.Size;
    return contents;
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
    const std::uint64_t left = FStatus.Size - offset;
    auto header = DecodeHeader(Range(offset, std::min<std::uint64_t>(left, kMaxHeaderSize))());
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

ByteSource BookReader::Range(std::uint64_t offset, std::uint64_t length) {
    return ReadRange(*InFile, FPath, offset, length, InBuf);
}

}  // namespace tovrik
