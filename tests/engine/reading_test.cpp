/*
 * Opens books built from the known records, whole, altered or cut short, and checks what the
 * engine lists, finds and extracts and which damage it reports. Altered takes a record apart and
 * puts it back with changes, and Renamed, SignatureRecord and BookOf supply further variants; the
 * tests join such records into one string and pass it to Open. Extraction is judged by the status
 * together with the files left in the scratch folder. Some tests change the working directory,
 * because they extract to relative paths.
 */
#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <random>

#include <gmock/gmock.h>

#include "engine/book_fixture.h"
#include "engine/entry_name.h"
#include "engine/name_packer.h"
#include "engine/progress_ruler.h"
#include "platform/errors.h"
#include "platform/paths.h"
#include "platform/text.h"

namespace tovrik {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;

using BookReading = BookFixture;

const std::string kPage(40, 'a');

// The lengths in the header are not brought into line with Body, so an alteration that inserts
// bytes has to change them itself.
std::string Altered(std::string_view bytes, const std::function<void(Record&)>& alter) {
    Record record(bytes);
    alter(record);
    return record.Bytes();
}

std::string Renamed(std::string_view bytes, std::string_view name) {
    return Altered(bytes, [name](Record& record) { record.Header.Name = PackName(name).value(); });
}

// size is what the header claims for the unpacked lines and need not agree with data, which lets a
// case contradict itself. The packed name Later is read back as the owner.
std::string SignatureRecord(RecordMethod method, std::size_t size, const std::string& data) {
    tRecordHeader header = NewHeader(RecordKind::Signature);
    header.Method = method;
    header.OrigSize = static_cast<std::uint32_t>(size);
    header.DataLen = static_cast<std::uint32_t>(data.size());
    header.Name = PackName("Later").value();
    return EncodeHeader(header) + data;
}

TEST_F(BookReading, ReadsTheKnownBook) {
    tTVRKengine engine = Open(kKnownBook);
    EXPECT_FALSE(engine.IsDamaged());
    EXPECT_EQ(engine.Signature(), (tSignatureBlock{"Owner", "1.0 r004", {"Hi #1"}}));
    EXPECT_THAT(EntryNames(engine), ElementsAre("index.htm", "pics\\A.txt"));
    EXPECT_EQ(engine.ReadNext(), std::nullopt);
    EXPECT_EQ(engine.Status(), EngineStatus::NoEntry);
    EXPECT_EQ(engine.ReadFirst()->FileTime, 0x20654880U);

    EXPECT_EQ(Extracted(engine, "index.htm"), kPage);
    EXPECT_EQ(Extracted(engine, "pics/A.txt"), "abc");
    // HasEntry and ExtractEntry want the exact letters but accept either slash; FindName ignores
    // case and returns the stored spelling. A folder such as pics is not an entry.
    EXPECT_EQ(Extracted(engine, "pics/a.txt"), "<-3>");
    EXPECT_THAT(engine.LastError(), HasSubstr("pics/a.txt"));
    EXPECT_TRUE(engine.HasEntry("pics/A.txt"));
    EXPECT_FALSE(engine.HasEntry("pics/a.txt"));
    EXPECT_EQ(engine.FindName("PICS/a.TXT"), "pics\\A.txt");
    EXPECT_EQ(engine.FindName("pics"), std::nullopt);
    EXPECT_EQ(engine.Status(), EngineStatus::NoEntry);
}

TEST_F(BookReading, ASortedDirectoryMergesSpellingsUnderTheFirstNameAndTheLastRecord) {
    tTVRKengine engine = Open(Renamed(kKnownStored, "b") + Renamed(kKnownStored, "a.Htm") +
                              Renamed(kKnownStored, "a.htm") + Renamed(kKnownCompressed, "A.HTM"));
    // Three spellings share one item: ReadFirst shows the header of the last record, A.HTM, while
    // FirstName gives the spelling of the first, a.Htm. Only the last record can be extracted,
    // under its own spelling.
    EXPECT_THAT(EntryNames(engine), ElementsAre("A.HTM", "b"));
    EXPECT_EQ(engine.FirstName(), "a.Htm");
    EXPECT_EQ(engine.FindName("a.htm"), "A.HTM");
    EXPECT_EQ(engine.NextName(), "b");
    EXPECT_EQ(engine.NextName(), std::nullopt);
    EXPECT_EQ(Extracted(engine, "A.HTM"), kPage);
    EXPECT_EQ(Extracted(engine, "a.Htm"), "<-3>");
}

TEST_F(BookReading, LettersOfTheCodePageMatchInEitherCase) {
    for (const DirectoryOrder order : {DirectoryOrder::Sorted, DirectoryOrder::AsInFile}) {
        tTVRKengine engine =
            Open(Renamed(kKnownStored, "Été.htm") + Renamed(kKnownStored, "b") +
                     Renamed(kKnownStored, "œuvre.htm") + Renamed(kKnownCompressed, "ÉTÉ.HTM"),
                 order);
        // Sorted, Été.htm and ÉTÉ.HTM are one item known by its last record; in file order both
        // remain and the first match is returned. So four records give three items or four.
        EXPECT_EQ(engine.FindName("été.HTM"),
                  order == DirectoryOrder::Sorted ? "ÉTÉ.HTM" : "Été.htm");
        EXPECT_EQ(engine.FindName("ŒUVRE.htm"), "œuvre.htm");
        EXPECT_EQ(engine.FindName("ÖUVRE.htm"), std::nullopt);
        EXPECT_EQ(EntryNames(engine).size(), order == DirectoryOrder::Sorted ? 3U : 4U);
    }
}

TEST_F(BookReading, AnUnsortedDirectoryKeepsAllAndFindsTheFirst) {
    tTVRKengine engine = Open(Renamed(kKnownStored, "b") + Renamed(kKnownStored, "a") +
                                  Renamed(kKnownCompressed, "A") + Renamed(kKnownCompressed, "a"),
                              DirectoryOrder::AsInFile);
    EXPECT_THAT(EntryNames(engine), ElementsAre("b", "a", "A", "a"));
    EXPECT_EQ(Extracted(engine, "a"), "abc");
    EXPECT_EQ(Extracted(engine, "A"), kPage);
    // FindName ignores case, so the a in front of A wins even over an exact match.
    EXPECT_EQ(engine.FindName("A"), "a");
}

// Books of empty entries, each record dated with its place in the file.
std::string BookOf(const std::vector<std::string>& names) {
    std::string book = kKnownSignature;
    for (std::size_t record = 0; record < names.size(); ++record) {
        book += Altered(kKnownStored, [&](Record& entry) {
            entry.Header.Name = PackName(names[record]).value();
            entry.Header.FileTime = static_cast<DosTime>(record);
        });
    }
    return book;
}

std::vector<std::string> Numbered(std::string_view prefix, int count) {
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) {
        // Starting at 100000 keeps the numbers at six digits, which makes the order of the text
        // that of the numbers.
        names.push_back(std::string(prefix) + std::to_string(100000 + i) + ".htm");
    }
    return names;
}

// Spellings of one name, scattered through the file, and more of them than the directory keeps
// in memory: it reads the rest from the book.
TEST_F(BookReading, ALargeDirectoryFindsWhatASmallOneWould) {
    std::vector<std::string> names;
    // Pages recur every 1100 names and spellings every 3, so no page gets the same spelling twice.
    // Page 1 comes as number 1 in capitals, as 1101 unchanged and as 2201 in small letters; pages
    // from 800 on have two spellings.
    for (int i = 0; i < 3000; ++i) {
        std::string name = "Dir\\Page" + std::to_string(i % 1100) + ".htm";
        names.push_back(i % 3 == 0 ? name : i % 3 == 1 ? UpperCase(name) : LowerCase(name));
    }
    std::ranges::shuffle(names, std::mt19937(5));
    const std::string book = BookOf(names);

    // Each spelling is listed under its first record, and found as its last.
    std::map<std::string, std::pair<std::string, std::size_t>, TextLess> merged;
    for (std::size_t record = 0; record < names.size(); ++record) {
        // try_emplace keeps the key and the spelling that came first, and the assignment after it
        // moves the position on to the latest record.
        merged.try_emplace(names[record], names[record], 0).first->second.second = record;
    }
    tTVRKengine sorted = Open(book);
    std::vector<DosTime> dates;
    // The headers and the names are walked separately but in the same order, so dates[items]
    // belongs to the name at hand.
    for (auto header = sorted.ReadFirst(); header; header = sorted.ReadNext()) {
        dates.push_back(header->FileTime);
    }
    std::size_t items = 0;
    for (auto name = sorted.FirstName(); name; name = sorted.NextName(), ++items) {
        const auto& [listed, last] = merged.at(*name);
        ASSERT_EQ(*name, listed);
        EXPECT_EQ(dates[items], last);
    }
    EXPECT_EQ(items, merged.size());
    for (const auto& [spelling, item] : merged) {
        const auto& [listed, last] = item;
        EXPECT_EQ(sorted.FindName(UpperCase(listed)), names[last]);
        EXPECT_TRUE(sorted.HasEntry(names[last]));
        EXPECT_EQ(sorted.HasEntry(LowerCase(listed)), LowerCase(listed) == names[last]);
    }

    tTVRKengine unsorted = Open(book, DirectoryOrder::AsInFile);
    EXPECT_EQ(EntryNames(unsorted), names);
    for (std::size_t record = 0; record < names.size(); ++record) {
        const auto first = std::ranges::find_if(
            names, [&](const std::string& name) { return SameText(name, names[record]); });
        EXPECT_EQ(unsorted.FindName(LowerCase(names[record])), *first);
        EXPECT_TRUE(unsorted.HasEntry(names[record]));
    }
    // Dir with a small page is a mixture that none of the three spellings has, so the exact search
    // fails. The page numbers end at 1099.
    EXPECT_FALSE(unsorted.HasEntry("Dir\\page1.htm"));
    EXPECT_EQ(unsorted.FindName("Dir\\Page1100.htm"), std::nullopt);
}

// In memory, a sorted directory keeps where each record lies and a sixteenth of the names; one in
// the order of the file also keeps the order of the names.
TEST_F(BookReading, ADirectoryTakesAFewBytesAnEntry) {
    constexpr std::size_t kEntries = 20000;
    const std::string book = BookOf(Numbered("pages\\page", kEntries));
    // A name such as pages\page100000.htm has 20 characters, so 10 bytes an entry leave no room to
    // hold each name as text. Keeping the order of the names may cost 4 bytes more.
    EXPECT_LT(Open(book).DirectoryBytes(), 10 * kEntries);
    EXPECT_LT(Open(book, DirectoryOrder::AsInFile).DirectoryBytes(), 14 * kEntries);
}

TEST_F(BookReading, ADirectoryPastItsBoundListsTheFirstEntriesAndIsNoDamage) {
    const std::vector<std::string> names = Numbered("", 1000);
    const std::string path = Folder.Write("in.ebk", BookOf(names));
    std::vector<std::size_t> counts;
    // Bound 0 must give an empty list and 60000 the whole one, with the counts rising between
    // them. The signature is read in each case.
    for (const std::uint64_t bound : {0, 3000, 30000, 60000}) {
        SCOPED_TRACE(bound);
        tTVRKengine engine(path, "", DirectoryOrder::Sorted, nullptr, Files, bound);
        const std::vector<std::string> listed = EntryNames(engine);
        counts.push_back(listed.size());
        EXPECT_EQ(engine.IsCut(), listed.size() < names.size());
        EXPECT_FALSE(engine.IsDamaged());
        EXPECT_LE(engine.DirectoryBytes(), bound);
        EXPECT_EQ(engine.Signature().OwnerName, "Owner");
        EXPECT_THAT(listed, ElementsAreArray(names.begin(), names.begin() + listed.size()));
        // The last listed name can be found and the one after it cannot, so search and listing
        // stop at the same entry.
        EXPECT_TRUE(listed.empty() || engine.HasEntry(names[listed.size() - 1]));
        EXPECT_TRUE(listed.size() == names.size() || !engine.HasEntry(names[listed.size()]));
    }
    EXPECT_THAT(counts, ElementsAre(0, testing::Gt(0), testing::Gt(counts[1]), names.size()));
}

TEST_F(BookReading, TakesWhatOtherWritersMayHaveWritten) {
    const auto withExtras = [](Record& record) {
        record.Header.Extra1Len = 2;
        // The order counts. The 300 bytes go behind the present second extra field, at an offset
        // taken before its length grows, and the two bytes of the first go in front last, as they
        // shift all that follows.
        record.Body.insert(record.Header.Extra2Len, 300, '!').insert(0, "??");
        record.Header.Extra2Len += 300;
    };
    const auto unknown = [](Record& record) {
        record.Header.Magic1 = 0x1726;
        record.Header.Method = RecordMethod{-7};
    };
    tTVRKengine engine =
        Open(Altered(kKnownStored, withExtras) + Altered(kKnownSignature, withExtras) +
             Altered(kKnownCompressed, unknown));
    EXPECT_FALSE(engine.IsDamaged());
    EXPECT_EQ(engine.Signature(), (tSignatureBlock{"Owner", "1.0 r004", {"Hi #1"}}));
    EXPECT_EQ(Extracted(engine, "pics\\A.txt"), "abc");
    EXPECT_EQ(Extracted(engine, "index.htm"), kPage);
}

TEST_F(BookReading, ALaterSignatureWinsAndABrokenOneIsDamage) {
    const std::string lines = WithLengthByte("hi") + WithLengthByte("");
    const std::string compressed = FromHex("0005a04903202000");
    // The lines take 4 bytes: a length and hi, then a length of zero. With size 6 a third line
    // claims 9 bytes where one is left; with size 3 a byte remains over. Both keep the lines read
    // so far.
    const struct {
        std::string Record;
        std::vector<std::string> Lines;
        bool Damaged;
    } cases[] = {
        {SignatureRecord(RecordMethod::Stored, 4, lines), {"hi", ""}, false},
        {SignatureRecord(RecordMethod::Lzw, 4, compressed), {"hi", ""}, false},
        {SignatureRecord(RecordMethod::Stored, 6, lines + "\x09x"), {"hi", ""}, true},
        {SignatureRecord(RecordMethod::Stored, 3, lines), {"hi"}, true},
        {SignatureRecord(RecordMethod::Lzw, 0xFFFFFFFF, compressed), {}, true},
        {SignatureRecord(RecordMethod{9}, 4, lines), {}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        tTVRKengine engine = Open(kKnownSignature + c.Record + kKnownStored);
        EXPECT_EQ(engine.Signature(), (tSignatureBlock{"Later", "1.0 r004", c.Lines}));
        EXPECT_EQ(engine.IsDamaged(), c.Damaged);
        EXPECT_THAT(EntryNames(engine), ElementsAre("pics\\A.txt"));
    }
}

TEST_F(BookReading, ABookCutAnywhereListsAndExtractsOnlyItsWholeRecords) {
    const std::string book = kKnownBook + kKnownStored;
    const std::vector<std::string> entries = {"pics\\A.txt", "index.htm", "pics\\A.txt"};
    // Offsets at which a record ends, in rising order, as both binary searches below need.
    std::vector<std::size_t> ends = {kKnownSignature.size()};
    for (const std::string* record : {&kKnownStored, &kKnownCompressed, &kKnownStored}) {
        ends.push_back(ends.back() + record->size());
    }
    for (std::size_t size = 0; size <= book.size(); ++size) {
        SCOPED_TRACE(size);
        tTVRKengine engine = Open(book.substr(0, size), DirectoryOrder::AsInFile);
        // The number of ends not beyond size is the number of whole records: one byte short of the
        // first end gives 0, the end itself gives 1.
        const auto whole =
            static_cast<std::size_t>(std::ranges::upper_bound(ends, size) - ends.begin());
        // A cut exactly between records, or an empty file, cannot be told from a shorter book and
        // is no damage.
        EXPECT_EQ(engine.IsDamaged(), size != 0 && !std::ranges::binary_search(ends, size));
        EXPECT_EQ(engine.Signature().OwnerName, whole > 0 ? "Owner" : "");
        const std::size_t listed = whole == 0 ? 0 : whole - 1;  // the first is the signature
        EXPECT_EQ(EntryNames(engine), std::vector(entries.begin(), entries.begin() + listed));
        EXPECT_EQ(Extracted(engine, "pics\\A.txt"), whole > 1 ? "abc" : "<-3>");
        EXPECT_EQ(Extracted(engine, "index.htm"), whole > 2 ? kPage : "<-3>");
    }
}

TEST_F(BookReading, ABookDamagedAnywhereYieldsWholeFilesOrNone) {
    for (std::size_t at = 0; at < kKnownBook.size(); ++at) {
        for (const char flip : {'\x01', '\x80', '\xFF'}) {
            std::string book = kKnownBook;
            book[at] ^= flip;
            tTVRKengine engine = Open(book);
            for (auto header = engine.ReadFirst(); header; header = engine.ReadNext()) {
                const std::string target = Folder.Path("target");
                const std::string name = UnpackName(header->Name);
                // Extracting an empty name succeeds without writing, so it is judged like a
                // refusal.
                if (engine.ExtractEntry(name, target) == EngineStatus::NoEntry || name.empty()) {
                    EXPECT_THAT(FolderContents(), ElementsAre("in.ebk")) << at;
                } else {
                    EXPECT_EQ(std::filesystem::file_size(target), header->OrigSize) << at;
                    std::filesystem::remove(target);
                }
            }
        }
    }
}

TEST_F(BookReading, AnEntryOfTheWrongSizeLeavesTheTargetAlone) {
    const std::string target = Folder.Write("target", "old");
    for (const std::string& record : {kKnownStored, kKnownCompressed}) {
        for (const int error : {-1, 1}) {
            // The altered record comes first and an intact one of the same name follows; in file
            // order the engine takes the first and must not turn to the other.
            tTVRKengine engine =
                Open(Altered(record, [error](Record& r) { r.Header.OrigSize += error; }) + record,
                     DirectoryOrder::AsInFile);
            EXPECT_EQ(engine.ExtractEntry(engine.FirstName().value(), target),
                      EngineStatus::NoEntry);
            EXPECT_THAT(engine.LastError(), HasSubstr("damaged"));
            EXPECT_EQ(Folder.Read("target"), "old");
            EXPECT_THAT(FolderContents(), ElementsAre("in.ebk", "target"));
        }
    }
}

TEST_F(BookReading, ADataSumCountsOnlyForCompressedEntries) {
    const auto withSum = [](Record& record) { record.Header.DataSum = 1; };
    tTVRKengine engine = Open(Altered(kKnownStored, withSum) + Altered(kKnownCompressed, withSum));
    EXPECT_EQ(Extracted(engine, "pics\\A.txt"), "abc");
    // The mismatch is reported, but the page is written all the same; for the stored entry above
    // the sum is ignored.
    EXPECT_EQ(engine.ExtractEntry("index.htm", Folder.Path("page")), EngineStatus::BadChecksum);
    EXPECT_EQ(Folder.Read("page"), kPage);
}

TEST_F(BookReading, AFailureOfTheDiskIsAlwaysReportedAndHarmsNothing) {
    const std::string target = Folder.Write("target", "old");
    // Makes operation 0 fail, then 1, and so on, until a run gets through before the failing one
    // is reached. The ASSERT below ends the test if a run neither succeeds nor meets a failure, so
    // the loop cannot go on for ever.
    for (int n = 0;; ++n) {
        Files.FailOperation(n);
        bool succeeded = false;
        try {
            tTVRKengine engine = Open(kKnownBook);
            // A failed read can also show up as damage instead of an exception, and then no
            // extraction is tried.
            if (!engine.IsDamaged()) {
                succeeded = engine.ExtractEntry("index.htm", target) == EngineStatus::Ok;
                EXPECT_TRUE(succeeded || engine.Status() == EngineStatus::Failed) << n;
            }
        } catch (const EInOutError& error) {
            EXPECT_THAT(error.what(), HasSubstr("in.ebk"));
        }
        ASSERT_NE(succeeded, Files.HasFailed()) << n;
        EXPECT_EQ(Folder.Read("target"), succeeded ? kPage : "old") << n;
        EXPECT_THAT(FolderContents(), ElementsAre("in.ebk", "target")) << n;
        if (succeeded) {
            break;
        }
    }
}

TEST_F(BookReading, ExtractionGoesWhereItIsToldOrNowhere) {
    tTVRKengine engine = Open(kKnownBook);
    ChangeDirectory(Folder.Path());
    // in.ebk is a file, so no folder of that name can be made; ./in.ebk is the open book itself
    // under another spelling. An empty name succeeds and writes nothing.
    EXPECT_EQ(engine.ExtractEntry("index.htm", "in.ebk/page"), EngineStatus::Failed);
    EXPECT_EQ(engine.ExtractEntry("index.htm", "./in.ebk"), EngineStatus::Failed);
    EXPECT_EQ(engine.ExtractEntry("", "page"), EngineStatus::Ok);
    EXPECT_THAT(FolderContents(), ElementsAre("in.ebk"));

    EXPECT_EQ(engine.ExtractEntry("index.htm", "a/B/c/page"), EngineStatus::Ok);
    EXPECT_EQ(Folder.Read("a/B/c/page"), kPage);
    // Without a target the entry goes to its own name, with the backslash taken as a folder
    // separator.
    EXPECT_EQ(engine.ExtractEntry("pics\\A.txt"), EngineStatus::Ok);
    EXPECT_EQ(Folder.Read("pics/A.txt"), "abc");
}

TEST_F(BookReading, AnEntrysOwnNameMustNameAFileBelowTheFolder) {
    std::filesystem::create_directory(Folder.Path("inner"));
    // Working one level down puts a name that climbs out beside in.ebk, where the check below
    // would see it.
    ChangeDirectory(Folder.Path("inner"));
    for (const std::string& name :
         {std::string("..\\out"), std::string(R"(a\..\..\out)"), FixSlashes(Folder.Path("out")),
          std::string("new\\"), std::string("new\\.")}) {
        EXPECT_EQ(Open(Renamed(kKnownStored, name)).ExtractEntry(name), EngineStatus::Failed)
            << name;
    }
    EXPECT_THAT(FolderContents(), ElementsAre("in.ebk", "inner"));
    EXPECT_THAT(FolderContents("inner"), testing::IsEmpty());
    // Dots within a longer part do not climb, and a colon is an ordinary character here.
    for (const char* name : {"..a\\b..", "C:out", "c:notes\\colon.txt"}) {
        EXPECT_EQ(Open(Renamed(kKnownStored, name)).ExtractEntry(name), EngineStatus::Ok) << name;
    }
    EXPECT_THAT(FolderContents("inner"), ElementsAre("..a", "C:out", "c:notes"));
}

class RecordingPanel final : public ProgressPanel {
public:
    void SetCaption(const std::string& caption) override { Shown.push_back(caption); }
    void ShowProgress(const std::string& ruler, const std::string& message) override {
        Shown.push_back(ruler + message);
    }
    void HideProgress() override { Shown.emplace_back("hidden"); }

    std::vector<std::string> Shown;
};

TEST_F(BookReading, ShowsItsProgressWhenThatChanges) {
    std::string book;
    for (int i = 0; i < 200; ++i) {
        book += kKnownStored;
    }
    Folder.Write("a.ebk", book);
    ChangeDirectory(Folder.Path());
    RecordingPanel panel;
    {
        // The engine lives in a block of its own, because the unused output is removed only when
        // it is destroyed.
        const tTVRKengine engine("a.ebk", "a.$$$", DirectoryOrder::Sorted, &panel);
        EXPECT_TRUE(std::filesystem::exists("a.$$$"));
    }
    EXPECT_FALSE(std::filesystem::exists("a.$$$")) << "an output that received nothing stays";
    // 200 records cause only 16 calls: three texts, twelve rulers from no block to eleven, and the
    // hiding.
    ASSERT_EQ(panel.Shown.size(), 16U);
    panel.Shown.erase(panel.Shown.begin() + 5, panel.Shown.end() - 2);
    EXPECT_THAT(panel.Shown,
                ElementsAre("creating a.$$$", "Opening a.ebk", "", "├┴┴┴┴┼┴┴┴┴┤Opening a.ebk",
                            "█┴┴┴┴┼┴┴┴┴┤Opening a.ebk", "███████████Opening a.ebk", "hidden"));
    EXPECT_EQ(MakeProgressRuler(275, 1000), "███┴┴┼┴┴┴┴┤");
    EXPECT_EQ(MakeProgressRuler(285, 1000), "████┴┼┴┴┴┴┤");
}

}  // namespace
}  // namespace tovrik
