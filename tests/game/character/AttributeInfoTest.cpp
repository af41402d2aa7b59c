// The status rows of the player status display: their texts by kind, their first values and widths,
// the change events they follow, and the experience row's run up to a new value.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/model/ConfigDataMgr.h"
#include "engine/core/GameObject.h"
#include "engine/io/Paths.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/character/AttributeInfo.h"
#include "game/core/GameMgr.h"
#include "game/player/PlayerLogic.h"
#include "tests/game/mainui/ConfirmFormTest.h"
#include "tests/game/support/ShippedTables.h"

namespace dialog_tests {
namespace {

using Halvoran::AttrGroupInfoType;
using Halvoran::AttributeInfo;
using Halvoran::ConfigDataMgr;
using Halvoran::PlayerLogic;

// Localized texts (Simplified Chinese), the shipped tables and a current player whose lifetime is 50 of 100.
class AttributeInfoTest : public FormTest {
protected:
    // The tables are loaded once for the whole suite and unloaded after its last test, so tests
    // must treat them as read-only.
    static void SetUpTestSuite() { ASSERT_TRUE(game_test_support::LoadShippedTables()); }
    static void TearDownTestSuite() { ConfigDataMgr::UnloadAll(); }
    void SetUp() override {
        FormTest::SetUp();
        player = std::make_shared<PlayerLogic>();
        player->SetLifeTimeLimit(100);
        player->SetLifeTime(50);
        player->SetExpLimit(1000);
        // Rows take their numbers and events from the current player, so this has to be set before
        // MakeRow is called.
        PlayerLogic::SetCurrent(player);
    }

    // Builds a bare row by hand instead of from a template. The children named Name and Value must
    // exist before Init, which writes to both texts.
    AttributeInfo* MakeRow(AttrGroupInfoType type) {
        engine::GameObject* go = engine::CreateUIObject("AttributeInfo");
        engine::CreateUIObject("Name", go)->AddComponent<engine::Text>();
        engine::CreateUIObject("Value", go)->AddComponent<engine::Text>();
        auto* row = go->AddComponent<AttributeInfo>();
        row->Init(type);
        return row;
    }

    std::shared_ptr<PlayerLogic> player;
};

TEST_F(AttributeInfoTest, EachKindNamesItselfAndShowsItsNumberWithItsUnit) {
    struct Case {
        AttrGroupInfoType type;
        double lifeTimeLimit, lifeTime;  // of the player; lifetime is kept in whole years
        double value;
        const char* name;
        std::string text;
    };
    // Large numbers in the shared notation: two decimals, none for lifetime.
    const std::string big2 = Halvoran::GameMgr::GetValueChineseString(123456, true, 2);
    const std::string big0 = Halvoran::GameMgr::GetValueChineseString(123456, true, 0);
    // Fractions are cut, not rounded: 1234.5 reads 1234 and 37.9 reads 37. Large amounts switch to
    // the shared short notation, and the yearly kinds carry a per-year unit.
    const Case cases[] = {
        {AttrGroupInfoType::Exp, 100, 50, 1234.5, "修为", "1234"},
        {AttrGroupInfoType::Exp, 100, 50, 123456, "修为", big2},
        {AttrGroupInfoType::ExpInc, 100, 50, 12.3, "修炼速度", "12/年"},
        {AttrGroupInfoType::Life, 100, 50, 37.9, "寿元", "37年"},
        {AttrGroupInfoType::Life, 100, 50, 123456, "寿元", big0 + "年"},
        {AttrGroupInfoType::Life, 100, 100, 100, "寿元", "100年(已满)"},
        {AttrGroupInfoType::Life, 101, 100, 100, "寿元", "100年"},  // a year short of the limit
        {AttrGroupInfoType::LifeInc, 100, 50, -1, "寿元增长", "-1/年"},
        {AttrGroupInfoType::Money, 100, 50, 123456, "灵石", big2},
        {AttrGroupInfoType::MoneyInc, 100, 50, 5, "灵石收入", "5/年"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(Halvoran::AttrGroupInfoTypeName(c.type)) + " " + std::to_string(c.value));
        // The full mark on the lifetime row depends on the player and not just on the value passed
        // in: the same 100 is marked with a limit of 100 but not with 101. The player is therefore
        // set up before the row is made.
        player->SetLifeTimeLimit(c.lifeTimeLimit);
        player->SetLifeTime(c.lifeTime);
        AttributeInfo* row = MakeRow(c.type);
        row->SetInfo(c.value);
        EXPECT_EQ(row->txtName->text(), c.name);
        EXPECT_EQ(row->txtValue->text(), c.text);
    }
}

TEST_F(AttributeInfoTest, ANewRowIsNamedSizedAndStartsAtZeroTheLifeGrowthAtMinusOne) {
    struct Case {
        AttrGroupInfoType type;
        const char* objectName;
        engine::Vector2 size;
        const char* first;
    };
    // The texts are those left by Init alone, before any SetInfo. The lifetime row starts at 0
    // even though the player already has 50 years, and its growth row starts at -1.
    const Case cases[] = {
        {AttrGroupInfoType::Exp, "Exp", {520, 63}, "0"},
        {AttrGroupInfoType::ExpInc, "ExpInc", {190, 63}, "0/年"},
        {AttrGroupInfoType::Life, "Life", {131, 63}, "0年"},
        {AttrGroupInfoType::LifeInc, "LifeInc", {190, 63}, "-1/年"},
        {AttrGroupInfoType::Money, "Money", {131, 63}, "0"},
        {AttrGroupInfoType::MoneyInc, "MoneyInc", {190, 63}, "0/年"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.objectName);
        AttributeInfo* row = MakeRow(c.type);
        // MakeRow creates the object as AttributeInfo, so this name can only come from Init.
        EXPECT_EQ(row->gameObject()->name(), c.objectName);
        EXPECT_EQ(engine::RectTransform::Of(row->gameObject())->sizeDelta(), c.size);
        EXPECT_EQ(row->txtValue->text(), c.first);
    }
}

TEST_F(AttributeInfoTest, RowsFollowThePlayersChangesAndLetGoWhenDestroyed) {
    AttributeInfo* money = MakeRow(AttrGroupInfoType::Money);
    AttributeInfo* life = MakeRow(AttrGroupInfoType::Life);
    // Counted after both rows exist, so the total includes the money row's own listener;
    // destroying that row must lower it by exactly one.
    const int moneyListeners = player->OnMoney.listenerCount();
    player->SetMoney(250);
    player->SetLifeTime(60);
    EXPECT_EQ(money->txtValue->text(), "250");
    EXPECT_EQ(life->txtValue->text(), "60年");
    engine::GameObject::Destroy(money->gameObject());
    // The frame lets the destruction take effect before the listeners are counted.
    Frames(1);
    EXPECT_EQ(player->OnMoney.listenerCount(), moneyListeners - 1);
    player->SetMoney(300);  // reaches no destroyed row
}

TEST_F(AttributeInfoTest, TheExperienceRowRunsUpToTheNewValueAndMarksAFullBarBelowTheTopLevel) {
    AttributeInfo* exp = MakeRow(AttrGroupInfoType::Exp);
    player->SetExp(400);
    // Two frames are too short for the run to finish, so the text must still differ from 400.
    // After a further 0.4 seconds it has arrived.
    Frames(2);
    EXPECT_NE(exp->txtValue->text(), "400") << "still running";
    Seconds(0.4);
    EXPECT_EQ(exp->txtValue->text(), "400");
    // Equal to the limit of 1000 set in SetUp, so the bar is full and the breakthrough mark is
    // added.
    player->SetExp(1000);
    Seconds(0.4);
    EXPECT_EQ(exp->txtValue->text(), "1000(可突破)");
    // Levels count from 0, so the last one is the number of level names minus one.
    player->SetHighLv(ConfigDataMgr::GetPracticeLvNameCount() - 1);
    // Shown with its fraction cut, as 999, and without the mark.
    player->SetExp(999.5);
    Seconds(0.4);
    EXPECT_EQ(exp->txtValue->text(), "999") << "the top level has nothing to break through to";
}

}  // namespace
}  // namespace dialog_tests
