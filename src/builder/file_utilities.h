#pragma once

#include <cstdint>
#include <string>

#include "platform/dos_time.h"
#include "platform/errors.h"
#include "platform/file_system.h"

namespace tovrik::builder {

class EFCantMove : public EInOutError {
public:
    explicit EFCantMove(const std::string& source) : EInOutError("Cannot move file " + source) {}
};

// Whether the file has every one of these DOS attributes; false if it cannot be examined.
bool FileHasAttr(FileSystem& files, const std::string& name, std::uint16_t attributes);

// A failure is ignored.
void SetFileStamp(FileSystem& files, const std::string& name, DosTime stamp);

// Whether both names lead to one existing file. Throws EInOutError.
bool IsSameFile(FileSystem& files, const std::string& a, const std::string& b);

// `destination` is a file or an existing folder. The copy has the source's date and permissions,
// and appears whole and on the disk, or not at all. Throws EInOutError, also for a copy of a file
// onto itself.
void CopyFileTo(FileSystem& files, const std::string& source, const std::string& destination);

// Renames, or else copies and deletes. Throws EInOutError: EFCantMove for a read-only source that
// cannot be renamed.
void MoveFileTo(FileSystem& files, const std::string& source, const std::string& destination);

}  // namespace tovrik::builder
