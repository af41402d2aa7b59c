/*
 * Checks gzip packing and unpacking on byte vectors: round trips, a stream made by another writer,
 * and the ways in which Decompress must refuse its input. Each refusal has the same contract: the
 * call returns false, the caller's output vector keeps its old contents, and a reason is logged.
 * The bad streams are made by cutting or altering good ones, so each differs from valid data in
 * one known place.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "engine/core/Log.h"
#include "engine/io/Gzip.h"
#include "tests/engine/io/IoTestSupport.h"

namespace {

using engine::Gzip;
using engine::LogLevel;
using io_test::Bytes;

// "hello, halvoran\n" as written by another gzip implementation (no name, no time).
const std::vector<uint8_t> kForeignStream = {0x1F, 0x8B, 0x08, 0x00, 0x00, 0x00, 0x00, 0x00, 0x02,
                                             0x03, 0xCB, 0x48, 0xCD, 0xC9, 0xC9, 0xD7, 0x51, 0xC8,
                                             0x48, 0xCC, 0x29, 0xCB, 0x2F, 0x4A, 0xCC, 0xE3, 0x02,
                                             0x00, 0x92, 0xFF, 0x51, 0x9E, 0x10, 0x00, 0x00, 0x00};

// The same seed gives the same bytes, so a failing run can be repeated. The low eight bits of each
// 32-bit draw are kept. Such data hardly compresses, which keeps the packed stream long.
std::vector<uint8_t> Noise(size_t size, uint32_t seed) {
    std::mt19937 gen(seed);
    std::vector<uint8_t> out(size);
    for (auto& b : out) b = static_cast<uint8_t>(gen());
    return out;
}

// Matches part of a log line, for tests that do not need the whole message to be exact.
bool HasDecompressError(const engine::LogCapture& log, const std::string& reason) {
    return log.Contains(LogLevel::Error, "Gzip decompress failed: " + reason);
}

TEST(GzipTest, RoundTripsEveryKindOfInput) {
    struct Case {
        const char* name;
        std::vector<uint8_t> data;
    };
    // Covers the edges of size and content: no bytes at all, input that itself begins with the
    // gzip magic and must still be packed, data that stays large, and a megabyte of zeros that
    // packs very small.
    const std::vector<Case> cases = {
        {"empty", {}},
        {"one byte", {0x00}},
        {"text", Bytes("存档长度 and some ascii")},
        {"starts like gzip", {0x1F, 0x8B, 0x08}},
        {"noise across many chunks", Noise(100'000, testing_support::RunSeed())},
        {"zeros that shrink to one chunk", std::vector<uint8_t>(1 << 20, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<uint8_t> packed = Gzip::Compress(c.data);
        // A gzip stream has at least a 10-byte header and an 8-byte trailer, so even empty input
        // packs to 18 bytes or more.
        ASSERT_GE(packed.size(), 18u);  // header and trailer of RFC 1952
        EXPECT_TRUE(Gzip::IsGzipHeader(packed));
        EXPECT_EQ(packed[2], 0x08);  // deflate
        // The stray byte must be gone afterwards: Decompress replaces the output and does not
        // append to it, which matters most in the empty case.
        std::vector<uint8_t> back = {0xAA};
        ASSERT_TRUE(Gzip::Decompress(packed, back));
        EXPECT_EQ(back, c.data);
    }
}

TEST(GzipTest, ReadsAStreamFromAnotherWriter) {
    std::vector<uint8_t> out;
    ASSERT_TRUE(Gzip::Decompress(kForeignStream, out));
    EXPECT_EQ(std::string(out.begin(), out.end()), "hello, halvoran\n");
}

TEST(GzipTest, TruncatedStreamIsRefusedWithAReason) {
    std::vector<uint8_t> packed = Gzip::Compress(Noise(20'000, 7));
    // The cuts fall before and inside the magic bytes, right after the 10-byte header, in the
    // middle of the data, just before the 8-byte trailer and one byte short of the end. Losing
    // only the last byte is enough for a refusal, even though all the data is there.
    for (size_t keep : {size_t{0}, size_t{1}, size_t{2}, size_t{10}, packed.size() / 2, packed.size() - 8,
                        packed.size() - 1}) {
        SCOPED_TRACE(keep);
        engine::LogCapture log;
        std::vector<uint8_t> out = {1, 2};
        EXPECT_FALSE(Gzip::Decompress(std::span(packed.data(), keep), out));
        EXPECT_EQ(out, (std::vector<uint8_t>{1, 2}));
        EXPECT_TRUE(log.HasExact(
            LogLevel::Error, "Gzip decompress failed: truncated stream (" + std::to_string(keep) + " bytes)"))
            << log.Dump();
    }
}

TEST(GzipTest, CorruptStreamIsRefusedWithZlibsReason) {
    struct Case {
        const char* name;
        std::vector<uint8_t> data;
        const char* reason;
    };
    std::vector<uint8_t> badCrc = kForeignStream;
    // The trailer is the last eight bytes: four of checksum, then four of length, low byte first.
    // This flips one bit in the first checksum byte, 0x92 to 0x93.
    badCrc[badCrc.size() - 8] ^= 0x01;
    std::vector<uint8_t> badLength = kForeignStream;
    // Changes the stored length from 16 to 17, while the text still unpacks to 16 bytes with a
    // good checksum.
    badLength[badLength.size() - 4] ^= 0x01;
    std::vector<uint8_t> badMethod = kForeignStream;
    // The third header byte names the compression method, and 8 (deflate) is the one that is
    // accepted.
    badMethod[2] = 0x07;
    std::vector<uint8_t> badBlock = kForeignStream;
    badBlock[10] = 0xFF;  // first deflate byte: reserved block type
    // The reasons after "corrupt data: " are zlib's own wording, so a zlib that words them
    // differently would fail here. The zlib-wrapped case shows that only the gzip format is taken,
    // although both formats carry deflate data.
    const std::vector<Case> cases = {
        {"crc", badCrc, "corrupt data: incorrect data check"},
        {"length", badLength, "corrupt data: incorrect length check"},
        {"method", badMethod, "corrupt data: unknown compression method"},
        {"block", badBlock, "corrupt data: invalid block type"},
        {"zlib wrapper",
         {0x78, 0x9C, 0x4B, 0x4C, 0x4A, 0x06, 0x00, 0x02, 0x4D, 0x01, 0x27},
         "corrupt data: incorrect header check"},
        {"plain text", Bytes("{\"not\": \"gzip\"}"), "corrupt data: incorrect header check"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::LogCapture log;
        std::vector<uint8_t> out = {9};
        EXPECT_FALSE(Gzip::Decompress(c.data, out));
        EXPECT_EQ(out, std::vector<uint8_t>{9});
        EXPECT_TRUE(log.HasExact(LogLevel::Error, std::string("Gzip decompress failed: ") + c.reason))
            << log.Dump();
    }
}

TEST(GzipTest, BytesAfterTheStreamAreRefused) {
    // The tail is first a single zero byte, then a second complete gzip stream. The gzip format
    // lets streams follow one another, but this reader accepts exactly one.
    for (const std::vector<uint8_t>& tail : {std::vector<uint8_t>{0x00}, kForeignStream}) {
        std::vector<uint8_t> data = kForeignStream;
        data.insert(data.end(), tail.begin(), tail.end());
        engine::LogCapture log;
        std::vector<uint8_t> out;
        EXPECT_FALSE(Gzip::Decompress(data, out));
        EXPECT_TRUE(out.empty());
        EXPECT_TRUE(HasDecompressError(log, "unexpected bytes after the gzip stream")) << log.Dump();
    }
}

TEST(GzipTest, OutputCapIsExactAndKeepsMemoryBounded) {
    const std::vector<uint8_t> data(10'000, 'x');
    const std::vector<uint8_t> packed = Gzip::Compress(data);
    std::vector<uint8_t> out;
    // A cap equal to the output size passes, so the limit is inclusive: 10000 bytes fit under a
    // cap of 10000, and 9999 is refused below.
    ASSERT_TRUE(Gzip::Decompress(packed, out, data.size()));
    EXPECT_EQ(out, data);

    for (size_t cap : {data.size() - 1, size_t{4096}, size_t{0}}) {
        SCOPED_TRACE(cap);
        engine::LogCapture log;
        std::vector<uint8_t> kept = {7};
        EXPECT_FALSE(Gzip::Decompress(packed, kept, cap));
        EXPECT_EQ(kept, std::vector<uint8_t>{7});
        EXPECT_TRUE(log.HasExact(LogLevel::Error,
                                 "Gzip decompress failed: output exceeds " + std::to_string(cap) + " bytes"))
            << log.Dump();
    }

    // A small stream that would blow up to a gigabyte stops at the cap.
    const std::vector<uint8_t> bomb = Gzip::Compress(std::vector<uint8_t>(64 << 20, 0));
    engine::LogCapture log;
    // The cap is 1 << 20 = 1048576 bytes, the number that the message must repeat.
    EXPECT_FALSE(Gzip::Decompress(bomb, out, 1 << 20));
    EXPECT_TRUE(HasDecompressError(log, "output exceeds 1048576 bytes")) << log.Dump();

    std::vector<uint8_t> empty;
    // Zero bytes of output do not exceed a cap of zero, so an empty stream still unpacks.
    EXPECT_TRUE(Gzip::Decompress(Gzip::Compress({}), empty, 0));
}

TEST(GzipTest, HeaderNeedsTwoMagicBytes) {
    struct Case {
        std::vector<uint8_t> bytes;
        bool expected;
    };
    // Exactly the first two bytes decide, in the order 0x1F, 0x8B. Shorter input is false, and the
    // bytes that follow are not looked at, so true does not promise a stream that can be read.
    for (const Case& c : std::vector<Case>{{{}, false},
                                           {{0x1F}, false},
                                           {{0x8B}, false},
                                           {{0x8B, 0x1F}, false},
                                           {{0x1F, 0x8C}, false},
                                           {{0x1F, 0x8B}, true},
                                           {{0x1F, 0x8B, 0x08, 0x00}, true}}) {
        EXPECT_EQ(Gzip::IsGzipHeader(c.bytes), c.expected) << c.bytes.size() << " bytes";
    }
}

}  // namespace
