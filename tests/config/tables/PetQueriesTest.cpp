// The pet, personality and mood queries over small tables, and the secret-area draw over a secret
// area of its own.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "config/model/ConfigDataMgr.h"
#include "config/model/ConfigEnums.h"
#include "config/model/ConfigQueryError.h"
#include "config/tables/PetConfig.h"
#include "config/tables/PetMoodConfig.h"
#include "config/tables/PetPersonalityConfig.h"
#include "tests/config/tables/PetTableTest.h"

namespace config_tests {
namespace {

using Halvoran::ConfigDataMgr;

// Draws for the tests that compare the outcomes with a complete expected set. The number has to
// make a missing outcome practically impossible: if six pets are equally likely, a given one stays
// out of 300 draws with chance (5/6)^300, about 2 in 10^24.
constexpr int kDraws = 300;

// Pets 1 and 2 White (found at levels 0-2 and 2-5), 9 White sun bird, 10 Blue, 11 Blue sun bird (3-3),
// 28 Red sun bird.
const char* kPets = R"({"PetDatas": [
    {"Id": 1, "Name": "灰毛兔", "PetLv": "White", "FindMinLv": 0, "FindMaxLv": 2},
    {"Id": 2, "Name": "黄泥蛙", "PetLv": "White", "FindMinLv": 2, "FindMaxLv": 5},
    {"Id": 9, "Name": "朝阳雀", "PetLv": "White", "FindMinLv": 6, "FindMaxLv": 9},
    {"Id": 10, "Name": "雪绒狐", "PetLv": "Blue", "FindMinLv": 1, "FindMaxLv": 2},
    {"Id": 11, "Name": "炎翎鸟", "PetLv": "Blue", "FindMinLv": 3, "FindMaxLv": 3},
    {"Id": 28, "Name": "三足金乌", "PetLv": "Red", "FindMinLv": 9, "FindMaxLv": 9}]})";

// The ids have gaps, so an id is not a position: Id 4 stands at index 2, and index 3 holds Id 7. A
// lookup that used the id as an index would give a row for 3, where the lookup test expects
// nothing.
const char* kMoods = R"({"BaseItemList": [
    {"Id": 1, "Name": "欢欣"}, {"Id": 2, "Name": "安然"}, {"Id": 4, "Name": "慵懒"}, {"Id": 7, "Name": "低落"}]})";

// Personality 3 names mood 99, which has no row.
const char* kPersonalities = R"({"BaseItemList": [
    {"Id": 1, "Name": "温顺", "HighestMood": 1, "HighMood": 2, "LowMood": 4, "LowestMood": 7},
    {"Id": 2, "Name": "顽皮", "HighestMood": 2, "HighMood": 2, "LowMood": 2, "LowestMood": 2},
    {"Id": 3, "Name": "孤傲", "HighestMood": 99, "HighMood": 99, "LowMood": 99, "LowestMood": 99}]})";

std::vector<int> IdsOf(const std::vector<std::shared_ptr<PetItemData>>& pets) {
    std::vector<int> ids;
    for (const auto& p : pets) ids.push_back(p ? p->Id : -1);
    return ids;
}

// A sect facility table whose secret area has the given grades; grade is {"Level": n, ...}.
std::string SecretArea(const std::string& grades) {
    // The SectHall row stands first, so a draw that took the first facility instead of the one of
    // the right type would find a grade without pets.
    return R"({"BaseItemList": [{"Type": "SectHall", "GradeConfigs": [{"Level": 1}]},
               {"Type": "SectSecretArea", "GradeConfigs": [)" +
           grades + "]}]}";
}

// The weights are the inside of the PetConfig array, so an empty string makes an empty array.
// Equal counts fix the number of pets.
std::string Grade(int level, int minCount, int maxCount, const std::string& weights) {
    return R"({"Level": )" + std::to_string(level) +
           R"(, "GradeEffect": [{"Type": "SecretSpritePet", "SpritePetConfig": {"MinCount": )" +
           std::to_string(minCount) + R"(, "MaxCount": )" + std::to_string(maxCount) + R"(, "PetConfig": [)" +
           weights + "]}}]}";
}

class PetQueriesTest : public PetTableTest {
protected:
    void LoadAll() {
        Load(ConfigType::PetConfig, kPets);
        Load(ConfigType::PetMoodConfig, kMoods);
        Load(ConfigType::PetPersonalityConfig, kPersonalities);
    }
};

// No table is loaded here. The queries throw, which keeps a missing table apart from a missing
// row, for which GetPetDataById gives null.
TEST_F(PetQueriesTest, GettersGiveNothingAndQueriesFailWithoutTheirTables) {
    EXPECT_EQ(ConfigDataMgr::GetPetConfig(), nullptr);
    EXPECT_EQ(ConfigDataMgr::GetPetMoodConfig(), nullptr);
    EXPECT_EQ(ConfigDataMgr::GetPetPersonalityConfig(), nullptr);
    EXPECT_THROW(ConfigDataMgr::GetRandomPet(), ConfigQueryError);
    EXPECT_THROW(ConfigDataMgr::GetPetDataById(1), ConfigQueryError);
    EXPECT_THROW(ConfigDataMgr::GetRandPetsIds(1, 1), ConfigQueryError);
    EXPECT_THROW(ConfigDataMgr::GetRandSunPetByQua(ItemQuality::White), ConfigQueryError);
    EXPECT_THROW(ConfigDataMgr::GetPetPersonalityDataById(1), ConfigQueryError);
    EXPECT_THROW(ConfigDataMgr::GetPetMoodDataById(1), ConfigQueryError);
    EXPECT_THROW(ConfigDataMgr::GetPetsIdsByFairylandLv(1), ConfigQueryError);
}

TEST_F(PetQueriesTest, LookupsReturnTheTablesOwnFirstRowOrNothing) {
    // Two rows share Id 5 with different names and qualities, so the check against PetDatas[0]
    // settles which of them wins.
    Load(ConfigType::PetConfig, R"({"PetDatas": [{"Id": 5, "Name": "甲", "PetLv": "Blue"},
                                                 {"Id": 5, "Name": "乙", "PetLv": "Red"}]})");
    Load(ConfigType::PetMoodConfig, kMoods);
    auto pet = ConfigDataMgr::GetPetDataById(5);
    ASSERT_NE(pet, nullptr);
    // Compares the shared pointers, not the contents: the query has to hand out the table's own
    // row, and an equal copy would fail.
    EXPECT_EQ(pet, ConfigDataMgr::GetPetConfig()->PetDatas[0]);
    EXPECT_EQ(ConfigDataMgr::GetPetDataById(6), nullptr);
    ASSERT_NE(ConfigDataMgr::GetPetMoodDataById(4), nullptr);
    EXPECT_EQ(ConfigDataMgr::GetPetMoodDataById(4)->Name, "慵懒");
    EXPECT_EQ(ConfigDataMgr::GetPetMoodDataById(3), nullptr);
}

TEST_F(PetQueriesTest, RandomPetCoversEveryPetAndIsNothingForNoPets) {
    Load(ConfigType::PetConfig, R"({"PetDatas": []})");
    EXPECT_EQ(ConfigDataMgr::GetRandomPet(), nullptr);
    ConfigStore::Clear();
    LoadAll();
    std::set<int> seen;
    for (int i = 0; i < kDraws; ++i) seen.insert(ConfigDataMgr::GetRandomPet()->Id);
    EXPECT_EQ(seen, (std::set<int>{1, 2, 9, 10, 11, 28}));
}

TEST_F(PetQueriesTest, RandPetsAreDifferentPetsOfTheLevelBandBothEndsIncluded) {
    LoadAll();
    // The arguments are count, then level. A count of 0 or less gives no list at all, unlike the
    // last draw of this test, where no pet lives at level 20 and the list is empty.
    EXPECT_EQ(ConfigDataMgr::GetRandPetsIds(0, 2), std::nullopt);
    EXPECT_EQ(ConfigDataMgr::GetRandPetsIds(-1, 2), std::nullopt);
    // Level 2 is the top of pet 1's band and of pet 10's, the bottom of pet 2's.
    std::set<std::vector<int>> orders;
    for (int i = 0; i < kDraws; ++i) {
        // Five are asked for, but at level 2 only pets 1 (0-2), 2 (2-5) and 10 (1-2) qualify, so
        // all three come back and the list is shorter than the count. The set check alone would
        // pass with repeats; the size check rules them out.
        auto drawn = ConfigDataMgr::GetRandPetsIds(5, 2);
        ASSERT_TRUE(drawn.has_value());
        std::vector<int> ids = IdsOf(*drawn);
        EXPECT_EQ(std::set<int>(ids.begin(), ids.end()), (std::set<int>{1, 2, 10}));
        EXPECT_EQ(ids.size(), 3u);
        orders.insert(ids);
    }
    // Three pets can stand in six orders. Asking for more than one shows that the order varies,
    // and says nothing about how even the shuffle is.
    EXPECT_GT(orders.size(), 1u) << "the order is drawn";
    auto one = ConfigDataMgr::GetRandPetsIds(1, 3);
    ASSERT_TRUE(one.has_value());
    EXPECT_EQ(one->size(), 1u);
    auto none = ConfigDataMgr::GetRandPetsIds(3, 20);
    ASSERT_TRUE(none.has_value());
    EXPECT_TRUE(none->empty());
}

TEST_F(PetQueriesTest, MoodLevelFollowsTheQuarterBounds) {
    // Values on both sides of 25, 50 and 75 pin the bounds: each bound belongs to the level above
    // it, so 24.9 is Lowest and 25 is Low. No table is loaded, so the query has to work without
    // one.
    const std::vector<std::pair<float, MoodLevel>> cases = {
        {-5.f, MoodLevel::Lowest}, {0.f, MoodLevel::Lowest},   {24.9f, MoodLevel::Lowest},
        {25.f, MoodLevel::Low},    {49.9f, MoodLevel::Low},    {50.f, MoodLevel::High},
        {74.9f, MoodLevel::High},  {75.f, MoodLevel::Highest}, {100.f, MoodLevel::Highest}};
    for (const auto& [value, level] : cases)
        EXPECT_EQ(ConfigDataMgr::GetMoodLevelByValue(value), level) << "value " << value;
}

TEST_F(PetQueriesTest, MoodByValueTakesThePersonalitysMoodOfThatLevel) {
    LoadAll();
    // One value from each quarter, read through personality 1: 10 is Lowest and gives LowestMood
    // 7, 30 gives LowMood 4, 60 gives HighMood 2 and 90 gives HighestMood 1.
    const std::vector<std::pair<float, int>> cases = {{10.f, 7}, {30.f, 4}, {60.f, 2}, {90.f, 1}};
    for (const auto& [value, mood] : cases) {
        auto found = ConfigDataMgr::GetPetMoodDataByValue(1, value);
        ASSERT_NE(found, nullptr) << "value " << value;
        EXPECT_EQ(found->Id, mood) << "value " << value;
    }
    EXPECT_EQ(ConfigDataMgr::GetPetMoodDataByValue(3, 60.f), nullptr) << "a mood without a row";
    // A personality without a row throws, unlike a mood without a row just above, which gives
    // null.
    EXPECT_THROW(ConfigDataMgr::GetPetMoodDataByValue(8, 60.f), ConfigQueryError);
    // A random personality: 1, 2 or 3; 3's mood has no row.
    std::set<int> moods;
    for (int i = 0; i < kDraws; ++i) {
        auto found = ConfigDataMgr::GetPetMoodDataByValue(-1, 60.f);
        moods.insert(found ? found->Id : -1);
    }
    EXPECT_EQ(moods, (std::set<int>{2, -1}));
}

TEST_F(PetQueriesTest, PersonalityByIdIsRandomBelowZeroAndNothingForAnUnknownId) {
    LoadAll();
    EXPECT_EQ(ConfigDataMgr::GetPetPersonalityDataById(2)->Name, "顽皮");
    EXPECT_EQ(ConfigDataMgr::GetPetPersonalityDataById(4), nullptr);
    std::set<int> byId, random;
    for (int i = 0; i < kDraws; ++i) {
        byId.insert(ConfigDataMgr::GetPetPersonalityDataById(-1)->Id);
        random.insert(ConfigDataMgr::GetRandPetPersonalityData()->Id);
    }
    EXPECT_EQ(byId, (std::set<int>{1, 2, 3}));
    EXPECT_EQ(random, (std::set<int>{1, 2, 3}));
    // Without personalities both random ways give null, but the mood query throws: it has no
    // personality to read a mood id from.
    Reload(ConfigType::PetPersonalityConfig, R"({"BaseItemList": []})");
    EXPECT_EQ(ConfigDataMgr::GetRandPetPersonalityData(), nullptr);
    EXPECT_EQ(ConfigDataMgr::GetPetPersonalityDataById(-1), nullptr);
    EXPECT_THROW(ConfigDataMgr::GetPetMoodDataByValue(-1, 50.f), ConfigQueryError);
}

TEST_F(PetQueriesTest, SunBirdsAreTheFixedIdsAndArePickedByQuality) {
    LoadAll();
    EXPECT_TRUE(ConfigDataMgr::JudgeIsSunBird(ConfigDataMgr::GetPetDataById(9).get()));
    EXPECT_FALSE(ConfigDataMgr::JudgeIsSunBird(ConfigDataMgr::GetPetDataById(10).get()));
    EXPECT_FALSE(ConfigDataMgr::JudgeIsSunBird(nullptr));
    for (int i = 0; i < 50; ++i) {
        // White also has pets 1 and 2, and Blue has pet 10. Each of the two qualities has one sun
        // bird, so the answer is fixed, and 50 rounds would show a draw that lets the others in.
        EXPECT_EQ(ConfigDataMgr::GetRandSunPetByQua(ItemQuality::White)->Id, 9);
        EXPECT_EQ(ConfigDataMgr::GetRandSunPetByQua(ItemQuality::Blue)->Id, 11);
    }
    EXPECT_EQ(ConfigDataMgr::GetRandSunPetByQua(ItemQuality::Purple), nullptr);
}

TEST_F(PetQueriesTest, SecretAreaDrawsTheGradesCountOfPetsOfItsWeightedQualities) {
    LoadAll();
    // Only levels 1 and 4 have a grade. Level 1 draws exactly two pets, with all the weight on
    // Blue; level 4 draws one to three, all Red.
    Load(ConfigType::SectFacilityConfig,
         SecretArea(
             Grade(1, 2, 2, R"({"PetQuality": "White", "Weight": 0}, {"PetQuality": "Blue", "Weight": 5})") +
             "," + Grade(4, 1, 3, R"({"PetQuality": "Red", "Weight": 1})")));
    std::map<int, int> seen;
    for (int i = 0; i < kDraws; ++i) {
        auto pets = ConfigDataMgr::GetPetsIdsByFairylandLv(1);
        ASSERT_EQ(pets.size(), 2u);
        for (const auto& pet : pets) {
            EXPECT_EQ(pet->PetLv, ItemQuality::Blue) << "a weight of 0 is never drawn";
            ++seen[pet->Id];
        }
    }
    EXPECT_EQ(seen.size(), 2u) << "both Blue pets come";
    // Level 3 has no grade: the grade of Level 4 answers, one to three Red pets.
    std::set<std::size_t> counts;
    for (int i = 0; i < kDraws; ++i) {
        auto pets = ConfigDataMgr::GetPetsIdsByFairylandLv(3);
        counts.insert(pets.size());
        // Pet 28 is the single Red pet, so the draws of two or three have to repeat it: the pets
        // of one draw needn't differ.
        for (const auto& pet : pets) EXPECT_EQ(pet->Id, 28);
    }
    EXPECT_EQ(counts, (std::set<std::size_t>{1, 2, 3}));
}

TEST_F(PetQueriesTest, SecretAreaDrawFailsWithoutWhatItNeeds) {
    LoadAll();
    // Each case takes away one thing the draw needs. The second has a grade for level 2 alone:
    // asked for level 1, the draw falls back to level 4 and not to the nearest grade, so it fails.
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"no secret area", R"({"BaseItemList": [{"Type": "SectHall", "GradeConfigs": [{"Level": 1}]}]})"},
        {"no grade of the level nor of 4",
         SecretArea(Grade(2, 1, 1, R"({"PetQuality": "White", "Weight": 1})"))},
        {"a grade without effect", SecretArea(R"({"Level": 1})")},
        {"a drawn quality without pets",
         SecretArea(Grade(1, 1, 1, R"({"PetQuality": "Purple", "Weight": 1})"))},
        {"no qualities to draw", SecretArea(Grade(1, 1, 1, ""))},
    };
    for (const auto& [what, facilities] : cases) {
        // The round before left its facility table in the store. The pet tables are loaded again,
        // so that the throw comes from the facilities and not from a missing pet table.
        ConfigStore::Clear();
        LoadAll();
        Load(ConfigType::SectFacilityConfig, facilities);
        EXPECT_THROW(ConfigDataMgr::GetPetsIdsByFairylandLv(1), ConfigQueryError) << what;
    }
    // A count of 0 draws nothing and needs no pet.
    ConfigStore::Clear();
    LoadAll();
    Load(ConfigType::SectFacilityConfig,
         SecretArea(Grade(1, 0, 0, R"({"PetQuality": "Purple", "Weight": 1})")));
    EXPECT_TRUE(ConfigDataMgr::GetPetsIdsByFairylandLv(1).empty());
}

}  // namespace
}  // namespace config_tests
