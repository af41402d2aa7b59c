// The gongfa bag on its templates: the host lays the unlearnt manuals into slots and the learnt ones into
// rows, the count follows the tab, the tabs trade layers, and learning from a manual's confirmation
// moves it from its slot to the learnt list.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>

#include "config/model/ConfigDataMgr.h"
#include "config/model/ConfigEnums.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/ui/UIComponent.h"
#include "game/battle/SkillInfoArea.h"
#include "game/battle/SkillLogic.h"
#include "game/cultivation/ChangeBag.h"
#include "game/cultivation/GongfaBagWnd.h"
#include "game/cultivation/GongfaLogic.h"
#include "game/cultivation/GongfaPanel.h"
#include "game/cultivation/GongfaUI.h"
#include "game/cultivation/LearntGongfaUI.h"
#include "game/items/ItemSlot.h"
#include "game/player/PlayerLogic.h"
#include "tests/game/mainui/ConfirmFormTest.h"
#include "tests/game/support/AskedConfirm.h"
#include "tests/game/support/ShippedTables.h"

namespace dialog_tests {
namespace {

using Halvoran::ButtonState;
using Halvoran::ChangeBag;
using Halvoran::GongfaBagWnd;
using Halvoran::GongfaLogic;
using Halvoran::GongfaPanel;
using Halvoran::PlayerLogic;
using Halvoran::Config::ItemQuality;
using Halvoran::Config::ItemType;

// Drives a real form frame by frame against a player who is made current before the form opens.
// The fixture loads the config tables once per suite, then gives the tests a maker of manuals, an
// opener that waits for the slots, and a lookup from item type to tab. Bag contents are set up
// before opening; after that the tests act through taps or the confirmation's callback and compare
// the widgets with the same player object. Frames must run between an action and its checks where
// the form needs time to settle.
class GongfaPanelTest : public FormTest {
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(game_test_support::LoadShippedTables()); }
    static void TearDownTestSuite() { Halvoran::ConfigDataMgr::UnloadAll(); }

    void SetUp() override {
        FormTest::SetUp();
        GongfaPanel::RegisterType();
        // The slots, manuals and learnt rows have templates of their own beside the panel's, so
        // the list must name the children too.
        UseShippedTemplates(
            {"ui/GongfaPanel.json", "ui/GongfaUI.json", "ui/LearntGongfaUI.json", "ui/ItemSlot.json"});
        player = std::make_shared<PlayerLogic>();
        // This limit is the right-hand side of the "1/3" that the tests expect on the gongfa tab.
        player->SetCanLearnSkill(3);
        PlayerLogic::SetCurrent(player);
    }
    void TearDown() override {
        // Frames run before the base teardown, while the player is still held by the fixture, so
        // work left over from the test has frames to finish in.
        Frames(3);
        FormTest::TearDown();
    }
    // Makes a manual that belongs to nobody yet: the caller either adds it to the player's items,
    // which gives it a slot, or learns it directly.
    std::shared_ptr<GongfaLogic> Book(ItemQuality q) {
        auto g = std::make_shared<GongfaLogic>();
        g->Init(q);
        return g;
    }
    // Polls one frame at a time, up to 300, because the slots are not there as soon as the form
    // opens. The wait ends early once kMinSlots slots exist, and five more frames follow. The
    // result is null if the form did not open, so callers assert on it before use.
    GongfaPanel* OpenAndWait() {
        GongfaPanel* form = OpenForm<GongfaPanel>();
        for (int i = 0; form && i < 300 && form->m_GongfaBagWnd->ItemSlots().size() < GongfaPanel::kMinSlots;
             ++i)
            Frames(1);
        Frames(5);
        return form;
    }
    // Scans the bag's type and tab pairs and returns the first match, or null when the bag has no
    // tab of that type.
    static ChangeBag* TabOf(GongfaBagWnd& bag, ItemType type) {
        for (const auto& [t, tab] : bag.BtnChangeBag())
            if (t == type) return tab;
        return nullptr;
    }

    std::shared_ptr<PlayerLogic> player;
};

TEST_F(GongfaPanelTest, TheBagShowsWhatThePlayerHoldsAndTheCountFollowsTheTab) {
    ASSERT_TRUE(player->AddItem(Book(ItemQuality::Blue), false, false, true));
    ASSERT_TRUE(player->AddItem(Book(ItemQuality::Red), false, false, true));
    // This manual is learnt without ever being added to the items, so it counts as a learnt row
    // and takes no slot.
    Book(ItemQuality::Purple)->LearnGongfa();

    GongfaPanel* form = OpenAndWait();
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(TimePaused());
    GongfaBagWnd& bag = *form->m_GongfaBagWnd;
    EXPECT_EQ(bag.ItemSlots().size(), 8u);
    EXPECT_EQ(form->GongfaUis().size(), 2u);
    // Eight slots less the two manuals held leaves six free: asking for six succeeds and asking
    // for seven fails, which pins the exact number.
    EXPECT_TRUE(bag.HasEmptySlot(6));
    EXPECT_FALSE(bag.HasEmptySlot(7));
    ASSERT_EQ(bag.LearntGongfaUis().size(), 1u);
    // Compares the objects themselves, so the row must show the player's own skill and not merely
    // one of the same name.
    EXPECT_EQ(bag.LearntGongfaUis()[0]->CurLogic(), player->LearntSkills()[0]);
    EXPECT_EQ(bag.LearntGongfaUis()[0]->txtName->text(), player->LearntSkills()[0]->Name());
    EXPECT_EQ(bag.txtLeftNum->text(), "1/3");
    EXPECT_EQ(bag.txtLeftInfo->text(), "功法");
    EXPECT_EQ(bag.skillInfoArea->txtName->text(), player->LearntSkills()[0]->Name());

    struct Case {
        ItemType tab;
        std::string num;
        bool listShown;
    };
    // The limit comes from the player and is not written out, so the expected text keeps to
    // whatever the player allows; the zero is there because no xinfa has been learnt.
    const std::string xinfa = "0/" + std::to_string(player->GetCanLearnXinfaCount());
    ChangeBag* previous = TabOf(bag, ItemType::Gongfa);
    ASSERT_NE(previous, nullptr);
    // Two tabs start in front, gongfa as the opening choice and the all tab beside it, so the loop
    // starts with gongfa as the tab to be left.
    EXPECT_EQ(previous->gameObject()->parent(), bag.frontTrans->gameObject());
    EXPECT_EQ(TabOf(bag, ItemType::All)->gameObject()->parent(), bag.frontTrans->gameObject());
    // The order matters. The all tab comes third so that the next step can show it going back once
    // left, and gongfa comes last so that the loop ends on the tab it began with, its count and
    // learnt list shown again.
    for (const Case& c : {Case{ItemType::Xinfa, xinfa, false}, Case{ItemType::Box, "", false},
                          Case{ItemType::All, "", false}, Case{ItemType::Gongfa, "1/3", true}}) {
        SCOPED_TRACE(static_cast<int>(c.tab));
        ChangeBag* tab = TabOf(bag, c.tab);
        ASSERT_NE(tab, nullptr);
        Tap(tab->gameObject());
        Frames(2);
        EXPECT_EQ(bag.CurBagType(), c.tab);
        EXPECT_EQ(tab->State(), ButtonState::Selected);
        EXPECT_EQ(tab->gameObject()->parent(), bag.frontTrans->gameObject());
        EXPECT_EQ(bag.txtLeftNum->text(), c.num);
        EXPECT_EQ(bag.learntGFView->gameObject()->activeSelf(), c.listShown);
        // Selection is exclusive: choosing one tab must release whichever was selected before.
        for (const auto& [t, other] : bag.BtnChangeBag()) {
            if (t != c.tab) {
                EXPECT_EQ(other->State(), ButtonState::UnSelected);
            }
        }
        // The tab left behind goes back; the all tab stands in front as authored until it is chosen once.
        EXPECT_EQ(previous->gameObject()->parent(), bag.backTrans->gameObject());
        previous = tab;
    }
    // Selecting the selected tab again changes nothing.
    ChangeBag* gongfa = TabOf(bag, ItemType::Gongfa);
    // Calls the state change directly instead of tapping, so the repeat reaches the tab itself. A
    // tab that treated it as being left would move to the back layer.
    gongfa->ChangeState(ButtonState::Selected);
    EXPECT_EQ(gongfa->gameObject()->parent(), bag.frontTrans->gameObject());

    form->m_CloseButton->Press();
    Frames(3);
    EXPECT_FALSE(TimePaused());
}

TEST_F(GongfaPanelTest, LearningFromAManualMovesItFromItsSlotToTheLearntList) {
    // The test keeps its own reference, so the manual can still be asked for its skill after it
    // has left the player's items.
    auto book = Book(ItemQuality::Orange);
    ASSERT_TRUE(player->AddItem(book, false, false, true));
    GongfaPanel* form = OpenAndWait();
    ASSERT_NE(form, nullptr);
    GongfaBagWnd& bag = *form->m_GongfaBagWnd;
    ASSERT_EQ(form->GongfaUis().size(), 1u);
    Tap(form->GongfaUis()[0]->gameObject());
    const Halvoran::ConfirmPara* asked = game_test_support::AskedConfirm();
    ASSERT_NE(asked, nullptr);
    ASSERT_TRUE(asked->ConfirmAction());
    // The first call fetches the stored callback and the second runs it. The callback is run
    // directly here, so the confirmation has to be closed separately afterwards.
    asked->ConfirmAction()();
    game_test_support::CloseConfirm();
    Frames(10);

    EXPECT_TRUE(form->GongfaUis().empty());
    EXPECT_TRUE(GongfaPanel::BagGongfa().empty());
    ASSERT_EQ(player->LearntSkills().size(), 1u);
    // The learnt skill must be the very object the manual carried, not a fresh one made from the
    // same data.
    EXPECT_EQ(player->LearntSkills()[0], book->CurSkillLogic());
    // The slot stays in place and is emptied: its state and its logic must both be cleared, or it
    // would still refer to the learnt manual.
    EXPECT_EQ(bag.ItemSlots()[0]->SlotLogic()->State(), Halvoran::SlotState::Empty);
    EXPECT_EQ(bag.ItemSlots()[0]->SlotLogic()->CurLogic(), nullptr);
    ASSERT_EQ(bag.LearntGongfaUis().size(), 1u);
    EXPECT_EQ(bag.txtLeftNum->text(), "1/3");
    EXPECT_EQ(bag.skillInfoArea->txtName->text(), book->CurSkillLogic()->Name());
}

}  // namespace
}  // namespace dialog_tests
