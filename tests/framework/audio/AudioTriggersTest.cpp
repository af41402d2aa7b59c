/*
 * Runs the button and pointer triggers and AudioController against a real AudioComponent with
 * short generated clips. The fixture loads the library first; a test then starts a sound or track,
 * runs frames until the source reacts, and looks at the helpers or the music source. A helper
 * reports its clip object as soon as it is told to play, while its audio source starts later, so
 * some checks follow at once and others wait in RunUntil. AudioController has static hooks and a
 * static index, which outlive a single test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/tasks/Routines.h"
#include "engine/templates/ObjectTemplate.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerEventData.h"
#include "framework/audio/AudioButtonClick.h"
#include "framework/audio/AudioClipObject.h"
#include "framework/audio/AudioController.h"
#include "framework/audio/AudioEventTrigger.h"
#include "framework/audio/AudioLibrary.h"
#include "framework/audio/MusicHelper.h"
#include "framework/audio/SoundHelper.h"
#include "framework/resources/ResMgr.h"
#include "framework/utilities/CoroutineManager.h"
#include "tests/framework/audio/AudioTestSupport.h"

namespace {

using engine::LogLevel;
using namespace Corvane::Framework::Runtime::Audio;
using Halvoran::AudioController;

// Sound group 0 holds S0..S19 and the six school sounds at 20 to 25, group 1 a clip named "FightBGM".
class AudioTriggerTest : public audio_test::AudioWorldTest {
protected:
    void SetUp() override {
        AudioWorldTest::SetUp();
        audio_test::TestLibrary contents;
        std::vector<std::string> group0;
        // These fillers fix the later ids: TiXiuBegin, played by number below, is 21 and the
        // matching attack sound is 24.
        for (int i = 0; i < 20; ++i) group0.push_back("S" + std::to_string(i));
        for (const char* s :
             {"ShuXiuBegin", "TiXiuBegin", "JianXiuBegin", "ShuXiuAtk", "TiXiuAtk", "JianXiuAtk"})
            group0.push_back(s);
        contents.sounds = {group0, {"FightBGM"}};
        WriteContent(contents);
        InitContent();
        audio = MakeAudio();
        AwaitLibrary(audio);
        library = audio->LoadAudioLibrary().Result();
    }
    void TearDown() override {
        // The hooks are static, and some of the tests' lambdas refer to local variables. Left in
        // place, they could be called in a later test after those locals are gone.
        AudioController::InFightHook = nullptr;
        AudioController::InBattleHook = nullptr;
        AudioWorldTest::TearDown();
    }
    SoundHelper* Source(int i) { return audio->soundHelpers()[static_cast<std::size_t>(i)].Get(); }
    std::string Name(const AudioSourceHelper* helper) {
        return helper->audioClipObject() ? helper->audioClipObject()->name() : "";
    }
    int BusySources() {
        int n = 0;
        // This asks the helper, not its audio source; a helper counts as busy straight after a
        // play call, before a frame has run.
        for (auto& s : audio->soundHelpers()) n += s.Get()->IsPlaying() ? 1 : 0;
        return n;
    }
    AudioController* MakeController() {
        auto* go = engine::GameObject::Create("GameMgr");
        auto* controller = go->AddComponent<AudioController>();
        // Init is called by hand; it sets the volumes and starts the background track, so tests
        // with a controller have music running beside their sounds.
        controller->Init();
        return controller;
    }

    AudioComponent* audio = nullptr;
    std::shared_ptr<AudioLibrary> library;
};

TEST_F(AudioTriggerTest, ButtonClickPlaysItsClipObjectWhileEnabled) {
    auto* go = engine::GameObject::Create("Button");
    auto* button = go->AddComponent<engine::Button>();
    auto* click = go->AddComponent<AudioButtonClick>();
    click->m_AudioClipObject = library->LoadSoundClipObject(7);
    button->Press();
    EXPECT_EQ(Name(Source(0)), "S7");
    // S7 is still busy, since no frame has run. A click that got through while disabled would take
    // a second source and make the count 2.
    click->SetEnabled(false);
    button->Press();
    EXPECT_EQ(BusySources(), 1);
    // Without a button on its object it does nothing.
    engine::GameObject::Create("Plain")->AddComponent<AudioButtonClick>()->m_AudioClipObject =
        click->m_AudioClipObject;
    EXPECT_EQ(BusySources(), 1);
}

TEST_F(AudioTriggerTest, EventTriggerAnswersOnlyItsKind) {
    auto* trigger = engine::GameObject::Create("Widget")->AddComponent<AudioEventTrigger>();
    trigger->m_EventTriggerType = EventTriggerType::PointerDown;
    trigger->m_AudioClipObject = library->LoadSoundClipObject(3);
    engine::PointerEventData e;
    trigger->OnPointerClick(e);
    trigger->OnPointerUp(e);
    EXPECT_EQ(BusySources(), 0);
    trigger->OnPointerDown(e);
    EXPECT_EQ(Name(Source(0)), "S3");

    // As music it replaces the track on the music source, without a fade.
    trigger->m_AudioGroupType = AudioGroupType::Music;
    trigger->m_AudioClipObject = library->LoadMusicClipObject(1);
    trigger->OnPointerDown(e);
    EXPECT_EQ(Name(audio->musicHelper()), "BGM2");

    engine::LogCapture log;
    trigger->m_AudioClipObject = nullptr;
    trigger->OnPointerDown(e);
    trigger->m_AudioGroupType = AudioGroupType::Sound;
    trigger->OnPointerDown(e);
    // 5 is out of range. The clip object is still null, yet the expected line is about the type,
    // so the type is checked before the clip.
    trigger->m_AudioGroupType = static_cast<AudioGroupType>(5);
    trigger->OnPointerDown(e);
    std::vector<std::string> lines;
    for (auto& l : log.Lines()) lines.push_back(l.text);
    EXPECT_EQ(lines, (std::vector<std::string>{"Invalid music clip object", "Invalid sound clip object",
                                               "AudioEventTrigger: audio group type 5 is out of range"}));
}

TEST_F(AudioTriggerTest, TriggersAreConfiguredFromTemplates) {
    const char* text = R"({ "name": "Row", "components": [
        { "type": "Button" },
        { "type": "AudioButtonClick",
          "m_AudioClipObject": { "name": "NormalButton", "m_ReferenceAudioClip": "00000000000000000000000000000103" } },
        { "type": "AudioEventTrigger", "m_AudioGroupType": "Music", "m_EventTriggerType": "PointerEnter",
          "m_AudioClipObject": { "name": "Bgm", "m_ReferenceAudioClip": "00000000000000000000000000000120" } } ] })";
    auto templ = engine::ObjectTemplate::Parse(text, "row.json");
    ASSERT_NE(templ, nullptr);
    auto* row = templ->Instantiate();
    ASSERT_NE(row, nullptr);
    auto* trigger = row->GetComponent<AudioEventTrigger>();
    EXPECT_EQ(trigger->m_AudioGroupType, AudioGroupType::Music);
    EXPECT_EQ(trigger->m_EventTriggerType, EventTriggerType::PointerEnter);
    EXPECT_EQ(trigger->m_AudioClipObject->name(), "Bgm");
    // The clip is found by its GUID: the object is named NormalButton, but 0x103 belongs to S3.
    // Loading takes frames, hence the wait for a non-null clip.
    row->GetComponent<engine::Button>()->Press();
    ASSERT_TRUE(engine::FrameLoop::RunUntil([&] { return Source(0)->clip() != nullptr; }, 1.0));
    EXPECT_EQ(Source(0)->clip()->name(), "S3");  // guid 0x103 is the fourth clip of the test library

    engine::LogCapture log;
    // Parse still returns a template, as it is dereferenced here; the bad GUID shows up as a null
    // object from Instantiate and an error line.
    EXPECT_EQ(engine::ObjectTemplate::Parse(R"({ "name": "Bad", "components": [ { "type": "AudioButtonClick",
        "m_AudioClipObject": { "name": "X", "m_ReferenceAudioClip": "nope" } } ] })",
                                            "bad.json")
                  ->Instantiate(),
              nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "expected a GUID, got \"nope\"")) << log.Dump();
}

TEST_F(AudioTriggerTest, ControllerInitAppliesTheGameVolumesAndStartsTheBackgroundTrack) {
    EXPECT_FLOAT_EQ(audio->MusicVolume(), 1.0f);
    auto* controller = MakeController();
    // No volumes are stored yet, so Init uses 0.2 for both; further down, stored values win over
    // it.
    EXPECT_FLOAT_EQ(audio->MusicVolume(), 0.2f);
    EXPECT_FLOAT_EQ(audio->SoundVolume(), 0.2f);
    EXPECT_NE(controller->gameObject()->GetComponent<engine::AudioListener>(), nullptr);
    ASSERT_EQ(controller->MusicAudioSouce(), audio->musicHelper()->audioSource());
    // Looping has to be off, because the switch to the other track waits for this one to end.
    EXPECT_FALSE(controller->MusicAudioSouce()->loop());
    EXPECT_EQ(controller->gameObject()->scene()->name(), "DontDestroyOnLoad");
    ASSERT_TRUE(engine::FrameLoop::RunUntil([&] { return Name(audio->musicHelper()) == "Bgm"; }, 2.0));

    engine::PlayerPrefs::SetFloat("MusicVolume", 0.6f);
    engine::PlayerPrefs::SetFloat("SoundVolume", 0.9f);
    controller->Init();
    EXPECT_FLOAT_EQ(audio->MusicVolume(), 0.6f);
    EXPECT_FLOAT_EQ(audio->SoundVolume(), 0.9f);
}

TEST_F(AudioTriggerTest, AnEndedBackgroundTrackIsFollowedByTheOtherOnce) {
    auto* controller = MakeController();
    auto* music = controller->MusicAudioSouce();
    ASSERT_TRUE(engine::FrameLoop::RunUntil(
        [&] { return music->isPlaying() && music->clip()->name() == "Bgm"; }, 2.0));
    // The 1 s track ends; the change waits out its 0.5 s fade-out and the load, and starts once.
    ASSERT_TRUE(engine::FrameLoop::RunUntil([&] { return !music->isPlaying(); }, 2.0));
    ASSERT_TRUE(engine::FrameLoop::RunUntil([&] { return music->isPlaying(); }, 2.0));
    EXPECT_EQ(music->clip()->name(), "BGM2");
    EXPECT_EQ(AudioController::CurIndex, 1);
    EXPECT_FALSE(controller->isChanging);
    ASSERT_TRUE(engine::FrameLoop::RunUntil([&] { return !music->isPlaying(); }, 2.0));
    ASSERT_TRUE(engine::FrameLoop::RunUntil([&] { return music->isPlaying(); }, 2.0));
    EXPECT_EQ(music->clip()->name(), "Bgm");
    // The index counts on instead of going back to 0: with two tracks, 1 is BGM2 and 2 is Bgm
    // again.
    EXPECT_EQ(AudioController::CurIndex, 2);
}

TEST_F(AudioTriggerTest, OtherMusicLeavesTheAlternationIdle) {
    auto* controller = MakeController();
    auto* music = controller->MusicAudioSouce();
    ASSERT_TRUE(engine::FrameLoop::RunUntil([&] { return music->isPlaying(); }, 2.0));
    // As the battle window does: clear the clip first, so the stopped track is not taken for an ended one.
    music->SetClip(nullptr);
    audio->PlayMusic(3, 0, 0, 0);
    ASSERT_TRUE(engine::FrameLoop::RunUntil(
        [&] { return music->clip() && music->clip()->name() == "FightBGM"; }, 2.0));
    // 120 frames are 2 s, so the 1 s track ends inside them and an alternation would have time to
    // step in.
    Frames(120);
    EXPECT_FALSE(music->isPlaying());
    EXPECT_EQ(music->clip()->name(), "FightBGM");
    EXPECT_EQ(AudioController::CurIndex, 0);
}

TEST_F(AudioTriggerTest, AFightKeepsTheSchoolsAttackSoundGoing) {
    MakeController();
    bool fight = true;
    // The hook reads the variable by reference, so setting fight to false below ends the fight
    // without a new hook.
    AudioController::InFightHook = [&] { return fight; };
    audio->PlaySound(21, 0, 0);  // TiXiuBegin
    ASSERT_TRUE(engine::FrameLoop::RunUntil([&] { return Source(0)->audioSource()->isPlaying(); }, 1.0));
    EXPECT_EQ(Name(Source(0)), "TiXiuBegin");
    // The start sound ends: the attack sound follows on the same, first free, source and nothing more starts.
    ASSERT_TRUE(engine::FrameLoop::RunUntil([&] { return Name(Source(0)) == "TiXiuAtk"; }, 2.0));
    Frames(10);
    EXPECT_EQ(BusySources(), 1);
    // It repeats when it ends, for as long as the fight lasts.
    ASSERT_TRUE(engine::FrameLoop::RunUntil([&] { return !Source(0)->audioSource()->isPlaying(); }, 2.0));
    ASSERT_TRUE(engine::FrameLoop::RunUntil([&] { return Source(0)->audioSource()->isPlaying(); }, 1.0));
    EXPECT_EQ(Name(Source(0)), "TiXiuAtk");
    fight = false;
    ASSERT_TRUE(engine::FrameLoop::RunUntil([&] { return BusySources() == 0; }, 2.0));
    // 60 frames are 1 s, twice the length of the clip, so a repeat would be noticed.
    Frames(60);
    EXPECT_EQ(BusySources(), 0);
}

TEST_F(AudioTriggerTest, OutsideAFightTheBattleWindowsRoutinesStop) {
    MakeController();
    bool fight = true;
    AudioController::InFightHook = [&] { return fight; };
    // This routine has no end of its own, so it can stop only if something stops it.
    auto forever = []() -> engine::Routine {
        while (true) co_yield nullptr;
    };
    auto handle = Halvoran::CoroutineManager::Run("BattleWnd", forever());
    Frames(3);
    EXPECT_TRUE(handle.IsRunning());
    fight = false;
    // One frame is enough for the controller to see that the fight is over and stop the routine
    // run under "BattleWnd".
    Frames(1);
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(AudioTriggerTest, InABattleASilentFightBgmSourceRestartsTheFightMusic) {
    auto* controller = MakeController();
    // Id 1000 is group 1, index 0. The sound must have finished before the battle hook is set, as
    // the case under test is a source that played this clip and has gone silent.
    audio->PlaySound(1000, 0, 0);  // the sound clip object named "FightBGM"
    ASSERT_TRUE(engine::FrameLoop::RunUntil([&] { return Source(0)->audioSource()->isPlaying(); }, 1.0));
    ASSERT_TRUE(engine::FrameLoop::RunUntil([&] { return !Source(0)->IsPlaying(); }, 2.0));
    AudioController::InBattleHook = [] { return true; };
    auto* music = controller->MusicAudioSouce();
    ASSERT_TRUE(engine::FrameLoop::RunUntil(
        [&] { return music->isPlaying() && music->clip()->name() == "FightBGM"; }, 3.0));
    EXPECT_EQ(Name(audio->musicHelper()), "FightBGM");
}

TEST_F(AudioTriggerTest, ChangeAudioWaitsThenPlaysTheNextNamedClip) {
    auto* go = engine::GameObject::Create("Changer");
    // The controller shares its object with this source and Init is not called, so ChangeAudio
    // works on this source with the fields set here.
    auto* source = go->AddComponent<engine::AudioSource>();
    source->SetPlayOnAwake(false);
    auto* controller = go->AddComponent<AudioController>();
    controller->audios = {"A", "B"};
    controller->interval = 1;
    // The index is static, so an earlier test may have moved it. From 0 the next name is
    // audios[1], which is B.
    AudioController::CurIndex = 0;
    // ChangeAudio finds the clip by name in this dictionary; putting B there means no file is
    // needed.
    Halvoran::ResMgr::Instance()->AudioDic()["B"] = engine::AudioClip::CreateSilent("B", 5);
    controller->ChangeAudio();
    EXPECT_TRUE(controller->isChanging);
    EXPECT_FLOAT_EQ(source->volume(), 0.0f);
    // 30 frames are 0.5 s, half of the interval, so nothing may play yet.
    Frames(30);
    EXPECT_FALSE(source->isPlaying());
    ASSERT_TRUE(engine::FrameLoop::RunUntil([&] { return source->isPlaying(); }, 1.0));
    EXPECT_EQ(source->clip()->name(), "B");
    EXPECT_FALSE(controller->isChanging);
    // 70 frames are about 1.17 s, long enough for the volume to rise from 0 to 1.
    Frames(70);
    EXPECT_FLOAT_EQ(source->volume(), 1.0f);

    // With no names there is nothing to change to. After 90 frames, which is 1.5 s and past the
    // interval, the source must still be silent and isChanging false.
    controller->audios.clear();
    source->Stop();
    controller->ChangeAudio();
    Frames(90);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_FALSE(controller->isChanging);
}

}  // namespace
