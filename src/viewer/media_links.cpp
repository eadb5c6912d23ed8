/*
 * Carries out links that lead to something other than a page. Open sorts the link by the role of
 * its file and hands it to the method for programs, for sounds and videos, or for pictures. Each
 * of them returns an Outcome, which Open alone turns into a history entry, an error page or no
 * change at all. With an open book, programs and media are first taken out of it to a file of
 * their own.
 */
#include "viewer/media_links.h"

#include <filesystem>

#include <QString>

#include "platform/paths.h"
#include "platform/programs.h"
#include "ui/conversions.h"

namespace tovrik::viewer {
namespace {

// A stranger's text must not pass for ours: it cannot end its quotation, start a line of its own or
// turn the writing around.
std::string Quoted(const std::string& text) {
    std::u32string quoted = U"\"";
    // Goes by whole code points, so that a character outside the basic plane is tested as one and
    // not as two surrogates.
    for (const char32_t c : ToQString(text).toStdU32String()) {
        if (c == '"') {
            quoted += '\\';
        }
        // The plain space is the only space let through. A line break, a tab or a mark that
        // reverses the writing direction becomes the replacement character, so "a", line break,
        // "b" stays on one line.
        const bool isPlain = c == ' ' || (QChar::isPrint(c) && !QChar::isSpace(c));
        quoted += isPlain ? c : char32_t{QChar::ReplacementCharacter};
    }
    return ToString(QString::fromStdU32String(quoted)) + '"';
}

std::string RunQuestion(const Link& link) {
    std::string question = "Run the program " + Quoted(link.FilePart);
    if (!link.Params.empty()) {
        question += " with the parameters " + Quoted(link.Params);
    }
    return question +
           "?\n\nA program can do all that you can do on this computer. Run it only if you trust "
           "those who published it.";
}

// The limit is 512 << 20 bytes, so shifting it back by 20 gives the 512 shown.
std::string TooLarge(const std::string& name) {
    return "The file " + Quoted(name) + " was not opened: it is larger than the " +
           std::to_string(LoadBudget::kBytes >> 20) + " MB that the viewer takes out of a book.";
}

void MakeExecutable(const std::string& path) {
    // If this fails, so does the start, and that is reported.
    std::error_code ignored;
    // Replaces the mode as a whole: the owner may read, write and run the file, and others get no
    // access.
    std::filesystem::permissions(path, std::filesystem::perms::owner_all, ignored);
}

}  // namespace

MediaLinks::MediaLinks(Navigator& navigator, DocumentSource& source, Prompts& user)
    : Pages(navigator), Source(source), User(user) {}

bool MediaLinks::Open(const Link& link, const std::string& address, const std::string& target) {
    const FileRole role = RoleOf(link.FilePart);
    // A role without a branch below keeps this value and so ends in the error page.
    Outcome outcome = Outcome::Failed;
    if (role == FileRole::Program || role == FileRole::SoundOrVideo) {
        // Tested before the user is asked, so nobody agrees to run a program that then cannot be
        // taken out. Pictures are left out, as no file is kept for them.
        if (Source.IsOpen() && Source.IsTooLargeToKeep(link.FilePart)) {
            User.ShowError(TooLarge(link.FilePart));
            return false;
        }
    }
    if (role == FileRole::Program) {
        outcome = RunProgram(link);
    } else if (role == FileRole::SoundOrVideo) {
        outcome = Play(link.FilePart);
    } else if (role == FileRole::Picture) {
        outcome = ShowPicture(link.FilePart, target);
    }

    // Declined matches neither branch, so the history and the page stay as they are.
    if (outcome == Outcome::Opened) {
        Pages.RecordMedia(address);
    } else if (outcome == Outcome::Failed) {
        const char* const failure =
            role == FileRole::Program ? "Could not start application" : "Could not open file";
        Pages.ShowTemporaryPage(Source.MakeErrorPage(failure, link.FilePart), target);
    }
    return outcome != Outcome::Declined;
}

MediaLinks::Outcome MediaLinks::RunProgram(const Link& link) {
    // A missing program leads to the error page without a question.
    if (Source.IsOpen() ? !Source.FindEntry(link.FilePart) : !FileExists(link.FilePart)) {
        return Outcome::Failed;
    }
    // Anything but a clear Yes declines, and No is handed over as the answer to prefer.
    if (User.Ask(RunQuestion(link), Answer::No) != Answer::Yes) {
        return Outcome::Declined;
    }
    // Only now is the program taken out of the book, after the user has agreed.
    const auto file = FileOf(link.FilePart);
    if (!file) {
        return Outcome::Failed;
    }
    // Only the copy from a book gets new permissions; a file that was on the disk already keeps
    // its own.
    if (Source.IsOpen()) {
        MakeExecutable(*file);
    }
    return StartProgram(*file, SplitParameters(link.Params)) ? Outcome::Opened : Outcome::Failed;
}

MediaLinks::Outcome MediaLinks::Play(const std::string& name) {
    const auto file = FileOf(name);
    return file && PlayMediaFile(*file) ? Outcome::Opened : Outcome::Failed;
}

MediaLinks::Outcome MediaLinks::ShowPicture(const std::string& name, const std::string& target) {
    // The page extracts the picture for itself; this only tells a damaged entry from a good one.
    if (Source.IsOpen() && !Source.Extract(name)) {
        return Outcome::Failed;
    }
    Pages.ShowTemporaryPage(Source.MakeImagePage(name), target);
    return Outcome::Opened;
}

// Gives a path that other programs can open: the kept copy of a book's entry, or the name itself
// if there is no book and the file exists.
std::optional<std::string> MediaLinks::FileOf(const std::string& name) {
    if (Source.IsOpen()) {
        return Source.ExtractAndKeep(name);
    }
    return FileExists(name) ? std::optional(name) : std::nullopt;
}

}  // namespace tovrik::viewer
