// The small widgets kept for creation layouts and the rush job: the attribute row, the element row with
// its bar, and the stamp that pauses time before it hands over.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "config/model/ConfigEnums.h"
#include "config/tables/HomeEnums.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/mainui/BeginAttrInfo.h"
#include "game/mainui/BeginEleInfo.h"
#include "game/mainui/BeginTip.h"
#include "tests/game/mainui/ConfirmFormTest.h"

namespace dialog_tests {
namespace {

using Halvoran::BeginAttrInfo;
using Halvoran::BeginEleInfo;
using Halvoran::BeginTip;
using Halvoran::Config::AttributeType;
using Halvoran::Config::ElementType;

engine::Text* AddText(engine::GameObject* go) {
    return go->AddComponent<engine::Text>();
}

// The rows are built by hand, children first, so the texts and the bar exist before the widget is
// added and Init runs. A widget type fits MakeRow if it is a component with an Init that takes no
// arguments.
class BeginWidgetsTest : public FormTest {
protected:
    // A row with its own text and a value text under it, at `valuePath`.
    template <typename W>
    W* MakeRow(const char* name, bool withBar) {
        engine::GameObject* row = engine::CreateUIObject(name);
        AddText(row);
        engine::GameObject* parent = row;
        // With a bar, the value text hangs under "Process" instead of directly under the row, so
        // the two row kinds keep it at different depths.
        if (withBar) {
            parent = engine::CreateUIObject("Process", row);
            parent->AddComponent<engine::Image>();
            // The bar starts at width 0 and height 35. Later checks such as {76, 35} therefore
            // also show that the animation leaves the height alone.
            engine::RectTransform::Of(parent)->SetSizeDelta({0, 35});
        }
        AddText(engine::CreateUIObject("Value", parent));
        auto* widget = row->AddComponent<W>();
        widget->Init();
        return widget;
    }
};

TEST_F(BeginWidgetsTest, TheAttributeRowShowsTheNameAndTheRoundedValue) {
    using Step = std::function<void(BeginAttrInfo&)>;
    // The steps run in order on a fresh row. Shown texts and stored values are listed apart
    // because they may differ: 12.4 is shown as "12" but read back as 12.4.
    struct Case {
        const char* name;
        std::vector<Step> steps;
        const char* shownName;
        const char* shownValue;
        AttributeType type;
        double value;
    };
    // 2.5 is the telling value, since rounding halves to even would give 2 where "3" is expected.
    // In the last case the row goes on showing 7 although 99 is stored.
    const Case cases[] = {
        {"a name",
         {[](BeginAttrInfo& r) { r.SetAttrType(AttributeType::Atk); }},
         "攻击",
         "",
         AttributeType::Atk,
         0},
        {"a value rounds to a whole number",
         {[](BeginAttrInfo& r) { r.SetAttrValue(12.4); }},
         "",
         "12",
         AttributeType::Atk,
         12.4},
        {"halves round away from zero", {[](BeginAttrInfo& r) { r.SetAttrValue(2.5); }}, "", "3", {}, 2.5},
        {"a refresh stores both but writes only the name",
         {[](BeginAttrInfo& r) { r.SetAttrValue(7); },
          [](BeginAttrInfo& r) { r.RefreshInfo(AttributeType::Def, 99); }},
         "防御",
         "7",
         AttributeType::Def,
         99},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* row = MakeRow<BeginAttrInfo>("AttrInfo", false);
        for (const Step& step : c.steps) step(*row);
        EXPECT_EQ(row->txtAttr->text(), c.shownName);
        EXPECT_EQ(row->txtValue->text(), c.shownValue);
        EXPECT_EQ(row->AttrType(), c.type);
        EXPECT_DOUBLE_EQ(row->AttrValue(), c.value);
    }
}

// The bar follows the exact value and the text the rounded one: 7.6 gives a width of 76 beside the
// text "8", where a bar built from the text would reach 80.
TEST_F(BeginWidgetsTest, TheElementRowGrowsItsBarToTenUnitsAPointInAFifthOfASecond) {
    auto* row = MakeRow<BeginEleInfo>("EleInfo", true);
    row->SetEleType(ElementType::Water);
    EXPECT_EQ(row->txtEle->text(), "水");
    row->SetEleValue(7.6f);
    EXPECT_EQ(row->txtValue->text(), "8") << "the number shows at once";
    Frames(3);
    const float midway = row->process->sizeDelta().x;
    EXPECT_GT(midway, 0);
    EXPECT_LT(midway, 76);
    // Together with the three frames already run, this passes the end of the animation, so the
    // final width can be compared exactly.
    Seconds(0.2);
    EXPECT_EQ(row->process->sizeDelta(), (engine::Vector2{76, 35}));
    EXPECT_FLOAT_EQ(row->EleValue(), 7.6f);

    // Unlike the attribute row, this refresh writes the name and the number and also moves the
    // bar, here down from 76 to 4 * 10 = 40.
    row->RefreshInfo(ElementType::Fire, 4);
    Seconds(0.3);
    EXPECT_EQ(row->txtEle->text(), "火");
    EXPECT_EQ(row->txtValue->text(), "4");
    EXPECT_EQ(row->EleType(), ElementType::Fire);
    EXPECT_EQ(row->process->sizeDelta(), (engine::Vector2{40, 35}));
}

TEST_F(BeginWidgetsTest, ANewValueStopsTheRunningBarWhereItIs) {
    auto* row = MakeRow<BeginEleInfo>("EleInfo", true);
    row->SetEleValue(10);
    Seconds(0.1);
    row->SetEleValue(3);
    // Had the first animation run on, its last frame would leave the bar at 100.
    float widest = 0;
    // The width is sampled after each frame because the final size alone would not reveal a bar
    // that had gone to 100 on the way.
    for (int i = 0; i < 30; ++i) {
        Frames(1);
        widest = std::max(widest, row->process->sizeDelta().x);
    }
    EXPECT_LT(widest, 100);
    EXPECT_EQ(row->process->sizeDelta(), (engine::Vector2{30, 35}));
    EXPECT_EQ(row->txtValue->text(), "3");

    // Only the newest animation is left on the bar.
    row->SetEleValue(10);
    Frames(3);
    row->SetEleValue(3);
    Frames(1);
    // Kill's result serves as the number of animations it ended on the bar. A leftover from the
    // value 10 would make it 2.
    EXPECT_EQ(engine::Tween::Kill(row->process), 1);
}

TEST_F(BeginWidgetsTest, TheStampPausesTimeFadesAndScalesInThenRunsTheActionOnce) {
    engine::GameObject* go = engine::CreateUIObject("BeginTip");
    auto* image = go->AddComponent<engine::Image>();
    // Alpha and scale start at 0, so the full values checked later must come from the stamp.
    image->SetColor({1, 1, 1, 0});
    go->transform()->SetLocalScale({0, 0, 0});
    auto* tip = go->AddComponent<BeginTip>();

    std::vector<bool> runs;  // whether time was paused when the action ran
    // Recording the pause state inside the action lets one list show both how often it ran and
    // whether time still stood still.
    tip->ShowTipAni([&] { runs.push_back(TimePaused()); });
    EXPECT_TRUE(TimePaused());
    // The extra 0.05 seconds lands just after the fade and before the hold ends. Waiting the hold
    // time from here then passes the hand-over by the same margin.
    Seconds(BeginTip::kShowSeconds + 0.05);
    EXPECT_FLOAT_EQ(image->color().a, 1);
    EXPECT_EQ(go->transform()->localScale(), (engine::Vector3{1, 1, 1}));
    EXPECT_TRUE(runs.empty()) << "it holds a moment before it hands over";
    Seconds(BeginTip::kHoldSeconds);
    EXPECT_EQ(runs, std::vector<bool>{true}) << "resuming time is the action's business";
    Seconds(1);
    EXPECT_EQ(runs.size(), 1u);

    // Played again without an action, it only pauses and shows.
    gameMgr.ChangeTimePauseState(false);
    // Time was resumed just before, so the pause seen below is this call's own. Calling an empty
    // std::function would throw, and the unchanged count shows that the earlier action is not
    // played again.
    tip->ShowTipAni({});
    Seconds(1);
    EXPECT_TRUE(TimePaused());
    EXPECT_EQ(runs.size(), 1u);
}

}  // namespace
}  // namespace dialog_tests
