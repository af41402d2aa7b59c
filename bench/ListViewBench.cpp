// Cost of frames that scroll a long recycling list and of frames with many
// layout groups, changed and unchanged, headless.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/RecycleListView.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "engine/ui/widgets/VerticalLayoutGroup.h"

namespace {

using namespace engine;

// Builds a headless UI scene in a freshly reset world and times single calls of FrameLoop::Tick on
// it. One half fills a recycling list with 10,000 numbers and moves it between frames, by jumps or
// by small steps; cells come from the factory in MakeList, and this class writes the item's number
// into the label found under the cell. The other half fills panels with rows of text and ticks
// with or without a change. In both, one tick runs before the timed loop, so the first frame of a
// new scene stays out of the figures.
class NumberCell : public ListViewCell<int, ListViewContext> {
public:
    void Initialize() override { label = gameObject()->GetComponentInChildren<Text>(); }
    void UpdateContent(const int& item) override { label->SetText("Item " + std::to_string(item)); }
    Text* label = nullptr;
};

class NumberListView : public RecycleListView<int> {};

// Every benchmark starts here, before it creates anything: the reset comes first so that objects
// and input of an earlier benchmark add nothing to the frames timed now.
Canvas* FreshCanvas() {
    World::Reset();
    Input::Reset();
    Screen::SetSize(1080, 1920);
    EventSystem::Ensure();
    GameObject* go = CreateUIObject("Canvas");
    return go->AddComponent<Canvas>();
}

NumberListView* MakeList(Canvas* canvas, int items) {
    GameObject* list = CreateUIObject("List", canvas->gameObject());
    RectTransform::Of(list)->SetSizeDelta({1000, 1800});
    list->AddComponent<Image>();
    auto* scroll = list->AddComponent<ScrollRect>();
    GameObject* content = CreateUIObject("Content", list);
    RectTransform* crt = RectTransform::Of(content);
    // Anchored across the whole top edge with the pivot on it, the content takes the list's width
    // (a size delta of 0 adds nothing) and extends downwards as it gets taller.
    crt->SetAnchors({0, 1}, {1, 1});
    crt->SetPivot({0.5f, 1});
    crt->SetSizeDelta({0, 0});
    scroll->SetContent(crt);
    auto* view = list->AddComponent<NumberListView>();
    // Rows start 128 units apart, so a list 1800 high shows about 15 of them, however many items
    // there are.
    view->SetCellSize(120);
    view->SetSpacing(8);
    view->SetCellFactory([](GameObject* parent) {
        GameObject* cell = CreateUIObject("Cell", parent);
        RectTransform::Of(cell)->SetAnchors({0, 1}, {1, 1});
        cell->AddComponent<Image>();
        cell->AddComponent<Button>();
        CreateUIObject("Label", cell)->AddComponent<Text>()->SetRaycastTarget(false);
        // Added after the label, because Initialize searches the children for a Text and
        // UpdateContent uses the result without a null check.
        cell->AddComponent<NumberCell>();
        return cell;
    });
    std::vector<int> data(static_cast<size_t>(items));
    for (int i = 0; i < items; ++i) data[static_cast<size_t>(i)] = i;
    view->UpdateData(std::move(data));
    return view;
}

// One frame after jumping to another part of a 10,000-item list: every shown cell is rebound.
void BM_ListViewJumpFrame(benchmark::State& state) {
    NumberListView* view = MakeList(FreshCanvas(), 10000);
    FrameLoop::Tick(1.0 / 60);
    int index = 0;
    for (auto _ : state) {
        // 4099 shares no factor with 10,000, so all indices come up before one repeats: 4099,
        // 8198, 2297 and so on. Each step lands thousands of rows away, so no shown item carries
        // over.
        index = (index + 4099) % 10000;
        view->JumpTo(index, 0.5f);
        FrameLoop::Tick(1.0 / 60);
    }
    benchmark::DoNotOptimize(view->visibleCells().size());
}
BENCHMARK(BM_ListViewJumpFrame);

// One frame of a smooth scroll: a cell or so changes item per frame.
void BM_ListViewScrollFrame(benchmark::State& state) {
    NumberListView* view = MakeList(FreshCanvas(), 10000);
    ScrollRect* scroll = view->scrollRect();
    FrameLoop::Tick(1.0 / 60);
    float pos = 1;
    for (auto _ : state) {
        pos -= 0.0002f;
        // Position 1 is the top. At 0.0002 a frame the way down takes about 5000 frames, and then
        // a single frame jumps back to the top.
        if (pos < 0) pos = 1;
        scroll->SetVerticalNormalizedPosition(pos);
        FrameLoop::Tick(1.0 / 60);
    }
}
BENCHMARK(BM_ListViewScrollFrame);

// `groups` vertical groups of ten texts; with `change` one text changes each frame.
void LayoutFrames(benchmark::State& state, bool change) {
    Canvas* canvas = FreshCanvas();
    std::vector<Text*> texts;
    for (int g = 0; g < state.range(0); ++g) {
        GameObject* panel = CreateUIObject("Panel" + std::to_string(g), canvas->gameObject());
        RectTransform::Of(panel)->SetSizeDelta({300, 400});
        auto* group = panel->AddComponent<VerticalLayoutGroup>();
        group->SetSpacing(4);
        for (int i = 0; i < 10; ++i) {
            auto* t = CreateUIObject("Row", panel)->AddComponent<Text>();
            t->SetText("Row " + std::to_string(i));
            texts.push_back(t);
        }
    }
    FrameLoop::Tick(1.0 / 60);
    size_t n = 0;
    for (auto _ : state) {
        if (change) {
            ++n;
            // The counter is part of the text, so the new string differs from the one it replaces.
            // Neighbours in the vector share a panel, so a single group is touched per frame.
            texts[n % texts.size()]->SetText("Changed " + std::to_string(n));
        }
        FrameLoop::Tick(1.0 / 60);
    }
    // Counts all rows, changed or not: 20 groups give 200 items a frame in both variants, which
    // keeps their rates comparable.
    state.SetItemsProcessed(state.iterations() * state.range(0) * 10);
}

void BM_LayoutIdleFrame(benchmark::State& state) {
    LayoutFrames(state, false);
}
void BM_LayoutOneChangeFrame(benchmark::State& state) {
    LayoutFrames(state, true);
}
BENCHMARK(BM_LayoutIdleFrame)->Arg(20)->Arg(200);
BENCHMARK(BM_LayoutOneChangeFrame)->Arg(20)->Arg(200);

}  // namespace

BENCHMARK_MAIN();
