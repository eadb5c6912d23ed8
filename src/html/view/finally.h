#pragma once

namespace tovrik::html {

// Runs `cleanUp` after `work`, however that ends. Unlike a destructor, `cleanUp` may throw.
template <typename Work, typename CleanUp>
void Finally(const Work& work, const CleanUp& cleanUp) {
    try {
        work();
    } catch (...) {
        cleanUp();
        throw;
    }
    cleanUp();
}

}  // namespace tovrik::html
