// Elixirs: quality by age through the herb ladder, the effects of their row at that quality, extra years,
// use and its toast, random elixirs, and the saved elixir reloading its effects.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/model/BuffData.h"
#include "config/model/ConfigDataMgr.h"
#include "config/model/RewardData.h"
#include "config/tables/ElixirConfig.h"
#include "config/tables/HomeEnums.h"
#include "engine/core/Log.h"
#include "engine/save/SaveGraph.h"
#include "game/character/BuffLogic.h"
#include "game/common/GameText.h"
#include "game/common/TipPara.h"
#include "game/home/ElixirLogic.h"
#include "game/player/PlayerLogic.h"
#include "game/rewards/RewardLogic.h"
#include "tests/game/home/HomeTestFixture.h"

using namespace Halvoran;
using Config::ElementType;
using Config::ItemQuality;

namespace {

// Checks elixirs against rows the fixture swaps into the live config table and takes out again
// afterwards. An elixir is built from a row and an age; the age picks the quality, the quality
// picks the matching entry of the row, and the tests read the outcome from buffs, rewards, texts
// and the player's numbers. The helper builds one such entry, with a money reward only when the
// amount is above zero. Tests that edit the rows do so before the draw or reload that reads them.
Config::ElixirEffectData Effects(ItemQuality quality, float atk, float money) {
    Config::ElixirEffectData e;
    e.Quality = quality;
    Config::BuffData buff;
    buff.Type = Config::AttributeType::Atk;
    buff.Value = atk;
    buff.DuraType = Config::DurationType::Forever;
    e.Buffs = {buff};
    if (money > 0) {
        Config::RewardData reward;
        reward.RewardType = Config::RewardType::Money;
        reward.Value = money;
        e.RewardDatas = {reward};
    }
    return e;
}

// The swapped list belongs to the config object that ConfigDataMgr hands out, not to the fixture,
// so TearDown gives the former rows back before the base fixture ends.
class ElixirTest : public HomeTest {
protected:
    static constexpr int kElixirId = 951;

    void SetUp() override {
        HomeTest::SetUp();
        table = ConfigDataMgr::GetElixirConfig();
        // A null table ends SetUp here with shipped_ still empty, which is why TearDown tests the
        // pointer before restoring.
        ASSERT_TRUE(table);
        shipped_ = table->BaseItemList;
        row = std::make_shared<Config::ElixirData>();
        row->Id = kElixirId;
        row->Name = "试验丹";
        row->ElementTypes = {ElementType::Fire, ElementType::Wood};
        // The reload test edits the Purple entry by its position, index 1, so the order matters.
        row->EffectDatas = {Effects(ItemQuality::White, 1, 10), Effects(ItemQuality::Purple, 2, 0),
                            Effects(ItemQuality::Orange, 3, 30)};
        // Copied once the row is filled, so the twin differs only in its id and in CanRoll, and a
        // wrong draw shows up as the wrong id.
        auto unrolled = std::make_shared<Config::ElixirData>(*row);
        unrolled->Id = kElixirId + 1;
        unrolled->CanRoll = false;
        // The rollable row stays first because the draw test erases the first element to leave
        // only the other one.
        table->BaseItemList = {row, unrolled};
    }
    void TearDown() override {
        if (table) table->BaseItemList = shipped_;
        HomeTest::TearDown();
    }

    std::shared_ptr<ElixirLogic> Make(float years) {
        auto elixir = std::make_shared<ElixirLogic>();
        elixir->Init(*row, years);
        return elixir;
    }

    std::shared_ptr<Config::ElixirConfig> table;
    // Shared with the table's list, so an edit through this pointer is what a later Load reads.
    std::shared_ptr<Config::ElixirData> row;

private:
    std::vector<std::shared_ptr<Config::ElixirData>> shipped_;
};

}  // namespace

// The ladder's limits belong to the higher quality: 1000 is already Orange. An age of 0.3 is
// stored as 1.
TEST_F(ElixirTest, AgeSetsTheQualityAndTheEffectsOfTheRow) {
    struct Case {
        float years;
        float stored;
        ItemQuality quality;
        std::size_t buffs, rewards;
        double atk;
    } cases[] = {
        {0.3f, 1, ItemQuality::White, 1, 1, 1},
        {600, 600, ItemQuality::Purple, 1, 0, 2},
        {1000, 1000, ItemQuality::Orange, 1, 1, 3},
        {200, 200, ItemQuality::Blue, 0, 0, 0},  // the row has no Blue effects
    };
    for (const auto& c : cases) {
        auto elixir = Make(c.years);
        EXPECT_FLOAT_EQ(elixir->Years(), c.stored) << c.years;
        EXPECT_EQ(elixir->Quality(), c.quality) << c.years;
        EXPECT_EQ(elixir->Type(), Config::ItemType::Elixir) << c.years;
        EXPECT_EQ(elixir->Buffs().size(), c.buffs) << c.years;
        EXPECT_EQ(elixir->Rewards().size(), c.rewards) << c.years;
        // Guards the index, since the Blue case has an empty buff list.
        if (c.buffs) {
            EXPECT_DOUBLE_EQ(elixir->Buffs()[0]->Value(), c.atk) << c.years;
        }
        // The elements of its kind, whatever made it.
        EXPECT_EQ(elixir->EleTypes(), (std::vector<ElementType>{ElementType::Fire, ElementType::Wood}));
    }
}

TEST_F(ElixirTest, ExtraYearsMoveTheQualityAndEffectsAndNeverTakeTheAgeBelowOne) {
    auto elixir = Make(600);
    // The years are added to the present age: 600 + 400 = 1000, so Purple's attack of 2 gives way
    // to Orange's 3. The list still holds one buff, because the new effects replace the old ones.
    elixir->SetElixirQuaByExtraYear(400);
    EXPECT_FLOAT_EQ(elixir->Years(), 1000);
    EXPECT_EQ(elixir->Quality(), ItemQuality::Orange);
    ASSERT_EQ(elixir->Buffs().size(), 1u);
    EXPECT_DOUBLE_EQ(elixir->Buffs()[0]->Value(), 3);
    EXPECT_EQ(elixir->Rewards().size(), 1u);
    // 1000 - 5000 would be -4000; the age stops at 1 and the quality drops with it to White.
    elixir->SetElixirQuaByExtraYear(-5000);
    EXPECT_FLOAT_EQ(elixir->Years(), 1);
    EXPECT_EQ(elixir->Quality(), ItemQuality::White);
    elixir->SetYears(0.5f);
    EXPECT_FLOAT_EQ(elixir->Years(), 1);
}

TEST_F(ElixirTest, UsingAnElixirAppliesItsEffectsAndSaysWhatItDid) {
    auto elixir = Make(50);
    elixir->SetCount(3);
    const double atk = player->GetCurValue(Config::AttributeType::Atk);
    const double money = player->Money();
    // At 50 years the White entry applies: attack 1 and money 10. The text is read before use so
    // that the toast can be compared with it.
    const std::string info = elixir->GetEffectInfo();
    EXPECT_EQ(info, elixir->Buffs()[0]->GetDesc(true) + "，" + elixir->Rewards()[0]->GetRewardDesc(false, 0));
    toasts.clear();
    elixir->Use();
    EXPECT_DOUBLE_EQ(player->GetCurValue(Config::AttributeType::Atk), atk + 1);
    EXPECT_DOUBLE_EQ(player->Money(), money + 10);
    EXPECT_EQ(elixir->Count(), 2);
    ASSERT_FALSE(toasts.empty());
    EXPECT_EQ(toasts[0].info, GameText::GS("[ElixirLogic.82b591ee30f9b1dfd1cb7d1f4818f4dd]") + "试验丹" +
                                  GameText::GS("[ElixirLogic.02574cf1bf7233a660821549d649fdf4]") + info);
    EXPECT_TRUE(toasts[0].needNote);

    // 200 years is Blue, which has no entry, so the effect text is empty and use shows a fixed
    // message instead.
    auto plain = Make(200);
    EXPECT_EQ(plain->GetEffectInfo(), "");
    toasts.clear();
    plain->Use();
    ASSERT_FALSE(toasts.empty());
    EXPECT_EQ(toasts[0].info, GameText::GS("[ElixirLogic.1d13f714d8ab568711a72320179a7cc5]"));
    EXPECT_FLOAT_EQ(elixir->GetEvalutionValue(true),
                    elixir->EvaHelpValue() * ConfigDataMgr::GetItemCostByYears(50, true));
}

TEST_F(ElixirTest, RandomElixirsComeOnlyFromRollableRows) {
    for (int i = 0; i < 10; ++i) {
        ElixirLogic elixir;
        ASSERT_TRUE(elixir.Init(300, 700));
        EXPECT_EQ(elixir.Id(), kElixirId);
        EXPECT_GE(elixir.Years(), 300);
        EXPECT_LE(elixir.Years(), 700);
    }
    // The table is not empty now, but its one row has CanRoll false, so the draw must fail, return
    // false and log one error.
    table->BaseItemList.erase(table->BaseItemList.begin());
    engine::LogCapture log;
    ElixirLogic none;
    EXPECT_FALSE(none.Init(1, 2));
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "ElixirLogic: the elixir table has no elixir to draw"), 1);
}

TEST_F(ElixirTest, SavedElixirReloadsItsEffectsFromTheTable) {
    auto elixir = Make(600);
    std::string error;
    auto copy = engine::save::DeepCopy(elixir, &error);
    ASSERT_TRUE(copy) << error;
    EXPECT_FLOAT_EQ(copy->Years(), 600);
    EXPECT_EQ(copy->Quality(), ItemQuality::Purple);
    EXPECT_EQ(copy->EleTypes(), elixir->EleTypes());
    // Changed after the copy was made, so a 7 after Load can only come from the table; the copied
    // buff held 2.
    row->EffectDatas[1].Buffs[0].Value = 7;
    copy->Load();
    ASSERT_EQ(copy->Buffs().size(), 1u);
    EXPECT_DOUBLE_EQ(copy->Buffs()[0]->Value(), 7);
}
