/*
 * Counts bytes against two limits, one for memory held and one for a load, whose account a timer
 * clears once the event loop runs again.
 */
#include "viewer/load_budget.h"

namespace tovrik::viewer {

bool MemoryBudget::Take(std::int64_t bytes) {
    // Written as a subtraction, since Held + bytes could overflow for a huge request.
    if (bytes > kBytes - Held) {
        return false;
    }
    Held += bytes;
    return true;
}

LoadBudget::LoadBudget() {
    Renewal.callOnTimeout([this] { Renew(); });
}

void LoadBudget::Spend(std::int64_t bytes) {
    Spent += bytes;
    Renewal.start();
}

void LoadBudget::NoteFailure(const std::string& name) {
    Failures.insert(name);
    Renewal.start();
}

void LoadBudget::Renew() {
    Spent = 0;
    Failures.clear();
    Renewal.stop();
}

}  // namespace tovrik::viewer
