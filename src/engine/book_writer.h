#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/byte_stream.h"
#include "engine/lzw.h"
#include "engine/output_book.h"
#include "engine/signature_block.h"
#include "platform/file_system.h"

namespace tovrik {

// Makes the records of an output book. Every call throws EInOutError, and then adds nothing.
class BookWriter {
public:
    BookWriter(FileSystem& files, const std::string& path);

    OutputBook& Book() { return FBook; }

    void WriteSignature(const tSignatureBlock& signature);
    void AddFile(std::uint16_t flags, const std::string& path, std::string_view entryName);
    void CopyRecord(std::uint16_t flags, tRecordHeader header, const ByteSource& body);

private:
    FileSystem& Files;
    OutputBook FBook;
    std::vector<char> InBuf;
    tLZWEngine LZW;
};

}  // namespace tovrik
