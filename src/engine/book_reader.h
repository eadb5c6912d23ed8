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
    std::vector<DirectoryEntry> Entries;  // in the order of the file, and all inside it
    bool Damaged = false;
};

// The records of an input book, which may be a stranger's: no length in it is believed before it is
// checked against the file. A failure of the disk throws EInOutError.
class BookReader {
public:
    BookReader(FileSystem& files, std::string path);

    const std::string& Path() const { return FPath; }
    const FileStatus& Status() const { return FStatus; }

    // Walks the whole file, and tells `onRecord` where each header ends. A record that cannot be
    // read is damage, and ends the walk.
    BookContents Scan(const std::function<void(std::uint64_t position)>& onRecord);

    // Gives the sink the file that an entry holds. False if its data is damaged.
    [[nodiscard]] bool Decode(const DirectoryEntry& entry, const ByteSink& sink);

    // All that follows the header, as it is stored. Good until the reader is used again.
    ByteSource Body(const DirectoryEntry& entry);

private:
    std::optional<DirectoryEntry> ReadRecord(std::uint64_t offset);
    bool ReadSignature(const DirectoryEntry& record, tSignatureBlock& signature);
    bool ReadComment(const DirectoryEntry& record, tSignatureBlock& signature);
    ByteSource Data(const DirectoryEntry& record);
    ByteSource Range(std::uint64_t offset, std::uint64_t length);

    std::string FPath;
    std::unique_ptr<File> InFile;
    FileStatus FStatus;
    std::vector<char> InBuf;
    tLZWEngine LZW;
};

}  // namespace tovrik
