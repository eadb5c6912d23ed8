/*
 * Opens and starts books, and looks after the name of a new one until it is published. NewBook
 * settles the path and asks before an existing file is chosen, OpenBook warns of damage, and both
 * hand back a tFormstate that owns the engine. For a free name the constructor creates an empty
 * file, which the destructor removes if it is still there and still empty.
 */
#include "builder/formstate.h"

#include "builder/replace_book.h"
#include "platform/errors.h"
#include "platform/paths.h"
#include "platform/text.h"
#include "ui/product.h"

namespace tovrik::builder {

namespace {

constexpr std::string_view kBookExtension = ".EBK";

// Guide.ebk and Guide.EBK would share one backup, so a book that exists keeps its spelling.
std::string BookPathFor(const std::string& chosenPath) {
    // An existing book chosen with its extension in any case is taken exactly as named.
    if (SameText(ExtractFileExt(chosenPath), kBookExtension) && FileExists(chosenPath)) {
        return chosenPath;
    }
    const std::string usual = ChangeFileExt(chosenPath, kBookExtension);
    // Only the extension is borrowed from the disk. If "Guide" is chosen and the name resolves to
    // "Guide.ebk", that spelling is tried; if no such file exists, "Guide.EBK" is used.
    const std::string existing = ChangeFileExt(chosenPath, ExtractFileExt(ResolveName(usual)));
    return FileExists(existing) ? existing : usual;
}

}  // namespace

// Dir has to be declared before FileName, which is cut off at its length: "/books/a.EBK" gives
// "/books/" and "a.EBK".
tFormstate::tFormstate(const Services& services, const std::string& path, BookMode mode)
    : Dir(FolderOf(path)),
      FileName(path.substr(Dir.size())),
      Mode(mode),
      Engine(mode == BookMode::Existing ? path : "", OutputPathOf(path),
             services.Settings.SortLists ? DirectoryOrder::Sorted : DirectoryOrder::AsInFile,
             services.Progress, services.Files),
      Files(services.Files) {
    if (mode == BookMode::New) {
        Engine.Signature().OwnerName = services.Settings.OwnerName;
        Engine.Signature().WriterVersion = kProductVersion;
        // Without a reservation the destructor removes nothing, so a file that had the name before
        // is left alone.
        if (!Files.Status(path)) {
            Reservation = Files.Create(path);
        }
        if (services.Progress != nullptr) {
            services.Progress->SetCaption("creating " + path);
        }
    }
}

tFormstate::~tFormstate() {
    try {
        const auto named = Reservation ? Files.Status(Path()) : std::nullopt;
        // The identity shows whether the name still leads to the reserved file, and the size
        // whether anything was written to it. A published book fails at least one of these tests
        // and stays.
        if (named && named->Id == Reservation->Status().Id && named->Size == 0) {
            Files.Remove(Path());
        }
    } catch (const EInOutError&) {
        // An empty file stays, which harms nobody.
    }
}

bool tFormstate::IsOwnedBy(const std::string& ownerName) const {
    return Engine.Signature().OwnerName == ownerName;
}

std::unique_ptr<tFormstate> NewBook(const Services& services, const std::string& chosenPath) {
    const std::string path = BookPathFor(chosenPath);
    // Tested first, because FileExists below is not meant to answer for folders.
    if (DirectoryExists(path)) {
        throw EInOutError("create file", path, "It is a folder");
    }
    const std::string question = path + " already exists. Replace it?\n\n" +
                                 "It stays as it is until you publish, and then becomes " +
                                 BackupPathOf(path) + '.';
    if (FileExists(path) && services.User.Ask(question, Answer::No) == Answer::No) {
        return nullptr;
    }
    return std::make_unique<tFormstate>(services, path, BookMode::New);
}

std::unique_ptr<tFormstate> OpenBook(const Services& services, const std::string& path) {
    auto state = std::make_unique<tFormstate>(services, path, BookMode::Existing);
    // Damage is no reason to refuse: the user is told, and the state is returned all the same.
    if (state->Engine.IsDamaged()) {
        services.User.ShowError(path + " is damaged, or is not a book.\n\n" +
                                "Only the entries that could be read are listed, and only they " +
                                "would be kept by Update or Freshen.");
    }
    return state;
}

}  // namespace tovrik::builder
