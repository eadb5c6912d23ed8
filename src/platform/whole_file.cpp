/*
 * Reads or writes a file in a single call through the host's file system.
 */
#include "platform/whole_file.h"

#include <algorithm>

#include "platform/file_system.h"

namespace tovrik {

std::string ReadWholeFile(const std::string& path, std::size_t limit) {
    const auto file = HostFileSystem().Open(path);
    std::string content(std::min<std::uint64_t>(file->Status().Size, limit), '\0');
    // The file may have shrunk since its size was taken, so the buffer is cut to what was really
    // read.
    content.resize(file->Read(0, content));
    return content;
}

void WriteWholeFile(const std::string& path, std::string_view content) {
    HostFileSystem().Create(path)->Write(0, content);
}

}  // namespace tovrik
