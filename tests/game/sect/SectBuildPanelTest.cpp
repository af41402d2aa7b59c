// The sect's building panel: a leader's promotion reopens the stand-point choice, whose pick leads back to
// the donations; a member below the leader cannot promote; and a full note pad reads only the notes the
// sect holds (an older save keeps more cells than notes until its next trim).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/model/ConfigDataMgr.h"
#include "engine/core/GameObject.h"
#include "engine/io/Random.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/UIFormType.h"
#include "game/core/GameMgr.h"
#include "game/core/GameQueryContext.h"
#include "game/core/GeneralInfoLogic.h"
#include "game/player/PlayerLogic.h"
#include "game/sect/SectBuildPanel.h"
#include "game/sect/SectChallengePanel.h"
#include "game/sect/SectEventRecordPara.h"
#include "game/sect/SectLogic.h"
#include "game/sect/SectWnd.h"
#include "tests/game/mainui/ConfirmFormTest.h"
#include "tests/game/support/ShippedTables.h"

namespace dialog_tests {
namespace {

using Corvane::Framework::Runtime::HotFix::UI::UIFormType;
using Halvoran::ConfigDataMgr;
using Halvoran::PlayerLogic;
using Halvoran::SectBuildPanel;
using Halvoran::SectLogic;
using Halvoran::Config::SectLv;
using Halvoran::Config::SectPosition;
using Halvoran::Config::StandPoint;

// Area numbers that the tests compare with ShownArea().
constexpr int kStandPoint = 0, kDonate = 1, kPromote = 2;

// Fixture with one account, one player and one sect at grade Five. The tests change these models
// and read the result off the opened panel, so everything must be in place before Panel() is
// called.
class SectBuildPanelTest : public FormTest {
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(game_test_support::LoadShippedTables()); }
    static void TearDownTestSuite() { ConfigDataMgr::UnloadAll(); }

    void SetUp() override {
        FormTest::SetUp();
        UseShippedTemplates({"ui/SectBuildPanel.json", "ui/SectNoteCell.json"});
        // Random rolls start from the run's seed, so running again with the same seed repeats
        // them.
        engine::Random::InitState(testing_support::RunSeed());
        account = std::make_shared<Halvoran::GeneralInfoLogic>();
        Halvoran::GeneralInfoLogic::SetInstance(account);
        Halvoran::GameQueryContext::Install();
        player = std::make_shared<PlayerLogic>();
        // The player is made current before the sect is joined and before a form opens, because
        // panel code has no other way to reach him here: OpenForm() gets no player.
        PlayerLogic::SetCurrent(player);
        sect = std::make_shared<SectLogic>();
        sect->Init(false);
        sect->JoinOrDefect(true, *player);
        // Set after joining, so the tests start from Five whatever grade joining leaves behind.
        // The promotion test counts on going from Five to Four.
        sect->SetSectLv(SectLv::Five);
        Halvoran::SectWnd::RegisterType();
    }
    void TearDown() override {
        // Lets work that is still queued run out while the models exist, before the form base is
        // torn down.
        Frames(3);
        FormTest::TearDown();
    }

    // Opens the panel and gives it ten frames to settle. The pointer is returned unchecked, so
    // callers assert it before use.
    SectBuildPanel* Panel() {
        SectBuildPanel* panel = OpenForm<SectBuildPanel>();
        Frames(10);
        return panel;
    }

    std::shared_ptr<Halvoran::GeneralInfoLogic> account;
    std::shared_ptr<PlayerLogic> player;
    std::shared_ptr<SectLogic> sect;
};

TEST_F(SectBuildPanelTest, ALeadersPromotionOpensTheStandPointChoiceWhichLeadsBackToDonations) {
    player->SetSectPosition(SectPosition::SectLeader);
    // The details are set to exactly the amount the next grade asks for. That alone is enough for
    // CanPromote() and for the promotion area; the test never sets the flag itself.
    sect->SetSectDetails(SectLogic::GetUpGradeNextLevelDetails(SectLv::Five));
    SectBuildPanel* panel = Panel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->ShownArea(), kPromote);
    EXPECT_TRUE(sect->CanPromote());

    panel->Promotion();
    // Grades count down as the sect rises, so Five becomes Four. The sect's state is checked right
    // after the call, before a frame runs, while the area shown changes later and gets four
    // seconds.
    EXPECT_EQ(sect->SectLv(), SectLv::Four);
    EXPECT_EQ(sect->SectBuildPoints(), 3);
    EXPECT_FALSE(sect->UpGradeStandPointChoosed());
    Seconds(4);
    EXPECT_EQ(panel->ShownArea(), kStandPoint);

    // The pick marks the choice as made at once; the panel needs up to a second and a half more to
    // return to the donations.
    panel->DevelopStandPoint(StandPoint::Justice);
    EXPECT_TRUE(sect->UpGradeStandPointChoosed());
    Seconds(1.5);
    EXPECT_EQ(panel->ShownArea(), kDonate);
}

TEST_F(SectBuildPanelTest, AChallengeListBuiltAgainWhileItLoadsShowsOneList) {
    UseShippedTemplates({"ui/SectChallengePanel.json", "ui/SectPosLine.json", "ui/SectPositionUI.json"});
    sect->RebuildSectPositions();
    // Without holders the row counts below would be zero before and after, and the comparison
    // would prove nothing.
    ASSERT_FALSE(sect->SectPositionLogics().empty());
    auto* panel = OpenForm<Halvoran::SectChallengePanel>();
    ASSERT_NE(panel, nullptr);
    Frames(30);
    ASSERT_EQ(panel->sectPosLines.size(), 4u);
    // The rows are counted from the first finished build, so the test needs no fixed number of
    // holders.
    std::size_t rows = 0;
    for (const auto& [post, shown] : panel->sectPositionUis) rows += shown.size();
    // Two builds in one frame (a refresh right behind the opening's): the older one gives way.
    panel->CreateSectPosition(sect->SectPositionLogics());
    panel->CreateSectPosition(sect->SectPositionLogics());
    Frames(30);
    EXPECT_EQ(panel->sectPosLines.size(), 4u) << "one header a post";
    std::size_t again = 0;
    for (const auto& [post, shown] : panel->sectPositionUis) again += shown.size();
    EXPECT_EQ(again, rows);
    // Headers and rows are siblings under the content object. Counting its children catches an old
    // object that was dropped from the panel's lists but left in the scene.
    EXPECT_EQ(static_cast<std::size_t>(panel->m_SectPosContentRectTransform->gameObject()->childCount()),
              4 + rows)
        << "nothing of the older build is left";
}

TEST_F(SectBuildPanelTest, OnlyTheLeaderPromotes) {
    // The details are as full as in the leader's test, so the post is the difference that stops
    // the promotion.
    player->SetSectPosition(SectPosition::Elder);
    sect->SetSectDetails(SectLogic::GetUpGradeNextLevelDetails(SectLv::Five));
    SectBuildPanel* panel = Panel();
    ASSERT_NE(panel, nullptr);
    panel->Promotion();
    Seconds(1);
    EXPECT_EQ(sect->SectLv(), SectLv::Five);
    EXPECT_EQ(panel->ShownArea(), kPromote);
}

TEST_F(SectBuildPanelTest, AFullPadReadsOnlyTheNotesTheSectHolds) {
    // Pushed straight into the list, so nothing trims the thirty notes on the way in.
    for (int i = 0; i < 30; ++i) sect->SectNoteList().push_back("note " + std::to_string(i));
    SectBuildPanel* panel = Panel();
    ASSERT_NE(panel, nullptr);
    Frames(40);
    ASSERT_GE(panel->sectNoteCellList.size(), 25u);
    const size_t cells = panel->sectNoteCellList.size();

    // Replaces the notes behind the panel's back, leaving more cells than notes. The record is
    // added afterwards, so a refresh it causes already finds the three new notes.
    sect->SectNoteList().assign({"a", "b", "c"});
    sect->SectEventRecordList().Add(std::make_shared<Halvoran::SectEventRecordPara>(1));
    Frames(3);
    EXPECT_EQ(panel->sectNoteCellList.size(), cells);
    EXPECT_EQ(panel->sectNoteCellList[0]->Desc(), "a");
    EXPECT_EQ(panel->sectNoteCellList[2]->Desc(), "c");
    // Cells past the last note are neither cleared nor removed. With three notes, cells 0 to 2 are
    // rewritten and cell 3 keeps its earlier text. Reading a note for each cell would run past the
    // end of the list.
    EXPECT_EQ(panel->sectNoteCellList[3]->Desc(), "note 3");
}

}  // namespace
}  // namespace dialog_tests
