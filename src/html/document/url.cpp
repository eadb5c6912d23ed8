#include "html/document/url.h"

#include <algorithm>

#include "platform/text.h"

namespace tovrik::html {

std::string UrlToDosName(std::string_view url) {
    std::string name(url);
    if (const auto extension = name.find(".html"); extension != std::string::npos) {
        name.erase(extension + 4, 1);
    }
    if (!Contains(name, "/")) {
        return name;
    }

    // Names keep their case: the disk resolver and a book that ignores case find them as well, and
    // a book that does not would find no name that holds a capital.
    const std::string lowered = LowerCase(name);
    for (const std::string_view scheme : {"file:///", "file://"}) {
        if (const auto start = lowered.find(scheme); start != std::string::npos) {
            name.erase(start, scheme.size());
            break;
        }
    }
    std::ranges::replace(name, '|', ':');
    std::ranges::replace(name, '/', '\\');
    return name;
}

SplitUrl SplitURL(std::string_view url) {
    const auto hash = std::min(url.find('#'), url.size());
    return {std::string(url.substr(0, hash)), std::string(url.substr(hash))};
}

}  // namespace tovrik::html
