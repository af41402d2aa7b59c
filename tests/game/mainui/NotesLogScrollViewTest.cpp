// The recycling list of note strings: cells show their notes, selection refreshes only on a change,
// the alignments and the scroll to the bottom.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "game/mainui/NoteCell.h"
#include "game/mainui/NoteScrollView.h"
#include "game/mainui/ScrollCtrl.h"
#include "tests/game/support/GameGlobals.h"
#include "tests/support/TestSupport.h"

namespace nav_tests {
namespace {

using Halvoran::NoteCell;
using Halvoran::NoteScrollView;
using Alignment = NoteScrollView::Alignment;

// The number in the text is the index, so a test can tell from a shown text which note it is:
// Notes(3) gives 第0条, 第1条 and 第2条, and the last of n notes reads n - 1.
std::vector<std::string> Notes(int n) {
    std::vector<std::string> out;
    for (int i = 0; i < n; ++i) out.push_back("第" + std::to_string(i) + "条");
    return out;
}

// A 600 x 500 list of 100-unit cells built in code.
class NotesLogScrollViewTest : public game_test_support::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        engine::Screen::SetSize(1080, 1920);
        engine::GameObject* canvas = engine::CreateUIObject("Canvas");
        canvas->AddComponent<engine::Canvas>();
        engine::GameObject* list = engine::CreateUIObject("Scroll View", canvas);
        engine::RectTransform::Of(list)->SetSizeDelta({600, 500});
        scroll = list->AddComponent<engine::ScrollRect>();
        engine::GameObject* viewport = engine::CreateUIObject("Viewport", list);
        auto* vp = engine::RectTransform::Of(viewport);
        // Anchors in opposite corners with a zero size delta stretch the viewport over the whole
        // list, which gives the visible height of 500 that the tests calculate with.
        vp->SetAnchors({0, 0}, {1, 1});
        vp->SetSizeDelta({0, 0});
        content = engine::RectTransform::Of(engine::CreateUIObject("Content", viewport));
        // The content spans the top edge and has its pivot there, so a growing height extends it
        // downwards while the first note stays at the top.
        content->SetAnchors({0, 1}, {1, 1});
        content->SetPivot({0.5f, 1});
        content->SetSizeDelta({0, 0});
        scroll->SetViewport(vp);
        scroll->SetContent(content);
        // Clamping without inertia keeps the list within its ends and stops it drifting on after a
        // move, so the tests can compare exact offsets.
        scroll->SetMovementType(engine::ScrollRect::MovementType::Clamped);
        scroll->SetInertia(false);
        view = list->AddComponent<NoteScrollView>();
        // The view calls this for a new cell. The Text is added before the NoteCell, so it is
        // already on the object when the NoteCell arrives.
        view->SetCellFactory([](engine::GameObject* parent) {
            engine::GameObject* go = engine::CreateUIObject("Cell", parent);
            engine::RectTransform::Of(go)->SetAnchors({0, 1}, {1, 1});
            go->AddComponent<engine::Text>();
            go->AddComponent<NoteCell>();
            return go;
        });
        Frames(1);
    }
    // Keeps the order of visibleCells(), and the tests rely on front() being the topmost cell and
    // back() the lowest. The static_cast is unchecked: it holds because the factory in SetUp puts
    // a NoteCell on the cells it makes.
    std::vector<std::string> Shown() const {
        std::vector<std::string> texts;
        for (auto* cell : view->visibleCells())
            texts.push_back(static_cast<NoteCell*>(cell)->message->text());
        return texts;
    }

    // These point to components that belong to their game objects; the fixture does not own them.
    engine::ScrollRect* scroll = nullptr;
    engine::RectTransform* content = nullptr;
    NoteScrollView* view = nullptr;
};

TEST_F(NotesLogScrollViewTest, CellsShowTheirNotesAndOnlyThoseInViewExist) {
    EXPECT_FLOAT_EQ(view->cellSize(), 100);
    view->UpdateData(Notes(40));
    EXPECT_EQ(view->DataCount(), 40);
    // A viewport of 500 holds exactly five cells of 100 while the list stands at its start.
    EXPECT_EQ(Shown(), (std::vector<std::string>{"第0条", "第1条", "第2条", "第3条", "第4条"}));
    // Forty notes must not make forty objects. Five cells fill the viewport, and a sixth is
    // allowed for when the edges cut through a cell.
    EXPECT_LE(view->createdCellCount(), 6);
}

TEST_F(NotesLogScrollViewTest, PaddingAndSpacingLayTheListOutAgain) {
    view->UpdateData(Notes(10));
    // The data is not handed over again after these setters, so they have to update the layout
    // themselves.
    view->SetPaddingTop(30);
    view->SetPaddingBottom(20);
    view->SetSpacing(5);
    EXPECT_FLOAT_EQ(view->PaddingTop(), 30);
    EXPECT_FLOAT_EQ(view->PaddingBottom(), 20);
    EXPECT_FLOAT_EQ(view->Spacing(), 5);
    // Ten cells have nine gaps between them: 30 + 1000 + 45 + 20 = 1095.
    EXPECT_FLOAT_EQ(content->rect().height, 30 + 10 * 100 + 9 * 5 + 20);
}

TEST_F(NotesLogScrollViewTest, TheAlignmentsMapToPlacesInTheViewport) {
    struct Case {
        Alignment alignment;
        float place;
    };
    // The value 7 is no named alignment and must fall back to the middle, 0.5.
    for (const Case& c : {Case{Alignment::Upper, 0}, Case{Alignment::Middle, 0.5f}, Case{Alignment::Lower, 1},
                          Case{static_cast<Alignment>(7), 0.5f}})
        EXPECT_FLOAT_EQ(NoteScrollView::GetAlignment(c.alignment), c.place) << static_cast<int>(c.alignment);
}

TEST_F(NotesLogScrollViewTest, SelectingAndJumpingStoreTheIndexAndScrollToBottomReachesTheEnd) {
    view->UpdateData(Notes(40));
    int clicked = -1;
    view->OnCellClicked([&](int index) { clicked = index; });
    // Calls the context's callback directly instead of tapping a cell. The index reaches the
    // listener, but the selection stays at -1: a click does not select by itself.
    view->context().OnCellClicked(3);
    EXPECT_EQ(clicked, 3);
    EXPECT_EQ(view->context().SelectedIndex, -1);
    // Jumping does select, and it takes effect at once: no frame passes before the first visible
    // cell is checked.
    view->JumpTo(20, Alignment::Upper);
    EXPECT_EQ(view->context().SelectedIndex, 20);
    EXPECT_EQ(Shown().front(), "第20条");

    // The index stored is the note count, 40, although the last note has index 39, so code that
    // reads SelectedIndex afterwards must not use it unchecked to look up a note.
    view->ScrolToBottom(0.3f, engine::Ease::Linear, Alignment::Middle);
    EXPECT_EQ(view->context().SelectedIndex, 40) << "one past the last note";
    Frames(30);
    // The end is reached when the offset equals the content length less the viewport height of
    // 500, whatever the alignment asked for.
    EXPECT_FLOAT_EQ(view->scrollOffset(), view->contentLength() - 500);
    EXPECT_EQ(Shown().back(), "第39条");
}

// The controller finds the list under its child "Scroll View", fills it and ends at the newest note.
TEST_F(NotesLogScrollViewTest, TheScrollControllerFillsTheListUnderItsChildAndScrollsToTheEnd) {
    // The controller goes on the canvas, the parent of the list, because it looks for "Scroll
    // View" among its own children.
    engine::GameObject* owner = view->gameObject()->parent();
    auto* ctrl = owner->AddComponent<Halvoran::ScrollCtrl>();
    // Init has to come before GenerateCells, since it sets the noteScrollView that GenerateCells
    // fills.
    ctrl->Init();
    ASSERT_EQ(ctrl->noteScrollView, view);
    ctrl->GenerateCells(Notes(12));
    Frames(30);
    EXPECT_EQ(view->DataCount(), 12);
    EXPECT_EQ(Shown().back(), "第11条");

    engine::LogCapture log;
    // This object has no children, so Init finds no list. GenerateCells must then report that in a
    // message of its own and return instead of using a null list.
    auto* lonely = engine::CreateUIObject("Lonely")->AddComponent<Halvoran::ScrollCtrl>();
    lonely->Init();
    lonely->GenerateCells(Notes(3));
    EXPECT_TRUE(log.Contains("ScrollCtrl: no note list under \"Scroll View\""));
    EXPECT_TRUE(log.Contains("ScrollCtrl: no note list to show the notes in"));
}

}  // namespace
}  // namespace nav_tests
