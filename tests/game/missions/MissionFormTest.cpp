// A mission's life on its widgets: started from its card, timed by its token at game speed, claimed from
// the finished token into the bag; a double tap, a short of harmonics and a full bag; a token gone while
// its clock waits.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "config/model/ConfigEnums.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/game/HtmlColor.h"
#include "game/common/GameText.h"
#include "game/core/GameMgr.h"
#include "game/core/GameMgrHooks.h"
#include "game/core/GeneralInfoLogic.h"
#include "game/missions/HarmonicsUI.h"
#include "game/missions/MissionLogic.h"
#include "game/missions/MissionUINew.h"
#include "game/player/PlayerLogic.h"
#include "tests/game/missions/MissionTestFixture.h"

namespace mission_tests {
namespace {

using Halvoran::GameMgr;
using Halvoran::GameText;
using Halvoran::HarmonicsUI;
using Halvoran::MissionUINew;
using Halvoran::Config::ItemType;

// The lead of the claim toast. The reward texts follow it, so tests compare the start of the toast
// or build the rest themselves.
constexpr const char* kGotLeadKey = "[MissionLogic.02574cf1bf7233a660821549d649fdf4]";
constexpr const char* kNoHarmonicsKey = "[MissionUINew.227abe6e7ec29aba8cbcfb2f0e93703c]";
constexpr const char* kBagShortKey = "[MissionUINew.2074aa31a19c54f3b8c2bc76d9d58b88]";

// Adds checks on what a player would see and own to the shared mission fixture, which supplies the
// cards, tokens, toasts and posted messages.
class MissionFormTest : public MissionTest {
protected:
    // A widget under a hidden parent counts as hidden. So does a null pointer, which means that
    // expecting false here does not prove the widget exists.
    static bool Shown(const engine::Component* c) { return c && c->gameObject()->activeInHierarchy(); }
    static bool Coloured(const engine::Text* text, const char* html) {
        return text->color() == Halvoran::HtmlColor::Get(html);
    }
    // Adds up the counts over all slots of the kind, since one material may be spread over
    // several. Empty slots count as nothing.
    int MaterialsInBag() {
        int n = 0;
        for (const auto& item : player->GotItems()[ItemType::Material]) n += item ? item->Count() : 0;
        return n;
    }
};

TEST_F(MissionFormTest, AMissionStartedFromItsCardRunsAtGameSpeedAndPaysIntoTheBag) {
    const auto start = engine::DateTime(2026, 5, 1, 8, 0, 0);
    // A clock that stands still lets the start stamp be compared exactly. The time is captured by
    // value, so the hook does not depend on this local.
    Halvoran::GameMgrHooks::networkNow = [start] { return start; };
    auto mission = Mission(Row(9001, 6, {Reward(RewardType::Money, 120)}, {Reward(RewardType::Material, 3)}));
    MissionUINew* card = Card(mission);
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(Shown(card->timeNeed));
    EXPECT_FALSE(Shown(card->btnGetReward));
    EXPECT_TRUE(Coloured(card->txtNeedCount, MissionUINew::kEnoughColor));
    EXPECT_EQ(card->txtTitle->text(), "试炼{9001}") << "doubled braces read as single ones";

    // Set before the tap, so the token's clock runs at double speed from its first tick.
    GameMgr::Instance()->SetCurSpeedUp(2);
    Tap(card->btnTitleBkg->gameObject());
    ASSERT_EQ(tokens.size(), 1u);
    EXPECT_TRUE(mission->IsDoing());
    EXPECT_EQ(player->CurDoingMissionCount(), 1);
    // Asserted before the lookup below, because operator[] on a map would add a missing entry and
    // hide that the mission was not recorded.
    ASSERT_TRUE(player->DoingMission().contains(9001));
    EXPECT_EQ(player->DoingMission()[9001], start) << "stamped by the clock the catch-up reads";
    EXPECT_FALSE(Shown(card->timeNeed));
    EXPECT_FALSE(Shown(card->txtNeedCount));
    EXPECT_TRUE(Shown(card->startTip));

    // Six ticks of one second at speed 2: finished after about three seconds, not before.
    HarmonicsUI* token = tokens.front();
    // At speed 2 a tick takes half a second. After 2.2 s four have run and 2 of the 6 seconds are
    // left. At 3.4 s the sixth has run, and the mission is finished.
    Seconds(2.2);
    EXPECT_FALSE(mission->IsFinished());
    EXPECT_FALSE(token->button->interactable());
    EXPECT_EQ(Posted("MissionWndFlyToReadyArea"), 0);
    Seconds(1.2);
    ASSERT_TRUE(mission->IsFinished());
    EXPECT_FALSE(mission->IsDoing());
    EXPECT_EQ(Posted("MissionWndFlyToReadyArea"), 1);
    EXPECT_EQ(Posted("ChangePanelShowTip"), 1);
    EXPECT_TRUE(token->button->interactable());
    EXPECT_TRUE(token->stopFly);
    EXPECT_EQ(token->transform()->localScale().x, 1) << "faces right in its ready slot";
    EXPECT_TRUE(token->rewardTip->activeSelf());
    EXPECT_FALSE(Shown(token->txtTime));
    EXPECT_TRUE(Shown(card->btnGetReward));
    // The bar goes on filling after the mission has finished, so it needs about another second
    // before it can be checked.
    Seconds(1.1);
    EXPECT_FLOAT_EQ(token->imgProcess->fillAmount(), 1);

    const double money = player->Money();
    // The finished token claims by itself: the tap pays both reward lists, takes the mission off
    // the player's books and removes its card and token.
    Tap(token->gameObject());
    EXPECT_DOUBLE_EQ(player->Money(), money + 120);
    EXPECT_EQ(MaterialsInBag(), 3);
    EXPECT_EQ(player->FinishMisCount(), 1);
    EXPECT_EQ(player->CurDoingMissionCount(), 0);
    EXPECT_TRUE(player->CurNormalMissionIds().empty());
    EXPECT_TRUE(player->DoingMission().empty());
    EXPECT_TRUE(cards.empty());
    EXPECT_TRUE(tokens.empty());
    ASSERT_FALSE(toasts.empty());
    // Searching backwards from position 0 can match only at the start, so this asks whether the
    // toast begins with the lead, whatever rewards follow.
    EXPECT_EQ(toasts.back().info.rfind(GameText::GS(kGotLeadKey), 0), 0u) << toasts.back().info;
    EXPECT_TRUE(toasts.back().needNote);
}

TEST_F(MissionFormTest, ASecondTapOnAStartedCardStartsNothing) {
    auto mission = Mission(Row(9002, 30, {Reward(RewardType::Money, 10)}));
    MissionUINew* card = Card(mission);
    ASSERT_NE(card, nullptr);
    // Both taps land before the token's clock has run its first step.
    card->btnTitleBkg->Press();
    // Press runs the handler at once, with no frame between the two calls. The mission must
    // therefore be marked as started within the first call, not on a later frame.
    card->btnTitleBkg->Press();
    Frames(2);
    // A third try, now that frames have run since the start. The count of one spawn message below
    // covers all three.
    Tap(card->btnTitleBkg->gameObject());
    EXPECT_EQ(Posted("MissionWndSpawnHarmonics"), 1);
    EXPECT_EQ(tokens.size(), 1u);
    EXPECT_EQ(player->CurDoingMissionCount(), 1);
}

TEST_F(MissionFormTest, TooFewFreeHarmonicsColourTheCostAndRefuseTheStart) {
    // One harmonic is busy and the mission costs 2, the last argument of Row. That is one too few,
    // and the single extra one given later makes it enough.
    player->SetCurDoingMissionCount(1);
    auto mission = Mission(Row(9003, 30, {Reward(RewardType::Money, 10)}, {}, 2));
    MissionUINew* card = Card(mission);
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(Coloured(card->txtNeedCount, MissionUINew::kShortColor));
    Tap(card->btnTitleBkg->gameObject());
    EXPECT_EQ(Posted("MissionWndSpawnHarmonics"), 0);
    EXPECT_FALSE(mission->IsDoing());
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0].info, GameText::GS(kNoHarmonicsKey));
    EXPECT_FALSE(toasts[0].needNote);
    // The account's extra harmonics count as free.
    account->SetExtraMisCanDoCount(1);
    // The card is asked to colour its cost again after the account's count has changed, so that
    // the label agrees with JudgeMissionCanDo.
    card->SetCanDoTip();
    EXPECT_TRUE(Coloured(card->txtNeedCount, MissionUINew::kEnoughColor));
    EXPECT_TRUE(mission->JudgeMissionCanDo());
}

TEST_F(MissionFormTest, AClaimShortOfBagRoomKeepsTheMissionFinishedAndUnpaid) {
    player->SetBagSlotCount(1);
    auto mission = Mission(Row(9004, 0.5f, {Reward(RewardType::Material, 1)},
                               {Reward(RewardType::Box, 1), Reward(RewardType::Money, 40)}));
    ASSERT_TRUE(mission->IsFinished()) << "a row shorter than a second is finished as it is made";
    // The material and the box need a slot each and the money needs none. That makes 2 against the
    // single slot given above, so the claim is refused.
    EXPECT_EQ(mission->RealItemRewardCount(), 2);
    MissionUINew* card = Card(mission);
    ASSERT_NE(card, nullptr);
    card->Load();
    EXPECT_TRUE(Shown(card->btnGetReward));
    EXPECT_FALSE(Shown(card->timeNeed));
    Tap(card->btnGetReward->gameObject());
    ASSERT_FALSE(toasts.empty());
    EXPECT_EQ(toasts.back().info, GameText::GS(kBagShortKey));
    // The refusal comes before anything is paid. The card stays and the mission stays finished, so
    // the same claim can be made again below.
    EXPECT_TRUE(mission->IsFinished());
    EXPECT_EQ(player->FinishMisCount(), 0);
    EXPECT_EQ(MaterialsInBag(), 0);
    EXPECT_EQ(cards.size(), 1u);
    EXPECT_EQ(Posted("MissionWndRemoveNewMission"), 0);

    // With room, the card's own button claims it once.
    player->SetBagSlotCount(4);
    Tap(card->btnGetReward->gameObject());
    EXPECT_EQ(player->FinishMisCount(), 1);
    EXPECT_EQ(MaterialsInBag(), 1);
    EXPECT_TRUE(cards.empty());
}

TEST_F(MissionFormTest, ATokenGoneWhileItsClockWaitsLeavesTheMissionAlone) {
    auto mission = Mission(Row(9005, 20, {Reward(RewardType::Money, 10)}));
    MissionUINew* card = Card(mission);
    ASSERT_NE(card, nullptr);
    Tap(card->btnTitleBkg->gameObject());
    ASSERT_EQ(tokens.size(), 1u);
    Seconds(2.5);
    const float left = mission->CurDuration();
    EXPECT_LT(left, 20);
    // The widget dies while its clock is between ticks. The list holds plain pointers, so it is
    // cleared as well.
    engine::GameObject::Destroy(tokens.front()->gameObject());
    tokens.clear();
    Seconds(3);
    // The token drives the countdown, so the time stops with it. An exact match shows that no tick
    // ran after the token was destroyed.
    EXPECT_FLOAT_EQ(mission->CurDuration(), left);
    EXPECT_FALSE(mission->IsFinished());
}

// A tick begun at a hundredth of the speed must not hold the mission once the speed is back up.
TEST_F(MissionFormTest, ATokensClockFollowsASpeedRaisedDuringItsWait) {
    auto mission = Mission(Row(9007, 20, {Reward(RewardType::Money, 10)}));
    MissionUINew* card = Card(mission);
    ASSERT_NE(card, nullptr);
    // At this speed a tick of one second would take 100 real seconds.
    GameMgr::Instance()->SetCurSpeedUp(0.01f);
    Tap(card->btnTitleBkg->gameObject());
    ASSERT_EQ(tokens.size(), 1u);
    // 2 s at a hundredth of the speed are 0.02 of a tick, so nothing has been taken off yet.
    Seconds(2);
    EXPECT_FLOAT_EQ(mission->CurDuration(), 20);
    GameMgr::Instance()->SetCurSpeedUp(1);
    // The wait has to look at the speed as it goes. At speed 1 the rest of the tick, 0.98 s, fits
    // into 1.1 s, so 20 becomes 19. A wait fixed at the start would need some 98 s more.
    Seconds(1.1);
    EXPECT_FLOAT_EQ(mission->CurDuration(), 19);
}

TEST_F(MissionFormTest, ATokenOfAMissionWithoutRunningTimeShowsAFullBarAndIsReadyAtTheFirstTick) {
    auto mission = Mission(Row(9006, 0.5f, {Reward(RewardType::Money, 10)}));
    // A limit of zero leaves no running time to take a share of, and the bar still has to end up
    // full.
    mission->SetDurationLimit(0);
    engine::GameObject* go = Instantiate(HarmonicsUI::kTemplateName);
    ASSERT_NE(go, nullptr);
    // The token is built straight from its template without a card, so only Init ties it to the
    // mission.
    auto* token = go->AddComponent<HarmonicsUI>();
    token->Init(mission);
    Frames(2);
    EXPECT_FALSE(mission->IsFinished()) << "the clock's start clears the flag";
    Seconds(1.2);
    EXPECT_TRUE(mission->IsFinished());
    EXPECT_EQ(Posted("MissionWndFlyToReadyArea"), 1);
    Seconds(1.1);
    EXPECT_FLOAT_EQ(token->imgProcess->fillAmount(), 1);
}

TEST_F(MissionFormTest, AFullBagRefusesTheTokensClaimWithItsOwnToast) {
    player->SetBagSlotCount(0);
    // The reward is money, which needs no slot, and yet the claim is refused. The token checks for
    // a full bag itself, whatever the mission pays.
    auto mission = Mission(Row(9007, 0.5f, {Reward(RewardType::Money, 10)}));
    engine::GameObject* go = Instantiate(HarmonicsUI::kTemplateName);
    ASSERT_NE(go, nullptr);
    auto* token = go->AddComponent<HarmonicsUI>();
    token->Init(mission);
    Seconds(1.2);
    ASSERT_TRUE(token->button->interactable());
    token->button->Press();
    // The token refuses before it posts the claim, so the message is never sent.
    EXPECT_EQ(Posted("MissionWndGetMissionReward"), 0);
    ASSERT_FALSE(toasts.empty());
    EXPECT_EQ(toasts.back().info, GameText::GS("[HarmonicsUI.c5cc5e9959673f107bd1d459ded45fac]"));
}

}  // namespace
}  // namespace mission_tests
