/*
 * Prepares the scene shared by the widget tests and implements their helpers for building objects
 * from JSON and measuring rects. Each test's SetUp runs the base setup, makes sure the component
 * types are registered, and then creates an event system and a fresh canvas. The registered names
 * are what the JSON passed to Build can refer to, so registration has to come before any Build
 * call.
 */
#include "tests/engine/ui/widgets/WidgetTestSupport.h"

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/templates/ObjectTemplate.h"
#include "engine/templates/TemplateContext.h"
#include "engine/templates/TemplateRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace widget_test {

using namespace engine;
using json = nlohmann::json;

namespace {

// SetUp runs for each test, but the static flag lets the registration happen only once per
// process.
void RegisterTestTypes() {
    static bool done = false;
    if (done) return;
    done = true;
    TemplateRegistry::RegisterComponent(
        "TestRect", [](GameObject& go) -> Component* { return RectTransform::Ensure(&go); });
    TemplateRegistry::Property<RectTransform>(
        "TestRect", "anchorMin",
        [](RectTransform& r, const json& v, TemplateContext& c) { r.SetAnchorMin(c.Vec2(v)); });
    TemplateRegistry::Property<RectTransform>(
        "TestRect", "anchorMax",
        [](RectTransform& r, const json& v, TemplateContext& c) { r.SetAnchorMax(c.Vec2(v)); });
    TemplateRegistry::Property<RectTransform>(
        "TestRect", "pivot",
        [](RectTransform& r, const json& v, TemplateContext& c) { r.SetPivot(c.Vec2(v)); });
    // "size" sets the size delta, so with stretched anchors it is added to the anchor span instead
    // of being the full size.
    TemplateRegistry::Property<RectTransform>(
        "TestRect", "size",
        [](RectTransform& r, const json& v, TemplateContext& c) { r.SetSizeDelta(c.Vec2(v)); });
    TemplateRegistry::Property<RectTransform>(
        "TestRect", "pos",
        [](RectTransform& r, const json& v, TemplateContext& c) { r.SetAnchoredPosition(c.Vec2(v)); });
    TemplateRegistry::Register<Image>("TestImage");
    TemplateRegistry::Register<Text>("TestText");
    TemplateRegistry::Property<Text>(
        "TestText", "text", [](Text& t, const json& v, TemplateContext& c) { t.SetText(c.String(v)); });
    TemplateRegistry::Register<Toggle>("TestToggle");
    TemplateRegistry::Register<Button>("TestButton");
}

}  // namespace

void WidgetTest::SetUp() {
    UiTest::SetUp();
    RegisterTestTypes();
    EventSystem::Ensure();
    canvas = MakeCanvas("Canvas");
}

GameObject* WidgetTest::Build(const std::string& text, GameObject* parent) {
    auto t = ObjectTemplate::Parse(text, "test.json");
    // EXPECT is used because gtest's ASSERT macros cannot return from a function with a result.
    // The test goes on after a failure, so callers may receive null.
    EXPECT_TRUE(t) << "template did not parse";
    if (!t) return nullptr;
    GameObject* go = t->Instantiate(parent);
    EXPECT_TRUE(go) << "template did not build";
    return go;
}

Vector2 WidgetTest::TopLeftInParent(const RectTransform* child) {
    const RectTransform* parent = RectTransform::Of(child->gameObject()->parent());
    Rect pr = parent->rect();
    Rect cr = child->rect();
    Vector3 lp = child->localPosition();
    // Each rect is relative to its own pivot, and the local position links the two. A centred
    // 400x400 parent has its top at 200; a centred 100x50 child at (-150, 175) has its left edge
    // at -200 and its top at 200, which gives (0, 0). Scale and rotation are not considered.
    return {lp.x + cr.x - pr.x, (pr.y + pr.height) - (lp.y + cr.y + cr.height)};
}

Vector2 WidgetTest::Centre(const RectTransform* rect) {
    return RectTransformUtility::ScreenCenter(rect);
}
Vector2 WidgetTest::Centre(GameObject* go) {
    return Centre(RectTransform::Of(go));
}

}  // namespace widget_test
