#pragma once

#include <string>

namespace tovrik {

// A fresh folder that only this user can enter. It goes with its owner, and so does all it holds.
class TemporaryFolder {
public:
    // Throws EInOutError.
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    // Absolute, with a closing slash.
    const std::string& Path() const { return FPath; }

private:
    std::string FPath;
};

}  // namespace tovrik
