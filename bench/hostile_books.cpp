// hostile_books FOLDER
// Writes books that ask the viewer for all the memory they can, one for each way of asking, into
// FOLDER. For each it prints a line: the book's name, its number of pages, and the page to start
// at. Page k of a book has the title "NAME k", and a click in the middle of the window leads from
// each page to the next.

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <QBuffer>
#include <QCoreApplication>
#include <QImage>

#include "tools/folder_book.h"

namespace {

namespace fs = std::filesystem;

constexpr int kPages = 6;
constexpr int kPicturesOnAPage = 6;
// Sixteen megapixels each, and some twenty kilobytes in their files.
constexpr int kPictureSide = 4000;

void WriteFile(const fs::path& path, const std::string& bytes) {
    std::ofstream file(path, std::ios::binary);
    file << bytes;
    if (!file) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

// Two colours side by side, so that a mask of the corner's colour clears half of it.
std::string Png(int seed) {
    QImage image(kPictureSide, kPictureSide, QImage::Format_Indexed8);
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

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: hostile_books FOLDER\n");
        return EXIT_FAILURE;
    }
    QCoreApplication application(argc, argv);
    try {
        const fs::path out = fs::absolute(argv[1]);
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
