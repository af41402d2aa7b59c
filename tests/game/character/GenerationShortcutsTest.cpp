/*
 * Checks the GameMgr shortcuts that put partners, enemies, pets, fish and bag items straight into
 * a running game. Each test makes a player first, since several shortcuts take no player and act
 * on the current one, then calls the shortcut and reads the outcome back from the player, a
 * message spy or the shared singletons. Wherever the shipped tables decide the result, the
 * expected value comes from the table's row or its known number of levels.
 */
#include <gtest/gtest.h>

#include <any>
#include <cmath>
#include <memory>
#include <vector>

#include "config/model/ConfigDataMgr.h"
#include "config/tables/FishData.h"
#include "config/tables/MissionEnums.h"
#include "config/tables/RelationshipType.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/ui/UIComponent.h"
#include "game/battle/BattlePara.h"
#include "game/character/EnemyLogic.h"
#include "game/character/PartnerLogic.h"
#include "game/core/GameMgr.h"
#include "game/core/GeneralInfoLogic.h"
#include "game/core/ProfileMgr.h"
#include "game/fishing/FishLogic.h"
#include "game/home/PetLogic.h"
#include "game/player/PlayerLogic.h"
#include "game/rewards/RewardBoxLogic.h"
#include "tests/game/character/GenerationTestFixture.h"
#include "tests/game/support/MessageSpy.h"

using namespace Halvoran;
using Kind = Config::RelationshipType;
namespace HotFix = Corvane::Framework::Runtime::HotFix;

TEST_F(GenerationTest, AddPartnerJoinsANewOrAGivenCharacterAsAFriend) {
    auto player = MakePlayer(2, 0);
    // The kind passed in does not decide the list: Master here and Enemy below both end up as
    // Friend. A null character makes the shortcut create a partner itself.
    GameMgr::Instance()->AddPartner(nullptr, Kind::Master);
    auto* friends = player->GetCharactersByRelationshipType(Kind::Friend);
    ASSERT_TRUE(friends);
    ASSERT_EQ(friends->size(), 1u);
    EXPECT_TRUE(std::dynamic_pointer_cast<PartnerLogic>(friends->front()));
    EXPECT_EQ(friends->front()->RelationshipType(), Kind::Friend);

    auto given = PartnerLogic::New();
    GameMgr::Instance()->AddPartner(given, Kind::Enemy);
    // The pointer leads to the player's own list, so the second partner shows up without fetching
    // it again.
    EXPECT_EQ(friends->size(), 2u);
    EXPECT_EQ(given->RelationshipType(), Kind::Friend);

    PlayerLogic::SetCurrent(nullptr);
    GameMgr::Instance()->AddPartner(PartnerLogic::New(), Kind::Friend);
    // The local shared pointer keeps the former player alive, so its list can still be read after
    // the current player is cleared.
    EXPECT_EQ(friends->size(), 2u) << "nothing without a player";
}

TEST_F(GenerationTest, SpawnEnemyAndFightHandsTheBattleWindowAFiniteEnemy) {
    auto player = MakePlayer(0, 0);
    // The spy is created before the call so that it is already listening when the battle message
    // is posted.
    game_test_support::MessageSpy<BattlePara> battles{"BattleWndBattleBeginAni"};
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

    // The save counter keeps running across calls, so only its difference counts: 20 fish must add
    // exactly 20.
    const int saves = ProfileMgr::SaveRequests();
    for (int i = 0; i < 20; ++i) GameMgr::Instance()->AddRandFish();
    const auto& caught = player->Fishes();
    ASSERT_EQ(caught.size(), 20u) << "the shipped fish table has fish of every quality";
    EXPECT_EQ(ProfileMgr::SaveRequests() - saves, 20) << "each kept fish saves";
    EXPECT_FALSE(GeneralInfoLogic::Instance()->GotFishes().empty()) << "the account records the kinds caught";
    for (const auto& fish : caught) {
        EXPECT_EQ(fish->Type(), Config::ItemType::Fish);
        // The kinds are random, so each fish is compared with the row of its own id and not with a
        // fixed quality.
        auto row = ConfigDataMgr::GetFishDataById(fish->Id());
        ASSERT_TRUE(row);
        EXPECT_EQ(fish->FishQuality(), row->Quality);
    }
}

TEST_F(GenerationTest, BagShortcutsFillThePlayersBag) {
    using Config::ItemType;
    auto player = MakePlayer(0, 0);
    // 40 slots leave ample room for the 8 boxes, 2 arts and 1 equipment below, so a refusal before
    // the last step cannot come from a full bag.
    player->SetBagSlotCount(40);
    GameMgr::Instance()->GetBox();
    auto& boxes = player->GotItems()[ItemType::Box];
    ASSERT_EQ(boxes.size(), 8u) << "one box of each of the eight box levels of the shipped table";
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        auto box = std::dynamic_pointer_cast<RewardBoxLogic>(boxes[i]);
        ASSERT_TRUE(box);
        // The boxes lie in level order, so index 0 holds level 0 and index 7 holds level 7.
        EXPECT_EQ(box->BoxLv(), static_cast<int>(i));
        EXPECT_EQ(box->MissionType(), Config::MissionType::Normal);
    }

    EXPECT_TRUE(GameMgr::SpawnXinfa(player.get(), 3, Config::StandPoint::Evil, ""));
    // Quality 3 comes out as Orange below. For -1 only success and the count are checked, so the
    // test relies on no particular quality.
    EXPECT_TRUE(GameMgr::SpawnXinfa(player.get(), -1, Config::StandPoint::Normal, ""));
    auto& arts = player->GotItems()[ItemType::Xinfa];
    ASSERT_EQ(arts.size(), 2u);
    EXPECT_EQ(arts[0]->Quality(), Config::ItemQuality::Orange);
    EXPECT_EQ(arts[0]->Type(), ItemType::Xinfa);
    auto other = PartnerLogic::New();
    EXPECT_FALSE(GameMgr::SpawnXinfa(other.get(), 1, Config::StandPoint::Normal, "")) << "only the player";

    GameMgr::Instance()->SpawnRandEquip(player.get());
    ASSERT_EQ(player->GotItems()[ItemType::Equip].size(), 1u);
    EXPECT_EQ(player->EquipLogics().size(), 1u) << "an equipment in the bag is in effect";
    GameMgr::Instance()->SpawnRandEquip(other.get());
    EXPECT_TRUE(other->EquipLogics().empty()) << "another character's equipment goes nowhere";
    GameMgr::Instance()->RemoveAllEquip(player.get());
    EXPECT_TRUE(player->EquipLogics().empty());

    // Lowering the capacity to the used count leaves no free slot, whatever the bag holds by now.
    player->SetBagSlotCount(player->GetUsedCount());
    EXPECT_FALSE(GameMgr::SpawnXinfa(player.get(), 1, Config::StandPoint::Normal, "")) << "a full bag";
}
