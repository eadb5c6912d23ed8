/*
 * Puts a finished output file in the place of a book, keeping the old book as its backup. Run
 * first gives the old book the backup's name, by way of intermediate names, then moves the output
 * over the book. If that fails before the book is replaced, RestoreBackup undoes the backup and
 * the error goes on; if it fails afterwards, the publish counts as done and the user is told of
 * the trouble. The flags record how far one swap got, so an object serves for a single Run.
 */
#include "builder/replace_book.h"

#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "builder/file_utilities.h"
#include "platform/paths.h"
#include "platform/text.h"
#include "ui/guard.h"

namespace tovrik::builder {

namespace {

std::string RefusalText(const std::string& from, const std::string& to) {
    const bool hasBlank = Contains(from, " ") || Contains(to, " ");
    return "Windows refused to rename " + from + " to " + to +
           (hasBlank ? ", probably because of the spaces. " : ", ") + "Please rename manually.";
}

class BookSwap {
public:
    // The other paths derive from the member Book, which is declared before them and so already
    // set. OldBook is read now, before anything moves, so that IsReplaced can compare identities
    // later.
    BookSwap(const Services& services, std::string book, std::string output)
        : Program(services),
          Files(services.Files),
          Book(std::move(book)),
          Output(std::move(output)),
          Backup(BackupPathOf(Book)),
          NewBackup(BackupOutputPathOf(Book)),
          OlderBackup(OlderBackupPathOf(Book)),
          OldBook(Files.Status(Book)) {}

    void Run() {
        std::optional<std::string> trouble;
        try {
            // A book that is missing or has no bytes makes no backup, and an existing backup then
            // stays as it is.
            if (OldBook && OldBook->Size > 0) {
                HandOnPermissions(*OldBook);
                MakeBackup();
            }
            Transfer(Output, Book, &FileSystem::Rename, MoveFileTo);
        } catch (const EInOutError& error) {
            // A move by copying may fail at its very end, with the new book in place.
            if (!IsReplaced()) {
                RestoreBackup();
                throw;
            }
            trouble = error.what();
        }
        try {
            TidyUp();
        } catch (const EInOutError& error) {
            trouble = trouble.value_or(error.what());
        }
        if (trouble) {
            Program.User.ShowError(std::string(ExtractFileName(Book)) + " was published.\n\n" +
                                   *trouble + "\n\n" + LeftBehind());
        }
    }

private:
    using Operation = std::function<void(FileSystem&, const std::string&, const std::string&)>;

    // The output takes the book's name but brings its own permissions, so the old ones must be set
    // on it before the move.
    void HandOnPermissions(const FileStatus& oldBook) {
        const auto output = Files.Open(Output);
        if (output->Status().Permissions != oldBook.Permissions) {
            output->SetPermissions(oldBook.Permissions);
        }
    }

    // The book and the backup get second names instead of losing their own, so that neither is
    // ever away: the old book then takes the backup's name in one step.
    void MakeBackup() {
        if (SameText(Backup, Book)) {
            throw EInOutError("replace", Book, "It is a backup. Give it another extension first");
        }
        // What crashes left there is older than the book.
        Files.Remove(NewBackup);
        Files.Remove(OlderBackup);
        if (const auto backup = Files.Status(Backup)) {
            if (backup->Kind != FileKind::Regular) {
                throw EInOutError("replace", Backup, "It is not a regular file");
            }
            Transfer(Backup, OlderBackup, &FileSystem::Link, CopyFileTo);
            // Tells RestoreBackup that the earlier backup has a second name from which it can be
            // brought back.
            OlderBackupKept = true;
        }
        Transfer(Book, NewBackup, &FileSystem::Link, CopyFileTo);
        SyncFolder();
        // The folder is flushed before this step, so that the second name is recorded before it
        // replaces the old backup, and again after it, before Run touches the book itself.
        Files.Rename(NewBackup, Backup);
        BackupMade = true;
        SyncFolder();
    }

    // Tries the quick way, and on EInOutError falls back to copying, for instance where a file
    // system has no hard links. The first error is dropped; if copying fails too, its error is the
    // one reported.
    void Transfer(const std::string& from, const std::string& to, const Operation& quickly,
                  const Operation& byCopying) {
        try {
            quickly(Files, from, to);
            return;
        } catch (const EInOutError&) {
            ShowStatus("Moving " + from + " to " + to);
        }
        try {
            byCopying(Files, from, to);
        } catch (const EInOutError& error) {
            throw EInOutError(RefusalText(from, to) + "\n\n" + error.what());
        }
        ShowStatus("");
    }

    // If there was no book before, a file standing there counts as the new one; otherwise it must
    // have another Id than the old book.
    bool IsReplaced() {
        const auto book = Files.Status(Book);
        return book && (!OldBook || book->Id != OldBook->Id);
    }

    void RestoreBackup() {
        RunGuarded(Program.User, [this] {
            // With both flags set, the earlier backup takes its name back. With BackupMade alone
            // there was no backup before, so the new one goes. With BackupMade unset, Backup has
            // not been changed. This must come before TidyUp, which removes OlderBackup.
            if (OlderBackupKept && BackupMade) {
                Files.Rename(OlderBackup, Backup);
            } else if (BackupMade) {
                Files.Remove(Backup);
            }
            TidyUp();
        });
    }

    // Each step is tried, whatever became of the one before; the first failure is thrown last.
    void TidyUp() {
        std::optional<EInOutError> failure;
        const auto attempt = [&failure](const std::function<void()>& step) {
            try {
                step();
            } catch (const EInOutError& error) {
                failure = failure.value_or(error);
            }
        };
        // Crashes can leave two names on one file, and then renaming one to the other does nothing.
        attempt([this] { Files.Remove(NewBackup); });
        attempt([this] { Files.Remove(OlderBackup); });
        attempt([this] {
            SyncFolder();
            FolderSynced = true;
        });
        if (failure) {
            throw *failure;
        }
    }

    // What the next publish of the book removes.
    std::string LeftBehind() {
        std::vector<std::string> left;
        for (const std::string& path : {Output, NewBackup, OlderBackup}) {
            try {
                if (Files.Status(path)) {
                    left.push_back(path);
                }
            } catch (const EInOutError&) {
                // A path that cannot be examined may still be there, so it is listed too.
                left.push_back(path);
            }
        }
        if (left.empty()) {
            return FolderSynced ? "Nothing was left behind."
                                : "Nothing was left behind, but the disk may not hold the "
                                  "folder's new names yet.";
        }
        std::string text = left.front();
        // Three paths a, b and c become "a, b and c": at i = 1 a comma goes in, and at i = 2, the
        // last, the word "and".
        for (std::size_t i = 1; i < left.size(); ++i) {
            text += (i + 1 == left.size() ? " and " : ", ") + left[i];
        }
        return text + (left.size() == 1 ? " was" : " were") +
               " left behind, which the next publish or freshen of the book removes.";
    }

    void ShowStatus(const std::string& text) const {
        if (Program.Progress != nullptr) {
            Program.Progress->SetCaption(text);
        }
    }

    void SyncFolder() { Files.SyncFolder(FolderOf(Book)); }

    const Services& Program;
    FileSystem& Files;
    const std::string Book;
    const std::string Output;
    const std::string Backup;
    // Where the old book is made the backup, and where the backup before it stays meanwhile.
    const std::string NewBackup;
    const std::string OlderBackup;
    const std::optional<FileStatus> OldBook;
    bool OlderBackupKept = false;
    bool BackupMade = false;
    bool FolderSynced = false;
};

}  // namespace

void ReplaceBook(const Services& services, const std::string& book, const std::string& output) {
    BookSwap(services, FullPath(book), output).Run();
}

}  // namespace tovrik::builder
