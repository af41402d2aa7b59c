/*
 * Builds small WAV files in memory and checks what the clip loader makes of them: name, length,
 * rate, channel count and sample count. Wav writes the bytes, which reach the loader through a
 * temporary file or straight from memory. The failure cases pair a null result with a captured log
 * line, and silent clips are checked for having a length but no data.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "tests/support/TestSupport.h"

namespace {

using engine::AudioClip;

// A canonical PCM WAV file.
std::vector<uint8_t> Wav(int rate, int channels, int bits, int frames) {
    // One frame holds one sample for each channel, so 16-bit stereo takes 2 * 16 / 8 = 4 bytes.
    int bytesPerFrame = channels * bits / 8;
    uint32_t dataBytes = static_cast<uint32_t>(frames * bytesPerFrame);
    std::vector<uint8_t> out;
    // WAV stores its numbers with the lowest byte first, whatever the byte order of the machine
    // running the test.
    auto u32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
    };
    auto u16 = [&](uint16_t v) {
        out.push_back(static_cast<uint8_t>(v));
        out.push_back(static_cast<uint8_t>(v >> 8));
    };
    auto tag = [&](const char* t) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(t[i]));
    };
    tag("RIFF");
    // The RIFF size leaves out its own 8-byte chunk header: 2000 frames of 16-bit mono are 4000
    // data bytes, so 4036 goes here.
    u32(36 + dataBytes);
    tag("WAVE");
    tag("fmt ");
    u32(16);
    u16(1);
    u16(static_cast<uint16_t>(channels));
    u32(static_cast<uint32_t>(rate));
    u32(static_cast<uint32_t>(rate * bytesPerFrame));
    u16(static_cast<uint16_t>(bytesPerFrame));
    u16(static_cast<uint16_t>(bits));
    tag("data");
    u32(dataBytes);
    for (uint32_t i = 0; i < dataBytes; ++i) out.push_back(static_cast<uint8_t>(i * 7));
    return out;
}

TEST(AudioClipTest, LoadsWavFilesWithTheirLength) {
    struct Case {
        int rate, channels, bits, frames;
        float length;
    };
    const Case cases[] = {
        {8000, 1, 16, 2000, 0.25f},
        {44100, 2, 16, 44100, 1.0f},
        {22050, 1, 8, 11025, 0.5f},
    };
    testing_support::TempDir dir;
    for (const auto& c : cases) {
        std::string path = dir.File("beep.wav");
        auto bytes = Wav(c.rate, c.channels, c.bits, c.frames);
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before LoadWav opens the file.
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        auto clip = AudioClip::LoadWav(path);
        ASSERT_TRUE(clip) << c.bits << "-bit";
        EXPECT_EQ(clip->name(), "beep");
        EXPECT_FLOAT_EQ(clip->length(), c.length);
        EXPECT_EQ(clip->frequency(), c.rate);
        EXPECT_EQ(clip->channels(), c.channels);
        EXPECT_EQ(clip->samples(), c.frames);
        // data() counts decoded samples over all channels, not bytes: 44100 stereo frames give
        // 88200, while samples() stays at 44100.
        EXPECT_EQ(clip->data().size(), static_cast<size_t>(c.frames * c.channels));
    }
}

TEST(AudioClipTest, DecodesFromMemoryUnderTheGivenName) {
    auto clip = AudioClip::FromWavBytes(Wav(8000, 1, 16, 800), "sounds/click");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->name(), "sounds/click");
    EXPECT_FLOAT_EQ(clip->length(), 0.1f);
}

TEST(AudioClipTest, CorruptOrMissingDataFailsWithTheReason) {
    engine::LogCapture log;
    // Seven bytes end inside the four-byte size field that follows the tag.
    EXPECT_EQ(AudioClip::FromWavBytes({'R', 'I', 'F', 'F', 1, 2, 3}, "broken"), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "AudioClip broken: cannot be read: "));
    EXPECT_EQ(AudioClip::FromWavBytes({}, "empty"), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "AudioClip empty: cannot be read: "));
    EXPECT_EQ(AudioClip::LoadWav("/no/such/file.wav"), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "AudioClip /no/such/file.wav: cannot be read: "));
}

TEST(AudioClipTest, SilentClipHasALengthAndNoSamples) {
    auto clip = AudioClip::CreateSilent("placeholder", 2.5f);
    EXPECT_FLOAT_EQ(clip->length(), 2.5f);
    EXPECT_TRUE(clip->data().empty());
    // A negative length becomes 0.
    EXPECT_FLOAT_EQ(AudioClip::CreateSilent("negative", -1)->length(), 0);
}

}  // namespace
