/*
 * Turns a folder into a signed book. PublishFolder first lists and checks the files, then has the
 * engine write the signature and each file to a draft, and renames the draft to the book's name
 * once it is finished. A failed engine step discards the draft and throws, so the target is not
 * touched before the final rename.
 */
#include "tools/folder_book.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <vector>

#include "engine/book_files.h"
#include "engine/engine.h"
#include "engine/entry_name.h"
#include "engine/name_packer.h"
#include "platform/errors.h"
#include "platform/file_system.h"
#include "platform/paths.h"
#include "platform/profile.h"
#include "platform/programs.h"
#include "platform/text.h"
#include "ui/product.h"
#include "ui/settings_section.h"

namespace tovrik {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kBackslashReason =
    "Its name holds a backslash, which a book takes for a folder separator";

struct SourceFile {
    std::string Name;
    std::string Path;
};

// The book may lie in the folder that it is made of, but must not end up inside itself, under
// any of its names.
std::vector<SourceFile> ListFiles(const fs::path& folder, const std::string& book) {
    const BookFiles own(book, HostFileSystem());
    std::vector<SourceFile> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        const fs::path& path = entry.path();
        // The link test is needed because is_regular_file follows links and would accept one that
        // points to a file.
        if (entry.is_symlink() || !entry.is_regular_file() || own.Holds(path.native())) {
            continue;
        }
        const std::string name = path.lexically_relative(folder);
        if (!FitsEntryName(name)) {
            throw EInOutError("publish", path.native(), kBackslashReason);
        }
        files.push_back({ToEntryName(name), path});
    }
    // Sorting by plain value first settles the order of names that TextLess ranks as equal, since
    // the stable sort keeps it. The result then doesn't depend on the order in which the file
    // system lists the entries.
    std::ranges::sort(files, {}, &SourceFile::Name);
    std::ranges::stable_sort(files, TextLess(), &SourceFile::Name);
    return files;
}

}  // namespace

std::string BuilderOwnerName(const std::string& startDir) {
    const auto owner = Profile(startDir + "tovrikr.ini").ReadString("OEM", "OwnerName");
    // The cut to kMaxTextLength applies to the login name as well as to the configured one.
    return (owner && *owner != kStandsForMissing ? *owner : LoginName()).substr(0, kMaxTextLength);
}

void PublishFolder(const std::string& folder, const std::string& book,
                   const std::vector<std::string>& comment, const std::string& owner) {
    // The book need not exist yet, which weakly_canonical allows, while canonical below throws if
    // the folder is missing. Resolving both lets ListFiles compare paths of the same form.
    const std::string target = fs::weakly_canonical(fs::absolute(book));
    const std::string draft = OutputPathOf(target);
    const std::vector<SourceFile> files = ListFiles(fs::canonical(folder), target);

    tTVRKengine engine("", draft, DirectoryOrder::Sorted);
    const auto require = [&engine](EngineStatus status) {
        if (status != EngineStatus::Ok) {
            // The reason is copied before the output is discarded, so the message doesn't depend
            // on what the engine keeps afterwards.
            const std::string reason = engine.LastError();
            engine.DiscardOutput();
            throw std::runtime_error(reason);
        }
    };
    engine.Signature() = {
        .OwnerName = owner, .WriterVersion = std::string(kProductVersion), .Lines = comment};
    require(engine.WriteSignature());
    for (const SourceFile& file : files) {
        require(engine.AddFile(0, file.Path, file.Name));
    }
    require(engine.FinishOutput());
    HostFileSystem().Rename(draft, target);
}

}  // namespace tovrik
