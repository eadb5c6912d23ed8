#include "support/scratch_folder.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

namespace tovrik {

namespace fs = std::filesystem;

ScratchFolder::ScratchFolder()
    : Root(fs::canonical(fs::temp_directory_path()) / "Tovrik Test XXXXXX"),
      StartDirectory(fs::current_path()) {
    if (mkdtemp(Root.data()) == nullptr) {
        throw std::system_error(errno, std::generic_category(), Root);
    }
}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    fs::current_path(StartDirectory, ignored);
    fs::remove_all(Root, ignored);
}

std::string ScratchFolder::Path(std::string_view name) const {
    return Root + '/' + std::string(name);
}

std::string ScratchFolder::Write(std::string_view name, std::string_view content) const {
    std::string path = Path(name);
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << content;
    return path;
}

std::string ScratchFolder::Read(std::string_view name) const {
    std::ostringstream content;
    content << std::ifstream(Path(name), std::ios::binary).rdbuf();
    return content.str();
}

}  // namespace tovrik
