/*
 * Exercises the weather logic in three respects: the random roll of its duration, what it takes
 * from its table row, and how its buffs are put on a player and taken off again. The fixture loads
 * a small weather table and makes a fresh current player; the tests build a weather from a row
 * with Make, switch it with TakeEffect and read the player's buff attributes through Buff. Some
 * tests reload or clear the table store halfway, and from then on lookups by id see the new
 * content.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "config/model/ConfigDataMgr.h"
#include "config/model/ConfigStore.h"
#include "config/tables/EnvironmentData.h"
#include "engine/core/Log.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture2D.h"
#include "framework/resources/ResMgr.h"
#include "game/character/AttrStoreHelp.h"
#include "game/character/BuffLogic.h"
#include "game/player/PlayerLogic.h"
#include "game/weather/EnvironmentLogic.h"
#include "tests/game/support/GameGlobals.h"
#include "tests/game/weather/WeatherTestSupport.h"
#include "tests/support/TestSupport.h"

namespace {

using Halvoran::AttrStoreHelp;
using Halvoran::ConfigDataMgr;
using Halvoran::EnvironmentLogic;
using Halvoran::PlayerLogic;
using Halvoran::Config::AttributeType;

class EnvironmentLogicTest : public game_test_support::GameTest {
protected:
    // The store is cleared before loading, so the rows of the weather table are the only ones a
    // test can find. The base SetUp comes first because it provides the clean world the player is
    // made in.
    void SetUp() override {
        GameTest::SetUp();
        Halvoran::Config::ConfigStore::Clear();
        weather_tests::LoadEnvironmentTable();
        player = std::make_shared<PlayerLogic>();
        PlayerLogic::SetCurrent(player);
    }
    // The current player is not reset here: the base TearDown resets the globals, and it runs last
    // because the world goes with it.
    void TearDown() override {
        Halvoran::Config::ConfigStore::Clear();
        GameTest::TearDown();
    }

    // The id must be in the loaded table, as the row is dereferenced without a check. The duration
    // is rolled in Init, so two weathers of the same row may differ in it.
    static std::shared_ptr<EnvironmentLogic> Make(int id) {
        auto logic = std::make_shared<EnvironmentLogic>();
        logic->Init(*ConfigDataMgr::GetEnvironmentDataById(id));
        return logic;
    }
    // Cell 0 holds the flat amount of an attribute and cell 1 the percent amount.
    double Buff(AttributeType type, int cell) const {
        return AttrStoreHelp::Cell(player->BuffEffectAttr(), type, cell);
    }

    std::shared_ptr<PlayerLogic> player;
};

// The shares fit up to two flips that stop at the first miss: 10 with 1/2, 20 with 1/2 * 1/2, and
// 30 with the remaining 1/4. Over 4000 draws the standard deviation of a share is below 0.008, so
// the tolerance of 0.05 is more than six of them and a chance failure is negligible.
TEST_F(EnvironmentLogicTest, DurationIsOnceTwiceOrThriceTheBaseWithHalfAQuarterAndAQuarter) {
    constexpr int kDraws = 4000;
    std::map<float, int> seen;
    for (int i = 0; i < kDraws; ++i) ++seen[EnvironmentLogic::ChangeDurationHelp(10, 2)];
    // Checked before the shares, because seen[10] would insert a missing key with a count of 0.
    // Looking up by float is exact here, since 10, 20 and 30 have exact representations.
    ASSERT_EQ(seen.size(), 3u) << "only 10, 20 and 30 years";
    EXPECT_NEAR(seen[10] / double(kDraws), 0.5, 0.05);
    EXPECT_NEAR(seen[20] / double(kDraws), 0.25, 0.05);
    EXPECT_NEAR(seen[30] / double(kDraws), 0.25, 0.05);
    EXPECT_EQ(EnvironmentLogic::ChangeDurationHelp(10, 0), 10) << "no flips, the base alone";
}

TEST_F(EnvironmentLogicTest, InitTakesTheRowAndRollsItsDuration) {
    auto logic = Make(1);
    EXPECT_EQ(logic->Id(), 1);
    EXPECT_EQ(logic->Name(), "Sunny");
    EXPECT_EQ(logic->Desc(), "sun");
    EXPECT_EQ(logic->Transitions(), "fx/Sun");
    ASSERT_EQ(logic->Buffs().size(), 2u);
    EXPECT_EQ(logic->Buffs()[0]->AttrType(), AttributeType::ExpIncSpeed);
    EXPECT_TRUE(logic->Buffs()[0]->IsPercent());
    EXPECT_EQ(logic->Buffs()[1]->AttrType(), AttributeType::Atk);
    // Init rolls the duration, so each multiple of the base 10 is a valid outcome.
    EXPECT_TRUE(logic->Duration() == 10 || logic->Duration() == 20 || logic->Duration() == 30)
        << logic->Duration();
    EXPECT_EQ(logic->Bkg(), nullptr) << "the row has no picture";
}

// The row is copied so the picture can be set without changing the table. With the sprite already
// in the cache under the same guid, the background is there right after Init, with no frame to
// wait for.
TEST_F(EnvironmentLogicTest, PictureOfTheRowBecomesTheBackground) {
    Halvoran::Config::EnvironmentData row = *ConfigDataMgr::GetEnvironmentDataById(2);
    const std::string guid = "0123456789abcdef0123456789abcdef";
    row.IconAsset = Halvoran::Config::AssetReferenceSpriteAsset(guid);
    auto sprite = engine::Sprite::FromTexture(std::make_shared<engine::Texture2D>(2, 2));
    Halvoran::ResMgr::Instance()->SpriteDic()[guid] = sprite;

    auto logic = std::make_shared<EnvironmentLogic>();
    logic->Init(row);
    EXPECT_EQ(logic->Bkg(), sprite);
}

TEST_F(EnvironmentLogicTest, SwitchingOnAndOffLeavesTheBuffAttributesAsTheyWere) {
    player->SetAtk(100);
    double atkBefore = player->GetCurAtk();
    auto logic = Make(1);

    logic->TakeEffect(*player, true);
    EXPECT_EQ(Buff(AttributeType::ExpIncSpeed, 1), 5) << "percent cell";
    EXPECT_EQ(Buff(AttributeType::Atk, 0), 20) << "flat cell";
    EXPECT_EQ(player->GetCurAtk(), atkBefore + 20);
    EXPECT_TRUE(player->Buffs().empty()) << "the weather's buffs are not the character's own";

    logic->TakeEffect(*player, false);
    EXPECT_EQ(Buff(AttributeType::ExpIncSpeed, 1), 0);
    EXPECT_EQ(Buff(AttributeType::Atk, 0), 0);
    EXPECT_EQ(player->GetCurAtk(), atkBefore);
}

// The Def buff gives as much as the player's Atk. It is applied at Atk 100, then Atk rises to 150;
// working the amount out anew on switching off would leave 100 - 150 = -50 instead of 0.
TEST_F(EnvironmentLogicTest, AmountReadFromTheCharacterIsTakenBackAsItWasApplied) {
    Halvoran::Config::ConfigStore::Clear();
    weather_tests::LoadEnvironmentTable(R"({"BaseItemList": [
        {"Id": 1, "WeatherType": "Sunny", "Duration": 10, "Buffs": [{"Type": "Def", "IsInfByAttr": true,
          "InfAttr": "Atk", "InfAttrRole": "Player", "ChaAttrType": "Base", "DuraType": "Forever"}]}]})");
    player->SetAtk(100);
    auto logic = Make(1);
    logic->TakeEffect(*player, true);
    EXPECT_EQ(Buff(AttributeType::Def, 0), 100);

    player->SetAtk(150);
    logic->TakeEffect(*player, false);
    EXPECT_EQ(Buff(AttributeType::Def, 0), 0) << "the 100 applied, not the 150 the buff would give now";
}

TEST_F(EnvironmentLogicTest, RebuiltWeatherTakesOffWhatItsBuffsGive) {
    // A loaded life rebuilds its weather without switching it on; switching the rebuilt one off must still
    // remove what the saved attributes hold.
    Make(3)->TakeEffect(*player, true);
    // The next Make(3) is a new object that was never switched on, so it has no applied amount to
    // go by and must take the 10 from its own buffs: 10 - 10 = 0.
    EXPECT_EQ(Buff(AttributeType::HpLimit, 1), 10);
    Make(3)->TakeEffect(*player, false);
    EXPECT_EQ(Buff(AttributeType::HpLimit, 1), 0);
}

TEST_F(EnvironmentLogicTest, WeatherWithoutBuffsDescribesNothingAndChangesNothing) {
    auto logic = Make(2);
    EXPECT_EQ(logic->GetEffectDesc(), "");
    logic->TakeEffect(*player, true);
    // Stricter than reading zeros: not even an empty entry may be created for a weather without
    // buffs.
    EXPECT_TRUE(player->BuffEffectAttr().empty());
}

TEST_F(EnvironmentLogicTest, EffectDescriptionIsOneBuffALine) {
    auto logic = Make(1);
    EXPECT_EQ(logic->GetEffectDesc(),
              logic->Buffs()[0]->GetDesc(false) + "\n" + logic->Buffs()[1]->GetDesc(false));
    // The two weathers are built separately and may have rolled different durations; their texts
    // still have to match.
    EXPECT_EQ(Make(3)->GetEffectDesc(), Make(3)->Buffs()[0]->GetDesc(false))
        << "nothing around a single line";
}

// The 7 is a marker no roll can give, as row 3 yields only 15, 30 or 45. Finding it afterwards
// proves that nothing was rolled.
TEST_F(EnvironmentLogicTest, ResetDurationRollsAgainFromItsRowOnly) {
    auto logic = Make(3);
    // Repeated because one roll could hide a mistake in the other outcomes, such as a roll that
    // multiplies the current 7 instead of the row's 15.
    for (int i = 0; i < 20; ++i) {
        logic->SetDuration(7);
        logic->ResetDuration();
        EXPECT_TRUE(logic->Duration() == 15 || logic->Duration() == 30 || logic->Duration() == 45)
            << logic->Duration();
    }

    logic->SetId(99);
    logic->SetDuration(7);
    logic->ResetDuration();
    EXPECT_EQ(logic->Duration(), 7) << "no row, no roll";

    // Here the id is valid again but the table is gone, which must be logged as an error and leave
    // the duration alone. The capture starts before the call, so it sees that entry.
    Halvoran::Config::ConfigStore::Clear();
    engine::LogCapture log;
    logic->SetId(3);
    logic->ResetDuration();
    EXPECT_EQ(logic->Duration(), 7);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "EnvironmentLogic.ResetDuration")) << log.Dump();
}

}  // namespace
