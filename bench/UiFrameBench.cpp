// Cost of one UI frame with 2,000 active widgets, headless: the frame loop's update, an injected
// pointer raycast and dispatch through the event system, the layout pass and the draw-list build.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/graphics/DrawList.h"
#include "engine/input/Input.h"
#include "engine/input/InputQueue.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace {

using namespace engine;

constexpr double kFrame = 1.0 / 60.0;
// Each row adds a row, an icon, a label, a toggle and a checkmark, so 400 rows make 2,000 widgets.
constexpr int kRows = 400;  // five widgets a row

// Per-frame work a form does: turn an icon.
class Spinner : public Component {
protected:
    // Every update changes the rotation of all 400 icons, so no frame repeats the transforms of
    // the one before.
    void Update() override { transform()->SetLocalEulerZ(transform()->localEulerZ() + 1); }
};

// State shared by Build, the timed loops and TearDown. The render system keeps a pointer to it, so
// the object must stay at one address and outlive that system.
struct Scene {
    RectTransform* list = nullptr;
    DrawList drawList;
    int renderSystem = 0;
};

// Clears the global world and input first, so that one benchmark's widgets do not add to the next
// one's cost. The caller owns the returned scene and must pass it to TearDown.
Scene* Build() {
    Log::SetEchoToStderr(false);
    World::Reset();
    Input::Reset();
    auto* scene = new Scene();
    EventSystem::Ensure();
    GameObject* canvasGo = CreateUIObject("Canvas");
    canvasGo->AddComponent<Canvas>();
    canvasGo->AddComponent<CanvasScaler>();
    GameObject* viewport = CreateUIObject("Viewport", canvasGo);
    RectTransform::Of(viewport)->SetAnchors({0, 0}, {1, 1});
    RectTransform::Of(viewport)->SetSizeDelta({0, 0});
    viewport->AddComponent<Image>();
    viewport->AddComponent<RectMask2D>();
    GameObject* content = CreateUIObject("Content", viewport);
    scene->list = RectTransform::Of(content);
    scene->list->SetAnchors({0, 1}, {1, 1});
    scene->list->SetPivot({0.5f, 1});
    // 400 rows of 60 units make the list 24,000 units high.
    scene->list->SetSizeDelta({0, kRows * 60.0f});
    for (int i = 0; i < kRows; ++i) {
        GameObject* row = CreateUIObject("Row" + std::to_string(i), content);
        auto* rt = RectTransform::Of(row);
        rt->SetAnchors({0, 1}, {1, 1});
        rt->SetPivot({0.5f, 1});
        rt->SetSizeDelta({-20, 56});
        // Rows are 56 high but placed 60 apart, which leaves a gap of 4. Row 0 sits at 0, row 1 at
        // -60 and the last row at -23,940.
        rt->SetAnchoredPosition({0, -60.0f * i});
        row->AddComponent<Image>()->SetColor({0.9f, 0.9f, 0.9f, 1});
        row->AddComponent<Button>();

        GameObject* icon = CreateUIObject("Icon", row);
        RectTransform::Of(icon)->SetAnchors({0, 0.5f}, {0, 0.5f});
        RectTransform::Of(icon)->SetSizeDelta({48, 48});
        RectTransform::Of(icon)->SetAnchoredPosition({40, 0});
        auto* img = icon->AddComponent<Image>();
        img->SetType(Image::Type::Filled);
        img->SetFillAmount(0.7f);
        icon->AddComponent<Spinner>();

        GameObject* label = CreateUIObject("Label", row);
        RectTransform::Of(label)->SetAnchors({0, 0}, {1, 1});
        RectTransform::Of(label)->SetOffsetMin({80, 0});
        RectTransform::Of(label)->SetOffsetMax({-120, 0});
        auto* text = label->AddComponent<Text>();
        text->SetFontSize(28);
        // The row number makes each label's text different, and the colour tags split it into
        // differently coloured runs.
        text->SetText("Item <color=#FF6161>" + std::to_string(i) + "</color> of the long list");

        GameObject* toggleGo = CreateUIObject("Toggle", row);
        RectTransform::Of(toggleGo)->SetAnchors({1, 0.5f}, {1, 0.5f});
        RectTransform::Of(toggleGo)->SetSizeDelta({48, 48});
        RectTransform::Of(toggleGo)->SetAnchoredPosition({-60, 0});
        toggleGo->AddComponent<Image>();
        auto* toggle = toggleGo->AddComponent<Toggle>();
        GameObject* check = CreateUIObject("Checkmark", toggleGo);
        toggle->SetGraphic(check->AddComponent<Image>());
    }
    // Runs in the Render phase of every frame. Without the Clear, commands would pile up from
    // frame to frame and the reported count would grow with the number of iterations.
    scene->renderSystem = FrameLoop::AddSystem(FramePhase::Render, "bench draw", [scene] {
        scene->drawList.Clear();
        Canvas::BuildDrawList(scene->drawList);
    });
    // These two frames run outside the timed loop and after the draw system is added, so
    // first-time work is not measured and the draw list has already been built once.
    FrameLoop::Run(2, kFrame);
    return scene;
}

void TearDown(Scene* scene) {
    // The system must go before the scene is deleted, since its lambda would otherwise write to a
    // freed draw list on the next frame.
    FrameLoop::RemoveSystem(scene->renderSystem);
    World::Reset();
    Input::Reset();
    delete scene;
}

// A steady frame: a pointer pressed and released on a row every other frame.
void BM_UiFrame(benchmark::State& state) {
    Scene* scene = Build();
    bool down = false;
    for (auto _ : state) {
        Vector2 p{540, 1900};
        if (down)
            InputQueue::PushPointerUp(p);
        else
            InputQueue::PushPointerDown(p);
        // The first iteration presses and the second releases at the same point, so one full click
        // spans two frames.
        down = !down;
        FrameLoop::Tick(kFrame);
        benchmark::DoNotOptimize(scene->drawList.commands().size());
    }
    // Read after the loop, so the counter shows the last frame's commands and not a sum.
    state.counters["draw_commands"] = static_cast<double>(scene->drawList.commands().size());
    TearDown(scene);
}
BENCHMARK(BM_UiFrame)->Unit(benchmark::kMicrosecond);

// The same with the whole list resized every frame, so every rect is laid out again.
void BM_UiFrameRelayout(benchmark::State& state) {
    Scene* scene = Build();
    float width = 0;
    for (auto _ : state) {
        // Alternates -40, 0, -40 and so on, because setting the same size twice would give the
        // layout nothing new. The pointer's y follows it, between 1760 and 1800.
        width = width == 0 ? -40 : 0;
        scene->list->SetSizeDelta({width, kRows * 60.0f});
        InputQueue::PushPointerMove({540, 1800 + width});
        FrameLoop::Tick(kFrame);
        benchmark::DoNotOptimize(scene->drawList.commands().size());
    }
    TearDown(scene);
}
BENCHMARK(BM_UiFrameRelayout)->Unit(benchmark::kMicrosecond);

// The raycast alone at a point over the list.
void BM_UiRaycast(benchmark::State& state) {
    Scene* scene = Build();
    // No Tick runs here, so every raycast meets the widgets as Build's two frames left them.
    for (auto _ : state) benchmark::DoNotOptimize(EventSystem::RaycastAll({540, 1900}).size());
    TearDown(scene);
}
BENCHMARK(BM_UiRaycast)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
