/*
 * Turns entries of the open book into temporary files that a view can load, and writes error and
 * image pages the same way. For a page or picture, the entry is found, its cost is held against
 * the budget of the load, and only then is it copied out. HTMLFile remembers the origin of each
 * file, which lets a shown file be traced back to its name and relative names be resolved beside
 * it. ReadFailure carries the reason of a failed read from the look-up or copy to the error page.
 * EndLoad has to follow each load to renew the budget.
 */
#include "viewer/document_source.h"

#include <algorithm>
#include <utility>

#include "html/view/picture_files.h"
#include "platform/errors.h"
#include "platform/file_system.h"
#include "platform/free_memory.h"
#include "platform/paths.h"
#include "viewer/address.h"
#include "viewer/generated_pages.h"

namespace tovrik::viewer {
namespace {

using html::LetterCase;

// In bytes of the budget: even an empty file takes time to write. What a page takes of memory once
// it is read is counted apart, as the page is built.
constexpr std::int64_t kCostOfAFile = std::int64_t{32} << 10;

void ShowExtracting(ProgressPanel& status, const std::string& name) {
    status.SetCaption("Extracting " + name);
}

}  // namespace

DocumentSource::DocumentSource(const ViewerSettings& settings, ProgressPanel& status,
                               FileSystem& files)
    : Settings(settings), Status(status), BookFiles(files) {}

bool DocumentSource::Open(const std::string& path) {
    try {
        // The directory gets what the memory budget has left, up to kDirectoryBytes. The lower
        // bound of 0 matters because a negative value would become huge in the unsigned cast
        // below.
        const std::int64_t bound = std::clamp<std::int64_t>(FMemory->Free(), 0, kDirectoryBytes);
        Engine.emplace(path, "", DirectoryOrder::Sorted, &Status, BookFiles,
                       static_cast<std::uint64_t>(bound));
        // It fits, for it is less than what was free.
        DirectoryCharge = html::MemoryCharge(FMemory);
        DirectoryCharge.Take(static_cast<std::int64_t>(Engine->DirectoryBytes()));
        FBookFile = path;
        // Every book begins with its signature, so an empty file is none.
        const auto file = BookFiles.Status(path);
        Opened = file.value_or(FileStatus());
        // An empty file, or one whose status cannot be had, still opens but counts as damaged.
        Damaged = Engine->IsDamaged() || !file || file->Size == 0;
    } catch (const std::exception&) {
        // If the engine's constructor throws, `Engine` stays empty and IsOpen answers false. A
        // ruler shown by then has to be taken down.
        Status.HideProgress();
    }
    return IsOpen();
}

void DocumentSource::Close() {
    Engine.reset();
    // Comes after the engine is gone, so that the budget does not offer memory that the directory
    // still holds.
    DirectoryCharge.GiveBackAll();
    FBookFile.clear();
    HTMLFile.DeleteAll();
    Budget.Renew();
}

BookChange DocumentSource::Change() const {
    const auto now = IsOpen() ? BookFiles.Status(FBookFile) : std::nullopt;
    if (!now) {
        return BookChange::None;
    }
    // Tested before size and time, since a new file may match the old one in both.
    if (now->Id != Opened.Id) {
        return BookChange::Replaced;
    }
    const bool isSame = now->Size == Opened.Size && now->Modified == Opened.Modified;
    return isSame ? BookChange::None : BookChange::Overwritten;
}

std::string DocumentSource::AddressOf(const std::string& name) const {
    return IsOpen() ? FBookFile + '!' + name : name;
}

void DocumentSource::ListEntryNames(const std::function<bool(std::string name)>& take) {
    // Each name is moved into `take`, and once that answers false the engine is not asked for
    // another.
    for (auto name = Engine->FirstName(); name && take(std::move(*name));
         name = Engine->NextName()) {
    }
}

std::optional<std::string> DocumentSource::FindEntry(std::string_view name) {
    return FindEntry(name, Settings.IgnoreURLCase ? LetterCase::Ignore : LetterCase::Match);
}

std::optional<std::string> DocumentSource::FindIndexPage() {
    ReadFailure.clear();
    auto entry = FindEntry(kIndexPage, LetterCase::Ignore);
    // Its extraction then tells why the book cannot be read, in place of a list of its pages.
    return entry || ReadFailure.empty() ? entry : std::string(kIndexPage);
}

std::string DocumentSource::NameIn(const std::string& holderFile, const std::string& name) {
    const Origin* const holder = HTMLFile.OriginOf(holderFile);
    // Error pages, image pages and files on disk have no folder in the book, so their names are
    // resolved from the root only.
    const bool isEntry = holder != nullptr && holder->Kind == Content::Entry;
    const std::string_view pageEntry = isEntry ? std::string_view(holder->Name) : "";
    std::string written = name;
    std::ranges::replace(written, '/', '\\');
    // The folder of the page's entry first, then the root.
    for (const std::string_view folder : {pageEntry, std::string_view()}) {
        if (const auto entry = EntryBeside(folder, name); entry && FindEntry(*entry)) {
            // When only the slashes differ, the name goes back as it was written: "img/x.gif"
            // stays so, though the entry is "img\x.gif". From the root, "./x.gif" becomes "x.gif".
            return *entry == written ? name : *entry;
        }
    }
    return name;
}

std::optional<std::string> DocumentSource::FindEntry(std::string_view name, LetterCase letterCase) {
    const auto find = [&](std::string_view spelling) -> std::optional<std::string> {
        // When case counts, HasEntry has to confirm the exact spelling before FindName is asked.
        const bool mayMatch =
            IsOpen() && (letterCase == LetterCase::Ignore || Engine->HasEntry(spelling));
        return mayMatch ? Engine->FindName(spelling) : std::nullopt;
    };
    try {
        auto entry = find(name);
        // The other spelling of the extension is tried only after the given one has failed, so an
        // entry with the given one wins.
        if (const auto other = OtherPageSpelling(name); other && !entry) {
            entry = find(*other);
        }
        return entry;
    } catch (const EInOutError& error) {
        // To the caller this looks like a missing entry; only ReadFailure tells the two apart.
        ReadFailure = error.what();
        return std::nullopt;
    }
}

std::optional<std::string> DocumentSource::CopyOut(const std::string& entry) {
    std::string file = HTMLFile.NextName({Content::Entry, entry});
    if (const EngineStatus status = Engine->ExtractEntry(entry, file); status != EngineStatus::Ok) {
        // Other results leave ReadFailure empty, and the error page then gives the general
        // message.
        if (status == EngineStatus::Failed) {
            ReadFailure = Engine->LastError();
        }
        // Whatever was written before the failure goes too, so no partial copy can be shown.
        HTMLFile.Delete(file);
        return std::nullopt;
    }
    return file;
}

std::int64_t DocumentSource::CostOfExtracting(const std::string& entry) {
    // An entry of 10,000 bytes costs 32,768 + 10,000 = 42,768.
    return kCostOfAFile + static_cast<std::int64_t>(Engine->EntrySize(entry));
}

std::optional<std::string> DocumentSource::Extract(const std::string& name) {
    ReadFailure.clear();
    const auto entry = FindEntry(name);
    if (!entry) {
        return std::nullopt;
    }
    const std::int64_t cost = CostOfExtracting(*entry);
    if (!Budget.Allows(cost)) {
        // ReadFailure is still empty here, so a page beyond the budget gets the general error
        // message.
        return std::nullopt;
    }
    return SpendAndCopyOut(*entry, cost, name);
}

std::optional<std::string> DocumentSource::SpendAndCopyOut(const std::string& entry,
                                                           std::int64_t cost,
                                                           const std::string& name) {
    // Spent before the copy is tried, so failed extractions use up the budget as well.
    Budget.Spend(cost);
    ShowExtracting(Status, name);
    return CopyOut(entry);
}

bool DocumentSource::IsTooLargeToKeep(const std::string& name) {
    const auto entry = FindEntry(name);
    return entry && CostOfExtracting(*entry) > LoadBudget::kBytes;
}

std::optional<std::string> DocumentSource::ExtractAndKeep(const std::string& name) {
    ReadFailure.clear();
    const auto entry = FindEntry(name);
    // Compares with the budget of a whole load, not with what is left of it, and spends nothing.
    // What the current page has used therefore makes no difference.
    if (!entry || CostOfExtracting(*entry) > LoadBudget::kBytes) {
        return std::nullopt;
    }
    ShowExtracting(Status, name);
    // One copy serves every click, however large the video is.
    auto file = HTMLFile.FindKept(*entry);
    if (!file) {
        file = CopyOut(*entry);
    }
    if (file) {
        HTMLFile.Keep(*file);
    }
    return file;
}

std::string DocumentSource::ExtractPage(const std::string& name) {
    return OrErrorPage(Extract(name), name);
}

std::string DocumentSource::ExtractForFrame(const std::string& name,
                                            const std::string& holderFile) {
    const std::string entry = NameIn(holderFile, name);
    // The book comes first: an entry that is found but cannot be copied out gives an error page,
    // not the file beside the book.
    if (!FindEntry(entry)) {
        if (auto file = FileBesideBook(name)) {
            return std::move(*file);
        }
    }
    return OrErrorPage(Extract(entry), entry);
}

std::optional<std::string> DocumentSource::FileBesideBook(const std::string& name) const {
    // The empty holder makes the name count from the top folder, and EntryBeside turns down
    // absolute names, drives, schemes and names that climb out.
    const auto inside = EntryBeside("", name);
    if (!IsOpen() || !inside || inside->empty()) {
        return std::nullopt;
    }
    const std::string path = ResolveName(std::string(ExtractFilePath(FBookFile)) + *inside);
    return FileExists(path) ? std::optional(FullPath(path)) : std::nullopt;
}

std::string DocumentSource::OrErrorPage(std::optional<std::string> file, const std::string& name) {
    if (file) {
        return std::move(*file);
    }
    if (!ReadFailure.empty()) {
        return MakeErrorPage(ReadFailure + ". " + std::string(kReadFailure), name);
    }
    // Shows the name as the book spells it where the entry is found.
    return MakeErrorPage(kDocumentFailure, FindEntry(name).value_or(name));
}

std::string DocumentSource::MakeErrorPage(std::string_view failure, const std::string& name) {
    std::string file = HTMLFile.NextName({Content::ErrorPage, name});
    WriteErrorPage(file, failure, name);
    return file;
}

std::string DocumentSource::MakeImagePage(const std::string& name) {
    std::string file = HTMLFile.NextName({Content::ImagePage, name});
    WriteImagePage(file, name);
    return file;
}

std::string DocumentSource::DocumentName(const std::string& file) {
    if (const Origin* const origin = HTMLFile.OriginOf(file)) {
        return origin->Name;
    }
    if (tHTMLfile::IsTemporary(file)) {
        return "";
    }
    // A frame takes a file of the book's folder where the book holds no entry of its name.
    const std::string_view bookFolder = ExtractFilePath(FBookFile);
    // For the book "/b/x.ebk", the file "/b/img/a.htm" is looked up as "img/a.htm". If the book
    // has no such entry, or no book is open, the path itself is the name.
    return file.starts_with(bookFolder) ? FindEntry(file.substr(bookFolder.size())).value_or(file)
                                        : file;
}

std::string DocumentSource::AddressOfFile(const std::string& file) {
    const std::string name = DocumentName(file);
    // A name equal to the file is a path on disk and must not get the book's prefix.
    return name.empty() || name == file ? name : AddressOf(name);
}

html::LoadedPicture DocumentSource::LoadPicture(const html::TPageView& sender,
                                                const std::string& src) {
    // A view that shows a picture file asks for that very file.
    if (src == sender.CurrentFile()) {
        return html::LoadImageAndMask(src, FMemory);
    }
    // Page text has no place for some letters of a name, so an image page is not taken at its word.
    const Origin* const page = HTMLFile.OriginOf(sender.CurrentFile());
    const std::string name = page != nullptr && page->Kind == Content::ImagePage ? page->Name : src;
    if (IsOpen()) {
        return ExtractPicture(NameIn(sender.CurrentFile(), name));
    }
    // A file on disk takes no time to be looked for again, and a page that names millions remembers
    // for itself which it did not find.
    return html::LoadImageAndMask(FullPath(sender.ExpandFileName(name)), FMemory);
}

html::LoadedPicture DocumentSource::ExtractPicture(const std::string& name) {
    ReadFailure.clear();
    const auto entry = FindEntry(name);
    // A picture that could not be decoded is not copied out again during this load, however often
    // the page repeats it.
    if (!entry || Budget.HasFailed(*entry)) {
        return {};
    }
    const std::int64_t cost = CostOfExtracting(*entry);
    if (!Budget.Allows(cost)) {
        // Tells a picture left out for its cost from one that is missing, which gives a plain
        // empty result.
        return {.LeftOut = html::Refusal::Extraction};
    }
    html::LoadedPicture picture;
    try {
        if (const auto file = SpendAndCopyOut(*entry, cost, name)) {
            picture = html::LoadImageAndMask(*file, FMemory);
            // Only a file that gave no bitmap without a refusal is noted as bad. A refused picture
            // may still succeed at another request.
            if (!picture.Bitmap && picture.LeftOut == html::Refusal::None) {
                Budget.NoteFailure(*entry);
            }
            // The picture has been read by now, so its file need not wait for the end of the load.
            HTMLFile.Delete(*file);
        }
    } catch (const EInOutError&) {
        // The placeholder shows.
    }
    // Also reached after an exception, so that the "Extracting" caption does not stay behind.
    Status.SetCaption("");
    return picture;
}

void DocumentSource::EndLoad(const std::set<std::string>& filesInUse) {
    HTMLFile.DeleteAllBut(filesInUse);
    Budget.Renew();
    ReturnFreedMemory();
}

}  // namespace tovrik::viewer
