// Equipment against the shipped tables: its rows, its worth, its rebuild after a load, its upgrade and
// its long description.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/model/BuffData.h"
#include "config/model/ConfigDataMgr.h"
#include "config/model/RewardData.h"
#include "config/tables/EquipItemData.h"
#include "config/tables/FishData.h"
#include "config/tables/MaterialConfig.h"
#include "game/character/BuffLogic.h"
#include "game/items/EquipItemLogic.h"
#include "game/rewards/RewardLogic.h"
#include "tests/game/items/ItemTestFixture.h"

namespace Halvoran {
namespace {

using Config::ItemQuality;
using Config::ItemType;

class EquipItemRowsTest : public ItemTest {};

// Sets only the id, the type and the kind. Init is not called, so buffs, rewards or texts that
// appear later must come from a table lookup.
std::shared_ptr<EquipItemLogic> Piece(int id, bool super) {
    auto equip = std::make_shared<EquipItemLogic>();
    equip->SetId(id);
    equip->SetType(ItemType::Equip);
    equip->SetIsSuperEquip(super);
    return equip;
}

TEST_F(EquipItemRowsTest, CurItemDataReadsTheTableOfTheKind) {
    EXPECT_EQ(Piece(1, false)->GetCurItemData()->Name, ConfigDataMgr::GetEquipDataById(1)->Name);
    EXPECT_EQ(Piece(1, true)->GetCurItemData()->Name, ConfigDataMgr::GetSuperEquipById(1)->Name);
    // Guards the two checks above: if both tables had the same name in row 1, reading the wrong
    // one would go unnoticed.
    EXPECT_NE(ConfigDataMgr::GetEquipDataById(1)->Name, ConfigDataMgr::GetSuperEquipById(1)->Name);
    struct Case {
        ItemType type;
        std::string name;
    };
    for (const Case& c : std::vector<Case>{{ItemType::Material, ConfigDataMgr::GetMaterialById(1)->Name},
                                           {ItemType::Fish, ConfigDataMgr::GetFishDataById(1)->Name}}) {
        ItemLogic item;
        item.SetId(1);
        item.SetType(c.type);
        auto row = item.GetCurItemData();
        ASSERT_TRUE(row) << static_cast<int>(c.type);
        EXPECT_EQ(row->Name, c.name);
    }
    // An id without a row gives null, not a default row.
    EXPECT_EQ(Piece(9999, false)->GetCurItemData(), nullptr);
}

TEST_F(EquipItemRowsTest, WorthIsThePriceFactorTimesTheShopPriceOfTheQuality) {
    struct Case {
        ItemQuality quality;
        float factor;
        float money;
        float contribution;
        float arrows;
    };
    // Red has a price of 24000, and Blue one of 400, of which 0.9 is 360; contribution is a tenth
    // of the money. Arrows round up, so 24000 gives 2.4 and then 3, and even 360 gives 1. A factor
    // of 0 makes everything 0.
    for (Case c : std::vector<Case>{{ItemQuality::Red, 1, 24000, 2400, 3},
                                    {ItemQuality::Blue, 0.9f, 360, 36, 1},
                                    {ItemQuality::White, 0, 0, 0, 0}}) {
        EquipItemLogic equip;
        equip.SetQuality(c.quality);
        equip.SetEvaHelpValue(c.factor);
        EXPECT_FLOAT_EQ(equip.GetEvalutionValue(false), c.money) << static_cast<int>(c.quality);
        EXPECT_FLOAT_EQ(equip.GetEvalutionValue(true), c.contribution) << static_cast<int>(c.quality);
        EXPECT_EQ(equip.GetEvalutionArrorValue(), c.arrows) << static_cast<int>(c.quality);
    }
}

TEST_F(EquipItemRowsTest, LoadRebuildsTheUseRewardsFromItsOwnTable) {
    auto row = ConfigDataMgr::GetEquipDataById(7);
    ASSERT_TRUE(row);
    // The first case expects one reward, so a change to this shipped row stops the test here and
    // not with a confusing count later.
    ASSERT_EQ(row->Rewards.size(), 1u);
    struct Case {
        const char* name;
        int id;
        bool super;
        std::size_t rewards;
    };
    for (Case c : std::vector<Case>{{"equipment row", 7, false, 1},
                                    // Super row 7 has no rewards, unlike equipment row 7.
                                    {"super row", 7, true, 0},
                                    {"no row", 9999, false, 0}}) {
        auto equip = Piece(c.id, c.super);
        Config::RewardData stale;
        auto old = std::make_shared<RewardLogic>();
        old->Init(stale, Config::StandPoint::Normal);
        // Two stale rewards, a count no case expects, so leftovers always show. They must go even
        // when the piece has no row to rebuild from.
        equip->Rewards() = {old, old};
        equip->Load();
        ASSERT_EQ(equip->Rewards().size(), c.rewards) << c.name;
        if (c.rewards) {
            EXPECT_EQ(equip->Rewards()[0]->Value(), row->Rewards[0].Value) << c.name;
        }
    }
}

TEST_F(EquipItemRowsTest, ResetEffectRebuildsFromTheSuperRowForASuperPiece) {
    auto equip = Piece(4, true);
    // Differs from the row's text, so the check below fails if ResetEffect leaves the description
    // alone.
    equip->SetDescription("stale");
    equip->ResetEffect();
    auto row = ConfigDataMgr::GetSuperEquipById(4);
    EXPECT_EQ(equip->Description(), row->Description);
    EXPECT_EQ(equip->Buffs().size(), row->BuffDatas.size());
    // No row: nothing is rebuilt.
    auto lost = Piece(9999, true);
    lost->SetDescription("kept");
    lost->ResetEffect();
    EXPECT_EQ(lost->Description(), "kept");
}

TEST_F(EquipItemRowsTest, UpgradeRaisesEveryBuffByHalfRoundedUpToTheTenthOnce) {
    struct Case {
        float before;
        double after;
    };
    for (Case c : std::vector<Case>{{2, 3}, {0.05f, 0.1}, {0.2f, 0.3}, {1, 1.5}, {3.3f, 5}, {0, 0}}) {
        Config::EquipItemData row;
        Config::BuffData buff;
        buff.Value = c.before;
        row.BuffDatas = {buff};
        EquipItemLogic equip;
        equip.Init(row);
        equip.Upgrade();
        EXPECT_DOUBLE_EQ(equip.Buffs()[0]->Value(), c.after) << c.before;
        // The second call must leave the value alone; otherwise 2 would go from 3 on to 4.5.
        equip.Upgrade();
        EXPECT_DOUBLE_EQ(equip.Buffs()[0]->Value(), c.after) << c.before;
    }
}

TEST_F(EquipItemRowsTest, LongDescriptionJoinsEffectsAndCountsAreas) {
    // Short marked texts make the borders between the sections visible in the joined string.
    UseTexts({{"[EquipItemLogic.696c9515ae79433088d1cb8928c9d869]", "|effects:"},
              {"[EquipItemLogic.e81b2d597a929e17642ee88c0b5d7551]", "|areas "},
              {"[EquipItemLogic.e7e160441d4be158c8b7f9c0354ec3f5]", " plots"}});
    Config::EquipItemData row;
    row.Description = "Sword";
    row.BuffDatas = {Config::BuffData{}, Config::BuffData{}};
    row.BuffDatas[1].Value = 4;
    row.Rewards = {Config::RewardData{}};
    row.AreaIds = {1, 5};
    EquipItemLogic full;
    full.Init(row);
    // Buffs come first, then rewards, in one list with the same separator throughout. The area
    // part prints how many there are, so ids 1 and 5 give 2.
    EXPECT_EQ(full.GetDesc(), "Sword|effects:" + full.Buffs()[0]->GetDesc(true) + "，" +
                                  full.Buffs()[1]->GetDesc(true) + "，" +
                                  full.Rewards()[0]->GetRewardDesc(false, 0) + "|areas 2 plots");

    EquipItemLogic plain;
    plain.SetDescription("Sword");
    // With no buffs, rewards or areas, both headings are left out along with their contents.
    EXPECT_EQ(plain.GetDesc(), "Sword");
    plain.AreaIds() = {3};
    // The single area has id 3 but the text says 1, which tells the count apart from the id. The
    // effects heading is still missing, so each section depends only on its own content.
    EXPECT_EQ(plain.GetDesc(), "Sword|areas 1 plots");
}

}  // namespace
}  // namespace Halvoran
