/*
 * Checks how entries of a book become files below the extract path, and how they are read as text
 * for viewing. Most tests go through Extract, which writes a fresh book with a single entry, so
 * one case does not depend on the entries of another. Refusals and failures are checked by the
 * exception's message, and often by what is left in the folder.
 */
#include "builder/extraction.h"

#include <cerrno>

#include "builder/builder_fixture.h"
#include "platform/errors.h"
#include "platform/paths.h"

namespace tovrik::builder {
namespace {

using testing::StartsWith;

class ExtractionTest : public BuilderFixture {
protected:
    void Extract(const std::string& name) {
        MakeBook({name});
        Settings.ExtractPath = Folder.Path("Out");
        // The opened state is a temporary that lives until the end of this statement, long enough
        // for the engine to be used.
        ExtractToFolder(Program, OpenBook(Program, Book)->Engine, name);
    }
};

TEST_F(ExtractionTest, AnEntryLandsBelowTheExtractPath) {
    // Sets up two traps: the folder "Pics" must be found for "PICS", and page.html must not be
    // mistaken for page.htm.
    Folder.Write("Out/Pics/page.html", "mine");
    const std::pair<const char*, const char*> cases[] = {
        {"Read Me.TXT", "Out/Read Me.TXT"},
        {R"(\home\Ann\a.gif)", "Out/home/Ann/a.gif"},
        {R"(PICS\b.gif)", "Out/Pics/b.gif"},
        {R"(PICS\page.htm)", "Out/Pics/page.htm"},
        {R"(c:notes\colon.txt)", "Out/c:notes/colon.txt"},
        {"x:colon.txt", "Out/x:colon.txt"},
    };
    for (const auto& [name, file] : cases) {
        Extract(name);
        EXPECT_EQ(Folder.Read(file), "old") << name;
    }
    EXPECT_EQ(Folder.Read("Out/Pics/page.html"), "mine");
}

TEST_F(ExtractionTest, ANameThatLeadsOutIsRefused) {
    // The third name goes down one level and up two, so it ends one above the start. Looking at
    // the first part alone would miss it.
    for (const char* name : {R"(..\a)", R"(\..\a)", R"(b\..\..\a)", ".."}) {
        EXPECT_THAT([&] { Extract(name); }, ThrowsMessage<EInOutError>(HasSubstr("leads out")));
    }
    // Not even "Out" was made, so the name is checked before any folder is created.
    EXPECT_THAT(FolderContent(), ElementsAre("Guide.EBK"));
}

TEST_F(ExtractionTest, ANameOfAFolderIsRefusedAndMakesNone) {
    // The last part of each name is empty or a dot, which leaves no file to write.
    for (const char* name : {"new\\", "new\\.", "\\"}) {
        EXPECT_THAT([&] { Extract(name); },
                    ThrowsMessage<EInOutError>(HasSubstr("ends in a folder")))
            << name;
    }
    EXPECT_THAT(FolderContent(), ElementsAre("Guide.EBK"));
}

TEST_F(ExtractionTest, AFileIsReplacedOnlyAfterYes) {
    Folder.Write("Out/a.htm", "mine");
    User.Answers = {Answer::No, Answer::Yes};
    // The entry's capitals still find a.htm. The refusal is no error, and the second call then
    // replaces the content under the existing lower-case name.
    Extract("A.HTM");
    EXPECT_EQ(Folder.Read("Out/a.htm"), "mine");
    EXPECT_EQ(User.LastPreferred, Answer::No);
    Extract("A.HTM");
    EXPECT_EQ(Folder.Read("Out/a.htm"), "old");
}

TEST_F(ExtractionTest, AFailureNamesTheEntryBesideTheReason) {
    Folder.Write("Out", "a file in the folder's place");
    EXPECT_THAT([&] { Extract("a.htm"); },
                ThrowsMessage<EInOutError>(StartsWith("a.htm was not extracted.\n\n")));
    // The book written by the failed Extract is still there, but holds only a.htm.
    EXPECT_THAT([&] { (void)ReadEntryText(OpenBook(Program, Book)->Engine, "b.htm"); },
                ThrowsMessage<EInOutError>(StartsWith("b.htm cannot be shown.\n\n")));

    // With the obstacle gone, the read error set up below is the one thing that can fail. The
    // extract path is still the one that Extract set.
    Files.Remove(Folder.Path("Out"));
    MakeBook({"Pics\\a.gif"}, "Ann", Noise());
    // The book is opened before the hook is set, so that opening succeeds. The entry is large
    // enough to need another read of the book when it is extracted.
    const auto state = OpenBook(Program, Book);
    Files.OnOperation = [this](std::string_view name, const std::string& path) {
        if (name == "Read" && path == Book) {
            throw EInOutError("read", path, EIO);
        }
    };
    EXPECT_THAT(
        [&] { ExtractToFolder(Program, state->Engine, "Pics\\a.gif"); },
        ThrowsMessage<EInOutError>(StartsWith("Pics\\a.gif was not extracted.\n\nCannot read " +
                                              Book + ": Input/output error")));
}

TEST_F(ExtractionTest, ViewReadsBothEncodingsAndLeavesTheUsersScratchFileAlone) {
    // A scratch file with a relative name would land in this folder, on top of the user's own.
    ChangeDirectory(Folder.Path());
    Folder.Write("publish.tmp", "mine");
    {
        tTVRKengine engine("", Book, DirectoryOrder::AsInFile);
        engine.AddFile(0, Folder.Write("new", "caf\xC3\xA9 \xCE\xA9"), "new");
        // A lone E9 byte is not valid UTF-8, so this entry must be read in the older single-byte
        // encoding, where it is the same letter that the first entry spells as C3 A9.
        engine.AddFile(0, Folder.Write("old", "caf\xE9"), "old");
    }
    EXPECT_THAT(Entries(), ElementsAre("new=caf\xC3\xA9 \xCE\xA9", "old=caf\xC3\xA9"));
    EXPECT_EQ(Folder.Read("publish.tmp"), "mine");
}

}  // namespace
}  // namespace tovrik::builder
