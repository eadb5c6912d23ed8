#pragma once

#include <string>
#include <string_view>

namespace tovrik {

// A fresh folder for one test, removed with all it holds. Its name has capitals and a blank, as
// the folders of real users do. The current directory is put back too, for tests that move it.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    // The absolute path of `name`; without a name, the folder's own with a closing slash.
    std::string Path(std::string_view name = {}) const;

    // Creates or replaces a file, with the folders above it, and returns its path.
    std::string Write(std::string_view name, std::string_view content) const;

    std::string Read(std::string_view name) const;

private:
    std::string Root;
    std::string StartDirectory;
};

}  // namespace tovrik
