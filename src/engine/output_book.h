#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/byte_stream.h"
#include "engine/record_header.h"
#include "platform/file_system.h"

namespace tovrik {

// A locked file that grows by whole records or not at all. Every call throws EInOutError.
class OutputBook {
public:
    OutputBook(FileSystem& files, std::string path);
    // Deletes the file if it holds no record.
    ~OutputBook();
    OutputBook(const OutputBook&) = delete;
    OutputBook& operator=(const OutputBook&) = delete;

    const std::string& Path() const { return FPath; }
    bool IsFile(FileId id) const;

    // `writeBody` gives its sink the extra blocks and the data. DataLen is counted from that.
    void Append(tRecordHeader header, const std::function<void(const ByteSink&)>& writeBody);

    void Finish();
    void Discard();

private:
    bool HasItsName() const;
    void Put(std::string_view bytes);
    void Flush();
    void DropUnfinishedRecord() noexcept;

    FileSystem& Files;
    std::string FPath;
    std::unique_ptr<File> OutFile;
    std::uint64_t Size = 0;  // of the whole records
    // The part of the current record that is not in the file yet, and its place there.
    std::string Pending;
    std::uint64_t PendingOffset = 0;
};

}  // namespace tovrik
