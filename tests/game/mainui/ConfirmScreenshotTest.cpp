// Pictures of the confirm and text-input dialogs, the cloud transition and the process animation as the
// game draws them headless. They land in HALVORAN_SCREENSHOT_DIR when it is set, else in the test's own
// folder.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/InputField.h"
#include "game/mainui/ConfirmInputPanel.h"
#include "game/mainui/ConfirmInputPara.h"
#include "game/mainui/ConfirmPanel.h"
#include "game/mainui/ConfirmPara.h"
#include "game/mainui/ProcessAni.h"
#include "game/mainui/ProcessPara.h"
#include "game/mainui/TransitionsPanel.h"
#include "game/mainui/TransitionsPara.h"
#include "tests/game/mainui/FormTestSupport.h"
#include "tests/game/mainui/ConfirmFormTest.h"

namespace dialog_tests {

namespace {

class ScreenshotTest : public FormTest {
protected:
    void SetUp() override {
        FormTest::SetUp();
        ASSERT_TRUE(stage_.Start());
    }
    void TearDown() override {
        stage_.Stop();
        FormTest::TearDown();
    }
    void Shot(const std::string& name) { stage_.Shot(name); }

private:
    form_test_support::ScreenshotStage stage_;
};

// A dark screen with a line of text below every form, so that what covers it shows.
void Backdrop() {
    engine::GameObject* canvas = engine::CreateUIObject("Backdrop");
    canvas->AddComponent<engine::Canvas>()->SetSortingOrder(-100);
    auto* rt = engine::RectTransform::Of(canvas);
    rt->SetAnchors({0, 0}, {1, 1});
    rt->SetSizeDelta({0, 0});
    canvas->AddComponent<engine::Image>()->SetColor({0.106f, 0.129f, 0.188f, 1});
    engine::GameObject* line = engine::CreateUIObject("Line", canvas);
    engine::RectTransform::Of(line)->SetSizeDelta({900, 120});
    engine::RectTransform::Of(line)->SetAnchoredPosition({0, 560});
    auto* text = line->AddComponent<engine::Text>();
    text->SetText("青云山下 · 修炼第十二年");
    text->SetFontSize(56);
    text->SetAlignment(engine::TextAnchor::MiddleCenter);
    text->SetColor({0.91f, 0.886f, 0.816f, 1});
}

using ConfirmScreenshotTest = ScreenshotTest;

TEST_F(ConfirmScreenshotTest, AConfirmDialogWithTwoButtonsAndOneWithASingleButton) {
    auto* form = OpenForm<Halvoran::ConfirmPanel>(std::any(
        Halvoran::ConfirmPara().SetConfirmInfo("是否花费 300 灵石炼化玄铁剑？\n炼化后将开辟一处洞府。")));
    ASSERT_NE(form, nullptr);
    Frames(1);
    Shot("confirm-dialog.png");
    ui->Close<Halvoran::ConfirmPanel>();

    OpenForm<Halvoran::ConfirmPanel>(std::any(Halvoran::ConfirmPara()
                                                  .SetConfirmInfo("背包已满，请先整理背包。")
                                                  .SetConfirmTipType(Halvoran::ConfirmTipType::SingleOptions)
                                                  .SetIsSingleConfirm(true)));
    Frames(1);
    Shot("confirm-dialog-single.png");
}

TEST_F(ConfirmScreenshotTest, ATextInputDialogWithANameTyped) {
    auto* form =
        OpenForm<Halvoran::ConfirmInputPanel>(std::any(Halvoran::ConfirmInputPara()
                                                           .SetInfo("为你的灵宠取个名字")
                                                           .SetType(Halvoran::ConfirmInputType::Rename)));
    ASSERT_NE(form, nullptr);
    Frames(1);
    Shot("input-dialog-empty.png");
    Type(form->m_CostFieldInputField->gameObject(), "小白");
    Shot("input-dialog.png");
}

TEST_F(ConfirmScreenshotTest, ACloudTransitionClosingInAndCoveringTheScreen) {
    Backdrop();
    ui->Load<Halvoran::TransitionsPanel>();
    Frames(2);
    ui->Open<Halvoran::TransitionsPanel>(Corvane::Framework::Runtime::HotFix::UI::OpenMode::Cover,
                                         std::any(Halvoran::TransitionsPara()));
    Seconds(0.1);
    Shot("transition-closing.png");
    Seconds(0.6);
    Shot("transition-covered.png");
}

TEST_F(ConfirmScreenshotTest, AProcessAnimationHalfWay) {
    Backdrop();
    ui->Load<Halvoran::ProcessAni>();
    Frames(2);
    ui->Open<Halvoran::ProcessAni>(
        Corvane::Framework::Runtime::HotFix::UI::OpenMode::Cover,
        std::any(Halvoran::ProcessPara().SetAniType(Halvoran::ProcessAniType::FindSect)));
    Seconds(1.25);
    Shot("process-half.png");
}

}  // namespace
}  // namespace dialog_tests
