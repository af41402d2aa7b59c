/*
 * Encodes tiny PNG pictures with libpng and compares what Texture2D decodes from them with colours
 * worked out separately from the same samples. Each entry of Cases goes through Write, which makes
 * the file, and through Meanings, which gives the expected RGBA bytes without a decoder. The
 * loader is tried in both its forms: decoding at once, and decoding when the pixels are first
 * asked for. The remaining tests take the 8-bit RGBA entry to check the waiting form, including
 * its version, copies, use from several threads and damaged bytes.
 */
#include <gtest/gtest.h>
#include <png.h>

#include <array>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture2D.h"

namespace {

using engine::LogCapture;
using engine::LogLevel;
using engine::Texture2D;

// Three pixels do not fill whole bytes at depths below 8, so rows with padding bits are covered.
// Unequal sides reveal a swapped width and height.
constexpr int kW = 3, kH = 2;

// One PNG format and the samples of its 3x2 pixels (channels per pixel as the colour type has them, each
// at the file's depth).
struct PngCase {
    const char* name;
    int colorType;
    int depth;
    // Stored row by row and exactly kW * kH * channels long: Write and Meaning index it without a
    // bounds check.
    std::vector<uint16_t> samples;
    std::vector<png_color> palette = {};
    std::vector<uint8_t> paletteAlpha = {};        // tRNS of a palette
    std::optional<png_color_16> transparent = {};  // tRNS of grey or RGB
    bool interlaced = false;
};

// Grey and palette pictures both end in the default, as a palette pixel is a single index.
int Channels(int colorType) {
    switch (colorType) {
        case PNG_COLOR_TYPE_GRAY_ALPHA:
            return 2;
        case PNG_COLOR_TYPE_RGB:
            return 3;
        case PNG_COLOR_TYPE_RGB_ALPHA:
            return 4;
        default:
            return 1;
    }
}

// libpng calls this repeatedly with consecutive pieces of the file, so each is added behind the
// last. The io pointer is the vector that Write passed to png_set_write_fn.
void Append(png_structp png, png_bytep data, png_size_t n) {
    auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + n);
}

std::vector<uint8_t> Write(const PngCase& c) {
    const int channels = Channels(c.colorType);
    std::vector<std::vector<uint8_t>> rows(kH);
    for (int y = 0; y < kH; ++y) {
        auto& row = rows[y];
        // Rounded up to whole bytes: three 1-bit samples take (3 + 7) / 8 = 1, twelve 16-bit ones
        // take 24. The zero fill matters, as small samples are ORed in below.
        row.assign((kW * channels * c.depth + 7) / 8, 0);
        for (int i = 0; i < kW * channels; ++i) {
            uint16_t v = c.samples[static_cast<size_t>(y) * kW * channels + i];
            if (c.depth == 16) {
                // PNG stores 16-bit samples with the high byte first, so 0x1234 becomes 0x12,
                // 0x34.
                row[i * 2] = static_cast<uint8_t>(v >> 8);
                row[i * 2 + 1] = static_cast<uint8_t>(v);
            } else {
                int bit = i * c.depth;  // most significant bits first
                // At depth 2 the samples 0, 1, 2 are shifted by 6, 4 and 2, giving 0x18. At depth
                // 8 the shift is 0 and each sample fills its own byte.
                row[bit / 8] |= static_cast<uint8_t>(v << (8 - c.depth - bit % 8));
            }
        }
    }
    // png_write_image wants one pointer per row and, for an interlaced file, goes over them once
    // for each pass.
    std::vector<png_bytep> pointers;
    for (auto& r : rows) pointers.push_back(r.data());
    std::vector<uint8_t> out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_set_write_fn(png, &out, Append, nullptr);
    png_set_IHDR(png, info, kW, kH, c.depth, c.colorType,
                 c.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    // Palette and transparency have to be set before png_write_info, which writes the chunks that
    // come ahead of the pixels.
    if (!c.palette.empty()) png_set_PLTE(png, info, c.palette.data(), static_cast<int>(c.palette.size()));
    if (!c.paletteAlpha.empty())
        png_set_tRNS(png, info, c.paletteAlpha.data(), static_cast<int>(c.paletteAlpha.size()), nullptr);
    if (c.transparent) {
        png_color_16 t = *c.transparent;
        png_set_tRNS(png, info, nullptr, 0, &t);
    }
    png_write_info(png, info);
    png_write_image(png, pointers.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

// What a pixel means, by the PNG rules: samples widened to 8 bits (16-bit ones keep their high byte),
// palette entries looked up, the transparent colour (compared at the file's depth) clear.
std::array<uint8_t, 4> Meaning(const PngCase& c, int pixel) {
    const int channels = Channels(c.colorType);
    const uint16_t* s = c.samples.data() + static_cast<size_t>(pixel) * channels;
    // Scales by the largest value of the depth: at 2 bits, 1 becomes 1 * 255 / 3 = 85; at 4 bits,
    // 5 becomes 5 * 255 / 15 = 85. A 16-bit 0x12ff is cut to 0x12, not rounded.
    auto wide = [&](uint16_t v) {
        return static_cast<uint8_t>(c.depth == 16 ? v >> 8 : v * 255 / ((1 << c.depth) - 1));
    };
    switch (c.colorType) {
        case PNG_COLOR_TYPE_PALETTE: {
            png_color p = c.palette[s[0]];
            // The alpha table may be shorter than the palette, and entries past its end are
            // opaque. With {255, 0}, index 1 is clear and index 2 gets 255.
            uint8_t a = s[0] < c.paletteAlpha.size() ? c.paletteAlpha[s[0]] : 255;
            return {p.red, p.green, p.blue, a};
        }
        case PNG_COLOR_TYPE_GRAY: {
            // Compares the raw sample before widening, so 16-bit values that differ just in the
            // low byte stay apart.
            uint8_t a = c.transparent && c.transparent->gray == s[0] ? 0 : 255;
            return {wide(s[0]), wide(s[0]), wide(s[0]), a};
        }
        case PNG_COLOR_TYPE_GRAY_ALPHA:
            return {wide(s[0]), wide(s[0]), wide(s[0]), wide(s[1])};
        case PNG_COLOR_TYPE_RGB: {
            bool clear = c.transparent && c.transparent->red == s[0] && c.transparent->green == s[1] &&
                         c.transparent->blue == s[2];
            return {wide(s[0]), wide(s[1]), wide(s[2]), static_cast<uint8_t>(clear ? 0 : 255)};
        }
        default:
            return {wide(s[0]), wide(s[1]), wide(s[2]), wide(s[3])};
    }
}

png_color_16 Grey(uint16_t v) {
    png_color_16 c{};
    c.gray = v;
    return c;
}

png_color_16 Rgb(uint16_t r, uint16_t g, uint16_t b) {
    png_color_16 c{};
    c.red = r, c.green = g, c.blue = b;
    return c;
}

const std::vector<png_color> kPalette = {{10, 20, 30}, {200, 100, 0}, {0, 255, 128}, {255, 255, 255}};

// Adding an entry is enough to have a format tested in both loading forms. The entry named "RGBA
// 8-bit" is also looked up by Rgba, so renaming it means changing both.
std::vector<PngCase> Cases() {
    return {
        {"grey 1-bit", PNG_COLOR_TYPE_GRAY, 1, {0, 1, 0, 1, 1, 0}},
        {"grey 2-bit", PNG_COLOR_TYPE_GRAY, 2, {0, 1, 2, 3, 2, 1}},
        {"grey 4-bit", PNG_COLOR_TYPE_GRAY, 4, {0, 5, 15, 9, 1, 14}},
        {"grey 8-bit", PNG_COLOR_TYPE_GRAY, 8, {0, 7, 128, 255, 7, 64}},
        {"grey 16-bit", PNG_COLOR_TYPE_GRAY, 16, {0, 0x12ff, 0x8000, 0xffff, 0x00ff, 0x4321}},
        {"grey, one value transparent", PNG_COLOR_TYPE_GRAY, 8, {0, 7, 128, 255, 7, 64}, {}, {}, Grey(7)},
        {"grey and alpha", PNG_COLOR_TYPE_GRAY_ALPHA, 8, {0, 255, 7, 0, 128, 64, 255, 128, 9, 9, 50, 200}},
        {"RGB 8-bit",
         PNG_COLOR_TYPE_RGB,
         8,
         {255, 0, 0, 0, 255, 0, 0, 0, 255, 1, 2, 3, 250, 128, 7, 9, 9, 9}},
        {"RGB 16-bit",
         PNG_COLOR_TYPE_RGB,
         16,
         {0xffff, 0, 0x1234, 0, 0xff00, 0, 0x00ff, 0x8080, 0xffff, 1, 2, 3, 0xabcd, 0x1200, 7, 9, 9, 0x9999}},
        {"RGB, one colour transparent",
         PNG_COLOR_TYPE_RGB,
         8,
         {255, 0, 0, 1, 2, 3, 0, 0, 255, 1, 2, 3, 250, 128, 7, 1, 2, 4},
         {},
         {},
         Rgb(1, 2, 3)},
        // Only the whole 16-bit value is transparent, not every one that shares its high byte.
        {"RGB 16-bit, one colour transparent",
         PNG_COLOR_TYPE_RGB,
         16,
         {0x1234, 2, 3, 0x12ff, 2, 3, 0, 0, 0, 0x1234, 2, 3, 1, 1, 1, 0x1234, 2, 4},
         {},
         {},
         Rgb(0x1234, 2, 3)},
        {"palette 2-bit", PNG_COLOR_TYPE_PALETTE, 2, {0, 1, 2, 3, 2, 1}, kPalette},
        {"palette, one entry transparent", PNG_COLOR_TYPE_PALETTE, 8, {0, 1, 2, 3, 2, 1}, kPalette, {255, 0}},
        {"palette, entries translucent",
         PNG_COLOR_TYPE_PALETTE,
         8,
         {0, 1, 2, 3, 2, 1},
         kPalette,
         {128, 255, 0, 10}},
        {"RGBA 8-bit", PNG_COLOR_TYPE_RGB_ALPHA, 8, {255, 0, 0, 255, 0,   255, 0, 128, 0, 0, 255, 0,
                                                     1,   2, 3, 4,   250, 128, 7, 200, 9, 9, 9,   9}},
        {"RGBA 16-bit", PNG_COLOR_TYPE_RGB_ALPHA, 16, {0xffff, 0,      0,      0xffff, 0,      0xff00,
                                                       0,      0x80ff, 0,      0,      0xffff, 0,
                                                       0x0102, 0x0203, 0x0304, 0x0405, 0xfa00, 0x8000,
                                                       0x0700, 0xc8ff, 9,      0x900,  0x909,  0x999}},
        {"RGBA 8-bit, interlaced",
         PNG_COLOR_TYPE_RGB_ALPHA,
         8,
         {255, 0, 0, 255, 0, 255, 0, 128, 0, 0, 255, 0, 1, 2, 3, 4, 250, 128, 7, 200, 9, 9, 9, 9},
         {},
         {},
         {},
         true},
    };
}

// Gives six pixels of four bytes, 24 in all, in the row order and RGBA layout that pixels() is
// compared in.
std::vector<uint8_t> Meanings(const PngCase& c) {
    std::vector<uint8_t> out;
    for (int i = 0; i < kW * kH; ++i) {
        auto m = Meaning(c, i);
        out.insert(out.end(), m.begin(), m.end());
    }
    return out;
}

TEST(Texture2DPng, EveryFormatDecodesToItsColoursNowOrOnUse) {
    for (const PngCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        std::vector<uint8_t> bytes = Write(c);
        std::vector<uint8_t> expected = Meanings(c);

        auto now = Texture2D::FromPngBytes(bytes, c.name);
        ASSERT_TRUE(now);
        EXPECT_EQ(now->width(), kW);
        EXPECT_EQ(now->height(), kH);
        EXPECT_TRUE(now->IsDecoded());
        EXPECT_EQ(now->pixels(), expected);

        auto later = Texture2D::FromPngBytesOnUse(bytes, c.name);
        ASSERT_TRUE(later);
        EXPECT_EQ(later->width(), kW);
        EXPECT_EQ(later->height(), kH);
        // Has to be asked before pixels(), which does the decoding.
        EXPECT_FALSE(later->IsDecoded());
        EXPECT_EQ(later->pixels(), expected);
        EXPECT_TRUE(later->IsDecoded());
    }
}

// Looks the entry up once and keeps it, so the returned reference stays valid for the whole run.
// Without a match the case would be empty, with no samples for Write to read.
const PngCase& Rgba() {
    static const PngCase c = [] {
        for (auto& c : Cases())
            if (std::string(c.name) == "RGBA 8-bit") return c;
        return PngCase{};
    }();
    return c;
}

TEST(Texture2DOnUse, KnowsItsSizeAtOnceAndDecodesWhenItsPixelsAreFirstAskedFor) {
    auto texture = Texture2D::FromPngBytesOnUse(Write(Rgba()), "pic");
    ASSERT_TRUE(texture);
    // Making a sprite needs the texture's size but not its pixels, so the picture is still waiting
    // afterwards.
    auto sprite = engine::Sprite::FromTexture(texture);
    EXPECT_EQ(sprite->rect().width, kW);
    EXPECT_EQ(sprite->rect().height, kH);
    EXPECT_FALSE(texture->IsDecoded());

    // A hit test reads alpha: the first texel read decodes the picture, which is no change of pixels.
    EXPECT_EQ(texture->GetPixel(1, 0), (engine::Color{0, 1, 0, 128 / 255.0f}));
    EXPECT_TRUE(texture->IsDecoded());
    // The version counts changes of pixels, so it stays 0 through decoding and becomes 1 after the
    // SetPixel below.
    EXPECT_EQ(texture->version(), 0u);
    EXPECT_EQ(texture->pixels(), Meanings(Rgba()));

    // A change of a waiting picture changes its decoded pixels, no other.
    auto changed = Texture2D::FromPngBytesOnUse(Write(Rgba()), "pic");
    changed->SetPixel(0, 0, engine::Color::Black());
    std::vector<uint8_t> expected = Meanings(Rgba());
    // Only the first pixel differs: opaque red 255, 0, 0, 255 becomes opaque black.
    expected[0] = expected[1] = expected[2] = 0, expected[3] = 255;
    EXPECT_EQ(changed->pixels(), expected);
    EXPECT_EQ(changed->version(), 1u);

    // A copy of a waiting picture has its pixels.
    auto waiting = Texture2D::FromPngBytesOnUse(Write(Rgba()), "pic");
    Texture2D copy = *waiting;
    EXPECT_TRUE(copy.IsDecoded());
    EXPECT_EQ(copy.pixels(), Meanings(Rgba()));
}

TEST(Texture2DOnUse, ThreadsAskingAtOnceShareOneDecoding) {
    auto texture = Texture2D::FromPngBytesOnUse(Write(Rgba()), "pic");
    // Sized in advance so that each thread writes to its own element and needs no lock for it.
    std::vector<const uint8_t*> seen(8);
    std::vector<std::thread> threads;
    for (size_t i = 0; i < seen.size(); ++i)
        threads.emplace_back([&, i] { seen[i] = texture->pixels().data(); });
    for (auto& t : threads) t.join();
    // Equal addresses mean that the threads got one shared buffer, not separate buffers with equal
    // contents.
    for (const uint8_t* p : seen) EXPECT_EQ(p, texture->pixels().data());
    EXPECT_EQ(texture->pixels(), Meanings(Rgba()));
}

TEST(Texture2DOnUse, BytesThatAreNoPictureFailAtOnceWithTheReason) {
    std::vector<uint8_t> good = Write(Rgba());
    std::vector<uint8_t> damagedHeader = good;
    // The width is stored high byte first at offsets 16 to 19, after the 8-byte signature and the
    // chunk's length and type. Flipping this bit turns 3 into 259, which the stored checksum no
    // longer fits.
    damagedHeader[18] ^= 1;  // a bit of the width, under the header's checksum
    std::string text = "not a picture";
    struct Bad {
        const char* name;
        std::vector<uint8_t> bytes;
        std::string reason;
    };
    for (const Bad& bad : std::vector<Bad>{{"text", {text.begin(), text.end()}, "not a PNG file"},
                                           {"empty", {}, "not a PNG file"},
                                           {"damaged header", damagedHeader, "the PNG header is damaged"}}) {
        SCOPED_TRACE(bad.name);
        LogCapture log;
        EXPECT_FALSE(Texture2D::FromPngBytesOnUse(bad.bytes, "pics/bad.png"));
        EXPECT_FALSE(Texture2D::FromPngBytes(bad.bytes, "pics/bad.png"));
        // One error comes from each of the two loaders, so the waiting form also checks signature
        // and header when it is created.
        EXPECT_EQ(log.Count(LogLevel::Error, "Texture"), 2);
        EXPECT_TRUE(log.HasExact(LogLevel::Error, "Texture pics/bad.png: cannot be decoded: " + bad.reason));
    }
}

TEST(Texture2DOnUse, PixelsThatDoNotDecodeAreLoggedOnceAndLeaveItTransparent) {
    std::vector<uint8_t> cut = Write(Rgba());
    // The closing IEND chunk takes 12 bytes, so cutting 20 also removes the checksum of the pixel
    // chunk and the last 4 bytes of its data.
    cut.resize(cut.size() - 20);  // into the pixel data
    const std::vector<uint8_t> clear(static_cast<size_t>(kW) * kH * 4, 0);
    {
        LogCapture log;
        auto texture = Texture2D::FromPngBytesOnUse(cut, "pics/cut.png");
        ASSERT_TRUE(texture);
        // The header is whole, so creation succeeds and nothing is reported until the pixels are
        // asked for.
        EXPECT_EQ(log.Count(LogLevel::Error, "Texture"), 0);
        EXPECT_EQ(texture->pixels(), clear);
        EXPECT_EQ(texture->GetPixel(0, 0), engine::Color::Clear());
        // The failure is remembered: another try returns false and adds no second error.
        EXPECT_FALSE(texture->Decode());
        ASSERT_EQ(log.Count(LogLevel::Error, "Texture"), 1);
        EXPECT_TRUE(log.Contains(LogLevel::Error, "Texture pics/cut.png: cannot be decoded: "));
    }
    {
        // Off the main thread the reason is handed back instead.
        LogCapture log;
        auto texture = Texture2D::FromPngBytesOnUse(cut, "pics/cut.png");
        std::string error;
        EXPECT_FALSE(texture->Decode(&error));
        // Searching backwards from position 0 can match only at the start, so a result of 0 means
        // that error begins with this prefix.
        EXPECT_EQ(error.rfind("Texture pics/cut.png: cannot be decoded: ", 0), 0u) << error;
        EXPECT_EQ(log.Count(LogLevel::Error, "Texture"), 0);
        EXPECT_EQ(texture->pixels(), clear);
    }
}

}  // namespace
