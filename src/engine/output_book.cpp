/*
 * Builds a file record by record, with Size marking the end of the last complete one. Append
 * gathers a record in Pending, which Put flushes whenever a block is full, and advances Size only
 * after everything is written. The path may come to name another file meanwhile, so HasItsName
 * compares file identities.
 */
#include "engine/output_book.h"

#include <limits>
#include <utility>

#include "platform/errors.h"

namespace tovrik {
namespace {

constexpr std::uint64_t kMaxBookSize = std::numeric_limits<std::uint32_t>::max();

}  // namespace

OutputBook::OutputBook(FileSystem& files, std::string path)
    : Files(files), FPath(std::move(path)), OutFile(Files.Create(FPath)) {}

OutputBook::~OutputBook() {
    try {
        // Another file may have taken the path, and that one must stay.
        if (Size == 0 && HasItsName()) {
            Files.Remove(FPath);
        }
    } catch (const EInOutError&) {
        // A leftover is no obstacle to the next attempt.
    }
}

void OutputBook::Append(tRecordHeader header,
                        const std::function<void(const ByteSink&)>& writeBody) {
    const std::size_t headerSize = HeaderSize(header);
    Pending.clear();
    PendingOffset = Size;
    try {
        // Keeps the header's place. DataLen is known only after the body, but does not affect the
        // header's length.
        Put(std::string(headerSize, '\0'));
        writeBody([this](std::string_view bytes) { Put(bytes); });
        // With Size 1000, a header of 50, extra blocks of 20 and 0 and an end at 1370, DataLen is
        // 300. The body must hold at least the extra blocks, or the subtraction wraps.
        const std::uint64_t end = PendingOffset + Pending.size();
        header.DataLen = static_cast<std::uint32_t>(end - Size - headerSize - header.Extra1Len -
                                                    header.Extra2Len);
        // Most records are still in memory here, and take a single write.
        if (PendingOffset == Size) {
            Pending.replace(0, headerSize, EncodeHeader(std::move(header)));
        } else {
            OutFile->Write(Size, EncodeHeader(std::move(header)));
        }
        Flush();
        Size = end;
    } catch (...) {
        DropUnfinishedRecord();
        throw;
    }
}

void OutputBook::Finish() {
    OutFile->Truncate(Size);
    OutFile->Sync();
    if (!HasItsName()) {
        throw EInOutError("write", FPath, "It has been moved or deleted");
    }
}

void OutputBook::Discard() {
    // Under another name the file may be the published book by now.
    if (!HasItsName()) {
        OutFile = Files.Create(FPath);
    }
    // Set before truncating: should that fail, the next record still starts at 0.
    Size = 0;
    OutFile->Truncate(0);
}

bool OutputBook::IsFile(FileId id) const {
    return OutFile->Status().Id == id;
}

bool OutputBook::HasItsName() const {
    const auto named = Files.Status(FPath);
    return named && IsFile(named->Id);
}

void OutputBook::Put(std::string_view bytes) {
    // Pending bytes count too, so the end of a record, and with it DataLen, fits in 32 bits.
    if (PendingOffset + Pending.size() + bytes.size() > kMaxBookSize) {
        throw EInOutError("write", FPath, "A book cannot be larger than 4 GB");
    }
    Pending += bytes;
    if (Pending.size() >= kBlockSize) {
        Flush();
    }
}

void OutputBook::Flush() {
    OutFile->Write(PendingOffset, Pending);
    PendingOffset += Pending.size();
    Pending.clear();
}

void OutputBook::DropUnfinishedRecord() noexcept {
    // An exception from here would end the program, and Append has yet to rethrow the first one.
    try {
        OutFile->Truncate(Size);
    } catch (const EInOutError&) {
        // The next record overwrites the remains, and Finish cuts off the rest.
    }
}

}  // namespace tovrik
