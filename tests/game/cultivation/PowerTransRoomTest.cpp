// The power transfer room: what the player's room gathers with the years and pays out on a claim, and the
// room's form: its two rewards and years line following the room, the claim toast, the close.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "config/model/ConfigDataMgr.h"
#include "config/model/ConfigEnums.h"
#include "engine/core/GameObject.h"
#include "engine/io/Paths.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "framework/ui/UIFormType.h"
#include "game/common/GameText.h"
#include "game/core/GameMgr.h"
#include "game/core/GameQueryContext.h"
#include "game/core/GeneralInfoLogic.h"
#include "game/cultivation/PowerTransRoom.h"
#include "game/player/PlayerLogic.h"
#include "tests/game/mainui/ConfirmFormTest.h"
#include "tests/game/support/GameGlobals.h"
#include "tests/game/support/ShippedTables.h"

namespace power_room_tests {
namespace {

using namespace Halvoran;
using Config::RewardType;

std::string TextOf(const engine::Text* t) {
    return t ? t->text() : "<none>";
}

// A player who gains 10 per practice click and 5 exp a year, with room below both caps.
std::shared_ptr<PlayerLogic> Gainer() {
    auto p = std::make_shared<PlayerLogic>();
    p->SetPracticeInc(9);  // and 1 from the body's first level
    p->SetExpIncSpeed(5);
    // Both caps lie far above what these tests gather, so nothing is cut off unless a test lowers
    // them itself.
    p->SetExpLimit(100000);
    p->SetHasExpLimit(true);
    p->SetLifeTimeLimit(1000);
    p->SetLifeTime(100);
    return p;
}

// The current values read the shipped ladders; the players read the account record, which the fixture puts
// back.
class PowerTransRoomModelTest : public game_test_support::GameTest {
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(game_test_support::LoadShippedTables()); }
    static void TearDownTestSuite() { ConfigDataMgr::UnloadAll(); }
};

TEST_F(PowerTransRoomModelTest, GathersFromTheGainsAndTwoYearsOfLifeAYear) {
    struct Case {
        float years;
        double exp, life;
    };
    // 10 x 6 + 5 x 0.3 = 61.5 a year.
    const Case cases[] = {{1, 61.5, 2}, {40, 2460, 80}, {2.5f, 153.75, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.years);
        // The room adds to what it already holds, so each case needs a new player for its totals
        // to stand alone.
        auto p = Gainer();
        std::vector<float> yearsSeen;
        p->OnPowerTransRoomEffectYears.AddListener([&](float y) { yearsSeen.push_back(y); });
        p->PowerTransRoomAutoGetReward(c.years);
        EXPECT_DOUBLE_EQ(p->PowerTransRoomGetExp(), c.exp);
        EXPECT_DOUBLE_EQ(p->PowerTransRoomGetRealLife(), c.life);
        EXPECT_FLOAT_EQ(p->PowerTransRoomEffectYears(), c.years);
        // One call gives one announcement, carrying the years the room now holds.
        EXPECT_EQ(yearsSeen, std::vector<float>{c.years});
    }
    // Ten years with 5 a click and 10 a year: 330 and 20.
    auto p = Gainer();
    p->SetPracticeInc(4);
    p->SetExpIncSpeed(10);
    // A year is worth 5 x 6 + 10 x 0.3 = 33 exp. Gathering it in ten separate calls shows that the
    // room adds up and does not overwrite.
    for (int i = 0; i < 10; ++i) p->PowerTransRoomAutoGetReward(1);
    EXPECT_DOUBLE_EQ(p->PowerTransRoomGetExp(), 330);
    EXPECT_DOUBLE_EQ(p->PowerTransRoomGetRealLife(), 20);
}

TEST_F(PowerTransRoomModelTest, AClaimPaysOutWithinTheCapsAndEmptiesTheRoom) {
    auto p = Gainer();
    p->SetExp(10);
    p->PowerTransRoomAutoGetReward(4);  // 246 exp, 8 years
    std::vector<double> expSeen;
    // The listener joins after the gathering, so the one value it sees is the zero sent by the
    // claim.
    p->OnPowerTransRoomGetExp.AddListener([&](double v) { expSeen.push_back(v); });
    p->GetPowerTransRommRewards();
    // The claim adds to what the player had: 10 + 246 = 256 exp, and 100 + 8 = 108 years.
    EXPECT_DOUBLE_EQ(p->Exp(), 256);
    EXPECT_DOUBLE_EQ(p->LifeTime(), 108);
    EXPECT_DOUBLE_EQ(p->PowerTransRoomGetExp(), 0);
    EXPECT_DOUBLE_EQ(p->PowerTransRoomGetRealLife(), 0);
    EXPECT_FLOAT_EQ(p->PowerTransRoomEffectYears(), 0);
    EXPECT_EQ(expSeen, std::vector<double>{0});
    // Beyond the caps the excess is lost, and the room is emptied all the same.
    p->SetExpLimit(300);
    p->SetLifeTimeLimit(110);
    p->PowerTransRoomAutoGetReward(4);
    p->GetPowerTransRommRewards();
    EXPECT_DOUBLE_EQ(p->Exp(), 300);
    EXPECT_DOUBLE_EQ(p->LifeTime(), 110);
    EXPECT_DOUBLE_EQ(p->PowerTransRoomGetExp(), 0);
    // A claim right after another changes nothing.
    p->GetPowerTransRommRewards();
    EXPECT_DOUBLE_EQ(p->Exp(), 300);
}

TEST_F(PowerTransRoomModelTest, CountsShowSmallAmountsRoundedDownAndLargeOnesInTheMagnitudeForm) {
    // Below the switch to the magnitude form the fraction is dropped, not rounded: 9999.9 gives
    // 9999. The switch lies somewhere between this value and the 12345 used next.
    EXPECT_EQ(PowerTransRewardUI::CountText(RewardType::Exp, 9999.9), "X9999");
    EXPECT_EQ(PowerTransRewardUI::CountText(RewardType::Exp, 12345),
              "X" + GameMgr::GetValueChineseString(12345, true, 2));
    EXPECT_NE(PowerTransRewardUI::CountText(RewardType::Exp, 12345), "X12345");
    // A reward type that the room does not pay out gets an empty text rather than a zero.
    EXPECT_EQ(PowerTransRewardUI::CountText(RewardType::Money, 5), "");
}

class PowerTransRoomTest : public dialog_tests::FormTest {
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(game_test_support::LoadShippedTables()); }
    static void TearDownTestSuite() { ConfigDataMgr::UnloadAll(); }
    void SetUp() override {
        FormTest::SetUp();
        UseShippedTemplates({"ui/PowerTransRoom.json", "ui/PowerTransRewardUI.json"});
        GeneralInfoLogic::SetInstance(nullptr);
        player = Gainer();
        // The player must be current before the form opens, as the form is given no player of its
        // own.
        PlayerLogic::SetCurrent(player);
        PowerTransRoom::RegisterType();
    }
    void TearDown() override {
        Frames(30);
        FormTest::TearDown();
    }
    PowerTransRoom* Open() {
        PowerTransRoom* room = OpenForm<PowerTransRoom>();
        Frames(20);  // the two rewards and the scale-in
        return room;
    }
    // A form can still be known to the manager after it has closed, so being found is not enough:
    // its object must exist and be active too.
    bool IsOpen() {
        auto* room = ui->Get<PowerTransRoom>();
        return room && room->EngineObject() && room->EngineObject()->activeInHierarchy();
    }

    std::shared_ptr<PlayerLogic> player;
};

TEST_F(PowerTransRoomTest, ShowsWhatTheRoomHoldsAndFollowsItWhileOpen) {
    player->PowerTransRoomAutoGetReward(2.5f);
    PowerTransRoom* room = Open();
    ASSERT_NE(room, nullptr);
    ASSERT_EQ(room->rewards.size(), 2u);
    // The order is fixed, exp first and life second, and the other tests of the form index the
    // rewards by it.
    EXPECT_EQ(room->rewards[0]->RewardType(), RewardType::Exp);
    EXPECT_EQ(room->rewards[1]->RewardType(), RewardType::RealLife);
    // Two and a half years hold 153.75 exp, shown as 153 because the count is rounded down.
    EXPECT_EQ(TextOf(room->rewards[0]->txtCount), "X153");
    EXPECT_EQ(TextOf(room->rewards[1]->txtCount), PowerTransRewardUI::CountText(RewardType::RealLife, 5));
    EXPECT_NE(TextOf(room->rewards[1]->txtCount).find('5'), std::string::npos);
    EXPECT_EQ(TextOf(room->rewards[0]->txtTitle),
              GameText::GS("[PowerTransRewardUI.cb493f3d162e4fac52e57e550cc0fe49]"));
    EXPECT_NE(TextOf(room->m_PassedYearsText).find("2.5"), std::string::npos)
        << TextOf(room->m_PassedYearsText);
    EXPECT_FLOAT_EQ(room->m_PowerTransRoomCanvasGroup->alpha(), 1);
    EXPECT_FALSE(TimePaused()) << "the room keeps filling while open";
    // A year passing while it is open shows at once.
    player->PowerTransRoomAutoGetReward(1);
    // The total is now 3.5 x 61.5 = 215.25. No frames run between the gathering and this check, so
    // the text has to change within the call itself.
    EXPECT_EQ(TextOf(room->rewards[0]->txtCount), "X215");
    EXPECT_NE(TextOf(room->m_PassedYearsText).find("3.5"), std::string::npos);
}

TEST_F(PowerTransRoomTest, TheClaimToastsPaysAndShowsZeros) {
    player->PowerTransRoomAutoGetReward(2);  // 123 exp, 4 years
    PowerTransRoom* room = Open();
    ASSERT_NE(room, nullptr);
    toasts.clear();
    Tap(room->m_GetRewardButton->gameObject());
    ASSERT_EQ(toasts.size(), 1u);
    // The toast must name the amount that was paid, so the amount has to be taken before the claim
    // empties the room.
    EXPECT_NE(toasts[0].info.find("123"), std::string::npos) << toasts[0].info;
    EXPECT_FALSE(toasts[0].needNote);
    EXPECT_DOUBLE_EQ(player->Exp(), 123);
    EXPECT_DOUBLE_EQ(player->LifeTime(), 104);
    EXPECT_EQ(TextOf(room->rewards[0]->txtCount), "X0");
    EXPECT_NE(TextOf(room->m_PassedYearsText).find('0'), std::string::npos);
    EXPECT_TRUE(IsOpen());
}

TEST_F(PowerTransRoomTest, CloseAndTheBackKeyCloseAndLeaveTheEvents) {
    // The second pass reopens the form with the same player, so a listener left behind by the
    // first pass would still be counted in the second.
    for (bool back : {false, true}) {
        SCOPED_TRACE(back ? "back key" : "close");
        PowerTransRoom* room = Open();
        ASSERT_NE(room, nullptr);
        if (back)
            EXPECT_FALSE(gameMgr.ExitStack().PressBack()) << "it runs the form's action";
        else
            Tap(room->m_CloseButton->gameObject());
        Frames(5);
        EXPECT_FALSE(IsOpen());
        // The form is read after it has closed, so this relies on the form object outliving its
        // close; its list of rewards must be empty by then.
        EXPECT_TRUE(room->rewards.empty());
        // The player outlives the form. A listener left on either event would be called for a
        // closed form the next time the room gathers.
        EXPECT_EQ(player->OnPowerTransRoomGetExp.listenerCount(), 0);
        EXPECT_EQ(player->OnPowerTransRoomEffectYears.listenerCount(), 0);
    }
}

}  // namespace
}  // namespace power_room_tests
