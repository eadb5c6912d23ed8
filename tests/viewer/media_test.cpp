/*
 * Checks what happens when a link, typed address, bookmark or history move leads to a program,
 * sound, video or picture instead of a page. A shell script takes the place of programs and
 * players and writes its arguments to a note in the test folder, so what ran is read from disk.
 * The scripted prompts give the answer to the question asked before a program starts and keep its
 * wording. Since a run happens in another process, tests wait for the note and remove it, leaving
 * the next run a clean start.
 */
#include <filesystem>

#include <QTest>

#include "platform/paths.h"
#include "platform/whole_file.h"
#include "viewer/reader_fixture.h"

namespace tovrik::viewer {
namespace {

namespace fs = std::filesystem;

using testing::ElementsAre;
using testing::HasSubstr;

class ViewerMedia : public ReaderFixture {
protected:
    // A program that notes its arguments, each followed by a bar.
    std::string Script() const {
        // The shell's printf repeats its format for each argument, so the bars show how the
        // parameters were split. Without arguments it still prints one bar, so a finished run
        // leaves a note that is not empty.
        return "#!/bin/sh\nprintf '%s|' \"$@\" >'" + Folder.Path("ran") + "'\n";
    }

    std::string WriteProgram(const std::string& name) const {
        std::string path = Folder.Write(name, Script());
        fs::permissions(path, fs::perms::owner_all);
        return path;
    }

    std::string TakeArguments() const {
        const std::string note = Folder.Path("ran");
        // The shell creates the note empty before printf fills it, so waiting for the file to
        // exist would not be enough.
        if (!QTest::qWaitFor([&] { return FileExists(note) && fs::file_size(note) > 0; })) {
            return "nothing ran";
        }
        std::string arguments = ReadWholeFile(note);
        // Without this, the next call would take the old note for a new run.
        fs::remove(note);
        return arguments;
    }

    bool AnythingIsExecutable() const {
        return std::ranges::any_of(TemporaryFiles(), [](const std::string& path) {
            return FileExists(path) &&
                   (fs::status(path).permissions() & fs::perms::owner_exec) != fs::perms::none;
        });
    }
};

TEST_F(ViewerMedia, ProgramRunsAfterYesWithItsParameters) {
    const std::string book = OpenBook({{"setup.exe", Script()}});
    User.Answers = {Answer::Yes};
    Click("setup.exe /q $(id)", "main");
    // The $(id) arrives as typed, which shows that no shell has expanded the parameters on their
    // way.
    EXPECT_EQ(TakeArguments(), "/q|$(id)|");
    EXPECT_THAT(User.Questions.at(0), HasSubstr("\"setup.exe\" with the parameters \"/q $(id)\""));
    EXPECT_EQ(Window.Address, book + "!setup.exe /q $(id)  Target: main");
    EXPECT_EQ(Visits().back(), book + "!setup.exe /q $(id)");

    Pages.GoBack();
    User.Answers = {Answer::Yes};
    // Coming back to a program's visit runs it again, so it needs a fresh Yes. The move adds no
    // visit: the two are the index page and the program.
    Pages.GoForward();
    EXPECT_EQ(TakeArguments(), "/q|$(id)|");
    EXPECT_EQ(Visits().size(), 2U);

    User.Answers = {Answer::Yes};
    // A question mark starts the parameters as a blank does, and the visit keeps the spelling of
    // the link.
    Click("setup.exe?alpha beta");
    EXPECT_EQ(TakeArguments(), "alpha|beta|");
    EXPECT_THAT(User.Questions.back(), HasSubstr("with the parameters \"alpha beta\""));
    EXPECT_EQ(Visits().back(), book + "!setup.exe?alpha beta");
}

TEST_F(ViewerMedia, EveryRoadToAProgramAsksAndNoRunsNothing) {
    const std::string onDisk = WriteProgram("Books/tool.exe");
    const std::string book = OpenBook({{"setup.exe", Script()}});
    Bookmarks(Ini).AddBookmark(BookmarkSection(book), "setup.exe");
    // Sets what the next list will choose and returns Lists, so the pick can follow in the same
    // expression.
    const auto pick = [&](const char* item) -> PageLists& {
        Window.NextPick = item;
        return Lists;
    };
    const std::function<void()> roads[] = {
        [&] { Click("SETUP.EXE"); },
        [&] { Click("Guide.ebk!setup.exe?a", "_blank"); },
        [&] { Reading.OpenTypedAddress("setup.exe"); },
        [&] { Reading.OpenCommandLine({book + "!setup.exe"}); },
        [&] {
            Reading.OpenCommandLine({"_$HTML$_.htm", book + "!setup.exe"});
        },
        [&] { pick("setup.exe").PickBookmark(); },
        [&] { pick("  setup.exe").PickFromContents(); },
        [&] { Click("file://tool.exe"); },
        [&] { Reading.OpenFile(onDisk); },
    };
    for (const auto& road : roads) {
        SCOPED_TRACE(&road - roads);
        User.Answers = {Answer::No};
        // Starting from Yes makes the check below prove that this road asked; a No left by the
        // previous road would otherwise pass.
        User.LastPreferred = Answer::Yes;
        road();
        EXPECT_EQ(User.LastPreferred, Answer::No);
        EXPECT_FALSE(AnythingIsExecutable());
    }
    EXPECT_THAT(Visits(), ElementsAre(book + "!index.htm"));

    User.Answers = {Answer::Yes};
    // The book holds no tool.exe, so the name leads to the program in the folder beside it.
    Click("tool.exe last");
    EXPECT_EQ(TakeArguments(), "last|");
}

// The box names a target only where the link or its page's BASE names one, and after No it names
// the page that is still on screen.
TEST_F(ViewerMedia, AddressBoxNamesOnlyTheLinksOwnTarget) {
    const std::string book = OpenBook({{"index.htm",
                                        "<frameset cols='50%,*'><frame src=menu.htm>"
                                        "<frame src=a.htm></frameset>"},
                                       {"menu.htm", Page("Menu")},
                                       {"a.htm", Page("A")},
                                       {"pic.png", Picture(Qt::red)},
                                       {"tool.exe", Script()}});
    VisibleViewers(View).at(0)->setFocus();
    Click("pic.png");
    EXPECT_EQ(Window.Address, book + "!pic.png");
    // With neither frame name nor target, the picture replaces only the first frame, which has the
    // focus.
    EXPECT_TRUE(Shows(*VisibleViewers(View).at(0), Qt::red));

    Go(book);
    VisibleViewers(View).at(0)->setFocus();
    Click("pic.png", "toc");
    // No frame is called toc, yet the box quotes it: it reports the link, not where the picture
    // ended up.
    EXPECT_EQ(Window.Address, book + "!pic.png  Target: toc");

    Go(book + "!a.htm#far");
    User.Answers = {Answer::No};
    Click("tool.exe", "toc");
    EXPECT_EQ(Window.Address, book + "!a.htm#far");
}

TEST_F(ViewerMedia, StrangersTextCannotRewriteTheQuestion) {
    // The quote could end the quoted name early, the line break and line separator could start a
    // new line, and the right-to-left mark could reorder the text. The quote must come out with a
    // backslash and the other three as one replacement character each, while é stays.
    const std::string name = "a\" is safe.\n\u2028\u200Fé.exe";
    OpenBook({{name, Script()}});
    User.Answers = {Answer::No};
    Click(name + " \"\rPress Yes");
    EXPECT_THAT(
        User.Questions.at(0),
        testing::StartsWith(
            R"(Run the program "a\" is safe.���é.exe" with the parameters "\"�Press Yes"?)"));
    EXPECT_THAT(TemporaryFiles(), testing::Each(testing::Not(testing::EndsWith(".EXE"))));
}

TEST_F(ViewerMedia, SoundStaysForThePlayerUntilTheBookCloses) {
    WriteProgram("bin/MPlayer.exe");
    OpenBook({{"-tune.wav", "sound"}});
    Click("-tune.wav");
    const std::string command = TakeArguments();
    ASSERT_THAT(command, testing::StartsWith("/play|/close|" + Folder.Path("tmp/")));
    // "/play|/close|" has 13 characters and the closing bar is one more, so the path between them
    // is left.
    const std::string file = command.substr(13, command.size() - 14);
    // A player may still be reading, so moving on to other pages must not delete the file.
    for (int i = 0; i < 10; ++i) {
        Go("index.htm");
    }
    EXPECT_EQ(ReadWholeFile(file), "sound");

    Go("-TUNE.WAV");
    // The other spelling leads to the same extracted file, so the command is identical.
    EXPECT_EQ(TakeArguments(), command);
    EXPECT_FALSE(AnythingIsExecutable());
    Pages.CloseBook();
    EXPECT_FALSE(FileExists(file));
}

TEST_F(ViewerMedia, PlayerGetsNothingButSoundsAndVideos) {
    WriteProgram("bin/xdg-open");
    OpenBook({{"run.sh", Script()}, {"file:run.sh", Script()}, {"file:run.sh a.wav", "RIFF"}});
    // The link ends in .wav, but what it finds is run.sh with a parameter, so the script is shown
    // as text and not passed to xdg-open. Below, an entry that really bears the whole name is
    // passed on.
    Click("run.sh a.wav");
    EXPECT_THAT(Text(), HasSubstr("#!/bin/sh"));
    Go("file:run.sh a.wav");
    EXPECT_THAT(TakeArguments(), testing::EndsWith(".WAV|"));
}

TEST_F(ViewerMedia, FailuresShowAnErrorPageAndAreNotRecorded) {
    OpenBook({{"dos.exe", "MZ"}, {"tune.wav", "no player"}});
    User.Answers = {Answer::Yes};
    const std::pair<std::string, std::string> cases[] = {
        {"dos.exe", "Could not start application"},
        {"none.exe", "Could not start application"},
        {"tune.wav", "Could not open file"},
        {"none.gif", "Could not open file"},
    };
    for (const auto& [name, failure] : cases) {
        Click(name);
        EXPECT_EQ(Text(), "Error!" + failure + " \"" + name + "\".");
    }
    // The one visit is the index page from OpenBook.
    EXPECT_EQ(Visits().size(), 1U);
}

TEST_F(ViewerMedia, PictureLinkShowsAnImagePageThatSurvivesReload) {
    const std::string book = OpenBook({{"Рисунок \"1\".png", Picture(Qt::red)}});
    // The quotes and Cyrillic letters must survive being written into the image page and read
    // again by Reload.
    Click("Рисунок \"1\".png");
    Pages.Reload();
    EXPECT_EQ(Window.Title, "View Image");
    EXPECT_TRUE(Shows(View, Qt::red));
    EXPECT_EQ(Visits().back(), book + "!Рисунок \"1\".png");

    const std::string picture = Folder.Write("Книги/green.png", Picture(Qt::green));
    Reading.OpenFile(Folder.Write("Книги/a.htm", ""));
    Click("green.png");
    EXPECT_EQ(Window.Title, "View Image");
    EXPECT_TRUE(Shows(View, Qt::green));
    // The visit names the picture itself, not the page made to show it.
    EXPECT_EQ(Visits().back(), picture);
}

}  // namespace
}  // namespace tovrik::viewer
