// The bag's and the handbook's rules that need no window: what buying slots costs, how the batch-use
// slider snaps to whole counts, how rewards of one name merge, which handbook rows are limited, how the
// handbook orders its rows and places its info box, and which items the bag shows in which order.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/model/ConfigEnums.h"
#include "config/tables/EquipItemData.h"
#include "engine/core/Math.h"
#include "game/items/AirBag.h"
#include "game/items/BatchUsePanel.h"
#include "game/items/EquipItemLogic.h"
#include "game/items/ItemInfo.h"
#include "game/items/ItemLogic.h"
#include "game/items/ItemManual.h"
#include "game/items/ItemSlot.h"
#include "game/player/PlayerLogic.h"
#include "game/rewards/RewardInfoPara.h"
#include "tests/game/support/GameGlobals.h"

namespace {

using Halvoran::AirBag;
using Halvoran::BatchUsePanel;
using Halvoran::Config::ItemQuality;
using Halvoran::Config::ItemType;

// A player reads the account record (made on first use), which the fixture puts back.
using BagRulesTest = game_test_support::GameTest;

// Prices rise by the rows of three bought beyond the first 12 slots: 12 slots cost 1500, 15 cost
// 3000 and 18 cost 5500. With the ad bag another 12 slots are left out of the count, so 24 is
// priced like 12 and 27 like 15. An incomplete row does not count, which is why 14 still costs
// 1500.
TEST_F(BagRulesTest, SlotPurchasesCostMoreWithEachRowBought) {
    struct Case {
        int32_t slots;
        bool adBag;
        double price;
    };
    for (const Case& c : {Case{12, false, 1500}, Case{15, false, 3000}, Case{18, false, 5500},
                          Case{24, true, 1500}, Case{27, true, 3000}, Case{14, false, 1500}})
        EXPECT_EQ(Halvoran::ItemSlot::UnlockPrice(c.slots, c.adBag), c.price)
            << c.slots << " slots, ad bag " << c.adBag;
}

// Two items give the levels 0, 0.5 and 1, with midpoints at 0.25 and 0.75. A value exactly on a
// midpoint goes to the lower count, so 0.25 gives 0 and 0.26 gives 1, and likewise 0.75 gives 1
// and 0.76 gives 2.
TEST_F(BagRulesTest, TheSliderSnapsToTheNearerCountAndTheLowerOnATie) {
    const std::vector<float> two = BatchUsePanel::CalculateLevels(2);
    EXPECT_EQ(two, (std::vector<float>{0, 0.5f, 1}));
    struct Case {
        float value;
        int count;
    };
    for (const Case& c : {Case{0, 0}, Case{0.25f, 0}, Case{0.26f, 1}, Case{0.5f, 1}, Case{0.75f, 1},
                          Case{0.76f, 2}, Case{1, 2}})
        EXPECT_EQ(BatchUsePanel::CountForValue(two, c.value, 2), c.count) << "slider at " << c.value;

    const std::vector<float> three = BatchUsePanel::CalculateLevels(3);
    ASSERT_EQ(three.size(), 4u);
    const float third = 1.0f / 3;
    EXPECT_EQ(three[1], third);
    // Compared exactly and not within a tolerance, so computing the level in another way, such as
    // 2.0f / 3, may change the result in its last bit.
    EXPECT_EQ(three[2], third + third) << "the middle levels are running float sums";
    // The last level has to be exactly 1, the slider's end, and not whatever the float sum comes
    // to.
    EXPECT_EQ(three[3], 1.0f);
    EXPECT_EQ(BatchUsePanel::CalculateLevels(1), (std::vector<float>{0, 1}));
}

// Counts are strings that are added as numbers: 3 and 4 give "7" without decimals, while 100 and
// 2.5 give "102.5". The result follows the order in which names first appear.
TEST_F(BagRulesTest, RewardsOfOneNameMergeIntoTheFirstWithTheSumOfTheirCounts) {
    auto record = [](const std::string& name, const std::string& count) {
        auto r = std::make_shared<Halvoran::RewardInfoPara>();
        r->SetName(name).SetCount(count);
        return r;
    };
    auto firstHerb = record("灵草", "3");
    const auto merged = Halvoran::ItemInfo::DealRealReward(
        {firstHerb, record("灵石", "100"), record("灵草", "4"), record("灵石", "2.5")});
    ASSERT_EQ(merged.size(), 2u);
    // Pointer equality: the total is written into the caller's own first record, so its count of 3
    // is gone after the merge.
    EXPECT_EQ(merged[0], firstHerb) << "the first entry itself is kept";
    EXPECT_EQ(merged[0]->Count(), "7");
    EXPECT_EQ(merged[1]->RewardName(), "灵石");
    EXPECT_EQ(merged[1]->Count(), "102.5");
}

// The achievement and archery flags limit a row by themselves. The festival flag does so just for
// certain ids, and these differ between the two tables: 71 is limited as ordinary equipment but
// not as super equipment, 32 is limited as super equipment, and 60 is not limited as ordinary
// equipment.
TEST_F(BagRulesTest, HandbookRowsAreLimitedByAchievementArcheryAndTheFestivalIds) {
    struct Case {
        int32_t id;
        bool super;
        bool achieve, festival, archery;
        bool limited;
    };
    for (const Case& c :
         {Case{71, false, false, true, false, true}, Case{60, false, false, true, false, false},
          Case{32, true, false, true, false, true}, Case{71, true, false, true, false, false},
          Case{5, false, true, false, false, true}, Case{5, false, false, false, true, true},
          Case{5, false, false, false, false, false}}) {
        Halvoran::Config::EquipItemData row;
        row.Id = c.id;
        row.IsSuperEquip = c.super;
        row.IsAchieveLimit = c.achieve;
        row.IsFesDragonBoatLimit = c.festival;
        row.IsArcheryLImit = c.archery;
        EXPECT_EQ(Halvoran::ManualSlot::IsLimited(row), c.limited)
            << "row " << c.id << (c.super ? " (super)" : "");
    }
}

// The sort must be stable. Rows 2 and 4 are both Red and stay in that order, then comes Blue 3,
// then the White rows 1 and 5 as they stood in the table.
TEST_F(BagRulesTest, HandbookRowsGoHighestQualityFirstKeepingTheTableOrder) {
    std::vector<std::shared_ptr<Halvoran::Config::EquipItemData>> rows;
    const std::vector<std::pair<int32_t, ItemQuality>> table = {{1, ItemQuality::White},
                                                                {2, ItemQuality::Red},
                                                                {3, ItemQuality::Blue},
                                                                {4, ItemQuality::Red},
                                                                {5, ItemQuality::White}};
    for (const auto& [id, quality] : table) {
        auto row = std::make_shared<Halvoran::Config::EquipItemData>();
        row->Id = id;
        row->EquipQuality = quality;
        rows.push_back(row);
    }
    std::vector<int32_t> ids;
    for (const auto& row : Halvoran::ItemManual::SortedRows(rows)) ids.push_back(row->Id);
    EXPECT_EQ(ids, (std::vector<int32_t>{2, 4, 3, 1, 5}));
}

// The side changes somewhere between x 350 and x 450. Vertically the box is 330 above the slot's
// y, so -100 gives 230 at scroll position 1. At position 0 a content height of 1000 adds 210,
// while a height of 500 adds nothing and y 0 stays at 330.
TEST_F(BagRulesTest, TheInfoBoxSitsRightOfSlotsOnTheLeftAndLeftOfTheOthers) {
    const engine::Vector2 left = Halvoran::ItemManual::InfoPosition({350, -100}, 1, 1000);
    EXPECT_FLOAT_EQ(left.x, 280);
    EXPECT_FLOAT_EQ(left.y, 230);
    const engine::Vector2 right = Halvoran::ItemManual::InfoPosition({450, -100}, 0, 1000);
    EXPECT_FLOAT_EQ(right.x, -320);
    EXPECT_FLOAT_EQ(right.y, 210 + 230) << "scrolled to the bottom the box follows the content";
    EXPECT_FLOAT_EQ(Halvoran::ItemManual::InfoPosition({0, 0}, 0, 500).y, 330)
        << "a short page does not scroll";
}

// Items are added with their kinds mixed, so the expected order can come only from the bag's
// grouping. Within a kind the order of adding is kept, as boxes 3 and 5 show, and card 2 is left
// out.
TEST_F(BagRulesTest, TheBagShowsItsKindsInItsOrderAndNoOthers) {
    Halvoran::PlayerLogic player;
    // Captures the player by reference and files the item under its own type, the key by which the
    // bag looks items up.
    auto make = [&player](ItemType type, int32_t id) {
        auto item = std::make_shared<Halvoran::ItemLogic>();
        item->SetType(type);
        item->SetId(id);
        player.GotItems()[type].push_back(item);
        return item;
    };
    make(ItemType::Material, 1);
    make(ItemType::Card, 2);
    make(ItemType::Box, 3);
    make(ItemType::Equip, 4);
    make(ItemType::Box, 5);
    make(ItemType::Samsara, 6);
    std::vector<int32_t> ids;
    for (const auto& item : AirBag::ShownItems(player)) ids.push_back(item->Id());
    EXPECT_EQ(ids, (std::vector<int32_t>{6, 4, 3, 5, 1})) << "samsara, equipment, boxes, materials; no cards";
    EXPECT_EQ(AirBag::GetItemTypeFromRewardType(Halvoran::Config::RewardType::Box), ItemType::Box);
    EXPECT_EQ(AirBag::GetItemTypeFromRewardType(Halvoran::Config::RewardType::Material), ItemType::Material);
    // Money is a reward without an item kind in the bag, so callers must be ready for None.
    EXPECT_EQ(AirBag::GetItemTypeFromRewardType(Halvoran::Config::RewardType::Money), ItemType::None);
}

}  // namespace
