// The effects of a tree event on the tree and on what lies buried: the taboo value, herb years,
// equipment upgrades, pests and drought with the automatic care that stops them, losing buried items
// and new items growing into the free slots.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "config/model/ConfigDataMgr.h"
#include "config/model/RewardData.h"
#include "config/tables/TreeEnums.h"
#include "engine/core/Log.h"
#include "engine/io/Random.h"
#include "game/cultivation/XinfaLogic.h"
#include "game/home/ElixirLogic.h"
#include "game/home/HerbLogic.h"
#include "game/home/TreeLogic.h"
#include "game/items/EquipItemLogic.h"
#include "game/items/ItemLogic.h"
#include "game/player/PlayerLogic.h"
#include "tests/game/home/TreeEventTestFixture.h"

using namespace Halvoran;
using Config::ItemQuality;
using Config::ItemType;
using Config::RewardType;
using Config::TreeBuffType;
using Config::TreeStateType;
using P = TreeSlotPos;

namespace {

// Tests presence alone, so a state listed twice reads the same as one listed once.
bool Has(const TreeLogic& tree, TreeStateType t) {
    return std::find(tree.StateTypes().begin(), tree.StateTypes().end(), t) != tree.StateTypes().end();
}

// Leaves every field but the kind at RewardData's defaults, so a test that needs a year range, a
// level range or a quality must set it on the returned value before handing it to an event.
Config::RewardData Reward(RewardType type) {
    Config::RewardData r;
    r.RewardType = type;
    return r;
}

// Counts the entries that hold an item. A slot key with a null pointer counts as empty, so the
// size of TreeItems() can be higher than this result.
int BuriedCount(PlayerLogic& player) {
    return static_cast<int>(std::count_if(player.TreeItems().begin(), player.TreeItems().end(),
                                          [](const auto& e) { return e.second != nullptr; }));
}

}  // namespace

// The effect adds its value to the current taboo: 50 + 10 gives 60 and 50 - 20 gives 30. Two
// floors apply. 0 - 5 stays at 0, and with an aim of 70 a change of -20 from 40 ends at 70 instead
// of 20. An aim of -1 stands for no aim.
TEST_F(TreeEventTest, TheTabooChangesWithinItsRules) {
    struct Case {
        const char* name;
        float start, change, aim, expected;
    };
    const Case cases[] = {
        {"a gain", 50, 10, -1, 60},
        {"a loss", 50, -20, -1, 30},
        {"no loss below nothing", 0, -5, -1, 0},
        {"held at the aimed value", 40, -20, 70, 70},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Lifts the aim of an earlier case before the start value goes in; this case's own aim
        // follows afterwards. In this order no aim is in force while the start value is set, and
        // the cases don't depend on their sequence.
        player->SetAimTabuLimit(-1);
        tree->SetCurTabuValue(c.start);
        player->SetAimTabuLimit(c.aim);
        player->TreeEventTakeEffect(*Event(1, "禁忌", {Buff(TreeBuffType::Tabu, c.change)}));
        EXPECT_FLOAT_EQ(tree->CurTabuValue(), c.expected);
    }
}

// Each herb gains the event's years and the tree's cultivation together: 50 + 20 + 10 = 80 and 280
// + 20 + 10 = 310. Adding the cultivation twice would give 90 for the young one and fail. The
// sword lies between the two herbs, so the effect has to pass over another kind of item and still
// reach the third slot.
TEST_F(TreeEventTest, EveryBuriedHerbAgesOnceByTheEventAndTheTreesCultivation) {
    auto young = Herb(50);
    auto old = Herb(280);
    auto sword = Equipment(ItemQuality::White);
    player->UnlockTreeSlot(P::Second);
    player->UnlockTreeSlot(P::Third);
    player->TreeItems()[P::First] = young;
    player->TreeItems()[P::Second] = sword;
    player->TreeItems()[P::Third] = old;
    player->SetTreeCultivateAdd(10);

    player->TreeEventTakeEffect(*Event(1, "药香", {Buff(TreeBuffType::HerbYear, 20)}));
    EXPECT_FLOAT_EQ(young->CurLv(), 80);
    EXPECT_FLOAT_EQ(old->CurLv(), 310) << "past the year limit of its quality";
    EXPECT_EQ(young->Quality(), ItemQuality::White);
    EXPECT_EQ(old->Quality(), ItemQuality::Purple) << "the quality follows the age";
}

// Ageing normally moves the quality along with the years, as the test above expects of the herb
// that starts at 280. Red is exempt from that, but not from the ageing itself. No cultivation is
// set here, so the sum is 500 + 20 = 520.
TEST_F(TreeEventTest, ARedHerbKeepsItsQualityAndAges) {
    auto lucky = Herb(500);
    lucky->SetQuality(ItemQuality::Red);
    player->TreeItems()[P::First] = lucky;
    player->TreeEventTakeEffect(*Event(1, "药香", {Buff(TreeBuffType::HerbYear, 20)}));
    EXPECT_EQ(lucky->Quality(), ItemQuality::Red);
    EXPECT_FLOAT_EQ(lucky->CurLv(), 520);
}

// The elixir reaches 600 + 390 + 10 = 1000. The herb stays at 50 although the cultivation is set,
// which shows that the cultivation comes with an effect on the item's own kind and isn't given to
// everything buried.
TEST_F(TreeEventTest, BuriedElixirsGainTheEventsYearsAndTheTreesCultivation) {
    auto elixir = Elixir(600);
    auto herb = Herb(50);
    player->UnlockTreeSlot(P::Second);
    player->TreeItems()[P::First] = elixir;
    player->TreeItems()[P::Second] = herb;
    player->SetTreeCultivateAdd(10);
    tree->SetCurTabuValue(50);
    player->TreeEventTakeEffect(
        *Event(1, "丹气", {Buff(TreeBuffType::ElixirYear, 390), Buff(TreeBuffType::Tabu, 5)}));
    EXPECT_FLOAT_EQ(elixir->Years(), 1000);
    EXPECT_EQ(elixir->Quality(), ItemQuality::Orange);
    EXPECT_FLOAT_EQ(herb->CurLv(), 50) << "herbs are not elixirs";
    EXPECT_FLOAT_EQ(tree->CurTabuValue(), 55) << "the later effects follow";

    // The cultivation of 10 is still set, so the plain sum would be 1000 - 5000 + 10 = -3990,
    // which the floor raises to 1.
    player->TreeEventTakeEffect(*Event(2, "药力流失", {Buff(TreeBuffType::ElixirYear, -5000)}));
    EXPECT_FLOAT_EQ(elixir->Years(), 1) << "never below one year";
}

// Two upgrade effects in one event, run twice, make four attempts on each equipment, and each
// still ends with one upgrade. The limit must therefore hold across events as well as inside one,
// and an effect value of 2 doesn't mean two upgrades.
TEST_F(TreeEventTest, EveryBuriedEquipmentIsUpgradedOnlyOnce) {
    auto first = Equipment(ItemQuality::White);
    auto second = Equipment(ItemQuality::White);
    auto herb = Herb(50);
    player->UnlockTreeSlot(P::Second);
    player->UnlockTreeSlot(P::Third);
    player->TreeItems()[P::First] = first;
    player->TreeItems()[P::Second] = herb;
    player->TreeItems()[P::Third] = second;
    // Read before the event, so the check below measures growth and doesn't depend on how many
    // areas a new equipment starts with.
    const auto areas = first->AreaIds().size();

    auto event = Event(1, "温养", {Buff(TreeBuffType::EquipUpgrade, 2), Buff(TreeBuffType::EquipUpgrade, 1)});
    player->TreeEventTakeEffect(*event);
    player->TreeEventTakeEffect(*event);
    EXPECT_EQ(first->UpgradeTimes(), 1);
    EXPECT_EQ(second->UpgradeTimes(), 1);
    EXPECT_EQ(first->AreaIds().size(), areas + 1) << "one plot more, however often";
    EXPECT_FLOAT_EQ(herb->CurLv(), 50);
}

// The mixed cases set the earlier flag through its setter, which leaves PestOrDry out of the state
// list. The event adds that state when neither flag was set before, so stateSet is false for them:
// the flag changes, but the list isn't touched a second time.
TEST_F(TreeEventTest, PestsAndDroughtMarkTheTreeOnce) {
    struct Case {
        const char* name;
        TreeBuffType type;
        bool wasPest, wasDry;
        bool pest, dry, stateSet;
    };
    const Case cases[] = {
        {"pests on a clean tree", TreeBuffType::AddPest, false, false, true, false, true},
        {"pests on a dry tree", TreeBuffType::AddPest, false, true, true, true, false},
        {"drought on a clean tree", TreeBuffType::ChgToDry, false, false, false, true, true},
        {"drought with pests", TreeBuffType::ChgToDry, true, false, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new tree for each case, because flags and states would carry over: PestOrDry left by
        // the first case would fail the second, which expects it absent.
        tree = Plant(kLivelyKind);
        tree->SetHasPest(c.wasPest);
        tree->SetIsDry(c.wasDry);
        Forget();
        player->TreeEventTakeEffect(*Event(1, "虫旱", {Buff(c.type, 1)}));
        EXPECT_EQ(tree->HasPest(), c.pest);
        EXPECT_EQ(tree->IsDry(), c.dry);
        EXPECT_EQ(Has(*tree, TreeStateType::PestOrDry), c.stateSet);
        // Holds for the mixed cases too, so the panel must be refreshed even when the state list
        // gains nothing.
        EXPECT_GE(Sent("TreePanelRefreshState"), 1);
    }
}

// Effects run in list order, and with automatic care on, a pest or drought effect leaves no mark
// and ends the event there. With pests first the +10 is never reached and the taboo stays at 50;
// with pests last it has already been applied, giving 60.
TEST_F(TreeEventTest, AutomaticCareEndsTheEventAtItsPestOrDrought) {
    struct Case {
        const char* name;
        TreeEventTest::Buffs buffs;
        float tabu;
    };
    const Case cases[] = {
        {"pests first skip all", {Buff(TreeBuffType::AddPest, 1), Buff(TreeBuffType::Tabu, 10)}, 50},
        {"drought first skip all", {Buff(TreeBuffType::ChgToDry, 1), Buff(TreeBuffType::Tabu, 10)}, 50},
        {"pests last keep the earlier", {Buff(TreeBuffType::Tabu, 10), Buff(TreeBuffType::AddPest, 1)}, 60},
    };
    player->SetIsAutoPestAndWater(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tree->SetCurTabuValue(50);
        player->TreeEventTakeEffect(*Event(1, "虫旱", c.buffs));
        EXPECT_FLOAT_EQ(tree->CurTabuValue(), c.tabu);
        EXPECT_FALSE(tree->HasPest());
        EXPECT_FALSE(tree->IsDry());
        EXPECT_FALSE(Has(*tree, TreeStateType::PestOrDry));
    }
}

// The whole part of the value is the number of removals, limited by what is buried: 0.9 removes
// nothing, 1 of three leaves 2, and 5 with two items stops at none left.
TEST_F(TreeEventTest, LostItemsVanishFromTheTreeAndNotIntoTheBag) {
    struct Case {
        const char* name;
        float value;
        int buried, left;
    };
    const Case cases[] = {
        {"2.7 with one item", 2.7f, 1, 0},         {"5 with two items", 5, 2, 0}, {"1 of three", 1, 3, 2},
        {"below one removes nothing", 0.9f, 2, 2}, {"nothing buried", 3, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        player->UnLockedTreeSlot() = {P::First, P::Second, P::Third};
        player->TreeItems().clear();
        const P slots[] = {P::First, P::Second, P::Third};
        for (int i = 0; i < c.buried; ++i) player->TreeItems()[slots[i]] = Equipment(ItemQuality::White);
        player->TreeEventTakeEffect(*Event(1, "折枝", {Buff(TreeBuffType::RandRemove, c.value)}));
        EXPECT_EQ(BuriedCount(*player), c.left);
        // The contains check must come first, since at() throws for a missing key. A bag without
        // an Equip entry and one with an empty entry both pass.
        EXPECT_FALSE(player->GotItems().contains(ItemType::Equip) &&
                     !player->GotItems().at(ItemType::Equip).empty());
    }

    // Uniform over the occupied slots, and the slot states stay as they were.
    engine::Random::InitState(99);
    player->UnLockedTreeSlot() = {P::First, P::Second};
    std::map<P, int> lost;
    // With equal odds each slot loses its herb about 150 times in 300. The standard deviation is
    // about 8.7, so the bound of 110 lies more than four deviations below, and the fixed seed
    // makes the outcome repeatable.
    for (int i = 0; i < 300; ++i) {
        player->TreeItems().clear();
        player->TreeItems()[P::First] = Herb(50);
        player->TreeItems()[P::Second] = Herb(50);
        // Sets the states while both herbs are in place, so that the Benefit check after the
        // removal looks at a state that was there beforehand.
        tree->SetSlotState();
        player->TreeEventTakeEffect(*Event(1, "折枝", {Buff(TreeBuffType::RandRemove, 1)}));
        for (P pos : {P::First, P::Second})
            if (!player->JudgeHasTreeItem(pos)) ++lost[pos];
        ASSERT_TRUE(Has(*tree, TreeStateType::Benefit));
    }
    EXPECT_GT(lost[P::First], 110);
    EXPECT_GT(lost[P::Second], 110);
}

// Each reward has its own recognisable range or quality, so a grown item can be checked against
// the reward of its kind. Forty items grow over the twenty rounds, which gives the random choice
// room to reach the different branches below.
TEST_F(TreeEventTest, NewItemsGrowIntoTheFreeSlotsByTheirRewardKind) {
    Config::RewardData herb = Reward(RewardType::Herb);
    herb.MinYear = 100;
    herb.MaxYear = 200;
    Config::RewardData elixir = Reward(RewardType::Elixir);
    elixir.MinYear = 50;
    elixir.MaxYear = 60;
    Config::RewardData art = Reward(RewardType::Xinfa);
    art.MinLv = 1;
    art.MaxLv = 2;
    Config::RewardData equip = Reward(RewardType::Equip);
    equip.Quality = ItemQuality::Blue;

    // Two free slots against a value of 3 limit the growth to two items. Second stands before
    // First, so filling can't rely on the slots being listed in ascending order.
    player->UnLockedTreeSlot() = {P::Second, P::First};
    for (int round = 0; round < 20; ++round) {
        player->TreeItems().clear();
        player->TreeEventTakeEffect(
            *Event(1, "灵果", {Buff(TreeBuffType::RandAdd, 3, {herb, elixir, art, equip})}));
        ASSERT_EQ(BuriedCount(*player), 2) << "as many as the free slots";
        for (P pos : {P::Second, P::First}) {
            auto item = player->GetItemBySlot(pos);
            ASSERT_TRUE(item);
            if (auto h = std::dynamic_pointer_cast<HerbLogic>(item)) {
                EXPECT_TRUE(h->CurLv() >= 100 && h->CurLv() <= 200) << h->CurLv();
            } else if (auto e = std::dynamic_pointer_cast<ElixirLogic>(item)) {
                EXPECT_TRUE(e->Years() >= 50 && e->Years() <= 60) << e->Years();
            } else if (std::dynamic_pointer_cast<XinfaLogic>(item)) {
                // Two qualities are accepted because this reward gives a level range of 1 to 2 and
                // no fixed quality.
                EXPECT_TRUE(item->Quality() == ItemQuality::Blue || item->Quality() == ItemQuality::Purple);
            } else {
                ASSERT_TRUE(std::dynamic_pointer_cast<EquipItemLogic>(item));
                EXPECT_EQ(item->Quality(), ItemQuality::Blue);
            }
        }
    }
    EXPECT_TRUE(Has(*tree, TreeStateType::Loose)) << "burying loosens the soil";
}

// The growth is the whole part of the value, limited by the free slots: 3 with one slot free and
// one herb buried ends at 1 + 1 = 2, and 0.5 adds nothing. A reward kind that can't be buried
// leaves the slot empty.
TEST_F(TreeEventTest, NothingGrowsWithoutAFreeSlotOrAKindTheTreeBuries) {
    struct Case {
        const char* name;
        std::vector<P> unlocked;
        int buried;
        std::vector<Config::RewardData> rewards;
        float value;
        int after;
    };
    const Case cases[] = {
        {"3 with one free slot", {P::First, P::Second}, 1, {Reward(RewardType::Equip)}, 3, 2},
        {"no free slot", {P::First}, 1, {Reward(RewardType::Equip)}, 3, 1},
        {"no rewards", {P::First, P::Second}, 0, {}, 2, 0},
        {"a box buries nothing", {P::First, P::Second}, 0, {Reward(RewardType::Box)}, 2, 0},
        {"below one adds nothing", {P::First, P::Second}, 0, {Reward(RewardType::Equip)}, 0.5f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        player->UnLockedTreeSlot() = c.unlocked;
        player->TreeItems().clear();
        // Works as a yes or no: any count above 0 buries a single herb in First, so a case that
        // sets it must unlock First.
        if (c.buried) player->TreeItems()[P::First] = Herb(50);
        player->TreeEventTakeEffect(*Event(1, "灵果", {Buff(TreeBuffType::RandAdd, c.value, c.rewards)}));
        EXPECT_EQ(BuriedCount(*player), c.after);
    }
}

// The buried items belong to the player and outlive the tree. Either effect would show if it ran:
// the herb would reach 70, or its slot would be empty.
TEST_F(TreeEventTest, WithoutATreeNoEffectRuns) {
    auto herb = Herb(50);
    player->TreeItems()[P::First] = herb;
    player->SetTreeLogic(nullptr);
    player->TreeEventTakeEffect(
        *Event(1, "无树", {Buff(TreeBuffType::HerbYear, 20), Buff(TreeBuffType::RandRemove, 1)}));
    EXPECT_FLOAT_EQ(herb->CurLv(), 50);
    EXPECT_EQ(player->GetItemBySlot(P::First), herb);
}
