/*
 * Drives toggles, toggle groups and sliders both by calls and by pointer input, and checks their
 * value, their events and what they show. Input goes through the queue and an event system, so the
 * fixtures must create one before tapping. A signal spy attached after the setup counts only the
 * changes made by the test itself. Coordinates are given from the canvas centre and turned into
 * screen points by ScreenAt.
 */
#include <gtest/gtest.h>

#include <tuple>

#include "engine/core/GameObject.h"
#include "engine/core/Signal.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace {

using namespace engine;

class ToggleTest : public ui_test::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        EventSystem::Ensure();
        canvas = MakeCanvas("Canvas");
        groupGo = CreateUIObject("Tabs", canvas->gameObject());
        group = groupGo->AddComponent<ToggleGroup>();
    }
    // Builds a toggle at height y under the group's object, with a checkmark as the graphic that
    // shows its state.
    Toggle* MakeToggle(const char* name, float y, bool on) {
        Image* bg = MakeImage(name, groupGo, {0, y}, {200, 80});
        auto* t = bg->gameObject()->AddComponent<Toggle>();
        Image* check = MakeImage("Checkmark", bg->gameObject(), {0, 0}, {40, 40});
        t->SetGraphic(check);
        t->SetIsOnWithoutNotify(on);
        // Joining comes last, so the group sees the toggle's state as it takes it in. A newcomer
        // that is on then switches off the one that was on before.
        t->SetGroup(group);
        return t;
    }
    Canvas* canvas = nullptr;
    GameObject* groupGo = nullptr;
    ToggleGroup* group = nullptr;
};

TEST_F(ToggleTest, ClickFlipsAndNotifiesAndShowsTheCheckmark) {
    Image* bg = MakeImage("Sound", canvas->gameObject(), {0, 500}, {200, 80});
    auto* t = bg->gameObject()->AddComponent<Toggle>();
    Image* check = MakeImage("Checkmark", bg->gameObject(), {0, 0}, {40, 40});
    t->SetGraphic(check);
    // The checkmark is hidden by its fade alpha as soon as it is set on a toggle that is off; the
    // object itself is not deactivated.
    EXPECT_FLOAT_EQ(check->crossFadeAlpha(), 0);
    SignalSpy<bool> spy(t->onValueChanged());
    Tap(ScreenAt({0, 500}));
    EXPECT_TRUE(t->isOn());
    EXPECT_FLOAT_EQ(check->crossFadeAlpha(), 1);
    Tap(ScreenAt({0, 500}));
    EXPECT_FALSE(t->isOn());
    ASSERT_EQ(spy.count(), 2);
    EXPECT_EQ(spy.at(0), std::make_tuple(true));
    EXPECT_EQ(spy.at(1), std::make_tuple(false));
    t->SetIsOnWithoutNotify(true);
    t->SetIsOn(true);  // no change, no event
    EXPECT_EQ(spy.count(), 2);
    t->SetInteractable(false);
    Tap(ScreenAt({0, 500}));
    EXPECT_TRUE(t->isOn());
}

TEST_F(ToggleTest, GroupKeepsExactlyOneOn) {
    Toggle* a = MakeToggle("A", 0, true);
    Toggle* b = MakeToggle("B", 200, false);
    Toggle* c = MakeToggle("C", 400, false);
    SignalSpy<bool> sa(a->onValueChanged()), sb(b->onValueChanged());
    // The point is on B. The group switches A off by itself, and A reports that with its own
    // event.
    Tap(ScreenAt({0, 200}));
    EXPECT_FALSE(a->isOn());
    EXPECT_TRUE(b->isOn());
    EXPECT_FALSE(c->isOn());
    EXPECT_EQ(sa.count(), 1);
    EXPECT_EQ(sa.last(), std::make_tuple(false));
    EXPECT_EQ(sb.last(), std::make_tuple(true));
    // Clicking the one that is on leaves it on.
    Tap(ScreenAt({0, 200}));
    EXPECT_TRUE(b->isOn());
    EXPECT_EQ(sb.count(), 1);
    // The group holds against a call just as against a click: the only toggle on cannot be
    // switched off, only replaced by another, as the call on C does below.
    b->SetIsOn(false);
    EXPECT_TRUE(b->isOn());
    EXPECT_EQ(group->ActiveToggles(), (std::vector<Toggle*>{b}));
    c->SetIsOn(true);
    EXPECT_EQ(group->GetFirstActiveToggle(), c);
    EXPECT_FALSE(b->isOn());
}

TEST_F(ToggleTest, AllowSwitchOffLetsTheLastOneGoOff) {
    Toggle* a = MakeToggle("A", 0, true);
    MakeToggle("B", 200, false);
    group->SetAllowSwitchOff(true);
    Tap(ScreenAt({0, 0}));
    EXPECT_FALSE(a->isOn());
    EXPECT_FALSE(group->AnyTogglesOn());
    group->SetAllowSwitchOff(false);  // back to one-on: the first comes on
    EXPECT_TRUE(a->isOn());
    // This clears the group even though switching off is not allowed again, so it goes past the
    // rule that clicks and SetIsOn obey.
    group->SetAllTogglesOff();
    EXPECT_FALSE(group->AnyTogglesOn());
}

TEST_F(ToggleTest, StartTurnsTheFirstOnWhenNoneIsAndKeepsOneOfSeveral) {
    Toggle* a = MakeToggle("A", 0, false);
    Toggle* b = MakeToggle("B", 200, false);
    // With no toggle on, the group picks its first one only once a frame has run.
    Frames(1);
    EXPECT_TRUE(a->isOn());
    EXPECT_FALSE(b->isOn());
    // A toggle that is on joining the group wins over the one that was on.
    Toggle* c = MakeToggle("C", 400, true);
    EXPECT_TRUE(c->isOn());
    EXPECT_FALSE(a->isOn());
    // A hidden toggle leaves the group.
    c->gameObject()->SetActive(false);
    EXPECT_EQ(group->toggles().size(), 2u);
}

// The slider is 400 units wide in the middle of the screen. The fill and handle areas stretch over
// it with no extra size, so an anchor fraction times 400 is a length in units.
class SliderTest : public ui_test::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        EventSystem::Ensure();
        canvas = MakeCanvas("Canvas");
        Image* bg = MakeImage("Volume", canvas->gameObject(), {0, 0}, {400, 40});
        slider = bg->gameObject()->AddComponent<Slider>();
        GameObject* fillArea = CreateUIObject("Fill Area", bg->gameObject());
        Rt(fillArea)->SetAnchors({0, 0}, {1, 1});
        Rt(fillArea)->SetSizeDelta({0, 0});
        // The fill has no size of its own, so its extent comes from its anchors alone.
        Image* fill = MakeImage("Fill", fillArea, {0, 0}, {0, 0});
        GameObject* handleArea = CreateUIObject("Handle Slide Area", bg->gameObject());
        Rt(handleArea)->SetAnchors({0, 0}, {1, 1});
        Rt(handleArea)->SetSizeDelta({0, 0});
        Image* handle = MakeImage("Handle", handleArea, {0, 0}, {20, 0});
        slider->SetFillRect(Rt(fill));
        slider->SetHandleRect(Rt(handle));
    }
    Canvas* canvas = nullptr;
    Slider* slider = nullptr;
};

TEST_F(SliderTest, ValueIsClampedAndRoundedAndNotifiedOnChange) {
    SignalSpy<float> spy(slider->onValueChanged());
    slider->SetMinValue(0);
    slider->SetMaxValue(10);
    struct Case {
        bool whole;
        float in, out;
    };
    // Values are clamped to 0..10, and with whole numbers also rounded: 2.6 becomes 3, and 11.2
    // ends at 10. The value carries over from case to case.
    const Case cases[] = {{false, 2.5f, 2.5f}, {false, -3, 0},  {false, 12, 10},
                          {true, 2.4f, 2},     {true, 2.6f, 3}, {true, 11.2f, 10}};
    for (auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.in << (c.whole ? " whole" : ""));
        slider->SetWholeNumbers(c.whole);
        slider->SetValue(c.in);
        EXPECT_FLOAT_EQ(slider->value(), c.out);
    }
    // Later checks compare with this count, so it does not matter how many events the cases
    // raised.
    int n = spy.count();
    slider->SetValue(10);  // unchanged
    EXPECT_EQ(spy.count(), n);
    // A silent change still moves the value: 4 in the range 0..10 is 0.4 of the way. Lowering the
    // maximum to 3 afterwards does raise an event.
    slider->SetValueWithoutNotify(4);
    EXPECT_EQ(spy.count(), n);
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 0.4f);
    slider->SetMaxValue(3);  // shrinking the range pulls the value in
    EXPECT_FLOAT_EQ(slider->value(), 3);
    EXPECT_EQ(std::get<0>(spy.last()), 3);
}

TEST_F(SliderTest, FillAndHandleFollowTheValueAndDirection) {
    slider->SetValue(0.25f);
    // The fill spans from 0 to 0.25 of 400, which is 100 wide. The handle sits at the same
    // fraction, 0.25 * 400 - 200 = -100 from the centre.
    EXPECT_FLOAT_EQ(slider->fillRect()->anchorMax().x, 0.25f);
    EXPECT_FLOAT_EQ(slider->fillRect()->anchorMin().x, 0);
    EXPECT_FLOAT_EQ(slider->fillRect()->rect().width, 100);
    EXPECT_FLOAT_EQ(slider->handleRect()->anchorMin().x, 0.25f);
    EXPECT_FLOAT_EQ(slider->handleRect()->localPosition().x, -100);
    slider->SetDirection(Slider::Direction::RightToLeft);
    // Right to left mirrors the fraction: the fill runs from 1 - 0.25 to 1.
    EXPECT_FLOAT_EQ(slider->fillRect()->anchorMin().x, 0.75f);
    EXPECT_FLOAT_EQ(slider->fillRect()->anchorMax().x, 1);
    EXPECT_FLOAT_EQ(slider->handleRect()->anchorMax().x, 0.75f);
    slider->SetDirection(Slider::Direction::BottomToTop);
    EXPECT_FLOAT_EQ(slider->fillRect()->anchorMax().y, 0.25f);
    // Changing the axis has to give the old one back its full span, or the fill would stay narrow.
    EXPECT_FLOAT_EQ(slider->fillRect()->anchorMax().x, 1);

    // A filled image shows the value by its fill amount.
    auto* img = slider->fillRect()->gameObject()->GetComponent<Image>();
    img->SetType(Image::Type::Filled);
    slider->SetValue(0.6f);
    EXPECT_FLOAT_EQ(img->fillAmount(), 0.6f);
    // The rect goes back to full size here. If the anchors shrank as well, the value would be
    // applied twice.
    EXPECT_FLOAT_EQ(slider->fillRect()->anchorMax().y, 1);
}

TEST_F(SliderTest, PressingAndDraggingSetTheValue) {
    slider->SetMaxValue(100);
    slider->SetWholeNumbers(true);
    SignalSpy<float> spy(slider->onValueChanged());
    // The slider runs from -200 to 200, so 100 is at 300 / 400, and with a maximum of 100 that is
    // 75. The drag to -100 gives 100 / 400, or 25.
    Down(ScreenAt({100, 0}));  // three quarters along
    EXPECT_FLOAT_EQ(slider->value(), 75);
    Move(ScreenAt({-100, 5}));
    EXPECT_FLOAT_EQ(slider->value(), 25);
    Move(ScreenAt({-900, 5}));  // beyond the end
    EXPECT_FLOAT_EQ(slider->value(), 0);
    Up(ScreenAt({-900, 5}));
    // One event each for 75, 25 and 0; releasing adds none.
    EXPECT_EQ(spy.count(), 3);
    slider->SetInteractable(false);
    Down(ScreenAt({100, 0}));
    EXPECT_FLOAT_EQ(slider->value(), 0);
}

}  // namespace
