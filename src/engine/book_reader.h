#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/byte_stream.h"
#include "engine/directory.h"
#include "engine/lzw.h"
#include "engine/signature_block.h"
#include "platform/file_system.h"

namespace tovrik {

struct BookContents {
    tSignatureBlock Signature;
    DirectoryDraft Entries;  // in the order of the file, and all inside it
    bool Damaged = false;
    // Whether the walk stopped at the bound of the directory, before the end of the file.
    bool Cut = false;
};

// The records of an input book, which may be a stranger's: no length in it is believed before it is
// checked against the file. A failure of the disk throws EInOutError.
class BookReader {
public:
    BookReader(FileSystem& files, std::string path);

    const std::string& Path() const { return FPath; }
    const FileStatus& Status() const { return FStatus; }

    // Walks the whole file, and tells `onRecord` where each header ends. A record that cannot be
    // read is damage, and ends the walk; so does an entry past the bound of the directory.
    BookContents Scan(const std::function<void(std::uint64_t position)>& onRecord,
                      std::uint64_t directoryBound = kUnboundedDirectory);

    // The record whose header starts at `offset`, which the scan found there. Throws EInOutError if
    // it cannot be read, or if it is no longer a record: the book has changed since.
    DirectoryEntry Record(std::uint64_t offset);

    // Gives the sink the file that an entry holds. False if its data is damaged.
    [[nodiscard]] bool Decode(const DirectoryEntry& entry, const ByteSink& sink);

    // All that follows the header, as it is stored. Good until the reader is used again.
    ByteSource Body(const DirectoryEntry& entry);

private:
    std::optional<DirectoryEntry> ReadRecord(std::uint64_t offset);
    std::string_view Headers(std::uint64_t offset, std::uint64_t length);
    bool ReadSignature(const DirectoryEntry& record, tSignatureBlock& signature);
    bool ReadComment(const DirectoryEntry& record, tSignatureBlock& signature);
    ByteSource Data(const DirectoryEntry& record);
    ByteSource Range(std::uint64_t offset, std::uint64_t length);

    std::string FPath;
    std::unique_ptr<File> InFile;
    FileStatus FStatus;
    std::vector<char> InBuf;
    // The part of the file that the last header came from: the next one is often in it too.
    std::vector<char> HeaderBuf;
    std::uint64_t HeaderBufOffset = 0;
    std::size_t HeaderBufLength = 0;
    tLZWEngine LZW;
};

}  // namespace tovrik
