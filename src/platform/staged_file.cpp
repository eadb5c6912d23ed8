#include "platform/staged_file.h"

#include <random>
#include <utility>

#include "platform/errors.h"
#include "platform/paths.h"

namespace tovrik {
namespace {

// Its length does not depend on the target's, which may be at the disk's limit already.
std::string DraftPathBeside(const std::string& target) {
    std::random_device random;
    return FolderOf(target) + ".tovrik-" +
           std::to_string(std::uniform_int_distribution<std::uint64_t>()(random));
}

// The draft's name would mean nothing to the user.
template <typename Operation>
void OnBehalfOf(const std::string& target, Operation operation) {
    try {
        operation();
    } catch (const EInOutError& error) {
        throw EInOutError("write", target, error.Reason());
    }
}

}  // namespace

StagedFile::StagedFile(FileSystem& files, std::string target)
    : Files(files),
      Target(std::move(target)),
      DraftPath(DraftPathBeside(Target)),
      Replaced(Files.Status(Target)) {
    if (Replaced && Replaced->Kind != FileKind::Regular) {
        throw EInOutError("replace", Target, "It is not a regular file");
    }
    if (Replaced && Replaced->IsReadOnly()) {
        throw EInOutError("replace", Target, "It is read-only");
    }
    OnBehalfOf(Target, [&] { Draft = Files.Create(DraftPath); });
}

StagedFile::~StagedFile() {
    if (Committed) {
        return;
    }
    try {
        Files.Remove(DraftPath);
    } catch (const EInOutError&) {
        // The failure that brought us here is the one to report.
    }
}

void StagedFile::Append(std::string_view bytes) {
    OnBehalfOf(Target, [&] { Draft->Write(Size, bytes); });
    Size += bytes.size();
}

void StagedFile::Commit() {
    OnBehalfOf(Target, [&] {
        if (Replaced && Replaced->Permissions != Draft->Status().Permissions) {
            Draft->SetPermissions(Replaced->Permissions);
        }
        Files.Rename(DraftPath, Target);
    });
    Committed = true;
}

}  // namespace tovrik
