// The navigation bar's upper row: shortcut buttons, the spirit-tree icon, the mountain decor and the
// archery entry.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/tables/ShopEnums.h"
#include "engine/core/GameObject.h"
#include "engine/graphics/Sprite.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "framework/ui/UIFormType.h"
#include "game/character/CharacterLogic.h"
#include "game/home/HomeLogic.h"
#include "game/home/HomePara.h"
#include "game/home/PetLogic.h"
#include "game/home/TreeLogic.h"
#include "game/mainui/ChangePanel.h"
#include "game/mainui/MountainType.h"
#include "game/mainui/WndName.h"
#include "game/player/PlayerLogic.h"
#include "tests/game/mainui/ChangePanelFormTest.h"
#include "tests/game/support/MessageSpy.h"

namespace nav_tests {
namespace {

using Halvoran::MountainType;
using Halvoran::WndName;
using Strings = std::vector<std::string>;

class ChangePanelShortcutsTest : public ChangePanelFormTest {
protected:
    static std::string SpriteOf(engine::Image* image) {
        return image && image->sprite() ? image->sprite()->name() : "<none>";
    }
    void TapAt(const std::string& path) { Tap(At(path)); }
};

TEST_F(ChangePanelShortcutsTest, TheTreeIconFollowsTheTreesHealth) {
    struct Case {
        const char* name;
        bool hasTree;
        float health;
        const char* sprite;
    };
    // The table's weakness value is 30: 31 is healthy, 30 itself already weak, and anything below
    // 1 shows the same picture as having no tree. The weak case must stay last, because the check
    // after the loop expects TreeWeak to be left on the icon.
    const Case cases[] = {
        {"no tree", false, 0, "Tree_0_0"},
        {"healthy", true, 31, "TreeHealthy"},
        {"exactly at the weakness value", true, 30, "TreeWeak"},
        {"dead below one", true, 0.5f, "Tree_0_0"},
        {"weak", true, 2, "TreeWeak"},
    };
    ASSERT_NE(OpenBar(), nullptr);
    EXPECT_EQ(SpriteOf(bar->m_CurTreeImage), "Tree_0_0") << "set when the bar opens";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::shared_ptr<Halvoran::TreeLogic> tree;
        if (c.hasTree) {
            tree = std::make_shared<Halvoran::TreeLogic>();
            tree->Init(1);
            tree->SetCurHealth(c.health);
        }
        player->SetTreeLogic(tree);
        // Emptied so that the sprite found afterwards was set during this case and is not left
        // from the one before.
        bar->m_CurTreeImage->SetSprite(nullptr);
        Send("ChangePanelSetTreeIcon");
        Frames(3);
        EXPECT_EQ(SpriteOf(bar->m_CurTreeImage), c.sprite);
    }
    // A tree kind without a row leaves the icon as it is.
    auto unknown = std::make_shared<Halvoran::TreeLogic>();
    unknown->Init(1);
    unknown->SetCurHealth(50);
    // A health of 50 is above 30, so a lookup with the earlier id 1 would show TreeHealthy.
    // Keeping TreeWeak proves that id 99 was used and found no row.
    unknown->SetId(99);
    player->SetTreeLogic(unknown);
    Send("ChangePanelSetTreeIcon");
    Frames(3);
    EXPECT_EQ(SpriteOf(bar->m_CurTreeImage), "TreeWeak");
}

TEST_F(ChangePanelShortcutsTest, TheTreesOwnHealthChangesRedrawTheIcon) {
    ASSERT_NE(OpenBar(), nullptr);
    auto tree = std::make_shared<Halvoran::TreeLogic>();
    // The player gets the tree before Init, so that the bar already finds it there when planting
    // announces the picture. This test sends no message itself; the redraws come from the tree.
    player->SetTreeLogic(tree);
    tree->Init(1);
    Frames(3);
    EXPECT_EQ(SpriteOf(bar->m_CurTreeImage), "TreeHealthy") << "planting announces the picture";
    tree->SetCurHealth(20);
    Frames(3);
    EXPECT_EQ(SpriteOf(bar->m_CurTreeImage), "TreeWeak");
    tree->SetCurHealth(0);
    Frames(3);
    EXPECT_EQ(SpriteOf(bar->m_CurTreeImage), "Tree_0_0");
}

// The bar has two groups of mountain pictures and shows one at a time. A change puts the new
// pictures into the hidden group and cross-fades to it, so two changes end on the first group
// again.
TEST_F(ChangePanelShortcutsTest, TwoMountainChangesShowTheFirstGroupWithTheSecondChangesPictures) {
    ASSERT_NE(OpenBar(), nullptr);
    ASSERT_TRUE(bar->isFirstMountain);
    Send("ChangePanelChangeMountain", std::any(MountainType::Chun));
    // Send has already run 2 frames, so 17 of the fade's 30 frames have passed and alpha is near
    // 0.43. The tolerance of 0.1 covers that offset from one half.
    Seconds(0.25);
    EXPECT_NEAR(bar->m_FirstMountainCanvasGroup->alpha(), 0.5f, 0.1f) << "linear over half a second";
    Seconds(0.4);
    EXPECT_FLOAT_EQ(bar->m_FirstMountainCanvasGroup->alpha(), 0);
    EXPECT_FLOAT_EQ(bar->m_SecondMountainCanvasGroup->alpha(), 1);
    EXPECT_EQ(SpriteOf(bar->m_Back_SecondImage), "shan_Chun");
    EXPECT_EQ(SpriteOf(bar->m_Front_SecondImage), "qianduan_Chun");
    EXPECT_FALSE(bar->isFirstMountain);

    Send("ChangePanelChangeMountain", std::any(MountainType::Xia));
    Seconds(0.6);
    EXPECT_FLOAT_EQ(bar->m_FirstMountainCanvasGroup->alpha(), 1);
    EXPECT_FLOAT_EQ(bar->m_SecondMountainCanvasGroup->alpha(), 0);
    EXPECT_EQ(SpriteOf(bar->m_Back_FirstImage), "shan_Xia");
    EXPECT_EQ(SpriteOf(bar->m_Front_FirstImage), "qianduan_Xia");
    // The group that faded out keeps its old pictures; only the group being shown is repainted.
    EXPECT_EQ(SpriteOf(bar->m_Back_SecondImage), "shan_Chun");
    EXPECT_TRUE(bar->isFirstMountain);
}

TEST_F(ChangePanelShortcutsTest, ShortcutsWithoutTheirPreconditionOnlyToast) {
    player->SetHasTriggerArchery(true);  // the archery event runs: the shop is closed
    ASSERT_NE(OpenBar(), nullptr);
    engine::LogCapture log;
    TapAt("UpBtn/Shop");
    TapAt("UpBtn/Home");
    TapAt("UpBtn/PetInfo");
    TapAt("UpBtn/Tree");
    // The toasts come in the order of the taps: shop, home, pet, tree.
    EXPECT_EQ(ToastTexts(), (Strings{"射艺大会期间，商店暂不开放", "你尚未拥有洞府", "你还没有灵宠",
                                     "修为达到筑基方可开启"}));
    for (const auto& tip : toasts) EXPECT_FALSE(tip.needNote);
    EXPECT_TRUE(Record().events.empty()) << "the shop and the home window stay shut";
    EXPECT_EQ(Sounds(log), (std::vector<int>{19, 19, 19})) << "the tree plays no click";
    EXPECT_EQ(bagHidden.Count(), 1) << "the shop hides the bag either way";
}

TEST_F(ChangePanelShortcutsTest, ShortcutsOpenTheirForms) {
    // Supplies what the shortcuts ask for: a level high enough for the tree, a pet and a home. The
    // archery event is left untriggered, so the shop is open.
    player->SetHighLv(2);
    player->Pets().push_back(std::make_shared<Halvoran::PetLogic>());
    player->SetHomeLogic(std::make_shared<Halvoran::HomeLogic>());
    ASSERT_NE(OpenBar(), nullptr);

    TapAt("UpBtn/Hang");
    TapAt("UpBtn/Shop");
    TapAt("UpBtn/Sacrifice");
    TapAt("UpBtn/Tree");
    TapAt("UpBtn/PetInfo");
    EXPECT_EQ(Record().events, (Strings{"open HangPanel(true)", "open ShopPanel", "open SacrificeWnd",
                                        "open TreePanel", "open PetInfoPanel"}));
    // operator[] adds an empty parameter if the shop never opened, and any_cast then gives null,
    // so the assertion below fails cleanly in that case as well as for a wrong type.
    const auto* shop = std::any_cast<Halvoran::Config::ShopType>(&Record().openedWith["ShopPanel"]);
    ASSERT_NE(shop, nullptr) << "the bar opens the normal shop";
    EXPECT_EQ(*shop, Halvoran::Config::ShopType::Normal);
    const auto* shownPet =
        std::any_cast<std::shared_ptr<Halvoran::PetLogic>>(&Record().openedWith["PetInfoPanel"]);
    ASSERT_NE(shownPet, nullptr) << "the pet window opens with the first pet";
    EXPECT_EQ(*shownPet, player->Pets().front());
    // Five taps but three bag closings: not every shortcut hides the bag.
    EXPECT_EQ(bagHidden.Count(), 3);
    EXPECT_TRUE(toasts.empty());

    // The home keeps the current window and shows the notes without the upper row.
    Send("ChangePanelShowSpecificWnd", std::any(WndName::SectWnd));
    // Cleared after the switch because switching windows hides the bag too. The single closing
    // counted at the end then belongs to the home message, as the tap on the hidden button does
    // nothing.
    bagHidden.Clear();
    TapAt("UpBtn/Home");  // hidden with the row: the message stands in for the tap
    Send("ChangePanelShowHomeWnd");
    const auto* home = std::any_cast<Halvoran::HomePara>(&Record().openedWith["HomeWnd"]);
    ASSERT_NE(home, nullptr) << "the home window opens with the home to show";
    // The home window is handed the player's own logic object, not just the HomeLogic set above.
    EXPECT_EQ(home->CurLogic(), player);
    EXPECT_TRUE(home->IsShow());
    EXPECT_EQ(bar->curWnd, WndName::SectWnd);
    EXPECT_TRUE(ActiveAt("NotePanel"));
    EXPECT_FALSE(ActiveAt("UpBtn"));
    EXPECT_EQ(bagHidden.Count(), 1);
}

TEST_F(ChangePanelShortcutsTest, TheArcheryEntryShowsWhileTheEventRuns) {
    ASSERT_NE(OpenBar(), nullptr);
    struct Case {
        bool triggered, finished, shown;
    };
    // The entry shows only while the event has been triggered and is not yet finished.
    for (const Case& c : {Case{false, false, false}, Case{true, false, true}, Case{true, true, false}}) {
        player->SetHasTriggerArchery(c.triggered);
        player->SetHasFinishedArcheryEvent(c.finished);
        Send("ChangePanelRefreshArcheryEnter", std::any(false));
        EXPECT_EQ(ActiveAt("UpBtn/ArcheryEnter"), c.shown) << c.triggered << c.finished;
    }
    player->SetHasTriggerArchery(true);
    player->SetHasFinishedArcheryEvent(false);
    Send("ChangePanelRefreshArcheryEnter", std::any(true));
    // Capturing starts after the message, so the log holds only what the tap causes.
    engine::LogCapture log;
    TapAt("UpBtn/ArcheryEnter");
    EXPECT_EQ(Record().events, Strings{"open Altitude"});
    EXPECT_EQ(bagHidden.Count(), 1);
    EXPECT_TRUE(Sounds(log).empty());
}

TEST_F(ChangePanelShortcutsTest, AShortcutWhoseFormIsNotBuiltLogsItsName) {
    ASSERT_NE(OpenBar(), nullptr);
    Corvane::Framework::Runtime::HotFix::UI::UIFormType::Unregister("ShopPanel");
    engine::LogCapture log;
    TapAt("UpBtn/Shop");
    EXPECT_TRUE(
        log.HasExact(engine::LogLevel::Warning, "ChangePanel: the form ShopPanel is not registered; skipped"))
        << log.Dump();
}

}  // namespace
}  // namespace nav_tests
