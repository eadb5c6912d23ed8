/*
 * Builds the message of a failed file operation and notes where in it the reason begins.
 */
#include "platform/errors.h"

#include <algorithm>
#include <cstring>
#include <system_error>

namespace tovrik {
namespace {

std::string Message(std::string_view action, std::string_view name, std::string_view reason) {
    std::string message =
        "Cannot " + std::string(action) + ' ' + std::string(name) + ": " + std::string(reason);
    // A zero byte in a stranger's name would hide the rest.
    std::ranges::replace(message, '\0', '?');
    return message;
}

}  // namespace

// The reason's start is counted back from the end. With zero bytes replaced, strlen sees the whole
// text: "Cannot read a: Bad" has 18 characters, so its 3-character reason starts at 15.
EInOutError::EInOutError(std::string_view action, std::string_view name, std::string_view reason)
    : std::runtime_error(Message(action, name, reason)),
      ReasonStart(std::strlen(what()) - reason.size()) {}

EInOutError::EInOutError(std::string_view action, std::string_view name, int error)
    : EInOutError(action, name, std::generic_category().message(error)) {}

}  // namespace tovrik
