/*
 * Turns names into the backslash form that a book uses, and tests which names and paths are
 * acceptable.
 */
#include "engine/entry_name.h"

#include <algorithm>

#include "platform/text.h"

namespace tovrik {

std::string FixSlashes(std::string_view text) {
    std::string fixed(text);
    std::ranges::replace(fixed, '/', '\\');
    return fixed;
}

std::string ToEntryName(std::string_view fileName) {
    return FixSlashes(fileName);
}

bool FitsEntryName(std::string_view path) {
    return !Contains(path, "\\");
}

bool StaysInFolder(std::string_view name) {
    const std::string fixed = FixSlashes(name);
    // The added backslashes let one search find ".." at either end too: "a\.." becomes "\a\..\",
    // while "a..b" passes.
    return !fixed.starts_with('\\') && !Contains('\\' + fixed + '\\', R"(\..\)");
}

}  // namespace tovrik
