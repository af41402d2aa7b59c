/*
 * Checks the shipped audio against the code that refers to it. The fixture builds a content folder
 * holding only the audio files and their own catalog list, and each test then approaches it from a
 * different side: the catalog against the files on disk, the clips loaded by label, the library's
 * names and ids against the LibSounds and LibMusics constants, and one sound played through the
 * component. Several expected counts are exact, so adding or removing a clip means changing the
 * numbers and tables here along with the assets.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/content/CatalogTool.h"
#include "engine/content/Content.h"
#include "engine/core/Log.h"
#include "framework/audio/AudioClipObject.h"
#include "framework/audio/AudioGroup.h"
#include "framework/audio/AudioLibrary.h"
#include "framework/audio/LibMusics.h"
#include "framework/audio/LibSounds.h"
#include "framework/audio/SoundHelper.h"
#include "tests/framework/audio/AudioTestSupport.h"

namespace {

using engine::LogLevel;
using namespace Corvane::Framework::Runtime::Audio;

// The shipped sound library, read through its own catalog list (content/catalog.d/audio.json) from a copy of
// content/audio, so the test does not depend on the merged catalog.
class ShippedAudioContentTest : public audio_test::AudioWorldTest {
protected:
    void SetUp() override {
        AudioWorldTest::SetUp();
        namespace fs = std::filesystem;
        // The clips and the catalog are put in place before InitContent(), so content starts up
        // with both of them present.
        fs::copy(fs::path(shippedContent) / "audio", fs::path(content.path()) / "audio",
                 fs::copy_options::recursive);
        // The audio list is copied under the name catalog.json and so serves as the whole catalog
        // of this content folder.
        fs::copy_file(fs::path(shippedContent) / "catalog.d" / "audio.json",
                      fs::path(content.path()) / "catalog.json");
        InitContent();
    }
};

TEST_F(ShippedAudioContentTest, CatalogListMatchesTheFiles) {
    std::vector<std::string> errors;
    // The return value and the error list are checked separately, so a complaint written to the
    // list fails the test even if the call reports success.
    EXPECT_TRUE(engine::CatalogTool::VerifyCatalog(content.path(), errors));
    EXPECT_TRUE(errors.empty());
    for (auto& entry :
         std::filesystem::recursive_directory_iterator(std::filesystem::path(content.path()) / "audio")) {
        // Only .wav files are held to the size limit. The comparison is strict: 50 * 1024 is
        // 51,200 bytes, and a file of exactly that size fails.
        if (entry.path().extension() != ".wav") continue;
        EXPECT_LT(entry.file_size(), 50u * 1024) << entry.path();
    }
}

TEST_F(ShippedAudioContentTest, EveryClipLoadsByTheAudioLabel) {
    auto load =
        engine::Content::LoadAssetsAsync<engine::AudioClip>({"Audio"}, engine::MergeMode::Intersection);
    // The load needs frames to finish. ASSERT ends the test on a timeout, so Result() is never
    // read from an unfinished load.
    ASSERT_TRUE(engine::FrameLoop::RunUntil([&] { return load.IsDone(); }, 2.0));
    // 58 is the 54 sounds plus the 4 music tracks listed in LibraryIdsMatchTheConstants; the two
    // tests have to be changed together.
    ASSERT_EQ(load.Result().size(), 58u);
    // A multiset, because two clips may share a name. A plain set would merge them and the count
    // of 2 for Inspiration_3 could not be checked.
    std::multiset<std::string> names;
    for (auto& clip : load.Result()) {
        // Rules out a clip that loads but holds next to no audio.
        EXPECT_GT(clip->length(), 0.05f) << clip->name();
        names.insert(clip->name());
    }
    for (const char* name : {"Bgm", "BGM2", "FightBGM", "ShuXiuBegin", "TiXiuAtk", "NormalButton"})
        EXPECT_EQ(names.count(name), 1u) << name;
    EXPECT_EQ(names.count("Inspiration_3"), 2u);  // a sound and a music track
}

TEST_F(ShippedAudioContentTest, LibraryIdsMatchTheConstants) {
    // The capture starts before the component is made, so the check for errors at the end also
    // covers what is logged while it is set up.
    engine::LogCapture log;
    auto* audio = MakeAudio(AudioComponent::kLibraryGuid);
    AwaitLibrary(audio);
    auto library = audio->LoadAudioLibrary().Result();
    ASSERT_NE(library, nullptr) << log.Dump();
    // Each row pairs a clip name with its constant. The table's length is also the expected size
    // of the sound group, so a clip added to the library without a row here fails even when every
    // listed pair is right.
    const std::pair<const char*, int> sounds[] = {
        {"ClickPractice", LibSounds::ClickPractice},
        {"GetExp", LibSounds::GetExp},
        {"Inspiration_0", LibSounds::Inspiration_0},
        {"Inspiration_1", LibSounds::Inspiration_1},
        {"Inspiration_2", LibSounds::Inspiration_2},
        {"Inspiration_3", LibSounds::Inspiration_3},
        {"Lightning_0", LibSounds::Lightning_0},
        {"Lightning_1", LibSounds::Lightning_1},
        {"Lightning_2", LibSounds::Lightning_2},
        {"MainMenuClick", LibSounds::MainMenuClick},
        {"ZiYanXinFa", LibSounds::ZiYanXinFa},
        {"BoYiDuTiao", LibSounds::BoYiDuTiao},
        {"FindSect", LibSounds::FindSect},
        {"DanceFail", LibSounds::DanceFail},
        {"DancePressBtn", LibSounds::DancePressBtn},
        {"DanceSucess", LibSounds::DanceSucess},
        {"DiDangTianJieSucess", LibSounds::DiDangTianJieSucess},
        {"CloseButton", LibSounds::CloseButton},
        {"GetReward", LibSounds::GetReward},
        {"NormalButton", LibSounds::NormalButton},
        {"ShuXiuBegin", LibSounds::ShuXiuBegin},
        {"TiXiuBegin", LibSounds::TiXiuBegin},
        {"JianXiuBegin", LibSounds::JianXiuBegin},
        {"ShuXiuAtk", LibSounds::ShuXiuAtk},
        {"TiXiuAtk", LibSounds::TiXiuAtk},
        {"JianXiuAtk", LibSounds::JianXiuAtk},
        {"Pull", LibSounds::Pull},
        {"Drop", LibSounds::Drop},
        {"LakePearl", LibSounds::LakePearl},
        {"LineBroken", LibSounds::LineBroken},
        {"Pole", LibSounds::Pole},
        {"StartGame", LibSounds::StartGame},
        {"Step", LibSounds::Step},
        {"AchieveTip", LibSounds::AchieveTip},
        {"Zongzi_Picture2", LibSounds::Zongzi_Picture2},
        {"Zongzi_Picture3", LibSounds::Zongzi_Picture3},
        {"Zongzi_Picture4", LibSounds::Zongzi_Picture4},
        {"Zongzi_Picture5", LibSounds::Zongzi_Picture5},
        {"ArcheryBirdAngry", LibSounds::ArcheryBirdAngry},
        {"ArcheryBirdDown1", LibSounds::ArcheryBirdDown1},
        {"ArcheryBirdDown2", LibSounds::ArcheryBirdDown2},
        {"ArcheryBirdDown3", LibSounds::ArcheryBirdDown3},
        {"ArcheryBirdDown4", LibSounds::ArcheryBirdDown4},
        {"ArcheryBirdEnd", LibSounds::ArcheryBirdEnd},
        {"ArcheryBirdSad", LibSounds::ArcheryBirdSad},
        {"ArcheryFire", LibSounds::ArcheryFire},
        {"ArcheryHitCloud", LibSounds::ArcheryHitCloud},
        {"ArcheryShoot", LibSounds::ArcheryShoot},
        {"ArcheryWinApplaud", LibSounds::ArcheryWinApplaud},
        {"CloudGame10HeartBroken", LibSounds::CloudGame10HeartBroken},
        {"CloudGame10HeartHitWall", LibSounds::CloudGame10HeartHitWall},
        {"DaoGuang", LibSounds::DaoGuang},
        {"HitSuoLian", LibSounds::HitSuoLian},
        {"SuoLianBroken", LibSounds::SuoLianBroken},
    };
    // The checks below index group 0, so a library with no group has to stop the test here.
    ASSERT_EQ(library->SoundGroups().size(), 1u);
    ASSERT_EQ(library->SoundGroups()[0]->AudioClipObjects().size(), std::size(sounds));
    for (auto& [name, id] : sounds)
        EXPECT_TRUE(library->ValidAudioId(name, id, AudioGroupType::Sound)) << name;
    // Inspiration_3 stands in both tables. The group type passed to ValidAudioId says whether the
    // sound or the music of that name is meant.
    const std::pair<const char*, int> musics[] = {{"Bgm", LibMusics::Bgm},
                                                  {"BGM2", LibMusics::BGM2},
                                                  {"Inspiration_3", LibMusics::Inspiration_3},
                                                  {"FightBGM", LibMusics::FightBGM}};
    ASSERT_EQ(library->MusicGroups().size(), 1u);
    ASSERT_EQ(library->MusicGroups()[0]->AudioClipObjects().size(), std::size(musics));
    for (auto& [name, id] : musics)
        EXPECT_TRUE(library->ValidAudioId(name, id, AudioGroupType::Music)) << name;
    // Every clip object points at a clip of the catalog.
    for (auto* groups : {&library->SoundGroups(), &library->MusicGroups()})
        for (auto& clip : (*groups)[0]->AudioClipObjects())
            EXPECT_EQ(
                engine::Content::GetResourceLocations(clip->ReferenceAudioClip().AssetGUID(), "Audio").size(),
                1u)
                << clip->name();
    // The pool was copied from the shipped template without complaint.
    EXPECT_FALSE(log.Contains(LogLevel::Error, "")) << log.Dump();
}

TEST_F(ShippedAudioContentTest, TheButtonSoundPlays) {
    auto* audio = MakeAudio(AudioComponent::kLibraryGuid);
    // The clip is not expected to be set when PlaySound() returns. The test waits on the first
    // helper until its clip pointer is filled, and only then reads the name and the playing state.
    audio->PlaySound(LibSounds::NormalButton, 0, 0);
    auto* source = audio->soundHelpers()[0].Get();
    ASSERT_TRUE(engine::FrameLoop::RunUntil([&] { return source->clip() != nullptr; }, 2.0));
    EXPECT_EQ(source->clip()->name(), "NormalButton");
    EXPECT_TRUE(source->audioSource()->isPlaying());
}

}  // namespace
