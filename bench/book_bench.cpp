// Times the book engine against compress and zip on the files of one folder, and shows how it
// scales. The last line of the output is JSON.

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/stopwatch.h"
#include "engine/engine.h"
#include "engine/lzw.h"
#include "engine/name_packer.h"
#include "platform/paths.h"
#include "platform/temporary_folder.h"
#include "platform/whole_file.h"
#include "tools/folder_book.h"

namespace tovrik {
namespace {

namespace fs = std::filesystem;

// Takes four measurements in one process: peak memory, the coder, publishing, and copying books of
// two sizes. They share one temporary folder, and each throws on failure, so main reports the
// error and the JSON line is not printed. The timed ones give Compare two jobs and get back the
// second's best time over the first's, so above 1 the first contender was faster.
constexpr int kRounds = 9;
// Enough that starting the other program does not count.
constexpr std::size_t kCorpusSize = 32'000'000;
constexpr std::uint64_t kLargeFileSize = 1'000'000'000;

using Job = std::function<void()>;

struct Contender {
    const char* Name;
    Job Work;
    std::string Output;  // removed before each round, off the clock
};

// How many times as long `second` takes. They take turns, and the best round of each counts.
double Compare(const char* title, const Contender& first, const Contender& second) {
    // Only Work runs under the clock. An empty Output means the job leaves no file to clear, and
    // removing one that does not exist yet, as in the first round, is no error.
    const auto timeOf = [](const Contender& contender) {
        if (!contender.Output.empty()) {
            fs::remove(contender.Output);
        }
        return Milliseconds(contender.Work);
    };
    // Starting from the largest double lets the first round replace it. The minimum is kept
    // because other load on the machine can only lengthen a round.
    double firstBest = std::numeric_limits<double>::max();
    double secondBest = firstBest;
    for (int round = 0; round < kRounds; ++round) {
        firstBest = std::min(firstBest, timeOf(first));
        secondBest = std::min(secondBest, timeOf(second));
    }
    std::printf("%-9s %-14s %7.1f ms   %-15s %7.1f ms   ratio %.2f\n", title, first.Name, firstBest,
                second.Name, secondBest, secondBest / firstBest);
    // With bests of 200 ms and 300 ms this returns 1.5.
    return secondBest / firstBest;
}

// Takes the words by value because argv needs writable characters, and its pointers lead into
// these strings until the child has started.
void RunTool(std::vector<std::string> words, const std::string& output = "/dev/null") {
    // The extra element stays null and ends the argument list, as posix_spawnp requires.
    std::vector<char*> argv(words.size() + 1);
    std::ranges::transform(words, argv.begin(), [](std::string& word) { return word.data(); });
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT,
                                     0600);
    pid_t child = 0;
    const int error = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    // The order matters: waitpid is reached only if a child was started. A status other than 0
    // covers both a failing exit code and death by a signal.
    if (error != 0 || waitpid(child, &status, 0) != child || status != 0) {
        throw std::runtime_error(words[0] + " is missing or failed");
    }
}

void Require(const tTVRKengine& engine, EngineStatus status) {
    if (status != EngineStatus::Ok) {
        throw std::runtime_error(engine.LastError());
    }
}

std::string RepeatedPages(const std::string& folder) {
    std::vector<std::string> pages;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        // Empty pages are left out, since a corpus made only of them would never grow and the loop
        // below would not end.
        if (entry.is_regular_file() && IsPageName(entry.path().native()) && entry.file_size() > 0) {
            pages.push_back(entry.path());
        }
    }
    if (pages.empty()) {
        throw std::runtime_error("There are no pages in " + folder);
    }
    // Directory iteration has no fixed order, so sorting gives the same corpus on each run over
    // the same files.
    std::ranges::sort(pages);
    std::string corpus;
    // Pages are added whole and start over after the last one: with three pages, i = 3 takes the
    // first again. The corpus therefore ends at or somewhat past kCorpusSize, not exactly on it.
    for (std::size_t i = 0; corpus.size() < kCorpusSize; ++i) {
        corpus += ReadWholeFile(pages[i % pages.size()]);
    }
    return corpus;
}

// The file and the buffer live in this frame, so `use` must be done with the source before it
// returns.
void WithFile(const std::string& path, const std::function<void(const ByteSource&)>& use) {
    const auto file = HostFileSystem().Open(path);
    std::vector<char> buffer(kBlockSize);
    use(ReadRange(*file, path, 0, file->Status().Size, buffer));
}

void Compress(const std::string& path, const ByteSink& sink) {
    WithFile(path, [&](const ByteSource& source) {
        tLZWEngine coder;
        // This draws the first block from the source, so CompressFile receives the same source
        // already advanced past it.
        coder.CompressBuffer(source());
        coder.CompressFile(source, sink);
    });
}

// The caller supplies the expanded size. A false result becomes an exception, so a failed
// expansion is not timed as a good one.
void Expand(const std::string& path, std::uint64_t size, const ByteSink& sink) {
    WithFile(path, [&](const ByteSource& source) {
        if (!tLZWEngine().Expand(source, size, sink)) {
            throw std::runtime_error("The stream does not expand");
        }
    });
}

struct CoderRatios {
    double Compress;
    double Expand;
};

CoderRatios MeasureCoder(const std::string& folder, const std::string& work) {
    const std::string corpus = RepeatedPages(folder);
    const std::string plain = work + "pages";
    const std::string ours = work + "pages.lzw";
    const std::string theirs = work + "pages.Z";
    WriteWholeFile(plain, corpus);
    // Made once, off the clock, as the input for timing the other program's expansion.
    RunTool({"compress", "-b12", "-c", plain}, theirs);

    std::string stream;
    Compress(plain, [&stream](std::string_view bytes) { stream += bytes; });
    WriteWholeFile(ours, stream);
    // The round trip is checked before any timing, so the ratios are only reported for a coder
    // that restores the corpus exactly.
    std::string expanded;
    Expand(ours, corpus.size(), [&expanded](std::string_view bytes) { expanded += bytes; });
    if (expanded != corpus) {
        throw std::runtime_error("The pages do not come back as they were");
    }
    std::printf("%zu bytes of pages become %zu; with compress, %ju\n", corpus.size(), stream.size(),
                fs::file_size(theirs));

    // Our output is dropped just as the other program's goes to /dev/null, so neither side is
    // timed writing its result to disk.
    const ByteSink discard = [](std::string_view) {};
    const Job ourCompress = [&] { Compress(plain, discard); };
    const Job theirCompress = [&] { RunTool({"compress", "-b12", "-c", plain}); };
    const Job ourExpand = [&] { Expand(ours, corpus.size(), discard); };
    const Job theirExpand = [&] { RunTool({"compress", "-d", "-c", theirs}); };
    // Braces evaluate their elements from left to right, so the compress line is printed before
    // the expand line.
    return {Compare("compress", {"Tovrik", ourCompress}, {"compress -b12", theirCompress}),
            Compare("expand", {"Tovrik", ourExpand}, {"compress -d", theirExpand})};
}

// Our side includes waiting for the disk, which zip does not do.
double MeasurePublishing(const std::string& folder, const std::string& work) {
    const std::string book = work + "folder.ebk";
    const std::string archive = work + "folder.zip";
    const Job publish = [&] { PublishFolder(folder, book); };
    const Job zip = [&] { RunTool({"zip", "-qr", archive, folder}); };
    // Both outputs are named so that each round starts without them; zip would otherwise update
    // the existing archive instead of building a new one.
    return Compare("publish", {"Tovrik", publish, book}, {"zip -qr", zip, archive});
}

// Makes a book of small entries, and returns the job of opening it and copying them all.
Job CopyingJob(const std::string& work, int entries) {
    const std::string page = work + "small.htm";
    // The count is part of the name, so the books of both sizes can exist side by side.
    const std::string book = work + std::to_string(entries) + ".ebk";
    WriteWholeFile(page, "<HTML><TITLE>Small</TITLE><P>A page of a few words.</HTML>");
    tTVRKengine writer("", book, DirectoryOrder::Sorted);
    for (int i = 0; i < entries; ++i) {
        Require(writer, writer.AddFile(0, page, "pages/page" + std::to_string(i) + ".htm"));
    }
    // Both paths are captured by value because the job runs after this function's locals are gone.
    return [book, copy = work + "copy.ebk"] {
        tTVRKengine engine(book, copy, DirectoryOrder::Sorted);
        for (auto header = engine.ReadFirst(); header; header = engine.ReadNext()) {
            Require(engine, engine.CopyEntry(0, UnpackName(header->Name)));
        }
    };
}

double MeasureScaling(const std::string& work) {
    // Both books are built while the arguments are evaluated, before the clock starts. The second
    // has ten times the entries, so a ratio near 10 means linear growth, and one near 100
    // quadratic.
    return Compare("copy all", {"10,000 entries", CopyingJob(work, 10'000), work + "copy.ebk"},
                   {"100,000 entries", CopyingJob(work, 100'000), work + "copy.ebk"});
}

// The file is all zeros: those make the longest strings, and so take the expander most memory.
double MeasurePeakMemory(const std::string& work) {
    const std::string large = work + "large";
    const std::string book = work + "large.ebk";
    // Extending a new file this way gives zeros without writing a gigabyte of them.
    HostFileSystem().Create(large)->Truncate(kLargeFileSize);
    tTVRKengine writer("", book, DirectoryOrder::Sorted);
    Require(writer, writer.AddFile(0, large, "large"));
    tTVRKengine reader(book, "", DirectoryOrder::Sorted);
    // Extracts over the input file, which is no longer needed once it is in the book.
    Require(reader, reader.ExtractEntry("large", large));
    fs::remove(large);

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives ru_maxrss in kibibytes, so 20480 becomes 20.0 MiB. It is a high-water mark that
    // never falls during the life of the process.
    const double mebibytes = static_cast<double>(usage.ru_maxrss) / 1024;
    std::printf("adding and extracting 1 GB takes %.1f MiB at the peak\n", mebibytes);
    return mebibytes;
}

void Measure(const std::string& folder) {
    // File names are appended straight to Path(), so it has to end in a slash.
    const TemporaryFolder work;
    // First, while the peak of the process is still its own.
    const double peak = MeasurePeakMemory(work.Path());
    const CoderRatios coder = MeasureCoder(folder, work.Path());
    const double publish = MeasurePublishing(folder, work.Path());
    const double scaling = MeasureScaling(work.Path());
    std::printf(R"({"compress_ratio": %.2f, "expand_ratio": %.2f, "publish_ratio": %.2f, )"
                R"("scaling_ratio": %.1f, "peak_mib": %.1f})"
                "\n",
                coder.Compress, coder.Expand, publish, scaling, peak);
}

}  // namespace
}  // namespace tovrik

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: book_bench FOLDER\n", stderr);
        return EXIT_FAILURE;
    }
    try {
        // canonical throws if the folder does not exist, so a wrong argument is reported before
        // anything is measured.
        tovrik::Measure(std::filesystem::canonical(argv[1]));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "book_bench: %s\n", error.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
