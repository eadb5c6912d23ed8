#pragma once

// No exception may reach Qt's event loop, so every handler that can throw runs under a guard.

#include <functional>

#include "ui/prompts.h"

namespace tovrik {

using Handler = std::function<void()>;

// Runs the handler; whatever it throws ends in one error message.
void RunGuarded(Prompts& prompts, const Handler& handler);

// The same for later, to be given to `connect`. The prompts must outlive the result.
Handler Guarded(Prompts& prompts, Handler handler);

}  // namespace tovrik
