// The effect overlay lends its left or right anchor, or none, to the sender's callback.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <vector>

#include "config/model/ConfigEnums.h"
#include "engine/core/Transform.h"
#include "engine/io/Paths.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/UIComponent.h"
#include "framework/ui/UIFormType.h"
#include "game/mainui/EffectWnd.h"
#include "game/mainui/SetEffectPara.h"
#include "tests/game/mainui/FormTestSupport.h"
#include "tests/game/support/GameGlobals.h"
#include "tests/support/TestSupport.h"

namespace effectwnd_tests {
namespace {

using namespace Halvoran;
namespace HotFix = Corvane::Framework::Runtime::HotFix;

// Sends the overlay a record with an effect type and a callback, and checks which transform the
// callback receives. The fixture lays out the overlay's template and the mask's in a temporary
// content folder, then creates the UI component and registers the form type. It does not open the
// form, because one test needs the message to arrive while the overlay is closed.
class EffectWndTest : public game_test_support::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        form_test_support::ResetFrameworkGlobals();
        form_test_support::ContentStage stage(content_.path());
        stage.Copy("ui/EffectWnd.json");
        stage.Copy("ui/MaskUIForm.json");
        ASSERT_TRUE(stage.Finish(data_.path()));
        ui = form_test_support::MakeUi();
        EffectWnd::RegisterType();
    }
    void TearDown() override {
        // The UI goes first, while the globals and content paths it was built with are still in
        // place.
        ui.reset();
        form_test_support::ResetFrameworkGlobals();
        engine::Paths::SetContentDir("");
        engine::Paths::SetDataDir("");
        GameTest::TearDown();
    }

    testing_support::TempDir content_, data_;
    std::shared_ptr<HotFix::UI::UIComponent> ui;
};

TEST_F(EffectWndTest, EachKindOfEffectGetsItsAnchor) {
    ui->Open<EffectWnd>(HotFix::UI::OpenMode::Cover);
    Frames(2);
    EffectWnd* form = ui->Get<EffectWnd>();
    ASSERT_NE(form, nullptr);
    struct Case {
        EffectType type;
        // Null is an expected result here: the callback must still run, but with no anchor.
        engine::Transform* anchor;
    };
    const Case cases[] = {
        {EffectType::AiderAtkLeft, form->m_LeftRectTransform},
        {EffectType::AiderAtkRight, form->m_RightRectTransform},
        {EffectType::FullScreen, nullptr},
        {EffectType::Camera, nullptr},
    };
    for (const Case& c : cases) {
        // Adds the number of the effect type to a failure message, since all cases share the same
        // check.
        SCOPED_TRACE(static_cast<int>(c.type));
        // Collecting the calls in a vector proves that the callback ran exactly once, and tells a
        // null anchor, which gives one null entry, from no call at all.
        std::vector<engine::Transform*> given;
        ui->SendUIMessage("EffectWndSetEffect", std::any(SetEffectPara().SetEffectType(c.type).SetTransAction(
                                                    [&](engine::Transform* t) { given.push_back(t); })));
        EXPECT_EQ(given, std::vector<engine::Transform*>{c.anchor});
    }
    // If both fields held the same pointer, the left and right cases above would pass without
    // telling the sides apart.
    EXPECT_NE(form->m_LeftRectTransform, form->m_RightRectTransform);
    // Without a callback there is nothing to hand an anchor to.
    ui->SendUIMessage("EffectWndSetEffect",
                      std::any(SetEffectPara().SetEffectType(EffectType::AiderAtkLeft)));
}

TEST_F(EffectWndTest, WhileTheOverlayIsNotOpenTheSendersCallbackDoesNotRun) {
    bool ran = false;
    ui->SendUIMessage("EffectWndSetEffect",
                      std::any(SetEffectPara().SetTransAction([&](engine::Transform*) { ran = true; })));
    EXPECT_FALSE(ran);
}

}  // namespace
}  // namespace effectwnd_tests
