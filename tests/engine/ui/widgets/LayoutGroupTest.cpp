/*
 * Checks where layout groups put their children, what sizes they give them, and when a layout is
 * redone. A test builds a panel or content object, adds a group and children, runs a frame so that
 * the pending layout takes place, and compares top-left corners and sizes with figures worked out
 * by hand. ContentSizeFitter tests do the same for rects that size themselves to their text.
 * Expected places are measured from the parent's top-left corner with y growing downwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/ContentSizeFitter.h"
#include "engine/ui/widgets/GridLayoutGroup.h"
#include "engine/ui/widgets/HorizontalLayoutGroup.h"
#include "engine/ui/widgets/LayoutElement.h"
#include "engine/ui/widgets/LayoutRebuilder.h"
#include "engine/ui/widgets/LayoutUtility.h"
#include "engine/ui/widgets/VerticalLayoutGroup.h"
#include "tests/engine/ui/widgets/WidgetTestSupport.h"

namespace {

using namespace engine;

// A 400x300 panel with padding left 10, right 20, top 30, bottom 40.
class LayoutGroupTest : public widget_test::WidgetTest {
protected:
    // The padding set in Group leaves an inner area of 370x230 whose corner is at (10, 30). The
    // expected places in the panel tests rest on these numbers.
    void SetUp() override {
        WidgetTest::SetUp();
        panel = CreateUIObject("Panel", canvas->gameObject());
        RectTransform::Of(panel)->SetSizeDelta({400, 300});
    }
    RectTransform* Child(const std::string& name, Vector2 size, GameObject* parent = nullptr) {
        GameObject* go = CreateUIObject(name, parent ? parent : panel);
        RectTransform* rt = RectTransform::Of(go);
        rt->SetSizeDelta(size);
        return rt;
    }
    template <typename G>
    G* Group(TextAnchor alignment) {
        auto* g = panel->AddComponent<G>();
        g->SetPadding({10, 20, 30, 40});
        g->SetChildAlignment(alignment);
        return g;
    }
    // With control and forced expansion both off, the group moves the children but leaves their
    // sizes as they were set, so a test sees pure placement.
    static void Fixed(HorizontalOrVerticalLayoutGroup* g, float spacing) {
        g->SetSpacing(spacing);
        g->SetChildControlWidth(false);
        g->SetChildControlHeight(false);
        g->SetChildForceExpandWidth(false);
        g->SetChildForceExpandHeight(false);
    }
    static void ExpectPlaces(const std::vector<RectTransform*>& children,
                             const std::vector<Vector2>& topLefts) {
        // A fatal assertion returns from this helper alone, not from the calling test. It keeps
        // the loop from reading past the shorter list.
        ASSERT_EQ(children.size(), topLefts.size());
        for (size_t i = 0; i < children.size(); ++i) {
            SCOPED_TRACE("child " + std::to_string(i));
            Vector2 tl = TopLeftInParent(children[i]);
            EXPECT_FLOAT_EQ(tl.x, topLefts[i].x);
            EXPECT_FLOAT_EQ(tl.y, topLefts[i].y);
        }
    }
    GameObject* panel = nullptr;
};

struct LineCase {
    bool vertical;
    TextAnchor alignment;
    std::vector<Vector2> topLefts;  // of a 50x20 child and a 60x30 child, spacing 5
};

TEST_F(LayoutGroupTest, RowsAndColumnsPlaceFixedSizeChildrenByPaddingSpacingAndAlignment) {
    // In the centred row the children and gap take 50 + 5 + 60 = 115 of 370, leaving 255. Half of
    // that plus the left padding puts A at 137.5, and B follows 55 further on. Across the row each
    // child is centred by its own height: A at 30 + (230 - 20) / 2 = 135, B at 130. Lower and
    // right alignments use the whole spare room instead of half.
    const LineCase cases[] = {
        {false, TextAnchor::UpperLeft, {{10, 30}, {65, 30}}},
        {false, TextAnchor::MiddleCenter, {{137.5f, 135}, {192.5f, 130}}},
        {false, TextAnchor::LowerRight, {{265, 240}, {320, 230}}},
        {true, TextAnchor::UpperLeft, {{10, 30}, {10, 55}}},
        {true, TextAnchor::MiddleCenter, {{170, 117.5f}, {165, 142.5f}}},
        {true, TextAnchor::LowerRight, {{330, 205}, {320, 230}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.vertical ? "vertical " : "horizontal ") +
                     std::to_string(static_cast<int>(c.alignment)));
        // The framework has already run SetUp before the body and will run TearDown after it, so
        // this order keeps the calls paired. It also avoids adding a second group to the same
        // panel. Pointers taken before this step must not be used after it.
        TearDown();  // a fresh panel per case
        SetUp();
        RectTransform* a = Child("A", {50, 20});
        RectTransform* b = Child("B", {60, 30});
        if (c.vertical)
            Fixed(Group<VerticalLayoutGroup>(c.alignment), 5);
        else
            Fixed(Group<HorizontalLayoutGroup>(c.alignment), 5);
        Frames(1);
        ExpectPlaces({a, b}, c.topLefts);
        EXPECT_EQ(a->sizeDelta(), (Vector2{50, 20}));
    }
}

TEST_F(LayoutGroupTest, ControlledChildrenShareTheRoomByMinPreferredAndFlexibleSizes) {
    // Fixed is not called here, so the group's default of controlling child sizes applies. That is
    // why children created at 0x0 end up with widths.
    auto* g = Group<HorizontalLayoutGroup>(TextAnchor::UpperLeft);
    g->SetSpacing(5);
    RectTransform* a = Child("A", {0, 0});
    RectTransform* b = Child("B", {0, 0});
    RectTransform* c = Child("C", {0, 0});
    // Inner width 370 less two gaps: 360. A wants at least 50 and prefers 100; B prefers 60; C takes what is
    // left.
    auto* ea = a->gameObject()->AddComponent<LayoutElement>();
    ea->SetMinWidth(50);
    ea->SetPreferredWidth(100);
    b->gameObject()->AddComponent<LayoutElement>()->SetPreferredWidth(60);
    g->SetChildForceExpandWidth(false);
    g->SetChildForceExpandHeight(false);
    c->gameObject()->AddComponent<LayoutElement>()->SetFlexibleWidth(1);
    Frames(1);
    // The preferred widths total 160, so 200 of the 360 is spare. C has the one flexible width and
    // takes all of it. The places follow: B at 10 + 100 + 5 = 115, C at 115 + 60 + 5 = 180.
    EXPECT_FLOAT_EQ(a->rect().width, 100);
    EXPECT_FLOAT_EQ(b->rect().width, 60);
    EXPECT_FLOAT_EQ(c->rect().width, 200);
    ExpectPlaces({a, b, c}, {{10, 30}, {115, 30}, {180, 30}});
    // Heights: none is flexible and none prefers a height, so all stay at 0.
    EXPECT_FLOAT_EQ(a->rect().height, 0);
    // Expanded, everything flexible shares the spare room and fills the height.
    g->SetChildForceExpandWidth(true);
    g->SetChildForceExpandHeight(true);
    Frames(1);
    // Preferred total 200 (with padding and gaps) leaves 200 for three equal flexible shares.
    EXPECT_FLOAT_EQ(a->rect().width, 100 + 200.0f / 3);
    // Forced expansion counts A and B as flexible with weight 1, while C keeps the 1 it already
    // had, so the three shares are equal.
    EXPECT_FLOAT_EQ(b->rect().width, 60 + 200.0f / 3);
    EXPECT_FLOAT_EQ(c->rect().width, 200.0f / 3);
    EXPECT_FLOAT_EQ(a->rect().height, 230);
    // Too narrow for the preferred sizes: between min and preferred.
    RectTransform::Of(panel)->SetSizeDelta({30 + 10 + 110, 300});
    g->SetChildForceExpandWidth(false);
    Frames(1);
    // Min total 50, preferred total 160, room 110: 54.5% of the way from min to preferred.
    EXPECT_NEAR(a->rect().width, 50 + 50 * (60.0f / 110), 1e-3);
    // B has no minimum, so it gets the same fraction of its whole 60, about 32.7. With A at about
    // 77.3 that fills the room of 110 exactly, and nothing is left for C.
    EXPECT_NEAR(b->rect().width, 60 * (60.0f / 110), 1e-3);
}

// A count of 0 means the case does not set a constraint count, which suits the flexible grids.
struct GridCase {
    GridLayoutGroup::Constraint constraint;
    int count;
    GridLayoutGroup::Corner corner;
    GridLayoutGroup::Axis axis;
    TextAnchor alignment;
    std::vector<Vector2> topLefts;  // of five 100x50 cells, spacing 10 x 5
};

TEST_F(LayoutGroupTest, GridsFillCellsFromTheStartCornerAlongTheStartAxis) {
    using G = GridLayoutGroup;
    // A flexible grid fits as many columns as the inner width allows: three cells take 320 of 370
    // and a fourth would need 430, so five cells make two rows. Aligned lower right, the block of
    // 320x105 starts at 10 + 50 = 60 and 30 + 125 = 155. The start corner changes which cell comes
    // first, not where the block lies. The alignment moves the block as a whole, so the short last
    // row still starts at 60.
    const GridCase cases[] = {
        {G::Constraint::Flexible,
         0,
         G::Corner::UpperLeft,
         G::Axis::Horizontal,
         TextAnchor::UpperLeft,
         {{10, 30}, {120, 30}, {230, 30}, {10, 85}, {120, 85}}},
        {G::Constraint::Flexible,
         0,
         G::Corner::UpperRight,
         G::Axis::Horizontal,
         TextAnchor::UpperLeft,
         {{230, 30}, {120, 30}, {10, 30}, {230, 85}, {120, 85}}},
        {G::Constraint::Flexible,
         0,
         G::Corner::LowerLeft,
         G::Axis::Horizontal,
         TextAnchor::UpperLeft,
         {{10, 85}, {120, 85}, {230, 85}, {10, 30}, {120, 30}}},
        {G::Constraint::FixedColumnCount,
         2,
         G::Corner::UpperLeft,
         G::Axis::Horizontal,
         TextAnchor::MiddleCenter,
         {{90, 65}, {200, 65}, {90, 120}, {200, 120}, {90, 175}}},
        {G::Constraint::FixedRowCount,
         2,
         G::Corner::UpperLeft,
         G::Axis::Vertical,
         TextAnchor::UpperLeft,
         {{10, 30}, {10, 85}, {120, 30}, {120, 85}, {230, 30}}},
        {G::Constraint::Flexible,
         0,
         G::Corner::UpperLeft,
         G::Axis::Horizontal,
         TextAnchor::LowerRight,
         {{60, 155}, {170, 155}, {280, 155}, {60, 210}, {170, 210}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("corner " + std::to_string(static_cast<int>(c.corner)) + " constraint " +
                     std::to_string(static_cast<int>(c.constraint)));
        TearDown();  // a fresh panel per case
        SetUp();
        std::vector<RectTransform*> kids;
        // The children start at 7x7, so the size checks below prove that the grid imposes its cell
        // size.
        for (int i = 0; i < 5; ++i) kids.push_back(Child("Cell" + std::to_string(i), {7, 7}));
        auto* g = Group<GridLayoutGroup>(c.alignment);
        g->SetCellSize({100, 50});
        g->SetSpacing({10, 5});
        g->SetConstraint(c.constraint);
        if (c.count) g->SetConstraintCount(c.count);
        g->SetStartCorner(c.corner);
        g->SetStartAxis(c.axis);
        Frames(1);
        ExpectPlaces(kids, c.topLefts);
        EXPECT_FLOAT_EQ(kids[0]->rect().width, 100);
        EXPECT_FLOAT_EQ(kids[0]->rect().height, 50);
    }
}

TEST_F(LayoutGroupTest, IgnoredAndInactiveChildrenAreLeftOut) {
    auto* g = Group<VerticalLayoutGroup>(TextAnchor::UpperLeft);
    Fixed(g, 0);
    RectTransform* a = Child("A", {50, 20});
    RectTransform* hidden = Child("Hidden", {50, 20});
    RectTransform* free = Child("Free", {50, 20});
    RectTransform* b = Child("B", {50, 20});
    hidden->gameObject()->SetActive(false);
    free->gameObject()->AddComponent<LayoutElement>()->SetIgnoreLayout(true);
    // An arbitrary position the group would not choose; finding it unchanged shows that the
    // ignored child was not moved.
    free->SetAnchoredPosition({123, 45});
    Frames(1);
    ExpectPlaces({a, b}, {{10, 30}, {10, 50}});
    EXPECT_EQ(free->anchoredPosition(), (Vector2{123, 45}));
    // Once active again, the child takes its place in sibling order, between A and B, and pushes B
    // from 50 down to 70.
    hidden->gameObject()->SetActive(true);
    Frames(1);
    ExpectPlaces({a, hidden, b}, {{10, 30}, {10, 50}, {10, 70}});
}

TEST_F(LayoutGroupTest, ChangesLayTheGroupOutAgainAtTheNextFrameAndOnlyThen) {
    auto* g = Group<VerticalLayoutGroup>(TextAnchor::UpperLeft);
    Fixed(g, 0);
    RectTransform* a = Child("A", {50, 20});
    Frames(1);
    // The counter is shared and keeps running, so a test can compare it only with a value taken
    // shortly before.
    uint64_t before = LayoutRebuilder::rebuildCount();
    Frames(5);
    EXPECT_EQ(LayoutRebuilder::rebuildCount(), before);  // nothing changed
    RectTransform* b = Child("B", {50, 20});             // a child added
    Frames(1);
    ExpectPlaces({a, b}, {{10, 30}, {10, 50}});
    // A grows from 20 to 40, which moves B from 50 to 70 although B itself did not change.
    a->SetSizeDelta({50, 40});  // a child resized
    Frames(1);
    ExpectPlaces({a, b}, {{10, 30}, {10, 70}});
    GameObject::Destroy(a->gameObject());  // a child removed
    Frames(2);
    ExpectPlaces({b}, {{10, 30}});
    g->SetPadding({0, 0, 0, 0});  // a setting changed
    Frames(1);
    ExpectPlaces({b}, {{0, 0}});
    // Taken afresh, because the changes above have raised the count.
    before = LayoutRebuilder::rebuildCount();
    Frames(3);
    EXPECT_EQ(LayoutRebuilder::rebuildCount(), before);
}

TEST_F(LayoutGroupTest, ForceRebuildLaysOutAtOnce) {
    auto* g = Group<HorizontalLayoutGroup>(TextAnchor::UpperLeft);
    Fixed(g, 5);
    RectTransform* a = Child("A", {50, 20});
    RectTransform* b = Child("B", {60, 30});
    // No frame is run in this test, so the places below can come from this call alone.
    LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform::Of(panel));
    ExpectPlaces({a, b}, {{10, 30}, {65, 30}});
    // Along the row the preferred width adds padding, children and gap, 145 in all. Across it, the
    // height is the padding plus the tallest child, 100.
    EXPECT_FLOAT_EQ(g->preferredWidth(), 30 + 50 + 5 + 60);
    EXPECT_FLOAT_EQ(g->preferredHeight(), 70 + 30);
}

class ContentSizeFitterTest : public widget_test::WidgetTest {};

TEST_F(ContentSizeFitterTest, AWrappedTextGrowsToItsMeasuredHeight) {
    // Headless metrics at size 20: Latin glyphs 11 wide, lines 24 high; a 200-wide rect takes 18 glyphs a
    // line.
    GameObject* go = CreateUIObject("Info", canvas->gameObject());
    RectTransform* rt = RectTransform::Of(go);
    rt->SetSizeDelta({200, 10});
    auto* text = go->AddComponent<Text>();
    text->SetFontSize(20);
    text->SetText("aaaa bbbb cccc dddd eeee");
    // The group tests use a LayoutGroup on a parent; here the fitter resizes its own object from
    // what the Text beside it prefers.
    auto* fitter = go->AddComponent<ContentSizeFitter>();
    fitter->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    Frames(1);
    EXPECT_FLOAT_EQ(rt->rect().width, 200);
    // "aaaa bbbb cccc" is 14 glyphs and the next word would make 19, over the 18 that fit, so the
    // text breaks into two lines of 24.
    EXPECT_FLOAT_EQ(rt->rect().height, 48);
    EXPECT_EQ(text->layout().lines().size(), 2u);
    text->SetText("aaaa bbbb cccc dddd eeee ffff gggg hhhh");
    Frames(1);
    // Three words still go on each line, so eight words need three lines.
    EXPECT_FLOAT_EQ(rt->rect().height, 72);
    // Fitting the width too: one unwrapped line.
    fitter->SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
    Frames(1);
    // Eight words of four letters and seven spaces make 39 glyphs. The vertical fit is still on,
    // so the height falls back to a single line.
    EXPECT_FLOAT_EQ(rt->rect().width, 39 * 11);
    EXPECT_FLOAT_EQ(rt->rect().height, 24);
    fitter->SetHorizontalFit(ContentSizeFitter::FitMode::MinSize);
    Frames(1);
    // A text asks for no minimum width, so fitting to the minimum collapses the rect to 0.
    EXPECT_FLOAT_EQ(rt->rect().width, 0);
}

TEST_F(ContentSizeFitterTest, AColumnOfTextsSizesItsContentToFit) {
    // The usual scroll content: a vertical group that sizes its children's heights, fitted to them.
    GameObject* content = CreateUIObject("Content", canvas->gameObject());
    RectTransform* crt = RectTransform::Of(content);
    crt->SetSizeDelta({200, 0});
    // Width and height control stay at their defaults, so each row is stretched to the content's
    // width and given its text's preferred height.
    auto* g = content->AddComponent<VerticalLayoutGroup>();
    g->SetPadding({0, 0, 10, 10});
    g->SetSpacing(4);
    g->SetChildForceExpandHeight(false);
    content->AddComponent<ContentSizeFitter>()->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    std::vector<Text*> rows;
    for (const char* s : {"one line", "aaaa bbbb cccc dddd eeee", "x"}) {
        GameObject* row = CreateUIObject("Row", content);
        auto* t = row->AddComponent<Text>();
        t->SetFontSize(20);
        t->SetText(s);
        rows.push_back(t);
    }
    Frames(1);
    // Widths are set before heights, so the long row wraps at 200 into two lines.
    EXPECT_FLOAT_EQ(rows[1]->rectTransform()->rect().width, 200);
    EXPECT_FLOAT_EQ(rows[1]->rectTransform()->rect().height, 48);
    // Top padding, three rows with two gaps, and bottom padding: 124 in all. The utility must
    // report the same number that the fitter applied.
    EXPECT_FLOAT_EQ(crt->rect().height, 10 + 24 + 4 + 48 + 4 + 24 + 10);
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredHeight(crt), crt->rect().height);
    rows[2]->gameObject()->SetActive(false);
    Frames(1);
    // Hiding the last row takes away its 24 and also the gap of 4 before it, so 124 becomes 96.
    EXPECT_FLOAT_EQ(crt->rect().height, 10 + 24 + 4 + 48 + 10);
}

}  // namespace
