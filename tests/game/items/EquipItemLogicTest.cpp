/*
 * Checks the rules a piece of equipment works out from its own fields: the arrow value from its
 * worth, the cleaning of its area ids on load, the single upgrade and the conditions for switching
 * special effects. Each test builds pieces directly, sets the fields a rule depends on, makes the
 * call and compares the answer or the changed fields.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/items/EquipItemLogic.h"
#include "tests/game/support/GameGlobals.h"
#include "tests/support/TestSupport.h"

namespace Halvoran {
namespace {

class EquipItemLogicTest : public game_test_support::GameTest {};

// Fixes the worth so the arrow rule is seen apart from the shop prices.
class PricedEquip : public EquipItemLogic {
public:
    explicit PricedEquip(float worth) : worth_(worth) {}
    float GetEvalutionValue(bool) override { return worth_; }

private:
    float worth_;
};

TEST_F(EquipItemLogicTest, ArrowValueIsTheWorthInTensOfThousandsRoundedUp) {
    struct Case {
        float worth;
        float arrows;
    };
    for (Case c : std::vector<Case>{{25000, 3}, {0, 0}, {10000, 1}, {10001, 2}, {1, 1}}) {
        PricedEquip equip(c.worth);
        // The worth is divided by 10000 and rounded up: 25000 gives 2.5 and so 3, and 10001
        // already needs a second arrow, while 0 stays at 0.
        EXPECT_EQ(equip.GetEvalutionArrorValue(), c.arrows) << c.worth;
    }
}

TEST_F(EquipItemLogicTest, LoadDropsRepeatedAreasKeepingFirstOccurrences) {
    struct Case {
        std::vector<int32_t> before;
        std::vector<int32_t> after;
    };
    for (const Case& c : std::vector<Case>{{{3, 5, 3, 1, 5}, {3, 5, 1}}, {{}, {}}, {{9, 9, 9}, {9}}}) {
        EquipItemLogic equip;
        equip.AreaIds() = c.before;
        equip.Load();
        EXPECT_EQ(equip.AreaIds(), c.after);
    }
}

TEST_F(EquipItemLogicTest, UpgradeHappensOnceAndAddsOneMissingArea) {
    EquipItemLogic equip;
    equip.AreaIds() = {1, 2, 4};
    equip.Upgrade();
    EXPECT_EQ(equip.UpgradeTimes(), 1);
    ASSERT_EQ(equip.AreaIds().size(), 4u);
    int32_t added = equip.AreaIds().back();
    // Areas run from 1 to 9, so with 1, 2 and 4 present the new one may be 3 or anything from 5
    // up. It is appended at the end.
    EXPECT_TRUE(added == 3 || added >= 5) << added;
    equip.Upgrade();
    EXPECT_EQ(equip.AreaIds().size(), 4u);

    EquipItemLogic full;
    full.AreaIds() = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    EXPECT_TRUE(full.GetAreaCanAdd().empty());
    full.Upgrade();
    // The upgrade counts as done even when all nine areas are present and none can be added.
    EXPECT_EQ(full.UpgradeTimes(), 1);
    EXPECT_EQ(full.AreaIds().size(), 9u);
}

TEST_F(EquipItemLogicTest, SpecialEffectsSwitchOnlyAfterUseWhenSoMarkedAndNeverOnceTriggered) {
    struct Case {
        bool afterUsed;
        bool used;
        bool triggered;
        bool switches;
    };
    // A triggered piece never switches, even when it waits for use and has been used, as the last
    // row shows.
    for (Case c : std::vector<Case>{{false, false, false, true},
                                    {true, false, false, false},
                                    {true, true, false, true},
                                    {false, false, true, false},
                                    {true, true, true, false}}) {
        EquipItemLogic equip;
        equip.SetSpecailRewardTakeEffectAfterUsed(c.afterUsed);
        equip.SetUsed(c.used);
        equip.SetHasTriggerSpEffect(c.triggered);
        EXPECT_EQ(equip.CanSwitchSpecialEffects(), c.switches) << c.afterUsed << c.used << c.triggered;
    }
}

}  // namespace
}  // namespace Halvoran
