/*
 * Checks the account record: its defaults, limits, unlock lists, the statistics behind
 * achievements, the lists taken from config tables, and a full save and load. The fixture supplies
 * a new `record` installed as the current instance, and collects the toasts and the number of
 * saves. Much of what is pinned down here is which calls save by themselves and which leave that
 * to the caller. Several getters return references and fill in missing entries as they are read,
 * so reading can itself change the record.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "config/model/ConfigDataMgr.h"
#include "config/tables/AchieveData.h"
#include "config/tables/PayingRoleConfig.h"
#include "config/tables/SacrificeConfig.h"
#include "engine/save/SaveGraph.h"
#include "engine/time/DateTime.h"
#include "game/cards/CardLogic.h"
#include "game/core/GeneralInfoLogic.h"
#include "game/missions/AchieveLogic.h"
#include "game/missions/FesDBMissionItemLogic.h"
#include "tests/game/core/GeneralInfoTestFixture.h"

using namespace Halvoran;
using Config::AchieveType;
using Config::FishQuality;

namespace {

// Sets only the id and the name; everything else about the card keeps its default.
std::shared_ptr<CardLogic> Card(int32_t id, const std::string& name) {
    auto card = std::make_shared<CardLogic>();
    card->SetId(id);
    card->SetName(name);
    return card;
}

// Accepts digits only, so an empty text, a sign or a decimal point fails. Text that passes can go
// to std::stoi or std::stoll without being rejected as not a number.
bool IsWholeNumber(const std::string& text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

}  // namespace

TEST_F(GeneralInfoTest, NewRecordHasTheDefaults) {
    EXPECT_EQ(record->CardSlotCount(), 12);
    EXPECT_EQ(record->CanRoamTimeLimit(), 3);
    EXPECT_EQ(record->RoleCount(), 33);
    EXPECT_EQ(record->TrophyCount(), 0);
    EXPECT_FALSE(record->HasUpdateCardVersion());
    EXPECT_TRUE(record->VuskUserId().empty());
    // Has to be an ASSERT, because std::stoi on the next line throws for text that is not a
    // number.
    ASSERT_TRUE(IsWholeNumber(record->SId()));
    EXPECT_LT(std::stoi(record->SId()), 99);
    EXPECT_EQ(record->SName(), kPackage);
    // The creation time as a file time: 100-ns ticks since 1601, so about 4.1e17 today.
    ASSERT_TRUE(IsWholeNumber(record->Role()));
    int64_t fileTime = std::stoll(record->Role());
    // Ticks() counts from the year 1, so taking away the ticks up to 1601 puts the current time on
    // the same scale as the role value.
    int64_t nowFileTime = engine::DateTime::UtcNow().Ticks() - 504'911'232'000'000'000;
    EXPECT_LE(fileTime, nowFileTime);
    // The record was made a moment before this test read the clock, so its time may lag but not
    // lead; a minute leaves room for a slow run.
    EXPECT_GT(fileTime, nowFileTime - 60 * engine::DateTime::kTicksPerSecond);
    EXPECT_EQ(Saves(), 0) << "reading identity values that exist saves nothing";
}

TEST_F(GeneralInfoTest, InstanceIsMadeOnFirstUseAndKept) {
    EXPECT_EQ(GeneralInfoLogic::Instance(), record);
    // `record` still owns the first object, so its address cannot be reused and the inequality
    // below really means that a second one was made.
    GeneralInfoLogic::SetInstance(nullptr);
    std::shared_ptr<GeneralInfoLogic> made = GeneralInfoLogic::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_NE(made, record);
    EXPECT_EQ(GeneralInfoLogic::Instance(), made);
}

// The two setters are bounded at opposite ends. The slot count has a ceiling of 60 but takes
// values as low as 1, while the roam limit has a floor of 3 and takes 70 as given. Setting 1
// therefore leaves 1 and 3, and setting 70 leaves 60 and 70.
TEST_F(GeneralInfoTest, CappedSettersKeepTheirBounds) {
    struct Case {
        int32_t set;
        int32_t cardSlots;
        int32_t roamLimit;
    };
    for (const Case& c : {Case{1, 1, 3}, Case{3, 3, 3}, Case{5, 5, 5}, Case{60, 60, 60}, Case{70, 60, 70}}) {
        record->SetCardSlotCount(c.set);
        record->SetCanRoamTimeLimit(c.set);
        EXPECT_EQ(record->CardSlotCount(), c.cardSlots) << c.set;
        EXPECT_EQ(record->CanRoamTimeLimit(), c.roamLimit) << c.set;
    }
}

// The getters for the three identity values make a missing one on reading and save it at once. A
// caller can therefore cause a save just by reading.
TEST_F(GeneralInfoTest, MissingIdentityValuesAreMadeAndSaved) {
    record->SetSId("");
    record->SetSName("");
    record->SetRole("");
    EXPECT_TRUE(IsWholeNumber(record->SId()));
    EXPECT_EQ(record->SName(), kPackage);
    EXPECT_TRUE(IsWholeNumber(record->Role()));
    // One save for each value made by the reads above.
    EXPECT_EQ(Saves(), 3);
    // The value made earlier is found this time, so the count stays at 3.
    record->SId();
    EXPECT_EQ(Saves(), 3);
}

TEST_F(GeneralInfoTest, FullCollectionRefusesACard) {
    // Fills the 12 default slots directly through the list, going round AddCard so that no toast
    // or save from the set-up mixes with those being checked.
    for (int i = 0; i < 12; ++i) record->Cards().push_back(Card(i, "c" + std::to_string(i)));
    EXPECT_FALSE(record->HasEmptyCardSlot());
    record->AddCard(Card(99, "extra"));
    EXPECT_EQ(record->Cards().size(), 12u);
    // An ASSERT, since toasts[0] is read next. A refused card gives one toast and no save, and the
    // collection keeps its size.
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0].info, "卡册已满");
    EXPECT_FALSE(toasts[0].needNote);
    EXPECT_EQ(Saves(), 0);
}

TEST_F(GeneralInfoTest, CardWithRoomIsKeptAnnouncedAndSaved) {
    // With a single slot, one card takes the collection from having room to full, so both answers
    // of HasEmptyCardSlot are seen.
    record->SetCardSlotCount(1);
    EXPECT_TRUE(record->HasEmptyCardSlot());
    auto card = Card(7, "青鸾");
    record->AddCard(card);
    ASSERT_EQ(record->Cards().size(), 1u);
    // Compares pointers: the record shares the card it was given and does not store a copy.
    EXPECT_EQ(record->Cards()[0], card);
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0].info, "收入青鸾");
    EXPECT_FALSE(toasts[0].needNote);
    EXPECT_EQ(Saves(), 1);
    EXPECT_FALSE(record->HasEmptyCardSlot());
}

// Duplicates are looked for within one kind only: 5 is listed under both Talent and Equip, but
// once in each. Ids stay in the order they were unlocked, and a kind outside the three is ignored
// without an error.
TEST_F(GeneralInfoTest, UnlockItemListsEachIdOnceInItsKind) {
    record->UnlockItem(UnlockItemType::Talent, 5);
    record->UnlockItem(UnlockItemType::Talent, 5);
    record->UnlockItem(UnlockItemType::Equip, 5);
    record->UnlockItem(UnlockItemType::SuperEquip, 8);
    record->UnlockItem(UnlockItemType::Equip, 6);
    record->UnlockItem(static_cast<UnlockItemType>(7), 9);
    EXPECT_EQ(record->UnlockTalent(), (std::vector<int32_t>{5}));
    EXPECT_EQ(record->UnlockEquip(), (std::vector<int32_t>{5, 6}));
    EXPECT_EQ(record->UnlockSuperEquip(), (std::vector<int32_t>{8}));
}

// Every statistic gets a different value, so a type that reads the wrong one shows up. GotFish
// adds up all qualities, 10 + 11 = 21, while GotHalvoranFish reads its own 11 alone. A type with
// no statistic gives 0.
TEST_F(GeneralInfoTest, EachAchievementTypeMeasuresItsStatistic) {
    record->SetClickCount(1);
    record->SetUseBoxCount(2);
    record->SetGotEquipCount(3);
    // The fractions used here are exact in binary, so a value held as a float can still be
    // compared as a double.
    record->SetGotMoney(4.5f);
    record->SetTotalLife(5.25);
    record->SetHarvestCount(6);
    record->SetFurnaceCount(7);
    record->SetRefreshSectByRenown(8);
    record->SetRoamBuildingCount(9);
    record->FishesCount()[FishQuality::Normal] = 10;
    record->FishesCount()[FishQuality::Halvoran] = 11;
    record->SetSectDetails(12.5);
    record->SetShopCost(13.75);
    struct Case {
        AchieveType type;
        double value;
    };
    for (const Case& c : {Case{AchieveType::ClickCount, 1}, Case{AchieveType::OpenBox, 2},
                          Case{AchieveType::GotEquip, 3}, Case{AchieveType::GotMoney, 4.5},
                          Case{AchieveType::TotalLife, 5.25}, Case{AchieveType::HarvestHerb, 6},
                          Case{AchieveType::FurnaceCount, 7}, Case{AchieveType::UseRenown, 8},
                          Case{AchieveType::NormalBuilding, 9}, Case{AchieveType::GotFish, 21},
                          Case{AchieveType::GotHalvoranFish, 11}, Case{AchieveType::Details, 12.5},
                          Case{AchieveType::CostMoneyInShop, 13.75}, Case{static_cast<AchieveType>(13), 0}})
        EXPECT_DOUBLE_EQ(record->GetValueByAchieveType(c.type), c.value) << static_cast<int>(c.type);
}

// Reading a quality that was never caught must return 0 without adding an entry for it. Amazing
// and the early Halvoran read would otherwise leave extra keys, and the size of 2 below would be
// wrong. AddFish leaves saving to the caller.
TEST_F(GeneralInfoTest, FishCountsByQualityAndInTotal) {
    EXPECT_EQ(record->GetFullGotFishCount(), 0);
    EXPECT_DOUBLE_EQ(record->GetValueByAchieveType(AchieveType::GotHalvoranFish), 0);
    record->AddFish(FishQuality::Good);
    record->AddFish(FishQuality::Halvoran);
    record->AddFish(FishQuality::Halvoran);
    EXPECT_EQ(record->GotFishCountByQua(FishQuality::Good), 1);
    EXPECT_EQ(record->GotFishCountByQua(FishQuality::Halvoran), 2);
    EXPECT_EQ(record->GotFishCountByQua(FishQuality::Amazing), 0);
    EXPECT_EQ(record->GetFullGotFishCount(), 3);
    EXPECT_EQ(record->FishesCount().size(), 2u) << "no entry for a quality never caught";
    EXPECT_EQ(Saves(), 0);
}

TEST_F(GeneralInfoTest, CountersRaiseTheStatisticOfTheirTypeWithoutSaving) {
    struct Case {
        const char* name;
        // Wraps the adders, which take different arguments or none, in one signature. `expected`
        // is what a single call adds.
        std::function<void(GeneralInfoLogic&)> add;
        AchieveType type;
        double expected;
    };
    const std::vector<Case> cases = {
        {"AddClickCount", [](GeneralInfoLogic& r) { r.AddClickCount(3); }, AchieveType::ClickCount, 3},
        {"AddUseBoxCount", [](GeneralInfoLogic& r) { r.AddUseBoxCount(2); }, AchieveType::OpenBox, 2},
        {"AddGotMoney", [](GeneralInfoLogic& r) { r.AddGotMoney(1.5f); }, AchieveType::GotMoney, 1.5},
        {"AddHarvestCount", [](GeneralInfoLogic& r) { r.AddHarvestCount(); }, AchieveType::HarvestHerb, 1},
        {"AddTotalLife", [](GeneralInfoLogic& r) { r.AddTotalLife(2.5); }, AchieveType::TotalLife, 2.5},
        {"AddFurnaceCount", [](GeneralInfoLogic& r) { r.AddFurnaceCount(); }, AchieveType::FurnaceCount, 1},
        {"AddBuildingCount", [](GeneralInfoLogic& r) { r.AddBuildingCount(); }, AchieveType::NormalBuilding,
         1},
        {"AddShopCost", [](GeneralInfoLogic& r) { r.AddShopCost(7.25); }, AchieveType::CostMoneyInShop, 7.25},
        {"AddRefreshSectByRenown", [](GeneralInfoLogic& r) { r.AddRefreshSectByRenown(); },
         AchieveType::UseRenown, 1},
        {"AddDetails", [](GeneralInfoLogic& r) { r.AddDetails(4.5); }, AchieveType::Details, 4.5},
    };
    for (const Case& c : cases) {
        // A new record for each adder means every statistic starts at 0 and nothing carries over
        // from the case before.
        GeneralInfoLogic fresh;
        c.add(fresh);
        // The second call tells adding from overwriting: AddClickCount(3) twice must read 6, not
        // 3.
        c.add(fresh);
        // Reads all ten types after each adder, so one that also raises another statistic fails,
        // not just one that misses its own.
        for (AchieveType t :
             {AchieveType::ClickCount, AchieveType::OpenBox, AchieveType::GotMoney, AchieveType::HarvestHerb,
              AchieveType::TotalLife, AchieveType::FurnaceCount, AchieveType::NormalBuilding,
              AchieveType::CostMoneyInShop, AchieveType::UseRenown, AchieveType::Details})
            EXPECT_DOUBLE_EQ(fresh.GetValueByAchieveType(t), t == c.type ? 2 * c.expected : 0)
                << c.name << " read as type " << static_cast<int>(t);
    }
    EXPECT_EQ(Saves(), 0);
}

TEST_F(GeneralInfoTest, AdvertisementsAreCountedPerKind) {
    record->AddAdTimes(ADType::AdBag);
    record->AddAdTimes(ADType::AdBag);
    record->AddAdTimes(ADType::Luck);
    EXPECT_EQ(record->ShowAdTimes()[ADType::AdBag], 2);
    EXPECT_EQ(record->ShowAdTimes()[ADType::Luck], 1);
    // Kinds that were never shown get no entry.
    EXPECT_EQ(record->ShowAdTimes().size(), 2u);
}

// Three calls with two different ids list each id once, in the order first caught, and save twice:
// the repeat neither lists nor saves.
TEST_F(GeneralInfoTest, HandbookFishAreListedOnceAndSavedWhenNew) {
    record->AddGotFish(4);
    record->AddGotFish(4);
    record->AddGotFish(2);
    EXPECT_EQ(record->GotFishes(), (std::vector<int32_t>{4, 2}));
    EXPECT_EQ(Saves(), 2);
}

TEST_F(GeneralInfoTest, GotEquipmentCountsNewGetsAndListsNewIds) {
    struct Step {
        int32_t id;
        bool isSuper;
        bool isNewGet;
        // Both numbers are running totals after the step, not the change it makes.
        int32_t gotEquipCount;
        int saves;
    };
    // A known id with isNewGet still counts but does not save; super equipment never counts.
    const std::vector<Step> steps = {{10, false, true, 1, 1},  {10, false, true, 2, 1},
                                     {11, false, false, 2, 2}, {11, false, false, 2, 2},
                                     {50, true, true, 2, 3},   {50, true, true, 2, 3}};
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const Step& s = steps[i];
        // An id is listed the first time it is seen, even with isNewGet false: id 11 raises the
        // saves from 1 to 2 while the count stays at 2. Super equipment goes to a list of its own
        // and saves in the same way, so id 50 brings the saves to 3.
        record->AddGotEquip(s.id, s.isSuper, s.isNewGet, Config::ItemQuality::Blue);
        EXPECT_EQ(record->GotEquipCount(), s.gotEquipCount) << "step " << i;
        EXPECT_EQ(Saves(), s.saves) << "step " << i;
    }
    EXPECT_EQ(record->GotEquips(), (std::vector<int32_t>{10, 11}));
    EXPECT_EQ(record->GotSuperEquips(), (std::vector<int32_t>{50}));
}

// Despite its name, GetTrophy adds the given amount to the total: 5 + 7 + 0 = 12. Reaching a total
// finishes no achievement and unlocks nothing when no level row asks for it.
TEST_F(GeneralInfoTest, TrophiesAddUpAndWithoutLevelRowsUnlockNothing) {
    record->GetTrophy(5);
    record->GetTrophy(7);
    record->GetTrophy(0);
    EXPECT_EQ(record->TrophyCount(), 12);
    EXPECT_TRUE(record->FinishAchieve().empty());
    EXPECT_TRUE(record->UnlockTalent().empty());
    EXPECT_TRUE(record->UnlockEquip().empty());
    EXPECT_TRUE(record->UnlockSuperEquip().empty());
}

TEST_F(GeneralInfoTest, AchievementChecksSurviveBrokenEntries) {
    auto achieve = std::make_shared<AchieveLogic>();
    achieve->SetType(AchieveType::GotFish);
    // One entry is null and the other has a type but no id set, so code that walks the list must
    // cope with both.
    record->Achieves() = {nullptr, achieve};
    // Gives the second entry's statistic a value above zero while the broken list is in place,
    // before InitAchieve goes over it.
    record->AddFish(FishQuality::Halvoran);
    record->InitAchieve();
    // The broken entries stay where they were; the table's chain heads follow them, in table order.
    auto heads = ConfigDataMgr::GetAchieveWithoutLock();
    // At least this many, since more entries may follow the chain heads. The ASSERT also keeps the
    // indexing below within the list.
    ASSERT_GE(record->Achieves().size(), 2u + heads.size());
    EXPECT_EQ(record->Achieves()[0], nullptr);
    EXPECT_EQ(record->Achieves()[1], achieve);
    // The offset of 2 skips the broken entries, which keep their places at the front.
    for (std::size_t i = 0; i < heads.size(); ++i) EXPECT_EQ(record->Achieves()[2 + i]->Id(), heads[i]->Id);
}

TEST_F(GeneralInfoTest, SpecialRoleListsPerSexAlwaysExist) {
    auto& dic = record->UnlockedPayCharacterDic();
    ASSERT_EQ(dic.size(), 2u);
    EXPECT_TRUE(dic[Config::SexType::Female].empty());
    EXPECT_TRUE(dic[Config::SexType::Male].empty());
    dic[Config::SexType::Male].push_back(26);
    // Removes one key while the other holds data, to see what the getter does with a map that is
    // half filled.
    dic.erase(Config::SexType::Female);
    // Only the missing sex is put back, as an empty list, and the Male list keeps its 26. The
    // offering rates behave differently: there one missing kind resets both.
    auto& again = record->UnlockedPayCharacterDic();
    EXPECT_EQ(again.size(), 2u);
    EXPECT_EQ(again[Config::SexType::Male], (std::vector<int32_t>{26}));
}

TEST_F(GeneralInfoTest, AllSpecialRolesComeFromTheTableOnceEach) {
    auto roles = ConfigDataMgr::GetPayingRoleConfig();
    ASSERT_TRUE(roles);
    // Builds the expected list by keeping the first appearance of each role number, so the order
    // of the table matters too.
    std::vector<int32_t> expected;
    for (const auto& row : roles->BaseItemList)
        if (std::find(expected.begin(), expected.end(), row->RoleNum) == expected.end())
            expected.push_back(row->RoleNum);
    // Guards the test itself: without a repeated number in the table, a getter that never dropped
    // duplicates would pass as well.
    ASSERT_LT(expected.size(), roles->BaseItemList.size())
        << "the shipped table lists a number for both sexes";
    EXPECT_EQ(record->AllPayCharacterList(), expected);
    // The getter returns a reference to the stored list, and takes numbers from the table only
    // while that list is not filled.
    record->AllPayCharacterList() = {99};
    EXPECT_EQ(record->AllPayCharacterList(), (std::vector<int32_t>{99})) << "a filled list is kept";
}

TEST_F(GeneralInfoTest, OfferingRatesAreTakenOverUntilBothKindsAreHeld) {
    // `auto` copies both lists here, so the changes made to the record's map below cannot alter
    // what is expected.
    auto temple = ConfigDataMgr::GetSacrificeConfig()->TempleRewardRate;
    auto sect = ConfigDataMgr::GetSectSacrificeConfig()->TempleRewardRate;
    // With empty tables the comparisons below would hold without any rates having been taken over.
    ASSERT_FALSE(temple.empty());
    ASSERT_FALSE(sect.empty());
    // Reduces each list to its rates, so that comparing lists does not need an equality for the
    // whole row type.
    auto rates = [](const std::vector<Config::SacrificeRewardRate>& list) {
        std::vector<float> out;
        for (const auto& r : list) out.push_back(r.Rate);
        return out;
    };
    auto& dic = record->SacrificeRewardRatesDic();
    ASSERT_EQ(dic.size(), 2u);
    EXPECT_EQ(rates(dic[SacrificeEnterType::Normal]), rates(temple));
    EXPECT_EQ(rates(dic[SacrificeEnterType::Sect]), rates(sect));

    // One kind alone is not enough: both are set again.
    dic.erase(SacrificeEnterType::Sect);
    // A marker rate in the kind that is still present. It must be lost, because a single missing
    // key makes the getter set both kinds from the tables.
    dic[SacrificeEnterType::Normal] = {Config::SacrificeRewardRate{9, {}}};
    auto& refilled = record->SacrificeRewardRatesDic();
    EXPECT_EQ(rates(refilled[SacrificeEnterType::Normal]), rates(temple));
    EXPECT_EQ(rates(refilled[SacrificeEnterType::Sect]), rates(sect));

    // With both kinds held, the account keeps its own rates.
    refilled[SacrificeEnterType::Sect] = {Config::SacrificeRewardRate{7, {}}};
    // The rate 7 was written through the reference and has to survive another call of the getter.
    // Changed rates thus last only as long as both keys stay in the map.
    EXPECT_EQ(rates(record->SacrificeRewardRatesDic()[SacrificeEnterType::Sect]), (std::vector<float>{7}));
}

// Fills the record with values that differ from the defaults, writes it to bytes, reads a second
// record back and compares field by field. The numbers mostly run upwards without repeating, so
// two fields swapped in the save format would show. A newly saved field needs a line in both
// halves.
TEST_F(GeneralInfoTest, RecordRoundTripsWithItsPerSlotMaps) {
    record->UnlockTalent() = {1, 2};
    record->UnlockEquip() = {3};
    record->UnlockSuperEquip() = {4};
    record->FinishAchieve() = {5};
    record->SetTrophyCount(6);
    record->SetSectDetails(7.5);
    auto achieve = std::make_shared<AchieveLogic>();
    achieve->SetId(8);
    achieve->SetType(AchieveType::Details);
    record->Achieves().push_back(achieve);
    record->Cards().push_back(Card(9, "卡"));
    record->SetCardSlotCount(20);
    record->SetHasUpdateCardVersion(true);
    // Slot 2 goes in before slot 0 on purpose: the loaded map must keep this order, which one
    // sorted by key would not.
    record->PlayerSaveGreaterEventState()[2] = true;
    record->PlayerSaveGreaterEventState()[0] = false;
    record->PlayerSaveFinishedArcheryState()[1] = true;
    record->SetSId("42");
    record->SetSName("pkg");
    record->SetRole("123");
    record->SetVuskUserId("user");
    // Above the floor of 3, so the value is stored as given and also differs from the default.
    record->SetCanRoamTimeLimit(5);
    record->SetExtraMisCanDoCount(2);
    record->SetExtraReLifeCount(3);
    record->UnlockedPayCharacterDic()[Config::SexType::Male] = {26, 31};
    // The getter fills both kinds from the tables before this assignment replaces one. The saved
    // map then holds both keys, and reading it after loading keeps 0.25 instead of taking the
    // table's rates again.
    record->SacrificeRewardRatesDic()[SacrificeEnterType::Sect] = {Config::SacrificeRewardRate{0.25f, {}}};
    // The list must not be empty here, or the getter would fill it from the table after loading
    // and hide a field that was lost.
    record->AllPayCharacterList() = {26, 28};
    record->UnlockedPayCharacterList() = {26};
    record->GotFishes() = {11};
    record->GotEquips() = {12};
    record->GotSuperEquips() = {13};
    record->ShowAdTimes()[ADType::RefreshSEquip] = 4;
    record->SetClickCount(14);
    record->SetUseBoxCount(15);
    record->SetGotMoney(16.5f);
    record->SetHarvestCount(17);
    record->SetFurnaceCount(18);
    record->SetRoamBuildingCount(19);
    record->FishesCount()[FishQuality::Amazing] = 20;
    record->SetShopCost(21.5);
    record->SetGotEquipCount(22);
    record->SetTotalLife(23.5);
    record->SetRefreshSectByRenown(24);
    record->SetMaxSaveGotZZCount(25);
    record->PlayersGotZZCount()[1] = 26;
    record->PlayersGotMakeZZCount()[2] = 27;
    record->HasGotDBRewardId() = {28};
    auto mission = std::make_shared<FesDBMissionItemLogic>();
    mission->SetId(29);
    mission->SetHasFinished(true);
    mission->SetRewardMakeCount(3);
    mission->SetMissionRequireValue(10);
    mission->SetMissionProcessValue(4.5);
    record->PlayersFesDBMission()[2] = {mission};
    // A slot with no missions is still an entry, and must come back as an empty list rather than
    // vanish.
    record->PlayersFesDBMission()[0] = {};
    // Given a kind as well as a time, because the save has to keep both; the kind is checked
    // separately after loading.
    const engine::DateTime drawn(2026, 6, 19, 8, 30, 0, engine::DateTime::Kind::Utc);
    record->PlayersFesDBMisRefreshTimeDic()[2] = drawn;
    record->SetNotFesSuperEquipRepair(true);
    record->SetRoleCount(34);

    std::string error;
    std::vector<std::uint8_t> bytes = engine::save::Write(record, &error);
    // Stops here with the writer's message, since there would be nothing useful to read back from
    // empty bytes.
    ASSERT_FALSE(bytes.empty()) << error;
    std::shared_ptr<GeneralInfoLogic> back = engine::save::Read<GeneralInfoLogic>(bytes, &error);
    // The checks below all go through `back`, so a failed read has to end the test and show the
    // reader's message.
    ASSERT_TRUE(back) << error;

    EXPECT_EQ(back->UnlockTalent(), (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(back->UnlockEquip(), (std::vector<int32_t>{3}));
    EXPECT_EQ(back->UnlockSuperEquip(), (std::vector<int32_t>{4}));
    EXPECT_EQ(back->FinishAchieve(), (std::vector<int32_t>{5}));
    EXPECT_EQ(back->TrophyCount(), 6);
    EXPECT_DOUBLE_EQ(back->SectDetails(), 7.5);
    ASSERT_EQ(back->Achieves().size(), 1u);
    EXPECT_EQ(back->Achieves()[0]->Id(), 8);
    EXPECT_EQ(back->Achieves()[0]->Type(), AchieveType::Details);
    ASSERT_EQ(back->Cards().size(), 1u);
    EXPECT_EQ(back->Cards()[0]->Id(), 9);
    EXPECT_EQ(back->Cards()[0]->Name(), "卡");
    EXPECT_EQ(back->CardSlotCount(), 20);
    EXPECT_TRUE(back->HasUpdateCardVersion());
    // Per-slot maps keep their slots, values and order.
    std::vector<std::pair<int32_t, bool>> greater(back->PlayerSaveGreaterEventState().begin(),
                                                  back->PlayerSaveGreaterEventState().end());
    // A list of pairs is compared because it also fixes the order of the slots, which looking them
    // up by key would not show.
    EXPECT_EQ(greater, (std::vector<std::pair<int32_t, bool>>{{2, true}, {0, false}}));
    EXPECT_EQ(back->PlayerSaveFinishedArcheryState().size(), 1u);
    EXPECT_TRUE(back->PlayerSaveFinishedArcheryState()[1]);
    EXPECT_EQ(back->SId(), "42");
    EXPECT_EQ(back->SName(), "pkg");
    EXPECT_EQ(back->Role(), "123");
    EXPECT_EQ(back->VuskUserId(), "user");
    EXPECT_EQ(back->CanRoamTimeLimit(), 5);
    EXPECT_EQ(back->ExtraMisCanDoCount(), 2);
    EXPECT_EQ(back->ExtraReLifeCount(), 3);
    EXPECT_EQ(back->UnlockedPayCharacterDic()[Config::SexType::Male], (std::vector<int32_t>{26, 31}));
    // The size is asserted first because element 0 is read on the next line.
    ASSERT_EQ(back->SacrificeRewardRatesDic()[SacrificeEnterType::Sect].size(), 1u);
    EXPECT_FLOAT_EQ(back->SacrificeRewardRatesDic()[SacrificeEnterType::Sect][0].Rate, 0.25f);
    EXPECT_EQ(back->AllPayCharacterList(), (std::vector<int32_t>{26, 28}));
    EXPECT_EQ(back->UnlockedPayCharacterList(), (std::vector<int32_t>{26}));
    EXPECT_EQ(back->GotFishes(), (std::vector<int32_t>{11}));
    EXPECT_EQ(back->GotEquips(), (std::vector<int32_t>{12}));
    EXPECT_EQ(back->GotSuperEquips(), (std::vector<int32_t>{13}));
    EXPECT_EQ(back->ShowAdTimes()[ADType::RefreshSEquip], 4);
    EXPECT_EQ(back->ClickCount(), 14);
    EXPECT_EQ(back->UseBoxCount(), 15);
    EXPECT_FLOAT_EQ(back->GotMoney(), 16.5f);
    EXPECT_EQ(back->HarvestCount(), 17);
    EXPECT_EQ(back->FurnaceCount(), 18);
    EXPECT_EQ(back->RoamBuildingCount(), 19);
    EXPECT_EQ(back->GotFishCountByQua(FishQuality::Amazing), 20);
    EXPECT_DOUBLE_EQ(back->ShopCost(), 21.5);
    EXPECT_EQ(back->GotEquipCount(), 22);
    EXPECT_DOUBLE_EQ(back->TotalLife(), 23.5);
    EXPECT_EQ(back->RefreshSectByRenown(), 24);
    EXPECT_EQ(back->MaxSaveGotZZCount(), 25);
    EXPECT_EQ(back->PlayersGotZZCount()[1], 26);
    EXPECT_EQ(back->PlayersGotMakeZZCount()[2], 27);
    EXPECT_EQ(back->HasGotDBRewardId(), (std::vector<int32_t>{28}));
    // Counts the slots before any of them is looked up, so the number comes from the loaded data.
    ASSERT_EQ(back->PlayersFesDBMission().size(), 2u);
    EXPECT_TRUE(back->PlayersFesDBMission()[0].empty());
    ASSERT_EQ(back->PlayersFesDBMission()[2].size(), 1u);
    const FesDBMissionItemLogic& m = *back->PlayersFesDBMission()[2][0];
    EXPECT_EQ(m.Id(), 29);
    EXPECT_TRUE(m.HasFinished());
    EXPECT_EQ(m.RewardMakeCount(), 3);
    EXPECT_DOUBLE_EQ(m.MissionRequireValue(), 10);
    EXPECT_DOUBLE_EQ(m.MissionProcessValue(), 4.5);
    ASSERT_EQ(back->PlayersFesDBMisRefreshTimeDic().size(), 1u);
    EXPECT_EQ(back->PlayersFesDBMisRefreshTimeDic()[2], drawn);
    // Checked on its own so that a time restored with the right ticks but another kind is noticed.
    EXPECT_EQ(back->PlayersFesDBMisRefreshTimeDic()[2].kind(), engine::DateTime::Kind::Utc);
    EXPECT_TRUE(back->NotFesSuperEquipRepair());
    EXPECT_EQ(back->RoleCount(), 34);
    // Its cards have no skill, as the first saved cards: they are completed once, and that is saved.
    EXPECT_EQ(Saves(), 1);
}
