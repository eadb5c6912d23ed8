#include "engine/entry_name.h"

#include <algorithm>

#include "platform/text.h"

namespace tovrik {
namespace {

bool HasDrive(std::string_view name) {
    return name.size() >= 2 && IsLetter(name[0]) && name[1] == ':';
}

}  // namespace

std::string FixSlashes(std::string_view text) {
    std::string fixed(text);
    std::ranges::replace(fixed, '/', '\\');
    return fixed;
}

std::string ToEntryName(std::string_view fileName) {
    return FixSlashes(HasDrive(fileName) ? fileName.substr(2) : fileName);
}

bool StaysInFolder(std::string_view name) {
    const std::string fixed = FixSlashes(name);
    return !HasDrive(fixed) && !fixed.starts_with('\\') &&
           !Contains('\\' + fixed + '\\', R"(\..\)");
}

}  // namespace tovrik
