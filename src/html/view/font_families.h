#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/text.h"

namespace tovrik::html {

// Finds an installed family for the font names that pages and settings use.
class FontFamilies {
public:
    FontFamilies();

    // Of a list such as "Arial, Helvetica", the first that is installed or has a stand-in; the
    // serif face when there is none. The result lives as long as this object.
    const std::string& Resolve(std::string_view names) const;

private:
    std::map<std::string, std::string, TextLess> Families;
};

}  // namespace tovrik::html
