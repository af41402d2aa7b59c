// The skill button and the skill tooltip on the overlay: a button made from its template shows its skill,
// a tap outside the battle panel opens the tooltip with the composed texts, a panel button fires an
// initiative skill once per battle, and a destroyed button no longer listens to its skill's cool-down.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>

#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputQueue.h"
#include "engine/io/Md5.h"
#include "engine/io/Paths.h"
#include "engine/templates/ObjectTemplate.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/ui/UIComponent.h"
#include "game/battle/BattleMgr.h"
#include "game/battle/SkillInfo.h"
#include "game/battle/SkillLogic.h"
#include "game/battle/SkillUI.h"
#include "game/character/SkillBuffLogic.h"
#include "game/common/ConfirmPara.h"
#include "game/mainui/ConfirmPanel.h"
#include "game/mainui/DynamicWnd.h"
#include "game/player/PlayerLogic.h"
#include "tests/game/battle/BattleFixtures.h"
#include "tests/game/mainui/FormTestSupport.h"
#include "tests/game/mainui/ScreenCheck.h"
#include "tests/game/support/PendingForms.h"
#include "tests/support/TestSupport.h"

namespace skill_view_tests {
namespace {

using namespace Corvane::Framework::Runtime;
using Halvoran::DynamicWnd;
using Halvoran::SkillLogic;
using Halvoran::SkillUI;
using Halvoran::SkillUIState;

// Drives the skill button and its tooltip on a launched overlay window, mostly with real pointer
// input and frames. SetUp stages the templates and skill pictures and opens the window; each test
// then builds a button from its template and binds a skill to it. From there a tap or a UI message
// leads to the tooltip, and the tooltip's button leads to a confirm request whose action changes
// the skill. The skill is shared and can outlive its button, so the link between its cool-down
// timer and the button's mask is tested as well.
const char* kLibraryGuid = "5c5c5c5c5c5c5c5c5c5c5c5c5c5c5c5c";

class SkillViewTest : public battle_test_support::BattleFormTest {
protected:
    void SetUp() override {
        BattleFormTest::SetUp();
        FormStage stage{{"ui/DynamicWnd.json", "ui/MaskUIForm.json", "ui/SkillUI.json"},
                        {},
                        "SkillViewLibrary",
                        kLibraryGuid};
        // The pictures a skill of the shipped rows shows, by the GUIDs the rows hold.
        stage.more = [](form_test_support::ContentStage& content) {
            for (const std::string& name : SkillSprites()) {
                // A name starting with LV_ is a badge, any other a skill picture: LV_White comes
                // from sprites/badge/LV_White.png, SkillMain_3 from sprites/skill/SkillMain_3.png.
                const std::string folder = name.rfind("LV_", 0) == 0 ? "badge" : "skill";
                const std::string file = "sprites/" + folder + "/" + name + ".png";
                content.Copy(file);
                // The asset's GUID is the hex MD5 of its name. It has to match what the rows hold,
                // or the icons would not be found.
                content.Entry(name, file, "Sprite", {"Sprite"}, engine::Md5::Hex(name));
            }
        };
        // A fatal failure inside Launch returns only from Launch. The wrapper makes SetUp stop as
        // well, before a window is opened on a broken stage.
        ASSERT_NO_FATAL_FAILURE(Launch(stage));
        Register<DynamicWnd>();
        wnd = Open<DynamicWnd>();
        ASSERT_NE(wnd, nullptr);
    }
    // Gives 5 badges, 3 backgrounds, 3 books and 12 main icons, 23 names in all. A new picture
    // used by the rows has to be added here to be staged.
    static std::vector<std::string> SkillSprites() {
        std::vector<std::string> sprites;
        for (const char* q : {"White", "Blue", "Purple", "Orange", "Red"})
            sprites.push_back(std::string("LV_") + q);
        for (const char* b : {"Low", "Middle", "High"}) {
            sprites.push_back(std::string("SkillPartBkg_") + b);
            sprites.push_back(std::string("SkillBook_") + b);
        }
        for (int id = 1; id <= 12; ++id) sprites.push_back("SkillMain_" + std::to_string(id));
        return sprites;
    }

    // A button from the shipped template on the overlay at the anchored position.
    SkillUI* Button(engine::Vector2 at) {
        auto tpl = engine::ObjectTemplate::LoadFile(engine::Paths::ContentDir() + "/ui/SkillUI.json");
        EXPECT_TRUE(tpl);
        // A function that returns a value cannot use the fatal assertions, so it reports the
        // failure and returns null, which the callers check for.
        if (!tpl) return nullptr;
        engine::GameObject* go = tpl->Instantiate(wnd->EngineObject());
        engine::RectTransform::Of(go)->SetAnchoredPosition(at);
        return go->AddComponent<SkillUI>();
    }
    // Press and release go to the same point in separate frames, so the input code sees two
    // distinct events. The target must be laid out already, as its screen centre is worked out
    // first.
    static void Tap(engine::GameObject* target) {
        engine::Vector2 at = engine::RectTransformUtility::ScreenCenter(engine::RectTransform::Of(target));
        engine::InputQueue::PushPointerDown(at);
        Frames(1);
        engine::InputQueue::PushPointerUp(at);
        Frames(1);
    }

    DynamicWnd* wnd = nullptr;
};

TEST_F(SkillViewTest, AButtonFromItsTemplateShowsItsSkillAndATapOpensTheTooltipWithTheComposedTexts) {
    form_test_support::ScreenshotStage screen;
    ASSERT_TRUE(screen.Start());
    // The capture starts before the button is made, so that messages logged while the template is
    // bound are caught.
    engine::LogCapture log;
    SkillUI* button = Button({-300, 300});
    ASSERT_NE(button, nullptr);
    // A skill made a while before, as a learnt one is: its pictures have arrived.
    auto skill = std::make_shared<SkillLogic>();
    skill->Init(Halvoran::Config::ItemQuality::Purple);
    Frames(3);
    button->Init(skill);
    Frames(1);
    ASSERT_EQ(skill->CurBuffs().size(), 2u);
    EXPECT_FALSE(log.Contains("nothing to bind")) << "every path of the template is bound";
    EXPECT_EQ(button->txtName->text(), skill->Name());
    // A new button starts in this state, the one in which a tap opens the tooltip.
    EXPECT_EQ(button->CurUiState(), SkillUIState::InBag);
    ASSERT_NE(skill->MainIcon(), nullptr);
    ASSERT_NE(skill->BkgIcon(), nullptr);
    EXPECT_EQ(button->mainIcon->sprite(), skill->MainIcon());

    Tap(button->gameObject());
    Frames(2);
    Halvoran::SkillInfo* info = wnd->m_SkillInfoSkillInfo;
    ASSERT_TRUE(info->gameObject()->activeInHierarchy());
    EXPECT_EQ(info->curSkillui, button);
    EXPECT_EQ(info->txtName->text(), skill->Name());
    EXPECT_EQ(info->txtDesc->text(), skill->Description());
    // The caption names the action on offer, not the state: the skill is not loaded yet, so it
    // offers loading.
    EXPECT_EQ(info->txtUpload->text(), "装载");
    EXPECT_EQ(info->imgIcon->sprite(), skill->MainIcon());
    // A text component can hold the right string and still draw nothing, so the rendered picture
    // is checked too.
    const screen_check::Shown shown = screen.Shot("skill-tooltip.png");
    screen_check::ExpectTextDrawn(shown, skill->Name());
    screen_check::ExpectTextDrawn(shown, skill->Description());
    screen.Stop();
}

TEST_F(SkillViewTest, APanelButtonFiresAnInitiativeSkillOncePerBattleAndAgainAfterItsReset) {
    SkillUI* button = Button({0, 0});
    ASSERT_NE(button, nullptr);
    // A skill without rows is the one kind left to the tap.
    auto skill = std::make_shared<SkillLogic>();
    button->Init(skill);
    // In this state a click fires the skill instead of opening the tooltip.
    button->SetCurUiState(SkillUIState::InSkillPanel);
    ASSERT_EQ(skill->SkillType(), Halvoran::Config::BuffType::Initiative);
    button->OnClick();
    EXPECT_FALSE(skill->IsTake()) << "no battle runs";
    Halvoran::BattleMgr::Instance()->SetIsInBattle(true);
    button->OnClick();
    EXPECT_TRUE(skill->IsTake());
    // The reset clears the taken flag and empties the mask. Without it the second firing could not
    // be told from the first, as the flag would still be set.
    button->ResetSkill();
    EXPECT_FALSE(skill->IsTake());
    EXPECT_FLOAT_EQ(button->cdMask->fillAmount(), 0);
    button->OnClick();
    EXPECT_TRUE(skill->IsTake());
    EXPECT_FALSE(wnd->m_SkillInfoSkillInfo->gameObject()->activeInHierarchy())
        << "a panel button shows no tooltip";
}

TEST_F(SkillViewTest, TheMaskFollowsTheCoolDownUntilTheButtonIsDestroyed) {
    SkillUI* button = Button({0, 0});
    ASSERT_NE(button, nullptr);
    auto skill = std::make_shared<SkillLogic>();
    // The timer is replaced before the button binds to it, so the button listens to the timer that
    // the test goes on to move.
    skill->CdTimer() = Halvoran::Timer(4);
    button->Init(skill);
    skill->CdTimer().SetCurTime(1);
    // The mask shows the share still to wait: 1 of 4 seconds gone leaves 1 - 1/4 = 0.75. It
    // follows the timer's event, so no frame has to pass first.
    EXPECT_FLOAT_EQ(button->cdMask->fillAmount(), 0.75f);
    EXPECT_EQ(skill->CdTimer().OnCurTime.listenerCount(), 1);
    // Binding again replaces the listener instead of adding one.
    button->Init(skill);
    EXPECT_EQ(skill->CdTimer().OnCurTime.listenerCount(), 1);
    engine::GameObject::Destroy(button->gameObject());
    // The count is read after a frame, which gives the destruction time to be carried out.
    Frames(1);
    // The skill outlives the button; its timer must not reach the destroyed button.
    EXPECT_EQ(skill->CdTimer().OnCurTime.listenerCount(), 0);
    skill->CdTimer().SetCurTime(2);
    EXPECT_FLOAT_EQ(skill->CdTimer().CurTime(), 2);
}

TEST_F(SkillViewTest, TheTooltipsUploadButtonAsksThenLoadsAndUnloadsAPassiveSkill) {
    SkillUI* button = Button({0, 0});
    ASSERT_NE(button, nullptr);
    button->Init(Halvoran::Config::ItemQuality::White);
    const auto skill = button->SkillLogic();
    ASSERT_EQ(skill->SkillType(), Halvoran::Config::BuffType::Passive);
    // The message carries a SkillUI pointer inside std::any, so a receiver has to cast to exactly
    // that type.
    ui->SendUIMessage("DynamicWndShowSkillInfo", std::any(button));
    Frames(1);
    Halvoran::SkillInfo* info = wnd->m_SkillInfoSkillInfo;
    EXPECT_FALSE(info->btnForget->gameObject()->activeSelf()) << "forgetting has no way in";
    // The confirm panel's template is not among the staged ones. Its form is kept pending, and the
    // test reads the open parameter and answers in its place.
    game_test_support::KeepFormsPending();
    // The order matters: the second pass unloads what the first one loaded.
    for (const bool load : {true, false}) {
        Tap(info->btnUpload->gameObject());
        const std::any* asked = ui->OpenParameter<Halvoran::ConfirmPanel>();
        ASSERT_NE(asked, nullptr);
        // The cast throws if the panel was opened with any other type. The result is a reference
        // into the stored parameter, so it is used up before the panel is closed below.
        const auto& para = std::any_cast<const Halvoran::ConfirmPara&>(*asked);
        EXPECT_EQ(para.ConfirmInfo(), load ? "是否装载这门技能？装载后斗法中可以施展。"
                                           : "是否卸下这门技能？卸下后斗法中不再施展。");
        EXPECT_EQ(skill->CurState(), load ? Halvoran::SkillState::UnLoaded : Halvoran::SkillState::Loaded)
            << "not before the answer";
        // The first call returns the stored action and the second runs it, standing in for the
        // player's yes.
        para.ConfirmAction()();
        EXPECT_EQ(skill->CurState(), load ? Halvoran::SkillState::Loaded : Halvoran::SkillState::UnLoaded);
        EXPECT_EQ(player->PassiveSkills().size(), load ? 1u : 0u);
        ui->Close<Halvoran::ConfirmPanel>();
        // The tooltip is asked for again so that its caption is read after the state has changed;
        // it now offers the opposite action.
        ui->SendUIMessage("DynamicWndShowSkillInfo", std::any(button));
        Frames(1);
        EXPECT_EQ(info->txtUpload->text(), load ? "卸下" : "装载");
    }
    // Ends the pending mode, so that forms opened by later tests load as usual.
    game_test_support::LoadFormsAgain();
}

}  // namespace
}  // namespace skill_view_tests
