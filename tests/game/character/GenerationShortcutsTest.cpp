#include <gtest/gtest.h>

#include <any>
#include <cmath>
#include <memory>
#include <vector>

#include "config/model/ConfigDataMgr.h"
#include "config/tables/RelationshipType.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/ui/UIComponent.h"
#include "game/battle/BattlePara.h"
#include "game/character/EnemyLogic.h"
#include "game/character/PartnerLogic.h"
#include "game/core/GameMgr.h"
#include "game/fishing/FishLogic.h"
#include "game/home/PetLogic.h"
#include "game/player/PlayerHooks.h"
#include "game/player/PlayerLogic.h"
#include "tests/game/character/GenerationTestFixture.h"

using namespace Halvoran;
using Kind = Config::RelationshipType;
namespace HotFix = Corvane::Framework::Runtime::HotFix;

TEST_F(GenerationTest, AddPartnerJoinsANewOrAGivenCharacterAsAFriend) {
    auto player = MakePlayer(2, 0);
    GameMgr::Instance()->AddPartner(nullptr, Kind::Master);
    auto* friends = player->GetCharactersByRelationshipType(Kind::Friend);
    ASSERT_TRUE(friends);
    ASSERT_EQ(friends->size(), 1u);
    EXPECT_TRUE(std::dynamic_pointer_cast<PartnerLogic>(friends->front()));
    EXPECT_EQ(friends->front()->RelationshipType(), Kind::Friend);

    auto given = PartnerLogic::New();
    GameMgr::Instance()->AddPartner(given, Kind::Enemy);
    EXPECT_EQ(friends->size(), 2u);
    EXPECT_EQ(given->RelationshipType(), Kind::Friend);

    PlayerLogic::SetCurrent(nullptr);
    GameMgr::Instance()->AddPartner(PartnerLogic::New(), Kind::Friend);
    EXPECT_EQ(friends->size(), 2u) << "nothing without a player";
}

TEST_F(GenerationTest, SpawnEnemyAndFightHandsTheBattleWindowAFiniteEnemy) {
    auto player = MakePlayer(0, 0);
    std::vector<BattlePara> battles;
    HotFix::CoreHotFix::UI->RegisterUIMessageReceiver(
        "BattleWndBattleBeginAni", HotFix::UI::MessageReceiver([&battles](const std::any& p) {
            if (const auto* b = std::any_cast<BattlePara>(&p)) battles.push_back(*b);
        }));
    // Far above the ladder, where the rolled experience speed used to overflow.
    GameMgr::Instance()->SpawnEnemyAndFight(60);
    ASSERT_EQ(battles.size(), 1u);
    EXPECT_EQ(battles[0].left, player);
    auto enemy = std::dynamic_pointer_cast<EnemyLogic>(battles[0].right);
    ASSERT_TRUE(enemy);
    EXPECT_EQ(enemy->HighLv(), 60);
    EXPECT_TRUE(std::isfinite(enemy->GetCurExpIncSpeed()));
    EXPECT_TRUE(std::isfinite(enemy->LifeTimeLimit()));
}

TEST_F(GenerationTest, PetAndFishShortcutsUseTheShippedRows) {
    auto player = MakePlayer(0, 0);
    GameMgr::Instance()->GetPet();
    ASSERT_EQ(player->Pets().size(), 1u);
    EXPECT_FALSE(player->Pets().front()->Name().empty());
    GameMgr::Instance()->RemovePet();
    EXPECT_TRUE(player->Pets().empty());

    std::vector<std::shared_ptr<FishLogic>> caught;
    PlayerHooks::getFish = [&caught](PlayerLogic&, std::shared_ptr<FishLogic> fish, bool needSave, bool refresh) {
        EXPECT_TRUE(needSave);
        EXPECT_TRUE(refresh);
        caught.push_back(std::move(fish));
    };
    for (int i = 0; i < 20; ++i) GameMgr::Instance()->AddRandFish();
    ASSERT_FALSE(caught.empty()) << "the shipped fish table has fish of some quality";
    for (const auto& fish : caught) {
        EXPECT_EQ(fish->Type(), Config::ItemType::Fish);
        auto row = ConfigDataMgr::GetFishDataById(fish->Id());
        ASSERT_TRUE(row);
        EXPECT_EQ(fish->FishQuality(), row->Quality);
    }
}
