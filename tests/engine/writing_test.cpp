/*
 * Drives the engine's writing side against real files in a temporary folder and compares what
 * lands on disk byte by byte with known books. A book is built by WriteSignature, then AddFile or
 * CopyEntry, then FinishOutput, and many tests read the output before that last call, because a
 * record is in the file as soon as its call returns. The Files member lets a test watch or fail
 * single disk operations. After a failed call the output is expected to hold what it held before,
 * or to be cut back to that when the book is finished.
 */
#include <sys/mman.h>

#include <filesystem>
#include <functional>

#include <gmock/gmock.h>

#include "engine/book_fixture.h"
#include "engine/output_book.h"
#include "platform/errors.h"
#include "platform/paths.h"

namespace tovrik {
namespace {

namespace fs = std::filesystem;

using testing::ElementsAre;
using testing::HasSubstr;

constexpr EngineStatus kOk = EngineStatus::Ok;
constexpr EngineStatus kFailed = EngineStatus::Failed;

using BookWriting = BookFixture;

TEST_F(BookWriting, ReproducesTheKnownBook) {
    // The fixed file time matters: the whole output is compared with a constant, so a timestamp
    // taken from the clock would change the bytes on each run.
    const auto source = [this](std::string_view name, std::string_view content) {
        const auto file = HostFileSystem().Create(Folder.Path(name));
        file->Write(0, content);
        file->SetTime(FromDosTime(0x20654880));
        return Folder.Path(name);
    };
    tTVRKengine engine = NewBook();
    engine.Signature() = {"Owner", "1.0 r004", {"Hi #1"}};
    EXPECT_EQ(engine.WriteSignature(), kOk);
    EXPECT_EQ(engine.AddFile(0, source("a", "abc"), "pics/A.txt"), kOk);
    EXPECT_EQ(engine.AddFile(0, source("b", std::string(40, 'a')), "index.htm"), kOk);
    EXPECT_EQ(engine.FinishOutput(), kOk);
    EXPECT_EQ(Output(), kKnownBook);
}

// The start of a file decides for all of it. Random bytes in front keep 200,003 repeated letters
// uncompressed, while 8192 repeated letters in front commit a random remainder to LZW, even though
// that part cannot shrink. A tie counts as no gain, so eight letters stay stored and nine are
// compressed.
TEST_F(BookWriting, CompressesOnlyWhatGetsShorterOnTrial) {
    const struct {
        std::string Content;
        RecordMethod Method;
    } cases[] = {
        {"", RecordMethod::Stored},
        {std::string(8, 'a'), RecordMethod::Stored},  // its stream has eight bytes too
        {std::string(9, 'a'), RecordMethod::Lzw},
        {RandomBytes(8192) + std::string(200'003, 'a'), RecordMethod::Stored},
        {std::string(8192, 'a') + RandomBytes(200'003), RecordMethod::Lzw},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        // The engine is a temporary that is gone before Output() is read, and no FinishOutput is
        // called, so the file holds exactly one record.
        ASSERT_EQ(NewBook().AddFile(7, Folder.Write("source", c.Content), "name"), kOk);
        const Record record(Output());
        EXPECT_EQ(record.Header.Method, c.Method);
        EXPECT_EQ(record.Header.Flags, 7);
        EXPECT_TRUE(record.Bytes() == Output()) << "the header's lengths or its sum are wrong";
        tTVRKengine reader = Open(Output());
        EXPECT_TRUE(Extracted(reader, "name") == c.Content);
    }
}

// A key that started again at some internal buffer's edge would go unnoticed in a short file,
// hence content far longer than the 16-byte key and not a multiple of it.
TEST_F(BookWriting, TheKeyRunsOnThroughAWholeEntry) {
    const std::string key = FromHex("5ac3178e2bf469d03da6719ce845b20f");
    std::string content = RandomBytes(100'001);
    ASSERT_EQ(NewBook().AddFile(0, Folder.Write("source", content)), kOk);
    // Random content is stored uncompressed, so the expected body is the content itself under the
    // repeating key. Byte 16 meets key byte 0 again, and so does the last one, since 100,000 is a
    // multiple of 16.
    for (std::size_t i = 0; i < content.size(); ++i) {
        content[i] ^= key[i % key.size()];
    }
    EXPECT_TRUE(Record(Output()).Body == content);
}

// On this host a drive is an absolute path, and a colon a character like any other.
TEST_F(BookWriting, NamesAreStoredAsWrittenWithBackslashes) {
    const std::string longName = std::string(120, 'e') + "/12:30.htm";
    Folder.Write(longName, "content");
    // The source names below are relative, so they can be opened only from inside the folder.
    ChangeDirectory(Folder.Path());
    tTVRKengine engine = NewBook();
    EXPECT_EQ(engine.AddFile(0, longName), kOk);
    EXPECT_EQ(engine.AddFile(0, longName, R"(C:\DIR\PAGE.HTM)"), kOk);
    EXPECT_EQ(engine.AddFile(0, longName, "x:12:30.htm"), kOk);
    // An empty source name succeeds and adds nothing, which is why three entries are expected
    // after four calls.
    EXPECT_EQ(engine.AddFile(0, ""), kOk);
    tTVRKengine reader = Open(Output(), DirectoryOrder::AsInFile);
    EXPECT_THAT(EntryNames(reader), ElementsAre(std::string(120, 'e') + "\\12:30.htm",
                                                R"(C:\DIR\PAGE.HTM)", "x:12:30.htm"));
}

TEST_F(BookWriting, ACopyDiffersOnlyInItsFlagsAndSum) {
    // The two extra fields and the data make up 5 + 6 + 65,525 = 65,536 bytes of body, so a copy
    // that counted DataLen alone would lose the last eleven.
    Record record(kKnownStored);
    record.Header.Extra1Len = 5;
    record.Header.Extra2Len = 6;
    record.Header.DataLen = 65536 - 11;
    record.Body = RandomBytes(65536);
    tTVRKengine engine = OpenForUpdate(kKnownCompressed + record.Bytes());
    // CopyEntry looks up the name as it is stored, with a backslash. It does not convert a slash
    // as AddFile does.
    EXPECT_EQ(engine.CopyEntry(0, "pics/A.txt"), EngineStatus::NoEntry);
    EXPECT_EQ(engine.CopyEntry(0, ""), kOk);
    EXPECT_EQ(engine.CopyEntry(0xBEEF, "pics\\A.txt"), kOk);
    EXPECT_EQ(engine.CopyEntry(0, "index.htm"), kOk);

    const std::uint32_t sum = HeaderChecksum(record.Header);
    record.Header.Flags = 0xBEEF;
    // Copies follow the order of the calls, not that of the input, where the compressed record
    // comes first.
    EXPECT_TRUE(Output() == record.Bytes() + kKnownCompressed);
    // The sum takes in the flags as one number, so going from 0 to 0xBEEF raises it by exactly
    // that much.
    EXPECT_EQ(Record(Output()).Header.HeaderSum, sum + 0xBEEF);
}

TEST_F(BookWriting, ASignatureIsStoredWholeOrRefused) {
    using Lines = std::vector<std::string>;
    const std::string longest(255, 'Z');
    // Counting one byte per line besides its text, 255 lines of 255 and one of 254 come to 65,280
    // + 255 = 65,535, the largest 16-bit number. The refused block of 256 full lines would need
    // 65,536.
    Lines fullBlock(255, longest);
    fullBlock.emplace_back(254, 'Z');
    for (const tSignatureBlock& signature :
         {tSignatureBlock{}, {longest, longest, Lines(655)}, {"", "", fullBlock}}) {
        tTVRKengine engine = NewBook();
        engine.Signature() = signature;
        EXPECT_EQ(engine.WriteSignature(), kOk);
        EXPECT_EQ(Open(Output()).Signature(), signature);
    }
    {
        tTVRKengine engine = NewBook();
        ASSERT_EQ(engine.WriteSignature(), kOk);
        EXPECT_EQ(Output().size(), kMinHeaderSize) << "a header alone, without blocks";
    }
    // Here 128 characters are too many although 255 letters fit above, so the limit cannot be on
    // the text as typed: this character takes more room once stored.
    const std::string tooLong(128, '#');
    for (const tSignatureBlock& signature : {tSignatureBlock{tooLong},
                                             {"", tooLong},
                                             {"", "", {tooLong}},
                                             {"", "", Lines(656)},
                                             {"", "", Lines(256, longest)}}) {
        tTVRKengine engine = NewBook();
        engine.Signature() = signature;
        EXPECT_EQ(engine.WriteSignature(), kFailed);
        EXPECT_THAT(engine.LastError(), HasSubstr("too long"));
        EXPECT_EQ(Output(), "");
    }
}

// The sources fail for different reasons: absent, a directory, 2^32 bytes long and thus one more
// than 32 bits can count, the output itself, and a path too long to store as an entry name. The
// huge file is only resized, not filled with data.
TEST_F(BookWriting, ASourceThatCannotBeStoredIsNamedAndAddsNothing) {
    fs::resize_file(Folder.Write("huge", ""), std::uint64_t{1} << 32);
    Folder.Write(std::string(128, '#'), "");
    Folder.Write("folder/file", "");
    tTVRKengine engine = OpenForUpdate(kKnownBook);
    ASSERT_EQ(engine.WriteSignature(), kOk);
    for (const std::string& name :
         std::vector<std::string>{"missing", "folder", "huge", "out.ebk", std::string(128, '#')}) {
        EXPECT_EQ(engine.AddFile(0, Folder.Path(name)), kFailed) << name;
        EXPECT_THAT(engine.LastError(), HasSubstr(Folder.Path(name)));
        EXPECT_EQ(Output(), kKnownSignature) << name;
    }
}

TEST_F(BookWriting, ASourceThatChangesSizeAddsNothing) {
    tTVRKengine engine = OpenForUpdate(kKnownBook);
    ASSERT_EQ(engine.WriteSignature(), kOk);
    // Random bytes from 64 values carry six bits each and can be compressed, those from 256
    // cannot, so both ways of writing an entry meet a source one byte shorter and one byte longer
    // than it was.
    for (const unsigned alphabetSize : {64U, 256U}) {
        for (const std::size_t newSize : {299'999U, 300'001U}) {
            const std::string source = Folder.Write("source", RandomBytes(300'000, alphabetSize));
            // The resize happens at a write, when AddFile is already at work, so a check of the
            // size made beforehand cannot catch it.
            Files.OnOperation = [&](std::string_view operation, const std::string&) {
                if (operation == "Write") {
                    fs::resize_file(source, newSize);
                }
            };
            EXPECT_EQ(engine.AddFile(0, source), kFailed);
            // The hook refers to variables of this loop round and must not outlive them.
            Files.OnOperation = nullptr;
            EXPECT_TRUE(Output() == kKnownSignature);
        }
    }
}

TEST_F(BookWriting, EachFailureOfTheDiskIsReportedAndCanBeRetried) {
    const std::string stored = Folder.Write("stored", RandomBytes(150'000));
    const std::string compressed = Folder.Write("compressed", RandomBytes(300'000, 16));
    const std::function<EngineStatus(tTVRKengine&)> steps[] = {
        [](tTVRKengine& engine) { return engine.WriteSignature(); },
        [](tTVRKengine& engine) { return engine.CopyEntry(0, "index.htm"); },
        [&](tTVRKengine& engine) { return engine.AddFile(0, stored); },
        [&](tTVRKengine& engine) { return engine.AddFile(0, compressed); },
        [](tTVRKengine& engine) { return engine.FinishOutput(); },
    };
    tTVRKengine engine = OpenForUpdate(kKnownBook);
    for (const auto& step : steps) {
        const std::string before = Output();
        // Fails the first operation of the step, then the second, and so on until the step gets
        // through. A step of three operations fails for n = 0, 1 and 2 and ends the loop at n = 3.
        // The same engine is used throughout, so each round is also a retry after the previous
        // failure.
        for (int n = 0;; ++n) {
            Files.FailOperation(n);
            const EngineStatus status = step(engine);
            // This has to be an ASSERT: an engine that kept failing without a disk error would
            // otherwise keep the loop running for ever.
            ASSERT_EQ(status, Files.HasFailed() ? kFailed : kOk) << n;
            if (status == kOk) {
                break;
            }
            EXPECT_THAT(engine.LastError(), HasSubstr("Input/output error"));
            EXPECT_TRUE(Output() == before) << n;
        }
    }
    Files.StopFailing();
    tTVRKengine reader(Folder.Path("out.ebk"), "", DirectoryOrder::Sorted);
    // The copied entry and the two added files, with no duplicates left by the failed attempts.
    EXPECT_EQ(EntryNames(reader).size(), 3U);
    EXPECT_TRUE(Extracted(reader, stored) == Folder.Read("stored"));
    EXPECT_TRUE(Extracted(reader, compressed) == Folder.Read("compressed"));
}

TEST_F(BookWriting, FinishingCutsOffWhatAFailureCouldNotAndSyncs) {
    tTVRKengine engine = OpenForUpdate(kKnownBook);
    ASSERT_EQ(engine.WriteSignature(), kOk);
    // Operation 0 succeeds and all later ones fail, including the attempt to cut the partial
    // record off again, so the output is left with a damaged tail.
    Files.FailFromOperation(1);
    ASSERT_EQ(engine.CopyEntry(0, "index.htm"), kFailed);
    ASSERT_NE(Output(), kKnownSignature);
    Files.StopFailing();

    std::string synced;
    Files.OnOperation = [&](std::string_view operation, const std::string&) {
        // Keeps the output as it was at the latest sync. Cutting the tail after syncing would
        // leave the wrong content here.
        synced = operation == "Sync" ? Output() : synced;
    };
    EXPECT_EQ(engine.FinishOutput(), kOk);
    Files.OnOperation = nullptr;
    EXPECT_EQ(synced, kKnownSignature);
}

TEST_F(BookWriting, DiscardingStartsOverButNeverHarmsAPublishedBook) {
    {
        tTVRKengine engine = OpenForUpdate(kKnownBook);
        EXPECT_EQ(engine.CopyEntry(0, "index.htm"), kOk);
        EXPECT_EQ(engine.DiscardOutput(), kOk);
        EXPECT_EQ(Output(), "");
        EXPECT_EQ(engine.WriteSignature(), kOk);

        // Moves the file away while the engine still has it as its output. Finishing must then
        // fail, and discarding must leave the renamed file alone and let the next copy begin a
        // fresh output.
        fs::rename(Folder.Path("out.ebk"), Folder.Path("published.ebk"));
        EXPECT_EQ(engine.FinishOutput(), kFailed);
        EXPECT_EQ(engine.DiscardOutput(), kOk);
        EXPECT_EQ(engine.CopyEntry(0, "index.htm"), kOk);
        EXPECT_EQ(Output(), kKnownCompressed);
        EXPECT_EQ(engine.DiscardOutput(), kOk);
    }
    EXPECT_EQ(Folder.Read("published.ebk"), kKnownSignature);
    EXPECT_THAT(FolderContents(), ElementsAre("in.ebk", "published.ebk"));
}

TEST_F(BookWriting, TheOutputTakesThePlaceOfALeftoverOnly) {
    fs::permissions(Folder.Write("out.ebk", "left by a crash"), fs::perms::owner_read);
    tTVRKengine engine = OpenForUpdate(kKnownBook);
    ASSERT_EQ(engine.WriteSignature(), kOk);

    EXPECT_THROW(NewBook(), EInOutError);
    const auto open = [this](std::string_view in, std::string_view out) {
        const tTVRKengine other(Folder.Path(in), Folder.Path(out), DirectoryOrder::Sorted);
    };
    // The same file under another spelling, so comparing the two paths as text would not be enough
    // to protect the input.
    EXPECT_THROW(open("in.ebk", "./in.ebk"), EInOutError);
    // The missing input has to be noticed before the file named as output is touched; in.ebk is
    // checked for that below.
    EXPECT_THROW(open("missing.ebk", "in.ebk"), EInOutError);
    EXPECT_EQ(Output(), kKnownSignature);
    EXPECT_EQ(Folder.Read("in.ebk"), kKnownBook);
    EXPECT_EQ(Open(kKnownBook).WriteSignature(), kFailed);
}

TEST_F(BookWriting, ABookStopsShortOfFourGigabytes) {
    OutputBook book(Files, Folder.Path("out.ebk"));
    // Address space that is never touched stands in for the data.
    constexpr std::size_t kSize = (std::size_t{1} << 32) - kMinHeaderSize;
    // PROT_NONE makes any access to the memory fault, so the book must refuse by the length alone,
    // before it reads a byte.
    void* const data = mmap(nullptr, kSize, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(data, MAP_FAILED);
    const auto writeBody = [data](const ByteSink& body) {
        body({static_cast<char*>(data), kSize});
    };
    EXPECT_THROW(book.Append(NewHeader(RecordKind::Entry), writeBody), EInOutError);
    munmap(data, kSize);
}

}  // namespace
}  // namespace tovrik
