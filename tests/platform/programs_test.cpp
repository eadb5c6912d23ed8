/*
 * Checks how programs are started, how media files find a player, and how a parameter string is
 * split. Small shell scripts stand in for the programs. Each writes its arguments to a report in
 * the scratch folder, and the test waits for that report, since a started program runs on its own.
 */
#include "platform/programs.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include <gmock/gmock.h>

#include "platform/paths.h"
#include "support/scratch_folder.h"

namespace tovrik {
namespace {

using testing::ElementsAre;

class Programs : public testing::Test {
protected:
    // PATH belongs to the whole process, so a test's change would reach the tests after it.
    ~Programs() override { setenv("PATH", SearchPath.c_str(), 1); }

    std::string WriteProgram(std::string_view name, const std::string& text) const {
        const std::string path = Folder.Write(name, text);
        std::filesystem::permissions(path, std::filesystem::perms::owner_all);
        return path;
    }

    // A script that reports its arguments, and then what `more` prints.
    std::string WriteReporter(std::string_view name, const std::string& more = "") const {
        // The report is written as "draft" and then renamed, so a waiting test cannot read half of
        // it. mv has a full path because a test may replace PATH.
        return WriteProgram(name, "#!/bin/sh\ncd '" + Folder.Path() +
                                      "'\n{ printf '<%s>' \"$@\"\n" + more +
                                      "\n} >draft\n/bin/mv draft report\n");
    }

    std::string AwaitReport() const {
        // Gives up after 2000 waits of 10 ms, about 20 seconds.
        for (int i = 0; i < 2000 && !FileExists(Folder.Path("report")); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        std::string report = Folder.Read("report");
        // Otherwise the next wait would return this report again.
        std::filesystem::remove(Folder.Path("report"));
        return report;
    }

    const ScratchFolder Folder;
    const std::string SearchPath = std::getenv("PATH");
};

TEST_F(Programs, StartWithTheirArgumentsAndNothingElseOfOurs) {
    // F_DUPFD yields a descriptor of 100 or more without close-on-exec, which a child inherits
    // unless it is closed on the way.
    const int secret = fcntl(STDERR_FILENO, F_DUPFD, 100);
    const std::string program =
        WriteReporter("run me", "[ -e /proc/$$/fd/" + std::to_string(secret) + " ] && echo leak");
    EXPECT_TRUE(StartProgram(program, {"a b", "$(id);*", ""}));
    close(secret);
    EXPECT_EQ(AwaitReport(), "<a b><$(id);*><>");
    // -1 means that there are no children at all; 0 would mean one still running.
    EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1) << "a child is left to become a zombie";
}

TEST_F(Programs, ThatCannotStartSaySo) {
    EXPECT_FALSE(StartProgram(Folder.Path("missing"), {}));
    EXPECT_FALSE(StartProgram(Folder.Write("forbidden", "#!/bin/sh\n"), {}));
    // It may be executed but has no "#!" line, and must not be handed to a shell instead.
    EXPECT_FALSE(StartProgram(WriteProgram("no program.exe", "exit 0\n"), {}));
    EXPECT_FALSE(StartProgram("true", {}));
}

TEST_F(Programs, PlayMediaWithThePlayerOrElseTheDesktop) {
    ChangeDirectory(Folder.Path());
    WriteReporter("MPlayer.exe");
    // Both "." and the empty entry mean the current directory, where an MPlayer.exe lies that must
    // not be run.
    setenv("PATH", (".::" + Folder.Path("bin")).c_str(), 1);
    EXPECT_FALSE(PlayMediaFile("-a.wav"));

    WriteReporter("bin/xdg-open");
    EXPECT_FALSE(PlayMediaFile(Folder.Write("script.wav", "#!/bin/sh\n")));
    Folder.Write("-a.wav", "RIFF....WAVE");
    EXPECT_TRUE(PlayMediaFile("-a.wav"));
    // The full path keeps the leading '-' from being taken for an option.
    EXPECT_EQ(AwaitReport(), '<' + Folder.Path("-a.wav>"));

    WriteReporter("bin/MPlayer.exe");
    EXPECT_TRUE(PlayMediaFile("-a.wav"));
    EXPECT_EQ(AwaitReport(), "</play></close><" + Folder.Path("-a.wav>"));
}

TEST_F(Programs, HaveParametersSplitAtBlanksOutsideQuotes) {
    EXPECT_THAT(SplitParameters(R"( a  "b c"d "" e\ 'f "g h)"),
                ElementsAre("a", "b cd", "", "e\\", "'f", "g h"));
    EXPECT_THAT(SplitParameters("  "), ElementsAre());
}

}  // namespace
}  // namespace tovrik
