#include "viewer/document_source.h"

#include <utility>

#include "html/view/picture_files.h"
#include "platform/errors.h"
#include "platform/paths.h"
#include "viewer/generated_pages.h"

namespace tovrik::viewer {

using html::LetterCase;

DocumentSource::DocumentSource(const ViewerSettings& settings, ProgressPanel& status)
    : Settings(settings), Status(status) {}

bool DocumentSource::Open(const std::string& path) {
    try {
        Engine.emplace(path, "", DirectoryOrder::Sorted, &Status);
        FBookFile = path;
    } catch (const std::exception&) {
        Status.HideProgress();
    }
    return IsOpen();
}

void DocumentSource::Close() {
    Engine.reset();
    FBookFile.clear();
    HTMLFile.DeleteAll();
}

std::string DocumentSource::AddressOf(const std::string& name) const {
    return IsOpen() ? FBookFile + '!' + name : name;
}

std::vector<std::string> DocumentSource::EntryNames() {
    std::vector<std::string> names;
    for (auto name = Engine->FirstName(); name; name = Engine->NextName()) {
        names.push_back(std::move(*name));
    }
    return names;
}

std::optional<std::string> DocumentSource::FindEntry(std::string_view name) {
    return FindEntry(name, Settings.IgnoreURLCase ? LetterCase::Ignore : LetterCase::Match);
}

std::optional<std::string> DocumentSource::FindIndexPage() {
    return FindEntry(kIndexPage, LetterCase::Ignore);
}

std::optional<std::string> DocumentSource::FindEntry(std::string_view name, LetterCase letterCase) {
    const auto find = [&](std::string_view spelling) -> std::optional<std::string> {
        const bool mayMatch =
            IsOpen() && (letterCase == LetterCase::Ignore || Engine->HasEntry(spelling));
        return mayMatch ? Engine->FindName(spelling) : std::nullopt;
    };
    auto entry = find(name);
    if (const auto other = OtherPageSpelling(name); other && !entry) {
        entry = find(*other);
    }
    return entry;
}

std::optional<std::string> DocumentSource::Extract(const std::string& name) {
    Status.SetCaption("Extracting " + name);
    const auto entry = FindEntry(name);
    if (!entry) {
        return std::nullopt;
    }
    std::string file = HTMLFile.NextName({Content::Entry, *entry});
    if (Engine->ExtractEntry(*entry, file) != EngineStatus::Ok) {
        HTMLFile.Delete(file);
        return std::nullopt;
    }
    return file;
}

std::optional<std::string> DocumentSource::ExtractAndKeep(const std::string& name) {
    // One copy serves every click, however large the video is.
    auto file = HTMLFile.FindKept(FindEntry(name).value_or(name));
    if (!file) {
        file = Extract(name);
    }
    if (file) {
        HTMLFile.Keep(*file);
    }
    return file;
}

std::string DocumentSource::ExtractPage(const std::string& name) {
    const auto file = Extract(name);
    return file ? *file : MakeErrorPage(kDocumentFailure, FindEntry(name).value_or(name));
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
    // A frame takes a file that lies beside the book in place of the entry of the same name.
    const std::string_view bookFolder = ExtractFilePath(FBookFile);
    return file.starts_with(bookFolder) ? FindEntry(file.substr(bookFolder.size())).value_or(file)
                                        : file;
}

std::string DocumentSource::AddressOfFile(const std::string& file) {
    const std::string name = DocumentName(file);
    return name.empty() || name == file ? name : AddressOf(name);
}

html::LoadedPicture DocumentSource::LoadPicture(const html::TPageView& sender,
                                                const std::string& src) {
    // A view that shows a picture file asks for that very file.
    if (src == sender.CurrentFile()) {
        return html::LoadImageAndMask(src);
    }
    // Page text has no place for some letters of a name, so an image page is not taken at its word.
    const Origin* const page = HTMLFile.OriginOf(sender.CurrentFile());
    const std::string name = page != nullptr && page->Kind == Content::ImagePage ? page->Name : src;
    return IsOpen() ? ExtractPicture(name) : html::LoadImageAndMask(sender.ExpandFileName(name));
}

html::LoadedPicture DocumentSource::ExtractPicture(const std::string& name) {
    html::LoadedPicture picture;
    try {
        if (const auto file = Extract(name)) {
            picture = html::LoadImageAndMask(*file);
            HTMLFile.Delete(*file);
        }
    } catch (const EInOutError&) {
        // The placeholder shows.
    }
    Status.SetCaption("");
    return picture;
}

}  // namespace tovrik::viewer
