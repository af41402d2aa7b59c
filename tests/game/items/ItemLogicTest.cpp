/*
 * Exercises item objects from filling by a config row, through count changes, typed setters and
 * table lookups, to slot counting and deep copying. Most tests build items directly and compare
 * getters before and after a call; those that expect an error also read the captured log. A small
 * helper turns a type and a value into a reward, which feeds both the slot tests and the copied
 * bag. The slot tests at the end use a second fixture, because they need a current player whose
 * bag can be resized and then taken away.
 */
#include <gtest/gtest.h>

#include <memory>
#include <typeinfo>
#include <vector>

#include "config/model/ConfigEnums.h"
#include "config/model/ItemData.h"
#include "config/model/RewardData.h"
#include "engine/core/Log.h"
#include "engine/save/Archive.h"
#include "engine/save/SaveGraph.h"
#include "engine/save/TypeRegistry.h"
#include "game/battle/SkillLogic.h"
#include "game/cultivation/SamsaraLogic.h"
#include "game/cultivation/XinfaLogic.h"
#include "game/items/EquipItemLogic.h"
#include "game/items/HasSameAttrItemLogic.h"
#include "game/items/ItemLogic.h"
#include "game/items/MatrixLogic.h"
#include "game/player/PlayerLogic.h"
#include "game/rewards/RewardLogic.h"
#include "tests/game/items/ItemTestFixture.h"
#include "tests/game/support/GameGlobals.h"
#include "tests/support/TestSupport.h"

namespace Halvoran {
namespace {

using Config::ItemQuality;
using Config::ItemType;
using Config::RewardType;

class ItemLogicTest : public game_test_support::GameTest {};

// Only type and value are set; the other row fields keep their defaults. The value is a float,
// which lets the slot tests pass fractions such as 3.7.
std::shared_ptr<RewardLogic> Reward(RewardType type, float value) {
    Config::RewardData row;
    row.RewardType = type;
    row.Value = value;
    auto reward = std::make_shared<RewardLogic>();
    reward->Init(row, Config::StandPoint::Normal);
    return reward;
}

// The fresh item shows the defaults that Init leaves in place: count 1, type None, quality White.
// The second item gets different values beforehand, so a field that Init keeps can be told from
// one it resets.
TEST_F(ItemLogicTest, InitFillsIdentityAndResetsFlagsButKeepsCountTypeAndQuality) {
    Config::ItemData row;
    row.Id = 42;
    row.Name = "Jade";
    row.Description = "A green stone";
    ItemLogic fresh;
    fresh.Init(row);
    EXPECT_EQ(fresh.Count(), 1);
    EXPECT_EQ(fresh.Type(), ItemType::None);
    EXPECT_EQ(fresh.Quality(), ItemQuality::White);

    ItemLogic item;
    item.SetCount(7);
    item.SetType(ItemType::Herb);
    item.SetQuality(ItemQuality::Orange);
    item.SetIsBatchSale(true);
    item.SetIsNewGetFromAuction(true);
    item.SetIsOnSale(true);
    item.SetIsBatchAbandonChoosed(true);
    item.SetCanTransaction(true);
    // SetBelongs returns the item itself, which allows the chained call. Both values set here
    // differ from what Init must restore, Player and false.
    item.SetBelongs<ItemLogic>(ItemBelongCharacter::NPC).SetIsOnTransaction<ItemLogic>(true);
    item.Init(row);
    EXPECT_EQ(item.Id(), 42);
    EXPECT_EQ(item.Name(), "Jade");
    EXPECT_EQ(item.Description(), "A green stone");
    EXPECT_EQ(item.Count(), 7);
    EXPECT_EQ(item.Type(), ItemType::Herb);
    EXPECT_EQ(item.Quality(), ItemQuality::Orange);
    // These two flags survive Init, while the four checked after them are cleared. Code that
    // reuses an item object has to reset these two itself.
    EXPECT_TRUE(item.IsBatchSale());
    EXPECT_TRUE(item.IsNewGetFromAuction());
    EXPECT_FALSE(item.IsOnSale());
    EXPECT_FALSE(item.IsBatchAbandonChoosed());
    EXPECT_FALSE(item.CanTransaction());
    EXPECT_FALSE(item.IsOnTransaction());
    EXPECT_EQ(item.Belongs(), ItemBelongCharacter::Player);
    // The value is held to a band of 15 percent either side of 1 rather than to one number.
    EXPECT_GE(item.EvaHelpValue(), 0.85f);
    EXPECT_LE(item.EvaHelpValue(), 1.15f);
}

TEST_F(ItemLogicTest, UseAndAbandonOnlyChangeCount) {
    ItemLogic item;
    item.SetCount(3);
    item.Use();
    EXPECT_EQ(item.Count(), 2);
    // The task is never awaited, yet the count has already dropped when the call returns. Passing
    // true still takes one item, from 2 to 1.
    engine::Task<> batch = item.Use(true);
    EXPECT_EQ(item.Count(), 1);
    item.Abandon();
    EXPECT_EQ(item.Count(), 0);
}

TEST_F(ItemLogicTest, GenericChainedSettersReturnTheSubclassOrFailClearly) {
    EquipItemLogic equip;
    EquipItemLogic& same = equip.SetBelongs<EquipItemLogic>(ItemBelongCharacter::NPC);
    // Comparing addresses shows that the setter returns the very same object and not a copy.
    EXPECT_EQ(&same, &equip);
    EXPECT_EQ(equip.Belongs(), ItemBelongCharacter::NPC);

    SkillLogic skill;
    // The id is set so that the expected log line can name the item by it.
    skill.SetId(9);
    engine::LogCapture log;
    // The template argument must match the object's real class. A mismatch is logged and then
    // thrown as bad_cast.
    EXPECT_THROW(skill.SetBelongs<EquipItemLogic>(ItemBelongCharacter::NPC), std::bad_cast);
    EXPECT_TRUE(log.Contains(
        engine::LogLevel::Error,
        "ItemLogic.SetBelongs: item 9 is a Halvoran::SkillLogic, not a Halvoran::EquipItemLogic"))
        << log.Dump();
    // The owner is unchanged after the throw, so a failed call leaves the item as it was. The same
    // holds for the transaction flag below.
    EXPECT_EQ(skill.Belongs(), ItemBelongCharacter::Player);
    EXPECT_THROW(skill.SetIsOnTransaction<XinfaLogic>(true), std::bad_cast);
    EXPECT_FALSE(skill.IsOnTransaction());
}

// For these kinds the lookup answers null instead of throwing, so callers have to check the result
// before using it.
TEST_F(ItemLogicTest, GetCurItemDataIsNullForKindsWithoutARow) {
    for (ItemType type : {ItemType::None, ItemType::Gongfa, ItemType::Xinfa, ItemType::Samsara,
                          ItemType::Talent, ItemType::LakePearl, ItemType::ApoEquip, ItemType::All}) {
        ItemLogic item;
        item.SetId(1);
        item.SetType(type);
        EXPECT_EQ(item.GetCurItemData(), nullptr) << static_cast<int>(type);
    }
    // Only an equipment object reads the equipment table.
    SkillLogic notEquip;
    notEquip.SetType(ItemType::Equip);
    notEquip.SetId(1);
    EXPECT_EQ(notEquip.GetCurItemData(), nullptr);
}

// Material and Box take one slot whatever their value, other slotted kinds take their value cut to
// a whole number, and kinds such as Money or Exp take none. In the part example 50 materials need
// 1, 3.7 herbs need 3 and money 0, which makes 4. Each value is cut before adding: Equip 2 and
// Xinfa 1.9 give 3. A type number outside the known kinds, such as 17, counts by its value.
TEST_F(ItemLogicTest, GetNeedCountCountsStacksOnceAndOtherItemsByValue) {
    struct Case {
        const char* name;
        std::vector<std::pair<RewardType, float>> rewards;
        int need;
    };
    const std::vector<Case> cases = {
        {"none", {}, 0},
        {"part example",
         {{RewardType::Material, 50}, {RewardType::Herb, 3.7f}, {RewardType::Money, 1000}},
         4},
        {"box stack", {{RewardType::Box, 12}}, 1},
        {"equip and arts", {{RewardType::Equip, 2}, {RewardType::Xinfa, 1.9f}}, 3},
        {"slotted specials",
         {{RewardType::SectDeatils, 1}, {RewardType::ExpIncSpeed, 1}, {RewardType::Elixir, 2}},
         4},
        {"no slot kinds",
         {{RewardType::Exp, 9},
          {RewardType::Renown, 3},
          {RewardType::RealLife, 5},
          {RewardType::CardTicket, 2}},
         0},
        {"kinds beyond the table", {{static_cast<RewardType>(17), 2}}, 2},
    };
    for (const Case& c : cases) {
        // A new item for each case keeps the rewards of one from adding to the next.
        HasSameAttrItemLogic item;
        for (auto [type, value] : c.rewards) item.Rewards().push_back(Reward(type, value));
        EXPECT_EQ(item.GetNeedCount(), c.need) << c.name;
    }
}

// The suffix is added on reading and not stored: once the flag is cleared, the plain text is back.
// Otherwise repeated triggers would pile up suffixes.
TEST_F(ItemLogicTest, DescriptionGainsTheSuffixOnlyWhileTheSpecialEffectHasTriggered) {
    EquipItemLogic equip;
    equip.SetDescription("Sword");
    EXPECT_EQ(equip.Description(), "Sword");
    equip.SetHasTriggerSpEffect(true);
    EXPECT_EQ(equip.Description(), "Sword<NoKey>[ItemLogic.fbb466978609014a9ae33cbb2d70f2f5]");
    EXPECT_EQ(equip.GetDescription(), equip.Description());
    equip.SetHasTriggerSpEffect(false);
    EXPECT_EQ(equip.Description(), "Sword");
}

TEST_F(ItemLogicTest, MixedBagRoundTripsWithSharedObjectsAndSubclassFields) {
    // The equipment is reachable both through the list and through worn, so the copy has to
    // preserve a shared object as well as the values. The list holds base-class pointers, which
    // tests that each item's real class is kept.
    struct Bag {
        std::vector<std::shared_ptr<ItemLogic>> items;
        std::shared_ptr<EquipItemLogic> worn;
        void Serialize(engine::save::Archive& ar) {
            ar.Field("items", items);
            ar.Field("worn", worn);
        }
    };
    Bag bag;
    auto equip = std::make_shared<EquipItemLogic>();
    equip->SetId(5);
    equip->SetType(ItemType::Equip);
    equip->SetQuality(ItemQuality::Purple);
    equip->AreaIds() = {3, 5};
    equip->SetUpgradeTimes(1);
    equip->SetUsed(true);
    equip->Rewards().push_back(Reward(RewardType::Herb, 2));
    auto matrix = std::make_shared<MatrixLogic>();
    matrix->SetValue(0.25);
    matrix->SetLv(2);
    matrix->SetAttrType(MatrixAttr::GrowSpeed);
    auto samsara = std::make_shared<SamsaraLogic>();
    samsara->SetCurSamsaraCount(3);
    auto plain = std::make_shared<ItemLogic>();
    plain->SetName("Pearl");
    plain->SetCount(4);
    plain->SetBelongs<ItemLogic>(ItemBelongCharacter::NPC);
    bag.items = {equip, matrix, samsara, plain};
    // This is the same object as the first list entry, not a second one with equal values.
    bag.worn = equip;

    std::string error;
    std::optional<Bag> copy = engine::save::DeepCopyValue(bag, &error);
    ASSERT_TRUE(copy) << error;
    ASSERT_EQ(copy->items.size(), 4u);
    // The cast succeeds only if the copy rebuilt the subclass and not a bare ItemLogic.
    auto loadedEquip = std::dynamic_pointer_cast<EquipItemLogic>(copy->items[0]);
    ASSERT_TRUE(loadedEquip);
    // Inside the copy both paths must again lead to one object, and the next check makes sure it
    // is not the original.
    EXPECT_EQ(loadedEquip, copy->worn);
    EXPECT_NE(loadedEquip, equip);
    EXPECT_EQ(loadedEquip->Id(), 5);
    EXPECT_EQ(loadedEquip->Quality(), ItemQuality::Purple);
    EXPECT_EQ(loadedEquip->AreaIds(), (std::vector<int32_t>{3, 5}));
    EXPECT_EQ(loadedEquip->UpgradeTimes(), 1);
    EXPECT_TRUE(loadedEquip->Used());
    ASSERT_EQ(loadedEquip->Rewards().size(), 1u);
    EXPECT_EQ(loadedEquip->Rewards()[0]->RewardType(), RewardType::Herb);
    auto loadedMatrix = std::dynamic_pointer_cast<MatrixLogic>(copy->items[1]);
    ASSERT_TRUE(loadedMatrix);
    EXPECT_DOUBLE_EQ(loadedMatrix->Value(), 0.25);
    EXPECT_EQ(loadedMatrix->Lv(), 2);
    EXPECT_EQ(loadedMatrix->AttrType(), MatrixAttr::GrowSpeed);
    auto loadedSamsara = std::dynamic_pointer_cast<SamsaraLogic>(copy->items[2]);
    ASSERT_TRUE(loadedSamsara);
    EXPECT_EQ(loadedSamsara->CurSamsaraCount(), 3);
    // The exact type is compared because a cast to ItemLogic would succeed for a subclass too.
    EXPECT_EQ(typeid(*copy->items[3]), typeid(ItemLogic));
    EXPECT_EQ(copy->items[3]->Name(), "Pearl");
    EXPECT_EQ(copy->items[3]->Count(), 4);
    EXPECT_EQ(copy->items[3]->Belongs(), ItemBelongCharacter::NPC);
    EXPECT_EQ(copy->items[3]->Icon(), nullptr);
}

// A separate fixture, since these tests use the player that it provides.
class HasSameAttrSlotTest : public ItemTest {};

TEST_F(HasSameAttrSlotTest, EnoughSlotAsksThePlayersBagForWhatTheRewardsNeed) {
    HasSameAttrItemLogic item;
    item.Rewards() = {Reward(RewardType::Herb, 2), Reward(RewardType::Material, 5),
                      Reward(RewardType::Money, 9)};
    HasSameAttrItemLogic nothing;
    nothing.Rewards() = {Reward(RewardType::Money, 9)};

    // Two herbs and one stack of materials need three free slots of the player's bag.
    struct Case {
        int free;
        bool enough;
    };
    // Three free slots are exactly enough and two are one short, so the pair pins the comparison
    // at its edge.
    for (Case c : std::vector<Case>{{3, true}, {2, false}, {12, true}, {0, false}}) {
        player->SetBagSlotCount(c.free);
        EXPECT_EQ(item.JudgeHasEnoughSlot(), c.enough) << c.free;
        // Money needs no slot, so this item fits even when the bag has none free.
        EXPECT_TRUE(nothing.JudgeHasEnoughSlot()) << c.free;
    }

    // Without a bag to ask, only a need of nothing fits.
    PlayerLogic::SetCurrent(nullptr);
    EXPECT_FALSE(item.JudgeHasEnoughSlot());
    EXPECT_TRUE(nothing.JudgeHasEnoughSlot());
}

}  // namespace
}  // namespace Halvoran
