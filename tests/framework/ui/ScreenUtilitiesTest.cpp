/*
 * Tests separate screen helpers: the window manager's start-up forms, a mask with a fixed sorting
 * order, laying out items in a content area, counting rapid clicks, moving objects to the front,
 * and opening or closing forms by name. The fixture adds an empty content 300 wide and 0 high
 * under the root, and Item makes children 100 wide in it for the layout tests. Expected positions
 * are measured to the middle of an item, so half its height is part of each y.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/FormsByName.h"
#include "framework/ui/HandleUIForm.h"
#include "framework/ui/UIFormType.h"
#include "framework/ui/game/BaseContent.h"
#include "framework/ui/game/BaseUICloseFinishAcPara.h"
#include "framework/ui/game/ClickEffectController.h"
#include "framework/ui/game/FrontWnd.h"
#include "framework/ui/game/PosPara.h"
#include "framework/ui/game/WideScreenMask.h"
#include "framework/ui/game/WndMgr.h"
#include "tests/framework/ui/UiFrameworkTest.h"

namespace test_ui {

// Stand-ins under the names the window manager opens and loads.
class MainWnd : public RecordingForm {
public:
    static constexpr UITemplateName TemplateName{"PlainForm"};
};
class SectWnd : public RecordingForm {
public:
    static constexpr UITemplateName TemplateName{"PlainForm"};
};
class PracticeWnd : public RecordingForm {
public:
    static constexpr UITemplateName TemplateName{"PlainForm"};
};

namespace {

using Corvane::Framework::Runtime::HotFix::UI::UIFormType;
using engine::RectTransform;
using Lines = std::vector<std::string>;

class ScreenUtilitiesTest : public UiFrameworkTest {
protected:
    RectTransform* Item(const std::string& name, float height) {
        auto* rt = RectTransform::Of(engine::CreateUIObject(name, content->gameObject()));
        rt->SetSizeDelta({100, height});
        return rt;
    }
    void SetUp() override {
        UiFrameworkTest::SetUp();
        content = RectTransform::Of(engine::CreateUIObject("Content", Root()));
        content->SetSizeDelta({300, 0});
    }
    RectTransform* content = nullptr;
};

TEST_F(ScreenUtilitiesTest, WindowManagerSkipsFormsNotBuiltYet) {
    // Only these three names are registered here, so InitMgr meets the rest of its list
    // unregistered and logs one warning for each, ten in all.
    UIFormType::Register<MainWnd>();
    UIFormType::Register<SectWnd>();
    UIFormType::Register<PracticeWnd>();
    engine::LogCapture log;
    Halvoran::WndMgr::Instance()->InitMgr();
    Frames(1);
    EXPECT_TRUE(log.HasExact(engine::LogLevel::Warning,
                             "WndMgr: the form EnvironmentWnd is not registered; skipped"));
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "is not registered; skipped"), 10);
    EXPECT_TRUE(ui->Has<MainWnd>());
    EXPECT_TRUE(ui->Has<PracticeWnd>());
    EXPECT_FALSE(ui->Has<SectWnd>()) << "loaded, not opened";
    EXPECT_NE(ui->FindHandle(typeid(SectWnd)), nullptr);
    EXPECT_EQ(Describe(ui->FindHandle(typeid(PracticeWnd))->UserData), "(false)");
    // Registration goes through static functions and not through ui, so the names are taken out by
    // hand to keep them from later tests.
    UIFormType::Unregister("MainWnd");
    UIFormType::Unregister("SectWnd");
    UIFormType::Unregister("PracticeWnd");
}

TEST_F(ScreenUtilitiesTest, WideScreenMaskPinsTheHighestOrder) {
    auto* mask = OpenNow<Halvoran::WideScreenMask>();
    ASSERT_NE(mask, nullptr);
    OpenNow<FormA>();
    EXPECT_EQ(StackNames(), (Lines{"WideScreenMask", "FormA"}));
    // The mask lies below FormA in the stack, yet its order stays at 18000 instead of following
    // its place.
    EXPECT_EQ(SortingOrder(mask), 18000);
}

TEST_F(ScreenUtilitiesTest, ItemsStackDownwardsFromTheAnchor) {
    std::vector<RectTransform*> items = {Item("a", 100), Item("b", 50), Item("c", 50)};
    // A gap of 10 stands before each item, and the 20 is added at both ends. Item a starts at 20 +
    // 10 = 30, so its middle is 30 + 50 = 80 down and its end 130. Item b spans 140 to 190, item c
    // 200 to 250, and 250 + 20 gives the height 270.
    Halvoran::BaseContent::SetSize(items, content, 10, true, 20);
    EXPECT_EQ(items[0]->anchoredPosition().y, -80);
    EXPECT_EQ(items[1]->anchoredPosition().y, -165);
    EXPECT_EQ(items[2]->anchoredPosition().y, -225);
    EXPECT_EQ(content->rect().height, 270);
    EXPECT_EQ(content->rect().width, 300) << "the width stays";

    Halvoran::BaseContent::SetSize(items, content, 10, false, 20);
    EXPECT_EQ(items[0]->anchoredPosition().y, 80) << "upwards when not anchored at the top";

    Halvoran::BaseContent::SetSize(std::vector<RectTransform*>{}, content, 10, true, 20);
    EXPECT_EQ(content->rect().height, 0) << "no items: 0, not the bottom";
}

TEST_F(ScreenUtilitiesTest, PosParaLayoutUsesItsDefaults) {
    std::vector<RectTransform*> items = {Item("a", 40), Item("b", 40)};
    Halvoran::PosPara para;
    para.SetTrans(items).SetAimTran(content);
    Halvoran::BaseContent::SetSize(para);
    // Unset values come out as a gap of 20 and no other offset: 20 + 20 = 40, then 60 + 20 + 20 =
    // 100, and the second item ends at 120.
    EXPECT_EQ(items[0]->anchoredPosition().y, -40);
    EXPECT_EQ(items[1]->anchoredPosition().y, -100);
    EXPECT_EQ(content->rect().height, 120);

    // para keeps its items and target between calls; top 5 moves the first item from -40 to -45,
    // and left 15 sets its x.
    para.SetLeft(15).SetTop(5);
    Halvoran::BaseContent::SetSize(para);
    EXPECT_EQ(items[0]->anchoredPosition(), (engine::Vector2{15, -45}));
}

TEST_F(ScreenUtilitiesTest, AnItemAddedToAnEmptyContentGetsTheTopOffset) {
    RectTransform* item = Item("a", 30);
    // The empty content adds the offset of 15 to the gap of 10, so the item spans 25 to 55. The
    // next one gets only the gap, 55 + 10 = 65, and ends at 95.
    Halvoran::BaseContent::AddItemToContent(item, content, 10, 15, true);
    EXPECT_EQ(content->rect().height, 55);
    EXPECT_EQ(item->anchoredPosition().y, -40);
    RectTransform* next = Item("b", 30);
    Halvoran::BaseContent::AddItemToContent(next, content, 10, 15, true);
    EXPECT_EQ(content->rect().height, 95);
    EXPECT_EQ(next->anchoredPosition().y, -80);
}

TEST_F(ScreenUtilitiesTest, RapidClicksCountUntilHalfASecondPasses) {
    auto* clicks = Halvoran::ClickEffectController::Instance();
    Frames(1);
    // A click is written as a time; the controller counts it when the next frame steps it, hence
    // the Frames(1) after each click.
    auto click = [&] { clicks->CurClickTime() = static_cast<float>(engine::Time::time()); };
    Frames(18, 0.02);  // 0.36 s
    click();
    Frames(1, 0.02);
    // The first count is a baseline, so the test depends on the increase and not on the starting
    // value.
    int first = clicks->ConstantClickTimes();
    for (int i = 0; i < 3; ++i) {
        Frames(15, 0.02);  // 0.3 s apart
        click();
        Frames(1, 0.02);
    }
    EXPECT_EQ(clicks->ConstantClickTimes(), first + 3);
    // The clicks above lie 16 frames or 0.32 s apart, under the half second; 30 idle frames make
    // 0.6 s and end the run.
    Frames(30, 0.02);
    EXPECT_EQ(clicks->ConstantClickTimes(), 0);
}

TEST_F(ScreenUtilitiesTest, FrontWindowTakesObjectsToTheFrontOrBack) {
    auto* front = engine::CreateUIObject("Front", Root())->AddComponent<Halvoran::FrontWnd>();
    engine::CreateUIObject("Existing", front->gameObject());
    engine::GameObject* last = engine::CreateUIObject("Last", Root());
    engine::GameObject* first = engine::CreateUIObject("First", Root());
    front->AddTrans(last->transform(), false);
    // true puts the object at index 0 and false puts it at the end, with Existing left between
    // them at index 1.
    front->AddTrans(first->transform(), true);
    EXPECT_EQ(front->gameObject()->GetChild(0), first);
    EXPECT_EQ(front->gameObject()->GetChild(2), last);
}

TEST_F(ScreenUtilitiesTest, CloseParametersChain) {
    bool closed = false;
    Halvoran::BaseUICloseFinishAcPara para;
    para.SetPrePara(7).SetCloseAc([&] { closed = true; });
    EXPECT_EQ(std::any_cast<int>(para.PrePara()), 7);
    para.CloseAc()();
    EXPECT_TRUE(closed);
}

// A window switch closes its list of forms by name every time: one not registered was never open, and
// closing it must not fill the log; opening it still says so.
TEST_F(ScreenUtilitiesTest, ClosingAFormNotRegisteredSaysNothing) {
    engine::LogCapture log;
    EXPECT_FALSE(Halvoran::FormsByName::Close("ChangePanel", "ShopPanel"));
    EXPECT_FALSE(Halvoran::FormsByName::Close("ChangePanel", "ShopPanel"));
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "is not registered"), 0) << log.Dump();
    EXPECT_FALSE(Halvoran::FormsByName::Open("ChangePanel", "ShopPanel"));
    EXPECT_TRUE(log.HasExact(engine::LogLevel::Warning,
                             "ChangePanel: the form ShopPanel is not registered; skipped"));
}

}  // namespace
}  // namespace test_ui
