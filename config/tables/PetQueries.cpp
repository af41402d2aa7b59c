// The pet, pet personality and pet mood queries of ConfigDataMgr.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "config/model/ConfigDataMgr.h"
#include "config/model/ConfigEnums.h"
#include "config/model/ConfigQuery.h"
#include "config/model/ConfigQueryError.h"
#include "config/model/RandomHelp.h"
#include "config/tables/PetConfig.h"
#include "config/tables/PetMoodConfig.h"
#include "config/tables/PetPersonalityConfig.h"
#include "config/tables/SectFacilityConfig.h"

namespace Halvoran {
namespace {

using Config::ConfigQuery;
using Config::ConfigQueryError;
using Config::ItemQuality;
using Config::MoodLevel;
using Config::PetConfig;
using Config::PetItemData;
using Config::PetPersonalityData;

// The pets of the archery game's sun birds.
constexpr std::array<int, 11> kSunBirdIds{6, 9, 11, 14, 15, 17, 24, 27, 28, 29, 30};
// Grade tried when the secret area has none for the asked level. The error text in
// GetPetsIdsByFairylandLv spells out the 4 by hand, so change both together.
constexpr int kFallbackSecretAreaLevel = 4;

std::string QualityName(ItemQuality qua) {
    return std::string(EnumNamesOf(qua).NameOf(static_cast<int>(qua)));
}

// Links the two tables: the result is the Id of a PetMoodConfig row, to be passed to
// GetPetMoodDataById.
int MoodIdOf(const PetPersonalityData& personality, MoodLevel level) {
    switch (level) {
        case MoodLevel::Lowest:
            return personality.LowestMood;
        case MoodLevel::Low:
            return personality.LowMood;
        case MoodLevel::High:
            return personality.HighMood;
        case MoodLevel::Highest:
            return personality.HighestMood;
    }
    // Reached only if level holds a value outside the four enumerators, which then counts as
    // Highest.
    return personality.HighestMood;
}

}  // namespace

std::shared_ptr<PetConfig> ConfigDataMgr::GetPetConfig() {
    return GetConfig<PetConfig>();
}

// Quality and find levels play no part here; the whole pet list goes into the pick.
std::shared_ptr<PetItemData> ConfigDataMgr::GetRandomPet() {
    return ConfigQuery::UniformPick(RequireConfig<PetConfig>()->PetDatas);
}

std::shared_ptr<PetItemData> ConfigDataMgr::GetPetDataById(int id) {
    return ConfigQuery::ById(RequireConfig<PetConfig>()->PetDatas, id);
}

// A count below 1 gives nullopt, not an empty list, so callers must test the optional before they
// use it.
std::optional<std::vector<std::shared_ptr<PetItemData>>> ConfigDataMgr::GetRandPetsIds(int count, int lv) {
    if (count < 1) return std::nullopt;
    auto inRange = ConfigQuery::Filter(RequireConfig<PetConfig>()->PetDatas, [lv](const PetItemData& pet) {
        // Both ends count: a pet with levels 3 to 5 is found at 3, 4 and 5 but not at 6.
        return pet.FindMinLv <= lv && lv <= pet.FindMaxLv;
    });
    return Config::RandomHelp::GetRandDatasList(count, inRange);
}

// Picks the secret area's grade for lv, rolls how many pets appear, then for each one draws a
// quality by weight and a pet of that quality. Broken table data throws ConfigQueryError instead
// of giving a shorter list.
std::vector<std::shared_ptr<PetItemData>> ConfigDataMgr::GetPetsIdsByFairylandLv(int lv) {
    std::vector<std::shared_ptr<PetItemData>> found;
    auto area = GetSectFacilityConfigByType(Config::SectFacilityType::SectSecretArea);
    if (!area) throw ConfigQueryError("SectFacilityConfig: no facility of Type SectSecretArea");
    auto levelIs = [](int level) {
        return [level](const Config::FacilityGradeConfig& g) { return g.Level == level; };
    };
    Config::FacilityGradeConfig* grade = ConfigQuery::First(area->GradeConfigs, levelIs(lv));
    // The match is exact, with no search for the nearest level: if lv 7 has no grade, grade 4 is
    // used even when a grade 6 exists.
    if (!grade) grade = ConfigQuery::First(area->GradeConfigs, levelIs(kFallbackSecretAreaLevel));
    if (!grade)
        throw ConfigQueryError("SectFacilityConfig: the secret area has no grade of Level " +
                               std::to_string(lv) + " or 4");
    if (grade->GradeEffect.empty())
        throw ConfigQueryError("SectFacilityConfig: the secret area's grade of Level " +
                               std::to_string(grade->Level) + " has no effect");
    // Only the first effect of the grade is read. This is a reference into the table's data, not a
    // copy.
    const Config::SecretAreaSpritePetConfig& beasts = grade->GradeEffect.front().SpritePetConfig;

    auto pets = RequireConfig<PetConfig>();
    // A roll of 0 skips the loop and returns an empty list.
    int n = ConfigQuery::RollInt(beasts.MinCount, beasts.MaxCount);
    std::vector<int32_t> weights;
    // Weights keep the order of beasts.PetConfig, so the index drawn from them also picks the
    // matching entry there.
    for (const auto& entry : beasts.PetConfig) weights.push_back(entry.Weight);
    for (int i = 0; i < n; ++i) {
        // Checked inside the loop, so a grade without qualities is an error only when at least one
        // pet is due.
        if (beasts.PetConfig.empty())
            throw ConfigQueryError("SectFacilityConfig: the secret area's grade of Level " +
                                   std::to_string(grade->Level) + " names no pet quality");
        int at = Config::RandomHelp::RandValueBaseWeightHelp(weights);
        ItemQuality qua = beasts.PetConfig[static_cast<std::size_t>(at)].PetQuality;
        // Each round filters the full pet list again, so the same pet can be found more than once.
        auto ofQuality =
            ConfigQuery::Filter(pets->PetDatas, [qua](const PetItemData& pet) { return pet.PetLv == qua; });
        auto drawn = Config::RandomHelp::GetRandDatasList(1, ofQuality);
        // Must come before front(), which is undefined on an empty vector.
        if (drawn.empty()) throw ConfigQueryError("PetConfig: no pet of PetLv " + QualityName(qua));
        found.push_back(drawn.front());
    }
    return found;
}

std::shared_ptr<Config::PetMoodConfig> ConfigDataMgr::GetPetMoodConfig() {
    return GetConfig<Config::PetMoodConfig>();
}

std::shared_ptr<Config::PetPersonalityConfig> ConfigDataMgr::GetPetPersonalityConfig() {
    return GetConfig<Config::PetPersonalityConfig>();
}

// A negative id asks for a random personality; 0 and above is looked up as an Id.
std::shared_ptr<PetPersonalityData> ConfigDataMgr::GetPetPersonalityDataById(int id) {
    auto& rows = RequireConfig<Config::PetPersonalityConfig>()->BaseItemList;
    if (id < 0) return ConfigQuery::UniformPick(rows);
    return ConfigQuery::ById(rows, id);
}

std::shared_ptr<PetPersonalityData> ConfigDataMgr::GetRandPetPersonalityData() {
    return ConfigQuery::UniformPick(RequireConfig<Config::PetPersonalityConfig>()->BaseItemList);
}

// Each bound belongs to the level above it: 24.9 is Lowest, 25 is Low, 50 is High and 75 is
// Highest. Values below 0 are Lowest and those above 100 Highest.
MoodLevel ConfigDataMgr::GetMoodLevelByValue(float value) {
    if (value < 25) return MoodLevel::Lowest;
    if (value < 50) return MoodLevel::Low;
    if (value < 75) return MoodLevel::High;
    return MoodLevel::Highest;
}

// Goes from personality to mood level to mood row: a value of 60 is High, so the personality's
// HighMood gives the Id to look up. With a negative id each call draws a new personality, so
// repeated calls may give different moods.
std::shared_ptr<Config::PetMoodData> ConfigDataMgr::GetPetMoodDataByValue(int id, float value) {
    auto personality = GetPetPersonalityDataById(id);
    if (!personality)
        throw ConfigQueryError("PetPersonalityConfig: no personality of Id " + std::to_string(id));
    return GetPetMoodDataById(MoodIdOf(*personality, GetMoodLevelByValue(value)));
}

std::shared_ptr<Config::PetMoodData> ConfigDataMgr::GetPetMoodDataById(int id) {
    return ConfigQuery::ById(RequireConfig<Config::PetMoodConfig>()->BaseItemList, id);
}

// A bird must match the quality exactly; a neighbouring quality is not tried when none does.
std::shared_ptr<PetItemData> ConfigDataMgr::GetRandSunPetByQua(ItemQuality QuaLv) {
    auto birds = ConfigQuery::Filter(RequireConfig<PetConfig>()->PetDatas, [QuaLv](const PetItemData& pet) {
        return pet.PetLv == QuaLv && JudgeIsSunBird(&pet);
    });
    return ConfigQuery::UniformPick(birds);
}

// The Id list searched here is repeated in RegisterPetTables, which requires those pets in the
// table; keep the two in step. A null pet is simply not a sun bird.
bool ConfigDataMgr::JudgeIsSunBird(const PetItemData* petItemData) {
    if (!petItemData) return false;
    return std::find(kSunBirdIds.begin(), kSunBirdIds.end(), petItemData->Id) != kSunBirdIds.end();
}

}  // namespace Halvoran
