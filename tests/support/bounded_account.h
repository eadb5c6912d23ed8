#pragma once

#include <algorithm>
#include <cstdint>

#include "html/document/memory_account.h"

namespace tovrik::html {

// Takes up to a bound, and remembers the most it has held.
struct BoundedAccount final : MemoryAccount {
    explicit BoundedAccount(std::int64_t bound) : Bound(bound) {}

    bool Take(std::int64_t bytes) override {
        if (bytes > Bound - Held) {
            return false;
        }
        Hold(bytes);
        return true;
    }
    void Hold(std::int64_t bytes) override {
        Held += bytes;
        Peak = std::max(Peak, Held);
    }
    void GiveBack(std::int64_t bytes) override { Held -= bytes; }

    std::int64_t Bound;
    std::int64_t Held = 0;
    std::int64_t Peak = 0;
};

}  // namespace tovrik::html
