#pragma once

#include <string>

namespace tovrik::html {

// What TITLE and BASE said, in UTF-8.
struct DocumentHead {
    std::string DocTitle;
    std::string DocBase;
    std::string DocBaseTarget;
};

}  // namespace tovrik::html
