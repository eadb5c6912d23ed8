#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.h"
#include "html/view/page_view.h"
#include "viewer/load_budget.h"
#include "viewer/settings.h"
#include "viewer/temporary_files.h"

namespace tovrik::viewer {

constexpr std::string_view kIndexPage = "index.htm";
constexpr std::string_view kDocumentFailure = "Could not open document";
// After the system's message, for a book that cannot be read where the document lies.
constexpr std::string_view kReadFailure = "Could not read document";

enum class BookChange {
    None,
    // Another file has taken the book's name, as the builder puts a new book in place of the old.
    Replaced,
    // The same file holds other bytes, which may not yet be all of them.
    Overwritten,
};

// Where pages and pictures come from: the open book, by way of temporary files, and without a book
// the disk. What writes a file throws EInOutError when there is no place for it. A book that can no
// longer be read lacks every entry for the look-ups, and its error pages give the system's reason.
class DocumentSource {
public:
    // All must outlive this object.
    DocumentSource(const ViewerSettings& settings, ProgressPanel& status,
                   FileSystem& files = HostFileSystem());

    // False for a file that cannot be read; any other counts as a book. None may be open yet.
    bool Open(const std::string& path);
    // Takes all temporary files with it.
    void Close();

    bool IsOpen() const { return Engine.has_value(); }
    // Whether the open book ends in damage, or is no book at all: its entries before the damage are
    // all that can be read of it.
    bool IsDamaged() const { return Damaged; }
    // Whether the open book has more entries than its directory may hold: those that fit, the
    // first in the file, are all that can be read of it.
    bool IsCut() const { return Engine && Engine->IsCut(); }
    // Absolute; empty while no book is open.
    const std::string& BookFile() const { return FBookFile; }
    // How the file of the book differs now from the one that was opened. A file that has gone is no
    // change: the open one can still be read.
    BookChange Change() const;
    // The address of a document in the open book. Without a book, the name itself.
    std::string AddressOf(const std::string& name) const;

    // These three need an open book.
    const tSignatureBlock& Signature() const { return Engine->Signature(); }
    std::size_t EntryCount() const { return Engine->EntryCount(); }
    // Hands the names of its entries to `take` one at a time, in the order of its directory, until
    // `take` answers false.
    void ListEntryNames(const std::function<bool(std::string name)>& take);

    // The entry's name in the open book. A page is found in either spelling of its extension.
    std::optional<std::string> FindEntry(std::string_view name);
    // This one is found in any case, whatever the settings say.
    std::optional<std::string> FindIndexPage();
    // What a name in the page shown from `holderFile` stands for: the entry beside that page's
    // entry when the book has one, else the entry that the name means from the book's root, with
    // "." and ".." and doubled slashes taken as in a folder, else the name itself.
    std::string NameIn(const std::string& holderFile, const std::string& name);

    // Each of these gives the path of a temporary file.

    // A copy of the entry, to be shown; nothing if that is missing, damaged or beyond the budget.
    std::optional<std::string> Extract(const std::string& name);
    // For another process to open: it stays until the book is closed. Nothing for an entry larger
    // than what one load may take out of the book, which would take long to write and fill the
    // disk with each copy.
    std::optional<std::string> ExtractAndKeep(const std::string& name);
    // Whether the open book's entry is too large for that.
    bool IsTooLargeToKeep(const std::string& name);
    // These two give an error page in place of nothing.
    std::string ExtractPage(const std::string& name);
    // For a frame that the frame document in `holderFile` names: its entry, as a link would find
    // it. Where the book holds none, a file of the book's folder that a plain relative name means;
    // never a file that an absolute name, a drive or a name that climbs out of the folder means.
    std::string ExtractForFrame(const std::string& name, const std::string& holderFile);
    std::string MakeErrorPage(std::string_view failure, const std::string& name);
    std::string MakeImagePage(const std::string& name);

    // The document that a shown file stands for: its name in the open book, or its path on disk.
    // Empty for a page of a book that has been closed.
    std::string DocumentName(const std::string& file);
    // The address that shows that document again, or empty likewise.
    std::string AddressOfFile(const std::string& file);

    // Answers a view's request. A picture that cannot be had gives no bitmap, and no exception.
    html::LoadedPicture LoadPicture(const html::TPageView& sender, const std::string& src);

    // After each load: deletes the files that can no longer be shown, and renews the budget.
    void EndLoad(const std::set<std::string>& filesInUse);

    tHTMLfile& Files() { return HTMLFile; }
    // What the documents and pictures of the viewer take memory from.
    const std::shared_ptr<MemoryBudget>& Memory() const { return FMemory; }

private:
    std::optional<std::string> FindEntry(std::string_view name, html::LetterCase letterCase);
    std::optional<std::string> CopyOut(const std::string& entry);
    // For an entry whose cost the budget allows; `name` is the one it was asked by.
    std::optional<std::string> SpendAndCopyOut(const std::string& entry, std::int64_t cost,
                                               const std::string& name);
    std::optional<std::string> FileBesideBook(const std::string& name) const;
    std::int64_t CostOfExtracting(const std::string& entry);
    std::string OrErrorPage(std::optional<std::string> file, const std::string& name);
    html::LoadedPicture ExtractPicture(const std::string& name);

    const ViewerSettings& Settings;
    ProgressPanel& Status;
    FileSystem& BookFiles;
    std::string FBookFile;
    // The book's file as it was when it was opened.
    FileStatus Opened;
    std::optional<tTVRKengine> Engine;
    html::MemoryCharge DirectoryCharge;
    bool Damaged = false;
    // Why the book could not be read during the last extraction; empty if it could.
    std::string ReadFailure;
    tHTMLfile HTMLFile;
    LoadBudget Budget;
    std::shared_ptr<MemoryBudget> FMemory = std::make_shared<MemoryBudget>();
};

}  // namespace tovrik::viewer
