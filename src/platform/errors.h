#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tovrik {

// A file operation failed. The message is for the user: it names the file and the reason.
class EInOutError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;

    // Reads "Cannot <action> <name>: <reason>".
    EInOutError(std::string_view action, std::string_view name, std::string_view reason);
    // The same, with the reason that an errno value stands for.
    EInOutError(std::string_view action, std::string_view name, int error);

    // The end of the message, for a caller that has a better name for the file.
    std::string_view Reason() const { return what() + ReasonStart; }

private:
    std::size_t ReasonStart = 0;
};

}  // namespace tovrik
