// The learnt-arts panel inside the shipped practice window: a study from its button through the study
// form and the learn-book animation, the rows and the art view against the model, forgetting, and the
// study form's refusals, and the offering guide that a third art brings.
#include <gtest/gtest.h>

#include <any>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "config/model/ConfigDataMgr.h"
#include "config/model/ConfigEnums.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/Paths.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ui/UIFormType.h"
#include "framework/ui/game/IGameMgr.h"
#include "game/core/GameMgr.h"
#include "game/core/GameQueryContext.h"
#include "game/core/GeneralInfoLogic.h"
#include "game/cultivation/GotXinfaPanel.h"
#include "game/cultivation/LearnPara.h"
#include "game/cultivation/LearnXinfaPanel.h"
#include "game/cultivation/PracticeWnd.h"
#include "game/cultivation/XinfaLogic.h"
#include "game/cultivation/XinfaViews.h"
#include "game/items/BatchUsePanel.h"
#include "game/mainui/ConfirmPanel.h"
#include "game/missions/GuidePanel.h"
#include "game/player/PlayerLogic.h"
#include "game/roam/RoamPanel.h"
#include "tests/game/mainui/ConfirmFormTest.h"

namespace xinfa_panel_tests {
namespace {

using namespace Halvoran;
namespace fs = std::filesystem;

std::string TextAt(engine::GameObject* root, const std::string& path) {
    engine::GameObject* at = root ? root->Find(path) : nullptr;
    auto* text = at ? at->GetComponent<engine::Text>() : nullptr;
    return text ? text->text() : "<none>";
}

class GotXinfaPanelTest : public dialog_tests::FormTest {
protected:
    static void SetUpTestSuite() {
        std::vector<std::string> errors;
        ASSERT_TRUE(
            ConfigDataMgr::LoadFromFolder(engine::Paths::Join(engine::Paths::ContentDir(), "config"), errors))
            << (errors.empty() ? "" : errors.front());
    }
    static void TearDownTestSuite() { ConfigDataMgr::UnloadAll(); }

    void SetUp() override {
        FormTest::SetUp();
        UseShippedTemplates({"ui/PracticeWnd.json", "ui/LearnXinfaPanel.json", "ui/LearntXinfaUI.json",
                             "ui/GuidePanel.json"});
        // Clears the shared record before the player is made, so each test starts without one left
        // by an earlier test.
        GeneralInfoLogic::SetInstance(nullptr);
        GameQueryContext::Install();
        player = std::make_shared<PlayerLogic>();
        player->SetLastName("陆");
        player->InitialAttr()[Config::AttributeType::LifeTime] = {100, 0};
        player->SetLifeTimeLimit(100);
        // Exp and life sit below their limits and above the price of one study, so a study can be
        // paid for and both deductions can be seen.
        player->SetLifeTime(90);
        player->SetExpLimit(1000);
        player->SetExp(40);
        PlayerLogic::SetCurrent(player);
    }
    void TearDown() override {
        // Frames run before the base teardown, so that animations and closing forms have time to
        // finish while the player still exists.
        Frames(30);
        FormTest::TearDown();
    }

    // The panel is a part of the practice window, so the window is opened and its nested panel
    // handed back after ten frames. Null means that the window did not open.
    GotXinfaPanel* OpenPanel() {
        PracticeWnd* wnd = OpenForm<PracticeWnd>(std::any(true));
        Frames(10);
        return wnd ? wnd->m_GotXinfaPanelGotXinfaPanel : nullptr;
    }
    // The path is relative to the panel's own object. The panel must not be null, which is why the
    // tests assert on it first.
    engine::GameObject* At(GotXinfaPanel* panel, const std::string& path) {
        return panel->gameObject()->Find(path);
    }

    std::shared_ptr<PlayerLogic> player;
};

TEST_F(GotXinfaPanelTest, AStudyFromTheButtonLearnsACarriedArtAndShowsIt) {
    GotXinfaPanel* panel = OpenPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(TextAt(panel->gameObject(), "Left/Count"), "0/1");
    Tap(At(panel, "BtnLearnXinfa"));
    Frames(5);
    auto form = ui->Get<LearnXinfaPanel>();
    ASSERT_TRUE(form);
    EXPECT_TRUE(TimePaused());
    // The price line and the compensation count, before the study.
    EXPECT_NE(TextAt(form->EngineObject(), "InfoRim/CostInfo").find("10"), std::string::npos);
    EXPECT_NE(TextAt(form->EngineObject(), "InfoRim/Compensation").find("5"), std::string::npos);
    // With an ordinary first study the first rate line stays hidden.
    EXPECT_FALSE(form->m_RateLine_0RectTransform->gameObject()->activeSelf());
    Tap(form->m_StartLearnButton->gameObject());
    // The art, the price and the closing of the form are checked after the animation has had its
    // time; a shorter wait could look at the player too early.
    Seconds(4);  // the learn-book animation
    ASSERT_EQ(player->LearntXinfas().size(), 1u);
    const auto art = player->LearntXinfas().front();
    EXPECT_EQ(art->State(), ItemState::Carried);
    // One study takes ten of each: exp goes from 40 to 30 and life from 90 to 80.
    EXPECT_DOUBLE_EQ(player->Exp(), 30);
    EXPECT_DOUBLE_EQ(player->LifeTime(), 80);
    EXPECT_TRUE(player->IsLearnCD());
    EXPECT_FALSE(ui->Get<LearnXinfaPanel>());
    EXPECT_FALSE(TimePaused());
    ASSERT_EQ(panel->LearntXinfaUis().size(), 1u);
    EXPECT_EQ(TextAt(panel->LearntXinfaUis().front()->gameObject(), "Name"),
              art->ExtraName() + art->GetName());
    EXPECT_EQ(TextAt(panel->gameObject(), "Left/Count"), "1/1");
    ASSERT_NE(panel->InfoArea(), nullptr);
    // The new art is put into the view without a tap on its row, and it is the same object that
    // the player holds.
    EXPECT_EQ(panel->InfoArea()->CurLogic(), art);
    EXPECT_TRUE(panel->InfoArea()->gameObject()->activeSelf());
    EXPECT_NE(TextAt(panel->InfoArea()->gameObject(), "Name").find(art->GetName()), std::string::npos);
    EXPECT_GE(player->LearnCount(), 1);
    // No room for a second: the button's form refuses the next study before any price.
    Tap(At(panel, "BtnLearnXinfa"));
    Frames(5);
    // Clearing the list first makes the single toast belong to this tap. Exp still at 30 then
    // shows that the refusal charged nothing.
    toasts.clear();
    Tap(ui->Get<LearnXinfaPanel>()->m_StartLearnButton->gameObject());
    Frames(5);
    EXPECT_EQ(toasts.size(), 1u);
    EXPECT_EQ(player->LearntXinfas().size(), 1u);
    EXPECT_DOUBLE_EQ(player->Exp(), 30);
}

TEST_F(GotXinfaPanelTest, TheVideoStudyIsOfferedThroughTheAdFormAndTheTapAloneLearnsNothing) {
    GotXinfaPanel* panel = OpenPanel();
    ASSERT_NE(panel, nullptr);
    Tap(At(panel, "BtnLearnXinfa"));
    Frames(5);
    auto form = ui->Get<LearnXinfaPanel>();
    ASSERT_TRUE(form);
    // The capture has to exist before the tap, since the message naming the ad form is the sign
    // that the offer was made.
    engine::LogCapture log;
    Tap(form->m_ADLearnButton->gameObject());
    Frames(5);
    EXPECT_TRUE(log.Contains("ADPanel")) << "the offer goes to the ad form (not registered here)";
    EXPECT_TRUE(player->LearntXinfas().empty());
    // Neither the cooldown nor the ad mark may be set by the tap, or the player would lose a study
    // without having received an art.
    EXPECT_FALSE(player->IsLearnCD());
    EXPECT_FALSE(player->IsAdLearnXinfa());
}

TEST_F(GotXinfaPanelTest, ForgettingFromTheViewRemovesTheRowAndCostsLife) {
    auto art = std::make_shared<XinfaLogic>();
    art->Init(Config::ItemQuality::Blue, Config::StandPoint::Normal, "");
    // Puts the art straight into the model and applies its effect as a separate step. Both come
    // before the panel opens, so its row is built from what the player already holds.
    player->LearntXinfas().Add(art);
    art->TakeEffect(true, player.get());
    GotXinfaPanel* panel = OpenPanel();
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->LearntXinfaUis().size(), 1u);
    Tap(At(panel, "XinfaInfoArea/Forget"));
    Frames(5);
    auto confirm = ui->Get<ConfirmPanel>();
    ASSERT_TRUE(confirm);
    // Answers through the real confirmation form, so the path from the Forget button to the
    // removal is covered in full.
    Tap(confirm->EngineObject()->Find("Rim/Options/Confirm"));
    Frames(5);
    EXPECT_TRUE(player->LearntXinfas().empty());
    EXPECT_TRUE(panel->LearntXinfaUis().empty());
    EXPECT_DOUBLE_EQ(player->LifeTime(), 71);  // 90 x 0.2f is a little above 18: 19 are taken
    // With no art left there is nothing to show, so the view is hidden and the count falls back to
    // 0/1.
    EXPECT_FALSE(panel->InfoArea()->gameObject()->activeSelf());
    EXPECT_EQ(TextAt(panel->gameObject(), "Left/Count"), "0/1");
}

TEST_F(GotXinfaPanelTest, TheThirdArtBringsTheOfferingGuideUnlessSeenOrRoaming) {
    // Recording saves; with the offline settlement pending nothing is written.
    GameMgr::Instance()->SetGotOfflineOver(false);
    IGameMgr::Install(&gameMgr);
    // The guide's form type has to be registered before the third art is learnt, as that is the
    // moment when it is opened.
    GuidePanel::RegisterType();
    struct Case {
        const char* what;
        int arts;
        bool seen, roaming, guide;
    };
    // The cases differ from the one that brings the guide by one condition apiece: two arts
    // instead of three, the guide already on the finished list, or roaming switched on.
    for (const Case& c :
         {Case{"two arts", 2, false, false, false}, Case{"the third art", 3, false, false, true},
          Case{"guide already seen", 3, true, false, false}, Case{"while roaming", 3, false, true, false}}) {
        SCOPED_TRACE(c.what);
        // A new learner for each case starts with no arts and no finished guides, so the count of
        // arts is exactly the number learnt in the loop below.
        auto learner = std::make_shared<PlayerLogic>();
        if (c.seen) learner->FinishGuides().push_back(GuideType::FindSacrifice);
        PlayerLogic::SetCurrent(learner);
        RoamPanel::IsInRoam = c.roaming;
        for (int i = 0; i < c.arts; ++i) GotXinfaPanel::LearnXinfa(LearnXinfaPara().SetAim(learner));
        Frames(3);
        // The flag is shared by the whole program. It stays set while the frames run, as the guide
        // could open in them, and is then cleared for the next case.
        RoamPanel::IsInRoam = false;
        GuidePanel* guide = ui->Get<GuidePanel>();
        EXPECT_EQ(guide != nullptr, c.guide);
        if (guide) {
            EXPECT_EQ(guide->CurGuideType(), GuideType::FindSacrifice);
        }
        // A guide left open by the third-art case would be found by the next case, which expects
        // none.
        ui->Close<GuidePanel>();
        Frames(2);
    }
}

}  // namespace
}  // namespace xinfa_panel_tests
