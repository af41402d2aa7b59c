// The spirit tree's own rules: planting, health and its bands, states and their conflicts, the health
// speed and timed states, the taboo value and its repair, water and pests, the reward cycle, levels and
// their texts, the picture, and the tree after a save round trip.
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/io/Random.h"
#include "engine/save/SaveGraph.h"
#include "game/common/GameText.h"
#include "game/common/TipPara.h"
#include "game/core/GameMgr.h"
#include "game/home/TreeLogic.h"
#include "game/player/PlayerLogic.h"
#include "tests/game/home/TreeTestFixture.h"

using namespace Halvoran;
using States = std::vector<TreeStateType>;

namespace {

// Toasts are compared with the text these keys resolve to through GameText::GS, so the tests do
// not depend on the wording itself.
constexpr const char* kRepairedKey = "[TreeLogic.26dcd5ac97b2460c48346a0974d2d41f]";
constexpr const char* kRepairRefusedKey = "[TreeLogic.94b8af96ca02656d30bd172e124d4f8b]";
constexpr const char* kTabuLostKey = "[TreeLogic.fa47aad1781ea050401a50426414ac64]";
constexpr const char* kWateredKey = "[TreeLogic.78f971b583714ced604ae4aa07739172]";
constexpr const char* kPestsRemovedKey = "[TreeLogic.24108ecdc2f3e8b3dd2caaf10a274832]";
constexpr const char* kCycleRewardKey = "[TreeLogic.db48317f457a22f90a679f41a9c5ca4e]";
constexpr const char* kUpgradedKey = "[TreeLogic.66dbb6573a9fc756e8f13b12d95e9fd0]";
constexpr const char* kUpgradeRefusedKey = "[TreeLogic.8519e02206343e29ab445e0c03c8cc20]";
constexpr const char* kSlotQualityUpKey = "[TreeLogic.14be0e57e299d8686e727a0467e3655a]";
constexpr const char* kSlotCountUpKey = "[TreeLogic.d35ada94b5df8c705583d7ba8eab4ff3]";

}  // namespace

// Sets a merely constructed tree beside the fixture's planted one: the cycle length goes from the
// default 1000 to the row's 100, and the state list from empty to Health.
TEST_F(TreeTest, PlantingTakesTheRowAndTheFirstLevel) {
    auto fresh = std::make_shared<TreeLogic>();
    EXPECT_EQ(fresh->SlotCount(), 1);
    EXPECT_FLOAT_EQ(fresh->Duration(), 1000);
    EXPECT_FLOAT_EQ(fresh->CurTabuValue(), 100);
    EXPECT_TRUE(fresh->StateTypes().empty());

    EXPECT_EQ(tree->Id(), kLivelyKind);
    EXPECT_EQ(tree->Name(), "试验木");
    EXPECT_FLOAT_EQ(tree->HealthValue(), 100);
    // This is the upper edge of the weak band: health of 30 is weak, anything above it healthy.
    // Many cases below sit on either side of it.
    EXPECT_FLOAT_EQ(tree->WeaknessValue(), 30);
    EXPECT_FLOAT_EQ(tree->CurHealth(), 100);
    EXPECT_EQ(tree->StateTypes(), States{TreeStateType::Health});
    // A healthy tree of this kind gains 2.2 a year. The speeds expected in later tests start from
    // this figure and add the share of each further state.
    EXPECT_FLOAT_EQ(tree->ChangeTreeHealthSpeed(), 2.2f);
    EXPECT_EQ(tree->Lv(), 1);
    EXPECT_FLOAT_EQ(tree->Duration(), 100);
    EXPECT_DOUBLE_EQ(tree->RepairNeed(), 200);
    EXPECT_FLOAT_EQ(tree->UpgradeNeed(), 1000);
    EXPECT_EQ(tree->SlotQuality(), static_cast<int>(Config::ItemQuality::White));
    EXPECT_TRUE(tree->Inited());
    EXPECT_EQ(player->UnLockedTreeSlot(), std::vector<TreeSlotPos>{TreeSlotPos::First});
}

// Refusal is reported through the log and leaves the tree as constructed, so a caller can tell
// from Inited that nothing was planted.
TEST_F(TreeTest, PlantingAKindWithoutARowIsRefused) {
    auto other = std::make_shared<TreeLogic>();
    engine::LogCapture log;
    other->Init(99);
    EXPECT_TRUE(log.Contains("TreeLogic: no tree of kind 99; nothing is planted"));
    EXPECT_FALSE(other->Inited());
    EXPECT_TRUE(other->StateTypes().empty());
}

TEST_F(TreeTest, WrittenHealthIsCappedAndSetsItsBand) {
    struct Case {
        float written, stored;
        TreeStateType state;
        TreeHealthState band;
    };
    const Case cases[] = {
        {150, 100, TreeStateType::Health, TreeHealthState::Health},
        {30.5f, 30.5f, TreeStateType::Health, TreeHealthState::Health},
        {30, 30, TreeStateType::Weak, TreeHealthState::Weak},
        {1, 1, TreeStateType::Weak, TreeHealthState::Weak},
        {0.99f, 0, TreeStateType::Dead, TreeHealthState::Dead},
        {-5, 0, TreeStateType::Dead, TreeHealthState::Dead},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.written);
        tree->SetCurHealth(c.written);
        EXPECT_FLOAT_EQ(tree->CurHealth(), c.stored);
        EXPECT_EQ(tree->GetCurHealthState(), c.band);
        ASSERT_FALSE(tree->StateTypes().empty());
        EXPECT_EQ(tree->StateTypes().front(), c.state);
        // Counts the health states in the whole list, which would reveal an old band left behind
        // the new front entry.
        EXPECT_EQ(std::count_if(tree->StateTypes().begin(), tree->StateTypes().end(), TreeLogic::IsBaseState),
                  1)
            << "one health state at a time";
    }
}

TEST_F(TreeTest, YearlyHealthChangeRoundsUpAndHonoursArcheryAndTheLowLimit) {
    struct Case {
        const char* name;
        int kind;
        float start;
        bool loose;
        float years;
        bool archery;
        float lowLimit;
        float expected;
        TreeStateType state;
    };
    // A weak tree loses 0.4 a year and Loose takes 1.5 more, giving -1.9. Starting at 1.5, one
    // year rounds to a loss of 1, leaves 0.5 and is stored as 0, hence the death. The still kind
    // has no yearly drift in these cases, so only archery and the low limit move it: 6 - 5 = 1,
    // even over ten years.
    const Case cases[] = {
        {"+2.2 over one year adds 3", kLivelyKind, 50, false, 1, false, 0, 53, TreeStateType::Health},
        {"capped at the maximum", kLivelyKind, 99, false, 1, false, 0, 100, TreeStateType::Health},
        {"-0.4 changes nothing in one year", kLivelyKind, 20, false, 1, false, 0, 20, TreeStateType::Weak},
        {"-0.4 over ten years takes 4", kLivelyKind, 20, false, 10, false, 0, 16, TreeStateType::Weak},
        {"-1.9 takes 1 a year", kLivelyKind, 20, true, 1, false, 0, 19, TreeStateType::Weak},
        {"falling below 1 is death", kLivelyKind, 1.5f, true, 1, false, 0, 0, TreeStateType::Dead},
        {"archery takes 5 whatever the years", kStillKind, 6, false, 10, true, 0, 1, TreeStateType::Weak},
        {"archery kills at 5", kStillKind, 5, false, 1, true, 0, 0, TreeStateType::Dead},
        {"the low limit lifts a dying tree", kStillKind, 5, false, 1, true, 3, 3, TreeStateType::Weak},
        {"the low limit never passes the maximum", kStillKind, 50, false, 1, false, 150, 100,
         TreeStateType::Health},
        {"a low limit under the health does nothing", kStillKind, 50, false, 1, false, 40, 50,
         TreeStateType::Health},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The player outlives each case, so the previous low limit has to go before the new tree
        // gets its start health, or it could lift that health.
        player->SetTreeLowLimit(0);
        tree = Plant(c.kind);
        tree->SetCurHealth(c.start);
        if (c.loose) tree->SetState(TreeStateType::Loose);
        player->SetHasTriggerArchery(c.archery);
        player->SetHasFinishedArcheryEvent(false);
        player->SetTreeLowLimit(c.lowLimit);
        if (c.lowLimit > c.start) tree->SetCurHealth(c.start);  // the setter lifted it; start again
        tree->ChangeHealth(c.years);
        EXPECT_FLOAT_EQ(tree->CurHealth(), c.expected);
        EXPECT_EQ(tree->StateTypes().front(), c.state);
    }
    // A finished archery event costs nothing.
    player->SetTreeLowLimit(0);
    // Same start as the archery case that ended at 1. The trigger flag is still set here, so the
    // finished flag alone is what prevents the loss.
    tree = Plant(kStillKind);
    tree->SetCurHealth(6);
    player->SetHasTriggerArchery(true);
    player->SetHasFinishedArcheryEvent(true);
    tree->ChangeHealth(1);
    EXPECT_FLOAT_EQ(tree->CurHealth(), 6);
}

// Every case begins with the Health state from planting. Benefit and OverQua exclude each other
// and the later one wins, a health state replaces the one at the front, and the rest are appended
// in the order they were set.
TEST_F(TreeTest, StatesReplaceTheirConflictsAndKeepHealthFirst) {
    struct Case {
        const char* name;
        States set;
        States expected;
        float speed;
    };
    // The speeds are sums of one share per state: Health 2.2, Loose -1.5, PestOrDry -3, OverQua
    // -2, Benefit +1, OverCount -4. In the Dead case the 2.2 is gone and only Loose counts, giving
    // -1.5. Setting OverCount twice counts it once.
    const Case cases[] = {
        {"others are appended",
         {TreeStateType::Loose, TreeStateType::PestOrDry},
         {TreeStateType::Health, TreeStateType::Loose, TreeStateType::PestOrDry},
         2.2f - 1.5f - 3},
        {"over quality replaces benefit",
         {TreeStateType::Benefit, TreeStateType::OverQua},
         {TreeStateType::Health, TreeStateType::OverQua},
         2.2f - 2},
        {"benefit replaces over quality",
         {TreeStateType::OverQua, TreeStateType::Benefit},
         {TreeStateType::Health, TreeStateType::Benefit},
         2.2f + 1},
        {"a health state goes to the front",
         {TreeStateType::Loose, TreeStateType::Dead},
         {TreeStateType::Dead, TreeStateType::Loose},
         -1.5f},
        {"a present state stays where it is",
         {TreeStateType::OverCount, TreeStateType::Loose, TreeStateType::OverCount},
         {TreeStateType::Health, TreeStateType::OverCount, TreeStateType::Loose},
         2.2f - 4 - 1.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // States pile up on a tree, so each case needs a newly planted one.
        tree = Plant(kLivelyKind);
        for (TreeStateType t : c.set) tree->SetState(t);
        EXPECT_EQ(tree->StateTypes(), c.expected);
        // Compared with a tolerance because the sum of float shares can differ in its last digits
        // from the expected expression.
        EXPECT_NEAR(tree->ChangeTreeHealthSpeed(), c.speed, 1e-5);
    }
}

TEST_F(TreeTest, RecoveringFromWeaknessChangesThePictureOnce) {
    tree->SetCurHealth(20);
    // Drops the messages caused by becoming weak, so that only the recovery is counted.
    Forget();
    tree->SetCurHealth(50);
    EXPECT_EQ(tree->StateTypes(), States{TreeStateType::Health});
    // The change panel may be told more than once, while the tree window must be told exactly
    // once.
    EXPECT_GE(Sent("ChangePanelSetTreeIcon"), 1);
    ASSERT_EQ(Sent("TreePanelSetCurTreeIcon"), 1);
    for (const auto& [key, para] : treeMessages) {
        if (key == "TreePanelSetCurTreeIcon") {
            EXPECT_EQ(std::any_cast<std::string>(para), "Tree_7_Health");
        }
    }
    EXPECT_GE(Sent("TreePanelRefreshState"), 1);

    Forget();
    // Going from 50 to 60 stays inside the healthy band, so neither this write nor setting Health
    // again alters the state list.
    tree->SetCurHealth(60);
    tree->SetState(TreeStateType::Health);
    EXPECT_TRUE(treeMessages.empty()) << "a present state changes nothing and sends nothing";
}

// The name follows the stored health: 0.5 is stored as 0 and gives "Dead", which carries no kind,
// unlike the other two names.
TEST_F(TreeTest, ThePictureNamesTheKindAndTheBand) {
    struct Case {
        float health;
        const char* name;
    };
    const Case cases[] = {{31, "Tree_7_Health"}, {30, "Tree_7_Weak"}, {1, "Tree_7_Weak"}, {0.5f, "Dead"}};
    for (const Case& c : cases) {
        tree->SetCurHealth(c.health);
        EXPECT_EQ(tree->GetIconNameByHealth(), c.name) << c.health;
    }
    // Before planting is done the tree window is not told.
    auto loose = std::make_shared<TreeLogic>();
    // This tree was never given to Init. The change panel still hears of its picture, but the
    // message to the tree window waits for Inited.
    Forget();
    loose->SetIconByHealth();
    EXPECT_EQ(Sent("ChangePanelSetTreeIcon"), 1);
    EXPECT_EQ(Sent("TreePanelSetCurTreeIcon"), 0);
}

// Loose lasts 10 and PestOrDry 20. A change to the state list resets the countdown of each timed
// state still in it, so adding one trouble also prolongs those already there.
TEST_F(TreeTest, TimedStatesCountDownAndRestartOnEveryChange) {
    tree->SetState(TreeStateType::Loose);
    EXPECT_FLOAT_EQ(tree->StateDuration().at(TreeStateType::Loose), 10);
    tree->RefreshStateDuration(4);
    EXPECT_FLOAT_EQ(tree->StateDuration().at(TreeStateType::Loose), 6);

    // Any change of the list restarts every present timed state.
    tree->SetState(TreeStateType::PestOrDry);
    EXPECT_FLOAT_EQ(tree->StateDuration().at(TreeStateType::Loose), 10);
    EXPECT_FLOAT_EQ(tree->StateDuration().at(TreeStateType::PestOrDry), 20);

    // Loose runs out; its removal restarts the pests that were already counted this step.
    tree->RefreshStateDuration(10);
    EXPECT_FALSE(tree->StateDuration().contains(TreeStateType::Loose));
    EXPECT_EQ(tree->StateTypes(), (States{TreeStateType::Health, TreeStateType::PestOrDry}));
    EXPECT_FLOAT_EQ(tree->StateDuration().at(TreeStateType::PestOrDry), 20);
    EXPECT_FLOAT_EQ(tree->ChangeTreeHealthSpeed(), 2.2f - 3);
}

// The mirror image of the case above: here the state walked first is the one that ends, so the
// restart comes before the other countdown and not after it.
TEST_F(TreeTest, StatesNotYetWalkedAreCountedAfterTheirRestart) {
    tree->SetState(TreeStateType::Loose);
    tree->SetState(TreeStateType::PestOrDry);
    // Writes the countdown directly without changing the state list, so Loose is not restarted by
    // it.
    tree->SetStateDuration(TreeStateType::PestOrDry, 3);
    // The last key is walked first: the pests end, Loose restarts at 10 and is then counted down.
    tree->RefreshStateDuration(5);
    EXPECT_EQ(tree->StateTypes(), (States{TreeStateType::Health, TreeStateType::Loose}));
    EXPECT_FALSE(tree->StateDuration().contains(TreeStateType::PestOrDry));
    // Shows the order of the walk: 10 - 5 = 5. Had Loose been counted before the pests ended, the
    // restart would have left it at 10.
    EXPECT_FLOAT_EQ(tree->StateDuration().at(TreeStateType::Loose), 5);
}

// RemoveState takes the state off the list but leaves its countdown entry. The restart covers only
// states still present, so the orphan simply runs on, 10 to 6 to 0, and is then erased without
// touching the list.
TEST_F(TreeTest, ACountdownOutlivesItsRemovedState) {
    tree->SetState(TreeStateType::Loose);
    tree->RemoveState(TreeStateType::Loose);
    EXPECT_FLOAT_EQ(tree->StateDuration().at(TreeStateType::Loose), 10);
    tree->RefreshStateDuration(4);
    EXPECT_FLOAT_EQ(tree->StateDuration().at(TreeStateType::Loose), 6);
    tree->RefreshStateDuration(6);
    EXPECT_TRUE(tree->StateDuration().empty());
    EXPECT_EQ(tree->StateTypes(), States{TreeStateType::Health});
}

// Without an aim, shown here as -1, the value is held between 0 and 100 and a result below 1
// becomes 0: 50 - 49.5 = 0.5 ends at 0. With an aim of 0 or more, as in the last two cases, the
// value stays at the aim whatever the change.
TEST_F(TreeTest, TheTabooValueStaysBetweenZeroAndItsLimit) {
    struct Case {
        const char* name;
        float start;
        float aim;
        float change;
        float expected;
        bool toast;
    };
    const Case cases[] = {
        {"a loss below 1 ends at 0 with a toast", 10, -1, -30, 0, true},
        {"a further loss does nothing", 0, -1, -30, 0, false},
        {"a small loss", 50, -1, -10, 40, false},
        {"a loss to 0.5 is 0", 50, -1, -49.5f, 0, true},
        {"a gain stops at the limit", 50, -1, 250, 100, false},
        {"the aim holds a loss", 50, 50, -30, 50, false},
        {"the aim holds a gain", 20, 50, 20, 50, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The aim has to be off before the start value is written, or the previous case's aim
        // would hold that value too.
        player->SetAimTabuLimit(-1);
        tree->SetCurTabuValue(c.start);
        // Setting an aim moves the value at once, so in the last case the value is already 50, not
        // 20, when the gain arrives.
        player->SetAimTabuLimit(c.aim);
        Forget();
        std::vector<std::pair<float, float>> raised;
        // The listener captures this iteration's local vector by reference, so it is removed
        // below, before the vector goes out of scope.
        const int id = tree->OnTabu.AddListener([&](float v, float limit) { raised.emplace_back(v, limit); });
        tree->ChangeTabuValue(c.change);
        tree->OnTabu.RemoveListener(id);
        EXPECT_FLOAT_EQ(tree->CurTabuValue(), c.expected);
        EXPECT_EQ(toasts.size(), c.toast ? 1u : 0u);
        if (c.toast) {
            EXPECT_EQ(toasts[0].info, GameText::GS(kTabuLostKey));
            EXPECT_FALSE(toasts[0].needNote);
        }
        // The event need not fire in a case. When it does, its last call must carry the final
        // value and the limit.
        if (!raised.empty()) {
            EXPECT_EQ(raised.back(), std::make_pair(c.expected, 100.0f));
        }
    }
    player->SetAimTabuLimit(-1);
    tree->SetCurTabuValue(20);
    player->SetAimTabuLimit(70);
    EXPECT_FLOAT_EQ(tree->CurTabuValue(), 70) << "a new aim is set at once";
}

// The first level's repair costs 200 and having exactly that much is enough, unlike the tree
// upgrade, which needs more than its cost. A refused repair at 199 takes no experience and leaves
// the taboo value at 10.
TEST_F(TreeTest, RepairingTheTabooCostsExactlyTheLevelsExperience) {
    struct Case {
        const char* name;
        double exp;
        double expLeft;
        float tabu;
        const char* key;
    };
    const Case cases[] = {
        {"exactly enough", 200, 0, 100, kRepairedKey},
        {"more than enough", 250, 50, 100, kRepairedKey},
        {"too little", 199, 199, 10, kRepairRefusedKey},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The limit is set far above the amounts used, and before them, so that it cannot cut the
        // experience a case starts with.
        player->SetExpLimit(1e9);
        player->SetExp(c.exp);
        tree->SetCurTabuValue(10);
        Forget();
        tree->RepairTabu();
        EXPECT_DOUBLE_EQ(player->Exp(), c.expLeft);
        EXPECT_FLOAT_EQ(tree->CurTabuValue(), c.tabu);
        ASSERT_EQ(toasts.size(), 1u);
        EXPECT_EQ(toasts[0].info, GameText::GS(c.key));
        EXPECT_FALSE(toasts[0].needNote);
    }
}

// Dryness and pests are two flags behind one state, PestOrDry. Each action clears its own flag,
// and the state goes only when the other flag is clear as well.
TEST_F(TreeTest, WaterAndPestControlEachEndTheirOwnTrouble) {
    struct Case {
        const char* name;
        bool dry, pest, water;
        bool stays;
        const char* key;
    };
    const Case cases[] = {
        {"watering a dry tree", true, false, true, false, kWateredKey},
        {"watering a dry tree with pests", true, true, true, true, kWateredKey},
        {"removing the pests", false, true, false, false, kPestsRemovedKey},
        {"removing the pests of a dry tree", true, true, false, true, kPestsRemovedKey},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tree = Plant(kLivelyKind);
        tree->SetIsDry(c.dry);
        tree->SetHasPest(c.pest);
        // The test sets the state itself beside the flags, so the cases do not rely on the flag
        // setters adding it.
        tree->SetState(TreeStateType::PestOrDry);
        Forget();
        c.water ? tree->Water() : tree->Deinsectization();
        EXPECT_FALSE(c.water ? tree->IsDry() : tree->HasPest());
        const bool present = std::find(tree->StateTypes().begin(), tree->StateTypes().end(),
                                       TreeStateType::PestOrDry) != tree->StateTypes().end();
        EXPECT_EQ(present, c.stays);
        // The panel is refreshed once even when the state stays, since one of its two causes is
        // gone.
        EXPECT_EQ(Sent("TreePanelRefreshState"), 1);
        ASSERT_EQ(toasts.size(), 1u);
        EXPECT_EQ(toasts[0].info, GameText::GS(c.key));
        EXPECT_FALSE(toasts[0].needNote);
    }
}

// Predicts the pick by making the same weighted draw from the same seed, then lets the tree draw
// and compares the money gained.
TEST_F(TreeTest, TheRewardCycleGrantsTheWeightedPickAndRestarts) {
    // Weights and amounts share an index: with 1, 3 and 0, the 1000 reward has three chances in
    // four, the 10 reward one, and the last none.
    const std::vector<float> weights{1, 3, 0};
    const double amounts[] = {10, 1000, 5};
    std::set<int> picked;
    for (uint32_t seed = 1; seed <= 16; ++seed) {
        SCOPED_TRACE(seed);
        engine::Random::InitState(seed);
        const int expected = GameMgr::RandValueBaseWeightHelp(weights);
        picked.insert(expected);
        // The prediction has used up a draw, so the seed is set again. This works only while the
        // weighted pick is the first draw TriggerDurationEffect makes.
        engine::Random::InitState(seed);
        tree->SetDuration(0.5f);
        const double before = player->Money();
        Forget();
        tree->TriggerDurationEffect();
        EXPECT_DOUBLE_EQ(player->Money() - before, amounts[expected]);
        EXPECT_FLOAT_EQ(tree->Duration(), 100);
        ASSERT_EQ(toasts.size(), 1u);
        EXPECT_EQ(toasts[0].info, GameText::GS(kCycleRewardKey));
        EXPECT_TRUE(toasts[0].needNote);
    }
    EXPECT_EQ(picked, (std::set<int>{0, 1})) << "both weighted rewards come up; the zero weight never";
    // A kind without rewards restarts its cycle and grants nothing.
    tree = Plant(kStillKind);
    tree->SetDuration(0);
    const double before = player->Money();
    Forget();
    tree->TriggerDurationEffect();
    EXPECT_FLOAT_EQ(tree->Duration(), 50);
    EXPECT_DOUBLE_EQ(player->Money(), before);
    EXPECT_TRUE(toasts.empty());
}

// The life time must exceed the cost: 1001 against 1000 succeeds and leaves 1, exactly 1000 is
// refused and nothing is taken. The second level costs 2000, so 2500 leaves 500.
TEST_F(TreeTest, UpgradingCostsMoreThanTheLevelsLifetime) {
    struct Case {
        const char* name;
        int fromLv;
        double lifeTime;
        int lv;
        double lifeLeft;
        const char* key;  // null: no toast
        std::vector<TreeSlotPos> slots;
    };
    const Case cases[] = {
        {"one year more than the cost", 1, 1001, 2, 1, kUpgradedKey, {TreeSlotPos::First}},
        {"exactly the cost is refused", 1, 1000, 1, 1000, kUpgradeRefusedKey, {TreeSlotPos::First}},
        {"the second slot opens with the third level",
         2,
         2500,
         3,
         500,
         kUpgradedKey,
         {TreeSlotPos::First, TreeSlotPos::Second}},
        {"the highest level does nothing",
         3,
         1e6,
         3,
         1e6,
         nullptr,
         {TreeSlotPos::First, TreeSlotPos::Second}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tree = Plant(kLivelyKind);
        player->SetLifeTimeLimit(1e7);
        // The climb to the starting level spends life time, so there has to be plenty. A refused
        // upgrade would leave the level unchanged and the loop below would never end.
        player->SetLifeTime(1e7);
        while (tree->Lv() < c.fromLv) tree->Upgrade();
        // Written after the climb, so the case starts with exactly this amount.
        player->SetLifeTime(c.lifeTime);
        Forget();
        tree->Upgrade();
        EXPECT_EQ(tree->Lv(), c.lv);
        EXPECT_DOUBLE_EQ(player->LifeTime(), c.lifeLeft);
        EXPECT_EQ(player->UnLockedTreeSlot(), c.slots);
        if (!c.key) {
            EXPECT_TRUE(toasts.empty());
            continue;
        }
        ASSERT_EQ(toasts.size(), 1u);
        EXPECT_EQ(toasts[0].info, GameText::GS(c.key));
        // This compares pointers, not text, which works because the table holds the same constant.
        // A successful upgrade also goes into the notes; a refusal is only shown.
        EXPECT_EQ(toasts[0].needNote, c.key == kUpgradedKey);
    }
    // These read the tree left by the last case, which is at the third level, so the order of the
    // cases matters here.
    EXPECT_DOUBLE_EQ(tree->RepairNeed(), 1800);
    EXPECT_EQ(tree->SlotQuality(), static_cast<int>(Config::ItemQuality::Purple));
    EXPECT_EQ(tree->SlotCount(), 2);
}

// Level 1 offers better slot quality, level 2 quality and another slot, and level 3 has no next
// level, so its text is empty. The last Upgrade of the loop changes nothing.
TEST_F(TreeTest, TheUpgradeTextNamesWhatTheNextLevelImproves) {
    const std::string quality = GameText::GS(kSlotQualityUpKey);
    const std::string count = GameText::GS(kSlotCountUpKey);
    player->SetLifeTimeLimit(1e7);
    player->SetLifeTime(1e7);
    const std::string expected[] = {quality, quality + "、" + count, ""};
    for (int lv = 1; lv <= 3; ++lv) {
        EXPECT_EQ(tree->GetUpgradeInfo(), expected[lv - 1]) << "at level " << lv;
        tree->Upgrade();
    }
}

TEST_F(TreeTest, LoadingRestoresTheTreeFromItsSave) {
    tree->SetCurHealth(20);
    tree->SetState(TreeStateType::Loose);
    tree->SetIsDry(true);
    tree->SetState(TreeStateType::PestOrDry);
    // Has to follow the last state change, which would restart the countdowns. Seven years take
    // Loose from 10 to 3 and the pests from 20 to 13, values that cannot be mistaken for fresh
    // ones.
    tree->RefreshStateDuration(7);
    tree->SetCurTabuValue(42);
    tree->SetDuration(33);
    // Gives the tree a live listener, so the copy is made from a tree in use.
    tree->OnTabu.AddListener([](float, float) {});

    std::string error;
    auto copy = engine::save::DeepCopy(tree, &error);
    ASSERT_TRUE(copy) << error;
    EXPECT_EQ(copy->Id(), kLivelyKind);
    EXPECT_EQ(copy->Name(), "试验木");
    EXPECT_FLOAT_EQ(copy->CurHealth(), 20);
    EXPECT_FLOAT_EQ(copy->CurTabuValue(), 42);
    EXPECT_FLOAT_EQ(copy->Duration(), 33);
    EXPECT_TRUE(copy->IsDry());
    // The list order survives the copy, with the health state still in front.
    EXPECT_EQ(copy->StateTypes(),
              (States{TreeStateType::Weak, TreeStateType::Loose, TreeStateType::PestOrDry}));
    EXPECT_FLOAT_EQ(copy->StateDuration().at(TreeStateType::Loose), 3);
    EXPECT_FLOAT_EQ(copy->StateDuration().at(TreeStateType::PestOrDry), 13);

    int tabuCalls = 0;
    // Added to the copy before Load, so the count below shows whether Load drops listeners that
    // are already attached.
    copy->OnTabu.AddListener([&](float, float) { ++tabuCalls; });
    Forget();
    copy->Load();
    EXPECT_TRUE(copy->Inited());
    // The speed after loading is the sum for the restored states: -0.4 for Weak, -1.5 for Loose
    // and -3 for PestOrDry, together -4.9.
    EXPECT_NEAR(copy->ChangeTreeHealthSpeed(), -0.4f - 1.5f - 3, 1e-5);
    EXPECT_FLOAT_EQ(copy->StateDuration().at(TreeStateType::Loose), 10) << "a load restarts the timed states";
    EXPECT_FLOAT_EQ(copy->StateDuration().at(TreeStateType::PestOrDry), 20);
    EXPECT_EQ(Sent("ChangePanelSetTreeIcon"), 1);
    ASSERT_EQ(Sent("TreePanelSetCurTreeIcon"), 1);
    // The index relies on the order of sending: the change panel's message comes first, the tree
    // window's second.
    EXPECT_EQ(std::any_cast<std::string>(treeMessages[1].second), "Tree_7_Weak");
    copy->SetCurTabuValue(1);
    EXPECT_EQ(tabuCalls, 0) << "the load clears the taboo listeners";
}
