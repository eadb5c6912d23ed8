// hostile_books FOLDER [directories | contents | pictures | declared]
// Writes books that ask the viewer for all the memory they can, one for each way of asking, into
// FOLDER. For each it prints a line: the book's name, its number of pages, and the page to start
// at. Page k of a book has the title "NAME k", and a click in the middle of the window leads from
// each page to the next. With "directories", it writes the books whose directories are vast
// instead: one page, "NAME 1", and then millions of empty entries. With "contents", it writes one
// such book of a million long names, whose first page is heavy. With "declared", books whose
// entries say they are larger than they are: "sound", whose page "sound 1" is a link, wherever it
// is clicked, to a sound of 3.9 GB, and "extracted", whose page "extracted 1" shows two pictures
// of 300 MB each.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <QBuffer>
#include <QCoreApplication>
#include <QImage>

#include "engine/name_packer.h"
#include "engine/record_header.h"
#include "tools/folder_book.h"

namespace {

namespace fs = std::filesystem;

constexpr int kPages = 6;
constexpr int kPicturesOnAPage = 6;
// Sixteen megapixels each, and some twenty kilobytes in their files.
constexpr int kPictureSide = 4000;
// Just below 32 megapixels.
constexpr int kLargestPictureSide = 5700;

void WriteFile(const fs::path& path, const std::string& bytes) {
    std::ofstream file(path, std::ios::binary);
    file << bytes;
    if (!file) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

// Two colours side by side, so that a mask of the corner's colour clears half of it.
std::string Png(int seed, int side = kPictureSide) {
    QImage image(side, side, QImage::Format_Indexed8);
    image.setColorTable({qRgb(seed * 40 % 256, 90, 160), qRgb(250, seed * 70 % 256, 30)});
    for (int y = 0; y < image.height(); ++y) {
        uchar* row = image.scanLine(y);
        for (int x = 0; x < image.width(); ++x) {
            row[x] = x < image.width() / 2 ? 0 : 1;
        }
    }
    QBuffer file;
    image.save(&file, "PNG", 9);
    return file.data().toStdString();
}

// Six pages of six vast pictures; `transparent` chooses the pages that have them drawn TRANSP.
void WritePictureChain(const fs::path& folder, const std::string& name,
                       const std::function<bool(int page)>& transparent) {
    for (int page = 1; page <= kPages; ++page) {
        std::string html = "<title>" + name + ' ' + std::to_string(page) + "</title>";
        html += "<a href=p" + std::to_string(page % kPages + 1) + ".htm>";
        for (int picture = 1; picture <= kPicturesOnAPage; ++picture) {
            const std::string file =
                "a" + std::to_string(page) + '_' + std::to_string(picture) + ".png";
            WriteFile(folder / file, Png(page * kPicturesOnAPage + picture));
            html += "<img src=" + file;
            html += transparent(page) ? " transp>" : ">";
            html += picture == 1 ? "</a>" : "";
        }
        WriteFile(folder / ("p" + std::to_string(page) + ".htm"), html);
    }
}

struct HostileBook {
    const char* Name;
    std::function<void(const fs::path& folder, const std::string& name)> Write;
    int Pages;
    const char* Start;
};

// Each picture chain chooses its pages with TRANSP.
std::function<void(const fs::path&, const std::string&)> Chain(bool (*transparent)(int page)) {
    return [transparent](const fs::path& folder, const std::string& name) {
        WritePictureChain(folder, name, transparent);
    };
}

const HostileBook kBooks[] = {
    {"pictures", Chain([](int) { return false; }), kPages, "p1.htm"},
    {"alternate", Chain([](int page) { return page % 2 == 0; }), kPages, "p1.htm"},
    {"transp", Chain([](int) { return true; }), kPages, "p1.htm"},
};

struct VastDirectory {
    const char* Name;
    int Entries;
    std::string (*EntryName)(int entry);
    int Paragraphs = 0;  // on the first page
};

std::string Digits(int number, int width) {
    std::string digits = std::to_string(number);
    return std::string(width - std::min<int>(width, static_cast<int>(digits.size())), '0') + digits;
}

// 52 bytes each, as the builder would write them.
const VastDirectory kVastDirectories[] = {
    {"entries", 6'000'000, [](int entry) { return Digits(entry, 7) + ".htm"; }},
    {"million", 1'000'000, [](int entry) { return "pages\\page" + Digits(entry, 6) + ".htm"; }},
};

// Names of 246 letters, and a first page that leaves the list little of what the pages may hold.
const VastDirectory kVastContents{
    "contents", 1'000'000,
    [](int entry) { return std::string(235, 'n') + Digits(entry, 7) + ".htm"; }, 1'300'000};

void WriteLargestPictures(const fs::path& out) {
    std::string html = "<title>pictures</title>";
    for (int picture = 1; picture <= kPicturesOnAPage; ++picture) {
        const std::string file = "largest" + std::to_string(picture) + ".png";
        WriteFile(out / file, Png(picture, kLargestPictureSide));
        html += "<img src=" + file + '>';
    }
    WriteFile(out / "pictures.htm", html);
}

// The first page comes first in the file, so that it is among the entries that fit.
void WriteVastDirectory(const fs::path& out, const VastDirectory& book) {
    const fs::path pages = out / (std::string(book.Name) + ".pages");
    const fs::path file = out / (std::string(book.Name) + ".EBK");
    fs::remove_all(pages);
    fs::create_directories(pages);
    std::string html = "<title>" + std::string(book.Name) + " 1</title><p>The first of " +
                       std::to_string(book.Entries + 1) + " entries.";
    for (int paragraph = 0; paragraph < book.Paragraphs; ++paragraph) {
        html += "<p>x";
    }
    WriteFile(pages / "index.htm", html);
    tovrik::PublishFolder(pages.string(), file.string());
    fs::remove_all(pages);
    std::ofstream records(file, std::ios::binary | std::ios::app);
    for (int entry = 0; entry < book.Entries; ++entry) {
        tovrik::tRecordHeader header = tovrik::NewHeader(tovrik::RecordKind::Entry);
        header.Name = tovrik::PackName(book.EntryName(entry)).value();
        records << tovrik::EncodeHeader(header);
    }
    if (!records.flush()) {
        throw std::runtime_error("cannot write " + file.string());
    }
    std::printf("%s 1 index.htm\n", book.Name);
}

// A page and the entries that it names, which hold nothing and say they hold `size` bytes.
void WriteDeclaredBook(const fs::path& out, const std::string& name, const std::string& page,
                       const std::vector<std::string>& entries, std::uint32_t size) {
    const fs::path pages = out / (name + ".pages");
    const fs::path file = out / (name + ".EBK");
    fs::remove_all(pages);
    fs::create_directories(pages);
    WriteFile(pages / "index.htm", "<title>" + name + " 1</title>" + page);
    tovrik::PublishFolder(pages.string(), file.string());
    fs::remove_all(pages);
    std::ofstream records(file, std::ios::binary | std::ios::app);
    for (const std::string& entry : entries) {
        tovrik::tRecordHeader header = tovrik::NewHeader(tovrik::RecordKind::Entry);
        header.Name = tovrik::PackName(entry).value();
        header.OrigSize = size;
        records << tovrik::EncodeHeader(header);
    }
    if (!records.flush()) {
        throw std::runtime_error("cannot write " + file.string());
    }
    std::printf("%s 1 index.htm\n", name.c_str());
}

void WriteDeclaredBooks(const fs::path& out) {
    std::string link = "<a href=tune.wav><pre>";
    for (int line = 0; line < 60; ++line) {
        link += std::string(200, '~') + '\n';
    }
    WriteDeclaredBook(out, "sound", link + "</pre></a>", {"tune.wav"}, 3'900'000'000U);
    WriteDeclaredBook(out, "extracted", "<img src=first.png><img src=second.png><p>After them.",
                      {"first.png", "second.png"}, 300'000'000U);
}

}  // namespace

int main(int argc, char** argv) {
    const std::string_view kind = argc == 3 ? argv[2] : "";
    if (argc < 2 || argc > 3 ||
        (argc == 3 && kind != "directories" && kind != "contents" && kind != "pictures" &&
         kind != "declared")) {
        std::fprintf(
            stderr, "usage: hostile_books FOLDER [directories | contents | pictures | declared]\n");
        return EXIT_FAILURE;
    }
    QCoreApplication application(argc, argv);
    try {
        const fs::path out = fs::absolute(argv[1]);
        if (kind == "directories") {
            for (const VastDirectory& book : kVastDirectories) {
                WriteVastDirectory(out, book);
            }
            return EXIT_SUCCESS;
        }
        if (kind == "contents") {
            WriteVastDirectory(out, kVastContents);
            return EXIT_SUCCESS;
        }
        if (kind == "pictures") {
            WriteLargestPictures(out);
            return EXIT_SUCCESS;
        }
        if (kind == "declared") {
            WriteDeclaredBooks(out);
            return EXIT_SUCCESS;
        }
        for (const HostileBook& book : kBooks) {
            const fs::path pages = out / (std::string(book.Name) + ".pages");
            fs::remove_all(pages);
            fs::create_directories(pages);
            book.Write(pages, book.Name);
            const fs::path file = out / (std::string(book.Name) + ".EBK");
            tovrik::PublishFolder(pages.string(), file.string());
            fs::remove_all(pages);
            std::printf("%s %d %s\n", book.Name, book.Pages, book.Start);
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "hostile_books: %s\n", error.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
