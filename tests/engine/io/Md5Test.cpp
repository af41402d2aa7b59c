/*
 * Checks Md5 against published digests, in both its hex and its raw form. Most checks run twice,
 * once on text and once on the same bytes in a vector, so the two kinds of input cannot drift
 * apart.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/io/Md5.h"
#include "tests/engine/io/IoTestSupport.h"

namespace {

using engine::Md5;

TEST(Md5Test, KnownVectors) {
    struct Case {
        std::string text;
        const char* hex;
    };
    const Case cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
         "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
        {"中文", "a7bac2239fcdcb3a067903d8077c4a07"},  // digest of the UTF-8 bytes
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The expected digests are in lower case and compared as text, so the case of the hex
        // letters is part of the contract.
        EXPECT_EQ(Md5::Hex(c.text), c.hex);
        EXPECT_EQ(Md5::Hex(io_test::Bytes(c.text)), c.hex);
    }
}

TEST(Md5Test, DigestIsTheHexAsBytes) {
    Md5::Bytes digest = Md5::Digest(std::string_view("abc"));
    // These are the pairs of hex digits of the "abc" digest above, in order: "90" becomes 0x90,
    // "01" becomes 0x01.
    const Md5::Bytes expected = {0x90, 0x01, 0x50, 0x98, 0x3c, 0xd2, 0x4f, 0xb0,
                                 0xd6, 0x96, 0x3f, 0x7d, 0x28, 0xe1, 0x7f, 0x72};
    EXPECT_EQ(digest, expected);
    EXPECT_EQ(Md5::Digest(io_test::Bytes("abc")), expected);
}

TEST(Md5Test, EmbeddedZeroBytesCount) {
    // The length is given because building from the literal alone would stop at the zero byte and
    // leave just "a".
    const std::string withZero("a\0b", 3);
    EXPECT_NE(Md5::Hex(withZero), Md5::Hex("a"));
    EXPECT_EQ(Md5::Hex(withZero), Md5::Hex(io_test::Bytes(withZero)));
}

}  // namespace
