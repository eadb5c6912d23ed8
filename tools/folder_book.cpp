#include "tools/folder_book.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <vector>

#include "engine/engine.h"
#include "engine/entry_name.h"
#include "platform/errors.h"
#include "platform/paths.h"
#include "platform/text.h"
#include "ui/product.h"

namespace tovrik {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kBackslashReason =
    "Its name holds a backslash, which a book takes for a folder separator";

struct SourceFile {
    std::string Name;
    std::string Path;
};

// The book may lie in the folder that it is made of, but must not end up inside itself.
std::vector<SourceFile> ListFiles(const fs::path& folder, const fs::path& book,
                                  const fs::path& draft) {
    std::vector<SourceFile> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        const fs::path& path = entry.path();
        if (entry.is_symlink() || !entry.is_regular_file() || path == book || path == draft) {
            continue;
        }
        const std::string name = path.lexically_relative(folder);
        if (!FitsEntryName(name)) {
            throw EInOutError("publish", path.native(), kBackslashReason);
        }
        files.push_back({ToEntryName(name), path});
    }
    std::ranges::sort(files, {}, &SourceFile::Name);
    std::ranges::stable_sort(files, TextLess(), &SourceFile::Name);
    return files;
}

}  // namespace

void PublishFolder(const std::string& folder, const std::string& book,
                   const std::vector<std::string>& comment) {
    const std::string target = fs::weakly_canonical(fs::absolute(book));
    const std::string draft = ChangeFileExt(target, ".$$$");
    const std::vector<SourceFile> files = ListFiles(fs::canonical(folder), target, draft);

    tTVRKengine engine("", draft, DirectoryOrder::Sorted);
    const auto require = [&engine](EngineStatus status) {
        if (status != EngineStatus::Ok) {
            const std::string reason = engine.LastError();
            engine.DiscardOutput();
            throw std::runtime_error(reason);
        }
    };
    engine.Signature() = {
        .OwnerName = "Tovrik", .WriterVersion = std::string(kProductVersion), .Lines = comment};
    require(engine.WriteSignature());
    for (const SourceFile& file : files) {
        require(engine.AddFile(0, file.Path, file.Name));
    }
    require(engine.FinishOutput());
    HostFileSystem().Rename(draft, target);
}

}  // namespace tovrik
