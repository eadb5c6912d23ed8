/*
 * Checks that names are packed to the expected bytes, come back unchanged, and are refused when
 * they do not fit.
 */
#include "engine/name_packer.h"

#include <gtest/gtest.h>

#include "engine/book_fixture.h"

namespace tovrik {
namespace {

TEST(NamePacker, GivesEachCharacterItsCodes) {
    EXPECT_EQ(PackName(""), "");
    EXPECT_EQ(PackName("c"), FromHex("fb"));
    EXPECT_EQ(PackName("u,EPG\"0+"), FromHex("0cfc0dfd0efe0fef"));
    EXPECT_EQ(PackName("#"), FromHex("ff23"));
    EXPECT_EQ(PackName("t\xE9"), FromHex("f19ffe"));
}

TEST(NamePacker, UnpacksEveryByteInEitherHalf) {
    for (int byte = 0; byte < 256; ++byte) {
        const char c = static_cast<char>(byte);
        const std::string text = {c, 'e', c};
        EXPECT_EQ(UnpackName(PackName(text).value()), text) << byte;
    }
    EXPECT_EQ(UnpackName(FromHex("f13f")), "t") << "an unfinished character is dropped";
}

TEST(NamePacker, RefusesWhatItCannotStoreWhole) {
    // Z packs to one byte and # to two, so 255 of Z just fit while 254 of Z and a # make 256.
    EXPECT_EQ(PackName(std::string(255, 'Z')).value().size(), 255U);
    EXPECT_EQ(PackName(std::string(254, 'Z') + '#'), std::nullopt);
    EXPECT_EQ(PackName(std::string(256, 'e')), std::nullopt);
}

}  // namespace
}  // namespace tovrik
