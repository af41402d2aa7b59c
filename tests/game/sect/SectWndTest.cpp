// The sect window: the search gives five candidates kept among the saved ones, a renown refresh pays 100
// and replaces them (the old ones leave the save too) or tells the player it is short, a reopened window
// restores the saved candidates without drawing new ones, joining shows the inside face with the sect, a
// sect mission's token counts its cost once and gives it back on the claim, the ready slots line up, and a
// facility stored above the top level is shown and kept at it.
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "config/model/ConfigDataMgr.h"
#include "config/tables/MissionConfig.h"
#include "config/tables/MissionData.h"
#include "engine/core/GameObject.h"
#include "engine/io/Random.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ui/UIFormType.h"
#include "game/core/GameMgr.h"
#include "game/core/GameQueryContext.h"
#include "game/core/GeneralInfoLogic.h"
#include "game/missions/HarmonicsUI.h"
#include "game/missions/MissionLogic.h"
#include "game/player/PlayerLogic.h"
#include "game/sect/PreviousSectUI.h"
#include "game/sect/SectFacilityLogic.h"
#include "game/sect/SectLogic.h"
#include "game/sect/SectUIParam.h"
#include "game/sect/SectWnd.h"
#include "tests/game/mainui/ConfirmFormTest.h"
#include "tests/game/support/ShippedTables.h"

namespace dialog_tests {
namespace {

using Corvane::Framework::Runtime::HotFix::UI::UIFormType;
using Halvoran::ConfigDataMgr;
using Halvoran::GameMgr;
using Halvoran::PlayerLogic;
using Halvoran::SectLogic;
using Halvoran::SectWnd;
using Halvoran::Config::StandPoint;

// Each test starts with a new account and a new current player, so saved candidates and missions
// cannot leak from one test to the next. The config tables are shared by the whole suite and must
// be treated as read only.
class SectWndTest : public FormTest {
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(game_test_support::LoadShippedTables()); }
    static void TearDownTestSuite() { ConfigDataMgr::UnloadAll(); }

    void SetUp() override {
        FormTest::SetUp();
        UseShippedTemplates({"ui/SectWnd.json", "ui/PreviousSectUI.json", "ui/HarmonicsUI.json"});
        engine::Random::InitState(testing_support::RunSeed());
        account = std::make_shared<Halvoran::GeneralInfoLogic>();
        Halvoran::GeneralInfoLogic::SetInstance(account);
        Halvoran::GameQueryContext::Install();
        GameMgr::Instance()->SetCurSpeedUp(1);
        player = std::make_shared<PlayerLogic>();
        player->SetHighLv(20);
        player->SetMissionCanDo(3);
        PlayerLogic::SetCurrent(player);
        SectWnd::RegisterType();
    }
    void TearDown() override {
        Frames(3);
        FormTest::TearDown();
    }

    // Lets ten frames pass so that the window has settled before a test looks at it. The result
    // can be null, so callers assert on it first.
    SectWnd* Window() {
        SectWnd* wnd = OpenForm<SectWnd>();
        Frames(10);
        return wnd;
    }
    // Opens the window and runs the search, then waits until the candidate rows have appeared. A
    // null window is passed on for the test to report.
    SectWnd* Searched() {
        SectWnd* wnd = Window();
        if (!wnd) return nullptr;
        wnd->FoundSect();
        Frames(12);
        return wnd;
    }
    // Returns the sects in the order the player holds them. Comparing this with Shown compares
    // pointers, so equality means the same objects in the same order, not just sects that look
    // alike.
    std::vector<std::shared_ptr<SectLogic>> Saved() const {
        std::vector<std::shared_ptr<SectLogic>> out;
        for (const auto& entry : player->SectUIParams()) out.push_back(entry->Logic());
        return out;
    }
    std::vector<std::shared_ptr<SectLogic>> Shown(const SectWnd& wnd) const {
        std::vector<std::shared_ptr<SectLogic>> out;
        for (auto* row : wnd.previousSectUIs) out.push_back(row->Logic());
        return out;
    }

    std::shared_ptr<Halvoran::GeneralInfoLogic> account;
    std::shared_ptr<PlayerLogic> player;
};

TEST_F(SectWndTest, TheSearchGivesFiveCandidatesKeptAmongTheSavedOnes) {
    SectWnd* wnd = Searched();
    ASSERT_NE(wnd, nullptr);
    ASSERT_EQ(wnd->previousSectUIs.size(), 5u);
    EXPECT_EQ(Saved(), Shown(*wnd));
    EXPECT_TRUE(wnd->isInChooseSect);
    for (auto* row : wnd->previousSectUIs) EXPECT_FALSE(row->Logic()->Description().empty());
    EXPECT_EQ(wnd->previousSectUIs[0]->gameObject()->name(), "Sect0");
}

// Tests both sides of the price: 99 renown is refused with one toast and no change, while 100 is
// accepted and leaves exactly 0.
TEST_F(SectWndTest, ARenownRefreshPaysAHundredAndReplacesTheCandidatesInTheSaveToo) {
    SectWnd* wnd = Searched();
    ASSERT_NE(wnd, nullptr);
    const auto before = Shown(*wnd);
    player->SetRenown(99);
    toasts.clear();
    ui->SendUIMessage("SectWndRefreshSectByRenown", {});
    Frames(12);
    EXPECT_EQ(toasts.size(), 1u) << "short of renown";
    EXPECT_EQ(player->Renown(), 99);
    EXPECT_EQ(Shown(*wnd), before);

    player->SetRenown(100);
    ui->SendUIMessage("SectWndRefreshSectByRenown", {});
    Frames(12);
    EXPECT_EQ(player->Renown(), 0);
    ASSERT_EQ(wnd->previousSectUIs.size(), 5u);
    // The old list still owns its sects, so their addresses cannot be reused, and a count of 0
    // proves that each shown candidate is a new object.
    for (const auto& sect : Shown(*wnd)) EXPECT_EQ(std::count(before.begin(), before.end(), sect), 0);
    EXPECT_EQ(Saved(), Shown(*wnd)) << "the replaced candidates are not kept for the next start";
}

TEST_F(SectWndTest, ASecondWindowRestoresTheSavedCandidatesWithoutDrawingNewOnes) {
    SectWnd* wnd = Searched();
    ASSERT_NE(wnd, nullptr);
    const auto saved = Saved();
    // The next start: a new window over the same life.
    ui->Release<SectWnd>();
    // Only the window is released. The player and the saved candidates live on, so the next window
    // has something to restore.
    Frames(2);
    wnd = Window();
    ASSERT_NE(wnd, nullptr);
    EXPECT_TRUE(wnd->isInChooseSect);
    EXPECT_EQ(Shown(*wnd), saved);
    EXPECT_EQ(Saved(), saved);
}

TEST_F(SectWndTest, JoiningShowsTheInsideFaceWithTheSect) {
    // A player of the middle way suits every sect.
    auto& dic = player->StandPointDic();
    // The stand point is derived from these three shares. With all of them at 0 it comes out as
    // Normal, which the assertion confirms before the join relies on it.
    dic[StandPoint::Justice] = 0;
    dic[StandPoint::Normal] = 0;
    dic[StandPoint::Evil] = 0;
    ASSERT_EQ(player->GetCurStandPoint(nullptr), StandPoint::Normal);
    SectWnd* wnd = Searched();
    ASSERT_NE(wnd, nullptr);
    Halvoran::PreviousSectUI* row = wnd->previousSectUIs[0];
    // Taken before joining, because joining empties the saved candidates and the row may not
    // outlive them.
    const std::shared_ptr<SectLogic> sect = row->Logic();
    row->JoinIn();
    Frames(3);
    ASSERT_EQ(player->SectLogic(), sect);
    EXPECT_TRUE(wnd->m_InSect->gameObject()->activeSelf());
    EXPECT_FALSE(wnd->m_OutSect->gameObject()->activeSelf());
    EXPECT_EQ(wnd->m_NameText->text(), sect->Name());
    EXPECT_EQ(wnd->m_BuffInfoText->text(), sect->GetSectEntryInfo());
    EXPECT_TRUE(player->SectUIParams().empty());
}

TEST_F(SectWndTest, ASectMissionTokenCountsItsCostOnceAndGivesItBackOnTheClaim) {
    SectWnd* wnd = Window();
    ASSERT_NE(wnd, nullptr);
    auto row = ConfigDataMgr::GetMissionConfig(Halvoran::Config::MissionType::Sect)->BaseItemList.front();
    auto mission = std::make_shared<Halvoran::MissionLogic>();
    mission->Init(*row, Halvoran::Config::MissionType::Sect);
    player->AddMission(mission->Id(), false);
    ui->SendUIMessage("SectWndSpawnHarmonics", std::any(mission));
    Frames(3);
    ASSERT_EQ(wnd->curHarmonicsUis.size(), 1u);
    // Both adding the mission and spawning its token could count the cost. The total must equal
    // the mission's need, not twice that, and must fall back to 0 when the token is removed.
    EXPECT_EQ(player->CurDoingMissionCount(), mission->NeedHarmonicCount());
    EXPECT_TRUE(player->DoingSectMission().contains(mission->Id()));
    ui->SendUIMessage("SectWndRemoveReadyTrans", std::any(mission));
    Frames(2);
    EXPECT_TRUE(wnd->curHarmonicsUis.empty());
    EXPECT_EQ(player->CurDoingMissionCount(), 0);
    EXPECT_FALSE(player->DoingSectMission().contains(mission->Id()));
}

TEST_F(SectWndTest, FinishedTokensStandInTheirReadySlots) {
    // Slots start at -230 and lie 170 apart, so the next two are -60 and 110. The last case lists
    // the taken slots out of order to show that the first free one is found whatever their order.
    EXPECT_EQ(SectWnd::FreeReadyX({}), -230);
    EXPECT_EQ(SectWnd::FreeReadyX({-230}), -60);
    EXPECT_EQ(SectWnd::FreeReadyX({-60, -230}), 110);
}

TEST_F(SectWndTest, AFacilityStoredAboveTheTopLevelIsShownAndKeptAtIt) {
    SectWnd* wnd = Window();
    ASSERT_NE(wnd, nullptr);
    auto facility =
        std::make_shared<Halvoran::SectFacilityLogic>(5, Halvoran::Config::SectFacilityType::SectMissionHall);
    // The refresh does more than draw: it writes the capped level back, so the facility passed in
    // with level 5 holds 4 afterwards.
    wnd->RefreshSectLvByPara(facility);
    EXPECT_EQ(facility->Level(), 4);
    EXPECT_EQ(wnd->m_MissionLvText->text(), facility->LevelDesc());
}

// A saved contribution with a fraction, as a save written before the setter rounded could hold.
struct FractionalContribution : PlayerLogic {
    // Writes the field directly, because the setter would round 12.2 up to 13 and no fraction
    // would be left to display.
    void Store(double v) { sectContribution = v; }
};

TEST_F(SectWndTest, TheContributionIsShownRoundedNotCut) {
    auto fractional = std::make_shared<FractionalContribution>();
    fractional->SetHighLv(20);
    PlayerLogic::SetCurrent(fractional);
    SectWnd* wnd = Window();
    ASSERT_NE(wnd, nullptr);
    const std::string label = wnd->m_ContributionText->text();
    // A new player's contribution is 0, so the label ends in that single digit. Cutting it off
    // leaves the wording before the number, whatever the text table holds.
    ASSERT_EQ(label.substr(label.size() - 1), "0");
    const std::string prefix = label.substr(0, label.size() - 1);
    // The three values tell rounding to the nearest from the alternatives. Cutting would show 12
    // for 12.7 and 99 for 99.5, and rounding up would show 13 for 12.2.
    for (auto [stored, shown] : {std::pair{12.7, "13"}, std::pair{12.2, "12"}, std::pair{99.5, "100"}}) {
        fractional->Store(stored);
        wnd->RefreshContribution();
        EXPECT_EQ(wnd->m_ContributionText->text(), prefix + shown) << stored;
    }
    // The same 12.2 that was displayed as 12 when stored raw becomes 13 here, since the setter
    // rounds up before storing. RefreshContribution is not called, so the new text must come from
    // the setter's own event.
    fractional->SetSectContribution(12.2);
    EXPECT_EQ(fractional->SectContribution(), 13) << "the setter rounds up";
    EXPECT_EQ(wnd->m_ContributionText->text(), prefix + "13") << "the change event refreshes the text";
}

}  // namespace
}  // namespace dialog_tests
