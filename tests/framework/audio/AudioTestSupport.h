/*
 * Builds a complete, throwaway content folder and an AudioComponent that runs on it. A test calls
 * WriteContent, InitContent, MakeAudio and AwaitLibrary in that order, since each step works on
 * what the one before left behind. Clip names from TestLibrary become audio files, catalog entries
 * and library JSON, tied together by the GUID that both the catalog and the library carry.
 * Content, registry and core state is static, so the fixture resets it before and after a test.
 */
#pragma once
// A small sound library of the tests' own in a temporary content folder: WAV
// clips of known lengths, the library asset naming them, and the catalog. The
// real sound-source template is copied in so the component builds its pool as
// the game does.
#include <gtest/gtest.h>

#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/content/Content.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/io/File.h"
#include "engine/io/Md5.h"
#include "engine/io/Paths.h"
#include "engine/io/PlayerPrefs.h"
#include "framework/audio/AudioComponent.h"
#include "framework/core/CoreMain.h"
#include "framework/core/CorvaneFrameworkComponent.h"
#include "tests/support/TestSupport.h"

namespace audio_test {

using Corvane::Framework::Runtime::CoreMain;
using Corvane::Framework::Runtime::CorvaneFrameworkComponent;
using Corvane::Framework::Runtime::Audio::AssetReferenceAudioLibrary;
using Corvane::Framework::Runtime::Audio::AudioComponent;

inline const std::string kLibraryGuid = "11111111111111111111111111111111";

// 32 hex digits that differ for every n.
inline std::string Guid(int n) {
    char text[33];
    // Guid(3) ends in 103. AudioTriggersTest.cpp spells that value out in a template, so a new
    // offset breaks it.
    std::snprintf(text, sizeof text, "%032x", n + 0x100);
    return text;
}

// A mono 16-bit PCM file of the given length, filled with a square wave.
inline std::vector<uint8_t> Wav(float seconds, int rate = 8000) {
    // Two bytes per frame: 0.5 s at 8000 Hz is 4000 frames and 8000 data bytes.
    uint32_t frames = static_cast<uint32_t>(seconds * rate), data = frames * 2;
    std::vector<uint8_t> out;
    // Copies exactly four bytes, so a tag must have four characters; "fmt " needs its trailing
    // space.
    auto text = [&](const char* s) { out.insert(out.end(), s, s + 4); };
    auto u32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
    };
    auto u16 = [&](uint16_t v) {
        out.push_back(static_cast<uint8_t>(v));
        out.push_back(static_cast<uint8_t>(v >> 8));
    };
    text("RIFF");
    // A RIFF size leaves out the first 8 bytes, so it is the 44-byte header minus 8, plus the
    // samples.
    u32(36 + data);
    text("WAVE");
    text("fmt ");
    u32(16);
    u16(1);
    u16(1);
    u32(static_cast<uint32_t>(rate));
    u32(static_cast<uint32_t>(rate) * 2);
    u16(2);
    u16(16);
    text("data");
    u32(data);
    // The level flips every 20 frames between 0xE000 (-8192 as signed 16-bit) and 0x2000 (8192),
    // which is a 200 Hz tone at 8000 Hz.
    for (uint32_t i = 0; i < frames; ++i) u16((i / 20) % 2 ? 0x2000 : 0xE000);
    return out;
}

// Sound and music groups by clip name; a name starting with "Broken" gets a file that is not a WAV.
struct TestLibrary {
    std::vector<std::vector<std::string>> sounds;
    // The order sets the music ids: Bgm is 0, BGM2 is 1 and FightBGM is 3.
    std::vector<std::vector<std::string>> musics{{"Bgm", "BGM2", "Inspiration_3", "FightBGM"}};
    float soundSeconds = 0.5f;
    float musicSeconds = 1.0f;
};

class AudioWorldTest : public testing_support::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        // Read before the folder is switched, because WriteContent later copies the source
        // template from here.
        shippedContent = engine::Paths::ContentDir();
        Reset();
        engine::Paths::SetContentDir(content.path());
        engine::Paths::SetDataDir(data.path());
        engine::PlayerPrefs::ResetForTests();
    }
    void TearDown() override {
        Reset();
        engine::PlayerPrefs::ResetForTests();
        engine::Paths::SetContentDir("");
        engine::Paths::SetDataDir("");
        // A test may change the time scale, and it would carry over into the next one.
        engine::Time::SetTimeScale(1);
        WorldTest::TearDown();
    }
    static void Reset() {
        engine::Content::Reset();
        CorvaneFrameworkComponent::ResetRegistryForTests();
        CoreMain::ResetForTests();
    }

    void Write(const std::string& relative, const std::vector<uint8_t>& bytes) {
        std::string path = engine::Paths::Join(content.path(), relative);
        // ASSERT leaves only this function, so after a failed write the caller still runs on, with
        // the test marked as failed.
        ASSERT_TRUE(engine::File::EnsureDirectory(path.substr(0, path.find_last_of('/'))));
        ASSERT_TRUE(engine::File::WriteAtomic(path, bytes)) << path;
    }
    void Write(const std::string& relative, const std::string& text) {
        Write(relative, std::vector<uint8_t>(text.begin(), text.end()));
    }
    nlohmann::json Entry(const std::string& address, const std::string& type, const std::string& file,
                         const std::string& guid, const std::vector<std::string>& labels = {}) {
        std::vector<uint8_t> bytes;
        // The hash is taken from the bytes on disk, so the file has to be written before its entry
        // is made.
        engine::File::ReadAll(engine::Paths::Join(content.path(), file), bytes);
        nlohmann::json e = {
            {"address", address}, {"type", type}, {"file", file}, {"hash", engine::Md5::Hex(bytes)}};
        if (!guid.empty()) e["guid"] = guid;
        if (!labels.empty()) e["labels"] = labels;
        return e;
    }

    // Writes the clips, the library, the template and the catalog, then reads the catalog.
    void WriteContent(const TestLibrary& contents) {
        nlohmann::json assets = nlohmann::json::array();
        // One counter runs through sounds and then music, as the braces below are evaluated left
        // to right. With 27 sounds, the first music clip gets Guid(27).
        int n = 0;
        auto groups = [&](const std::vector<std::vector<std::string>>& names, const char* kind,
                          float seconds) {
            nlohmann::json out = nlohmann::json::array();
            for (std::size_t g = 0; g < names.size(); ++g) {
                nlohmann::json clips = nlohmann::json::array();
                for (auto& name : names[g]) {
                    std::string guid = Guid(n++);
                    std::string file = std::string(kind) + "/" + std::to_string(g) + "/" + name + ".wav";
                    // rfind with position 0 can match only at the start, so this is a prefix test.
                    if (name.rfind("Broken", 0) == 0)
                        Write(file, std::string("not a wav"));
                    else
                        Write(file, Wav(seconds));
                    assets.push_back(Entry(std::string(kind) + "/" + std::to_string(g) + "/" + name, "Audio",
                                           file, guid, {"Audio"}));
                    clips.push_back({{"name", name}, {"m_ReferenceAudioClip", guid}});
                }
                out.push_back({{"m_GroupName", kind}, {"m_AudioClipObjects", clips}});
            }
            return out;
        };
        nlohmann::json library = {{"m_LibraryName", "Test"},
                                  {"m_SoundGroups", groups(contents.sounds, "sound", contents.soundSeconds)},
                                  {"m_MusicGroups", groups(contents.musics, "music", contents.musicSeconds)}};
        Write("AudioLibrary.json", library.dump());
        assets.push_back(Entry("AudioLibrary", "AudioLibrary", "AudioLibrary.json", kLibraryGuid));
        std::string templ;
        ASSERT_TRUE(engine::File::ReadText(
            engine::Paths::Join(shippedContent, AudioComponent::kSourcePrefabFile), templ));
        Write(AudioComponent::kSourcePrefabFile, templ);
        // Written last, once the clips and the library have been added to assets.
        Write("catalog.json", nlohmann::json{{"name", "main"}, {"assets", assets}}.dump());
    }
    void InitContent() {
        auto init = engine::Content::Initialize();
        ASSERT_TRUE(engine::FrameLoop::RunUntil([&] { return init.IsCompleted(); }, 2.0));
        // Completion alone could also mean failure, hence the second check.
        ASSERT_TRUE(engine::Content::IsInitialized());
    }

    // The component on an object of its own, woken with the test library configured.
    AudioComponent* MakeAudio(const std::string& libraryGuid = kLibraryGuid) {
        auto* go = engine::GameObject::Create("CorvaneFrameworkMain");
        // Adding the component to an inactive object delays its waking until SetActive(true), by
        // which time the library reference is set. On an active object it would wake without one.
        go->SetActive(false);
        auto* audio = go->AddComponent<AudioComponent>();
        audio->m_LibraryReference = AssetReferenceAudioLibrary(libraryGuid);
        go->SetActive(true);
        CoreMain::Audio = audio;
        return audio;
    }
    // Runs frames until the library has arrived (or failed).
    static void AwaitLibrary(AudioComponent* audio) {
        auto load = audio->LoadAudioLibrary();
        ASSERT_TRUE(engine::FrameLoop::RunUntil([&] { return load.IsCompleted(); }, 2.0));
    }
    // With the default step, 60 frames are one second of game time.
    static void Frames(int count, double dt = 1.0 / 60.0) { engine::FrameLoop::Run(count, dt); }

    std::string shippedContent;
    testing_support::TempDir content, data;
};

}  // namespace audio_test
