/*
 * Turns standard exceptions thrown by a handler into error messages; Guarded wraps a handler for
 * later, and RunGuarded catches at the call.
 */
#include "ui/guard.h"

#include <exception>
#include <new>
#include <utility>

namespace tovrik {

void RunGuarded(Prompts& prompts, const Handler& handler) {
    try {
        handler();
    } catch (const std::bad_alloc&) {
        // Must come before the clause for std::exception, the base class, which would otherwise
        // take this case.
        prompts.ShowError("Out of memory");
    } catch (const std::exception& error) {
        prompts.ShowError(error.what());
    }
}

Handler Guarded(Prompts& prompts, Handler handler) {
    return [&prompts, handler = std::move(handler)] { RunGuarded(prompts, handler); };
}

}  // namespace tovrik
