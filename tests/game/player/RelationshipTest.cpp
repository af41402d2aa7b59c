// The player's relationships: the group table, the starting relatives, the record of kinds got, the
// yearly ageing (also while deaths and changes of kind rewrite the lists), trade offers and the
// shared-life event.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "config/model/ConfigDataMgr.h"
#include "config/tables/SocialConfig.h"
#include "engine/save/SaveGraph.h"
#include "framework/resources/IEventRuntime.h"
#include "framework/resources/ResMgr.h"
#include "game/character/CharacterMgr.h"
#include "game/character/EnemyLogic.h"
#include "game/character/PartnerLogic.h"
#include "game/events/EventNodeViewAsset.h"
#include "game/items/ItemLogic.h"
#include "game/player/PlayerLogic.h"
#include "game/social/SocialWnd.h"
#include "tests/game/player/BagTestFixture.h"

using namespace Halvoran;
using Kind = Config::RelationshipType;

namespace {

// Records the graphs it is asked to run; loading is never needed, the graph waits in the cache.
class RecordingRuntime : public IEventRuntime {
public:
    // Gives back an empty handle, as the tests put their graph into the cache themselves.
    AssetHandle LoadAsset(const NodeEditor::AssetReferenceEventNodeViewAsset&) override { return {}; }
    std::string AssetGuid(const NodeEditor::EventNodeViewAsset&) const override { return {}; }
    void TriggerEvent(const std::shared_ptr<NodeEditor::EventNodeViewAsset>& asset,
                      bool triggerDirect) override {
        // Keeps a shared pointer to the graph, so it stays alive and can be compared with the one
        // the test put in the cache.
        triggered.emplace_back(asset, triggerDirect);
    }
    std::vector<std::pair<std::shared_ptr<NodeEditor::EventNodeViewAsset>, bool>> triggered;
};

// Counts the loads after a save is read.
class CountingItem : public ItemLogic {
public:
    void Load() override { ++loads; }
    int loads = 0;
};

class RelationshipTest : public BagTest {
protected:
    // The runtime is a local object of the test body and is gone by now, so the pointer registered
    // with ResMgr has to be cleared. Doing it here covers a test that left early through a failed
    // assertion too.
    void TearDown() override {
        ResMgr::SetEventRuntime(nullptr);
        BagTest::TearDown();
    }
    // Uses EXPECT because the ASSERT macros can only return from void functions. After a failure
    // the caller therefore gets a null pointer.
    std::shared_ptr<PartnerLogic> Join(Kind kind) {
        auto partner = JoinPartner(kind);
        EXPECT_TRUE(partner) << static_cast<int>(kind);
        return partner;
    }
    // Sets the flag only: the character stays in the player's lists and keeps its remaining
    // lifetime, and the tests below rely on both.
    void Kill(const std::shared_ptr<CharacterLogic>& c) { c->SetIsDead(true); }
    // The kind must be in the record. Where a kind may have been forgotten, the tests ask contains
    // first.
    float Got(Kind kind) { return player->GotRelationship().at(kind); }
};

}  // namespace

// Kinds without a group of their own, None among them, fall under Relative.
TEST_F(RelationshipTest, EveryKindBelongsToOneGroup) {
    struct Case {
        Kind kind;
        RelationshipGroup group;
    } cases[] = {
        {Kind::None, RelationshipGroup::Relative},     {Kind::Master, RelationshipGroup::Relative},
        {Kind::Father, RelationshipGroup::Parents},    {Kind::Mother, RelationshipGroup::Parents},
        {Kind::Brother, RelationshipGroup::Relative},  {Kind::Friend, RelationshipGroup::Friend},
        {Kind::Partner, RelationshipGroup::Partner},   {Kind::Apprentice, RelationshipGroup::Relative},
        {Kind::Children, RelationshipGroup::Relative}, {Kind::Enemy, RelationshipGroup::Enemy},
        {Kind::SectMate, RelationshipGroup::Relative},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SocialWnd::GetGroupByRelationship(c.kind), c.group) << static_cast<int>(c.kind);

    // The character model counts its groups through the same table.
    for (Kind kind : {Kind::Father, Kind::Mother, Kind::Children, Kind::Master, Kind::Master, Kind::Friend})
        Join(kind);
    EXPECT_EQ(player->GetRelationshipGroupCount(RelationshipGroup::Parents), 2);
    // One child and two masters: the count is of characters, not of kinds.
    EXPECT_EQ(player->GetRelationshipGroupCount(RelationshipGroup::Relative), 3);
    EXPECT_EQ(player->GetRelationshipGroupCount(RelationshipGroup::Friend), 1);
    EXPECT_EQ(player->GetRelationshipGroupCount(RelationshipGroup::Enemy), 0);
}

// Each kind added brings one generated character, a PartnerLogic with a name and with the sex that
// fits a father or mother, and opens a record of years at 0.
TEST_F(RelationshipTest, ANewLifeStartsWithAFatherAMotherAndAFriend) {
    for (Kind kind : {Kind::Father, Kind::Mother, Kind::Friend}) player->AddRelationship(kind, false);
    std::vector<Kind> order;
    for (const auto& [kind, list] : player->Relationships()) {
        order.push_back(kind);
        ASSERT_EQ(list.size(), 1u) << static_cast<int>(kind);
        EXPECT_EQ(list[0]->RelationshipType(), kind);
        EXPECT_FALSE(list[0]->Name().empty());
        EXPECT_TRUE(std::dynamic_pointer_cast<PartnerLogic>(list[0]));
    }
    // The relationships are walked in the order in which they were added.
    EXPECT_EQ(order, (std::vector<Kind>{Kind::Father, Kind::Mother, Kind::Friend}));
    EXPECT_EQ(player->Relationships().at(Kind::Father)[0]->CharacterSex(), Config::SexType::Male);
    EXPECT_EQ(player->Relationships().at(Kind::Mother)[0]->CharacterSex(), Config::SexType::Female);
    for (Kind kind : {Kind::Father, Kind::Mother, Kind::Friend}) EXPECT_FLOAT_EQ(Got(kind), 0);
}

// The years belong to the kind and not to a single character: with two friends and 5 years gone
// by, removing one leaves the 5, and only removing the last erases the entry.
TEST_F(RelationshipTest, LosingTheLastOfAKindForgetsItsYears) {
    auto a = Join(Kind::Friend);
    auto b = Join(Kind::Friend);
    player->RefreshRelationshipAttr(5);
    player->RemoveRelationship(a, Kind::Friend);
    EXPECT_FLOAT_EQ(Got(Kind::Friend), 5) << "one friend is left";
    player->RemoveRelationship(b, Kind::Friend);
    EXPECT_FALSE(player->GotRelationship().contains(Kind::Friend));
    Join(Kind::Friend);
    EXPECT_FLOAT_EQ(Got(Kind::Friend), 0) << "a new friend counts from 0";
}

TEST_F(RelationshipTest, ARandomRelativeOrFriendIsAlwaysAlive) {
    auto living = Join(Kind::Friend);
    Kill(Join(Kind::Friend));
    Kill(Join(Kind::Father));
    // Father has only a dead character, Friend one dead and one living, and Brother nobody, so the
    // pick has to pass over dead characters as well as kinds that are not held.
    const std::vector<Kind> kinds{Kind::Father, Kind::Friend, Kind::Brother};
    // The pick is random, so it is repeated. If the dead were not left out, one right answer could
    // be luck, but twenty in a row hardly.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(player->GetRandRelativeOrFriend(&kinds), living);
    Kill(living);
    EXPECT_EQ(player->GetRandRelativeOrFriend(&kinds), nullptr) << "all dead";
    const std::vector<Kind> none;
    EXPECT_EQ(player->GetRandRelativeOrFriend(&none), nullptr);
    // A null list of kinds is accepted and finds nobody, just like an empty one.
    EXPECT_EQ(player->GetRandRelativeOrFriend(nullptr), nullptr);
}

// Each year lowers a cool-down by 1, and only a result below 1 gives the chance back and restarts
// the cool-down at 50. The gift goes 2, 1, 0 and returns in the second year; the other cool-down
// goes from 1.5 to 0.5 and returns in the first.
TEST_F(RelationshipTest, AYearAgesEachKindOfRelatedCharacter) {
    auto friendly = Join(Kind::Friend);
    friendly->SetLifeTimeLimit(1000);
    friendly->SetLifeTime(100);
    friendly->SetGiftCd(2);
    friendly->SetCanGiveTimes(0);
    friendly->SetLunDaoCd(1.5f);
    friendly->SetCanLunDaoTime(0);
    auto enemy = EnemyLogic::New();
    CharacterMgr::AddRelationship(enemy, player, Kind::Enemy, false, {}, true);
    auto dead = Join(Kind::Brother);
    dead->SetLifeTime(30);
    Kill(dead);
    // Remembered before the year passes, because the starting value is not set by this test.
    const float deadTalkCd = dead->DeathTalkCd();
    // A kind held without a record of its years starts from 0.
    auto master = PartnerLogic::New();
    // The base class's version is named on purpose: it puts the master in the list without the
    // record of years that adding through the player makes.
    player->CharacterLogic::AddRelationship(master, Kind::Master);

    // Read from the character, so the expected lifetime follows whatever speed it was made with.
    // The sum is rounded up: a speed of -0.5 would leave 100 at 100.
    const double lifeSpeed = friendly->GetCurValue(Config::AttributeType::LifeTimeIncSpeed);
    player->RefreshRelationshipAttr(1);
    EXPECT_FLOAT_EQ(friendly->PassedYears(), 1);
    EXPECT_DOUBLE_EQ(friendly->LifeTime(), std::ceil(100 + lifeSpeed));
    EXPECT_EQ(friendly->CanGiveTimes(), 0) << "a cool-down of 1 is not below 1";
    EXPECT_FLOAT_EQ(friendly->GiftCd(), 1);
    EXPECT_EQ(friendly->CanLunDaoTime(), 1);
    EXPECT_FLOAT_EQ(friendly->LunDaoCd(), 50);
    EXPECT_FLOAT_EQ(enemy->PassedYears(), 1);
    EXPECT_FLOAT_EQ(dead->PassedYears(), 0) << "the dead do not age";
    EXPECT_DOUBLE_EQ(dead->LifeTime(), 30);
    EXPECT_FLOAT_EQ(dead->DeathTalkCd(), deadTalkCd - 1) << "only their talk time runs";
    EXPECT_FLOAT_EQ(Got(Kind::Master), 1);

    player->RefreshRelationshipAttr(1);
    EXPECT_EQ(friendly->CanGiveTimes(), 1) << "the gift comes back below 1";
    EXPECT_FLOAT_EQ(friendly->GiftCd(), 50);
    // Brother counts 2 years although the only brother has been dead all along: the record runs as
    // long as the kind is held, even while its characters no longer age.
    for (Kind kind : {Kind::Friend, Kind::Enemy, Kind::Brother, Kind::Master}) EXPECT_FLOAT_EQ(Got(kind), 2);
}

// Ageing can kill, a death calls listeners, and a listener can move a character to another kind.
// The yearly walk must therefore stand having lists removed and added under it, without skipping
// anyone or ageing anyone twice.
TEST_F(RelationshipTest, TheYearlyWalkAgesEveryoneOnceWhileDeathsAndEnmityRewriteTheLists) {
    auto father = Join(Kind::Father);
    auto mother = Join(Kind::Mother);
    auto onlyFriend = Join(Kind::Friend);
    for (const auto& c : {father, mother, onlyFriend}) c->SetLifeTimeLimit(1000);
    father->SetLifeTime(1);
    // With 1 year left and a speed of -5 the father dies in the first walk, while the 500 years of
    // the other two keep them alive through both.
    father->SetLifeTimeIncSpeed(-5);
    mother->SetLifeTime(500);
    onlyFriend->SetLifeTime(500);
    // The father's death turns the friend against the player in the middle of the walk.
    father->OnDead.AddListener([&](bool isDead) {
        // A favour of -20 is low enough to make the friend an enemy at once, which empties the
        // Friend list and opens an Enemy list while the walk is still going on.
        if (isDead) onlyFriend->SetFavorability(-20);
    });

    player->RefreshRelationshipAttr(1);

    EXPECT_TRUE(father->IsDead());
    EXPECT_EQ(onlyFriend->RelationshipType(), Kind::Enemy);
    ASSERT_TRUE(player->Relationships().contains(Kind::Enemy));
    EXPECT_FALSE(player->Relationships().contains(Kind::Friend));
    // The friend is the telling one: still 0 would mean being lost with the Friend list, and 2
    // would mean being met again in the Enemy list.
    for (const auto& c : {father, mother, onlyFriend}) EXPECT_FLOAT_EQ(c->PassedYears(), 1) << c->Name();
    EXPECT_FLOAT_EQ(Got(Kind::Father), 1);
    EXPECT_FLOAT_EQ(Got(Kind::Mother), 1);
    EXPECT_FALSE(player->GotRelationship().contains(Kind::Friend))
        << "a kind lost in the walk stays forgotten";
    const auto& got = player->GotRelationship();
    // No entry at all and an entry of 0 are both accepted here.
    EXPECT_FLOAT_EQ(got.contains(Kind::Enemy) ? got.at(Kind::Enemy) : 0, 0) << "got this year, not aged yet";

    player->RefreshRelationshipAttr(1);
    EXPECT_FLOAT_EQ(onlyFriend->PassedYears(), 2);
    // The father died during the first walk, after his year was counted, so he stays at 1 from
    // then on.
    EXPECT_FLOAT_EQ(father->PassedYears(), 1);
    EXPECT_FLOAT_EQ(Got(Kind::Enemy), 1);
}

TEST_F(RelationshipTest, TradeOffersAreFoundRefreshedAndReloaded) {
    EXPECT_FALSE(player->JudgeHasCanTransactionPartner()) << "no relationships";
    auto seller = Join(Kind::Friend);
    auto other = Join(Kind::Brother);
    // Cleared by hand, since the test does not rely on whether a partner joins with an offer.
    seller->SetTransactionItem(nullptr);
    other->SetTransactionItem(nullptr);
    EXPECT_FALSE(player->JudgeHasCanTransactionPartner());
    auto goods = std::make_shared<CountingItem>();
    seller->SetTransactionItem(goods);
    EXPECT_TRUE(player->JudgeHasCanTransactionPartner());
    // The other partner has no item at this point, so loading has to pass over empty offers.
    player->LoadTransactionItem();
    EXPECT_EQ(goods->loads, 1);

    seller->SetTransactionItemRefreshCD(10);
    other->SetTransactionItemRefreshCD(20);
    player->RefreshPartnerTransactionItem(3);
    // Both cool-downs fall by the 3 years given, 10 to 7 and 20 to 17. Neither has run out, so no
    // new offer is drawn.
    EXPECT_FLOAT_EQ(seller->TransactionItemRefreshCD(), 7);
    EXPECT_FLOAT_EQ(other->TransactionItemRefreshCD(), 17);
    EXPECT_EQ(seller->TransactionItem(), goods) << "kept while its cool-down runs";
}

// The event looks at the first partner in the list only. If there is none, or that one is dead,
// nothing happens: no graph runs, no flag is set and nothing is saved.
TEST_F(RelationshipTest, TheSharedLifeEventNeedsALivingFirstPartner) {
    RecordingRuntime runtime;
    ResMgr::SetEventRuntime(&runtime);
    const std::string guid = ConfigDataMgr::GetSocialConfig()->ShareLifeTimeEventGuid;
    auto graph = std::make_shared<NodeEditor::EventNodeViewAsset>();
    // The graph is stored under the id the config names, so the event finds it in the cache and
    // never asks the runtime to load it.
    ResMgr::Instance()->EventAssetsCache()[guid] = graph;
    player->SetLifeTimeLimit(1000);
    player->SetLifeTime(100);

    player->TriggerShareLifeTimeEvent();
    EXPECT_FALSE(player->HasTriggerLifeTimeEvent()) << "no partner";

    auto first = Join(Kind::Partner);
    first->SetLifeTimeLimit(1000);
    first->SetLifeTime(60);
    Kill(first);
    // Taken after the join and the kill, so that only saves made by the event itself count.
    int before = saves;
    player->TriggerShareLifeTimeEvent();
    EXPECT_FALSE(player->HasTriggerLifeTimeEvent()) << "the first partner is dead";
    EXPECT_TRUE(runtime.triggered.empty());
    EXPECT_EQ(saves, before);

    // A living partner joins ahead of the dead one.
    auto second = Join(Kind::Partner);
    // This partner now stands first in the list, so the event goes ahead even though a dead
    // partner is still held behind.
    second->SetLifeTimeLimit(1000);
    second->SetLifeTime(60);
    before = saves;
    player->TriggerShareLifeTimeEvent();
    EXPECT_TRUE(player->HasTriggerLifeTimeEvent());
    ASSERT_EQ(runtime.triggered.size(), 1u);
    EXPECT_EQ(runtime.triggered[0].first, graph);
    EXPECT_FALSE(runtime.triggered[0].second);
    // Both end up with the mean of their lifetimes: (100 + 60) / 2 = 80.
    EXPECT_DOUBLE_EQ(player->LifeTime(), 80);
    EXPECT_DOUBLE_EQ(second->LifeTime(), 80);
    EXPECT_DOUBLE_EQ(first->LifeTime(), 60) << "the dead partner keeps its lifetime";
    EXPECT_EQ(saves, before + 1);
}

TEST_F(RelationshipTest, TheRecordOfKindsSurvivesTheSaveGraph) {
    player->GotRelationship()[Kind::Friend] = 12.5f;
    player->GotRelationship()[Kind::Father] = 3;
    // A negative cool-down must come through unchanged, neither raised to 0 nor put back to the
    // construction value of 100.
    player->SetShuangXiuCd(-4);
    std::string error;
    auto copy = engine::save::DeepCopy(player, &error);
    ASSERT_TRUE(copy) << error;
    std::vector<std::pair<Kind, float>> got(copy->GotRelationship().begin(), copy->GotRelationship().end());
    // Friend was written before Father and must come back first: the copy keeps the order of
    // entries as well as their values.
    EXPECT_EQ(got, (std::vector<std::pair<Kind, float>>{{Kind::Friend, 12.5f}, {Kind::Father, 3}}));
    EXPECT_FLOAT_EQ(copy->ShuangXiuCd(), -4);
}
