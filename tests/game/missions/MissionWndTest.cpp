// The mission board: saved missions come back as cards with their tokens and costs (a running sect
// mission is handed to the sect window, which counts it), time spent closed is taken off once however
// often the catch-up runs (the first when the card is made), batches drawn at once never put one row on the
// board twice (nor a card without its id), a refresh keeps what runs, the free harmonics read as the model
// holds them, the ready slots line up, leaving the sect drops its missions and frees their harmonics, a rush
// job holds the count-down for its 90 ticks, and the refresh by video fails at once with its toast.
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "config/model/ConfigDataMgr.h"
#include "config/tables/MissionConfig.h"
#include "engine/core/GameObject.h"
#include "engine/io/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/ui/MessageReceiver.h"
#include "framework/ui/UIFormType.h"
#include "game/ads/ADPanel.h"
#include "game/common/GameText.h"
#include "game/core/GameMgr.h"
#include "game/core/GameMgrHooks.h"
#include "game/core/GameQueryContext.h"
#include "game/core/GeneralInfoLogic.h"
#include "game/missions/HarmonicsUI.h"
#include "game/missions/MissionLogic.h"
#include "game/missions/MissionUINew.h"
#include "game/missions/MissionWnd.h"
#include "game/missions/RushJobUI.h"
#include "game/player/PlayerLogic.h"
#include "game/sect/SectLogic.h"
#include "tests/game/mainui/ConfirmFormTest.h"
#include "tests/game/support/MessageSpy.h"
#include "tests/game/support/ShippedTables.h"

namespace dialog_tests {
namespace {

using Corvane::Framework::Runtime::HotFix::UI::MessageReceiver;
using Corvane::Framework::Runtime::HotFix::UI::UIFormType;
using Halvoran::ConfigDataMgr;
using Halvoran::GameMgr;
using Halvoran::MissionLogic;
using Halvoran::MissionUINew;
using Halvoran::MissionWnd;
using Halvoran::PlayerLogic;
using Halvoran::Config::MissionData;
using Halvoran::Config::MissionType;

const engine::DateTime kStart = engine::DateTime::UtcNow();

class MissionWndTest : public FormTest {
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(game_test_support::LoadShippedTables()); }
    static void TearDownTestSuite() { ConfigDataMgr::UnloadAll(); }

    void SetUp() override {
        FormTest::SetUp();
        UseShippedTemplates({"ui/MissionWnd.json", "ui/MissionUI.json", "ui/HarmonicsUI.json",
                             "ui/RushJobUI.json", "ui/ADPanel.json"});
        engine::Random::InitState(testing_support::RunSeed());
        account = std::make_shared<Halvoran::GeneralInfoLogic>();
        Halvoran::GeneralInfoLogic::SetInstance(account);
        Halvoran::GameQueryContext::Install();
        GameMgr::Instance()->SetCurSpeedUp(1);
        Halvoran::GameMgrHooks::networkNow = [] { return kStart; };
        player = std::make_shared<PlayerLogic>();
        player->SetMissionCanDo(3);
        PlayerLogic::SetCurrent(player);
        MissionWnd::RegisterType();
        Halvoran::ADPanel::RegisterType();
        sectSpawned.Listen({"SectWndSpawnHarmonics"}, ui.get());
        // Only the tests' own rows, so what a draw can give is known.
        for (MissionType type : {MissionType::Normal, MissionType::Sect}) {
            auto& rows = ConfigDataMgr::GetMissionConfig(type)->BaseItemList;
            shipped_.emplace_back(type, rows);
            rows.clear();
        }
    }
    void TearDown() override {
        Frames(3);
        for (auto& [type, rows] : shipped_) ConfigDataMgr::GetMissionConfig(type)->BaseItemList = rows;
        FormTest::TearDown();
    }

    std::shared_ptr<MissionData> Row(int id, float duration, bool sect = false, int cost = 1) {
        auto row = std::make_shared<MissionData>();
        row->Id = id;
        row->Name = "差事" + std::to_string(id);
        row->Description = "测试用的差事";
        row->MissionStandPoint = Halvoran::Config::StandPoint::Normal;
        row->MaxLv = 20;
        row->MissionType = sect ? MissionType::Sect : MissionType::Normal;
        row->Duration = duration;
        row->NeedHarmonicCount = cost;
        ConfigDataMgr::GetMissionConfig(row->MissionType)->BaseItemList.push_back(row);
        return row;
    }

    // A saved life's missions: offered ids, and the running ones with their starts.
    void Saved(MissionType type, std::vector<int> offered,
               std::vector<std::pair<int, engine::DateTime>> running) {
        auto& ids = type == MissionType::Sect ? player->CurSectMissionIds() : player->CurNormalMissionIds();
        auto& doing = type == MissionType::Sect ? player->DoingSectMission() : player->DoingMission();
        for (int id : offered) ids.push_back(id);
        for (auto& [id, start] : running) {
            ids.push_back(id);
            doing[id] = start;
        }
        player->SetNeedLoadMission(true);
    }

    MissionWnd* Board() {
        MissionWnd* board = OpenForm<MissionWnd>(std::any(true));
        Frames(10);
        return board;
    }

    static MissionUINew* CardOf(const std::vector<MissionUINew*>& cards, int id) {
        for (MissionUINew* card : cards)
            if (card && card->Logic() && card->Logic()->Id() == id) return card;
        return nullptr;
    }

    std::shared_ptr<Halvoran::GeneralInfoLogic> account;
    std::shared_ptr<PlayerLogic> player;
    game_test_support::MessageSpy<std::shared_ptr<MissionLogic>> sectSpawned;

private:
    std::vector<std::pair<MissionType, std::vector<std::shared_ptr<MissionData>>>> shipped_;
};

TEST_F(MissionWndTest, ASavedLifeGetsItsCardsTokensAndCostsBackAndTheSectWindowCountsSectMissions) {
    Row(9001, 600);
    Row(9002, 600, false, 2);
    Row(9101, 600, true, 1);
    player->SetSectLogic(std::make_shared<Halvoran::SectLogic>());
    Saved(MissionType::Normal, {9001}, {{9002, kStart}});
    Saved(MissionType::Sect, {}, {{9101, kStart}});
    MissionWnd* board = Board();
    ASSERT_NE(board, nullptr);
    EXPECT_FALSE(player->NeedLoadMission());
    ASSERT_EQ(board->normalMissions.size(), 2u);
    ASSERT_EQ(board->sectMissions.size(), 1u);
    ASSERT_EQ(board->curHarmonicsUis.size(), 1u) << "the running normal mission's token";
    EXPECT_EQ(board->curHarmonicsUis[0]->Logic()->Id(), 9002);
    // The board counts its own running mission; the running sect mission goes to the sect window, which
    // makes its token and counts its cost there, so it is counted once.
    EXPECT_EQ(player->CurDoingMissionCount(), 2);
    ASSERT_EQ(sectSpawned.size(), 1u);
    EXPECT_EQ(sectSpawned[0]->Id(), 9101);
    EXPECT_TRUE(sectSpawned[0]->IsDoing());
    EXPECT_EQ(player->DoingMission().at(9002), kStart) << "the start stamp is kept";
    EXPECT_EQ(board->m_SectMissionButton->gameObject()->activeSelf(), true);
}

TEST_F(MissionWndTest, TimeSpentClosedIsTakenOffOnceHoweverOftenTheCatchUpRuns) {
    Row(9001, 300);
    Saved(MissionType::Normal, {}, {{9001, kStart}});
    MissionWnd* board = Board();
    ASSERT_NE(board, nullptr);
    MissionUINew* card = CardOf(board->normalMissions, 9001);
    ASSERT_NE(card, nullptr);
    const float before = card->Logic()->CurDuration();
    EXPECT_GT(before, 299);
    GameMgr::Instance()->SetLoadMissionHelpDate(kStart.AddSeconds(100));
    // The offline reward and every later return to the game run the catch-up.
    for (int i = 0; i < 3; ++i) ui->SendUIMessage("MissionWndDealMissionPassed", {});
    EXPECT_NEAR(card->Logic()->CurDuration(), 200, 1);
    // More time passes while the game is closed again: only the new part is taken.
    GameMgr::Instance()->SetLoadMissionHelpDate(kStart.AddSeconds(250));
    ui->SendUIMessage("MissionWndDealMissionPassed", {});
    ui->SendUIMessage("MissionWndDealMissionPassed", {});
    EXPECT_NEAR(card->Logic()->CurDuration(), 50, 1);
    GameMgr::Instance()->SetLoadMissionHelpDate(kStart.AddSeconds(400));
    ui->SendUIMessage("MissionWndDealMissionPassed", {});
    EXPECT_TRUE(card->Logic()->IsFinished());
}

TEST_F(MissionWndTest, ASavedRunningMissionComesBackLessTheTimeSinceItsStartWithoutWaitingForTheReward) {
    // No offline reward comes when no time server answers; the clock that stamped the starts reads them.
    Row(9001, 300);
    Row(9002, 300);
    Row(9101, 300, true);
    player->SetSectLogic(std::make_shared<Halvoran::SectLogic>());
    Saved(MissionType::Normal, {}, {{9001, kStart.AddSeconds(-100)}, {9002, kStart.AddSeconds(-400)}});
    Saved(MissionType::Sect, {}, {{9101, kStart.AddSeconds(-100)}});
    MissionWnd* board = Board();
    ASSERT_NE(board, nullptr);
    MissionUINew* running = CardOf(board->normalMissions, 9001);
    MissionUINew* over = CardOf(board->normalMissions, 9002);
    ASSERT_TRUE(running && over);
    EXPECT_NEAR(running->Logic()->CurDuration(), 200, 1);
    EXPECT_FALSE(running->Logic()->IsFinished());
    EXPECT_LT(over->Logic()->CurDuration(), 1) << "its whole time passed while the game was closed";
    ASSERT_EQ(sectSpawned.size(), 1u);
    EXPECT_NEAR(sectSpawned[0]->CurDuration(), 200, 1);
    // A reward granted at the same moment afterwards takes nothing more.
    GameMgr::Instance()->SetLoadMissionHelpDate(kStart);
    ui->SendUIMessage("MissionWndDealMissionPassed", {});
    EXPECT_NEAR(running->Logic()->CurDuration(), 200, 1);
    EXPECT_NEAR(sectSpawned[0]->CurDuration(), 200, 1);
    // The token's clock starts by clearing the flag, as for a row without running time: the first tick
    // finishes it.
    Seconds(1.2);
    EXPECT_TRUE(over->Logic()->IsFinished());
    EXPECT_FALSE(running->Logic()->IsFinished());
}

TEST_F(MissionWndTest, BatchesDrawnAtOnceNeverPutOneRowOnTheBoardTwice) {
    Row(9101, 300, true);
    Row(9102, 300, true);
    player->SetSectLogic(std::make_shared<Halvoran::SectLogic>());
    player->SetSectMissionReserve(2);
    MissionWnd* board = Board();
    ASSERT_NE(board, nullptr);
    // Joining a sect asks for its missions twice in one frame (the join and the mission hall's level),
    // and the refresh may fall in the same frame: three batches draw at the same time.
    ui->SendUIMessage("MissionWndRefreshMissionByType", std::any(MissionType::Sect));
    ui->SendUIMessage("MissionWndRefreshMissionByType", std::any(MissionType::Sect));
    ui->SendUIMessage("MissionWndRefreshMission", {});
    Frames(10);
    std::vector<int32_t> ids = player->CurSectMissionIds();
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (std::vector<int32_t>{9101, 9102}));
    ASSERT_EQ(board->sectMissions.size(), 2u);
    EXPECT_NE(board->sectMissions[0]->Logic()->Id(), board->sectMissions[1]->Logic()->Id());
}

TEST_F(MissionWndTest, ARefreshKeepsRunningAndFinishedMissionsAndAddsTheReserve) {
    for (int id = 9001; id <= 9006; ++id) Row(id, 300);
    player->SetMissionReserve(2);
    Saved(MissionType::Normal, {9001}, {{9002, kStart}, {9003, kStart.AddSeconds(-1000)}});
    MissionWnd* board = Board();
    ASSERT_NE(board, nullptr);
    GameMgr::Instance()->SetLoadMissionHelpDate(kStart);
    ui->SendUIMessage("MissionWndDealMissionPassed", {});
    Seconds(1.2);
    ASSERT_NE(CardOf(board->normalMissions, 9003), nullptr);
    EXPECT_TRUE(CardOf(board->normalMissions, 9003)->Logic()->IsFinished());
    ASSERT_NE(CardOf(board->normalMissions, 9001), nullptr);
    const std::shared_ptr<MissionLogic> offered = CardOf(board->normalMissions, 9001)->Logic();
    ui->SendUIMessage("MissionWndRefreshMission", {});
    Frames(10);
    auto& ids = player->CurNormalMissionIds();
    EXPECT_TRUE(std::none_of(board->normalMissions.begin(), board->normalMissions.end(),
                             [&](MissionUINew* c) { return c->Logic() == offered; }))
        << "the offer that did not run is dropped";
    EXPECT_EQ(board->normalMissions.size(), 4u);
    EXPECT_EQ(ids.size(), 4u);
    EXPECT_NE(CardOf(board->normalMissions, 9002), nullptr);
    EXPECT_NE(CardOf(board->normalMissions, 9003), nullptr);
    std::vector<int32_t> sorted = ids;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end());
    EXPECT_TRUE(player->SectMissionReserve() > 0 && board->sectMissions.empty())
        << "no sect, no sect missions";
}

TEST_F(MissionWndTest, TheFreeHarmonicsReadAsTheModelHoldsThem) {
    MissionWnd* board = Board();
    ASSERT_NE(board, nullptr);
    struct Case {
        int canDo, doing;
        std::string tail;
    };
    for (const Case& c : {Case{2, 2, "<color=#FF6161>0</color>/2"}, Case{3, 1, "2/3"}}) {
        player->SetMissionCanDo(c.canDo);
        player->SetCurDoingMissionCount(c.doing);
        const std::string shown = board->m_CanDoNumText->text();
        ASSERT_GE(shown.size(), c.tail.size());
        EXPECT_EQ(shown.substr(shown.size() - c.tail.size()), c.tail);
    }
}

TEST_F(MissionWndTest, FinishedTokensTakeTheFirstFreeReadySlot) {
    EXPECT_EQ(MissionWnd::FreeReadyX({}), -300);
    EXPECT_EQ(MissionWnd::FreeReadyX({-300}), -100);
    EXPECT_EQ(MissionWnd::FreeReadyX({-100, -300}), 100);
    // The middle one claimed: the next takes its place.
    EXPECT_EQ(MissionWnd::FreeReadyX({-300, 100}), -100);
}

TEST_F(MissionWndTest, LeavingTheSectDropsItsMissionsAndFreesTheirHarmonics) {
    Row(9001, 300);
    Row(9101, 300, true, 2);
    Row(9102, 300, true, 1);
    player->SetSectLogic(std::make_shared<Halvoran::SectLogic>());
    Saved(MissionType::Normal, {}, {{9001, kStart}});
    Saved(MissionType::Sect, {9102}, {{9101, kStart}});
    MissionWnd* board = Board();
    ASSERT_NE(board, nullptr);
    // What the sect window does with the running sect mission.
    player->DoMission(9101, false, 2);
    EXPECT_EQ(player->CurDoingMissionCount(), 3);
    ui->SendUIMessage("MissionWndHideSectBtnOnDefect", {});
    EXPECT_FALSE(board->m_SectMissionButton->gameObject()->activeSelf());
    ui->SendUIMessage("MissionWndClearSectMissionOnDefect", {});
    Frames(2);
    EXPECT_TRUE(board->sectMissions.empty());
    EXPECT_TRUE(player->CurSectMissionIds().empty());
    EXPECT_TRUE(player->DoingSectMission().empty());
    EXPECT_EQ(player->CurDoingMissionCount(), 1) << "only the normal mission still holds harmonics";
    EXPECT_EQ(board->normalMissions.size(), 1u);
}

TEST_F(MissionWndTest, ARushJobHoldsTheCountDownAndLeavesWithTheRushTabAfterNinetyTicks) {
    MissionWnd* board = Board();
    ASSERT_NE(board, nullptr);
    GameMgr::Inited = true;
    board->CreateRushJob().Forget();
    Frames(3);
    ASSERT_EQ(board->rushJobList.size(), 1u);
    EXPECT_TRUE(board->m_RushMissionButton->gameObject()->activeSelf());
    EXPECT_NE(board->rushJobList[0]->CurType(), Halvoran::Config::RushJobType::Inspiration)
        << "never the type of the last job";
    board->ChangeBtnState(MissionType::RushJob);
    float cd = 0;
    EXPECT_FALSE(board->StepRushCd(cd)) << "no new job while one is on the board";
    EXPECT_EQ(cd, 0);
    for (int tick = 0; tick < 89; ++tick) board->RefreshRushJobTime();
    EXPECT_EQ(board->rushJobList.size(), 1u);
    board->RefreshRushJobTime();
    Frames(2);
    EXPECT_TRUE(board->rushJobList.empty());
    EXPECT_FALSE(board->m_RushMissionButton->gameObject()->activeSelf());
    EXPECT_EQ(board->curMissionType, MissionType::Normal) << "the board goes back to the normal tab";
    EXPECT_TRUE(board->StepRushCd(cd)) << "the count-down runs again";
}

TEST_F(MissionWndTest, TheRefreshByVideoIsOfferedAndItsFailedVideoLeavesTheOfferWithItsToast) {
    Row(9001, 300);
    MissionWnd* board = Board();
    ASSERT_NE(board, nullptr);
    const std::vector<int32_t> before = player->CurNormalMissionIds();
    toasts.clear();
    Tap(board->m_ADRefreshButton->gameObject());
    Frames(5);
    auto* offer = ui->Get<Halvoran::ADPanel>();
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->m_InfoText->text(), "观看一段视频，可刷新全部任务");
    offer->m_ConfirmButton->Press();
    Frames(2);
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0].info, Halvoran::GameText::GS(Halvoran::ADPanel::kFailedKey));
    EXPECT_NE(ui->Get<Halvoran::ADPanel>(), nullptr) << "the offer stays for another try";
    offer->m_CancelButton->Press();
    Frames(2);
    EXPECT_EQ(ui->Get<Halvoran::ADPanel>(), nullptr);
    EXPECT_EQ(player->CurNormalMissionIds(), before);
    EXPECT_EQ(board->normalMissions.size(), 1u);
}

}  // namespace
}  // namespace dialog_tests
