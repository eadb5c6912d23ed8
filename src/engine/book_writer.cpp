#include "engine/book_writer.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <utility>

#include "engine/name_packer.h"
#include "platform/dos_time.h"
#include "platform/errors.h"

namespace tovrik {
namespace {

// A file is compressed if this much of it gets shorter. So a picture or an archive, which will
// not, costs no more than the trial.
constexpr std::uint64_t kTrialSize = 8192;

std::string RequireFit(std::optional<std::string> stored, const std::string& book,
                       std::string_view what) {
    if (!stored) {
        throw EInOutError("write", book, std::string(what) + " is too long");
    }
    return std::move(*stored);
}

tRecordHeader EntryHeader(const std::string& path, const FileStatus& source,
                          std::string_view name) {
    auto packedName = PackName(name);
    if (!packedName || name.empty()) {
        throw EInOutError("add", path, name.empty() ? "It has no name" : "Its name is too long");
    }
    if (source.Size > std::numeric_limits<std::uint32_t>::max()) {
        throw EInOutError("add", path, "It is larger than 4 GB");
    }
    tRecordHeader header = NewHeader(RecordKind::Entry);
    header.FileTime = header.FileTime2 = ToDosTime(source.Modified);
    header.FileAttr = header.FileAttr2 = DosAttributes(source);
    header.OrigSize = static_cast<std::uint32_t>(source.Size);
    header.Name = std::move(*packedName);
    return header;
}

}  // namespace

BookWriter::BookWriter(FileSystem& files, const std::string& path)
    : Files(files), FBook(files, path), InBuf(kBlockSize) {}

void BookWriter::WriteSignature(const tSignatureBlock& signature) {
    const std::string& book = FBook.Path();
    const std::string lines = RequireFit(signature.SaveToStream(RecordMethod::PackedLines), book,
                                         "A line of the comment");
    if (signature.Lines.size() > kMaxCommentLines || lines.size() > kMaxLinesBlockSize) {
        throw EInOutError("write", book, "The comment is too long");
    }
    const std::string version =
        RequireFit(PackName(signature.WriterVersion), book, "The version text");
    const std::string extra2 = version.empty() ? "" : WithLengthByte(version);

    tRecordHeader header = NewHeader(RecordKind::Signature);
    header.Method = RecordMethod::PackedLines;
    header.OrigSize = static_cast<std::uint32_t>(lines.size());
    header.Extra2Len = static_cast<std::uint16_t>(extra2.size());
    header.Name = RequireFit(PackName(signature.OwnerName), book, "The owner's name");
    FBook.Append(std::move(header), [&](const ByteSink& body) { body(extra2 + lines); });
}

void BookWriter::AddFile(std::uint16_t flags, const std::string& path, std::string_view entryName) {
    const auto source = Files.Open(path);
    const FileStatus status = source->Status();
    if (FBook.IsFile(status.Id)) {
        throw EInOutError("add", path, "It is the book that is being written");
    }
    tRecordHeader header = EntryHeader(path, status, entryName);
    header.Flags = flags;

    const std::uint64_t headSize = std::min(status.Size, kTrialSize);
    const std::string_view head = ReadRange(*source, path, 0, headSize, InBuf)();
    const ByteSource rest = ReadRange(*source, path, headSize, status.Size - headSize, InBuf);
    const bool compresses = LZW.CompressBuffer(head) < head.size();
    header.Method = compresses ? RecordMethod::Lzw : RecordMethod::Stored;

    FBook.Append(std::move(header), [&](const ByteSink& body) {
        if (compresses) {
            LZW.CompressFile(rest, body);
        } else {
            const ByteSink scrambled = Scrambling(body);
            scrambled(head);
            Pump(rest, scrambled);
        }
        if (source->Status().Size != status.Size) {
            throw EInOutError("add", path, "It changed while it was being read");
        }
    });
}

void BookWriter::CopyRecord(std::uint16_t flags, tRecordHeader header, const ByteSource& body) {
    header.Flags = flags;
    FBook.Append(std::move(header), [&body](const ByteSink& sink) { Pump(body, sink); });
}

}  // namespace tovrik
