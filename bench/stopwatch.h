#pragma once

#include <chrono>
#include <functional>

namespace tovrik {

// The wall-clock time that `job` takes.
inline double Milliseconds(const std::function<void()>& job) {
    const auto start = std::chrono::steady_clock::now();
    job();
    const auto elapsed = std::chrono::steady_clock::now() - start;
    return std::chrono::duration<double, std::milli>(elapsed).count();
}

}  // namespace tovrik
