#include "engine/byte_stream.h"

#include <algorithm>
#include <array>
#include <utility>

#include "platform/errors.h"

namespace tovrik {
namespace {

// A constant of the format, and no secret.
constexpr std::array<unsigned char, 16> kScrambleKey = {
    0x5A, 0xC3, 0x17, 0x8E, 0x2B, 0xF4, 0x69, 0xD0, 0x3D, 0xA6, 0x71, 0x9C, 0xE8, 0x45, 0xB2, 0x0F};

// `bytes` must be whole units of the key's length, which the compiler does in one step each.
void Scramble(std::span<char> bytes, std::size_t phase) {
    auto key = kScrambleKey;
    std::rotate(key.begin(), key.begin() + phase, key.end());
    for (std::size_t unit = 0; unit < bytes.size(); unit += key.size()) {
        for (std::size_t i = 0; i < key.size(); ++i) {
            bytes[unit + i] = static_cast<char>(bytes[unit + i] ^ key[i]);
        }
    }
}

}  // namespace

void Pump(const ByteSource& source, const ByteSink& sink) {
    for (std::string_view block = source(); !block.empty(); block = source()) {
        sink(block);
    }
}

ByteSource ReadRange(File& file, const std::string& path, std::uint64_t offset,
                     std::uint64_t length, std::span<char> buffer) {
    return [&file, &path, offset, end = offset + length, buffer]() mutable {
        const auto block = buffer.first(std::min<std::uint64_t>(buffer.size(), end - offset));
        if (!block.empty() && file.Read(offset, block) != block.size()) {
            throw EInOutError("read", path, "It has become shorter");
        }
        offset += block.size();
        return std::string_view(block.data(), block.size());
    };
}

ByteSink Scrambling(ByteSink sink) {
    return [sink = std::move(sink), phase = std::size_t{0},
            copy = std::string()](std::string_view block) mutable {
        constexpr std::size_t kUnit = kScrambleKey.size();
        copy = block;
        copy.resize((block.size() + kUnit - 1) / kUnit * kUnit);
        Scramble(copy, phase);
        phase = (phase + block.size()) % kUnit;
        sink(std::string_view(copy).substr(0, block.size()));
    };
}

}  // namespace tovrik
