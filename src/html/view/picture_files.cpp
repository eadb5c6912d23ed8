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

// 128 MiB when decoded, which is also the most that Qt's readers allocate.
constexpr std::int64_t kMaxPixels = std::int64_t{32} << 20;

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

bool CanDecode(QSize size) {
    return !size.isEmpty() && size.width() <= kMaxAttributePixels &&
           size.height() <= kMaxAttributePixels &&
           std::int64_t{size.width()} * size.height() <= kMaxPixels;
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
    if (!CanDecode(reader.size())) {
        return {};
    }
    MemoryCharge charge(account);
    if (!charge.Take(QtPicture::CostOf(reader.size()))) {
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
