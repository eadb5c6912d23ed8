#include "html/view/picture_files.h"

#include <cstdint>
#include <cstdio>
#include <memory>
#include <new>
#include <utility>

#include <QFile>
#include <QImageReader>

#include "html/view/qt_picture.h"
#include "platform/paths.h"
#include "platform/text.h"

namespace tovrik::html {
namespace {

// 128 MiB at 32 bits a pixel, which is also the most that Qt's readers allocate for a picture at
// the depth they decode it to: 64 bits a pixel for one of 16-bit channels.
constexpr std::int64_t kMaxPixels = std::int64_t{32} << 20;
constexpr std::int64_t kMaxDecodedBytes = kMaxPixels * 4;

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

// Within the bounds of the viewer and of the decoder.
bool Fits(const QImageReader& reader) {
    const QSize size = reader.size();
    return size.width() <= kMaxAttributePixels && size.height() <= kMaxAttributePixels &&
           std::int64_t{size.width()} * size.height() <= kMaxPixels &&
           DecodedBytes(reader) <= kMaxDecodedBytes;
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

LoadedPicture Decode(const std::string& path, const MemoryAccountPtr& account) {
    const QByteArray format = ReaderFor(path);
    const std::unique_ptr<QFile> file = format.isEmpty() ? nullptr : OpenRegularFile(path);
    if (!file) {
        return {};
    }
    QImageReader reader(file.get(), format);
    reader.setAutoDetectImageFormat(false);
    if (reader.size().isEmpty()) {
        return {};
    }
    // While it is brought to the painted depth, the decoded picture is held beside it.
    MemoryCharge charge(account);
    MemoryCharge decoding(account);
    if (!Fits(reader) || !charge.Take(QtPicture::CostOf(reader.size())) ||
        !decoding.Take(DecodedBytes(reader))) {
        return {.LeftOut = true};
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
