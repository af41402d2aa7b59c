// The tree window: the planting view and its three cards, the tree view with its picture, badges and
// notes kept up by the tree's messages, the water and pest buttons acting once at the end of their
// animation, the repair and uproot confirmations, cultivating up to the highest level, and what the
// window switches off while it is open.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "config/model/ConfigDataMgr.h"
#include "config/tables/TreeData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/ui/UIComponent.h"
#include "game/core/GameMgr.h"
#include "game/events/RandEventMgr.h"
#include "game/home/PreTree.h"
#include "game/home/TreeLogic.h"
#include "game/home/TreePanel.h"
#include "game/home/TreeStateUI.h"
#include "game/items/ItemLogic.h"
#include "game/mainui/ConfirmPanel.h"
#include "game/player/PlayerLogic.h"
#include "tests/game/home/TreePanelTestFixture.h"

namespace {

using namespace Halvoran;
using Config::ItemQuality;
using Config::ItemType;
using Config::TreeStateType;

// These are text keys, not the words shown. ToastsOf looks a key up through GameText and compares
// the result with the toast, so rewording a text does not break the tests that count toasts.
constexpr const char* kNoCardKey = "[TreePanelLogic.a00cd8ffe2160f6ab0cb82a2ff2e299f]";
constexpr const char* kMaxLvKey = "[TreePanelLogic.8793e429da57e7984fedfe5608c96292]";
constexpr const char* kWateredKey = "[TreeLogic.78f971b583714ced604ae4aa07739172]";
constexpr const char* kPestsGoneKey = "[TreeLogic.24108ecdc2f3e8b3dd2caaf10a274832]";
constexpr const char* kRepairedKey = "[TreeLogic.26dcd5ac97b2460c48346a0974d2d41f]";

// The player starts without a tree, since the fixture's SetUp plants none. One window is then
// driven from the start button to the planted tree, so later checks depend on earlier presses and
// on the toasts gathered on the way.
TEST_F(TreePanelTest, WithoutATreeTheWindowDealsThreeKindsAndPlantsThePickedOne) {
    TreePanel* form = Open();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Canvas()->sortingOrder(), TreePanel::kSortingOrder);
    EXPECT_TRUE(Active(form->m_PrePartRectTransform));
    EXPECT_TRUE(Active(form->m_StartChooseButton));
    EXPECT_FALSE(Active(form->m_TreeInfoPartRectTransform));
    EXPECT_FALSE(Active(form->m_ChoosePartRectTransform));

    form->m_StartChooseButton->Press();
    EXPECT_FALSE(Active(form->m_StartChooseButton));
    EXPECT_TRUE(Active(form->m_ChoosePartRectTransform));
    EXPECT_TRUE(Active(form->m_ConfirmChoosePartRectTransform));
    std::set<int> kinds;
    // The cards are compared with the row of the kind they were dealt, not with a fixed kind, so
    // the test holds for whichever three come up. The row is asserted because the next check
    // dereferences it.
    for (PreTree* card : {form->m_FirstTreePreTree, form->m_SecondTreePreTree, form->m_ThirdTreePreTree}) {
        auto row = ConfigDataMgr::GetTreeDataById(card->CurTreeId());
        ASSERT_TRUE(row) << card->CurTreeId();
        EXPECT_EQ(card->txtName->text(), row->Name);
        EXPECT_FALSE(card->EffectInfo().empty());
        kinds.insert(card->CurTreeId());
    }
    EXPECT_EQ(kinds.size(), 3u) << "three distinct kinds";

    // Confirming with no card picked is refused by a toast, and the player still has no tree. This
    // toast stays in the list and is counted again at the end.
    form->m_ConfirmChooseButton->Press();
    EXPECT_EQ(ToastsOf(kNoCardKey), 1);
    EXPECT_FALSE(player->TreeLogic()) << "nothing is planted without a card";

    form->m_FirstTreePreTree->button->Press();
    // Pressing a second card must move the choice, not add to it: the first card loses its mark,
    // and the name and effect texts now come from the second.
    form->m_SecondTreePreTree->button->Press();
    EXPECT_FALSE(form->m_FirstTreePreTree->IsChosen());
    EXPECT_TRUE(form->m_SecondTreePreTree->IsChosen());
    EXPECT_EQ(form->m_ChosenTreeNameText->text(), form->m_SecondTreePreTree->CurName());
    EXPECT_EQ(form->m_PreTreeInfoText->text(), form->m_SecondTreePreTree->EffectInfo());

    // The kind is saved before confirming, so the later comparison does not depend on what the
    // card holds once the planting view has closed.
    const int picked = form->m_SecondTreePreTree->CurTreeId();
    form->m_ConfirmChooseButton->Press();
    Frames(3);
    ASSERT_TRUE(player->TreeLogic());
    EXPECT_EQ(player->TreeLogic()->Id(), picked);
    EXPECT_TRUE(Active(form->m_TreeInfoPartRectTransform));
    EXPECT_TRUE(Active(form->m_BtnPanelRectTransform));
    EXPECT_FALSE(Active(form->m_PrePartRectTransform));
    EXPECT_FALSE(Active(form->m_ConfirmChoosePartRectTransform));
    ASSERT_NE(form->CurTreeIcon(), nullptr);
    // The picture's name joins the kind and the growth stage, so kind 1 would give Tree_1_Begin
    // just after planting.
    EXPECT_EQ(form->CurTreeIcon()->name(), "Tree_" + std::to_string(picked) + "_Begin");
    EXPECT_EQ(form->m_LvInfoText->text(), "1级");
    EXPECT_FLOAT_EQ(form->m_TabuProcessImage->fillAmount(), 1);
    EXPECT_EQ(form->m_RepairInfoText->text(), "消耗200修为");
    // The single toast is the refusal from confirming without a card. A second one would mean that
    // planting had announced itself.
    EXPECT_EQ(toasts.size(), 1u) << "planting itself says nothing";
    // Both outcomes are accepted: the effect was not created, or it exists but is switched off.
    EXPECT_TRUE(form->StandPointFX() == nullptr || !form->StandPointFX()->activeSelf())
        << "no stand-point effect right after planting";
}

// Opening the window holds back two things outside it, practice gains and random events, and
// closing must release both. A switch left on after closing would go on affecting the game with no
// window to show why.
TEST_F(TreePanelTest, WhileOpenPracticeGainsAndRandomEventsAreOffAndTheBackKeyCloses) {
    TreePanel* form = Open();
    ASSERT_NE(form, nullptr);
    EXPECT_FALSE(gameMgr.CanGetPracticeInc());
    EXPECT_TRUE(RandEventMgr::Instance()->DontTriggerEvent());
    EXPECT_FALSE(TimePaused()) << "the tree window lets the years pass";

    form->m_CloseButton->Press();
    // The window is given two frames to close before it is looked up and the switches are read
    // again.
    Frames(2);
    EXPECT_EQ(ui->Get<TreePanel>(), nullptr);
    EXPECT_TRUE(gameMgr.CanGetPracticeInc());
    EXPECT_FALSE(RandEventMgr::Instance()->DontTriggerEvent());
}

// The tree is planted before the window opens, so the window starts on the tree view. Health then
// drops in two steps, and each time the picture must change through the tree's own messages,
// without reopening the window.
TEST_F(TreePanelTest, ThePictureFollowsTheTreesHealthAndADeadTreeShowsTheBareSprite) {
    auto tree = Plant(1);
    // The capture starts before the window opens, so errors logged while its templates are built
    // are caught too.
    engine::LogCapture log;
    TreePanel* form = Open();
    ASSERT_NE(form, nullptr);
    ASSERT_NE(form->CurTreeIcon(), nullptr);
    EXPECT_EQ(form->CurTreeIcon()->name(), "Tree_1_Health");
    // The bare sprite and the built picture take turns: while a picture exists the sprite is
    // hidden, and when the tree dies the two swap.
    EXPECT_FALSE(Active(form->m_CurTreeIconImage));

    // Health is set to exactly the weakness value, which pins the boundary: a tree at the
    // threshold is already weak, not only one below it.
    tree->SetCurHealth(tree->WeaknessValue());
    Frames(3);
    ASSERT_NE(form->CurTreeIcon(), nullptr);
    EXPECT_EQ(form->CurTreeIcon()->name(), "Tree_1_Weak");

    tree->SetCurHealth(0);
    Frames(3);
    EXPECT_EQ(form->CurTreeIcon(), nullptr) << "the picture is destroyed";
    EXPECT_TRUE(Active(form->m_CurTreeIconImage));
    // The stage has no pictures: only their absence may be logged, every template is built.
    for (const auto& line : log.Lines())
        if (line.level == engine::LogLevel::Error) {
            // An error line passes if it contains either of the two missing sprite messages. Any
            // other error, such as a template that fails to build, fails the test and is printed.
            EXPECT_TRUE(line.text.find("no asset of type Sprite") != std::string::npos ||
                        line.text.find("unknown sprite") != std::string::npos)
                << line.text;
        }
}

// A badge's place follows the kind of state, not the time it arrived. The test adds Loose while
// the tree is healthy and makes the tree weak afterwards, yet Weak must be first.
TEST_F(TreePanelTest, TheBadgesFollowTheStateListWithTheHealthStateFirst) {
    auto tree = Plant(1);
    TreePanel* form = Open();
    ASSERT_NE(form, nullptr);
    ASSERT_EQ(form->TreeStateUis().size(), 1u);
    EXPECT_EQ(form->TreeStateUis()[0]->CurState(), TreeStateType::Health);

    tree->SetState(TreeStateType::Loose);
    Frames(3);
    // The tree leaves Health for Weak, so the list goes from Health and Loose to Weak and Loose.
    // The count stays at two because one health state replaces the other.
    tree->SetCurHealth(tree->WeaknessValue());
    Frames(3);
    ASSERT_EQ(form->TreeStateUis().size(), 2u);
    EXPECT_EQ(form->TreeStateUis()[0]->CurState(), TreeStateType::Weak);
    EXPECT_EQ(form->TreeStateUis()[1]->CurState(), TreeStateType::Loose);
    EXPECT_EQ(form->TreeStateUis()[1]->txtInfo->text(), "土壤松动");

    tree->RemoveState(TreeStateType::Loose);
    Frames(3);
    ASSERT_EQ(form->TreeStateUis().size(), 1u) << "the badge beyond the states is destroyed";

    // Earlier toasts are dropped so that the badge's own toast is the one at index 0.
    toasts.clear();
    form->TreeStateUis()[0]->OnClickBadge();
    // The health value is cut to a whole number before it is searched for, so the toast has to
    // show it without decimals. The text around the number is left open.
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_NE(toasts[0].info.find(std::to_string(static_cast<int>(tree->HealthValue()))), std::string::npos)
        << toasts[0].info;
    EXPECT_FALSE(toasts[0].needNote);
}

// The two buttons share one course of events, so a table runs it twice. The dry flag of a case
// selects the button, the flag on the tree and the progress query that belong together.
TEST_F(TreePanelTest, WaterAndPestButtonsActOnceAtTheEndOfTheirAnimation) {
    struct Case {
        const char* name;
        bool dry;
        const char* key;
    };
    for (const Case& c : {Case{"water", true, kWateredKey}, Case{"pests", false, kPestsGoneKey}}) {
        SCOPED_TRACE(c.name);
        auto tree = Plant(1);
        TreePanel* form = Open();
        ASSERT_NE(form, nullptr);
        engine::Button* button = c.dry ? form->m_WaterButton : form->m_DeinsectizationButton;
        EXPECT_FALSE(Active(button));
        // PestOrDry is one state for both troubles, so the flag on the tree has to say which it
        // is. It is set before the state, so that it is already in place when the window reacts.
        c.dry ? tree->SetIsDry(true) : tree->SetHasPest(true);
        tree->SetState(TreeStateType::PestOrDry);
        Frames(3);
        EXPECT_TRUE(Active(button));
        EXPECT_EQ(Active(form->m_PestRectTransform), !c.dry);
        toasts.clear();

        // The second press arrives while the first animation is still running. It must not start
        // another action, which the single toast at the end confirms.
        button->Press();
        button->Press();
        EXPECT_EQ(c.dry ? form->IsWater() : form->IsDeinsectization(), true);
        EXPECT_EQ(c.dry ? tree->IsDry() : tree->HasPest(), true) << "nothing before the animation ends";
        // Two seconds outlast the animation. The trouble is cleared at its end, so the same flag
        // that was still true just before must now be false.
        Seconds(2);
        EXPECT_EQ(c.dry ? tree->IsDry() : tree->HasPest(), false);
        EXPECT_EQ(ToastsOf(c.key), 1) << "acted once";
        EXPECT_FALSE(c.dry ? form->IsWater() : form->IsDeinsectization());
        EXPECT_FALSE(Active(button));
        // The window is closed so that the next case opens a new one. The player is kept, and
        // Plant gives it a new tree in place of the one just treated.
        form->m_CloseButton->Press();
        Frames(2);
    }
}

TEST_F(TreePanelTest, RepairAsksWithTheCostAndRepairsOnConfirm) {
    auto tree = Plant(1);
    // A new tree has a full bar, so taking 60 and finding a fill of 0.4 fits a limit of 100: (100
    // - 60) / 100.
    tree->ChangeTabuValue(-60);
    // The limit is set first and lies far above 500, so it leaves room for the experience given
    // next.
    player->SetExpLimit(1e9);
    player->SetExp(500);
    TreePanel* form = Open();
    ASSERT_NE(form, nullptr);
    EXPECT_FLOAT_EQ(form->m_TabuProcessImage->fillAmount(), 0.4f);

    form->m_RepairButton->Press();
    Frames(2);
    ConfirmPanel* dialog = ui->Get<ConfirmPanel>();
    ASSERT_NE(dialog, nullptr);
    // The dialog has to name the cost of a level 1 tree, which is 200. Confirming then leaves 500
    // - 200 = 300.
    EXPECT_NE(dialog->m_InfoText->text().find("200"), std::string::npos) << dialog->m_InfoText->text();
    EXPECT_EQ(player->Exp(), 500) << "asking costs nothing";

    ASSERT_TRUE(Confirm());
    EXPECT_EQ(player->Exp(), 300);
    // Repair fills the value up to its limit whatever was missing; here 60 points come back for
    // the flat 200.
    EXPECT_EQ(tree->CurTabuValue(), tree->TabuLimit());
    EXPECT_EQ(ToastsOf(kRepairedKey), 1);
    EXPECT_FLOAT_EQ(form->m_TabuProcessImage->fillAmount(), 1) << "the bar follows the tree";
}

// Buried items belong to the player's slots and not to the tree, so they outlive it. The test
// follows one item through the uprooting and into the next tree's states.
TEST_F(TreePanelTest, UprootingAfterConfirmLeavesThePlantingViewAndKeepsTheBuriedItems) {
    auto tree = Plant(1);
    auto item = BagItem(ItemType::Herb, 1, ItemQuality::Blue);
    player->SetTreeItem(TreeSlotPos::First, item);
    TreePanel* form = Open();
    ASSERT_NE(form, nullptr);

    form->m_ChangeButton->Press();
    Frames(2);
    ASSERT_TRUE(Confirm());
    EXPECT_TRUE(form->IsChangeTree());
    EXPECT_TRUE(Active(form->m_ChangeTreeRectTransform));
    // The button is pressed again while the uprooting animation runs. No second dialog may open,
    // since confirming that one would uproot a tree that is already going.
    form->m_ChangeButton->Press();
    Frames(2);
    EXPECT_EQ(ui->Get<ConfirmPanel>(), nullptr) << "ignored while uprooting";

    Seconds(2);
    EXPECT_FALSE(form->IsChangeTree());
    EXPECT_FALSE(player->TreeLogic());
    EXPECT_FALSE(Active(form->m_TreeInfoPartRectTransform));
    EXPECT_TRUE(Active(form->m_EmptyInfoRectTransform));
    EXPECT_EQ(player->GetItemBySlot(TreeSlotPos::First), item);

    // The next tree finds the item, above its first level's quality.
    form->m_StartChooseButton->Press();
    // The first card will do whichever kind it holds, because the check below concerns the item's
    // quality against a level 1 tree.
    form->m_FirstTreePreTree->button->Press();
    form->m_ConfirmChooseButton->Press();
    Frames(3);
    ASSERT_TRUE(player->TreeLogic());
    const auto& states = player->TreeLogic()->StateTypes();
    // The blue item was never taken out, so the new tree must find it in the slot and report
    // OverQua from the start.
    EXPECT_NE(std::find(states.begin(), states.end(), TreeStateType::OverQua), states.end());
}

// The fixture gives the player 1,000,000 years of life, which the cost text shows as the current
// amount and which pays for the climb. With too few years the presses below would stop raising the
// level and the loop would not end.
TEST_F(TreePanelTest, CultivatingRaisesTheLevelUpToTheHighestThenRefuses) {
    auto tree = Plant(1);
    TreePanel* form = Open();
    ASSERT_NE(form, nullptr);
    form->m_CultivateButton->Press();
    EXPECT_TRUE(Active(form->m_CultivatePartRectTransform));
    EXPECT_FALSE(Active(form->m_BtnPanelRectTransform));
    EXPECT_EQ(form->m_CurLvInfoText->text(), "1级");
    EXPECT_EQ(form->m_NextLvInfoText->text(), "2级");
    EXPECT_EQ(form->m_LvUpCostText->text(), "当前寿元：1000000，培育消耗：1000年寿元");

    // One press must update the tree, both level texts and the repair cost together. The cost
    // rises from 200 at level 1 to 800 at level 2.
    form->m_LvUpButton->Press();
    EXPECT_EQ(tree->Lv(), 2);
    EXPECT_EQ(form->m_LvInfoText->text(), "2级");
    EXPECT_EQ(form->m_CurLvInfoText->text(), "2级");
    EXPECT_EQ(form->m_RepairInfoText->text(), "消耗800修为");
    EXPECT_EQ(form->m_LvUpEffectText->text(), "*" + tree->GetUpgradeInfo());

    // The loop stops one level below the top, so the final press can be checked by itself: before
    // it the tip is hidden, after it the tip shows and the cultivating page is gone. If the top
    // were 2, the loop would not run at all.
    const int top = ConfigDataMgr::GetTreeLvLimit();
    while (tree->Lv() < top - 1) form->m_LvUpButton->Press();
    EXPECT_FALSE(Active(form->m_LvMaxTipButton));
    form->m_LvUpButton->Press();
    EXPECT_EQ(tree->Lv(), top);
    EXPECT_TRUE(Active(form->m_LvMaxTipButton));
    EXPECT_FALSE(Active(form->m_CultivatePartRectTransform));

    form->m_LvMaxTipButton->Press();
    EXPECT_FALSE(Active(form->m_LvMaxTipButton));
    // At the top level the button answers with a toast and leaves the page closed, so no further
    // level can be bought.
    form->m_CultivateButton->Press();
    EXPECT_EQ(ToastsOf(kMaxLvKey), 1);
    EXPECT_FALSE(Active(form->m_CultivatePartRectTransform));
}

TEST_F(TreePanelTest, ATreeEventWhileOpenAddsItsNoteToTheHistory) {
    Plant(1);
    // This note is older than the window, so it checks that the history is filled on opening. The
    // second note checks the update while the window is open.
    player->AddTreeNote("第一条");
    TreePanel* form = Open();
    ASSERT_NE(form, nullptr);
    ASSERT_EQ(form->Notes().size(), 1u);
    EXPECT_EQ(form->Notes()[0]->gameObject()->GetComponent<engine::Text>()->text(), "第一条");

    player->AddTreeNote("第二条");
    // The message that makes an open window read the notes again is sent by hand here. The first
    // note must not be listed twice, hence exactly two entries.
    Corvane::Framework::Runtime::HotFix::CoreHotFix::UI->SendUIMessage("TreePanelRefreshTreeEventInfo", {});
    Frames(3);
    ASSERT_EQ(form->Notes().size(), 2u);
    EXPECT_EQ(form->Notes()[1]->gameObject()->GetComponent<engine::Text>()->text(), "第二条");
    EXPECT_EQ(form->Notes()[1]->sizeDelta().x, 830);

    // The stand-point effect stands behind the tree but not behind the history.
    engine::GameObject* fx = form->StandPointFX();
    ASSERT_NE(fx, nullptr);
    // The effect's name is the name of the player's current stand point followed by Tree_FX. It is
    // worked out from the enum so that the test does not fix one stand point.
    const std::string sp(Halvoran::Config::EnumNamesOf(Halvoran::Config::StandPoint{})
                             .NameOf(static_cast<int>(player->GetCurStandPoint(nullptr))));
    EXPECT_EQ(fx->name(), sp + "Tree_FX");
    EXPECT_TRUE(fx->activeInHierarchy());

    form->m_HistoryButton->Press();
    EXPECT_TRUE(form->IsShowTreeNote());
    EXPECT_TRUE(Active(form->m_TreeNoteRectTransform));
    // activeSelf is read, not activeInHierarchy, so the effect itself has to be switched off; a
    // hidden parent would not be enough.
    EXPECT_FALSE(fx->activeSelf());
    form->m_CloseNoteButton->Press();
    // The history does not have to vanish on the press. It gets a second to close, and by then the
    // effect must be back.
    Seconds(1);
    EXPECT_FALSE(Active(form->m_TreeNoteRectTransform));
    EXPECT_TRUE(fx->activeSelf());
}

}  // namespace
