#include "support/private_session.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace tovrik {

namespace fs = std::filesystem;

PrivateSession::PrivateSession()
    : Root(fs::canonical(fs::temp_directory_path()) / "Tovrik Session XXXXXX") {
    // Only its owner may enter it, as a runtime folder must be.
    if (mkdtemp(Root.data()) == nullptr) {
        throw std::system_error(errno, std::generic_category(), Root);
    }
    const std::string temporary = Root + "/tmp";
    fs::create_directory(temporary);
    setenv("HOME", Root.c_str(), 1);
    setenv("XDG_RUNTIME_DIR", Root.c_str(), 1);
    setenv("TMPDIR", temporary.c_str(), 1);
    for (const char* const follower : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME",
                                       "XDG_STATE_HOME", "WAYLAND_DISPLAY"}) {
        unsetenv(follower);
    }
    // No message bus: libdbus leaks when it is left to search for one.
    setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
}

PrivateSession::~PrivateSession() {
    std::error_code ignored;
    fs::remove_all(Root, ignored);
}

}  // namespace tovrik
