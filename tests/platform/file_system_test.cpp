/*
 * Checks on real files that writing never damages what it should not touch: other names of a file,
 * a file in use, a pipe, or a target whose replacement fails halfway. Each test works in a folder
 * of its own. Failures are either real, such as a pipe or a second process, or injected by
 * FailingFileSystem at a chosen operation.
 */
#include "platform/file_system.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <iterator>

#include <gmock/gmock.h>

#include "platform/errors.h"
#include "platform/paths.h"
#include "platform/staged_file.h"
#include "platform/temporary_folder.h"
#include "platform/whole_file.h"
#include "support/failing_file_system.h"
#include "support/scratch_folder.h"

namespace tovrik {
namespace {

namespace fs = std::filesystem;

TEST(HostFiles, CreatingNeverEmptiesAnotherFile) {
    const ScratchFolder folder;
    const std::string precious = folder.Write("precious", "content");
    fs::create_symlink(precious, folder.Path("soft"));
    fs::create_hard_link(precious, folder.Path("hard"));
    for (const char* name : {"soft", "hard"}) {
        // Writing in place would follow the symbolic link, or reach the content shared by the hard
        // link, and change precious. Each name has to get a new file instead.
        WriteWholeFile(folder.Path(name), "new");
        EXPECT_EQ(ReadWholeFile(folder.Path(name)), "new");
    }
    EXPECT_EQ(folder.Read("precious"), "content");
}

TEST(HostFiles, AFileThatAnotherProcessIsWritingIsNoLeftover) {
    const ScratchFolder folder;
    const std::string path = folder.Path("book");
    // The child uses ready to say that it has written, and the parent uses finish to let it go, so
    // neither depends on timing.
    int ready[2] = {};
    int finish[2] = {};
    ASSERT_EQ(pipe(ready), 0);
    ASSERT_EQ(pipe(finish), 0);
    char signal = 0;
    const pid_t writer = fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
        alarm(10);  // in case the test gives up on us
        try {
            const auto book = HostFileSystem().Create(path);
            book->Write(0, "theirs");
            if (write(ready[1], &signal, 1) == 1 && read(finish[0], &signal, 1) == 1) {
                // Leaves while book is still open and without running destructors, so the file
                // stays behind as from a process that ended abruptly. It also keeps the child from
                // removing the parent's folder.
                _exit(0);
            }
        } catch (const EInOutError&) {
        }
        _exit(1);
    }
    ASSERT_EQ(read(ready[0], &signal, 1), 1);
    // The writer is alive and holds the file, so creating it again must fail and leave its content
    // alone.
    EXPECT_THROW(HostFileSystem().Create(path), EInOutError);
    EXPECT_EQ(folder.Read("book"), "theirs");
    ASSERT_EQ(write(finish[1], &signal, 1), 1);
    int status = 0;
    ASSERT_EQ(waitpid(writer, &status, 0), writer);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    // With the writer gone the same file counts as a leftover, and creating it starts from empty.
    EXPECT_EQ(HostFileSystem().Create(path)->Status().Size, 0U) << "once its writer is gone";
    for (const int end : {ready[0], ready[1], finish[0], finish[1]}) {
        close(end);
    }
}

TEST(HostFiles, APipeIsRefusedWithoutWaiting) {
    const ScratchFolder folder;
    const std::string pipe = folder.Path("pipe");
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    // Opening a pipe normally waits for the other end. Nobody opens it here, so a call that waited
    // would hang the test.
    EXPECT_THROW(ReadWholeFile(pipe), EInOutError);
    EXPECT_THROW(WriteWholeFile(pipe, ""), EInOutError);
    EXPECT_THROW(StagedFile(HostFileSystem(), pipe), EInOutError);
    EXPECT_TRUE(fs::is_fifo(pipe));
}

TEST(StagedFile, ReplacesItsTargetWhollyOrNotAtAll) {
    const ScratchFolder folder;
    const std::string target = folder.Write("target", "old");
    fs::permissions(target, fs::perms::owner_all);
    // Makes operation 0 fail, then 1, and so on, until n is past the last one and the whole
    // sequence succeeds.
    for (int n = 0;; ++n) {
        FailingFileSystem files;
        files.FailOperation(n);
        try {
            StagedFile file(files, target);
            file.Append("new ");
            file.Append("content");
            file.Commit();
            break;
        } catch (const EInOutError& error) {
            // An error that was not injected ends the test here, which also keeps the loop from
            // running forever.
            ASSERT_TRUE(files.HasFailed());
            EXPECT_THAT(error.what(), testing::EndsWith(target + ": Input/output error"));
        }
        EXPECT_EQ(folder.Read("target"), "old");
        // The StagedFile is destroyed before the handler runs, so by now only the target may be
        // left in the folder.
        EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), {}), 1);
    }
    EXPECT_EQ(folder.Read("target"), "new content");
    // The new file takes over the permissions of the one it replaced.
    EXPECT_EQ(fs::status(target).permissions(), fs::perms::owner_all);
}

TEST(TemporaryFolder, IsPrivateAndGoesWithAllItHolds) {
    std::string path;
    {
        const TemporaryFolder folder;
        path = folder.Path();
        EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_all);
        // The path ends with a separator, so names can be appended directly. The nested file shows
        // that removal goes all the way down.
        HostFileSystem().MakeFolders(path + "a/b");
        WriteWholeFile(path + "a/b/c", "content");
    }
    EXPECT_FALSE(DirectoryExists(path));
}

}  // namespace
}  // namespace tovrik
