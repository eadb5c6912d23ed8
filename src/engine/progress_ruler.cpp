#include "engine/progress_ruler.h"

#include <algorithm>
#include <iterator>
#include <string_view>

namespace tovrik {
namespace {

constexpr std::string_view kScale[] = {"├", "┴", "┴", "┴", "┴", "┼", "┴", "┴", "┴", "┴", "┤"};
constexpr std::string_view kBlock = "█";

std::string RulerWithBlocks(std::uint64_t blocks) {
    std::string ruler;
    for (std::size_t i = 0; i < std::size(kScale); ++i) {
        ruler += i < blocks ? kBlock : kScale[i];
    }
    return ruler;
}

}  // namespace

std::string EmptyProgressRuler() {
    return RulerWithBlocks(0);
}

std::string MakeProgressRuler(std::uint64_t position, std::uint64_t size) {
    size = std::max<std::uint64_t>(size, 1);
    const std::uint64_t tenths = 10 * position / size;
    // The next block appears when more than four fifths of its stretch are behind us.
    const bool nearlyNext = 5 * (10 * position % size) > 4 * size;
    return RulerWithBlocks(tenths + (nearlyNext ? 2 : 1));
}

}  // namespace tovrik
