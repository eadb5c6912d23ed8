#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/directory.h"
#include "engine/record_header.h"
#include "engine/signature_block.h"
#include "platform/file_system.h"
#include "platform/progress_panel.h"

namespace tovrik {

class BookReader;
class BookWriter;

enum class EngineStatus : std::int16_t {
    Ok = 0,
    BadChecksum = -1,  // the entry was extracted whole, but its DataSum is not 0
    NoEntry = -3,      // there is no such entry, or its data is damaged
    Failed = -4,       // a file could not be read or written, or something does not fit a book
};

// One book, for as long as a window shows it: an input to read, an output to write, or both.
// Failures are statuses, with LastError to explain them. Only the constructor throws, and the walks
// and look-ups, which have no status to give: they throw EInOutError when the input can no longer
// be read, which is never the end of the entries nor a missing one.
class tTVRKengine {
public:
    // Both names are host paths, and either may be empty. The input is scanned at once. The output
    // is created, empty, and locked; it is refused if it is the input or another engine's output.
    // `progress` is used during this call only, but `files` must outlive the engine. The directory
    // lists the entries that fit in `directoryBound` bytes, while it is made too.
    // Throws EInOutError, and then leaves no output behind.
    tTVRKengine(const std::string& inName, const std::string& outName, DirectoryOrder order,
                ProgressPanel* progress = nullptr, FileSystem& files = HostFileSystem(),
                std::uint64_t directoryBound = kUnboundedDirectory);
    // Deletes an output that is empty.
    ~tTVRKengine();
    tTVRKengine(const tTVRKengine&) = delete;
    tTVRKengine& operator=(const tTVRKengine&) = delete;

    // Of the last operation.
    EngineStatus Status() const { return FStatus; }
    // For the user, after a status other than Ok: it names the file or entry and the reason.
    const std::string& LastError() const { return FLastError; }

    // Whether the scan met a record that runs past the end of the file, or a broken signature. The
    // entries before the damage are listed.
    bool IsDamaged() const { return Damaged; }
    // Whether the scan stopped at the bound of the directory: the entries before are listed, and
    // nothing is known of the rest.
    bool IsCut() const { return Cut; }
    std::size_t EntryCount() const { return Directory.Size(); }
    // What the directory holds of memory.
    std::uint64_t DirectoryBytes() const { return Directory.Bytes(); }

    // As read from the input. WriteSignature writes whatever the owner has made of it.
    tSignatureBlock& Signature() { return FSignature; }
    const tSignatureBlock& Signature() const { return FSignature; }

    // Walking the directory. The two walks share one position, which nothing else moves.

    // Nothing past the last entry.
    std::optional<tRecordHeader> ReadFirst();
    std::optional<tRecordHeader> ReadNext();
    // Nothing past the last entry.
    std::optional<std::string> FirstName();
    std::optional<std::string> NextName();

    // Reading. Either slash separates in the name that is asked for.

    // The name as stored of the entry that matches ignoring case.
    std::optional<std::string> FindName(std::string_view name);
    // Whether ExtractEntry would find the name, which it takes with its case.
    bool HasEntry(std::string_view name) const;
    // The most that ExtractEntry would write for the name; 0 if there is no such entry.
    std::uint32_t EntrySize(std::string_view name) const;

    // Writes an entry to the host path `outPath`, making the missing folders. Without a path the
    // entry's own name is the target, provided it stays below the current directory. The file
    // appears whole or not at all, and a target that names a folder is refused before any is made.
    EngineStatus ExtractEntry(std::string_view name, const std::string& outPath = {});

    // Writing. Each call appends one record, or fails and leaves the output as it was.

    EngineStatus WriteSignature();
    // Reads the host path `fileName` and stores it under ToEntryName of `entryName`, or of the path
    // itself if no name is given.
    EngineStatus AddFile(std::uint16_t flags, const std::string& fileName,
                         std::string_view entryName = {});
    // Carries an entry over from the input. `name` is exactly as its header unpacks.
    EngineStatus CopyEntry(std::uint16_t flags, std::string_view name);

    // Ok once all of the output is on the disk. It stays locked, and may now be renamed.
    EngineStatus FinishOutput();
    // Empties the output for another attempt. If it has been renamed meanwhile, that file is left
    // alone and a new output is created.
    EngineStatus DiscardOutput();

private:
    template <typename Operation>
    EngineStatus Run(Operation operation);
    // Notes a failure to read the directory as the status, and passes it on.
    template <typename Lookup>
    auto Reading(Lookup lookup) -> decltype(lookup());
    void Report(EngineStatus status, std::string error = {});
    void ReportMissing(std::string_view name);
    std::optional<tRecordHeader> ReadCurrent();
    std::optional<std::string> CurrentName() const;
    void Extract(const DirectoryEntry& entry, const std::string& target);
    void RefuseOwnBooks(const std::string& target) const;
    BookWriter& Output();

    FileSystem& Files;
    std::unique_ptr<BookReader> Reader;
    std::unique_ptr<BookWriter> Writer;
    tSignatureBlock FSignature;
    BookDirectory Directory;
    bool Damaged = false;
    bool Cut = false;
    std::size_t Index = 0;
    EngineStatus FStatus = EngineStatus::Ok;
    std::string FLastError;
};

}  // namespace tovrik
