// The debug panel's controls on a life: each goes through the feature's own operations, reads its field
// only when pressed, and leaves everything as it was on a text that is not a number.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "config/model/ConfigDataMgr.h"
#include "config/tables/CardLevelPart.h"
#include "config/tables/CardSkillItemData.h"
#include "debug/DebugHelp.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Dropdown.h"
#include "engine/ui/widgets/InputField.h"
#include "framework/ui/UIComponent.h"
#include "game/cards/CardLogic.h"
#include "game/cards/CardSkillLogic.h"
#include "game/core/CardMakerContext.h"
#include "game/core/GeneralInfoLogic.h"
#include "game/player/CloudGameTable.h"
#include "game/player/PlayerLogic.h"
#include "game/rewards/RewardBoxLogic.h"
#include "tests/game/items/ItemTestFixture.h"

namespace {

using Halvoran::DebugHelp;

// Opens the real panel over the item fixture's life and UI, then works it through its fields and
// buttons as a player would.
class DebugHelpTest : public ItemTest {
protected:
    void SetUp() override {
        ItemTest::SetUp();
        // Gives the toast texts for their keys, so that the tests can compare whole messages. The
        // {0} takes the number of years.
        UseTexts({{"[DebugHelpLogic.e3d145032b060eca4799821edc79460f]", "度过了{0}年"},
                  {"[DebugHelpLogic.6b06b5c5452d69408e3518f500c342c3]", "已获得全部弓的碎片"},
                  {"[DebugHelpLogic.4c619d9ecde18dbcf57ee461dd32f309]", "仅在创建角色界面可用"},
                  {"[DebugHelpLogic.fa6734233da3bbd2499458339810e5ac]", "已指定封神事件："},
                  {"[DebugHelpLogic.7ffe4325e18ad502a35779a30bc1d9ac]", "已取消指定的封神事件"}});
        // The type has to be registered before the UI can open the form by it.
        DebugHelp::RegisterType();
        Ui().Open<DebugHelp>();
        // Opening takes some frames, so the form is fetched only after they have run.
        Frames(5);
        form = Ui().Get<DebugHelp>();
    }
    void TearDown() override {
        // The panel is closed and given frames to finish while the UI of the base fixture still
        // stands; only then is that one torn down.
        Ui().Close<DebugHelp>();
        Frames(3);
        ItemTest::TearDown();
    }

    // Finds a control by its path under the panel's content and invokes its click handler
    // directly, so the panel need not be shown. A failed assertion ends only this helper: the
    // failure is recorded, but the calling test goes on.
    void Press(const std::string& control) {
        engine::GameObject* go = form->EngineObject()->Find(std::string(DebugHelp::kContent) + control);
        ASSERT_NE(go, nullptr) << control;
        go->GetComponent<engine::Button>()->onClick().Invoke();
    }
    // Setting the text does nothing by itself; the button's handler reads the field when it is
    // pressed.
    void PassYears(const std::string& text) {
        form->m_SpeedUpYearsInputField->SetText(text);
        form->m_RefreshYearButton->onClick().Invoke();
    }

    // Belongs to the UI and is valid only between SetUp and TearDown. It is null if the form did
    // not open, so the tests that use it assert it first.
    DebugHelp* form = nullptr;
};

TEST_F(DebugHelpTest, TheToggleShowsThePanelAboveEveryFormWhateverItsPlace) {
    ASSERT_NE(form, nullptr);
    EXPECT_FALSE(form->PanelShown()) << "the panel starts hidden behind its toggle";
    form->m_btnDebugButton->onClick().Invoke();
    EXPECT_TRUE(form->PanelShown());
    EXPECT_EQ(form->m_ClickCountText->text(), std::to_string(player->ClickCount()));
    // Whatever place the UI assigns, below or far above the others, the canvas must return to the
    // panel's own sorting order.
    for (int place : {0, 300, 20000}) {
        form->OnSortOrderChanged(place);
        EXPECT_EQ(form->Canvas()->sortingOrder(), DebugHelp::kSortingOrder) << place;
    }
    form->m_btnDebugButton->onClick().Invoke();
    EXPECT_FALSE(form->PanelShown());
}

TEST_F(DebugHelpTest, PassingYearsAgesTheLifeWithItsToastAndIgnoresWhatIsNoNumber) {
    ASSERT_NE(form, nullptr);
    // With the life locked, a hundred years can pass without using up the lifetime.
    player->SetIsLockLife(true);
    const double limit = player->LifeTimeLimit();
    const double age = player->TotalLifeTime();
    // Three refusals in a row: a word, a negative number and an empty field. They change no age
    // and raise no toast, although -1 is a number.
    PassYears("abc");
    PassYears("-1");
    PassYears("");
    EXPECT_EQ(player->TotalLifeTime(), age);
    EXPECT_TRUE(ToastTexts().empty());
    // Zero is accepted: the age stays the same, but the toast appears, which tells it apart from a
    // refusal.
    PassYears("0");
    EXPECT_EQ(player->TotalLifeTime(), age);
    PassYears("100");
    EXPECT_EQ(player->TotalLifeTime(), age + 100);
    EXPECT_EQ(player->LifeTimeLimit(), limit) << "the years age the life, not its limit";
    EXPECT_EQ(player->LifeTime(), limit) << "locked, the lifetime stays at its limit";
    EXPECT_EQ(ToastTexts(), (std::vector<std::string>{"度过了0年", "度过了100年"}));
}

TEST_F(DebugHelpTest, LifeAndMoneyControlsActOnEveryPress) {
    ASSERT_NE(form, nullptr);
    const double money = player->Money();
    Press("btnGetMoney");
    Press("btnGetMoney");
    // Each press adds 10000000, so two presses must add twice that.
    EXPECT_EQ(player->Money(), money + 20000000);
    const bool locked = player->IsLockLife();
    Press("LockLife");
    Press("LockLife");
    EXPECT_EQ(player->IsLockLife(), locked) << "twice leaves the lock as it was";
    // Brought down to 1 first, so that the refill to the limit can be seen.
    player->SetLifeTime(1);
    Press("ContinueLife");
    EXPECT_EQ(player->LifeTime(), player->LifeTimeLimit());
    const double renown = player->Renown();
    Press("GetRenown");
    EXPECT_EQ(player->Renown(), renown + 1000);
    // Negative numbers are taken here, unlike in the years field. The empty text that follows must
    // then leave -2 in place.
    form->m_ClickSpeedInputField->SetText("-2");
    form->m_RefreshClickSpeedButton->onClick().Invoke();
    EXPECT_EQ(player->ClickRate(), -2.0f) << "the click rate takes any number";
    form->m_ClickSpeedInputField->SetText("");
    form->m_RefreshClickSpeedButton->onClick().Invoke();
    EXPECT_EQ(player->ClickRate(), -2.0f);
}

TEST_F(DebugHelpTest, AllBowFragmentsAreAppendedInOrderAfterTheOnesHeld) {
    ASSERT_NE(form, nullptr);
    // Of the fragments 0 to 6 the life holds 2 and 5. These stay in front and the missing 0, 1, 3,
    // 4 and 6 follow in rising order, with a single toast for all of them.
    player->GotBowFragIDList() = {2, 5};
    Press("GetAllBowFrag");
    EXPECT_EQ(player->GotBowFragIDList(), (std::vector<int32_t>{2, 5, 0, 1, 3, 4, 6}));
    EXPECT_EQ(ToastTexts(), (std::vector<std::string>{"已获得全部弓的碎片"}));
}

TEST_F(DebugHelpTest, TheGreatEventIsMarkedAtOnceAndUndoneOnlyAfterAsking) {
    ASSERT_NE(form, nullptr);
    player->SetHasTriggerGreatEvent(false);
    Press("GreatEvent");
    EXPECT_TRUE(player->HasTriggerGreatEvent());
    // The archery flag is set so that an undo without asking would have something to clear; until
    // the question is answered both flags must stay.
    player->SetHasTriggerArchery(true);
    Press("GreatEvent");
    EXPECT_TRUE(player->HasTriggerGreatEvent()) << "a second press asks first";
    EXPECT_TRUE(player->HasTriggerArchery());
}

TEST_F(DebugHelpTest, TheSpecialRoleControlWorksOnlyOnTheCreationWindow) {
    ASSERT_NE(form, nullptr);
    // No creation window is open in this fixture, so the press can only end in the toast.
    Press("RefreshPayingRole");
    EXPECT_EQ(ToastTexts(), (std::vector<std::string>{"仅在创建角色界面可用"}));
}

TEST_F(DebugHelpTest, APanelFragmentIsOneTheLifeLacksAndComesOnlyWhileTheArcheryEventRuns) {
    ASSERT_NE(form, nullptr);
    // The archery event runs while it has been triggered and is not finished; the test switches
    // the second flag to end and resume it.
    player->SetHasTriggerArchery(true);
    player->SetHasFinishedArcheryEvent(false);
    // Holding 0 to 5 leaves 6 as the only fragment to choose, which makes the outcome certain.
    player->GotBowFragIDList() = {0, 1, 2, 3, 4, 5};
    {
        // Each press gets a capture in a block of its own, so that a message from an earlier press
        // cannot satisfy or break a later check.
        engine::LogCapture log;
        Press("GotBowFrag");
        EXPECT_TRUE(log.Contains("fragment 6 starts its event")) << "the only one left, without its roll";
    }
    player->SetHasFinishedArcheryEvent(true);
    {
        engine::LogCapture log;
        Press("GotBowFrag");
        EXPECT_FALSE(log.Contains("starts its event")) << "no archery event runs";
    }
    player->SetHasFinishedArcheryEvent(false);
    player->GotBowFragIDList() = {0, 1, 2, 3, 4, 5, 6};
    {
        engine::LogCapture log;
        Press("GotBowFrag");
        EXPECT_FALSE(log.Contains("starts its event"));
        EXPECT_EQ(player->GotBowFragIDList().size(), 7u) << "with all seven it only asks";
    }
}

TEST_F(DebugHelpTest, TheFishToolsRiseOneLevelEachWhileTheirTableHasAHigherRow) {
    ASSERT_NE(form, nullptr);
    struct Case {
        int pole, line, poleAfter, lineAfter;
    };
    for (const Case& c : {Case{0, 0, 1, 1}, Case{4, 2, 4, 3}, Case{1, 4, 2, 4}, Case{4, 4, 4, 4}}) {
        player->SetPoleLv(c.pole);
        player->SetLineLv(c.line);
        Press("UpgradeFishTool");
        EXPECT_EQ(player->PoleLv(), c.poleAfter) << c.pole << "/" << c.line;
        EXPECT_EQ(player->LineLv(), c.lineAfter) << c.pole << "/" << c.line;
    }
}

TEST_F(DebugHelpTest, TheChosenApoEventLastsUntilCancelled) {
    ASSERT_NE(form, nullptr);
    ASSERT_GE(form->m_ApoEventIdDropdown->options().size(), 3u) << "the dropdown lists the Apo events";
    // The option's index becomes the chosen event, and -1 stands for none. The value is static and
    // outlives the form, so cancelling at the end also keeps it from reaching other tests.
    form->m_ApoEventIdDropdown->SetValue(2);
    Press("TriggerAimApoEvent");
    EXPECT_EQ(DebugHelp::AimApoEvent, 2);
    Press("CancelTriggerAimApoEvent");
    EXPECT_EQ(DebugHelp::AimApoEvent, -1);
    EXPECT_EQ(ToastTexts(), (std::vector<std::string>{"已指定封神事件：2", "已取消指定的封神事件"}));
}

TEST_F(DebugHelpTest, ACardOfTheChosenTypeCarriesExactlyTheChosenSkill) {
    ASSERT_NE(form, nullptr);
    // The type must be chosen first, because that choice fills the skill dropdown read next.
    form->m_AimCardTypeDropdown->SetValue(2);
    const auto& skills = form->m_AimSkillIdDropdown->options();
    ASSERT_GE(skills.size(), 2u) << "the skills of the chosen type fill the second dropdown";
    form->m_AimSkillIdDropdown->SetValue(1);
    auto& cards = Halvoran::GeneralInfoLogic::Instance()->Cards();
    const std::size_t held = cards.size();
    // Remembers the held cards by address, so that the new one can be told apart wherever the
    // collection places it.
    const std::set<const void*> before = [&] {
        std::set<const void*> seen;
        for (const auto& c : cards) seen.insert(c.get());
        return seen;
    }();
    {
        // Without an installed card maker context the press must add no card and log an error
        // instead.
        engine::LogCapture log;
        Press("GetAimSkillCard");
        EXPECT_EQ(cards.size(), held) << "no character to put on the card";
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no card made")) << "and it says so";
    }
    Halvoran::CardMakerContext::Install();
    Press("GetAimSkillCard");
    // Removed right after the press and before the next assertion, so a failure there cannot leave
    // the context installed for other tests.
    Halvoran::Config::ICardMakerContext::Install(nullptr);
    ASSERT_EQ(cards.size(), held + 1);
    // The collection keeps its own order: the new card is the one not held before.
    const auto found =
        std::find_if(cards.begin(), cards.end(), [&](const auto& c) { return !before.count(c.get()); });
    ASSERT_NE(found, cards.end());
    const auto& card = *found;
    EXPECT_EQ(card->CurCardtype(), Halvoran::Config::CardType::QiXiu);
    ASSERT_NE(card->CardSkill(), nullptr);
    // A skill shows its name or one of its other names: the id tells which skill it is.
    const auto* part =
        Halvoran::ConfigDataMgr::GetAimCardLevelDataByCardType(Halvoran::Config::CardType::QiXiu);
    ASSERT_NE(part, nullptr);
    // The dropdown offers only names, so the chosen option is traced back to its skill in the
    // table by name, and null entries are skipped. The card is then compared by the skill's id.
    const auto chosen =
        std::find_if(part->SkillItemDatas.begin(), part->SkillItemDatas.end(),
                     [&](const auto& skill) { return skill && skill->Name == skills[1].text; });
    ASSERT_NE(chosen, part->SkillItemDatas.end());
    EXPECT_EQ(card->CardSkill()->SkillId(), (*chosen)->Id);
}

TEST_F(DebugHelpTest, EveryBoxLevelOfTheDropdownGivesABoxOfThatLevel) {
    ASSERT_NE(form, nullptr);
    const int levels = static_cast<int>(form->m_BoxLvDropdownDropdown->options().size());
    ASSERT_EQ(levels, 8) << "one option a box level, Primary to Retreat";
    // A set, because only the levels matter: one box of each level 0 to 7 must be among the items,
    // whatever their order.
    std::set<int> given;
    for (int level = 0; level < levels; ++level) {
        form->m_BoxLvDropdownDropdown->SetValue(level);
        Press("CreateBox");
    }
    for (const auto& item : player->GotItems()[Halvoran::Config::ItemType::Box])
        if (auto box = std::dynamic_pointer_cast<Halvoran::RewardBoxLogic>(item)) given.insert(box->BoxLv());
    EXPECT_EQ(given, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7}));
}

TEST_F(DebugHelpTest, OnlyCloudLevelsTwoToTenHaveAGame) {
    // Tries the values just outside the range on both sides, 1 and 11, besides zero and a negative
    // level. Both the panel and the table must refuse them.
    for (int level : {0, 1, 11, -3}) {
        EXPECT_FALSE(DebugHelp::OpenCloudGameOfLevel(level)) << level;
        EXPECT_FALSE(Halvoran::CloudGameTable::Opener(level)) << level;
    }
    // The practice window's trial and the panel open the same games by one table.
    for (int level = 2; level <= 10; ++level) EXPECT_TRUE(Halvoran::CloudGameTable::Opener(level)) << level;
}

}  // namespace
