#pragma once

// JPEG files for the benchmarks, written in memory.

#include <cstddef>
#include <string>

#include <QBuffer>
#include <QImage>
#include <QImageWriter>

namespace tovrik {

enum class JpegScans { One, Progressive };

inline std::string JpegBytes(const QImage& image, JpegScans scans) {
    QBuffer file;
    file.open(QIODevice::WriteOnly);
    QImageWriter writer(&file, "jpeg");
    writer.setProgressiveScanWrite(scans == JpegScans::Progressive);
    writer.setQuality(90);
    writer.write(image);
    return file.data().toStdString();
}

// The same progressive frame, with its colour sampled as often as its brightness, as pictures of
// the highest quality are written: its decoder holds twice the coefficients. The scans no longer
// match it.
inline std::string FullColour(std::string jpeg) {
    const std::size_t frame = jpeg.find("\xFF\xC2");
    if (frame != std::string::npos) {
        jpeg[frame + 11] = '\x11';
    }
    return jpeg;
}

}  // namespace tovrik
