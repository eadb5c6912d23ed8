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

QImage Decode(const std::string& path) {
    const QByteArray format = ReaderFor(path);
    const std::unique_ptr<QFile> file = format.isEmpty() ? nullptr : OpenRegularFile(path);
    if (!file) {
        return {};
    }
    QImageReader reader(file.get(), format);
    reader.setAutoDetectImageFormat(false);
    QImage image = CanDecode(reader.size()) ? reader.read() : QImage();
    if (format == "gif") {
        // Dropping the alpha uncovers the colour of the transparent pixels, which a mask goes by.
        image.convertTo(QImage::Format_RGB32);
    }
    return image;
}

}  // namespace

PicturePtr LoadImageFile(const std::string& path) {
    try {
        QImage image = Decode(path);
        return image.isNull() ? nullptr : std::make_shared<QtPicture>(std::move(image));
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

std::optional<TColor> GifTransparentColor(const std::string& path) {
    constexpr int kVersionOffset = 4;
    constexpr int kFlagsOffset = 10;
    constexpr int kTableOffset = 13;
    constexpr int kEntrySize = 3;
    constexpr int kExtensionSize = 8;

    const std::unique_ptr<QFile> file = OpenRegularFile(path);
    if (!file) {
        return std::nullopt;
    }
    const QByteArray head = file->read(kTableOffset + 256 * kEntrySize + kExtensionSize);
    const auto byteAt = [&head](int offset) { return static_cast<std::uint8_t>(head[offset]); };
    if (head.size() < kTableOffset || head[kVersionOffset] != '9') {
        return std::nullopt;
    }

    // A graphic control extension: 21 F9, size, flags, two bytes of delay, the transparent index.
    const int extension = kTableOffset + kEntrySize * (2 << (byteAt(kFlagsOffset) & 7));
    if (head.size() <= extension + 6 || byteAt(extension) != 0x21 ||
        byteAt(extension + 1) != 0xF9 || (byteAt(extension + 3) & 1) == 0) {
        return std::nullopt;
    }
    const int entry = kTableOffset + kEntrySize * byteAt(extension + 6);
    if (head.size() < entry + kEntrySize) {
        return std::nullopt;
    }
    return RgbToColor(qRgb(byteAt(entry), byteAt(entry + 1), byteAt(entry + 2)));
}

LoadedPicture LoadImageAndMask(const std::string& path) {
    LoadedPicture loaded{LoadImageFile(path)};
    if (loaded.Bitmap && ReaderFor(path) == "gif") {
        loaded.TransparentColor = GifTransparentColor(path);
    }
    return loaded;
}

}  // namespace tovrik::html
