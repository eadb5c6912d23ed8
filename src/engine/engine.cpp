/*
 * Opens a book for input, output or both, and turns each request into a directory look-up followed
 * by work of the reader or the writer. The constructor scans the input once into the directory,
 * which later reads its entries back through that same reader. Operations that return a status go
 * through Run, which turns exceptions into Failed, while walks and look-ups let them out. Both
 * kinds share one status and error text, though the const look-ups leave these alone.
 */
#include "engine/engine.h"

#include <exception>
#include <utility>

#include "engine/book_reader.h"
#include "engine/book_writer.h"
#include "engine/entry_name.h"
#include "engine/progress_ruler.h"
#include "platform/errors.h"
#include "platform/paths.h"
#include "platform/staged_file.h"

namespace tovrik {
namespace {

BookContents ScanWithProgress(BookReader& reader, ProgressPanel* progress, std::uint64_t bound) {
    if (progress == nullptr) {
        return reader.Scan([](std::uint64_t) {}, bound);
    }
    const std::string message = "Opening " + reader.Path();
    // Starts as the ruler already on show, so the callback redraws only when a record changes the
    // text, not for each record.
    std::string shown = EmptyProgressRuler();
    progress->SetCaption("");
    progress->ShowProgress(shown, message);
    const auto onRecord = [&](std::uint64_t position) {
        std::string ruler = MakeProgressRuler(position, reader.Status().Size);
        if (ruler != shown) {
            shown = std::move(ruler);
            progress->ShowProgress(shown, message);
        }
    };
    BookContents contents = reader.Scan(onRecord, bound);
    progress->HideProgress();
    return contents;
}

// What comes after the last slash of a host path: "", "." and ".." name a folder, never a file.
bool NamesAFile(std::string_view path) {
    // Without a slash, rfind gives npos, and adding 1 wraps to 0, so "a.txt" is kept whole. "dir/"
    // leaves an empty string.
    const std::string_view last = path.substr(path.rfind('/') + 1);
    return !last.empty() && last != "." && last != "..";
}

std::string OwnNameAsTarget(const std::string& name) {
    // The check comes before the slashes are turned, and takes either kind: "..\a" and "../a" both
    // throw.
    if (!StaysInFolder(name)) {
        throw EInOutError("extract", name, "Its name leads out of the folder");
    }
    return ToHostSlashes(name);
}

}  // namespace

tTVRKengine::tTVRKengine(const std::string& inName, const std::string& outName,
                         DirectoryOrder order, ProgressPanel* progress, FileSystem& files,
                         std::uint64_t directoryBound)
    : Files(files) {
    const auto announce = [progress](const std::string& caption) {
        if (progress != nullptr) {
            progress->SetCaption(caption);
        }
    };
    // The input comes first, so that nothing is created for a book that cannot be opened.
    if (!inName.empty()) {
        Reader = std::make_unique<BookReader>(Files, inName);
    }
    if (!outName.empty()) {
        // Must come before the writer is made, since that creates the output. Writer is still null
        // here, so only the input is compared.
        RefuseOwnBooks(outName);
        Writer = std::make_unique<BookWriter>(Files, outName);
        announce("creating " + outName);
    }
    if (Reader) {
        announce("Opening " + inName);
        BookContents contents = ScanWithProgress(*Reader, progress, directoryBound);
        FSignature = std::move(contents.Signature);
        // The directory keeps a plain pointer to the reader. Reader is declared before Directory,
        // so it is destroyed after it, and it must not be replaced while the directory is in use.
        Directory = BookDirectory(contents.Entries, order, [reader = Reader.get()](auto offset) {
            return reader->Record(offset);
        });
        Damaged = contents.Damaged;
        Cut = contents.Cut;
    }
}

// Defined here because the unique_ptr members need the complete BookReader and BookWriter, which
// the header only declares.
tTVRKengine::~tTVRKengine() = default;

std::optional<tRecordHeader> tTVRKengine::ReadFirst() {
    Index = 0;
    return ReadCurrent();
}

std::optional<tRecordHeader> tTVRKengine::ReadNext() {
    // The position moves before the read and stays moved if that fails or finds nothing. Without a
    // ReadFirst or FirstName before it, the first call gives entry 1, not entry 0.
    ++Index;
    return ReadCurrent();
}

std::optional<std::string> tTVRKengine::FirstName() {
    Index = 0;
    return CurrentName();
}

std::optional<std::string> tTVRKengine::NextName() {
    ++Index;
    return CurrentName();
}

std::optional<std::string> tTVRKengine::FindName(std::string_view name) {
    Report(EngineStatus::Ok);
    // An empty name gives nothing with the status still Ok, unlike a name that is not found, which
    // gives NoEntry.
    if (name.empty()) {
        return std::nullopt;
    }
    auto entry = Reading([&] { return Directory.FindIgnoringCase(FixSlashes(name)); });
    if (entry) {
        return std::move(entry->Name);
    }
    ReportMissing(name);
    return std::nullopt;
}

bool tTVRKengine::HasEntry(std::string_view name) const {
    return !name.empty() && Directory.Find(FixSlashes(name)).has_value();
}

std::uint32_t tTVRKengine::EntrySize(std::string_view name) const {
    const auto entry = Directory.Find(FixSlashes(name));
    // An entry whose size is 0 gives the same answer as a missing one; HasEntry tells them apart.
    return entry ? entry->Header.OrigSize : 0;
}

EngineStatus tTVRKengine::ExtractEntry(std::string_view name, const std::string& outPath) {
    return Run([&] {
        if (name.empty()) {
            return;
        }
        if (const auto entry = Directory.Find(FixSlashes(name))) {
            // Only the entry's own name is held to the current directory. A path from the caller
            // is used as it is.
            Extract(*entry, outPath.empty() ? OwnNameAsTarget(entry->Name) : outPath);
        } else {
            ReportMissing(name);
        }
    });
}

EngineStatus tTVRKengine::WriteSignature() {
    return Run([&] { Output().WriteSignature(FSignature); });
}

EngineStatus tTVRKengine::AddFile(std::uint16_t flags, const std::string& fileName,
                                  std::string_view entryName) {
    return Run([&] {
        // An empty path is Ok without asking for the output, so it succeeds even when there is
        // none.
        if (!fileName.empty()) {
            Output().AddFile(flags, fileName,
                             ToEntryName(entryName.empty() ? fileName : entryName));
        }
    });
}

EngineStatus tTVRKengine::CopyEntry(std::uint16_t flags, std::string_view name) {
    return Run([&] {
        if (name.empty()) {
            return;
        }
        // The name is not passed through FixSlashes, so "a/b" does not find "a\b". Without an
        // input the directory is empty, so Reader is not reached.
        if (const auto entry = Directory.Find(name)) {
            Output().CopyRecord(flags, entry->Header, Reader->Body(*entry));
        } else {
            ReportMissing(name);
        }
    });
}

EngineStatus tTVRKengine::FinishOutput() {
    return Run([&] { Output().Book().Finish(); });
}

EngineStatus tTVRKengine::DiscardOutput() {
    return Run([&] { Output().Book().Discard(); });
}

// The operation may report a failure of its own, or throw one.
template <typename Operation>
EngineStatus tTVRKengine::Run(Operation operation) {
    // Set first, so that an operation that returns without reporting counts as Ok. FStatus is read
    // again at the end to pick up what the operation reported itself.
    Report(EngineStatus::Ok);
    try {
        operation();
    } catch (const std::exception& error) {
        Report(EngineStatus::Failed, error.what());
    }
    return FStatus;
}

template <typename Lookup>
auto tTVRKengine::Reading(Lookup lookup) -> decltype(lookup()) {
    try {
        return lookup();
    } catch (const EInOutError& error) {
        Report(EngineStatus::Failed, error.what());
        throw;
    }
}

void tTVRKengine::Report(EngineStatus status, std::string error) {
    FStatus = status;
    FLastError = std::move(error);
}

void tTVRKengine::ReportMissing(std::string_view name) {
    Report(EngineStatus::NoEntry, "The book has no entry " + std::string(name));
}

std::optional<tRecordHeader> tTVRKengine::ReadCurrent() {
    auto entry = Reading([this] { return Directory.At(Index); });
    if (!entry) {
        Report(EngineStatus::NoEntry, "The book has no more entries");
        return std::nullopt;
    }
    Report(EngineStatus::Ok);
    return std::move(entry->Header);
}

// Leaves the status alone, and gives the listed name, which can differ from the one in the header
// after duplicates were merged.
std::optional<std::string> tTVRKengine::CurrentName() const {
    auto entry = Directory.At(Index);
    return entry ? std::optional(std::move(entry->ListedName)) : std::nullopt;
}

void tTVRKengine::Extract(const DirectoryEntry& entry, const std::string& target) {
    if (!NamesAFile(target)) {
        throw EInOutError("extract", entry.Name, "Its name ends in a folder, not a file");
    }
    RefuseOwnBooks(target);
    if (const std::string folder = FolderOf(target); !folder.empty()) {
        Files.MakeFolders(folder);
    }
    StagedFile file(Files, target);
    // Decoded bytes go to the staged file, and a damaged entry returns before Commit, so the
    // target does not appear.
    if (!Reader->Decode(entry, [&file](std::string_view bytes) { file.Append(bytes); })) {
        Report(EngineStatus::NoEntry, "Cannot extract " + entry.Name + ": Its data is damaged");
        return;
    }
    file.Commit();
    // Tested after Commit: the file is in place even when BadChecksum is returned.
    if (entry.Header.Method != RecordMethod::Stored && entry.Header.DataSum != 0) {
        Report(EngineStatus::BadChecksum, entry.Name + " was extracted, but its checksum is wrong");
    }
}

void tTVRKengine::RefuseOwnBooks(const std::string& target) const {
    const auto existing = Files.Status(target);
    // Compares the identity of the files, not their paths, so another path to an open book is
    // refused too. A target that does not exist yet passes.
    if (existing && ((Reader && Reader->Status().Id == existing->Id) ||
                     (Writer && Writer->Book().IsFile(existing->Id)))) {
        throw EInOutError("replace", target, "It is the book that is open");
    }
}

// Called only inside Run, so a missing output reaches the caller as Failed.
BookWriter& tTVRKengine::Output() {
    if (!Writer) {
        throw EInOutError("The book is open for reading only");
    }
    return *Writer;
}

}  // namespace tovrik
