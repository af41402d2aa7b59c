// An event asked for while a guide shows waits for the guide to close and then comes, however it was
// started: a random draw (which the guide's pause would otherwise drop), an event a caller built, a graph
// found by its GUID. A guide that closes into a form blocking events (a fight) keeps it waiting until time
// runs again; one whose life has ended by then goes with that life.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "framework/resources/ResMgr.h"
#include "framework/ui/UIFormType.h"
#include "framework/ui/game/BasicGameMgr.h"
#include "framework/ui/game/IGameMgr.h"
#include "game/common/TipPara.h"
#include "game/core/GameMgr.h"
#include "game/events/Event.h"
#include "game/events/EventItemLogic.h"
#include "game/events/EventRuntime.h"
#include "game/events/RandEventMgr.h"
#include "game/missions/GuidePanel.h"
#include "game/missions/GuidePara.h"
#include "game/player/PlayerLogic.h"
#include "tests/game/events/TestGraphs.h"
#include "tests/game/events/TestVocabulary.h"
#include "tests/game/mainui/ConfirmFormTest.h"
#include "tests/game/mainui/FormTestSupport.h"

namespace {

using namespace Halvoran;
using Corvane::Framework::Runtime::HotFix::UI::UIFormType;
using events_test::TestGraph;

const char* kVisit = "22222222-0000-4000-8000-000000000001";

TestGraph Visit() {
    TestGraph g;
    g.guid = kVisit;
    g.nodes = {{"来访"}, {"告辞"}};
    g.links = {{0, 1}};
    return g;
}

// As the game's manager does, a pause blocks random events too.
class PausingGameMgr : public BasicGameMgr {
public:
    void ChangeTimePauseState(bool isPause) override {
        BasicGameMgr::ChangeTimePauseState(isPause);
        RandEventMgr::Instance()->SetDontTriggerEvent(isPause);
    }
};

class EventGuideHoldTest : public dialog_tests::FormTest {
protected:
    void StageMore(form_test_support::ContentStage& stage) override {
        stage.Copy("ui/GuidePanel.json");
        stage.Write("events/visit.json", Visit().Json());
        stage.Entry("events/visit", "events/visit.json", "Json", {"Event"});
        stage.Write("events/db.json", std::string(R"({"Values": {"Visit": {"Name": "Visit", )") +
                                          R"("EventNodeViewAssets": [{"Guid": ")" + kVisit +
                                          R"(", "Asset": {"Key": "events/visit"}}]}}})");
        stage.Entry("events/db", "events/db.json", "Json",
                    {"Event", "ChineseTraditional", "ChineseSimplified"});
    }
    void SetUp() override {
        FormTest::SetUp();
        events_test::RegisterVocabulary();
        ResMgr::SetEventRuntime(&runtime);
        GuidePanel::RegisterType();
        // A guide's record saves nothing before the offline settlement.
        GameMgr::Instance()->SetGotOfflineOver(false);
        IGameMgr::Install(&pausing);
        auto load = ResMgr::Instance()->LoadEvent();
        for (int i = 0; i < 100 && !load.IsCompleted(); ++i) Frames(1);
        ASSERT_TRUE(load.IsCompleted());
        player = std::make_shared<PlayerLogic>();
        player->SetLifeTime(200);
        PlayerLogic::SetCurrent(player);
        RandEventMgr::Instance()->Init();
    }
    void TearDown() override {
        UIFormType::Unregister("GuidePanel");
        PlayerLogic::SetCurrent(nullptr);
        ResMgr::SetEventRuntime(nullptr);
        IGameMgr::Install(&gameMgr);
        FormTest::TearDown();
    }

    // The offerings' tip: one page, ended by its button.
    GuidePanel* OpenGuide() {
        return OpenForm<GuidePanel>(std::any(GuidePara().SetType(GuideType::SacrificeTip)));
    }
    std::vector<std::shared_ptr<EventItemLogic>> Choices() const {
        std::vector<std::shared_ptr<EventItemLogic>> shown;
        for (const TipPara& tip : toasts)
            if (tip.type == TipType::Choose) shown.push_back(tip.logic);
        return shown;
    }

    NodeEditor::EventRuntime runtime;
    PausingGameMgr pausing;
    std::shared_ptr<PlayerLogic> player;
};

TEST_F(EventGuideHoldTest, AnEventAskedForWhileAGuideShowsComesWhenTheGuideCloses) {
    RandEventMgr* events = RandEventMgr::Instance();
    const struct {
        const char* name;
        std::function<void()> start;
    } cases[] = {
        {"a random draw", [events] { events->OccurEvent("Visit").Forget(); }},
        {"a built event",
         [events] { events->OccurEventByEvent(NodeEditor::Event::Create(Visit().Read())).Forget(); }},
        {"a graph found by its GUID", [this] { runtime.TriggerEvent(Visit().Read(), true); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        toasts.clear();
        player->FinishGuides().clear();
        GuidePanel* guide = OpenGuide();
        ASSERT_NE(guide, nullptr);
        ASSERT_TRUE(events->DontTriggerEvent()) << "the guide pauses time";
        c.start();
        Frames(10);
        EXPECT_TRUE(Choices().empty()) << "nothing over the guide";
        EXPECT_TRUE(events->HasOccurEvent()) << "held, so a second event does not start meanwhile";
        Tap(guide->m_StartSacrificeButton->gameObject());
        Frames(10);
        ASSERT_FALSE(ui->Has<GuidePanel>());
        const auto shown = Choices();
        ASSERT_EQ(shown.size(), 1u) << "the held event comes once";
        EXPECT_EQ(shown[0]->Name(), "来访");
        // The tip's last choice ends it.
        shown[0]->OptionParas()[0].clickAction().Forget();
        events->SetHasOccurEvent(false);
        Frames(2);
    }
}

TEST_F(EventGuideHoldTest, AGuideThatClosesIntoAPauseKeepsTheEventWaitingUntilTimeRuns) {
    RandEventMgr* events = RandEventMgr::Instance();
    // The way to the offerings closes without letting time run: what it opens holds it.
    GuidePanel* guide = OpenForm<GuidePanel>(std::any(GuidePara().SetType(GuideType::FindSacrifice)));
    ASSERT_NE(guide, nullptr);
    events->OccurEventByEvent(NodeEditor::Event::Create(Visit().Read())).Forget();
    Tap(guide->m_OpenSacrificePanelButton->gameObject());
    Frames(10);
    ASSERT_FALSE(ui->Has<GuidePanel>());
    ASSERT_TRUE(events->DontTriggerEvent());
    EXPECT_TRUE(Choices().empty());
    pausing.ChangeTimePauseState(false);
    Frames(10);
    const auto shown = Choices();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->Name(), "来访");
}

TEST_F(EventGuideHoldTest, AnEventHeldForALifeThatEndedMeanwhileGoesWithIt) {
    RandEventMgr* events = RandEventMgr::Instance();
    GuidePanel* guide = OpenGuide();
    ASSERT_NE(guide, nullptr);
    events->OccurEventByEvent(NodeEditor::Event::Create(Visit().Read())).Forget();
    Frames(5);
    auto next = std::make_shared<PlayerLogic>();
    next->SetLifeTime(200);
    PlayerLogic::SetCurrent(next);
    Tap(guide->m_StartSacrificeButton->gameObject());
    Frames(10);
    EXPECT_TRUE(Choices().empty());
    EXPECT_FALSE(events->HasOccurEvent()) << "the flag is given back";
}

}  // namespace
