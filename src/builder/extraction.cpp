/*
 * Writes single book entries to disk or reads them as text. ExtractToFolder first turns the
 * entry's name into a path below the chosen folder, then asks about a file in the way;
 * ReadEntryText goes through a temporary file. Both let the engine write the file and turn a bad
 * status into an exception.
 */
#include "builder/extraction.h"

#include <QByteArrayView>

#include "engine/entry_name.h"
#include "platform/code_page.h"
#include "platform/errors.h"
#include "platform/paths.h"
#include "platform/temporary_folder.h"
#include "platform/text.h"
#include "platform/whole_file.h"

namespace tovrik::builder {

namespace {

// Folders and files that exist lend their case, but a.htm never lands on a.html.
std::string WithCaseOfDisk(const std::string& path) {
    // The resolved name is used whole only if it matches the wanted one; otherwise just its folder
    // part is used, with the entry's own file name.
    std::string resolved = ResolveName(path);
    if (SameText(resolved, path)) {
        return resolved;
    }
    return std::string(ExtractFilePath(resolved)).append(ExtractFileName(path));
}

std::string DestinationOf(const std::string& name, const std::string& extractPath) {
    std::string relative = ToEntryName(name);
    // "\docs\a.htm" becomes "docs\a.htm", which can be joined to the root.
    if (relative.starts_with('\\')) {
        relative.erase(0, 1);
    }
    if (!StaysInFolder(relative)) {
        throw EInOutError("extract", name, "Its name leads out of " + extractPath);
    }
    // The closing slash matters for the prefix test below: "/out/" does not match "/out2/a.htm",
    // as "/out" would.
    const std::string root = FullPath(extractPath + '/');
    const std::string path = FullPath(root + ToHostSlashes(relative));
    if (path.ends_with('/')) {
        throw EInOutError("extract", name, "Its name ends in a folder, not a file");
    }
    const std::string resolved = WithCaseOfDisk(path);
    // Taking over the case of the disk may change the root's own spelling; the unresolved path is
    // used then.
    return resolved.starts_with(root) ? resolved : path;
}

void Extract(tTVRKengine& engine, const std::string& name, const std::string& path,
             std::string_view failure) {
    if (engine.ExtractEntry(name, path) != EngineStatus::Ok) {
        throw EInOutError(name + ' ' + std::string(failure) + ".\n\n" + engine.LastError());
    }
}

}  // namespace

void ExtractToFolder(const Services& services, tTVRKengine& engine, const std::string& name) {
    const std::string path = DestinationOf(name, services.Settings.ExtractPath);
    // The question is asked only if Status finds something at the path.
    if (!services.Files.Status(path) ||
        services.User.Ask(path + " already exists. Replace it?", Answer::No) == Answer::Yes) {
        Extract(engine, name, path, "was not extracted");
    }
}

std::string ReadEntryText(tTVRKengine& engine, const std::string& name) {
    // Must outlive the read below, since the file lies inside it.
    const TemporaryFolder folder;
    const std::string path = folder.Path() + "publish.tmp";
    Extract(engine, name, path, "cannot be shown");
    const std::string bytes = ReadWholeFile(path);
    return QByteArrayView(bytes).isValidUtf8() ? bytes : PageTextToUtf8(bytes);
}

}  // namespace tovrik::builder
