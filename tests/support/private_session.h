#pragma once

#include <string>

namespace tovrik {

// A home, a runtime folder and a temporary folder of the tests' own for one run, so that whatever
// the caller's session holds or lacks (a desktop, a message bus, settings) changes nothing. All
// of it is removed when the run ends.
class PrivateSession {
public:
    PrivateSession();
    ~PrivateSession();
    PrivateSession(const PrivateSession&) = delete;
    PrivateSession& operator=(const PrivateSession&) = delete;

private:
    std::string Root;
};

}  // namespace tovrik
