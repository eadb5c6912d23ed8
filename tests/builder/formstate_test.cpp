/*
 * Checks the life of a book opened for writing, from NewBook or OpenBook until its state goes out
 * of scope. While a state lives, an output file Guide.$$$ lies beside the book; when it ends
 * without a publish, that output goes, and so does a book that was new. The folder is therefore
 * looked at both inside and after the inner scopes.
 */
#include "builder/formstate.h"

#include "builder/builder_fixture.h"
#include "platform/errors.h"

namespace tovrik::builder {
namespace {

using FormstateTest = BuilderFixture;

TEST_F(FormstateTest, ANewBookGetsItsExtensionAndVanishesUnlessPublished) {
    for (const char* chosen : {"Guide", "Guide.txt", "Guide.ebk"}) {
        {
            const auto state = NewBook(Program, Folder.Path(chosen));
            EXPECT_EQ(state->Path(), Book);
            EXPECT_THAT(FolderContent(), ElementsAre("Guide.$$$", "Guide.EBK"));
        }
        EXPECT_THAT(FolderContent(), IsEmpty());
    }
}

TEST_F(FormstateTest, NewAsksAboutAnExistingFileAndLeavesItUntilPublishMakesItTheBackup) {
    Folder.Write("Guide.ebk", "precious");
    Folder.Write("a.htm", "a");
    // No gives back null and Yes a state. The second state is dropped at the end of its own
    // statement, unpublished, so the old file must still read precious.
    User.Answers = {Answer::No, Answer::Yes, Answer::Yes};
    EXPECT_EQ(NewBook(Program, Folder.Path("Guide")), nullptr);
    EXPECT_EQ(User.LastPreferred, Answer::No);
    EXPECT_NE(NewBook(Program, Folder.Path("Guide")), nullptr);
    EXPECT_EQ(Folder.Read("Guide.ebk"), "precious");

    const auto state = NewBook(Program, Folder.Path("Guide.ebk"));
    BookList list(*state, Files);
    list.Include(Folder.Path(), {"a.htm"});
    EXPECT_TRUE(PublisherFor(*state).Publish(list));
    EXPECT_THAT(Entries("Guide.ebk"), ElementsAre("a.htm=a"));
    EXPECT_EQ(Folder.Read("Guide.~qz"), "precious");
}

TEST_F(FormstateTest, ABookHasOneWriterAtATime) {
    MakeBook({"a.htm"});
    {
        const auto first = OpenBook(Program, Book);
        User.Answers = {Answer::Yes};
        EXPECT_THROW(OpenBook(Program, Book), EInOutError);
        EXPECT_THROW(NewBook(Program, Book), EInOutError);
        EXPECT_THAT(FolderContent(), ElementsAre("Guide.$$$", "Guide.EBK"));
    }
    EXPECT_THAT(FolderContent(), ElementsAre("Guide.EBK"));
    EXPECT_THAT(User.Errors, IsEmpty());
}

TEST_F(FormstateTest, OpeningADamagedBookSaysSo) {
    MakeBook({"a.htm", "b.htm"});
    const std::string whole = Folder.Read("Guide.EBK");
    // One missing byte is enough to count as damage, yet the book still opens, with a.htm listed
    // and b.htm lost.
    Folder.Write("Guide.EBK", whole.substr(0, whole.size() - 1));
    const auto state = OpenBook(Program, Book);
    EXPECT_THAT(User.Errors, ElementsAre(HasSubstr(Book + " is damaged")));
    EXPECT_THAT(BookList(*state, Files).Names(), ElementsAre("a.htm"));
}

}  // namespace
}  // namespace tovrik::builder
