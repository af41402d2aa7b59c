// What the tree offers to a tree event's draw (its state and what lies in its slots), which events the
// draw can reach and how often, the reunion draw, and the note each drawn event leaves.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "config/model/ConfigDataMgr.h"
#include "config/tables/TreeEnums.h"
#include "engine/io/Random.h"
#include "game/home/ElixirLogic.h"
#include "game/home/HerbLogic.h"
#include "game/home/TreeLogic.h"
#include "game/items/EquipItemLogic.h"
#include "game/items/ItemLogic.h"
#include "game/player/PlayerLogic.h"
#include "tests/game/home/TreeEventTestFixture.h"

using namespace Halvoran;
using Config::ItemType;
using Config::TreeBuffType;
using Config::TreeEventDatabaseType;
using Config::TreeEventPreCondition;
using Cond = TreeEventPreCondition;
using DbType = TreeEventDatabaseType;

namespace {

// A bare ItemLogic with a type and nothing else is enough for the tests that use it, because the
// tree's conditions go by the item's type and not by its class.
std::shared_ptr<ItemLogic> Plain(ItemType type) {
    auto item = std::make_shared<ItemLogic>();
    item->SetType(type);
    return item;
}

}  // namespace

// The lists are compared in order: None first, then one condition for each herb, elixir or
// equipment, then IsFull or HasEmptySlot, and WithoutTabu last. Full means at least as many items
// buried as slots unlocked, so no slot with no item (0 against 0) is full, and so is one slot with
// two items.
TEST_F(TreeEventTest, TheConditionsFollowWhatLiesInTheSlots) {
    struct Case {
        const char* name;
        std::vector<TreeSlotPos> unlocked;
        std::vector<std::pair<TreeSlotPos, ItemType>> buried;  // in burial order
        float tabu;
        std::vector<Cond> expected;
    };
    using P = TreeSlotPos;
    const Case cases[] = {
        {"a herb and an elixir fill the only two slots",
         {P::First, P::Second},
         {{P::First, ItemType::Herb}, {P::Second, ItemType::Elixir}},
         100,
         {Cond::None, Cond::HasHerb, Cond::HasElixir, Cond::IsFull}},
        {"the slot map's order, repeats kept",
         {P::First, P::Second, P::Third},
         {{P::Third, ItemType::Equip}, {P::First, ItemType::Herb}},
         100,
         {Cond::None, Cond::HasEquip, Cond::HasHerb, Cond::HasEmptySlot}},
        {"two herbs count twice",
         {P::First, P::Second, P::Third},
         {{P::First, ItemType::Herb}, {P::Second, ItemType::Herb}},
         100,
         {Cond::None, Cond::HasHerb, Cond::HasHerb, Cond::HasEmptySlot}},
        {"a material adds no condition",
         {P::First},
         {{P::First, ItemType::Material}},
         100,
         {Cond::None, Cond::IsFull}},
        {"more buried than unlocked is full",
         {P::First},
         {{P::First, ItemType::Herb}, {P::Second, ItemType::Herb}},
         100,
         {Cond::None, Cond::HasHerb, Cond::HasHerb, Cond::IsFull}},
        {"no slot unlocked", {}, {}, 100, {Cond::None, Cond::IsFull}},
        {"a lost taboo", {P::First}, {}, 0, {Cond::None, Cond::HasEmptySlot, Cond::WithoutTabu}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        player->UnLockedTreeSlot() = c.unlocked;
        player->TreeItems().clear();
        // Buries in the listed order, which the expected result depends on: in the second case the
        // equipment goes in first and its condition comes first, although it lies in Third and the
        // herb in First.
        for (const auto& [pos, type] : c.buried) player->TreeItems()[pos] = Plain(type);
        tree->SetCurTabuValue(c.tabu);
        EXPECT_EQ(player->GetTreeCurCondtion(), c.expected);
    }

    // Slots and items are the player's, so their conditions are still worked out without a tree;
    // the taboo check is the part that drops out.
    player->SetTreeLogic(nullptr);
    player->UnLockedTreeSlot() = {TreeSlotPos::First};
    player->TreeItems().clear();
    EXPECT_EQ(player->GetTreeCurCondtion(), (std::vector<Cond>{Cond::None, Cond::HasEmptySlot}))
        << "without a tree no taboo is missing";
}

// Normal is joined by one type for the taboo and one for the health, in that order. The cases sit
// on the borders: health 30 is weak and 31 healthy, 0 is dead, and a taboo of 0.5 counts as lost
// while 5 doesn't.
TEST_F(TreeEventTest, TheDatabaseTypesFollowTheTabooAndTheHealth) {
    struct Case {
        const char* name;
        float tabu, health;
        std::vector<DbType> expected;
    };
    const Case cases[] = {
        {"healthy with its taboo", 100, 80, {DbType::Normal, DbType::HasTabu, DbType::Health}},
        {"weak without taboo", 0, 20, {DbType::Normal, DbType::WithoutTabu, DbType::Weak}},
        {"a weak band's top is weak", 5, 30, {DbType::Normal, DbType::HasTabu, DbType::Weak}},
        {"a taboo below 1 is none", 0.5f, 31, {DbType::Normal, DbType::WithoutTabu, DbType::Health}},
        {"dead", 100, 0, {DbType::Normal, DbType::HasTabu, DbType::Dead}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tree->SetCurTabuValue(c.tabu);
        tree->SetCurHealth(c.health);
        EXPECT_EQ(player->GetTreeEventDatabaseType(), c.expected);
    }
    // With no tree there is neither taboo nor health to read, so Normal stands alone.
    player->SetTreeLogic(nullptr);
    EXPECT_EQ(player->GetTreeEventDatabaseType(), std::vector<DbType>{DbType::Normal});
}

// A healthy tree with its taboo: the pools Normal, HasTabu and Health apply.
TEST_F(TreeEventTest, TheDrawKeepsTheAllowedEventsAndCountsEachListAnEventStandsIn) {
    // Each event tests one rule. 甲 is in a pool but in no allowed list, 丙 is in two pools, 丁 needs
    // a buried herb, and 戊 is allowed but stands in the pool of weak trees, which doesn't apply
    // here.
    auto onlyNormal = Event(1, "甲");
    auto plain = Event(2, "乙");
    auto healthy = Event(3, "丙");
    auto herbal = Event(4, "丁");
    auto weak = Event(5, "戊");
    struct Case {
        const char* name;
        bool buryHerb;
        bool allowedListsEmpty;
        // An event's chance is its weight over the sum of the weights. With nothing buried 乙 has
        // 1/3 and 丙 2/3; with no allowed lists the sum is 5, so 丙 has 0.4 and the others 0.2 each.
        std::map<std::string, int> weights;  // events never drawn are absent
    };
    const Case cases[] = {
        {"nothing buried", false, false, {{"乙", 1}, {"丙", 2}}},
        {"a buried herb lets its event in", true, false, {{"乙", 1}, {"丙", 2}, {"丁", 1}}},
        {"no allowed list keeps every candidate", false, true, {{"甲", 1}, {"乙", 1}, {"丙", 2}, {"丁", 1}}},
    };
    constexpr int kDraws = 4000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        *events = Config::TreeEventConfig{};
        // The pools below supply the candidates, once for each applicable pool an event stands in.
        // Being in the base list alone gives an event no chance.
        events->BaseItemList = {onlyNormal, plain, healthy, herbal, weak};
        events->NormalEvent = {onlyNormal, plain, healthy};
        events->HasTabuEvent = {herbal};
        events->HealthEvent = {healthy};
        events->WeakEvent = {weak};
        // These lists filter the candidates by the tree's current conditions. When they yield no
        // event at all, the filter is skipped, which is why 甲 can be drawn in the last case.
        if (!c.allowedListsEmpty) {
            events->NonePreEvent = {plain, healthy, weak};
            events->HasHerbEvent = {herbal};
        }
        player->TreeItems().clear();
        if (c.buryHerb) player->TreeItems()[TreeSlotPos::First] = Plain(ItemType::Herb);
        tree->SetCurTabuValue(100);
        // The expected weights rest on the Health pool being used, so a tree in another state must
        // stop the test here and not show up as odd frequencies.
        ASSERT_EQ(tree->GetCurHealthState(), TreeHealthState::Health);

        // Seeded anew for each case, so its frequencies don't shift when cases are added or
        // reordered.
        engine::Random::InitState(20261226);
        std::map<std::string, int> drawn;
        for (int i = 0; i < kDraws; ++i) {
            player->TriggerTreeEvent(false);
            ++drawn[LastDrawn()];
        }
        int total = 0;
        for (const auto& [name, w] : c.weights) total += w;
        // Catches events that should never be drawn. The next loop catches those drawn too rarely
        // or not at all: drawn[name] inserts 0 for a missing name, which then misses its expected
        // share. At 4000 draws the tolerance of 0.03 is about four standard deviations for a share
        // of 1/3.
        for (const auto& [name, count] : drawn)
            EXPECT_TRUE(c.weights.contains(name)) << name << " was drawn " << count << " times";
        for (const auto& [name, w] : c.weights)
            EXPECT_NEAR(static_cast<double>(drawn[name]) / kDraws, static_cast<double>(w) / total, 0.03)
                << name;
    }
}

// An allowed event that stands in no pool is no candidate, and the reunion draw has nothing to
// offer either. A draw that finds nothing must not write a note or send a refresh.
TEST_F(TreeEventTest, ADrawWithoutCandidatesWritesNothing) {
    auto allowedButNoPool = Event(1, "甲");
    events->BaseItemList = {allowedButNoPool};
    events->NonePreEvent = {allowedButNoPool};
    player->TriggerTreeEvent(false);
    player->TriggerTreeEvent(true);
    EXPECT_TRUE(player->TreeNotes().empty());
    EXPECT_EQ(EventInfoRefreshes(), 0);
}

// A reunion event carries its own condition and needs it among the tree's current ones; no pools
// are involved. The single empty slot gives None and HasEmptySlot, which match neither event.
// Burying the sword there gives HasEquip and IsFull together, so both become possible.
TEST_F(TreeEventTest, AReunionEventNeedsItsConditionAmongTheTreesAndIsNotedEvenWithoutATree) {
    reunion->BaseItemList = {Event(1, "故人赠宝", {Buff(TreeBuffType::Tabu, -30)}, Cond::HasEquip),
                             Event(2, "共赏明月", {Buff(TreeBuffType::Tabu, -30)}, Cond::IsFull)};
    // Gives the normal draw something to find, so that a reunion draw falling back to it would
    // leave a note and fail the check below.
    events->BaseItemList = {Event(3, "寻常")};
    events->NormalEvent = events->BaseItemList;
    player->UnLockedTreeSlot() = {TreeSlotPos::First};

    player->TriggerTreeEvent(true);
    EXPECT_TRUE(player->TreeNotes().empty()) << "an empty slot meets neither condition";

    auto sword = Equipment(Config::ItemQuality::White);
    player->TreeItems()[TreeSlotPos::First] = sword;
    engine::Random::InitState(7);
    std::map<std::string, int> drawn;
    for (int i = 0; i < 200; ++i) {
        // Restored before each draw, so the final value is 100 - 30 = 70 and not the sum of 200
        // losses. Both events take 30, so it doesn't matter which came last.
        tree->SetCurTabuValue(100);
        player->TriggerTreeEvent(true);
        ++drawn[LastDrawn()];
    }
    EXPECT_EQ(drawn.size(), 2u) << "an equipment in the full slot meets both";
    EXPECT_GT(drawn["故人赠宝"], 60);
    EXPECT_GT(drawn["共赏明月"], 60);
    EXPECT_FLOAT_EQ(tree->CurTabuValue(), 70) << "the reunion's effects apply";
    EXPECT_EQ(EventInfoRefreshes(), 200);

    // The sword still lies in the player's slot, so the conditions are met as before and a note is
    // written.
    player->SetTreeLogic(nullptr);
    player->TreeNotes().clear();
    player->TriggerTreeEvent(true);
    EXPECT_EQ(player->TreeNotes().size(), 1u) << "without a tree the event is noted, its effects do nothing";
}

// The reunion draw hangs on the advance to level 2 and on a cloud level above 0. Setting the level
// back to 1 lets each case make the same advance again.
TEST_F(TreeEventTest, ReachingTheSecondLevelInACloudLifeDrawsAReunionEvent) {
    // A tribulation at level 1 would stand between the call to Advance and level 2, so this
    // precondition is checked before anything else.
    ASSERT_FALSE(ConfigDataMgr::JudgeHasSurviveByLv(1)) << "the first advance meets no tribulation";
    reunion->BaseItemList = {Event(1, "故人重逢")};
    struct Case {
        const char* name;
        int cloudLv;
        std::vector<std::string> drawn;
    };
    const Case cases[] = {{"a first cloud life", 0, {}}, {"a cloud life above 0", 1, {"故人重逢"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        player->TreeNotes().clear();
        player->SetCloudLv(c.cloudLv);
        player->SetHighLv(1);
        player->Advance();
        ASSERT_EQ(player->HighLv(), 2);
        // The first-tree guide's note stands first.
        ASSERT_EQ(player->TreeNotes().size(), 1 + c.drawn.size());
        if (!c.drawn.empty()) {
            EXPECT_EQ(LastDrawn(), c.drawn.front());
        }
    }
}

// The bracket appears when the first effect is of herb or elixir years and the cultivation isn't
// 0. It shows the cultivation and not the effect's own 5 years, and drops needless decimals: 10
// and 2.5.
TEST_F(TreeEventTest, TheNoteCarriesTheAgeTheTextAndTheTreesCultivation) {
    struct Case {
        const char* name;
        float cultivateAdd;
        TreeEventTest::Buffs buffs;
        const char* note;
    };
    const Case cases[] = {
        {"herb years first", 10, {Buff(TreeBuffType::HerbYear, 5)}, "124岁：药香（+10年）"},
        {"elixir years first",
         2.5f,
         {Buff(TreeBuffType::ElixirYear, 5), Buff(TreeBuffType::Tabu, 1)},
         "124岁：药香（+2.5年）"},
        {"herb years not first",
         10,
         {Buff(TreeBuffType::Tabu, 1), Buff(TreeBuffType::HerbYear, 5)},
         "124岁：药香"},
        {"no cultivation", 0, {Buff(TreeBuffType::HerbYear, 5)}, "124岁：药香"},
        {"no effects", 10, {}, "124岁：药香"},
    };
    // Not a whole number on purpose: cutting off the fraction would give 123, while the notes are
    // expected to say 124.
    player->SetTotalLifeTime(123.6);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto event = Event(1, "药香", c.buffs);
        events->BaseItemList = {event};
        events->NormalEvent = {event};
        player->SetTreeCultivateAdd(c.cultivateAdd);
        player->TriggerTreeEvent(false);
        ASSERT_FALSE(player->TreeNotes().empty());
        EXPECT_EQ(player->TreeNotes().back(), c.note);
    }
}

// Thirty draws against a limit of 25 notes drop the five oldest. The refresh count still reaches
// 30, so a full list doesn't keep a new event from being announced.
TEST_F(TreeEventTest, TheTimerDrawsNormalEventsAndKeepsTheNewestNotes) {
    auto event = Event(1, "灵雨");
    events->BaseItemList = {event};
    events->NormalEvent = {event};
    reunion->BaseItemList = {Event(2, "团圆")};
    for (int i = 0; i < 30; ++i) {
        // A timer value of 0.5 must already fire with no time passed. It is set again in each
        // round so that every call draws one event.
        player->SetTreeEventTime(0.5f);
        player->RefreshTreeEventTime(0);
    }
    EXPECT_EQ(player->TreeNotes().size(), 25u);
    EXPECT_EQ(LastDrawn(), "灵雨") << "the timer draws from the normal table";
    EXPECT_EQ(EventInfoRefreshes(), 30);
}
