/*
 * Plays sounds and music through an AudioComponent on a small generated content set and checks
 * which source plays what, at which volume and when. A play call claims a source at once, while
 * the clip loads over later frames, so tests usually wait with UntilPlaying before they look at
 * the engine's source. Sounds use a pool of helpers that grows when all are busy; music has a
 * single helper that changes tracks. The second fixture leaves content and component creation to
 * each test, because there the missing library or the order of startup is the subject.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/tasks/Routines.h"
#include "framework/audio/AudioClipObject.h"
#include "framework/audio/AudioLibrary.h"
#include "framework/audio/MusicHelper.h"
#include "framework/audio/SoundHelper.h"
#include "framework/setting/SettingComponent.h"
#include "tests/framework/audio/AudioTestSupport.h"

namespace {

using engine::LogLevel;
using namespace Corvane::Framework::Runtime::Audio;
using audio_test::CoreMain;
using Corvane::Framework::Runtime::Setting::SettingComponent;

// Sound group 0: 19 clips S0..S18 (0.5 s), group 1: "Broken" (unreadable) and "Long" ; music: Bgm, BGM2,
// Inspiration_3, FightBGM (1 s).
class AudioComponentTest : public audio_test::AudioWorldTest {
protected:
    // The order matters: the content files must exist before InitContent reads them, and the
    // component is made afterwards so that its library can load. Waiting for the library here lets
    // the tests play clips straight away.
    void SetUp() override {
        AudioWorldTest::SetUp();
        audio_test::TestLibrary contents;
        std::vector<std::string> group0;
        for (int i = 0; i < 19; ++i) group0.push_back("S" + std::to_string(i));
        // Group 1 is addressed from id 1000, so "Broken" is id 1000.
        contents.sounds = {group0, {"Broken", "Other"}};
        WriteContent(contents);
        InitContent();
        audio = MakeAudio();
        AwaitLibrary(audio);
    }
    SoundHelper* Source(int i) { return audio->soundHelpers()[static_cast<std::size_t>(i)].Get(); }
    engine::AudioSource* MusicSource() { return audio->musicHelper()->audioSource(); }
    std::string MusicName() {
        auto clip = audio->musicHelper()->audioClipObject();
        return clip ? clip->name() : "";
    }
    // Runs frames until the source holds a loaded clip and plays it.
    bool UntilPlaying(AudioSourceHelper* helper, double seconds = 2.0) {
        // Looks at the engine's source because the helper's own IsPlaying is already true while
        // the clip loads. A caller should assert the result, since the wait is limited by the
        // given seconds.
        return engine::FrameLoop::RunUntil(
            [&] { return helper->audioSource()->isPlaying() && helper->clip() != nullptr; }, seconds);
    }

    AudioComponent* audio = nullptr;
};

TEST_F(AudioComponentTest, WakingBuildsThePoolAndTheLoopingMusicSource) {
    auto* root = audio->gameObject()->Find("SoundSource");
    ASSERT_NE(root, nullptr);
    // ASSERT, because the loop below indexes ten entries.
    ASSERT_EQ(audio->soundHelpers().size(), 10u);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(Source(i)->gameObject()->name(), "AudioSource " + std::to_string(i));
        EXPECT_EQ(Source(i)->gameObject()->parent(), root);
        EXPECT_NE(Source(i)->audioSource(), nullptr);
    }
    auto* music = audio->gameObject()->Find("MusicSource");
    ASSERT_NE(music, nullptr);
    EXPECT_EQ(audio->musicHelper()->gameObject(), music);
    EXPECT_TRUE(MusicSource()->loop());
}

TEST_F(AudioComponentTest, SoundPlaysOnTheFirstFreeSourceAtItsVolume) {
    audio->SetSoundVolume(0.4f);
    audio->PlaySound(3, 0, 0);
    EXPECT_TRUE(Source(0)->IsPlaying());  // loading counts as busy
    ASSERT_TRUE(UntilPlaying(Source(0)));
    EXPECT_EQ(Source(0)->audioClipObject()->name(), "S3");
    EXPECT_FLOAT_EQ(Source(0)->audioSource()->volume(), 0.4f);
    // Source 0 is still playing S3, so the next sound goes to source 1.
    audio->PlaySound(4, 0, 0);
    ASSERT_TRUE(UntilPlaying(Source(1)));
    EXPECT_EQ(Source(1)->audioClipObject()->name(), "S4");
    // The clip ends; the source is free again and keeps what it played.
    Frames(40);
    EXPECT_FALSE(Source(0)->IsPlaying());
    EXPECT_EQ(Source(0)->audioClipObject()->name(), "S3");
}

TEST_F(AudioComponentTest, IdsThatAddressNothingLogTheLibraryLineThenTheInvalidClipObject) {
    struct Case {
        int id;
        std::string line;
    };
    // The expected lines fit ids made of group * 1000 + index, divided towards zero. 19 is one
    // past S18, the last of 19 sounds; -5 stays in group 0 with a negative index; -1000 gives
    // group -1; 2003 gives group 2, but only 0 and 1 exist.
    const Case cases[] = {
        {19, "Invalid audio Id (AudioId:19)"},
        {-5, "Invalid audio Id (AudioId:-5)"},
        {-1000, "Invalid sound group Id (AudioId:-1000)"},
        {2003, "Invalid sound group Id (AudioId:2003)"},
    };
    for (const auto& c : cases) {
        // A fresh capture for each case, so that exactly two lines are counted: the library's
        // reason first, then the component's error.
        engine::LogCapture log;
        audio->PlaySound(c.id, 0, 0);
        ASSERT_EQ(log.Lines().size(), 2u) << log.Dump();
        EXPECT_EQ(log.Lines()[0].text, c.line);
        EXPECT_EQ(log.Lines()[1].text, "Invalid sound clip object");
        EXPECT_EQ(log.Lines()[1].level, LogLevel::Error);
    }
    // A rejected id must not leave a source marked as busy.
    for (auto& ref : audio->soundHelpers()) EXPECT_FALSE(ref.Get()->IsPlaying());
}

TEST_F(AudioComponentTest, AllSourcesBusyAddsOneNumberedAfterThePool) {
    // No frame runs between these calls, so every source is still loading and counts as busy. That
    // is enough to fill the pool.
    for (int i = 0; i < 10; ++i) audio->PlaySound(i, 0, 0);
    EXPECT_EQ(audio->soundHelpers().size(), 10u);
    audio->PlaySound(10, 0, 0);
    ASSERT_EQ(audio->soundHelpers().size(), 11u);
    EXPECT_EQ(Source(10)->gameObject()->name(), "AudioSource 10");
    ASSERT_TRUE(UntilPlaying(Source(10)));
    EXPECT_EQ(Source(10)->audioClipObject()->name(), "S10");
    // Once they are free again the pool does not shrink, and the first free one is used.
    Frames(60);
    audio->PlaySound(0, 0, 0);
    EXPECT_EQ(audio->soundHelpers().size(), 11u);
    EXPECT_TRUE(Source(0)->IsPlaying());
}

TEST_F(AudioComponentTest, ReplayingTheHeldClipObjectNeedsNoNewLoadAndSwitchingReleasesTheOld) {
    auto library = audio->LoadAudioLibrary().Result();
    // Both clip objects stay alive for the whole test, so a falling reference count comes from the
    // source letting go and not from their destruction.
    auto s1 = library->LoadSoundClipObject(1), s2 = library->LoadSoundClipObject(2);
    Source(0)->Play(s1, 0, 0);
    ASSERT_TRUE(UntilPlaying(Source(0)));
    EXPECT_EQ(engine::Content::ReferenceCount("sound/0/S1"), 1);
    Source(0)->Play(s1, 0, 0);
    EXPECT_TRUE(Source(0)->audioSource()->isPlaying());  // at once, without waiting for a load
    EXPECT_EQ(engine::Content::ReferenceCount("sound/0/S1"), 1);
    Source(0)->Play(s2, 0, 0);
    // The old clip is released by the Play call itself, before S2 has finished loading.
    EXPECT_EQ(engine::Content::ReferenceCount("sound/0/S1"), 0);
    ASSERT_TRUE(UntilPlaying(Source(0)));
    EXPECT_EQ(Source(0)->clip()->name(), "S2");
}

TEST_F(AudioComponentTest, AClipThatFailsToLoadIsLoggedAndTheSourceIsFreeAgain) {
    engine::LogCapture log;
    // Id 1000 is the unreadable clip in group 1. The id itself is valid, so the failure only
    // appears once the load runs.
    audio->PlaySound(1000, 0, 0);
    Frames(5);
    EXPECT_TRUE(log.HasExact(LogLevel::Error, "Load Broken clip failed")) << log.Dump();
    EXPECT_FALSE(Source(0)->IsPlaying());
    EXPECT_FALSE(Source(0)->audioSource()->isPlaying());
    audio->PlaySound(0, 0, 0);
    // Source 0 is chosen again, which shows that the failed load gave it back.
    EXPECT_EQ(Source(0)->audioClipObject()->name(), "S0");
}

TEST_F(AudioComponentTest, VolumesAreScaledByMasterAndMutesAndMutingKeepsTheVolume) {
    audio->SetMusicVolume(0.5f);
    EXPECT_FLOAT_EQ(audio->MusicVolume(), 0.5f);
    audio->PlayMusic(0, 0, 0, 0);
    ASSERT_TRUE(UntilPlaying(audio->musicHelper()));
    EXPECT_FLOAT_EQ(MusicSource()->volume(), 0.5f);
    audio->SetMusicMute(true);
    EXPECT_TRUE(audio->MusicMute());
    EXPECT_FLOAT_EQ(audio->MusicVolume(), 0.0f);
    EXPECT_FLOAT_EQ(MusicSource()->volume(), 0.0f);
    // Muting does not overwrite the stored volume, so unmuting brings back 0.5 without setting it
    // again.
    audio->SetMusicMute(false);
    EXPECT_FLOAT_EQ(audio->MusicVolume(), 0.5f);
    EXPECT_FLOAT_EQ(MusicSource()->volume(), 0.5f);

    audio->PlaySound(0, 0, 0);
    ASSERT_TRUE(UntilPlaying(Source(0)));
    audio->SetSoundVolume(0.8f);
    // Writing the field changes what SoundVolume() computes, 0.8 * 0.5 = 0.4, but the sources are
    // updated by ApplyMasterVolume.
    audio->m_MasterVolume = 0.5f;
    EXPECT_FLOAT_EQ(audio->SoundVolume(), 0.4f);
    audio->ApplyMasterVolume();
    EXPECT_FLOAT_EQ(Source(0)->audioSource()->volume(), 0.4f);
    // The music follows the same master volume: 0.5 * 0.5 = 0.25.
    EXPECT_FLOAT_EQ(MusicSource()->volume(), 0.25f);
    // The sound mute touches the sound sources only.
    audio->SetSoundMute(true);
    EXPECT_FLOAT_EQ(Source(0)->audioSource()->volume(), 0.0f);
    EXPECT_FLOAT_EQ(MusicSource()->volume(), 0.25f);
    audio->m_MasterMuted = true;
    EXPECT_FLOAT_EQ(audio->MusicVolume(), 0.0f);
}

TEST_F(AudioComponentTest, FadeInRisesFrameByFrameToTheSetVolume) {
    audio->SetSoundVolume(0.6f);
    audio->PlaySound(0, 0.5f, 0);
    ASSERT_TRUE(UntilPlaying(Source(0)));
    auto* source = Source(0)->audioSource();
    float first = source->volume();
    EXPECT_GT(first, 0.0f);
    // The fade has only just begun, so the volume is far below the target of 0.6.
    EXPECT_LT(first, 0.1f);
    Frames(10);
    float middle = source->volume();
    EXPECT_GT(middle, first);
    EXPECT_LT(middle, 0.6f);
    // A volume change during the fade takes effect at once.
    audio->SetSoundVolume(1.0f);
    // Together with the ten frames above this outlasts the 0.5 s fade, which must end exactly on
    // the new volume.
    Frames(30);
    EXPECT_FLOAT_EQ(source->volume(), 1.0f);
    // The fade routine has ended and left nothing running on the helper.
    EXPECT_EQ(engine::Routines::RunningCount(Source(0)), 0);
}

TEST_F(AudioComponentTest, FadeInHoldsWhileGameTimeIsStopped) {
    audio->PlaySound(0, 0.5f, 0);
    ASSERT_TRUE(UntilPlaying(Source(0)));
    // The fade follows scaled time, so a time scale of 0 freezes the volume where it is.
    engine::Time::SetTimeScale(0);
    float held = Source(0)->audioSource()->volume();
    Frames(10);
    EXPECT_FLOAT_EQ(Source(0)->audioSource()->volume(), held);
}

TEST_F(AudioComponentTest, DelayedSoundStartsAfterItsDelay) {
    audio->PlaySound(0, 0, 0.25f);
    // Waits for the clip alone, since the sound may not start before its delay is over. The
    // playback time of 0 below shows that it has not advanced.
    ASSERT_TRUE(engine::FrameLoop::RunUntil([&] { return Source(0)->clip() != nullptr; }, 1.0));
    EXPECT_TRUE(Source(0)->IsPlaying());  // waiting out the delay counts as playing
    EXPECT_DOUBLE_EQ(Source(0)->audioSource()->time(), 0.0);
    Frames(20);
    EXPECT_GT(Source(0)->audioSource()->time(), 0.0f);
}

TEST_F(AudioComponentTest, StopAllSoundFadesEveryPlayingSourceOut) {
    audio->PlaySound(0, 0, 0);
    audio->PlaySound(1, 0, 0);
    // Waits for the second sound only; the first was requested earlier and is checked below.
    ASSERT_TRUE(UntilPlaying(Source(1)));
    audio->StopAllSound(0.1f);
    // Three frames fall inside the 0.1 s fade, so the source is quieter but still playing. After
    // five more the fade is over and the source has stopped.
    Frames(3);
    EXPECT_TRUE(Source(0)->audioSource()->isPlaying());
    EXPECT_LT(Source(0)->audioSource()->volume(), 1.0f);
    Frames(5);
    EXPECT_FALSE(Source(0)->IsPlaying());
    EXPECT_FALSE(Source(1)->IsPlaying());
    EXPECT_FLOAT_EQ(Source(0)->audioSource()->volume(), 0.0f);
}

TEST_F(AudioComponentTest, MusicChangeFadesTheOldTrackOutAndTheNewInAfterTheFadeOut) {
    audio->PlayMusic(0, 0, 0, 0);
    ASSERT_TRUE(UntilPlaying(audio->musicHelper()));
    EXPECT_EQ(MusicName(), "Bgm");
    double start = engine::Time::time();
    audio->PlayMusic(1, 0.5f, 0.5f, 0);
    Frames(15);
    // The helper keeps the old clip object until the fade-out is done, so the name is still Bgm
    // while the volume falls.
    EXPECT_EQ(MusicName(), "Bgm");
    EXPECT_LT(MusicSource()->volume(), 0.6f);
    ASSERT_TRUE(engine::FrameLoop::RunUntil([&] { return MusicName() == "BGM2"; }, 2.0));
    // The new track must not appear before the 0.5 s fade-out has passed; the small margin allows
    // for rounding in the summed frame times.
    EXPECT_GE(engine::Time::time() - start, 0.5 - 1e-6);
    ASSERT_TRUE(UntilPlaying(audio->musicHelper()));
    float rising = MusicSource()->volume();
    // The new track starts its own fade near silence and does not take over the old volume.
    EXPECT_LT(rising, 0.2f);
    Frames(40);
    EXPECT_FLOAT_EQ(MusicSource()->volume(), 1.0f);
    EXPECT_TRUE(MusicSource()->isPlaying());
}

TEST_F(AudioComponentTest, UnknownMusicIdStopsTheOldTrackAndPlaysNothing) {
    audio->PlayMusic(0, 0, 0, 0);
    ASSERT_TRUE(UntilPlaying(audio->musicHelper()));
    engine::LogCapture log;
    // There are four tracks, ids 0 to 3. The old music is stopped even though there is nothing to
    // replace it.
    audio->PlayMusic(7, 0, 0, 0);
    Frames(3);
    EXPECT_TRUE(log.HasExact(LogLevel::Error, "Invalid audio Id (AudioId:7)"));
    EXPECT_TRUE(log.HasExact(LogLevel::Error, "Invalid music clip object"));
    EXPECT_FALSE(MusicSource()->isPlaying());
}

TEST_F(AudioComponentTest, PlayListPlaysEachTrackOnceInOrder) {
    // Waking sets the music source to loop, and a looping first track would never end and let the
    // list move on.
    MusicSource()->SetLoop(false);
    AudioPlayList list;
    list.Add(2);
    list.Add(3);
    std::vector<std::string> heard;
    auto handle = engine::Routines::Start(audio, audio->PlayMusic(list, 0));
    ASSERT_TRUE(engine::FrameLoop::RunUntil(
        [&] {
            // Checked on each frame while the list runs. A name is added only when it differs from
            // the last one heard, so a track counts once however many frames it plays.
            if (MusicSource()->isPlaying() && (heard.empty() || heard.back() != MusicName()))
                heard.push_back(MusicName());
            return !handle.IsRunning();
        },
        5.0));
    EXPECT_EQ(heard, (std::vector<std::string>{"Inspiration_3", "FightBGM"}));
}

TEST_F(AudioComponentTest, LaunchAppliesTheFrameworkKeysOnlyWithTheSettingComponent) {
    engine::PlayerPrefs::SetFloat("Setting.MusicVolume", 0.3f);
    engine::PlayerPrefs::SetFloat("Setting.SoundVolume", 0.7f);
    // A stored 2 must read as muted too, so the flag is not compared with 1.
    engine::PlayerPrefs::SetInt("Setting.MusicMuted", 2);
    audio->Launcher().Result();
    EXPECT_FLOAT_EQ(audio->MusicVolume(), 1.0f);  // no setting component: nothing read

    // The same saved values are applied once a setting component is registered, so its presence is
    // what decides.
    CoreMain::Setting = engine::GameObject::Create("Setting")->AddComponent<SettingComponent>();
    audio->Launcher().Result();
    // The raw field shows the loaded 0.3, while MusicVolume() reports 0 because of the mute.
    EXPECT_FLOAT_EQ(audio->m_MusicVolume, 0.3f);
    EXPECT_TRUE(audio->MusicMute());
    EXPECT_FLOAT_EQ(audio->MusicVolume(), 0.0f);
    EXPECT_FLOAT_EQ(audio->SoundVolume(), 0.7f);
    EXPECT_FALSE(audio->SoundMute());
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("Setting.SoundMuted"));  // read, never written
}

TEST_F(AudioComponentTest, TheLibraryIsRequestedOnce) {
    auto first = audio->LoadAudioLibrary();
    auto second = audio->LoadAudioLibrary();
    ASSERT_TRUE(first.IsCompleted() && second.IsCompleted());
    EXPECT_NE(first.Result(), nullptr);
    EXPECT_EQ(first.Result(), second.Result());
    // SetUp already waited for the library, and two more requests still leave a single reference.
    EXPECT_EQ(engine::Content::ReferenceCount("AudioLibrary"), 1);
}

class AudioWithoutLibraryTest : public audio_test::AudioWorldTest {};

TEST_F(AudioWithoutLibraryTest, AnUnconfiguredLibraryWarnsOnEveryPlay) {
    WriteContent({});
    InitContent();
    // Opened before the component is made, so that the warning from its wake-up is counted.
    engine::LogCapture log;
    auto* audio = MakeAudio("");
    audio->PlaySound(0, 0, 0);
    audio->PlayMusic(0, 0, 0, 0);
    Frames(3);
    EXPECT_EQ(log.Count(LogLevel::Warning, "未配置音频库"), 3);  // wake-up, sound, music
    // Playing ends at the warning and does not go on to report an invalid id or clip object.
    EXPECT_FALSE(log.Contains(LogLevel::Error, "Invalid"));
}

TEST_F(AudioWithoutLibraryTest, TheLibraryWaitsForTheCatalogWhenTheComponentWakesFirst) {
    audio_test::TestLibrary contents;
    contents.sounds = {{"S0"}};
    WriteContent(contents);
    auto* audio = MakeAudio();  // the start scene wakes before the launcher reads the catalog
    // Requested while no catalog has been read. The request must survive the frames in between and
    // play once InitContent has run.
    audio->PlaySound(0, 0, 0);
    Frames(3);
    InitContent();
    auto* source = audio->soundHelpers()[0].Get();
    ASSERT_TRUE(engine::FrameLoop::RunUntil([&] { return source->clip() != nullptr; }, 2.0));
    EXPECT_TRUE(source->audioSource()->isPlaying());
}

}  // namespace
