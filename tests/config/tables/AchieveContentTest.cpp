// The game's own achievement, card and festival rows in both text sets.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "config/model/ConfigDataMgr.h"
#include "config/model/RewardData.h"
#include "config/tables/AchieveConfig.h"
#include "config/tables/BFLevelConfig.h"
#include "config/tables/CardConfig.h"
#include "config/tables/CardShopConfig.h"
#include "config/tables/DragonBoatFesMissionConfig.h"
#include "config/tables/EquipConfig.h"
#include "config/tables/SuperEquipConfig.h"
#include "config/tables/TalentConfig.h"
#include "engine/io/Paths.h"
#include "tests/config/tables/AchieveTableTest.h"

namespace config_tests {
namespace {

using Halvoran::ConfigDataMgr;

// Merges the lists into one set, so an id that several levels or tiers unlock counts once. Each
// pointer is dereferenced, so none may be null and the vectors must still be alive. With no lists
// the set is empty and a limited row then counts as not unlocked.
std::set<int32_t> Unlocked(const std::vector<const std::vector<int32_t>*>& lists) {
    std::set<int32_t> ids;
    for (const auto* list : lists) ids.insert(list->begin(), list->end());
    return ids;
}

class RealAchieveTablesTest : public AchieveTableTest, public ::testing::WithParamInterface<const char*> {
protected:
    // The base setup runs first, then the folder of the set named by the parameter is loaded. A
    // failed load is recorded as a non-fatal failure, so the test body still runs afterwards.
    void SetUp() override {
        AchieveTableTest::SetUp();
        EXPECT_TRUE(LoadFolder(ContentSet(GetParam())));
    }
};

TEST_P(RealAchieveTablesTest, EveryLimitedItemIsUnlockedByALevelOrATierOfItsLock) {
    auto achieves = ConfigDataMgr::GetAchieveConfig();
    auto festival = ConfigDataMgr::GetFesDBMissionConfig();
    ASSERT_TRUE(achieves && festival);
    // These point at vectors inside the two loaded tables, which is why the loops below bind by
    // reference: a copied level or tier would die at the end of its iteration and leave a dangling
    // pointer.
    std::vector<const std::vector<int32_t>*> talents, equips, supers, fesTalents, fesEquips, fesSupers;
    for (const auto& lv : achieves->LvDatas) {
        talents.push_back(&lv.UnlockTalent);
        equips.push_back(&lv.UnlockEquip);
        supers.push_back(&lv.UnlockSuperEquip);
    }
    for (const auto& tier : festival->Rewards) {
        fesTalents.push_back(&tier.UnlockTalent);
        fesEquips.push_back(&tier.UnlockEquip);
        fesSupers.push_back(&tier.UnlockSuperEquip);
    }
    // Checks one direction only: a limited row must be in the lists, while an unlimited row passes
    // without the set being built. An id that is listed but not limited is not reported.
    auto expectIn = [](const std::vector<const std::vector<int32_t>*>& lists, bool limited, int32_t id,
                       const char* what) {
        EXPECT_TRUE(!limited || Unlocked(lists).count(id)) << what << " " << id;
    };
    // The two locks are checked separately, so a row with both flags must appear in a trophy level
    // and in a festival tier.
    for (const auto& t : ConfigDataMgr::GetTalentConfig()->Talents) {
        expectIn(talents, t->IsAchieveLimit, t->Id, "talent");
        expectIn(fesTalents, t->IsFesDragonBoatLimit, t->Id, "talent");
    }
    for (const auto& e : ConfigDataMgr::GetEquipConfig()->EquipItamDatas) {
        expectIn(equips, e->IsAchieveLimit, e->Id, "equipment");
        expectIn(fesEquips, e->IsFesDragonBoatLimit, e->Id, "equipment");
    }
    for (const auto& e : ConfigDataMgr::GetSuperEquipConfig()->BaseItemList) {
        expectIn(supers, e->IsAchieveLimit, e->Id, "super equipment");
        expectIn(fesSupers, e->IsFesDragonBoatLimit, e->Id, "super equipment");
    }
}

TEST_P(RealAchieveTablesTest, EveryStatisticHasAChainAndEveryLevelCanBeReached) {
    auto achieves = ConfigDataMgr::GetAchieveConfig();
    std::set<AchieveType> watched;
    for (const auto& head : ConfigDataMgr::GetAchieveWithoutLock()) watched.insert(head->AchieveType);
    // The set keeps one entry per statistic however many chains watch it, so equal sizes mean that
    // no named statistic is left without a chain head.
    EXPECT_EQ(watched.size(), EnumNamesOf(AchieveType{}).Names().size());
    int trophies = 0;
    for (const auto& row : achieves->BaseItemList) {
        trophies += row->TrophyCount;
        EXPECT_NE(row->Info.find("{0}"), std::string::npos) << "achievement " << row->Id;
        // A row has its target in either Count or Value, and IsIntValue tells which. The one in
        // use must be above zero.
        EXPECT_GT(row->IsIntValue() ? row->Count : row->Value, 0) << "achievement " << row->Id;
    }
    // Calling back() on an empty vector is undefined, so an empty ladder has to end the test here.
    ASSERT_FALSE(achieves->LvDatas.empty());
    // Thresholds rise along the ladder, so the last one is the highest. With levels at 10, 20 and
    // 30 trophies, all achievements together must give at least 30.
    EXPECT_GE(trophies, achieves->LvDatas.back().TrophyCount);
    for (const auto& mission : ConfigDataMgr::GetFesDBMissionConfig()->BaseItemList)
        EXPECT_NE(mission->Description.find("{0}"), std::string::npos) << "festival mission " << mission->Id;
}

TEST_P(RealAchieveTablesTest, CardMakersWorkForEveryProfessionAndPack) {
    for (int profession = 0; profession <= 2; ++profession) {
        // The fake maker copies next whenever it spawns a character, so the profession has to be
        // set before the card is created.
        maker.next.professionId = profession;
        for (CardPackType pack : {CardPackType::Default, CardPackType::DaQianShiJie,
                                  CardPackType::HongChenGunGun, CardPackType::ChaoQunJueLun}) {
            // The card is random, so the checks below are properties that must hold whichever one
            // comes out. Three professions and four packs give twelve cards per set.
            auto card = ConfigDataMgr::CreateRandCard(pack, CardType::None, false, CardLevel::Fan);
            EXPECT_EQ(static_cast<int>(card->Type), profession);
            EXPECT_LE(card->PowerValue.MinValue, card->PowerValue.MaxValue);
            ASSERT_EQ(card->CardSkillDatas.size(), 1u);
            EXPECT_NE(ConfigDataMgr::GetAimTagDataByTagId(card->TagId), nullptr);
        }
    }
    // Every authored row must be buildable by its id and keep its own level.
    for (const auto& authored : ConfigDataMgr::GetCardConfig()->BaseItemList) {
        auto card = ConfigDataMgr::CreateAimCardById(authored->Id);
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->Level, authored->Level);
    }
    std::vector<std::string> packs;
    // Shop items are looked up by ids counting up from 0, so a gap in the ids would break this
    // loop.
    for (int id = 0; id < ConfigDataMgr::GetCardShopItemCount(); ++id)
        packs.emplace_back(
            EnumNamesOf(CardPackType{})
                .NameOf(static_cast<int>(ConfigDataMgr::GetCardShopItemDataById(id)->CurCardPackType)));
    // Comparing whole vectors pins the number and the order of the packs as well as their names.
    // The Default pack, drawn above, has no shop item.
    EXPECT_EQ(packs, (std::vector<std::string>{"DaQianShiJie", "HongChenGunGun", "ChaoQunJueLun"}));
}

TEST_P(RealAchieveTablesTest, EveryBattleFieldLevelPaysItsRewards) {
    for (BFLevelType level : {BFLevelType::Primary, BFLevelType::Middle, BFLevelType::High}) {
        // Each level is asked with the flag off and on, so six reward lists of five entries are
        // expected.
        for (bool tickets : {false, true}) {
            EXPECT_EQ(ConfigDataMgr::GetBFRewardDatasByBFLevelType(level, tickets).size(), 5u);
            EXPECT_NE(ConfigDataMgr::GetFiveWinRewardByBFLevelType(level, tickets), nullptr);
        }
        // Only the reward for the flag being off has its type pinned.
        EXPECT_EQ(ConfigDataMgr::GetFiveWinRewardByBFLevelType(level, false)->RewardType,
                  RewardType::CardTicket);
    }
    for (AILevelType ai : {AILevelType::Easy, AILevelType::Middle, AILevelType::Hard}) {
        auto [min, max] = ConfigDataMgr::GetAIAimLevelXianCardCountRange(ai);
        // Equal ends are allowed and stand for a fixed count.
        EXPECT_LE(min, max);
    }
    EXPECT_FALSE(ConfigDataMgr::GetBFLevelConfig()->SBLevelDatas.empty());
}

// The values are the set names handed to ContentSet, so each parameterized test above runs once
// per set.
INSTANTIATE_TEST_SUITE_P(Sets, RealAchieveTablesTest, ::testing::Values("config", "config-foreign"));

// Both sets hold the same rows; only the texts differ.
TEST_F(AchieveTableTest, TraditionalSetHoldsTheSameRowsAsTheSimplifiedOne) {
    // Returns the handles together, so the first set's tables can still be compared after the
    // second set has been loaded behind the same getters.
    auto loadSet = [](const char* set) {
        LoadGroupOf(set);
        return std::make_pair(ConfigDataMgr::GetAchieveConfig(), ConfigDataMgr::GetCardConfig());
    };
    auto [achieves, cards] = loadSet("config");
    auto [achievesTw, cardsTw] = loadSet("config-foreign");
    ASSERT_TRUE(achieves && achievesTw && cards && cardsTw);
    // The loop below indexes both lists with one i, so a difference in size must stop the test
    // first.
    ASSERT_EQ(achieves->BaseItemList.size(), achievesTw->BaseItemList.size());
    int sameName = 0;
    for (std::size_t i = 0; i < achieves->BaseItemList.size(); ++i) {
        const auto& a = *achieves->BaseItemList[i];
        const auto& b = *achievesTw->BaseItemList[i];
        EXPECT_EQ(a.Id, b.Id);
        EXPECT_EQ(a.AchieveType, b.AchieveType);
        EXPECT_EQ(a.Count, b.Count);
        EXPECT_EQ(a.NextAchieveId, b.NextAchieveId);
        sameName += a.Name == b.Name;
    }
    // Some names are written alike in both scripts, so matches are allowed for fewer than half of
    // the rows. The division rounds down: with 101 rows at most 49 names may match.
    EXPECT_LT(sameName, static_cast<int>(achieves->BaseItemList.size()) / 2) << "the texts are converted";
    ASSERT_EQ(achieves->LvDatas.size(), achievesTw->LvDatas.size());
    for (std::size_t i = 0; i < achieves->LvDatas.size(); ++i)
        EXPECT_EQ(achieves->LvDatas[i].UnlockEquip, achievesTw->LvDatas[i].UnlockEquip);
    ASSERT_EQ(cards->BaseItemList.size(), cardsTw->BaseItemList.size());
    for (std::size_t i = 0; i < cards->BaseItemList.size(); ++i)
        EXPECT_EQ(cards->BaseItemList[i]->Level, cardsTw->BaseItemList[i]->Level);
}

}  // namespace
}  // namespace config_tests
