/*
 * Tests the LZW coder against a second, simple one: PlainCodes turns data into codes and PackCodes
 * turns codes into the stream. ExpectRoundTrip demands the same stream from the fast coder and
 * expands it again, with the data cut into blocks of a given size. Other tests pack lists of codes
 * made by hand, which also gives them damaged streams.
 */
#include "engine/lzw.h"

#include <algorithm>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/book_fixture.h"

namespace tovrik {
namespace {

constexpr unsigned kClear = 256;
constexpr unsigned kEnd = 257;
constexpr std::size_t kCodesPerDictionary = 3839;

// The format done the slow and plain way, for the fast coder to agree with.

std::vector<unsigned> PlainCodes(std::string_view data) {
    // For "aaa" the codes are 256, 97, 258, 257: the second a enters the pair (a, a) as 258, and
    // the third extends the prefix to that entry.
    std::vector<unsigned> codes = {kClear};
    std::map<std::pair<unsigned, char>, unsigned> dictionary;
    std::optional<unsigned> prefix;
    for (const char c : data) {
        if (prefix) {
            const auto code = static_cast<unsigned>(258 + dictionary.size());
            const auto [entry, isNew] = dictionary.try_emplace({*prefix, c}, code);
            if (!isNew) {
                prefix = entry->second;
                continue;
            }
            codes.push_back(*prefix);
            // Code 4096 would need a thirteenth bit. Its entry was just made but is dropped before
            // use, so a full dictionary spans the codes 258 to 4096, which makes 3839 codes
            // between two clears.
            if (code == 4096) {
                codes.push_back(kClear);
                dictionary.clear();
            }
        }
        prefix = static_cast<unsigned char>(c);
    }
    if (prefix) {
        codes.push_back(*prefix);
    }
    codes.push_back(kEnd);
    return codes;
}

std::string PackCodes(const std::vector<unsigned>& codes) {
    std::string stream;
    std::size_t bits = 0;
    int sinceClear = 0;
    for (const unsigned code : codes) {
        // The width follows the count of codes since the last clear, this one included: the first
        // 255 take 9 bits, the 256th takes 10. The end code is not counted and so causes no
        // widening. A clear resets the count only after it is written, in the old width.
        sinceClear += code == kEnd ? 0 : 1;
        const int width = 9 + (sinceClear >= 256) + (sinceClear >= 768) + (sinceClear >= 1792);
        for (int bit = 0; bit < width; ++bit, ++bits) {
            // Bits fill each byte from the lowest up. Codes 256 and 257 alone set bits 8, 9 and
            // 17, which gives 00 03 02, and the closing zero byte follows.
            stream.resize(bits / 8 + 1);
            stream.back() = static_cast<char>(stream.back() | (code >> bit & 1) << bits % 8);
        }
        sinceClear = code == kClear ? 0 : sinceClear;
    }
    return stream + '\0';
}

ByteSource InBlocks(std::string_view bytes, std::size_t blockSize) {
    // The view shrinks with each call and yields an empty block once all is handed out. The bytes
    // are not copied and must outlive the source.
    return [bytes, blockSize]() mutable {
        const std::string_view block = bytes.substr(0, blockSize);
        bytes.remove_prefix(block.size());
        return block;
    };
}

class Lzw : public testing::Test {
protected:
    std::string Compress(std::string_view data, std::size_t blockSize = kBlockSize) {
        const ByteSource source = InBlocks(data, blockSize);
        std::string stream;
        Coder.CompressBuffer(source());
        Coder.CompressFile(source, [&](std::string_view bytes) { stream += bytes; });
        return stream;
    }

    bool Expand(std::string_view stream, std::size_t size, std::size_t blockSize = kBlockSize) {
        Expanded.clear();
        return Coder.Expand(InBlocks(stream, blockSize), size,
                            [this](std::string_view bytes) { Expanded += bytes; });
    }

    void ExpectRoundTrip(const std::string& data, std::size_t blockSize) {
        SCOPED_TRACE(testing::Message() << data.size() << " bytes in blocks of " << blockSize);
        const std::string stream = PackCodes(PlainCodes(data));
        EXPECT_EQ(Coder.CompressBuffer(data), stream.size());
        EXPECT_TRUE(Compress(data, blockSize) == stream);
        EXPECT_TRUE(Expand(stream, data.size(), blockSize));
        EXPECT_TRUE(Expanded == data);
    }

    tLZWEngine Coder;
    std::string Expanded;
};

TEST_F(Lzw, WritesTheKnownStreams) {
    EXPECT_EQ(Compress(""), FromHex("00030200"));
    EXPECT_EQ(Compress("abc"), FromHex("00c38819131000"));
    EXPECT_EQ(Compress("aaa"), PackCodes({kClear, 'a', 258, kEnd}));
}

TEST_F(Lzw, AgreesWithThePlainCoderHoweverTheBlocksFall) {
    for (const std::string& data :
         {std::string(), std::string(70'000, '\0'), RandomBytes(20'000), RandomBytes(200'000, 3)}) {
        for (const std::size_t blockSize : {std::size_t{1}, std::size_t{11}, kBlockSize}) {
            ExpectRoundTrip(data, blockSize);
        }
    }
}

TEST_F(Lzw, MayEndWhereTheCodesWidenOrTheDictionaryFills) {
    // No pair of bytes comes twice, so each byte is a code.
    std::string data;
    for (unsigned i = 0; i < 4096; ++i) {
        // Each run of 256 has an odd step of its own, 1, 3, 5 up to 31, and so passes through all
        // byte values once; a pair with the same difference cannot return in another run.
        data += static_cast<char>(i * (i / 256 * 2 + 1));
    }
    ASSERT_EQ(PlainCodes(data).size(), data.size() + 3);
    for (const std::size_t edge :
         {std::size_t{255}, std::size_t{767}, std::size_t{1791}, kCodesPerDictionary}) {
        for (std::size_t size = edge - 1; size <= edge + 2; ++size) {
            ExpectRoundTrip(data.substr(0, size), kBlockSize);
        }
    }
}

TEST_F(Lzw, HasRoomForTheLongestStringsBehindUnflushedOutput) {
    std::vector<unsigned> codes;
    std::size_t size = 0;
    for (const unsigned longest : {361U, unsigned{kCodesPerDictionary}}) {
        codes.insert(codes.end(), {kClear, 'a'});
        for (unsigned length = 2; length <= longest; ++length) {
            // Each code names the entry that it is itself completing: 258 is aa, 259 is aaa. The
            // lengths 1 to 361 add up to 65,341 bytes, and length 3839 uses code 4095, the last of
            // 12 bits.
            codes.push_back(256 + length);
        }
        size += longest * (longest + 1) / 2;
    }
    codes.push_back(kEnd);
    EXPECT_TRUE(Expand(PackCodes(codes), size));
    EXPECT_TRUE(Expanded == std::string(size, 'a'));
}

TEST_F(Lzw, RefusesDamagedStreams) {
    // Between the clear and the end stand 3840 letters, one more than may come before the next
    // clear.
    std::vector<unsigned> overfull(kCodesPerDictionary + 3, 'a');
    overfull.front() = kClear;
    overfull.back() = kEnd;
    // Delivered is what reaches the sink before the refusal. After a and b only 258 exists and 259
    // is being made, so 260 is out of reach. The eight codes without an end fill 72 bits exactly,
    // and the closing zero byte is too short for another code.
    const struct {
        const char* Damage;
        std::vector<unsigned> Codes;
        std::size_t Size;
        std::string Delivered;
    } cases[] = {
        {"no clear code first", {'a', kEnd}, 1, ""},
        {"a string after a clear", {kClear, 'a', 'b', kClear, 258, kEnd}, 4, "ab"},
        {"a clear after a clear", {kClear, kClear, 'a', kEnd}, 1, ""},
        {"one above the next free code", {kClear, 'a', 'b', 260, kEnd}, 4, "ab"},
        {"far above it", {kClear, 'a', 'b', 300}, 2, "ab"},
        {"no end code", {kClear, 'a', 'b', 'c', 'd', 'e', 'f', 'g'}, 7, "abcdefg"},
        {"too few bytes", {kClear, 'a', kEnd}, 2, "a"},
        {"too many bytes", {kClear, 'a', 258, kEnd}, 2, ""},
        {"a full dictionary", overfull, kCodesPerDictionary + 1,
         std::string(kCodesPerDictionary, 'a')},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(Expand(PackCodes(c.Codes), c.Size)) << c.Damage;
        EXPECT_EQ(Expanded, c.Delivered) << c.Damage;
    }
    EXPECT_FALSE(Expand("", 0));
}

}  // namespace
}  // namespace tovrik
