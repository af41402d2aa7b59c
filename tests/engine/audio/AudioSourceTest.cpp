/*
 * Runs audio sources against a backend that makes no sound and reads back the voices it was asked
 * to play. A test sets a clip, gives the source a command, steps whole frames of 1/60 s, then
 * compares the source's own state with the voice list. The fixture puts the backend in place
 * before the source exists and removes it after the world is torn down. Most expectations sit one
 * frame before and exactly on a boundary, so a change in when a frame's time is counted shows up
 * at once.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "tests/support/TestSupport.h"

namespace {

using engine::AudioClip;
using engine::AudioSource;
using engine::GameObject;

constexpr float kFrame = 1.0f / 60.0f;

// Sources on a fresh object with the silent backend installed, whose voices show what would sound.
class AudioSourceTest : public testing_support::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        auto b = std::make_unique<engine::SilentAudioBackend>();
        // The raw pointer is taken before the move, because AudioSystem owns the backend
        // afterwards. It can be used until TearDown replaces the backend.
        silent = b.get();
        engine::AudioSystem::SetBackend(std::move(b));
        go = GameObject::Create("Speaker");
        source = go->AddComponent<AudioSource>();
    }
    void TearDown() override {
        // The listener volume is shared by all sources and outlives a test, so a value set by one
        // test would scale the voices of the next.
        engine::AudioListener::SetVolume(1);
        // The world is torn down while the backend is still installed, so sources that go away
        // with it still have a backend to stop their voices on.
        WorldTest::TearDown();
        engine::AudioSystem::SetBackend(nullptr);
    }
    engine::SilentAudioBackend* silent = nullptr;
    GameObject* go = nullptr;
    AudioSource* source = nullptr;
};

TEST_F(AudioSourceTest, ClipStopsOnceItsLengthHasPassed) {
    source->SetClip(AudioClip::CreateSilent("one-second", 1.0f));
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(silent->voices().size(), 1u);
    // 59 frames are about 0.983 s of the one-second clip; the 60th reaches its end, which removes
    // the voice and puts the time back to 0.
    Frames(59);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 59 * kFrame, 1e-4);
    Frames(1);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->time(), 0);
    EXPECT_TRUE(silent->voices().empty());
}

TEST_F(AudioSourceTest, LoopingClipWrapsAround) {
    source->SetClip(AudioClip::CreateSilent("half", 0.5f));
    source->SetLoop(true);
    source->Play();
    // 45 frames are 0.75 s, which is one full pass of 0.5 s and 0.25 s of the second.
    Frames(45);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.25f, 1e-3);
    // Another 600 frames are 10 s, or 20 more passes, all carried by the same voice.
    Frames(600);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(silent->voices().size(), 1u);
    EXPECT_TRUE(silent->voices().begin()->second.loop);
}

TEST_F(AudioSourceTest, PlayDelayedWaitsThenPlaysTheWholeClip) {
    source->SetClip(AudioClip::CreateSilent("one-second", 1.0f));
    source->PlayDelayed(0.5f);
    // Waiting counts as playing, so a pool does not hand the source out again.
    EXPECT_TRUE(source->isPlaying());
    EXPECT_TRUE(silent->voices().empty());
    // The delay of 0.5 s is 30 frames. After 29 there is no voice yet and the time stands at 0;
    // the 30th starts the voice, and the clip then gets its full 60 frames.
    Frames(29);
    EXPECT_TRUE(silent->voices().empty());
    EXPECT_EQ(source->time(), 0);
    Frames(1);
    EXPECT_EQ(silent->voices().size(), 1u);
    Frames(59);
    EXPECT_TRUE(source->isPlaying());
    Frames(1);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, PlayBetweenFramesCountsTheNextFrameOnly) {
    source->SetClip(AudioClip::CreateSilent("clip", 1.0f));
    // These ten frames pass before Play and must not count towards the clip's time.
    Frames(10);
    source->Play();
    Frames(1);
    EXPECT_NEAR(source->time(), kFrame, 1e-5);
}

class PlaysInUpdate : public engine::Component {
public:
    AudioSource* source = nullptr;
    int frame = 0;

protected:
    void Update() override {
        // Play is called from inside the third frame, unlike the tests that call it between
        // frames.
        if (++frame == 3) source->Play();
    }
};

TEST_F(AudioSourceTest, PlayDuringAFrameStartsAtThatFrame) {
    source->SetClip(AudioClip::CreateSilent("clip", 1.0f));
    go->AddComponent<PlaysInUpdate>()->source = source;
    Frames(3);
    EXPECT_TRUE(source->isPlaying());
    // The frame that called Play adds nothing to the time; the fourth frame is the first that
    // counts.
    EXPECT_EQ(source->time(), 0);
    Frames(1);
    EXPECT_NEAR(source->time(), kFrame, 1e-5);
}

TEST_F(AudioSourceTest, StopPauseAndUnPause) {
    source->SetClip(AudioClip::CreateSilent("clip", 1.0f));
    source->Play();
    Frames(10);
    source->Pause();
    EXPECT_FALSE(source->isPlaying());
    // Pausing keeps the voice and marks it, while Stop removes it.
    EXPECT_TRUE(silent->voices().begin()->second.paused);
    // These 100 frames are longer than the whole clip, so a pause that let time run on would end
    // it here.
    Frames(100);
    EXPECT_NEAR(source->time(), 10 * kFrame, 1e-4);
    source->UnPause();
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FALSE(silent->voices().begin()->second.paused);
    Frames(10);
    EXPECT_NEAR(source->time(), 20 * kFrame, 1e-4);
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->time(), 0);
    EXPECT_TRUE(silent->voices().empty());
}

TEST_F(AudioSourceTest, PlayAgainRestartsFromTheBeginning) {
    source->SetClip(AudioClip::CreateSilent("clip", 1.0f));
    source->Play();
    Frames(30);
    source->Play();
    EXPECT_EQ(source->time(), 0);
    EXPECT_EQ(silent->voices().size(), 1u);
    // Counted from the first Play this would be 89 frames, well past the end; the clip still plays
    // because the second Play started it over.
    Frames(59);
    EXPECT_TRUE(source->isPlaying());
}

TEST_F(AudioSourceTest, OneShotsPlayOverTheClipAndEndOnTheirOwn) {
    auto shot = AudioClip::CreateSilent("shot", 0.25f);
    source->SetVolume(0.8f);
    source->PlayOneShot(shot, 0.5f);
    EXPECT_TRUE(source->isPlaying());
    // A one-shot leaves the source's own clip untouched, here still unset.
    EXPECT_EQ(source->clip(), nullptr);
    ASSERT_EQ(silent->voices().size(), 1u);
    // The voice gets the source volume times the one-shot's scale: 0.8 * 0.5 = 0.4.
    EXPECT_FLOAT_EQ(silent->voices().begin()->second.volume, 0.4f);
    // 0.25 s is 15 frames, so the shot is still heard after 14 and gone after one more.
    Frames(14);
    EXPECT_TRUE(source->isPlaying());
    Frames(1);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(silent->voices().empty());
}

TEST_F(AudioSourceTest, MuteAndVolumesReachTheVoices) {
    source->SetClip(AudioClip::CreateSilent("clip", 1.0f));
    source->SetVolume(2.0f);  // clamped
    EXPECT_EQ(source->volume(), 1.0f);
    source->SetVolume(0.5f);
    source->Play();
    // Looks the voice up again on each call, so it shows changes made while the clip plays.
    auto volume = [&] { return silent->voices().begin()->second.volume; };
    EXPECT_FLOAT_EQ(volume(), 0.5f);
    source->SetMute(true);
    EXPECT_FLOAT_EQ(volume(), 0.0f);
    EXPECT_TRUE(source->isPlaying());  // muted sound still runs its course
    source->SetMute(false);
    engine::AudioListener::SetVolume(0.5f);
    // Source and listener volume multiply: 0.5 * 0.5 = 0.25, and it reaches a voice that already
    // plays.
    EXPECT_FLOAT_EQ(volume(), 0.25f);
}

TEST_F(AudioSourceTest, AudioRunsOnRealTime) {
    source->SetClip(AudioClip::CreateSilent("clip", 1.0f));
    source->Play();
    // A time scale of 0 freezes scaled time, yet 30 frames still move the clip on by 0.5 s.
    engine::Time::SetTimeScale(0);
    Frames(30);
    EXPECT_NEAR(source->time(), 0.5f, 1e-4);
}

TEST_F(AudioSourceTest, InactiveSourceDoesNotPlay) {
    source->SetClip(AudioClip::CreateSilent("clip", 1.0f));
    go->SetActive(false);
    engine::LogCapture log;
    source->Play();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(log.HasExact(engine::LogLevel::Warning,
                             "AudioSource Speaker: Play on an inactive source is ignored"));
}

TEST_F(AudioSourceTest, DeactivatingStopsAndPlayOnAwakePlaysOnActivation) {
    source->SetClip(AudioClip::CreateSilent("clip", 1.0f));
    source->Play();
    go->SetActive(false);
    // Deactivating takes effect inside the call, with no frame in between.
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(silent->voices().empty());
    go->SetActive(true);  // playOnAwake is on by default
    EXPECT_TRUE(source->isPlaying());
    source->SetPlayOnAwake(false);
    go->SetActive(false);
    go->SetActive(true);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, DestroyingTheObjectSilencesIt) {
    source->SetClip(AudioClip::CreateSilent("clip", 1.0f));
    source->Play();
    GameObject::Destroy(go);
    // Destruction is given one frame to take effect before the voices are checked.
    Frames(1);
    EXPECT_TRUE(silent->voices().empty());
}

TEST_F(AudioSourceTest, PlayingWithoutAClipWarns) {
    engine::LogCapture log;
    source->Play();
    source->PlayOneShot(nullptr);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(log.HasExact(engine::LogLevel::Warning, "AudioSource Speaker: Play without a clip"));
    EXPECT_TRUE(log.HasExact(engine::LogLevel::Warning, "AudioSource Speaker: PlayOneShot without a clip"));
}

TEST_F(AudioSourceTest, ChangingTheClipStopsAndSetTimeSeeks) {
    source->SetClip(AudioClip::CreateSilent("a", 1.0f));
    source->Play();
    source->SetTime(0.9f);
    // From 0.9 s, five frames reach about 0.983 s and seven about 1.017 s. The checks stay clear
    // of the sixth, which lands on the end itself, where rounding would decide.
    Frames(5);
    EXPECT_TRUE(source->isPlaying());
    Frames(2);
    EXPECT_FALSE(source->isPlaying());
    source->Play();
    source->SetTime(5.0f);  // clamped to the length
    EXPECT_FLOAT_EQ(source->time(), 1.0f);
    source->SetClip(AudioClip::CreateSilent("b", 1.0f));
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(silent->voices().empty());
}

}  // namespace
