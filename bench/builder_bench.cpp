// Times the builder's own work around the book engine, driven through its main window as an author
// would: what Publish adds to the engine's time, and how including, browsing, updating and
// freshening grow with the number of entries. The last line of the output is JSON.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include <QApplication>
#include <QMdiSubWindow>
#include <QToolButton>

#include "bench/stopwatch.h"
#include "builder/book_commands.h"
#include "builder/folder_picker.h"
#include "builder/publish_form.h"
#include "engine/engine.h"
#include "platform/paths.h"
#include "platform/temporary_folder.h"
#include "platform/whole_file.h"

namespace tovrik::builder {
namespace {

namespace fs = std::filesystem;

constexpr int kRounds = 9;
constexpr int kSmallCount = 2'000;
constexpr int kLargeCount = 20'000;
constexpr int kFilesPerFolder = 500;
// One file in this many is touched before Freshen.
constexpr int kTouchedShare = 10;

// Any question or error ends the run: a benchmark that met one measured something else.
class SilentUser : public Prompts {
public:
    void ShowError(const std::string& text) override { throw std::runtime_error(text); }
    void ShowInformation(const std::string& text) override { throw std::runtime_error(text); }
    Answer Ask(const std::string& text, Answer /*preferred*/) override {
        throw std::runtime_error(text);
    }
};

// The files below `folder`, as sorted relative names.
std::vector<std::string> FilesBelow(const std::string& folder) {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && !entry.is_symlink()) {
            names.push_back(fs::relative(entry.path(), folder).generic_string());
        }
    }
    std::ranges::sort(names);
    return names;
}

void Settle() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// The main window in a folder of its own, which holds its settings and the book.
class Author {
public:
    // The settings are read from the current folder.
    explicit Author(const std::string& home) : Home((ChangeDirectory(home), home)) {
        Form.show();
        Settle();
    }

    // Starts a book, and in its list window includes every file of each folder with "<<".
    void IncludeFolders(const std::string& book, const std::vector<std::string>& folders) {
        Form.Books().NewFile(book);
        auto* picker = Form.findChild<DirectoryListBox*>();
        for (const std::string& folder : folders) {
            picker->SetDirectory(folder);
            Click("<<");
        }
        Settle();
    }

    void Click(const char* caption) {
        for (QAbstractButton* button : Form.findChildren<QAbstractButton*>()) {
            if (button->text() == caption && button->isEnabled()) {
                button->click();
                return;
            }
        }
        throw std::runtime_error(std::string("No button ") + caption);
    }

    // Opens the book in a browse window and paints it.
    void Browse(const std::string& book) {
        Form.Books().OpenFile(book);
        Settle();
    }

    void CloseAll() {
        if (!Form.Books().CloseAll()) {
            throw std::runtime_error("A window would not close");
        }
        Settle();
    }

private:
    std::string Home;
    SilentUser User;
    TPublishForm Form{User};
};

void RequireOk(const tTVRKengine& engine, EngineStatus status) {
    if (status != EngineStatus::Ok) {
        throw std::runtime_error(engine.LastError());
    }
}

// What the engine alone takes to write these files of `folder` into a new book.
double EngineOnly(const std::string& folder, const std::vector<std::string>& names,
                  const std::string& book) {
    fs::remove(book);
    return Milliseconds([&] {
        tTVRKengine engine("", book, DirectoryOrder::Sorted);
        RequireOk(engine, engine.WriteSignature());
        for (const std::string& name : names) {
            RequireOk(engine, engine.AddFile(0, folder + name, name));
        }
        RequireOk(engine, engine.FinishOutput());
    });
}

// The best of several rounds of the engine alone, and of New, "<<" and Publish in the window, of
// which the clock sees only Publish.
struct PublishTimes {
    double Engine = std::numeric_limits<double>::max();
    double Builder = std::numeric_limits<double>::max();
};

PublishTimes TimePublish(const std::string& folder, const std::string& work) {
    const std::vector<std::string> names = FilesBelow(folder);
    std::vector<std::string> folders;
    for (const std::string& name : names) {
        const std::string path = folder + std::string(ExtractFilePath(name));
        if (std::ranges::find(folders, path) == folders.end()) {
            folders.push_back(path);
        }
    }
    // The book lies in the folder, so its files are listed by their relative names.
    const std::string book = folder + "Bench.EBK";
    PublishTimes best;
    Author author(work);
    for (int round = 0; round < kRounds; ++round) {
        best.Engine = std::min(best.Engine, EngineOnly(folder, names, work + "engine.EBK"));
        fs::remove(book);
        fs::remove(ChangeFileExt(book, ".~qz"));
        author.IncludeFolders(book, folders);
        best.Builder = std::min(best.Builder, Milliseconds([&] {
                                    author.Click("&Publish");
                                    Settle();
                                }));
    }
    fs::remove(book);
    fs::remove(work + "engine.EBK");
    return best;
}

// Files of a few dozen bytes each, so that the builder's share is as large as it can be.
void MakeSmallFiles(const std::string& folder, int count) {
    for (int i = 0; i < count; ++i) {
        const std::string sub = "Part " + std::to_string(i / kFilesPerFolder) + '/';
        fs::create_directories(folder + sub);
        WriteWholeFile(folder + sub + "Page " + std::to_string(i) + ".htm",
                       "<p>Page number " + std::to_string(i) + "</p>\n");
    }
}

struct Steps {
    double Include = 0;
    double Publish = 0;
    double Browse = 0;
    double Update = 0;
    double Freshen = 0;
};

Steps TimeSteps(const std::string& work, int count) {
    const std::string folder = work + "Book " + std::to_string(count) + '/';
    MakeSmallFiles(folder, count);
    std::vector<std::string> folders;
    for (int i = 0; i * kFilesPerFolder < count; ++i) {
        folders.push_back(folder + "Part " + std::to_string(i) + '/');
    }
    const std::string book = folder + "Guide.EBK";

    Steps steps;
    Author author(work);
    steps.Include = Milliseconds([&] { author.IncludeFolders(book, folders); });
    steps.Publish = Milliseconds([&] {
        author.Click("&Publish");
        Settle();
    });
    steps.Browse = Milliseconds([&] { author.Browse(book); });
    steps.Update = Milliseconds([&] {
        author.Click("&Update");
        Settle();
    });
    author.CloseAll();

    const auto later = fs::file_time_type::clock::now() + std::chrono::hours(1);
    for (int i = 0; i < count; i += kTouchedShare) {
        fs::last_write_time(folder + "Part " + std::to_string(i / kFilesPerFolder) + "/Page " +
                                std::to_string(i) + ".htm",
                            later);
    }
    author.Browse(book);
    steps.Freshen = Milliseconds([&] {
        author.Click("&Freshen");
        Settle();
    });
    fs::remove_all(folder);
    return steps;
}

// The best of several rounds of each step.
Steps BestSteps(const std::string& work, int count) {
    Steps best = TimeSteps(work, count);
    for (int round = 1; round < kRounds; ++round) {
        const Steps next = TimeSteps(work, count);
        for (double Steps::*step :
             {&Steps::Include, &Steps::Publish, &Steps::Browse, &Steps::Update, &Steps::Freshen}) {
            best.*step = std::min(best.*step, next.*step);
        }
    }
    return best;
}

void Run(const std::string& pages) {
    const TemporaryFolder work;
    const std::string& home = work.Path();

    const PublishTimes real = TimePublish(FullPath(pages + '/'), home);
    std::printf("publish %-24s engine %8.1f ms   builder %8.1f ms   ratio %.2f\n", "(the pages)",
                real.Engine, real.Builder, real.Builder / real.Engine);

    const std::string small = home + "Small/";
    MakeSmallFiles(small, kSmallCount);
    const PublishTimes tiny = TimePublish(small, home);
    std::printf("publish %-24s engine %8.1f ms   builder %8.1f ms   ratio %.2f\n",
                "(2,000 tiny files)", tiny.Engine, tiny.Builder, tiny.Builder / tiny.Engine);
    fs::remove_all(small);

    const Steps few = BestSteps(home, kSmallCount);
    const Steps many = BestSteps(home, kLargeCount);
    const auto show = [](const char* step, double a, double b) {
        std::printf("%-8s %6d entries %9.1f ms   %6d entries %9.1f ms   ratio %.2f\n", step,
                    kSmallCount, a, kLargeCount, b, b / a);
        return b / a;
    };
    const double include = show("include", few.Include, many.Include);
    const double publish = show("publish", few.Publish, many.Publish);
    const double browse = show("browse", few.Browse, many.Browse);
    const double update = show("update", few.Update, many.Update);
    const double freshen = show("freshen", few.Freshen, many.Freshen);
    std::printf(R"({"publish_overhead": %.2f, "tiny_publish_overhead": %.2f, "include_growth": )"
                R"(%.2f, "publish_growth": %.2f, "browse_growth": %.2f, "update_growth": %.2f, )"
                R"("freshen_growth": %.2f})"
                "\n",
                real.Builder / real.Engine, tiny.Builder / tiny.Engine, include, publish, browse,
                update, freshen);
}

}  // namespace
}  // namespace tovrik::builder

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "Usage: builder_bench FOLDER-OF-PAGES\n");
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    const QApplication application(argc, argv);
    try {
        tovrik::builder::Run(argv[1]);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "builder_bench: %s\n", error.what());
        return 1;
    }
    return 0;
}
