// hostile_pictures FOLDER
// Writes pictures that are small files and vast when decoded into FOLDER: "vast.png", 5700 pixels
// square in two colours, and "deep.png", as large with 16 bits to each of its four channels.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <QImage>

namespace {

constexpr int kSide = 5700;

bool Write(const QImage& image, const std::string& path) {
    return image.save(QString::fromStdString(path), "PNG", 9);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: hostile_pictures FOLDER\n");
        return EXIT_FAILURE;
    }
    const std::string folder = argv[1];
    QImage vast(kSide, kSide, QImage::Format_Indexed8);
    vast.setColorTable({qRgb(30, 90, 160), qRgb(250, 200, 30)});
    for (int y = 0; y < kSide; ++y) {
        std::fill_n(vast.scanLine(y), kSide / 2, 0);
        std::fill_n(vast.scanLine(y) + kSide / 2, kSide - kSide / 2, 1);
    }
    QImage deep(kSide, kSide, QImage::Format_RGBA64);
    deep.fill(QColor(40, 160, 90, 200));
    if (!Write(vast, folder + "/vast.png") || !Write(deep, folder + "/deep.png")) {
        std::fprintf(stderr, "hostile_pictures: cannot write to %s\n", folder.c_str());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
