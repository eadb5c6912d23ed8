/*
 * Prepares sources and books for the builder tests and reads the results back. Books are written
 * through the engine directly, so a test can start from a known book without using the publisher.
 * Entries and Signature open the file afresh, and thus see what is on disk and not what a state
 * object holds.
 */
#include "builder/builder_fixture.h"

#include "builder/extraction.h"
#include "platform/paths.h"

namespace tovrik::builder {

std::string Noise(std::size_t size) {
    std::string noise;
    // The fixed first seed gives the same text in each run, beginning "aq". Unsigned arithmetic
    // wraps without undefined behaviour, and the shift skips the low bits, which repeat after
    // short periods in such a generator.
    for (unsigned seed = 1; noise.size() < size; seed = seed * 1103515245 + 12345) {
        noise += static_cast<char>('a' + (seed >> 16) % 26);
    }
    return noise;
}

void BuilderFixture::WriteSource(const std::string& name, const std::string& content,
                                 std::time_t modified) const {
    // The date is set after the writing, which would otherwise replace it with the current time.
    HostFileSystem().Open(Folder.Write(name, content))->SetTime(modified);
}

void BuilderFixture::MakeBook(const Texts& names, const std::string& owner,
                              const std::string& content) const {
    WriteSource("source", content);
    tTVRKengine engine("", Book, DirectoryOrder::AsInFile);
    engine.Signature() = {owner, "0.9", {"First line", "Second line"}};
    EXPECT_EQ(engine.WriteSignature(), EngineStatus::Ok);
    for (const std::string& name : names) {
        EXPECT_EQ(engine.AddFile(0, Folder.Path("source"), name), EngineStatus::Ok);
    }
    // Tests compare the whole folder's content, so the shared source must not stay behind.
    HostFileSystem().Remove(Folder.Path("source"));
}

Texts BuilderFixture::Entries(const std::string& book) const {
    tTVRKengine engine(Folder.Path(book), "", DirectoryOrder::AsInFile);
    EXPECT_FALSE(engine.IsDamaged());
    Texts entries;
    for (auto name = engine.FirstName(); name; name = engine.NextName()) {
        // Reading in the middle of the walk also shows that a read does not lose the engine's
        // place in the directory.
        entries.push_back(*name + '=' + ReadEntryText(engine, *name));
    }
    return entries;
}

tSignatureBlock BuilderFixture::Signature() const {
    return tTVRKengine(Book, "", DirectoryOrder::AsInFile).Signature();
}

Texts BuilderFixture::FolderContent() const {
    return ListFolder(Folder.Path());
}

Publisher BuilderFixture::PublisherFor(tFormstate& state) {
    Publisher publisher(Program, state);
    // The callback refers to this fixture, so the publisher must not outlive it.
    publisher.OnStatus = [this](const std::string& text) { Statuses.push_back(text); };
    publisher.OnComment = [](CommentMode /*mode*/, const tSignatureBlock& /*signature*/) {
        // This marks the test as failed but lets it run on, so the callback still has to return an
        // answer.
        ADD_FAILURE() << "Unexpected comment dialog";
        return std::nullopt;
    };
    return publisher;
}

}  // namespace tovrik::builder
