// Pictures of the confirm and text-input dialogs, the cloud transition and the process animation as the
// game draws them headless. They land in HALVORAN_SCREENSHOT_DIR when it is set, else in the test's own
// folder.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/InputField.h"
#include "game/common/ConfirmPara.h"
#include "game/mainui/ConfirmInputPanel.h"
#include "game/mainui/ConfirmInputPara.h"
#include "game/mainui/ConfirmPanel.h"
#include "game/mainui/ProcessAni.h"
#include "game/mainui/ProcessPara.h"
#include "game/mainui/TransitionsPanel.h"
#include "game/mainui/TransitionsPara.h"
#include "tests/game/mainui/ConfirmFormTest.h"
#include "tests/game/mainui/FormTestSupport.h"
#include "tests/game/mainui/ScreenCheck.h"

namespace dialog_tests {

namespace {

// Opens each form on a headless stage, lets frames or seconds pass, takes a named picture and
// checks what it shows: drawn text, active objects and colours at chosen points. The stage starts
// after the base fixture is set up and stops before it is torn down. Each picture is a separate
// result, so a test can compare an early state with a later one.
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
    screen_check::Shown Shot(const std::string& name) { return stage_.Shot(name); }

private:
    form_test_support::ScreenshotStage stage_;
};

constexpr engine::Color kBackdrop{0.106f, 0.129f, 0.188f, 1};
// Backdrop draws this string and the transition test searches the picture for it, so both have to
// use the same constant.
constexpr const char* kBackdropLine = "青云山下 · 修炼第十二年";

// A dark screen with a line of text below every form, so that what covers it shows.
void Backdrop() {
    engine::GameObject* canvas = engine::CreateUIObject("Backdrop");
    canvas->AddComponent<engine::Canvas>()->SetSortingOrder(-100);
    auto* rt = engine::RectTransform::Of(canvas);
    // Anchors in opposite corners with a zero size delta stretch the rect over the whole area,
    // whatever its size.
    rt->SetAnchors({0, 0}, {1, 1});
    rt->SetSizeDelta({0, 0});
    canvas->AddComponent<engine::Image>()->SetColor(kBackdrop);
    engine::GameObject* line = engine::CreateUIObject("Line", canvas);
    engine::RectTransform::Of(line)->SetSizeDelta({900, 120});
    engine::RectTransform::Of(line)->SetAnchoredPosition({0, 560});
    auto* text = line->AddComponent<engine::Text>();
    text->SetText(kBackdropLine);
    text->SetFontSize(56);
    text->SetAlignment(engine::TextAnchor::MiddleCenter);
    text->SetColor({0.91f, 0.886f, 0.816f, 1});
}

using ConfirmScreenshotTest = ScreenshotTest;

TEST_F(ConfirmScreenshotTest, AConfirmDialogWithTwoButtonsAndOneWithASingleButton) {
    // The setters return a reference to the temporary record, and std::any stores a copy of it, so
    // the payload does not depend on the temporary.
    auto* form = OpenForm<Halvoran::ConfirmPanel>(std::any(
        Halvoran::ConfirmPara().SetConfirmInfo("是否花费 300 灵石炼化玄铁剑？\n炼化后将开辟一处洞府。")));
    ASSERT_NE(form, nullptr);
    Frames(1);
    const screen_check::Shown two = Shot("confirm-dialog.png");
    screen_check::ExpectTextDrawn(two, "是否花费 300 灵石炼化玄铁剑？\n炼化后将开辟一处洞府。");
    EXPECT_TRUE(two.Active("Confirm"));
    EXPECT_TRUE(two.Active("Cancel"));
    // The two-button dialog is closed first, so that the second picture shows the new record and
    // its check for a missing Cancel button is not answered by the old form.
    ui->Close<Halvoran::ConfirmPanel>();

    // The record sets both the tip type and the single-confirm flag. The picture must then keep
    // Confirm active and have Cancel inactive.
    OpenForm<Halvoran::ConfirmPanel>(std::any(Halvoran::ConfirmPara()
                                                  .SetConfirmInfo("背包已满，请先整理背包。")
                                                  .SetConfirmTipType(Halvoran::ConfirmTipType::SingleOptions)
                                                  .SetIsSingleConfirm(true)));
    Frames(1);
    const screen_check::Shown single = Shot("confirm-dialog-single.png");
    screen_check::ExpectTextDrawn(single, "背包已满，请先整理背包。");
    EXPECT_TRUE(single.Active("Confirm"));
    EXPECT_FALSE(single.Active("Cancel")) << "one button only";
}

TEST_F(ConfirmScreenshotTest, ATextInputDialogWithANameTyped) {
    auto* form =
        OpenForm<Halvoran::ConfirmInputPanel>(std::any(Halvoran::ConfirmInputPara()
                                                           .SetInfo("为你的灵宠取个名字")
                                                           .SetType(Halvoran::ConfirmInputType::Rename)));
    ASSERT_NE(form, nullptr);
    Frames(1);
    const screen_check::Shown empty = Shot("input-dialog-empty.png");
    screen_check::ExpectTextDrawn(empty, "为你的灵宠取个名字");
    // An empty result means the name is not on screen yet, so finding it in the next picture shows
    // that the typing put it there.
    EXPECT_FALSE(empty.RectOf(screen_check::TextNeedle("小白")));
    Type(form->m_CostFieldInputField->gameObject(), "小白");
    screen_check::ExpectTextDrawn(Shot("input-dialog.png"), "小白", 20);
}

TEST_F(ConfirmScreenshotTest, ACloudTransitionClosingInAndCoveringTheScreen) {
    Backdrop();
    // The panel is loaded and given two frames before it opens, so that the times below count from
    // the opening and not from the load.
    ui->Load<Halvoran::TransitionsPanel>();
    Frames(2);
    ui->Open<Halvoran::TransitionsPanel>(Corvane::Framework::Runtime::HotFix::UI::OpenMode::Cover,
                                         std::any(Halvoran::TransitionsPara()));
    Seconds(0.1);
    const screen_check::Shown closing = Shot("transition-closing.png");
    // The line is located while it can still be read. The same rectangle is measured again once
    // the clouds have closed, when a search for the text could no longer be relied on.
    const std::optional<screen_check::Rect> line = closing.RectOf(screen_check::TextNeedle(kBackdropLine));
    ASSERT_TRUE(line);
    // The clouds come in from two corners; the other two still show what lies below.
    EXPECT_FALSE(screen_check::Near(closing.At(50, 50), closing.At(540, 960)))
        << "the lower left is still open";
    // These two points lie in opposite corners, each 50 units from its edges. Matching colours
    // there, both unlike the middle, mean that the clouds have reached the middle but neither of
    // these corners.
    EXPECT_TRUE(screen_check::Near(closing.At(50, 50), closing.At(1030, 1870)));
    EXPECT_GE(closing.Ink(*line), 40) << "the line below still reads";
    // Together with the first 0.1 seconds this makes 0.7 seconds since the opening, by which time
    // the cover has to be complete.
    Seconds(0.6);
    const screen_check::Shown covered = Shot("transition-covered.png");
    // The middle serves as the reference colour for the four corner checks, so the test needs no
    // fixed cloud colour.
    const engine::Color cloud = covered.At(540, 960);
    for (auto [x, y] :
         {std::pair{50.f, 50.f}, std::pair{1030.f, 50.f}, std::pair{50.f, 1870.f}, std::pair{1030.f, 1870.f}})
        EXPECT_TRUE(screen_check::Near(covered.At(x, y), cloud)) << "covered at " << x << ", " << y;
    // The limits lie apart on purpose: at least 40 counts as readable and under 10 as hidden, so a
    // half-faded line passes neither check.
    EXPECT_LT(covered.Ink(*line), 10) << "the line below is hidden";
}

TEST_F(ConfirmScreenshotTest, AProcessAnimationHalfWay) {
    Backdrop();
    ui->Load<Halvoran::ProcessAni>();
    Frames(2);
    ui->Open<Halvoran::ProcessAni>(
        Corvane::Framework::Runtime::HotFix::UI::OpenMode::Cover,
        std::any(Halvoran::ProcessPara().SetAniType(Halvoran::ProcessAniType::FindSect)));
    // The samples below put the edge of the fill between 40% and 60% of the bar. For an even fill
    // that starts at the opening, 1.25 seconds then means a full run of about 2.1 to 3.1 seconds.
    Seconds(1.25);
    const screen_check::Shown half = Shot("process-half.png");
    const std::optional<screen_check::Rect> bar = half.RectOf("Process active");
    ASSERT_TRUE(bar) << half.dump;
    // Colour channels run from 0 to 1, so each byte is divided by 255; 0xE8 is 232, which gives
    // about 0.91.
    const engine::Color fill{0xE8 / 255.0f, 0xC8 / 255.0f, 0x8A / 255.0f, 1};
    const engine::Color ground{0x3A / 255.0f, 0x42 / 255.0f, 0x56 / 255.0f, 1};
    // Here the position is given as fractions of the bar's rectangle: 0.1 is near its left end and
    // 0.5 is half its height.
    EXPECT_TRUE(screen_check::Near(half.At(*bar, 0.1f, 0.5f), fill)) << "filled from the left";
    EXPECT_TRUE(screen_check::Near(half.At(*bar, 0.4f, 0.5f), fill));
    EXPECT_TRUE(screen_check::Near(half.At(*bar, 0.6f, 0.5f), ground)) << "not yet past the middle";
    EXPECT_TRUE(screen_check::Near(half.At(*bar, 0.9f, 0.5f), ground));
}

}  // namespace
}  // namespace dialog_tests
