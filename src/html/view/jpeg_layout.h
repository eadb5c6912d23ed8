#pragma once

// What a JPEG file asks of its decoder, read from its markers alone.

#include <cstdint>
#include <optional>

class QIODevice;

namespace tovrik::html {

struct JpegLayout {
    // What the decoder holds beside the picture while it reads it: the coefficients of every block,
    // when the picture comes in more than one scan. A picture of one scan is decoded a row at a
    // time, in a few rows' worth of memory.
    std::int64_t CoefficientBytes = 0;
    // The blocks of all scans together: each scan takes a pass over every block of its components,
    // however little it adds to them.
    std::int64_t BlocksDecoded = 0;
};

// Reads from where the device stands to the end of the picture. Nothing for a file that is no JPEG
// or whose markers end before its first scan.
std::optional<JpegLayout> ReadJpegLayout(QIODevice& file);

}  // namespace tovrik::html
