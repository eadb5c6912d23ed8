// hostile_pictures FOLDER
// Writes pictures that are small files and vast when decoded into FOLDER: "vast.png", 5700 pixels
// square in two colours, and "deep.png", as large with 16 bits to each of its four channels;
// "progressive.jpg", as large again, read scan after scan and with all its colour kept at full
// size; "scans.jpg", a picture of 10,000 scans that add nothing; "huge.gif" and "huge.bmp", which
// declare 65535 pixels square and end there.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <QImage>

#include "bench/jpeg_bytes.h"

namespace {

constexpr int kSide = 5700;

bool Write(const QImage& image, const std::string& path) {
    return image.save(QString::fromStdString(path), "PNG", 9);
}

bool WriteBytes(const std::string& bytes, const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    const bool written =
        file != nullptr && std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    return file != nullptr && std::fclose(file) == 0 && written;
}

// Where each marker segment of a JPEG starts, a scan's data counted with its header.
std::vector<std::size_t> SegmentStarts(const std::string& jpeg) {
    const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(jpeg[at]); };
    std::vector<std::size_t> starts;
    for (std::size_t at = 2; at + 4 <= jpeg.size() && byte(at + 1) != 0xD9;) {
        starts.push_back(at);
        const bool scan = byte(at + 1) == 0xDA;
        at += 2 + (byte(at + 2) << 8 | byte(at + 3));
        while (scan && at + 1 < jpeg.size() &&
               (byte(at) != 0xFF || byte(at + 1) == 0 || (byte(at + 1) & 0xF8) == 0xD0)) {
            ++at;
        }
    }
    return starts;
}

// The picture, with the last of its scans of one component repeated until it has
// `scans`, each with the Huffman table before it. The decoder warns of each and goes on.
std::string WithScans(const std::string& jpeg, int scans) {
    const std::vector<std::size_t> starts = SegmentStarts(jpeg);
    const std::size_t end = jpeg.size() - 2;
    std::size_t first = 0;
    std::size_t last = 0;
    for (std::size_t index = 1; index < starts.size(); ++index) {
        const std::size_t at = starts[index];
        const bool oneComponent = jpeg[at + 1] == '\xDA' && jpeg[at + 4] == 1;
        if (oneComponent && jpeg[starts[index - 1] + 1] == '\xC4') {
            first = starts[index - 1];
            last = index + 1 < starts.size() ? starts[index + 1] : end;
        }
    }
    std::string many = jpeg.substr(0, end);
    for (int scan = static_cast<int>(starts.size()); scan < scans; ++scan) {
        many += jpeg.substr(first, last - first);
    }
    return many + jpeg.substr(end);
}

std::string LittleEndian(std::uint64_t value, int bytes) {
    std::string text;
    for (int byte = 0; byte < bytes; ++byte) {
        text += static_cast<char>(value >> (8 * byte));
    }
    return text;
}

// Headers of 65535 pixels square, and a few bytes of pixels.
std::string HugeGif() {
    const std::string side = LittleEndian(65535, 2);
    return "GIF89a" + side + side + std::string("\x80\0\0", 3) + std::string(6, '\0') + "," +
           std::string(4, '\0') + side + side + std::string("\0\x02\x02\x44\x01\0;", 7);
}

std::string HugeBmp() {
    const std::string side = LittleEndian(65535, 4);
    return "BM" + LittleEndian(0, 8) + LittleEndian(54, 4) + LittleEndian(40, 4) + side + side +
           LittleEndian(1, 2) + LittleEndian(24, 2) + std::string(24, '\0') +
           std::string(1024, '\x7F');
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
    QImage photo(kSide, kSide, QImage::Format_RGB32);
    photo.fill(QColor(200, 120, 40));
    const std::string progressive = tovrik::JpegBytes(photo, tovrik::JpegScans::Progressive);
    if (!Write(vast, folder + "/vast.png") || !Write(deep, folder + "/deep.png") ||
        !WriteBytes(tovrik::FullColour(progressive), folder + "/progressive.jpg") ||
        !WriteBytes(WithScans(progressive, 10000), folder + "/scans.jpg") ||
        !WriteBytes(HugeGif(), folder + "/huge.gif") ||
        !WriteBytes(HugeBmp(), folder + "/huge.bmp")) {
        std::fprintf(stderr, "hostile_pictures: cannot write to %s\n", folder.c_str());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
