#include "platform/programs.h"

#include <fcntl.h>
#include <pwd.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <sstream>

#include "platform/errors.h"
#include "platform/paths.h"
#include "platform/whole_file.h"

namespace tovrik {
namespace {

// A new program gets a session of its own, our output, and nothing else of ours.
class Spawner {
public:
    Spawner() {
        posix_spawn_file_actions_init(&Actions);
        posix_spawn_file_actions_addopen(&Actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addclosefrom_np(&Actions, STDERR_FILENO + 1);

        posix_spawnattr_init(&Attributes);
        posix_spawnattr_setflags(
            &Attributes, POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
        sigset_t signals;
        sigfillset(&signals);
        posix_spawnattr_setsigdefault(&Attributes, &signals);
        sigemptyset(&signals);
        posix_spawnattr_setsigmask(&Attributes, &signals);
    }
    ~Spawner() {
        posix_spawnattr_destroy(&Attributes);
        posix_spawn_file_actions_destroy(&Actions);
    }
    Spawner(const Spawner&) = delete;
    Spawner& operator=(const Spawner&) = delete;

    // Unlike execvp, this does not hand a file that is no program to the shell.
    bool Spawn(const std::vector<char*>& argv) const {
        return posix_spawn(nullptr, argv.front(), &Actions, &Attributes, argv.data(), environ) == 0;
    }

private:
    posix_spawn_file_actions_t Actions{};
    posix_spawnattr_t Attributes{};
};

// The desktop chooses a handler by what a file holds, so a program that is only named like a sound
// would go to whatever runs such programs.
bool HoldsMedia(const std::string& path) {
    try {
        const std::string mark = ReadWholeFile(path, 4);
        return mark == "RIFF" || mark == "MThd";
    } catch (const EInOutError&) {
        return false;
    }
}

// The path of an executable on the PATH.
std::optional<std::string> FindProgram(std::string_view name) {
    const char* const searchPath = std::getenv("PATH");
    std::istringstream folders(searchPath != nullptr ? searchPath : "/usr/bin:/bin");
    for (std::string folder; std::getline(folders, folder, ':');) {
        // A relative folder would count from the current one, which may be a stranger's.
        const std::string path =
            std::filesystem::path(folder + '/').concat(name).lexically_normal();
        if (IsAbsolute(folder) && FileExists(path) && access(path.c_str(), X_OK) == 0) {
            return path;
        }
    }
    return std::nullopt;
}

}  // namespace

bool StartProgram(const std::string& program, const std::vector<std::string>& arguments,
                  const std::string& directory) {
    std::vector<std::string> words{program};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    argv.reserve(words.size() + 1);
    for (std::string& word : words) {
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);

    // A go-between starts the program and ends at once, so we never have to wait for the program.
    const Spawner spawner;
    const pid_t goBetween = fork();
    if (goBetween == 0) {
        [[maybe_unused]] const int entered = chdir(directory.c_str());
        _exit(spawner.Spawn(argv) ? EXIT_SUCCESS : EXIT_FAILURE);
    }
    int status = 0;
    return goBetween > 0 && TEMP_FAILURE_RETRY(waitpid(goBetween, &status, 0)) == goBetween &&
           WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS;
}

std::vector<std::string> SplitParameters(std::string_view parameters) {
    std::vector<std::string> words;
    bool inWord = false;
    bool inQuotes = false;
    for (const char c : parameters) {
        if (c == ' ' && !inQuotes) {
            inWord = false;
            continue;
        }
        if (!inWord) {
            words.emplace_back();
            inWord = true;
        }
        if (c == '"') {
            inQuotes = !inQuotes;
        } else {
            words.back() += c;
        }
    }
    return words;
}

bool PlayMediaFile(const std::string& path) {
    // An absolute path cannot be taken for an option or a web address.
    const std::string file = FullPath(path);
    if (const auto player = FindProgram("MPlayer.exe")) {
        return StartProgram(*player, {"/play", "/close", file});
    }
    const auto handler = FindProgram("xdg-open");
    return handler && HoldsMedia(file) && StartProgram(*handler, {file});
}

std::string ProgramPath() {
    std::error_code ignored;
    return std::filesystem::read_symlink("/proc/self/exe", ignored);
}

std::string LoginName() {
    if (const passwd* const user = getpwuid(getuid())) {
        return user->pw_name;
    }
    const char* const name = std::getenv("USER");
    return name != nullptr ? name : "";
}

}  // namespace tovrik
