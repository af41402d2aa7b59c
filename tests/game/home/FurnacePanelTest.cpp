// The elixir furnace: the refining age, the choosing of herbs, a refining with its result, a missing
// elixir row that spends nothing, and the fallback that frees the furnace when the animation never ends.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "config/model/ConfigDataMgr.h"
#include "config/tables/ElixirConfig.h"
#include "config/tables/HerbConfig.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/io/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/ui/UIFormType.h"
#include "game/core/GeneralInfoLogic.h"
#include "game/home/ElixirLogic.h"
#include "game/home/FurnacePanel.h"
#include "game/home/FurnaceWidgets.h"
#include "game/home/HerbLogic.h"
#include "game/player/PlayerLogic.h"
#include "tests/game/mainui/ConfirmFormTest.h"
#include "tests/game/support/ShippedTables.h"

namespace {

using Halvoran::FurnacePanel;
using Halvoran::HerbLogic;
using Halvoran::Config::ItemType;

// Needs loaded tables and an existing row, as the lookup is not checked. The years go into both
// the herb's age and its current level.
std::shared_ptr<HerbLogic> Herb(int rowId, float years) {
    auto herb = std::make_shared<HerbLogic>();
    herb->Init(*Halvoran::ConfigDataMgr::GetHerbDataById(rowId));
    herb->SetHerbByYear(years);
    herb->SetCurLv(years);
    return herb;
}

TEST(FurnaceYearsTest, TheAgeFollowsBothHerbsAndTheClampedRate) {
    // A plain test has no suite set-up, so it loads the tables for Herb itself and unloads them at
    // the end.
    ASSERT_TRUE(game_test_support::LoadShippedTables());
    struct Case {
        float left, right;  // 0: the slot is empty
        // The age is floor(rate / 100 x (left + right + 1)), with the rate held between 1 and 100.
        // At 250 the two herbs of 100 give 1 x 201 = 201; at -20 they give floor(0.01 x 201) =
        // floor(2.01) = 2.
        double rate, want;
    } cases[] = {
        {300, 500, 50, 400},   // floor(0.5 x 801)
        {1, 1, 1, 0},          // floor(0.01 x 3): the caller makes it 1
        {100, 100, 250, 201},  // the rate stops at 100 %
        {100, 100, -20, 2},    // and never goes below 1 %
        {0, 40, 100, 41},      // an empty left slot still adds 1
        {40, 0, 100, 41},
    };
    for (const Case& c : cases) {
        // An empty slot is passed as a null pointer, not as a herb of age 0.
        auto left = c.left > 0 ? Herb(1, c.left) : nullptr;
        auto right = c.right > 0 ? Herb(2, c.right) : nullptr;
        EXPECT_EQ(FurnacePanel::TotalYears(left.get(), right.get(), c.rate), c.want)
            << c.left << " + " << c.right << " at " << c.rate << "%";
    }
    Halvoran::ConfigDataMgr::UnloadAll();
}

// Gives each test a furnace player with three herbs of 10, 20 and 30 years, on tables shared by
// the suite. Whoever changes a table here must restore it for the tests that follow.
class FurnacePanelTest : public dialog_tests::FormTest {
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(game_test_support::LoadShippedTables()); }
    static void TearDownTestSuite() { Halvoran::ConfigDataMgr::UnloadAll(); }

    void SetUp() override {
        FormTest::SetUp();
        UseShippedTemplates({"ui/FurnacePanel.json", "ui/ChooseHerb.json"});
        Halvoran::GeneralInfoLogic::SetInstance(std::make_shared<Halvoran::GeneralInfoLogic>());
        FurnacePanel::RegisterType();
        player = std::make_shared<Halvoran::PlayerLogic>();
        Halvoran::PlayerLogic::SetCurrent(player);
        // The first entry is spelled out as a pair because the element type is deduced from it;
        // the bare braces after it could not supply one.
        for (auto [row, years] : {std::pair{1, 10.0f}, {2, 20.0f}, {3, 30.0f}}) {
            // The same pointers go into the bag and into this list, so the slots can be compared
            // with herbs[i] by identity.
            herbs.push_back(Herb(row, years));
            player->AddItem(herbs.back(), false, false, true);
        }
    }
    void TearDown() override { FormTest::TearDown(); }

    FurnacePanel* Open() {
        auto* furnace = OpenForm<FurnacePanel>();
        Frames(6);  // one herb entry a frame
        return furnace;
    }
    // Drives the panel the way its widgets do, by message. The payload is stored as a shared
    // pointer to HerbLogic, and std::any gives it back only under that exact type.
    void Send(const std::string& key, const std::any& para = {}) {
        ui->SendUIMessage(key, para);
        Frames(1);
    }
    // A type with no list in the bag counts as 0.
    int Held(ItemType type) {
        auto list = player->GotItems().find(type);
        return list == player->GotItems().end() ? 0 : static_cast<int>(list->second.size());
    }
    // A seed whose first furnace roll lands on the wanted side of the success chance.
    static void SeedFor(bool success) {
        // The search has no upper limit and ends because both outcomes can occur, which needs a
        // success chance strictly between 0 and 100.
        for (uint32_t seed = 1;; ++seed) {
            engine::Random::InitState(seed);
            if ((engine::Random::Range(0.0f, 100.0f) < FurnacePanel::kSuccessChance) == success) {
                // The trial roll used up the first number, so the seed is set again to let the
                // furnace draw that same number. Call this right before the press, since any roll
                // in between would shift the sequence.
                engine::Random::InitState(seed);
                return;
            }
        }
    }

    std::shared_ptr<Halvoran::PlayerLogic> player;
    std::vector<std::shared_ptr<HerbLogic>> herbs;
};

TEST_F(FurnacePanelTest, HerbsGoIntoTheSlotsAndOutAgain) {
    FurnacePanel* furnace = Open();
    ASSERT_NE(furnace, nullptr);
    EXPECT_TRUE(TimePaused()) << "time stands still at the furnace";
    ASSERT_EQ(furnace->chooseHerbs.size(), 3u);
    Send("FurnacePanelChooseHerb", std::any(herbs[0]));
    Send("FurnacePanelChooseHerb", std::any(herbs[1]));
    // The left slot fills first, then the right. The texts add the bare ages: 10 + 20 = 30,
    // without the extra 1 and the rate of the refining age.
    EXPECT_EQ(furnace->m_LeftSlotReadyHerbSlot->curLogic, herbs[0]);
    EXPECT_EQ(furnace->m_RightSlotReadyHerbSlot->curLogic, herbs[1]);
    EXPECT_TRUE(furnace->chooseHerbs[0]->isChoose);
    EXPECT_EQ(furnace->m_YearsText->text(), "灵草年份合计：30年")
        << "floor of the two ages, not the refining age";

    Send("FurnacePanelChooseHerb", std::any(herbs[2]));
    ASSERT_FALSE(toasts.empty());
    EXPECT_EQ(toasts.back().info, "丹炉里已放满两株灵草");
    EXPECT_FALSE(furnace->chooseHerbs[2]->isChoose);

    // The entry of a chosen herb takes it back out.
    Send("FurnacePanelRemoveHerbFromSlot", std::any(herbs[0]));
    // Only the left slot is emptied. The herb on the right does not move over, so its 20 years are
    // what the total shows.
    EXPECT_EQ(furnace->m_LeftSlotReadyHerbSlot->curLogic, nullptr);
    EXPECT_FALSE(furnace->chooseHerbs[0]->isChoose);
    EXPECT_EQ(furnace->m_YearsText->text(), "灵草年份合计：20年");
}

TEST_F(FurnacePanelTest, ARefiningSpendsBothHerbsAndPutsTheElixirInTheBag) {
    FurnacePanel* furnace = Open();
    Send("FurnacePanelChooseHerb", std::any(herbs[0]));
    Send("FurnacePanelChooseHerb", std::any(herbs[1]));
    SeedFor(true);
    furnace->m_RefineButton->Press();
    EXPECT_TRUE(Halvoran::PlayerLogic::Current()->GotBowFragIDList().empty())
        << "a refining finds no bow fragment by itself";
    EXPECT_TRUE(furnace->isDefine);
    EXPECT_FALSE(furnace->m_RefineButton->interactable()) << "held while the animation plays";
    // Herbs and elixir change hands at the press, not at the animation's end; 3 - 2 = 1 herb is
    // left. The animation only delays the result display and the button.
    EXPECT_EQ(Held(ItemType::Herb), 1);
    ASSERT_EQ(Held(ItemType::Elixir), 1);
    EXPECT_EQ(Halvoran::GeneralInfoLogic::Instance()->FurnaceCount(), 1);
    ASSERT_NE(furnace->finishElixir, nullptr);
    // At the lowest rate these herbs would give floor(0.01 x 31) = 0, which the panel has to raise
    // to 1.
    EXPECT_GE(furnace->finishYear, 1);

    Seconds(2);  // the animation's end event
    EXPECT_TRUE(furnace->m_RefineButton->interactable());
    EXPECT_TRUE(furnace->m_FinishInfoRefineFinishInfo->gameObject()->activeSelf());
    EXPECT_EQ(furnace->m_FinishInfoRefineFinishInfo->txtOverTip->text(), "丹成！");
    EXPECT_EQ(furnace->m_FinishInfoRefineFinishInfo->txtName->text(), furnace->finishElixir->Name());

    // While the result shows, the herbs stay out of the slots; the next click goes back to choosing.
    Send("FurnacePanelChooseHerb", std::any(herbs[2]));
    EXPECT_EQ(furnace->m_LeftSlotReadyHerbSlot->curLogic, nullptr);
    // With a result on show the same button only clears it and starts no second refining.
    furnace->m_RefineButton->Press();
    EXPECT_FALSE(furnace->isDefine);
    EXPECT_FALSE(furnace->m_FinishInfoRefineFinishInfo->gameObject()->activeSelf());
}

TEST_F(FurnacePanelTest, AFailedRollStillSpendsTheHerbs) {
    FurnacePanel* furnace = Open();
    Send("FurnacePanelChooseHerb", std::any(herbs[0]));
    Send("FurnacePanelChooseHerb", std::any(herbs[1]));
    SeedFor(false);
    furnace->m_RefineButton->Press();
    EXPECT_EQ(Held(ItemType::Herb), 1);
    EXPECT_EQ(Held(ItemType::Elixir), 0);
    // The counter goes up for a failed refining as well, so it counts attempts and not elixirs.
    EXPECT_EQ(Halvoran::GeneralInfoLogic::Instance()->FurnaceCount(), 1);
    Seconds(2);
    EXPECT_EQ(furnace->m_FinishInfoRefineFinishInfo->txtOverTip->text(), "炉火失控，灵草化作了飞灰……");
}

TEST_F(FurnacePanelTest, NothingIsSpentWithoutTwoHerbsOrWithoutAnElixirRow) {
    FurnacePanel* furnace = Open();
    Send("FurnacePanelChooseHerb", std::any(herbs[0]));
    furnace->m_RefineButton->Press();
    ASSERT_FALSE(toasts.empty());
    EXPECT_EQ(toasts.back().info, "需放入两株灵草才能炼丹");
    EXPECT_FALSE(toasts.back().needNote);

    // A table without elixir rows: the herbs are kept and the furnace stays at choosing.
    Send("FurnacePanelChooseHerb", std::any(herbs[1]));
    auto elixirs = Halvoran::ConfigDataMgr::GetElixirConfig();
    // A copy of the rows, as the list itself is emptied next.
    auto shipped = elixirs->BaseItemList;
    elixirs->BaseItemList.clear();
    // A winning roll is forced so that the empty table is the only possible reason for getting no
    // elixir.
    SeedFor(true);
    furnace->m_RefineButton->Press();
    // Restored before the checks, because the tables serve the whole suite.
    elixirs->BaseItemList = shipped;
    // The missing row has to be noticed before anything is spent: all three herbs remain and the
    // attempt is not counted.
    EXPECT_EQ(Held(ItemType::Herb), 3);
    EXPECT_EQ(Held(ItemType::Elixir), 0);
    EXPECT_FALSE(furnace->isDefine);
    EXPECT_EQ(Halvoran::GeneralInfoLogic::Instance()->FurnaceCount(), 0);
    EXPECT_EQ(toasts.back().info, "丹方残缺，这两株灵草炼不出丹药");
}

TEST_F(FurnacePanelTest, TheFurnaceFreesItselfWhenTheAnimationNeverEnds) {
    FurnacePanel* furnace = Open();
    // An animation without its end event.
    if (auto* help = furnace->m_Alchemy_FXAnimator->gameObject()->GetComponent<Halvoran::FurnacePanelHelp>())
        engine::GameObject::Destroy(help);
    // A frame passes so that the destroyed helper is gone before the refining starts.
    Frames(1);
    Send("FurnacePanelChooseHerb", std::any(herbs[0]));
    Send("FurnacePanelChooseHerb", std::any(herbs[1]));
    SeedFor(true);
    furnace->m_RefineButton->Press();
    // Two seconds are enough in the normal case, so a button still held here shows that the end
    // event really is missing.
    Seconds(2);
    EXPECT_FALSE(furnace->m_RefineButton->interactable());
    // Added to the two seconds already waited, this goes past the fallback time counted from the
    // press, leaving room for frame rounding.
    Seconds(FurnacePanel::kDefineFallbackSeconds);
    EXPECT_TRUE(furnace->m_RefineButton->interactable());
    EXPECT_TRUE(furnace->m_FinishInfoRefineFinishInfo->gameObject()->activeSelf());
}

}  // namespace
