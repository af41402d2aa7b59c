/*
 * Opens the SDL mixer backend on a driver chosen through an environment variable and checks the
 * voice ids it hands out. AudioDriver has to be constructed before Open, since SDL reads the
 * variable when audio starts, and puts the earlier value back at the end of the test. Tone
 * supplies a short clip with real samples.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/SdlMixerAudioBackend.h"
#include "engine/core/Log.h"

namespace {

using engine::SdlMixerAudioBackend;

// Restores the audio driver variable after a test changed it.
class AudioDriver {
public:
    explicit AudioDriver(const char* name) {
        // The value is copied at once, because setenv may invalidate the pointer that getenv
        // returned.
        if (const char* old = std::getenv("SDL_AUDIODRIVER")) old_ = old;
        setenv("SDL_AUDIODRIVER", name, 1);
    }
    ~AudioDriver() {
        // An empty old_ is taken to mean that the variable was not set before.
        if (old_.empty())
            unsetenv("SDL_AUDIODRIVER");
        else
            setenv("SDL_AUDIODRIVER", old_.c_str(), 1);
    }

private:
    std::string old_;
};

std::shared_ptr<engine::AudioClip> Tone() {
    // 0.1 s of 16-bit mono at 8 kHz.
    std::vector<uint8_t> wav = {'R', 'I', 'F', 'F', 0,  0, 0,   0,   'W', 'A',  'V',  'E',  'f', 'm',  't',
                                ' ', 16,  0,   0,   0,  1, 0,   1,   0,   0x40, 0x1f, 0,    0,   0x80, 0x3e,
                                0,   0,   2,   0,   16, 0, 'd', 'a', 't', 'a',  0x40, 0x06, 0,   0};
    // 1600 bytes at two bytes a sample are 800 samples, which last 0.1 s at 8 kHz.
    wav.resize(wav.size() + 1600, 0x10);
    // Filled in after the resize, because the size covers the samples too; it leaves out the first
    // 8 bytes.
    uint32_t riff = static_cast<uint32_t>(wav.size() - 8);
    for (int i = 0; i < 4; ++i) wav[4 + i] = static_cast<uint8_t>(riff >> (8 * i));
    return engine::AudioClip::FromWavBytes(wav, "tone");
}

TEST(SdlMixerAudioBackendTest, PlaysVoicesOnTheDummyDevice) {
    AudioDriver driver("dummy");
    auto mixer = SdlMixerAudioBackend::Open();
    ASSERT_TRUE(mixer);
    auto clip = Tone();
    ASSERT_TRUE(clip);
    int a = mixer->Play(clip, 1.0f, true, 0);
    // Starts at 0.05 s, halfway through the clip. Voice ids are above 0, which leaves 0 to mean
    // that nothing was started.
    int b = mixer->Play(clip, 0.5f, false, 0.05f);
    EXPECT_GT(a, 0);
    EXPECT_GT(b, 0);
    EXPECT_NE(a, b);
    mixer->SetPaused(a, true);
    mixer->SetVolume(a, 0.2f);
    mixer->SetPaused(a, false);
    mixer->Stop(a);
    mixer->Stop(a);  // twice is harmless
    mixer->Update();
    // Past the clip's end nothing starts; a clip without samples has nothing to play.
    EXPECT_EQ(mixer->Play(clip, 1.0f, false, 5.0f), 0);
    EXPECT_EQ(mixer->Play(engine::AudioClip::CreateSilent("none", 1), 1.0f, false, 0), 0);
}

TEST(SdlMixerAudioBackendTest, ManyVoicesGetChannels) {
    AudioDriver driver("dummy");
    auto mixer = SdlMixerAudioBackend::Open();
    ASSERT_TRUE(mixer);
    auto clip = Tone();
    // Looping voices do not end by themselves, so all 100 need a channel at the same time.
    for (int i = 0; i < 100; ++i) EXPECT_GT(mixer->Play(clip, 1.0f, true, 0), 0) << i;
}

TEST(SdlMixerAudioBackendTest, NoDeviceMeansNoBackendAndAWarning) {
    AudioDriver driver("no-such-driver");
    engine::LogCapture log;
    EXPECT_EQ(SdlMixerAudioBackend::Open(), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "sound is silent"));
}

}  // namespace
