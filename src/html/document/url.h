#pragma once

#include <string>
#include <string_view>

namespace tovrik::html {

// A link as the page wrote it, in UTF-8.
struct TUrlTarget {
    std::string Url;
    std::string Target;  // the name of a frame; may be empty

    bool operator==(const TUrlTarget&) const = default;
};

// Shortens ".html" to ".htm". A URL with a slash also loses its "file://", and gets backslashes and
// a drive colon. The case stays as written. ResolveName finds the file that the result means.
std::string UrlToDosName(std::string_view url);

struct SplitUrl {
    std::string Name;
    std::string Dest;  // from the first '#' on; empty without one
};

SplitUrl SplitURL(std::string_view url);

}  // namespace tovrik::html
