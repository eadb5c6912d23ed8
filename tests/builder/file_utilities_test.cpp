/*
 * Checks copying and moving of single files, including the cases where source and destination are
 * the same file or a rename is impossible. The file system is one whose operations a test can make
 * fail, so a move between disks is imitated inside one folder. After a refusal the tests also
 * check that the source is still intact.
 */
#include "builder/file_utilities.h"

#include "builder/builder_fixture.h"

namespace tovrik::builder {
namespace {

class FileUtilitiesTest : public BuilderFixture {
protected:
    // As if the two names were on different disks.
    void RefuseToRename(const std::string& name) {
        Files.OnOperation = [source = Folder.Path(name)](std::string_view operation,
                                                         const std::string& path) {
            if (operation == "Rename" && path == source) {
                throw EInOutError("Not the same disk");
            }
        };
    }
};

TEST_F(FileUtilitiesTest, ACopyHasTheContentAndDateWhateverTheLengthOfItsPath) {
    const std::string name(120, 'N');
    // The sizes are nothing, 8192 and 20000, which is twice 8192 and 3616 more. From the second
    // round on the destination exists and must be replaced.
    for (const std::size_t size : {0, 8192, 20000}) {
        const std::string content(size, 'x');
        WriteSource("a", content);
        CopyFileTo(Files, Folder.Path("a"), Folder.Path(name));
        EXPECT_EQ(Folder.Read(name), content);
        EXPECT_EQ(Files.Status(Folder.Path(name))->Modified, kIn2000);
    }
}

TEST_F(FileUtilitiesTest, ACopyGoesIntoAFolderButNeverOntoItself) {
    const std::string source = Folder.Write("a", "text");
    Files.MakeFolders(Folder.Path("Sub"));
    CopyFileTo(Files, source, Folder.Path("Sub"));
    EXPECT_EQ(Folder.Read("Sub/a"), "text");

    Files.Link(source, Folder.Path("alias"));
    // Three ways to reach the source: its own path, its folder, where the copy would get the same
    // name, and a link.
    for (const std::string& destination : {source, Folder.Path(), Folder.Path("alias")}) {
        EXPECT_THROW(CopyFileTo(Files, source, destination), EInOutError) << destination;
    }
    // Opening the destination for writing before the check would have emptied the source.
    EXPECT_EQ(Folder.Read("a"), "text");
}

TEST_F(FileUtilitiesTest, AFailedCopyNamesTheFile) {
    const std::string source = Folder.Write("a", "text");
    const std::string nowhere = Folder.Path("No/b");
    // The missing folder "No" makes the path fail in both roles, first as source and then as
    // destination. The message must name that path and not the other one.
    EXPECT_THAT([&] { CopyFileTo(Files, nowhere, source); },
                ThrowsMessage<EInOutError>(HasSubstr("Cannot open file " + nowhere)));
    EXPECT_THAT([&] { CopyFileTo(Files, source, nowhere); },
                ThrowsMessage<EInOutError>(HasSubstr("Cannot create file " + nowhere)));
}

TEST_F(FileUtilitiesTest, AMoveThatCannotRenameCopiesUnlessTheSourceIsReadOnly) {
    WriteSource("a", "text");
    RefuseToRename("a");
    MoveFileTo(Files, Folder.Path("a"), Folder.Path("b"));
    // After the copy the source is removed, so the fallback ends as a rename would.
    EXPECT_THAT(FolderContent(), ElementsAre("b"));
    EXPECT_EQ(Folder.Read("b"), "text");

    Files.Open(Folder.Path("b"))->SetPermissions(0444);
    // Without this the rename could succeed, and the read-only source would not be put to the
    // test.
    RefuseToRename("b");
    EXPECT_THAT([&] { MoveFileTo(Files, Folder.Path("b"), Folder.Path("c")); },
                ThrowsMessage<EFCantMove>("Cannot move file " + Folder.Path("b")));
    // No partial or finished copy may remain under the new name.
    EXPECT_THAT(FolderContent(), ElementsAre("b"));
}

}  // namespace
}  // namespace tovrik::builder
