/*
 * Turns a ROWS or COLS list into border positions in three steps: the text is read into
 * dimensions, the extent is shared out among them, and the sizes are stretched or shrunk into
 * running lines that fill it. Two further functions find an inner line near a point and keep a
 * moved one between its neighbours. Nothing is stored between calls.
 */
#include "html/frames/frame_sizes.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>

#include "platform/mul_div.h"
#include "platform/text.h"

namespace tovrik::html {
namespace {

using Unit = Dimension::Unit;

constexpr int kMaxPixels = 5000;
constexpr int kMaxPercent = 900;
constexpr int kMaxWeight = 99;

int ReadAmount(std::string_view digits, int limit) {
    int amount = 0;
    for (const char digit : digits) {
        if (!IsDigit(digit)) {
            break;
        }
        // Capping at every digit keeps the product within int, however long the number: with a
        // limit of 5000, "99999" goes 9, 99, 999, 5000, 5000.
        amount = std::min(amount * 10 + (digit - '0'), limit);
    }
    return std::max(amount, 1);
}

Dimension ReadDimension(std::string_view item) {
    // Whatever stands before the first digit or star is skipped, so "-30" reads as 30 pixels. An
    // item with neither, or with a star first, is one weight of 1.
    const std::size_t start = item.find_first_of("*0123456789");
    if (start == std::string_view::npos || item[start] == '*') {
        return {};
    }
    item.remove_prefix(start);
    const std::size_t mark = item.find_first_of("*%");
    if (mark == std::string_view::npos) {
        return {ReadAmount(item, kMaxPixels), Unit::Pixels};
    }
    if (item[mark] == '%') {
        return {ReadAmount(item, kMaxPercent), Unit::Percent};
    }
    return {ReadAmount(item, kMaxWeight), Unit::Weight};
}

int Sum(const std::vector<Dimension>& dims, Unit kind) {
    int sum = 0;
    for (const Dimension& dim : dims) {
        sum += dim.Kind == kind ? dim.Amount : 0;
    }
    return sum;
}

int Scale(int value, int numerator, int denominator) {
    return static_cast<int>(MulDiv(value, numerator, denominator));
}

}  // namespace

std::vector<Dimension> ReadDimensions(std::string_view text) {
    std::vector<Dimension> dims;
    while (dims.size() < kMaxSetChildren) {
        const std::size_t comma = text.find(',');
        // An empty item still counts: "10,,20" gives 10 pixels, a weight of 1 and 20 pixels, and
        // an empty text gives a single weight.
        dims.push_back(ReadDimension(text.substr(0, comma)));
        if (comma == std::string_view::npos) {
            break;
        }
        text.remove_prefix(comma + 1);
    }
    return dims;
}

std::vector<int> ShareExtent(const std::vector<Dimension>& dims, int extent) {
    const int pixelSum = Sum(dims, Unit::Pixels);
    const int percentSum = Sum(dims, Unit::Percent);
    const int weightSum = Sum(dims, Unit::Weight);

    const int forPixels = std::min(pixelSum, extent);
    const int forPercents = std::min(Scale(extent, percentSum, 100), extent - forPixels);
    // For "100,50%,*,2*" in 600 pixels, 100 go to pixels and 300 to percentages. The 200 left over
    // 3 weights make 66 each, so the sizes are 100, 300, 66 and 132. PlaceLines spreads the 2 that
    // remain.
    const int perWeight = weightSum == 0 ? 0 : (extent - forPixels - forPercents) / weightSum;

    std::vector<int> sizes;
    for (const Dimension& dim : dims) {
        switch (dim.Kind) {
            case Unit::Pixels:
                // "400,400" in 600 pixels shrinks to 300 each. The divisor is not 0 here, since a
                // pixel item was counted and ReadAmount gives at least 1.
                sizes.push_back(Scale(dim.Amount, forPixels, pixelSum));
                break;
            case Unit::Percent:
                sizes.push_back(Scale(dim.Amount, forPercents, percentSum));
                break;
            case Unit::Weight:
                sizes.push_back(dim.Amount * perWeight);
                break;
        }
    }
    return sizes;
}

std::vector<int> PlaceLines(const std::vector<int>& sizes, int extent) {
    const int total = std::accumulate(sizes.begin(), sizes.end(), 0);
    const int count = static_cast<int>(sizes.size());

    // Scaling the running sum lets no rounding add up, so the last child ends at the very edge.
    std::vector<int> lines = {0};
    int sum = 0;
    for (const int size : sizes) {
        sum += total == 0 ? 1 : size;
        lines.push_back(Scale(sum, extent, total == 0 ? count : total));
    }
    return lines;
}

std::optional<std::size_t> NearestLine(const std::vector<int>& lines, int position) {
    std::optional<std::size_t> nearest;
    int best = kBorderReach + 1;
    for (std::size_t i = 1; i + 1 < lines.size(); ++i) {
        const int distance = std::abs(position - lines[i]);
        if (distance < best || (nearest && distance == best && position >= lines[i])) {
            nearest = i;
            best = distance;
        }
    }
    return nearest;
}

int ConfineLine(const std::vector<int>& lines, std::size_t index, int position) {
    // The index must be that of an inner line. Each side keeps at least one pixel: between 0 and
    // 100, position 120 becomes 99. Neighbours less than 2 apart leave no room, and the line
    // stays, as clamp needs ordered bounds.
    const int first = lines[index - 1] + 1;
    const int last = lines[index + 1] - 1;
    return first <= last ? std::clamp(position, first, last) : lines[index];
}

}  // namespace tovrik::html
