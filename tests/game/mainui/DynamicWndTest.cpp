// The tooltip overlay: its fixed place above the other forms, the tooltips it shows by message and the
// widgets it adopts.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/InputQueue.h"
#include "engine/io/Paths.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "framework/audio/AudioComponent.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/localization/LocalizationComponent.h"
#include "framework/setting/SettingComponent.h"
#include "framework/ui/UIComponent.h"
#include "framework/ui/UIFormType.h"
#include "framework/ui/game/BasicGameMgr.h"
#include "framework/ui/game/IGameMgr.h"
#include "game/battle/SkillInfo.h"
#include "game/battle/SkillLogic.h"
#include "game/battle/SkillUI.h"
#include "game/character/BuffInfo.h"
#include "game/cultivation/GongfaInfo.h"
#include "game/cultivation/GongfaLogic.h"
#include "game/cultivation/LearntGongfaTip.h"
#include "game/cultivation/XinfaLogic.h"
#include "game/cultivation/XinfaUI.h"
#include "game/events/EventBuffUI.h"
#include "game/events/SacrificeBuffLogic.h"
#include "game/mainui/DynamicWnd.h"
#include "game/mainui/TooltipPlacement.h"
#include "tests/game/mainui/FormTestSupport.h"
#include "tests/game/support/GameGlobals.h"
#include "tests/support/TestSupport.h"

namespace overlay_tests {
namespace {

using namespace Corvane::Framework::Runtime;
using Halvoran::DynamicWnd;

// Drives the overlay as other forms do, by messages sent through the UI component with a std::any
// payload, and then reads which tooltip is shown, its text and where its box stands. The fixture
// prepares a content folder, launches the components with a silent audio library, and only then
// registers and opens the overlay. Widgets placed on the overlay play the part of slots that ask
// for a tooltip. Log captures reveal sounds and refused requests.
const char* kLibraryGuid = "6b6b6b6b6b6b6b6b6b6b6b6b6b6b6b6b";

class DynamicWndTest : public game_test_support::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // Globals left by an earlier test are cleared before the stage and the components set up
        // their own.
        form_test_support::ResetFrameworkGlobals();
        form_test_support::ContentStage stage(content_.path());
        for (const char* file :
             {"ui/DynamicWnd.json", "ui/MaskUIForm.json", Audio::AudioComponent::kSourcePrefabFile})
            stage.Copy(file);
        stage.AddSilentAudioLibrary("OverlayTestLibrary", kLibraryGuid);
        stage.AddDictionaries();
        ASSERT_TRUE(stage.Finish(data_.path()));

        // The GUID has to be the one under which the stage added the silent library above, and the
        // content must be finished before the launch.
        ASSERT_TRUE(form_test_support::LaunchMainComponentsWithAudio(kLibraryGuid));

        ui = form_test_support::MakeUi();
        // The fixture owns the manager it installs, so tests can read the pause state and the exit
        // stack from it directly.
        Halvoran::IGameMgr::Install(&gameMgr);
        DynamicWnd::RegisterType();
        ui->Open<DynamicWnd>(HotFix::UI::OpenMode::Cover, {});
        // The overlay is fetched after two frames rather than straight after Open, and the
        // assertion stops a test that would otherwise use a null window.
        Frames(2);
        wnd = ui->Get<DynamicWnd>();
        ASSERT_NE(wnd, nullptr);
    }
    void TearDown() override {
        // The fixture lets go of the UI before the framework globals and the content paths it
        // worked with are reset.
        ui.reset();
        form_test_support::ResetFrameworkGlobals();
        // Both paths are global and point into the fixture's temporary folders, so they are
        // cleared before those members are destroyed.
        engine::Paths::SetContentDir("");
        engine::Paths::SetDataDir("");
        engine::Application::ResetForTests();
        GameTest::TearDown();
    }

    // The payload may be left out for messages that carry nothing, such as the one that hides the
    // buff tooltip.
    void Send(const std::string& key, std::any payload = {}) { ui->SendUIMessage(key, std::move(payload)); }
    // A widget on the overlay at the anchored position, as a slot of some form would stand.
    template <typename W>
    W* Widget(const char* name, engine::Vector2 at) {
        engine::GameObject* go = engine::CreateUIObject(name, wnd->EngineObject());
        // The position is set before the component is added, so the widget is in its place from
        // the start.
        engine::RectTransform::Of(go)->SetAnchoredPosition(at);
        return go->AddComponent<W>();
    }
    static bool Shown(engine::Component* c) { return c->gameObject()->activeInHierarchy(); }
    // The box's position relative to the point of the widget it stands beside, in the tooltip's space.
    static float BoxOffsetX(engine::Component* tooltip, engine::Transform* box, engine::Component* beside) {
        // The widget's world position is converted into the tooltip's space before subtracting.
        // With the widget at x 200 and the box at x 50 the result is -150, so a negative value
        // means the box is on the left.
        return box->localPosition().x -
               tooltip->transform()->InverseTransformPoint(beside->transform()->position()).x;
    }
    static void Tap(engine::GameObject* target) {
        // The centre is worked out once, so press and release land on the same point even if the
        // target moves or hides in between. Each gets its own frame, so they are handled as two
        // separate events.
        engine::Vector2 at = engine::RectTransformUtility::ScreenCenter(engine::RectTransform::Of(target));
        engine::InputQueue::PushPointerDown(at);
        Frames(1);
        engine::InputQueue::PushPointerUp(at);
        Frames(1);
    }
    static std::vector<int> Sounds(const engine::LogCapture& log) { return form_test_support::SoundsOf(log); }
    static std::shared_ptr<Halvoran::XinfaLogic> Art(const std::string& name) {
        auto art = std::make_shared<Halvoran::XinfaLogic>();
        art->SetName(name);
        return art;
    }

    std::shared_ptr<HotFix::UI::UIComponent> ui;
    Halvoran::BasicGameMgr gameMgr;
    DynamicWnd* wnd = nullptr;

private:
    testing_support::TempDir content_, data_;
};

TEST_F(DynamicWndTest, TheOverlayDrawsAtItsFixedOrderWithEveryTooltipHiddenAndPausesNothing) {
    EXPECT_EQ(wnd->Canvas()->sortingOrder(), DynamicWnd::kSortingOrder);
    // The literal pins the constant itself; the comparison above would still pass if the constant
    // and the canvas changed together.
    EXPECT_EQ(DynamicWnd::kSortingOrder, 12850);
    // The four tooltips have different types, so the list is spelled out as a vector of their
    // common base pointer.
    for (engine::Component* tip :
         std::vector<engine::Component*>{wnd->m_GongfaInfoGongfaInfo, wnd->m_LearntGongfaTipLearntGongfaTip,
                                         wnd->m_SkillInfoSkillInfo, wnd->m_BuffInfoBuffInfo})
        EXPECT_FALSE(Shown(tip)) << tip->gameObject()->name();
    // Unlike a form that stops the game, the open overlay must neither pause time nor add an entry
    // to the exit stack.
    EXPECT_FALSE(gameMgr.IsTimePaused());
    EXPECT_EQ(gameMgr.ExitStack().Depth(), 0);
}

TEST_F(DynamicWndTest, TwoArtRequestsInARowShowTheTooltipOnceWithTheSecondArtBesideItsBook) {
    auto* first = Widget<Halvoran::XinfaUI>("FirstBook", {-200, 100});
    first->SetLogic(Art("太虚心经"));
    auto* second = Widget<Halvoran::XinfaUI>("SecondBook", {200, -100});
    second->SetLogic(Art("九阳神功"));
    Send("DynamicWndShowGongfaInfo", first);
    // The second request arrives without a hide in between, so the tooltip has to replace both the
    // art and the position of the first.
    Send("DynamicWndShowGongfaInfo", second);
    Halvoran::GongfaInfo* info = wnd->m_GongfaInfoGongfaInfo;
    EXPECT_TRUE(Shown(info));
    EXPECT_EQ(info->txtName->text(), "九阳神功");
    EXPECT_NEAR(BoxOffsetX(info, info->infoBkg, second), -Halvoran::TooltipPlacement::kSideOffset, 1e-3)
        << "a book right of the middle gets its box on the left";
    // The art has only a name, so its four entry lines must be blank and not keep text from the
    // template.
    for (engine::Text* line :
         {info->txtBaseEntry, info->txtFirstEntry, info->txtSecondEntry, info->txtThirdEntry})
        EXPECT_EQ(line->text(), "");

    // The capture starts after the tooltip is shown, so the sounds checked below come from the tap
    // alone. Comparing the whole list also fails if a second sound plays.
    engine::LogCapture log;
    Tap(info->gameObject());
    EXPECT_FALSE(Shown(info)) << "a tap on the tooltip hides it";
    EXPECT_EQ(Sounds(log), std::vector<int>{19});
}

TEST_F(DynamicWndTest, AnArtRequestWithoutAnArtIsLoggedAndShowsNothing) {
    // No logic is set on this widget, which makes the request one without an art.
    auto* book = Widget<Halvoran::XinfaUI>("Book", {0, 0});
    engine::LogCapture log;
    Send("DynamicWndShowGongfaInfo", book);
    EXPECT_FALSE(Shown(wnd->m_GongfaInfoGongfaInfo));
    EXPECT_TRUE(log.Contains("DynamicWnd: an art tooltip asked for without an art"));
}

TEST_F(DynamicWndTest, ASkillButtonGetsItsTooltipOnTheSideTowardsTheMiddle) {
    auto skill = std::make_shared<Halvoran::SkillLogic>();
    skill->SetName("烈焰掌");
    skill->SetDescription("掌出如火");
    auto* button = Widget<Halvoran::SkillUI>("SkillButton", {-300, 0});
    button->SetSkillLogic(skill);
    Send("DynamicWndShowSkillInfo", button);
    Halvoran::SkillInfo* info = wnd->m_SkillInfoSkillInfo;
    EXPECT_TRUE(Shown(info));
    // The tooltip keeps a pointer to the button that asked for it, not just the skill's text.
    EXPECT_EQ(info->curSkillui, button);
    EXPECT_EQ(info->txtName->text(), "烈焰掌");
    EXPECT_EQ(info->txtDesc->text(), "掌出如火");
    // The button stands at x -300, left of the middle, so its box goes to the right and the offset
    // is positive.
    EXPECT_NEAR(BoxOffsetX(info, info->infoBkg, button), Halvoran::TooltipPlacement::kSideOffset, 1e-3);
}

TEST_F(DynamicWndTest, ALearntGongfaShowsItsNoticeUntilTapped) {
    auto gongfa = std::make_shared<Halvoran::GongfaLogic>();
    gongfa->SetName("金刚不坏");
    gongfa->SetDescription("身如金刚");
    // This payload is the shared pointer to the logic itself, not a widget, so there is no slot to
    // stand beside and no position to check.
    Send("DynamicWndShowLearntGongfaTip", gongfa);
    Halvoran::LearntGongfaTip* tip = wnd->m_LearntGongfaTipLearntGongfaTip;
    EXPECT_TRUE(Shown(tip));
    EXPECT_EQ(tip->txtName->text(), "金刚不坏");
    EXPECT_EQ(tip->txtDesc->text(), "身如金刚");
    Tap(tip->gameObject());
    EXPECT_FALSE(Shown(tip));
}

TEST_F(DynamicWndTest, ABuffIconShowsItsTooltipWhilePressedAndHidesItOnRelease) {
    auto* icon = Widget<Halvoran::EventBuffUI>("BuffIcon", {0, 300});
    // The buff is left with its defaults, which is what brings up the general text checked below.
    icon->SetCurBuffLogic(std::make_shared<Halvoran::BuffLogic>());
    Send("DynamicWndShowBuffInfo", icon);
    Halvoran::BuffInfo* info = wnd->m_BuffInfoBuffInfo;
    EXPECT_TRUE(Shown(info));
    EXPECT_EQ(info->txtDesc->text(), "未知的增益效果") << "the general text of the dictionary";
    // At x 0 the icon is exactly in the middle; that case counts with the left half and gets its
    // box on the right.
    EXPECT_NEAR(BoxOffsetX(info, info->infoBkg, icon), Halvoran::TooltipPlacement::kSideOffset, 1e-3);
    Send("DynamicWndHideBuffInfo");
    EXPECT_FALSE(Shown(info));
}

TEST_F(DynamicWndTest, AnAdoptedWidgetBecomesAChildOfTheOverlay) {
    // The object is created without a parent, so the parent found afterwards can only come from
    // the message.
    engine::GameObject* tip = engine::CreateUIObject("PracticeTip");
    Send("DynamicWndSetTransToDynamicWnd", tip->transform());
    EXPECT_EQ(tip->parent(), wnd->EngineObject());
    // The cast gives the std::any the type of a Transform pointer; a bare nullptr would be stored
    // as another type and not test the null case. The overlay has to get through this without
    // crashing.
    Send("DynamicWndSetTransToDynamicWnd", static_cast<engine::Transform*>(nullptr));
}

}  // namespace
}  // namespace overlay_tests
