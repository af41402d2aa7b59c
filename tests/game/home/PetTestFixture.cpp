/*
 * Swaps the rows of the shared pet, personality, mood and growth tables for a handful of hand-made
 * ones and builds pets from them. SetUp keeps the shipped rows aside before replacing them, and
 * TearDown puts them back for whatever runs next. Pets come from petRow, which NewPet rewrites
 * before Init; OwnedPet goes through NewPet and then hands the pet to the fixture's player. The
 * remaining helpers count recorded messages and read single cells of the player's effect tables.
 */
#include "tests/game/home/PetTestFixture.h"

#include <algorithm>

#include "config/model/ConfigDataMgr.h"
#include "engine/io/Random.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/ui/UIComponent.h"
#include "game/character/AttrStoreHelp.h"
#include "game/home/PetLogic.h"
#include "game/player/PlayerLogic.h"

using namespace Halvoran;
namespace HotFix = Corvane::Framework::Runtime::HotFix;
using Config::AttributeType;
using Config::HomeBuffType;
using Config::ItemQuality;

namespace {

Config::HomeBuffData Effect(float rate, HomeBuffType type, float value) {
    Config::HomeBuffData row;
    row.Rate = rate;
    row.BuffType = type;
    row.Value = value;
    row.Duration = 3;
    row.TakeHerbLimit = 3;
    return row;
}

std::shared_ptr<Config::PetMoodData> Mood(int id, const char* name,
                                          std::vector<Config::HomeBuffData> effects) {
    auto row = std::make_shared<Config::PetMoodData>();
    row->Id = id;
    row->Name = name;
    row->Desc = std::string(name) + "的样子";
    row->BuffDatas = std::move(effects);
    return row;
}

// Equal ends leave the roll one possible result, so the grown value does not depend on the seed.
Config::EntryLvData Growth(ItemQuality quality, float roll, bool isPercent = false) {
    Config::EntryLvData row;
    row.Quality = quality;
    row.Min = roll;
    row.Max = roll;
    row.IsPercent = isPercent;
    return row;
}

}  // namespace

void PetTest::SetUp() {
    BagTest::SetUp();
    engine::Random::InitState(testing_support::RunSeed());
    pets_ = ConfigDataMgr::GetPetConfig();
    personalities_ = ConfigDataMgr::GetPetPersonalityConfig();
    moods_ = ConfigDataMgr::GetPetMoodConfig();
    growth_ = ConfigDataMgr::GetPetEntryLvUpConfig();
    ASSERT_TRUE(pets_ && personalities_ && moods_ && growth_);
    // The copies have to be taken before the lists are replaced below; TearDown has no other
    // source for the shipped rows.
    shippedPets_ = pets_->PetDatas;
    shippedPersonalities_ = personalities_->BaseItemList;
    shippedMoods_ = moods_->BaseItemList;
    shippedGrowth_ = growth_->EntryLvUpDatas;

    petRow = std::make_shared<Config::PetItemData>();
    petRow->Id = kPetId;
    petRow->Name = "试验狐";
    petRow->Description = "试验用的灵狐";
    petRow->Type = Config::PetType::Assistant;
    petRow->AtkType = Config::PetAtkType::Magical;
    pets_->PetDatas = {petRow};

    auto personality = std::make_shared<Config::PetPersonalityData>();
    personality->Id = kPersonalityId;
    personality->Name = "温吞";
    // The personality names mood rows by id, so these ids must match rows in the mood list below.
    personality->HighestMood = kHighestMood;
    personality->HighMood = kHighMood;
    personality->LowMood = kLowMood;
    personality->LowestMood = kLowestMood;
    personalities_->BaseItemList = {personality};

    moods_->BaseItemList = {
        Mood(kHighestMood, "欢喜", {Effect(1, HomeBuffType::CostReikiSpeed, kHighestCost)}),
        Mood(kHighMood, "平和", {Effect(1, HomeBuffType::CostReikiSpeed, kHighCost)}),
        Mood(kLowMood, "低落", {Effect(0.3f, HomeBuffType::PetTakeHerb, 0)}),
        Mood(kLowestMood, "烦闷",
             {Effect(1, HomeBuffType::ChangeMoodSpeed, kLowestMoodSpeed),
              Effect(0.5f, HomeBuffType::HerbGrowSpeed, 1)}),
    };

    Config::EntryLvUpData atk;
    atk.AttrType = AttributeType::Atk;
    atk.EntryLvDatas = {Growth(ItemQuality::White, kAtkWhiteRoll), Growth(ItemQuality::Blue, kAtkBlueRoll)};
    Config::EntryLvUpData def;
    def.AttrType = AttributeType::Def;
    def.EntryLvDatas = {Growth(ItemQuality::White, 50, true)};
    growth_->EntryLvUpDatas = {atk, def};

    // Listening starts last, so messages sent during the set-up above are not counted.
    petMessages.Listen({"PetInfoPanelRefreshPetInfo", "HomeWndRefreshPetIcon"});
}

void PetTest::TearDown() {
    if (pets_) pets_->PetDatas = shippedPets_;
    if (personalities_) personalities_->BaseItemList = shippedPersonalities_;
    if (moods_) moods_->BaseItemList = shippedMoods_;
    if (growth_) growth_->EntryLvUpDatas = shippedGrowth_;
    BagTest::TearDown();
}

std::shared_ptr<PetLogic> PetTest::NewPet(int grade, float fixedMin, float fixedMax) {
    // petRow is shared, and its grade and fixed entries are overwritten on each call, so a test
    // that sets them by hand loses them at the next NewPet or OwnedPet.
    petRow->PetLv = static_cast<ItemQuality>(grade);
    Config::RangeEntryData fixed;
    fixed.AttrType = AttributeType::Atk;
    fixed.MinValue = fixedMin;
    fixed.MaxValue = fixedMax;
    petRow->FixedEntries = {fixed};
    auto pet = std::make_shared<PetLogic>();
    pet->Init(*petRow);
    return pet;
}

std::shared_ptr<PetLogic> PetTest::OwnedPet(const std::string& name) {
    auto pet = NewPet();
    pet->SetName(name);
    player->GetPet(pet);
    return pet;
}

int PetTest::Sent(const std::string& key) const {
    return petMessages.Count(key);
}

double PetTest::EntryCell(AttributeType type, int index) const {
    return AttrStoreHelp::Cell(player->EntryEffectAttr(), type, index);
}

float PetTest::HomeCell(HomeBuffType type, int index) const {
    auto& table = player->HomeAttrs();
    // The lookup by find does not add an empty row, and a missing type or a short row reads as 0,
    // so tests can check that an effect is gone.
    auto it = table.find(type);
    if (it == table.end() || static_cast<int>(it->second.size()) <= index) return 0;
    return it->second[static_cast<std::size_t>(index)];
}
