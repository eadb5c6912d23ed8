#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "platform/temporary_folder.h"

namespace tovrik::viewer {

enum class Content { Entry, ImagePage, ErrorPage };

// What a temporary file stands for: an entry of the open book or, without a book, a file on disk.
struct Origin {
    Content Kind = Content::Entry;
    std::string Name;
};

// The viewer's temporary files, in a private folder that is made on first use. Their names come
// from a ring of seven, and each round of the ring has a sub-folder of its own: no path is handed
// out twice, so nothing that remembers one can ever find other content there.
class tHTMLfile {
public:
    static constexpr std::string_view Prefix = "_$HTML$";

    // Whether the name is that of a temporary file, this viewer's or another's.
    static bool IsTemporary(std::string_view name);

    // The path for a new file, which the caller writes. A generated page ends in ".htm"; an entry
    // keeps its extension, unless that is more than a few letters and digits. Programs, sounds and
    // videos have theirs in capitals. Throws EInOutError.
    std::string NextName(Origin origin);

    // Null for a path that is not one of these files.
    const Origin* OriginOf(const std::string& path) const;

    // For a file that another process will open: it stays until DeleteAll.
    void Keep(const std::string& path);
    // The kept copy of an entry, if it is still there.
    std::optional<std::string> FindKept(std::string_view entryName) const;

    void Delete(const std::string& path);
    // Spares the kept files too.
    void DeleteAllBut(const std::set<std::string>& inUse);
    // Removes the folder itself.
    void DeleteAll();

private:
    static constexpr std::string_view Chars = "_-&^$()";

    struct Record {
        Origin From;
        bool Kept = false;
    };

    std::string RoundFolder() const;

    std::optional<TemporaryFolder> Folder;
    std::uint64_t Counter = 0;
    std::map<std::string, Record> Files;
};

}  // namespace tovrik::viewer
