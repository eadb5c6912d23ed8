#include "html/view/picture_files.h"

#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <new>
#include <optional>
#include <utility>

#include <QFile>
#include <QImageReader>

#include "html/view/jpeg_layout.h"
#include "html/view/qt_picture.h"
#include "platform/paths.h"
#include "platform/text.h"

namespace tovrik::html {
namespace {

// 128 MiB at 32 bits a pixel, which is also the most that Qt's readers allocate for a picture at
// the depth they decode it to: 64 bits a pixel for one of 16-bit channels.
constexpr std::int64_t kMaxPixels = std::int64_t{32} << 20;
constexpr std::int64_t kMaxDecodedBytes = kMaxPixels * 4;

// A JPEG read scan after scan takes a pass over the blocks of each scan's components, and a file
// of a megabyte can hold ten thousand scans that add nothing. Encoders write some ten scans, which
// for the largest picture make fewer than 8 million passes; this bound is about a second's work.
constexpr std::int64_t kMaxBlocksDecoded = std::int64_t{64} << 20;

// Qt's name of the format; empty for an extension that has no reader.
QByteArray ReaderFor(const std::string& path) {
    const std::string extension = LowerCase(ExtractFileExt(path));
    for (const std::string_view known : {".bmp", ".gif", ".jpg", ".png"}) {
        if (extension == known) {
            return QByteArray::fromStdString(extension.substr(1));
        }
    }
    return {};
}

// What the decoder makes before the picture is brought to the depth that is painted.
std::int64_t DecodedBytes(const QImageReader& reader) {
    const int bits = QImage::toPixelFormat(reader.imageFormat()).bitsPerPixel();
    const QSize size = reader.size();
    return (std::int64_t{size.width()} * (bits > 0 ? bits : 32) + 31) / 32 * 4 * size.height();
}

// What is held beside the painted picture while the file is read and brought to that depth: the
// decoded picture, unless it is decoded as it is painted, and what the decoder needs besides.
std::int64_t DecodingBytes(const QImageReader& reader, std::int64_t working) {
    const QImage::Format format = reader.imageFormat();
    const bool painted =
        format == QImage::Format_RGB32 || format == QImage::Format_ARGB32_Premultiplied;
    return (painted ? 0 : DecodedBytes(reader)) + working;
}

bool Fits(QSize size) {
    return size.width() <= kMaxAttributePixels && size.height() <= kMaxAttributePixels &&
           std::int64_t{size.width()} * size.height() <= kMaxPixels;
}

// Within the bounds of the viewer and of the decoder.
bool Fits(const QImageReader& reader) {
    return Fits(reader.size()) && DecodedBytes(reader) <= kMaxDecodedBytes;
}

// The size that a BMP file's header gives, which the decoder does not tell of a picture that it
// refuses to read for its size.
QSize DeclaredSize(QIODevice& file, const QByteArray& format) {
    if (format != "bmp" || !file.seek(0)) {
        return {};
    }
    const QByteArray header = file.read(26);
    // Little-endian; of four bytes, signed.
    const auto number = [&](int at, int bytes) -> std::int64_t {
        std::uint32_t value = 0;
        for (int byte = bytes - 1; byte >= 0; --byte) {
            value = value << 8 | static_cast<std::uint8_t>(header[at + byte]);
        }
        return bytes == 4 ? std::int64_t{static_cast<std::int32_t>(value)} : value;
    };
    if (header.size() < 26 || !header.startsWith("BM")) {
        return {};
    }
    // The old header has sides of 16 bits; all later ones begin as the first of 32.
    const int bytes = number(14, 4) == 12 ? 2 : 4;
    const std::int64_t width = number(18, bytes);
    const std::int64_t height = std::abs(number(18 + bytes, bytes));
    return QSize(static_cast<int>(std::min<std::int64_t>(width, INT_MAX)),
                 static_cast<int>(std::min<std::int64_t>(height, INT_MAX)));
}

// By the bytes of the path, which a QString could not hold unless they are UTF-8.
std::unique_ptr<QFile> OpenRegularFile(const std::string& path) {
    std::FILE* stream = FileExists(path) ? std::fopen(path.c_str(), "rbe") : nullptr;
    if (stream == nullptr) {
        return nullptr;
    }
    auto file = std::make_unique<QFile>();
    if (!file->open(stream, QIODevice::ReadOnly, QFile::AutoCloseHandle)) {
        std::fclose(stream);
        return nullptr;
    }
    return file;
}

// Set where the decoder left a pixel wholly transparent; null where it left none so.
QImage ClearPixels(const QImage& image) {
    if (!image.hasAlphaChannel()) {
        return {};
    }
    return MaskWhere(image.convertToFormat(QImage::Format_ARGB32),
                     [](QRgb pixel, int /*x*/, int /*y*/) { return qAlpha(pixel) == 0; });
}

// What the decoder of a JPEG needs beside the picture, or nothing when it would take too long.
std::optional<std::int64_t> JpegWork(QIODevice& file) {
    const auto layout = ReadJpegLayout(file);
    if (!file.seek(0)) {
        return std::nullopt;
    }
    if (layout && layout->BlocksDecoded > kMaxBlocksDecoded) {
        return std::nullopt;
    }
    return layout ? layout->CoefficientBytes : 0;
}

LoadedPicture Decode(const std::string& path, const MemoryAccountPtr& account) {
    const QByteArray format = ReaderFor(path);
    const std::unique_ptr<QFile> file = format.isEmpty() ? nullptr : OpenRegularFile(path);
    if (!file) {
        return {};
    }
    std::int64_t working = 0;
    if (format == "jpg") {
        const auto work = JpegWork(*file);
        if (!work) {
            return {.LeftOut = Refusal::Work};
        }
        working = *work;
    }
    QImageReader reader(file.get(), format);
    reader.setAutoDetectImageFormat(false);
    if (reader.size().isEmpty()) {
        const QSize declared = DeclaredSize(*file, format);
        return {.LeftOut = declared.isEmpty() || Fits(declared) ? Refusal::None : Refusal::Size};
    }
    if (!Fits(reader)) {
        return {.LeftOut = Refusal::Size};
    }
    MemoryCharge charge(account);
    MemoryCharge decoding(account);
    if (!charge.Take(QtPicture::CostOf(reader.size())) ||
        !decoding.Take(DecodingBytes(reader, working))) {
        return {.LeftOut = Refusal::Memory};
    }
    QImage image = reader.read();
    if (image.isNull()) {
        return {};
    }
    QImage mask;
    if (format == "gif") {
        // A GIF is transparent in exactly the pixels that carry its transparent index, which the
        // decoder leaves clear. Without their alpha they show the colour of that index.
        mask = ClearPixels(image);
        image.convertTo(QImage::Format_RGB32);
    }
    LoadedPicture loaded{std::make_shared<QtPicture>(std::move(image), std::move(charge))};
    if (!mask.isNull()) {
        loaded.Transparent =
            std::make_shared<QtPicture>(QtPictureOf(*loaded.Bitmap), std::move(mask));
    }
    return loaded;
}

}  // namespace

PicturePtr LoadImageFile(const std::string& path) {
    return LoadImageAndMask(path).Bitmap;
}

LoadedPicture LoadImageAndMask(const std::string& path, const MemoryAccountPtr& account) {
    try {
        return Decode(path, account);
    } catch (const std::bad_alloc&) {
        return {};
    }
}

}  // namespace tovrik::html
