#pragma once

#include <cstdint>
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

// Where pages and pictures come from: the open book, by way of temporary files, and without a book
// the disk. What writes a file throws EInOutError when there is no place for it.
class DocumentSource {
public:
    // Both must outlive this object.
    DocumentSource(const ViewerSettings& settings, ProgressPanel& status);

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
    // The address of a document in the open book. Without a book, the name itself.
    std::string AddressOf(const std::string& name) const;

    // These two need an open book.
    const tSignatureBlock& Signature() const { return Engine->Signature(); }
    std::vector<std::string> EntryNames();

    // The entry's name in the open book. A page is found in either spelling of its extension.
    std::optional<std::string> FindEntry(std::string_view name);
    // This one is found in any case, whatever the settings say.
    std::optional<std::string> FindIndexPage();
    // What a name in the page shown from `holderFile` stands for: the entry beside that page's
    // entry when the book has one, else the name itself, which counts from the book's root.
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
    // For a frame that the frame document in `holderFile` names.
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
    std::int64_t CostOfExtracting(const std::string& entry);
    std::string OrErrorPage(std::optional<std::string> file, const std::string& name);
    html::LoadedPicture ExtractPicture(const std::string& name);
    html::LoadedPicture DecodePicture(const std::string& file, const std::string& name);

    const ViewerSettings& Settings;
    ProgressPanel& Status;
    std::string FBookFile;
    std::optional<tTVRKengine> Engine;
    html::MemoryCharge DirectoryCharge;
    bool Damaged = false;
    tHTMLfile HTMLFile;
    LoadBudget Budget;
    std::shared_ptr<MemoryBudget> FMemory = std::make_shared<MemoryBudget>();
};

}  // namespace tovrik::viewer
