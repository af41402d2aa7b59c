/*
 * Checks a list view that shows many items with a few cell objects, reusing cells as the list
 * scrolls. The fixture builds a scroll rect with viewport and content, and a factory that makes
 * the cells. UpdateData hands over the items, the view sizes the content and binds the cells in
 * sight, and scrolling, jumping or animating binds them to other items. The tests compare each
 * shown cell's index, text and place with the item it should show, and count the cells created and
 * active. Clicks and selection go through a context that the view shares with its cells.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/templates/TemplateRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/RecycleListView.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "tests/engine/ui/widgets/WidgetTestSupport.h"

namespace {

using namespace engine;

struct NoteContext : ListViewContext {
    int clicks = 0;
};

// Shows its item on the text of its own object and whether it is the selected one.
class NoteCell : public ListViewCell<std::string, NoteContext> {
public:
    // Meant to run once in a cell's life, however many items it shows later, so the label is
    // looked up here and kept. The counter lets a test check this.
    void Initialize() override {
        ++initialized;
        label = gameObject()->GetComponentInChildren<Text>();
    }
    void UpdateContent(const std::string& item) override {
        ++updates;
        if (label) label->SetText(item);
        // Worked out again at each bind, because a reused cell would otherwise carry the selection
        // mark over to another item.
        selected = context() && context()->SelectedIndex == Index();
        if (onUpdate) onUpdate();
    }
    // Shared by all cells, so a test can set it before any cell exists. A test that captures its
    // locals here has to clear it before they go out of scope.
    static inline std::function<void()> onUpdate;
    Text* label = nullptr;
    int initialized = 0;
    int updates = 0;
    bool selected = false;
};

class NoteListView : public RecycleListView<std::string, NoteContext> {};

// ExpectCellsMatchItems builds its expected text in the same form, so the two must change
// together.
std::vector<std::string> Items(int n) {
    std::vector<std::string> out;
    for (int i = 0; i < n; ++i) out.push_back("Note " + std::to_string(i));
    return out;
}

// A 600x1000 list at the canvas centre with 100-unit cells.
class RecycleListViewTest : public widget_test::WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        Image* bg = MakeImage("List", canvas->gameObject(), {0, 0}, {600, 1000});
        scroll = bg->gameObject()->AddComponent<ScrollRect>();
        GameObject* viewport = CreateUIObject("Viewport", bg->gameObject());
        RectTransform* vp = RectTransform::Of(viewport);
        vp->SetAnchors({0, 0}, {1, 1});
        vp->SetSizeDelta({0, 0});
        GameObject* c = CreateUIObject("Content", viewport);
        content = RectTransform::Of(c);
        // Anchored to the viewport's top edge with the pivot at the top, so the content grows
        // downwards as the view sets its height and the first item stays at the top.
        content->SetAnchors({0, 1}, {1, 1});
        content->SetPivot({0.5f, 1});
        content->SetSizeDelta({0, 0});
        scroll->SetViewport(vp);
        scroll->SetContent(content);
        // Clamping without inertia makes offsets exact: nothing overshoots or drifts on after a
        // drag.
        scroll->SetMovementType(ScrollRect::MovementType::Clamped);
        scroll->SetInertia(false);
        view = bg->gameObject()->AddComponent<NoteListView>();
        view->SetCellSize(100);
        view->SetCellFactory([](GameObject* parent) {
            GameObject* go = CreateUIObject("Cell", parent);
            RectTransform::Of(go)->SetAnchors({0, 1}, {1, 1});
            go->AddComponent<Image>();
            go->AddComponent<Button>();
            GameObject* t = CreateUIObject("Text", go);
            // Keeps the label out of raycasts, so a tap reaches the image and button on the cell
            // itself.
            t->AddComponent<Text>()->SetRaycastTarget(false);
            go->AddComponent<NoteCell>();
            return go;
        });
    }
    std::vector<NoteCell*> Cells() const {
        std::vector<NoteCell*> out;
        // The cast holds as long as the cells in the list carry a NoteCell, as those from the
        // factory and the template do.
        for (auto* c : view->visibleCells()) out.push_back(static_cast<NoteCell*>(c));
        return out;
    }
    // Parked cells stay under the content but are inactive, so this counts the cells in use.
    int ActiveChildren() const {
        int n = 0;
        for (GameObject* g : content->gameObject()->Children()) n += g->activeSelf() ? 1 : 0;
        return n;
    }
    // Each shown cell carries its own item and sits at its place in the list.
    void ExpectCellsMatchItems() const {
        for (NoteCell* c : Cells()) {
            SCOPED_TRACE(c->Index());
            EXPECT_EQ(c->label->text(), "Note " + std::to_string(c->Index()));
            Vector2 tl = TopLeftInParent(RectTransform::Of(c->gameObject()));
            EXPECT_FLOAT_EQ(tl.y, view->paddingHead() + c->Index() * (view->cellSize() + view->spacing()));
        }
    }
    // Screen y of the top edge of the viewport (the list is centred: 960 + 500).
    static constexpr float kViewTop = 1460;

    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    NoteListView* view = nullptr;
};

TEST_F(RecycleListViewTest, AThousandItemsKeepOnlyTheVisibleCellsAlive) {
    view->UpdateData(Items(1000));
    EXPECT_FLOAT_EQ(content->rect().height, 100000);
    auto cells = Cells();
    // The viewport is 1000 long and the cells 100, so items 0 to 9 fill it exactly. Item 10 only
    // touches the edge and gets no cell.
    ASSERT_EQ(cells.size(), 10u);
    EXPECT_EQ(cells.front()->Index(), 0);
    EXPECT_EQ(cells.back()->Index(), 9);
    EXPECT_EQ(view->createdCellCount(), 10);
    EXPECT_EQ(ActiveChildren(), 10);
    ExpectCellsMatchItems();
    // Half a cell down, eleven cells overlap the viewport.
    scroll->SetVerticalNormalizedPosition(1 - 50.0f / (100000 - 1000));
    // The normalized position is 1 at the top and 0 at the end of a scroll range of 99000, so the
    // value set above means an offset of 50.
    Frames(1);
    EXPECT_EQ(Cells().size(), 11u);
    EXPECT_EQ(view->createdCellCount(), 11);
    for (auto* c : Cells()) EXPECT_EQ(c->initialized, 1);
}

TEST_F(RecycleListViewTest, ScrollingReusesCellsForTheItemsComingIn) {
    view->UpdateData(Items(1000));
    auto shown = Cells();
    std::set<NoteCell*> first(shown.begin(), shown.end());
    Vector2 p = ScreenAt({0, 0});
    Down(p);
    // This first move starts the drag without scrolling. The next one goes 250 further, and that
    // is the offset expected.
    Move({p.x, p.y + 20});
    Move({p.x, p.y + 270});
    Up({p.x, p.y + 270});
    EXPECT_FLOAT_EQ(view->scrollOffset(), 250);
    auto cells = Cells();
    ASSERT_EQ(cells.size(), 11u);
    EXPECT_EQ(cells.front()->Index(), 2);
    EXPECT_EQ(cells.back()->Index(), 12);
    ExpectCellsMatchItems();
    EXPECT_LE(view->createdCellCount(), 11);
    int reused = 0;
    for (auto* c : cells) reused += first.count(c) ? 1 : 0;
    // Offset 250 shows items 2 to 12, eleven cells. With at most eleven ever created, the ten from
    // the start must all be in use again.
    EXPECT_GE(reused, 10);
    view->JumpTo(600, 0);
    cells = Cells();
    ASSERT_FALSE(cells.empty());
    EXPECT_EQ(cells.front()->Index(), 600);
    ExpectCellsMatchItems();
    EXPECT_LE(view->createdCellCount(), 11);
    EXPECT_LE(ActiveChildren(), 11);
}

// An alignment of 0 puts the item's head at the viewport's head, 1 puts its tail at the viewport's
// tail, and values between interpolate.
struct AlignCase {
    int index;
    float alignment;
    float offset;
};

TEST_F(RecycleListViewTest, JumpToPutsTheItemAtItsAlignmentInTheViewport) {
    view->SetPaddingHead(20);
    view->SetPaddingTail(20);
    view->SetSpacing(10);
    view->UpdateData(Items(1000));
    // Stride 110; the list is 20 + 1000*100 + 999*10 + 20 = 110030 long, so it scrolls at most 109030.
    const AlignCase cases[] = {
        {10, 0, 1120}, {10, 0.5f, 670},  {10, 1, 220},         {0, 0, 20},
        {0, 1, 0},     {999, 0, 109030}, {1000, 0.5f, 109030}, {-5, 0.5f, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.index) + " at " + std::to_string(c.alignment));
        // The offset is 20 + index * 110 - alignment * (1000 - 100), clamped to the scroll range.
        // Index 10 at 0.5 gives 1120 - 450 = 670; index 0 at 1 gives -880, which becomes 0.
        // Indexes outside the list end up at the nearer end.
        view->JumpTo(c.index, c.alignment);
        EXPECT_FLOAT_EQ(view->scrollOffset(), c.offset);
        ExpectCellsMatchItems();
    }
    // The item itself: index 10 centred lies across the middle of the viewport.
    view->JumpTo(10, 0.5f);
    // Item 10 stays in sight across the next jump, so the same cell can be checked in both places.
    NoteCell* ten = nullptr;
    for (auto* c : Cells())
        if (c->Index() == 10) ten = c;
    ASSERT_TRUE(ten);
    EXPECT_FLOAT_EQ(Centre(ten->gameObject()).y, 960);
    view->JumpTo(10, 0);
    EXPECT_FLOAT_EQ(Centre(ten->gameObject()).y, kViewTop - 50);
}

TEST_F(RecycleListViewTest, ScrollToMovesThereFrameByFrameWithItsEase) {
    view->UpdateData(Items(100));
    // The second argument is a duration in seconds and the alignment comes last, whereas JumpTo
    // takes the alignment second. The offset does not move until a frame runs.
    view->ScrollTo(20, 0.5f, Ease::Linear, 0);
    EXPECT_TRUE(view->isScrollAnimating());
    EXPECT_FLOAT_EQ(view->scrollOffset(), 0);
    Frames(15);  // a quarter of a second: half way
    EXPECT_NEAR(view->scrollOffset(), 1000, 1);
    ExpectCellsMatchItems();
    Frames(15);
    EXPECT_FLOAT_EQ(view->scrollOffset(), 2000);
    EXPECT_FALSE(view->isScrollAnimating());
    EXPECT_EQ(Cells().front()->Index(), 20);

    view->ScrollTo(0, 0.5f, Ease::OutCubic, 0);
    Frames(15);
    EXPECT_NEAR(view->scrollOffset(), 2000 * (1 - 0.875f), 1);  // out-cubic has done 7/8 at half time
    Frames(15);
    EXPECT_FLOAT_EQ(view->scrollOffset(), 0);
}

TEST_F(RecycleListViewTest, ADragStopsAScrollAnimation) {
    view->UpdateData(Items(100));
    view->ScrollTo(50, 1, Ease::Linear, 0);
    Frames(6);
    Vector2 p = ScreenAt({0, 0});
    // The button stays down until the end of the test, so the offset is checked while the list is
    // being held.
    Down(p);
    Move({p.x, p.y + 20});
    Move({p.x, p.y + 40});
    EXPECT_FALSE(view->isScrollAnimating());
    float held = view->scrollOffset();
    Frames(10);
    EXPECT_FLOAT_EQ(view->scrollOffset(), held);
    Up({p.x, p.y + 40});
}

TEST_F(RecycleListViewTest, AClickOnACellGoesToTheContextWithItsIndex) {
    view->UpdateData(Items(100));
    std::vector<int> clicked;
    // The handler stores the index in the shared context and then rebinds the visible cells, since
    // each works out its selected flag when it is bound.
    view->context().OnCellClicked = [&](int index) {
        clicked.push_back(index);
        view->context().SelectedIndex = index;
        view->UpdateContents();
    };
    EXPECT_EQ(view->context().SelectedIndex, -1);
    // 350 below the top is the middle of item 3, which spans 300 to 400.
    Tap({540, kViewTop - 350});  // the fourth cell
    ASSERT_EQ(clicked, std::vector<int>{3});
    for (auto* c : Cells()) EXPECT_EQ(c->selected, c->Index() == 3) << c->Index();
    // Scrolled away and back, whichever cell shows item 3 shows it selected.
    view->JumpTo(60, 0);
    for (auto* c : Cells()) EXPECT_FALSE(c->selected);
    view->JumpTo(0, 0);
    for (auto* c : Cells()) EXPECT_EQ(c->selected, c->Index() == 3) << c->Index();
    view->JumpTo(40, 0);
    Tap({540, kViewTop - 50});
    EXPECT_EQ(clicked, (std::vector<int>{3, 40}));
}

TEST_F(RecycleListViewTest, FewerItemsParkTheCellsTheyNoLongerNeed) {
    view->UpdateData(Items(100));
    view->JumpTo(95, 0);
    view->UpdateData(Items(3));
    Frames(2);
    auto cells = Cells();
    ASSERT_EQ(cells.size(), 3u);
    ExpectCellsMatchItems();
    EXPECT_EQ(ActiveChildren(), 3);
    // Three items are 300 long, shorter than the viewport, so the offset left from the far end of
    // the old list has to fall back to 0.
    EXPECT_FLOAT_EQ(view->scrollOffset(), 0);
    view->UpdateData({});
    EXPECT_TRUE(Cells().empty());
    EXPECT_EQ(ActiveChildren(), 0);
}

TEST_F(RecycleListViewTest, ACellMayReplaceTheItemsWhileItIsBound) {
    bool replaced = false;
    NoteCell::onUpdate = [&] {
        // The nested UpdateData binds cells too and so comes back here; without this guard it
        // would recurse without end.
        if (replaced) return;
        replaced = true;
        view->UpdateData(Items(4));
    };
    view->UpdateData(Items(100));
    NoteCell::onUpdate = nullptr;
    // The outer update must notice that its items were replaced and stop, or cells for the old
    // hundred would remain.
    ASSERT_EQ(Cells().size(), 4u);
    ExpectCellsMatchItems();
    EXPECT_EQ(ActiveChildren(), 4);
}

TEST_F(RecycleListViewTest, AHorizontalListRunsFromTheLeft) {
    // Turns the content to grow rightwards from the viewport's left edge, the counterpart of the
    // top anchoring in SetUp.
    content->SetAnchors({0, 0}, {0, 1});
    content->SetPivot({0, 0.5f});
    view->SetDirection(RecycleListViewBase::Direction::Horizontal);
    EXPECT_TRUE(scroll->horizontal());
    EXPECT_FALSE(scroll->vertical());
    view->UpdateData(Items(50));
    EXPECT_FLOAT_EQ(content->rect().width, 5000);
    EXPECT_EQ(Cells().size(), 6u);  // 600 wide
    view->JumpTo(10, 0);
    EXPECT_FLOAT_EQ(view->scrollOffset(), 1000);
    auto cells = Cells();
    ASSERT_FALSE(cells.empty());
    EXPECT_EQ(cells.front()->Index(), 10);
    EXPECT_FLOAT_EQ(Centre(cells.front()->gameObject()).x, 540 - 300 + 50);
    EXPECT_EQ(cells.front()->label->text(), "Note 10");
}

TEST_F(RecycleListViewTest, ACellWithoutTheCellComponentIsLoggedOnce) {
    LogCapture log;
    view->SetCellFactory([](GameObject* parent) { return CreateUIObject("Plain", parent); });
    view->UpdateData(Items(10));
    // A second update with more items must not repeat the error.
    view->UpdateData(Items(20));
    EXPECT_TRUE(Cells().empty());
    EXPECT_EQ(
        log.Count(LogLevel::Error,
                  "RecycleListView Canvas/List: the cell \"Plain\" has no cell component of the view's type"),
        1);
}

TEST_F(RecycleListViewTest, CellsAreCopiedFromATemplateBuiltObject) {
    // The JSON below names component types by string, so the cell type has to be registered before
    // Build runs.
    TemplateRegistry::Register<NoteCell>("TestNoteCell");
    GameObject* templ = Build(R"({"name": "NoteTemplate", "active": false,
        "components": [{"type": "TestRect", "anchorMin": [0, 1], "anchorMax": [1, 1]}, {"type": "TestImage"},
                       {"type": "TestButton"}, {"type": "TestNoteCell"}],
        "children": [{"name": "Text", "components": [{"type": "TestRect"}, {"type": "TestText"}]}]})",
                              content->gameObject());
    ASSERT_TRUE(templ);
    // Removes the factory from SetUp, so that the cells come from the template.
    view->SetCellFactory(nullptr);
    view->SetCellTemplate(templ);
    view->UpdateData(Items(30));
    auto cells = Cells();
    ASSERT_EQ(cells.size(), 10u);
    EXPECT_EQ(cells[0]->gameObject()->name(), "NoteTemplate");
    EXPECT_NE(cells[0]->gameObject(), templ);
    // The copies are shown while the template stays inactive, although it sits under the same
    // content.
    EXPECT_FALSE(templ->activeSelf());
    ExpectCellsMatchItems();
}

}  // namespace
