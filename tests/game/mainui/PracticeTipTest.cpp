// The floating practice gain: its rise, its flight into the level entry or its fade in place, and that
// it hands its gain over exactly once, and never once destroyed on the way.
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ui/MessageReceiver.h"
#include "game/mainui/PracticeTip.h"
#include "tests/game/mainui/ConfirmFormTest.h"

namespace dialog_tests {
namespace {

using Halvoran::PracticeTip;

// A tip (picture and "Text") under a parent, a level entry to fly to, and a stand-in for the status
// display that answers the tip's request with the entry, or with nothing while `entryShown` is false.
class PracticeTipTest : public FormTest {
protected:
    void SetUp() override {
        FormTest::SetUp();
        parent = engine::CreateUIObject("Overlay");
        entry = engine::CreateUIObject("LvEntry");
        entry->transform()->SetPosition({300, 500, 0});
        ui->RegisterUIMessageReceiver(
            "PlayerStatusWndMoveToLvPos",
            Corvane::Framework::Runtime::HotFix::UI::MessageReceiver([this](const std::any& p) {
                ++requests;
                if (const auto* callback = std::any_cast<PracticeTip::MoveTipCallback>(&p))
                    (*callback)(entryShown ? entry->transform() : nullptr);
            }));
    }

    PracticeTip* MakeTip() {
        engine::GameObject* go = engine::CreateUIObject("PracticeTip", parent);
        go->AddComponent<engine::Image>();
        engine::CreateUIObject("Text", go)->AddComponent<engine::Text>();
        return go->AddComponent<PracticeTip>();
    }
    // Reads as gone once the object is destroyed, before its memory is released.
    static bool Alive(const engine::Ref<engine::GameObject>& go) { return static_cast<bool>(go); }

    engine::GameObject* parent = nullptr;
    engine::GameObject* entry = nullptr;
    bool entryShown = true;
    int requests = 0;
    int finished = 0;
};

TEST_F(PracticeTipTest, TheTipRisesThenFliesIntoTheEntryAndHandsItsGainOverOnce) {
    engine::LogCapture log;
    PracticeTip* tip = MakeTip();
    engine::GameObject* go = tip->gameObject();
    const engine::Ref<engine::GameObject> ref(go);
    tip->Init(
        "+12", [this] { ++finished; }, 7);
    EXPECT_EQ(tip->info->text(), "+12");
    EXPECT_EQ(Sounds(log), std::vector<int>{0});
    Seconds(0.35);
    EXPECT_NEAR(go->transform()->localPosition().y, 100, 1) << "risen by 100";
    EXPECT_EQ(requests, 1);
    EXPECT_EQ(finished, 0);
    Seconds(0.55);
    EXPECT_NEAR(go->transform()->position().x, 300, 0.01);
    EXPECT_NEAR(go->transform()->position().y, 500, 0.01);
    EXPECT_EQ(finished, 0) << "the picture still fades";
    Seconds(0.4);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(Alive(ref));
    Seconds(0.5);
    EXPECT_EQ(finished, 1) << "handed over once";
}

TEST_F(PracticeTipTest, WithTheEntryHiddenTheTipFadesWhereItStandsAndStillHandsItsGainOver) {
    entryShown = false;
    PracticeTip* tip = MakeTip();
    engine::GameObject* go = tip->gameObject();
    const engine::Ref<engine::GameObject> ref(go);
    tip->Init(
        "+3", [this] { ++finished; }, 0);
    Seconds(0.35);
    const engine::Vector3 risen = go->transform()->localPosition();
    Seconds(0.2);
    EXPECT_EQ(go->transform()->localPosition(), risen) << "it does not move";
    Seconds(0.2);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(Alive(ref));
}

TEST_F(PracticeTipTest, ATipDestroyedOnItsWayNeverHandsItsGainOver) {
    struct Case {
        const char* name;
        double destroyAfter;  // seconds after Init
    };
    for (const Case& c : {Case{"while rising", 0.1}, Case{"in flight", 0.5}, Case{"while fading", 0.9}}) {
        SCOPED_TRACE(c.name);
        finished = 0;
        PracticeTip* tip = MakeTip();
        tip->Init(
            "+1", [this] { ++finished; }, 0);
        Seconds(c.destroyAfter);
        engine::GameObject::Destroy(parent);
        Seconds(1.5);
        EXPECT_EQ(finished, 0);
        parent = engine::CreateUIObject("Overlay");
    }
}

}  // namespace
}  // namespace dialog_tests
