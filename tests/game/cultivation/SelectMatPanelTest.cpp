// The breakthrough panel over the shipped tables: the need line, the material rows and their counts, the
// order of the checks, the materials taken, the badge turning to the next level before the finish, the
// tribulation that hands over at once, cancel and the back key.
#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "config/model/ConfigDataMgr.h"
#include "config/model/ConfigEnums.h"
#include "config/tables/MaterialConfig.h"
#include "engine/core/GameObject.h"
#include "engine/io/Paths.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ui/UIFormType.h"
#include "game/common/GameText.h"
#include "game/core/GameQueryContext.h"
#include "game/core/GeneralInfoLogic.h"
#include "game/cultivation/LvIconInfo.h"
#include "game/cultivation/SelectMatPanel.h"
#include "game/items/MaterialLogic.h"
#include "game/items/MaterialRim.h"
#include "game/player/PlayerLogic.h"
#include "tests/game/mainui/ConfirmFormTest.h"

namespace select_mat_tests {
namespace {

using namespace Halvoran;
using Config::ItemType;

// Remembers the content folder as it stood when the suite began, before the dialog fixture's
// set-up ran.
std::string& ShippedDir() {
    static std::string dir;
    return dir;
}

// A missing text component yields a readable mismatch instead of a crash.
std::string TextOf(const engine::Text* t) {
    return t ? t->text() : "<none>";
}

// A player at the given practice level with both ladders at that level's caps (body 2 x lv + 2, root lv + 1).
class SelectMatPanelTest : public dialog_tests::FormTest {
protected:
    // The tables are read once for the whole suite and unloaded after it, so tests must not change
    // them. On failure the first load error is printed.
    static void SetUpTestSuite() {
        ShippedDir() = engine::Paths::ContentDir();
        std::vector<std::string> errors;
        ASSERT_TRUE(ConfigDataMgr::LoadFromFolder(engine::Paths::Join(ShippedDir(), "config"), errors))
            << (errors.empty() ? "" : errors.front());
    }
    static void TearDownTestSuite() { ConfigDataMgr::UnloadAll(); }

    void SetUp() override {
        FormTest::SetUp();
        UseShippedTemplates({"ui/SelectMatPanel.json", "ui/MaterialRim.json"});
        GeneralInfoLogic::SetInstance(nullptr);
        GameQueryContext::Install();
        player = std::make_shared<PlayerLogic>();
        PlayerLogic::SetCurrent(player);
        SelectMatPanel::RegisterType();
        // Player preferences are stored outside the fixture, so the key is removed to keep an
        // earlier jump from showing up in this test.
        engine::PlayerPrefs::DeleteKey(SelectMatPanel::kHasJumpKey);
    }
    void TearDown() override {
        // Lets running tweens and closings play out while the player and the finish callback's
        // fixture still exist.
        Frames(30);
        FormTest::TearDown();
    }

    // Level 2 gives body 6 and root 3 at the caps. Passing false leaves that ladder exactly one
    // short, 5 or 2, which is the nearest state the confirm check must refuse.
    void AtLevel(int lv, bool bodyCapped = true, bool rootCapped = true) {
        player->SetHighLv(lv);
        player->SetBodyLv(bodyCapped ? 2 * lv + 2 : 2 * lv + 1);
        player->SetLinggenLv(rootCapped ? lv + 1 : lv);
    }
    // The id must exist in the loaded tables, since the lookup is dereferenced. A refused item is
    // reported as a failure but ends just this helper, not the calling test.
    void Give(int id, int count) {
        auto material = std::make_shared<MaterialLogic>();
        material->Init(*ConfigDataMgr::GetMaterialById(id));
        material->SetCount(count);
        ASSERT_TRUE(player->AddItem(material, false, false, true));
    }
    // Everything the level's row asks for, herbs aside.
    void GiveAllFor(int lv) {
        for (const auto& row : *ConfigDataMgr::GetUpgradeMaterial(lv))
            if (!row.IsHerb) Give(row.MaterialId, row.NeedCount);
    }
    int Held(int id) const { return player->GetItemCountById(ItemType::Material, id); }
    // The form's open parameter is the finish callback. This one just counts and does not raise
    // the player's level, so the level stays put through a finished breakthrough and the same
    // panel can be opened again.
    SelectMatPanel* Open() {
        SelectMatPanel* panel =
            OpenForm<SelectMatPanel>(std::any(std::function<void()>([this] { ++finished; })));
        Frames(10);  // the rows come one after the other
        return panel;
    }
    // Asks for activity in the hierarchy, as a closed form may still be found by type.
    bool IsOpen() {
        auto* panel = ui->Get<SelectMatPanel>();
        return panel && panel->EngineObject() && panel->EngineObject()->activeInHierarchy();
    }

    std::shared_ptr<PlayerLogic> player;
    // Never reset within a test, so a second breakthrough is expected to bring it to 2.
    int finished = 0;
};

// Rows stand 180 apart around 0, at (index - (count - 1) / 2) x 180. Index 2 of 3 gives (2 - 1) x
// 180 = 180; index 1 of 2 gives 0.5 x 180 = 90.
TEST(SelectMatRimsTest, RowsAreCentred) {
    EXPECT_FLOAT_EQ(SelectMatPanel::RimX(0, 1), 0);
    EXPECT_FLOAT_EQ(SelectMatPanel::RimX(0, 3), -180);
    EXPECT_FLOAT_EQ(SelectMatPanel::RimX(1, 3), 0);
    EXPECT_FLOAT_EQ(SelectMatPanel::RimX(2, 3), 180);
    EXPECT_FLOAT_EQ(SelectMatPanel::RimX(1, 2), 90);
}

// One piece of the first material is held and nothing else, so the first row reads 1 over its need
// and the others 0, the herb's row among them.
TEST_F(SelectMatPanelTest, ListsEveryRowWithWhatIsHeldAndHerbsAtZero) {
    AtLevel(2);
    const auto& rows = *ConfigDataMgr::GetUpgradeMaterial(2);
    // These two checks pin the shape of the shipped row, three entries with the herb last, on
    // which the indices and positions below depend.
    ASSERT_EQ(rows.size(), 3u);
    ASSERT_TRUE(rows[2].IsHerb);
    Give(rows[0].MaterialId, 1);
    SelectMatPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->matRims.size(), 3u);
    const float xs[] = {-180, 0, 180};
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FLOAT_EQ(engine::RectTransform::Of(panel->matRims[i]->gameObject())->anchoredPosition().x,
                        xs[i]);
    }
    EXPECT_EQ(TextOf(panel->matRims[0]->txtCount), "1/" + std::to_string(rows[0].NeedCount));
    EXPECT_EQ(TextOf(panel->matRims[0]->txtName), ConfigDataMgr::GetMaterialById(rows[0].MaterialId)->Name);
    EXPECT_EQ(TextOf(panel->matRims[1]->txtCount), "0/" + std::to_string(rows[1].NeedCount));
    EXPECT_EQ(TextOf(panel->matRims[2]->txtCount), "0/" + std::to_string(rows[2].NeedCount));
    EXPECT_NE(TextOf(panel->matRims[2]->txtName).find("100"), std::string::npos) << "the herb's years";
    // Both caps reached: the need line names both capping levels as reached.
    const std::string need = TextOf(panel->m_NeedText);
    EXPECT_NE(need.find(ConfigDataMgr::GetLimitBodyLvByLv(2)), std::string::npos) << need;
    EXPECT_NE(need.find(ConfigDataMgr::GetLimitLinggenLvByLv(2)), std::string::npos) << need;
    EXPECT_EQ(TextOf(panel->m_LvIconLvIconInfo->txtLvInfo), ConfigDataMgr::GetPracticeLvNameByLv(2, 0));
    // Opening pauses the game; the other tests check who resumes it.
    EXPECT_TRUE(TimePaused());
}

// The first failed check is the one that speaks: with both ladders short the root's message
// appears and the body's does not. A refusal gives one toast, takes no step forward and leaves the
// panel usable.
TEST_F(SelectMatPanelTest, ChecksTheRootThenTheBodyThenTheMaterialsAndStaysOpen) {
    struct Case {
        const char* name;
        bool body, root, materials;
        const char* toastKey;
    };
    const Case cases[] = {
        {"root short", true, false, true, "[SelectMatPanelLogic.e775d356c183620aa810fba9ad0aadbc]"},
        {"both short", false, false, true, "[SelectMatPanelLogic.e775d356c183620aa810fba9ad0aadbc]"},
        {"body short", false, true, true, "[SelectMatPanelLogic.dca171dccfa8ad34b1953884df1029ab]"},
        {"materials short", true, true, false, "[SelectMatPanelLogic.0a53edd536c3a0675143494486e25ce3]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Materials and levels from the previous case would blur this one, so each case gets its
        // own player.
        player = std::make_shared<PlayerLogic>();
        PlayerLogic::SetCurrent(player);
        AtLevel(0, c.body, c.root);
        if (c.materials) GiveAllFor(0);
        SelectMatPanel* panel = Open();
        ASSERT_NE(panel, nullptr);
        // Drops anything posted while giving items or opening, so the count below covers the
        // confirm alone.
        toasts.clear();
        Tap(panel->m_ConfirmButton->gameObject());
        // A breakthrough that was let through would have finished within this time, which gives
        // the zero finish count below its meaning.
        Seconds(1.5);
        ASSERT_EQ(toasts.size(), 1u);
        EXPECT_EQ(toasts[0].info, GameText::GS(c.toastKey));
        EXPECT_FALSE(toasts[0].needNote);
        EXPECT_TRUE(IsOpen());
        // Still true after a refusal, so the player can fetch what is missing and press again.
        EXPECT_TRUE(panel->canConfirm);
        EXPECT_EQ(finished, 0);
        EXPECT_EQ(player->HighLv(), 0);
        Tap(panel->m_CancelButton->gameObject());
        Frames(5);
        EXPECT_FALSE(IsOpen());
        EXPECT_FALSE(TimePaused());
    }
}

// The order in time: the materials go at the tap, the badge shows the next level by half a second,
// the finish callback has run and time moves again by one second, and the panel closes about half
// a second later.
TEST_F(SelectMatPanelTest, ConfirmTakesTheMaterialsTurnsTheBadgeAndThenFinishes) {
    AtLevel(0);
    GiveAllFor(0);
    const auto& rows = *ConfigDataMgr::GetUpgradeMaterial(0);
    Give(rows[0].MaterialId, 1);  // one more than asked: one stays
    SelectMatPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    Tap(panel->m_ConfirmButton->gameObject());
    // Cleared once the confirm is accepted, marking the breakthrough as under way.
    EXPECT_FALSE(panel->canConfirm);
    EXPECT_EQ(Held(rows[0].MaterialId), 1);
    EXPECT_EQ(Held(rows[1].MaterialId), 0);
    // Cancel and the back key do nothing while the badge turns.
    Tap(panel->m_CancelButton->gameObject());
    // The back key goes through the exit stack, a different route from the cancel button, so both
    // are tried.
    gameMgr.ExitStack().PressBack();
    EXPECT_TRUE(IsOpen());
    EXPECT_TRUE(TimePaused());
    Seconds(0.5);  // up, and the first half of the flip
    // The player is still at level 0 here, so the badge must work out the next level itself
    // instead of reading it from the player.
    EXPECT_EQ(TextOf(panel->m_LvIconLvIconInfo->txtLvInfo), ConfigDataMgr::GetPracticeLvNameByLv(1, 0));
    EXPECT_EQ(finished, 0);
    Seconds(0.5);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(TimePaused());
    EXPECT_TRUE(IsOpen()) << "the panel waits half a second after the finish";
    // After its rise and flip the badge is back at its resting height, give or take half a unit.
    EXPECT_NEAR(panel->m_LvIconRectTransform->anchoredPosition().y, SelectMatPanel::kBadgeY, 0.5);
    Seconds(0.7);
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(finished, 1);
}

// The flag empties the list and lifts the material check, so holding the first material alone is
// enough to confirm. The taking still runs: with a need of 2, for example, 1 of the 3 would be
// left.
TEST_F(SelectMatPanelTest, NoMaterialsNeededListsNoneButStillTakesWhatIsHeld) {
    AtLevel(0);
    player->SetDontNeedMat(true);
    const auto& rows = *ConfigDataMgr::GetUpgradeMaterial(0);
    Give(rows[0].MaterialId, 3);
    SelectMatPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->matRims.empty());
    Tap(panel->m_ConfirmButton->gameObject());
    EXPECT_FALSE(panel->canConfirm);
    EXPECT_EQ(Held(rows[0].MaterialId), 3 - rows[0].NeedCount);
    Seconds(1.8);
    EXPECT_EQ(finished, 1);
}

// With a tribulation ahead the confirm calls the finish callback within the tap, without the
// badge. The panel closes but neither takes the materials nor resumes time, as both belong to the
// trial that follows.
TEST_F(SelectMatPanelTest, ATribulationHandsOverAtOnceAndKeepsTheMaterials) {
    AtLevel(3);
    // The test rests on the shipped table giving level 3 a tribulation, so that is checked first.
    ASSERT_TRUE(ConfigDataMgr::JudgeHasSurviveByLv(3));
    GiveAllFor(3);
    const int first = (*ConfigDataMgr::GetUpgradeMaterial(3))[0].MaterialId;
    const int held = Held(first);
    SelectMatPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    Tap(panel->m_ConfirmButton->gameObject());
    EXPECT_EQ(finished, 1);
    Frames(5);
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(Held(first), held) << "the won trial takes them";
    EXPECT_TRUE(TimePaused()) << "the trial's end resumes time";

    // A life that skips tribulations goes through the badge like any other breakthrough.
    player->SetIsShowSurvive(false);
    // Opening again works because the counting callback left the level, the caps and the materials
    // as they were.
    panel = Open();
    Tap(panel->m_ConfirmButton->gameObject());
    // Still 1 straight after the tap: this time the badge has to turn before the callback runs.
    EXPECT_EQ(finished, 1);
    EXPECT_LT(Held(first), held);
    Seconds(1.8);
    EXPECT_EQ(finished, 2);
}

// Both ways out run on the same fixture one after the other, so the second pass also shows that
// the panel opens and pauses again after a close. Neither counts as a finish.
TEST_F(SelectMatPanelTest, CancelAndTheBackKeyCloseAndResume) {
    AtLevel(0);
    for (bool back : {false, true}) {
        SCOPED_TRACE(back ? "back key" : "cancel");
        SelectMatPanel* panel = Open();
        ASSERT_NE(panel, nullptr);
        EXPECT_TRUE(TimePaused());
        if (back)
            EXPECT_FALSE(gameMgr.ExitStack().PressBack()) << "it runs the form's action";
        else
            Tap(panel->m_CancelButton->gameObject());
        Frames(5);
        EXPECT_FALSE(IsOpen());
        EXPECT_FALSE(TimePaused());
        EXPECT_EQ(finished, 0);
    }
}

TEST_F(SelectMatPanelTest, TheFirstLandingOnLevelFiveRecordsTheJump) {
    AtLevel(4);
    // Level 4 must have no tribulation, or the confirm would take the immediate route instead of
    // the badge.
    ASSERT_FALSE(ConfigDataMgr::JudgeHasSurviveByLv(4));
    GiveAllFor(4);
    // Here the callback raises the level itself, from 4 to 5, because the panel leaves that to
    // whoever opened it.
    SelectMatPanel* panel = OpenForm<SelectMatPanel>(
        std::any(std::function<void()>([this] { player->SetHighLv(player->HighLv() + 1); })));
    Frames(10);
    ASSERT_NE(panel, nullptr);
    // Opening the panel must not record anything yet; the key was deleted in SetUp, so 0 is its
    // default.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(SelectMatPanel::kHasJumpKey, 0), 0);
    Tap(panel->m_ConfirmButton->gameObject());
    Seconds(1.8);
    EXPECT_EQ(player->HighLv(), 5);
    // The record is written in the course of the confirmed breakthrough, once the callback has
    // brought the player to level 5.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(SelectMatPanel::kHasJumpKey, 0), 1);
}

}  // namespace
}  // namespace select_mat_tests
