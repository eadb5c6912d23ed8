#include "html/view/jpeg_layout.h"

#include <algorithm>
#include <vector>

#include <QIODevice>

namespace tovrik::html {
namespace {

constexpr int kBlockSide = 8;
// 64 coefficients of 16 bits.
constexpr std::int64_t kBytesPerBlock = 128;
// Far past any bound on the work, and far from the end of the integer.
constexpr std::int64_t kMostBlocks = std::int64_t{1} << 60;

// A frame header's components, in the order of the header.
struct Component {
    int Id = 0;
    int Horizontal = 1;  // sampling factors
    int Vertical = 1;
};

struct Frame {
    int Width = 0;
    int Height = 0;
    bool Progressive = false;
    std::vector<Component> Components;
};

// The device's bytes, one at a time, through a buffer of its own.
class ByteReader {
public:
    explicit ByteReader(QIODevice& file) : File(file) {}

    std::optional<std::uint8_t> Next() {
        if (At == Buffer.size() && !Fill()) {
            return std::nullopt;
        }
        return static_cast<std::uint8_t>(Buffer[At++]);
    }

    // A marker segment's contents, after its length; nothing when the file ends first.
    std::optional<QByteArray> Segment() {
        const auto high = Next();
        const auto low = Next();
        if (!high || !low || (*high << 8 | *low) < 2) {
            return std::nullopt;
        }
        QByteArray segment;
        for (int left = (*high << 8 | *low) - 2; left > 0; --left) {
            const auto byte = Next();
            if (!byte) {
                return std::nullopt;
            }
            segment.append(static_cast<char>(*byte));
        }
        return segment;
    }

private:
    bool Fill() {
        Buffer = File.read(64 << 10);
        At = 0;
        return !Buffer.isEmpty();
    }

    QIODevice& File;
    QByteArray Buffer;
    qsizetype At = 0;
};

int Byte(const QByteArray& bytes, qsizetype at) {
    return at < bytes.size() ? static_cast<std::uint8_t>(bytes[at]) : 0;
}

std::optional<Frame> ReadFrame(const QByteArray& segment, int marker) {
    Frame frame;
    frame.Height = Byte(segment, 1) << 8 | Byte(segment, 2);
    frame.Width = Byte(segment, 3) << 8 | Byte(segment, 4);
    const int count = Byte(segment, 5);
    if (segment.size() < 6 + 3 * count) {
        return std::nullopt;
    }
    // Of the frames that start a picture, these four are read scan after scan.
    frame.Progressive = marker == 0xC2 || marker == 0xC6 || marker == 0xCA || marker == 0xCE;
    for (int component = 0; component < count; ++component) {
        const int sampling = Byte(segment, 7 + 3 * component);
        frame.Components.push_back({Byte(segment, 6 + 3 * component), std::max(sampling >> 4, 1),
                                    std::max(sampling & 15, 1)});
    }
    return frame;
}

// The blocks of one component, padded to whole groups of its sampling factors as the decoder
// keeps them.
std::int64_t BlocksOf(const Frame& frame, const Component& component) {
    int widest = 1;
    int tallest = 1;
    for (const Component& other : frame.Components) {
        widest = std::max(widest, other.Horizontal);
        tallest = std::max(tallest, other.Vertical);
    }
    const auto blocks = [](std::int64_t pixels, int factor, int largest) {
        const std::int64_t side = std::int64_t{kBlockSide} * largest;
        const std::int64_t count = (pixels * factor + side - 1) / side;
        return (count + factor - 1) / factor * factor;
    };
    return blocks(frame.Width, component.Horizontal, widest) *
           blocks(frame.Height, component.Vertical, tallest);
}

std::int64_t BlocksOfScan(const Frame& frame, const QByteArray& scan) {
    std::int64_t blocks = 0;
    const int count = Byte(scan, 0);
    for (int index = 0; index < count; ++index) {
        const int id = Byte(scan, 1 + 2 * index);
        for (const Component& component : frame.Components) {
            blocks += component.Id == id ? BlocksOf(frame, component) : 0;
        }
    }
    return blocks;
}

// Skips the data of a scan: a marker there begins with 0xFF and a byte that is neither 0 (a
// stuffed 0xFF) nor a restart marker. Gives the marker that ends it.
std::optional<int> SkipScanData(ByteReader& bytes) {
    auto byte = bytes.Next();
    while (byte) {
        if (*byte != 0xFF) {
            byte = bytes.Next();
            continue;
        }
        byte = bytes.Next();
        while (byte && *byte == 0xFF) {
            byte = bytes.Next();
        }
        if (byte && *byte != 0 && (*byte < 0xD0 || *byte > 0xD7)) {
            return *byte;
        }
    }
    return std::nullopt;
}

bool StartsFrame(int marker) {
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// A marker without a segment: a restart, or the one for private use.
bool StandsAlone(int marker) {
    return marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7);
}

std::optional<int> NextMarker(ByteReader& bytes) {
    auto byte = bytes.Next();
    while (byte && *byte != 0xFF) {
        byte = bytes.Next();
    }
    while (byte && *byte == 0xFF) {
        byte = bytes.Next();
    }
    return byte ? std::optional<int>(*byte) : std::nullopt;
}

// What the segments have told so far.
struct Walk {
    std::optional<Frame> FirstFrame;
    int Scans = 0;
    std::int64_t BlocksDecoded = 0;

    // False for a file that cannot be a JPEG.
    bool Take(int marker, const QByteArray& segment) {
        if (StartsFrame(marker) && !FirstFrame) {
            FirstFrame = ReadFrame(segment, marker);
            return FirstFrame.has_value();
        }
        if (marker != 0xDA) {
            return true;
        }
        if (!FirstFrame) {
            return false;
        }
        // A first scan without every component leaves the others for later ones.
        const auto components = static_cast<int>(FirstFrame->Components.size());
        if (++Scans == 1 && Byte(segment, 0) < components) {
            FirstFrame->Progressive = true;
        }
        // A file of many scans, each of the most components, could count past any integer.
        BlocksDecoded = std::min(BlocksDecoded + BlocksOfScan(*FirstFrame, segment), kMostBlocks);
        return true;
    }
};

}  // namespace

std::optional<JpegLayout> ReadJpegLayout(QIODevice& file) {
    ByteReader bytes(file);
    if (bytes.Next() != 0xFF || bytes.Next() != 0xD8) {
        return std::nullopt;
    }
    Walk walk;
    for (auto marker = NextMarker(bytes); marker && *marker != 0xD9;) {
        if (StandsAlone(*marker)) {
            marker = NextMarker(bytes);
            continue;
        }
        const auto segment = bytes.Segment();
        if (!segment) {
            break;
        }
        if (!walk.Take(*marker, *segment)) {
            return std::nullopt;
        }
        marker = *marker == 0xDA ? SkipScanData(bytes) : NextMarker(bytes);
    }
    if (walk.Scans == 0) {
        return std::nullopt;
    }
    JpegLayout layout{.BlocksDecoded = walk.BlocksDecoded};
    if (walk.FirstFrame->Progressive) {
        for (const Component& component : walk.FirstFrame->Components) {
            layout.CoefficientBytes += BlocksOf(*walk.FirstFrame, component) * kBytesPerBlock;
        }
    }
    return layout;
}

}  // namespace tovrik::html
