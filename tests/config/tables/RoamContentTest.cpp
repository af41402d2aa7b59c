// The game's own roam and duel tables in both text sets.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "config/model/ConfigDataMgr.h"
#include "config/tables/ApoBattleRewardConfig.h"
#include "config/tables/ApoEquipConfig.h"
#include "config/tables/RoamBuildingConfig.h"
#include "config/tables/RoamEventConfig.h"
#include "config/tables/SocialWords.h"
#include "engine/io/Paths.h"
#include "tests/config/tables/RoamTableTest.h"

namespace config_tests {
namespace {

using Halvoran::ConfigDataMgr;

// Goes through every option of every event and keeps the kinds as ints in a set, so a kind used
// many times counts once and the size is the number of different kinds.
std::set<int> EffectKinds(const Halvoran::Config::RoamEventConfig& events) {
    std::set<int> kinds;
    for (const auto& e : events.BaseItemList)
        for (const auto& o : e->OptionDatas)
            for (const auto& effect : o.Options) kinds.insert(static_cast<int>(effect->OptionType));
    return kinds;
}

// The parameter names a content set, so the whole test runs once for each of the two.
class RealRoamTablesTest : public RoamTableTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(RealRoamTablesTest, LoadWithoutErrorsAndHoldWhatTheGameReliesOn) {
    // A failed load is noted but doesn't stop the test; the ASSERT checks below do so before their
    // pointers are used.
    EXPECT_TRUE(LoadFolder(ContentSet(GetParam())));

    ASSERT_NE(ConfigDataMgr::GetAimRoamBuildingById(0, true), nullptr);
    ASSERT_NE(ConfigDataMgr::GetAimRoamBuildingById(1, true), nullptr);
    auto duel = ConfigDataMgr::GetApoEventConfig();
    ASSERT_NE(duel, nullptr);
    EXPECT_FALSE(duel->TriggerGreatEventGuid.empty());
    EXPECT_FALSE(duel->ApoTopEventGuid.empty());
    EXPECT_FALSE(duel->BowFragSysEventGuid.empty());

    // Every building of both maps offers an event to every profession.
    for (bool isApo : {false, true}) {
        auto buildings =
            isApo ? ConfigDataMgr::GetApoBuildingConfig() : ConfigDataMgr::GetRoamBuildingConfig();
        ASSERT_NE(buildings, nullptr);
        EXPECT_GE(buildings->BaseItemList.size(), 5u);
        // The list of found events is empty, so null here means that the building has no event the
        // profession may meet.
        for (const auto& b : buildings->BaseItemList)
            for (int pro = 0; pro <= 2; ++pro)
                EXPECT_NE(ConfigDataMgr::GetRandRoamEventByPro(b.get(), pro, isApo, {}), nullptr)
                    << b->Id << " " << pro;
    }
    // The normal map uses the effects of the roam feature, the duel map those of the duel.
    std::set<int> all = EffectKinds(*ConfigDataMgr::GetRoamEventConfig());
    // The union has to be as large as the list of enum names, so a new kind of effect fails here
    // until one of the two tables uses it.
    for (int k : EffectKinds(*duel)) all.insert(k);
    EXPECT_EQ(all.size(), EnumNamesOf(RoamOptionType{}).Names().size());

    int withDialog = 0;
    for (const auto& e : ConfigDataMgr::GetRoamEventConfig()->BaseItemList) {
        auto* words = ConfigDataMgr::GetRoamEventDialogWordsById(e->Id, ConfirmButtonType::RightBtn);
        // Null means that the event has no dialogue on its right button; the condition adds 1 only
        // for a list with words in it.
        withDialog += words && !words->empty();
    }
    EXPECT_GE(withDialog, 3);

    EXPECT_GE(ConfigDataMgr::GetRandNormalApoEquip(5).size(), 5u);
    // Runs from 0 up to Add, so a type placed after Add in the enum would go untested.
    for (int type = 0; type <= static_cast<int>(ApoItemType::Add); ++type)
        for (int pro = 0; pro <= 2; ++pro)
            EXPECT_NE(ConfigDataMgr::GetRandApoEquipId(static_cast<ApoItemType>(type), pro, {}), 0)
                << type << pro;
    using P = ApoBattleParaType;
    EXPECT_NE(ConfigDataMgr::GetRandApoBattleNoteData({P::Attacker, P::Victim, P::HurtValue}), nullptr);
    EXPECT_NE(ConfigDataMgr::GetRandApoBattleNoteData({P::ItemUser, P::ItemName, P::ItemValue}), nullptr);
    for (int wins = 0; wins <= 5; ++wins) {
        auto reward = ConfigDataMgr::GetRandApoBattleReward(wins);
        ASSERT_NE(reward, nullptr) << wins;
        EXPECT_FALSE(reward->Rewards.empty()) << wins;
    }
}

INSTANTIATE_TEST_SUITE_P(Sets, RealRoamTablesTest, ::testing::Values("config", "config-foreign"));

}  // namespace
}  // namespace config_tests
