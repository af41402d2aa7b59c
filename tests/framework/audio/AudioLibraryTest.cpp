/*
 * Checks how AudioLibrary turns ids into clip objects and back, and how it reads its JSON text.
 * The fixture puts groups straight into the library's members, so the id tests need no files and
 * no frames. Failed lookups and parses are judged by their exact log lines as well as by the null
 * result, so rewording a message breaks these tests.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "framework/audio/AudioClipObject.h"
#include "framework/audio/AudioGroup.h"
#include "framework/audio/AudioLibrary.h"

namespace {

using engine::LogLevel;
using namespace Corvane::Framework::Runtime::Audio;

// A clip's name is the prefix plus its index, so the name a lookup returns shows which slot it
// reached: Group(3, "T") gives T0, T1 and T2. The clips share one GUID, which is enough because
// nothing is loaded through it.
std::shared_ptr<AudioGroup> Group(int clips, const std::string& prefix) {
    auto group = std::make_shared<AudioGroup>();
    for (int i = 0; i < clips; ++i)
        group->m_AudioClipObjects.push_back(std::make_shared<AudioClipObject>(
            prefix + std::to_string(i), AssetReferenceAudioClip(std::string(32, 'a'))));
    return group;
}

// Sound group 0 holds 19 clips, group 1 is missing, group 2 holds 3; one music group of 4.
class AudioLibraryIds : public ::testing::Test {
protected:
    void SetUp() override {
        // The null keeps slot 1 occupied, so the T clips stay in group 2 and their ids start at
        // 2000.
        library.m_SoundGroups = {Group(19, "S"), nullptr, Group(3, "T")};
        library.m_MusicGroups = {Group(4, "M")};
    }
    AudioLibrary library;
};

TEST_F(AudioLibraryIds, IdsAddressGroupTimesThousandPlusIndex) {
    EXPECT_EQ(library.LoadSoundClipObject(0)->name(), "S0");
    EXPECT_EQ(library.LoadSoundClipObject(18)->name(), "S18");
    EXPECT_EQ(library.LoadSoundClipObject(2002)->name(), "T2");
    // Sound and music ids are separate spaces.
    EXPECT_EQ(library.LoadMusicClipObject(2)->name(), "M2");
    EXPECT_EQ(AudioLibrary::AudioIdFormula(2, 7), 2007);
}

TEST_F(AudioLibraryIds, IdsThatAddressNothingNameTheReason) {
    struct Case {
        int id;
        bool music;
        std::string line;
    };
    // Integer division rounds toward zero, which explains the negative cases: -5 and -999 give
    // group 0 with a negative index, so the index is blamed, while -1000 gives group -1. 3000
    // gives group 3, one past the last, and 2003 gives index 3 in a group of three. For music,
    // 1003 means group 1 where just group 0 exists, so it is out of range rather than missing.
    const Case cases[] = {
        {19, false, "Invalid audio Id (AudioId:19)"},
        {-5, false, "Invalid audio Id (AudioId:-5)"},
        {-999, false, "Invalid audio Id (AudioId:-999)"},
        {-1000, false, "Invalid sound group Id (AudioId:-1000)"},
        {3000, false, "Invalid sound group Id (AudioId:3000)"},
        {1003, false, "Missing sound group: (groupId:1,audioId:1003)"},
        {2003, false, "Invalid audio Id (AudioId:2003)"},
        // Music lookups use the same texts.
        {1003, true, "Invalid sound group Id (AudioId:1003)"},
        {4, true, "Invalid audio Id (AudioId:4)"},
    };
    for (const auto& c : cases) {
        engine::LogCapture log;
        auto clip = c.music ? library.LoadMusicClipObject(c.id) : library.LoadSoundClipObject(c.id);
        EXPECT_EQ(clip, nullptr) << c.id;
        ASSERT_EQ(log.Lines().size(), 1u) << c.id << "\n" << log.Dump();
        EXPECT_TRUE(log.HasExact(LogLevel::Error, c.line)) << log.Dump();
    }
}

TEST_F(AudioLibraryIds, AuthoringLookups) {
    auto t1 = library.m_SoundGroups[2]->m_AudioClipObjects[1];
    EXPECT_EQ(library.CalcAudioIds(t1.get()), 2001);
    // This is a music clip, and the expected -1 shows that the search covers sound groups only.
    EXPECT_EQ(library.CalcAudioIds(library.m_MusicGroups[0]->m_AudioClipObjects[0].get()), -1);
    EXPECT_EQ(library.CalcAudioIds(nullptr), -1);

    EXPECT_TRUE(library.ValidAudioId("T1", 2001, AudioGroupType::Sound));
    EXPECT_FALSE(library.ValidAudioId("T2", 2001, AudioGroupType::Sound));
    EXPECT_TRUE(library.ValidAudioId("M3", 3, AudioGroupType::Music));
    // Sound id 3 is S3, so the same name and id pass or fail by group type.
    EXPECT_FALSE(library.ValidAudioId("M3", 3, AudioGroupType::Sound));
    // A negative id, the null group and an index one past the end give false instead of reaching
    // into a group.
    EXPECT_FALSE(library.ValidAudioId("S0", -1, AudioGroupType::Sound));
    EXPECT_FALSE(library.ValidAudioId("S0", 1000, AudioGroupType::Sound));
    EXPECT_FALSE(library.ValidAudioId("S0", 19, AudioGroupType::Sound));
    EXPECT_EQ(&library.GetAudioGroups(AudioGroupType::Music), &library.m_MusicGroups);
    EXPECT_EQ(&library.GetAudioGroups(AudioGroupType::Sound), &library.m_SoundGroups);
}

// Digits are dropped only ahead of the first kept letter: "12ab_3!" loses 12 but keeps the 3, and
// "123" ends up empty. Letters outside ASCII stay.
TEST(AudioClipObjectName, SafeNameKeepsLettersDigitsAndUnderscore) {
    const std::pair<std::string, std::string> cases[] = {
        {"12ab_3!", "ab_3"},
        {"ShuXiuBegin", "ShuXiuBegin"},
        {"Zongzi Picture-2", "ZongziPicture2"},
        {"123", ""},
        {"!?.", ""},
        {"剑修Atk", "剑修Atk"},
    };
    for (auto& [in, out] : cases) EXPECT_EQ(AudioClipObject(in, {}).SafeName(), out) << in;
}

// Valid text is 32 hex digits, either unbroken or hyphenated as 8-4-4-4-12. The last case has 32
// digits too, but its first hyphen comes after 12 of them, so it is refused.
TEST(AudioClipReference, GuidTextDecidesValidity) {
    EXPECT_TRUE(AssetReferenceAudioClip("7bd0bfd5eb35039d60355e78f4f90844").RuntimeKeyIsValid());
    EXPECT_TRUE(AssetReferenceAudioClip("7bd0bfd5-eb35-039d-6035-5e78f4f90844").RuntimeKeyIsValid());
    EXPECT_FALSE(AssetReferenceAudioClip("").RuntimeKeyIsValid());
    EXPECT_FALSE(AssetReferenceAudioClip("audio/Sound/Step").RuntimeKeyIsValid());
    EXPECT_FALSE(AssetReferenceAudioClip("7bd0bfd5eb35039d60355e78f4f9084g").RuntimeKeyIsValid());
    EXPECT_FALSE(AssetReferenceAudioClip("7bd0bfd5eb35-039d-6035-5e78f4f90844").RuntimeKeyIsValid());
}

TEST(AudioLibraryParse, ReadsGroupsAndKeepsEmptySlots) {
    const char* text = R"({ "m_LibraryName": "L",
        "m_SoundGroups": [ { "m_GroupName": "Sound", "m_IsFoldOut": true, "m_AudioClipObjects": [
            { "name": "A", "m_ReferenceAudioClip": "0123456789abcdef0123456789abcdef" }, null ] }, null ],
        "m_MusicGroups": [] })";
    auto library = AudioLibrary::Parse(text, "lib.json");
    ASSERT_NE(library, nullptr);
    EXPECT_EQ(library->LibraryName(), "L");
    // The text names no root path, so this is the default.
    EXPECT_EQ(library->RootPath(), "Assets/Audio");
    ASSERT_EQ(library->SoundGroups().size(), 2u);
    EXPECT_TRUE(library->SoundGroups()[0]->IsFoldOut());
    EXPECT_EQ(library->SoundGroups()[0]->AudioClipObjects()[0]->ReferenceAudioClip().AssetGUID(),
              "0123456789abcdef0123456789abcdef");
    // Null entries stay in the lists, because removing one would lower the ids of whatever follows
    // it.
    EXPECT_EQ(library->SoundGroups()[0]->AudioClipObjects()[1], nullptr);
    EXPECT_EQ(library->SoundGroups()[1], nullptr);
}

// One problem is enough for a null result, but reading goes on, so a single text can report
// several. Unknown fields of an object are reported first, then bad or missing ones, with sound
// groups ahead of music groups.
TEST(AudioLibraryParse, EveryProblemIsLoggedWithItsPlace) {
    struct Case {
        std::string text;
        std::vector<std::string> errors;
    };
    const std::string guid = "\"0123456789abcdef0123456789abcdef\"";
    const Case cases[] = {
        {"{", {"lib.json: not valid JSON"}},
        {"[]", {"lib.json: expected an object"}},
        {R"({"m_SoundGroups": []})", {"lib.json: m_MusicGroups: missing"}},
        {R"({"m_SoundGroups": {}, "m_MusicGroups": [], "extra": 1})",
         {"lib.json: extra: unknown field", "lib.json: m_SoundGroups: expected a list"}},
        {R"({"m_SoundGroups": [3], "m_MusicGroups": [{"m_GroupName": 1}]})",
         {"lib.json: m_SoundGroups[0]: expected a group or null",
          "lib.json: m_MusicGroups[0].m_GroupName: expected a string",
          "lib.json: m_MusicGroups[0].m_AudioClipObjects: missing"}},
        {R"({"m_SoundGroups": [{"m_AudioClipObjects": [{"name": "", "m_ReferenceAudioClip": "x"}, {"nam": "A"}]}],
             "m_MusicGroups": []})",
         {"lib.json: m_SoundGroups[0].m_AudioClipObjects[0].name: expected a non-empty name",
          "lib.json: m_SoundGroups[0].m_AudioClipObjects[0].m_ReferenceAudioClip: expected a GUID, got \"x\"",
          "lib.json: m_SoundGroups[0].m_AudioClipObjects[1].nam: unknown field",
          "lib.json: m_SoundGroups[0].m_AudioClipObjects[1].name: missing",
          "lib.json: m_SoundGroups[0].m_AudioClipObjects[1].m_ReferenceAudioClip: missing"}},
        {R"({"m_SoundGroups": [{"m_IsFoldOut": 1, "m_AudioClipObjects": [{"name": "A", "m_ReferenceAudioClip": )" +
             guid + "}]}], \"m_MusicGroups\": []}",
         {"lib.json: m_SoundGroups[0].m_IsFoldOut: expected true or false"}},
    };
    for (const auto& c : cases) {
        engine::LogCapture log;
        EXPECT_EQ(AudioLibrary::Parse(c.text, "lib.json"), nullptr) << c.text;
        std::vector<std::string> lines;
        // Lines of other levels are skipped, but the comparison covers order and number, so an
        // extra error fails the case.
        for (auto& l : log.Lines())
            if (l.level == LogLevel::Error) lines.push_back(l.text);
        EXPECT_EQ(lines, c.errors) << c.text;
    }
}

}  // namespace
