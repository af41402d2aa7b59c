/*
 * Posts the choice, relationship and new-pet tips to the toast form and checks the card shown, the
 * notes written and how the clock is held. Two separate switches matter here: the time state,
 * which a choice or a new pet sets to Pause, and IsTimePaused, which the relationship card turns
 * on. The last tests send tips that lack their content, kinds with nothing to show and payloads of
 * a foreign type, which must leave the screen and the notes untouched.
 */
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "framework/ui/UIComponent.h"
#include "game/character/PartnerLogic.h"
#include "game/character/RelationshipTip.h"
#include "game/common/TipPara.h"
#include "game/events/EventItemLogic.h"
#include "game/home/GetPetTip.h"
#include "game/home/PetLogic.h"
#include "game/mainui/TipPanel.h"
#include "game/player/PlayerLogic.h"
#include "tests/game/mainui/TipFormTest.h"

namespace tip_tests {
namespace {

using Halvoran::EventItemLogic;
using Halvoran::PetLogic;
using Halvoran::TimeState;
using Halvoran::TipPara;
using Halvoran::TipType;

class TipCardsTest : public TipFormTest {
protected:
    // The description serves twice: it is the text on the card and the text of the note.
    static std::shared_ptr<EventItemLogic> Event(const std::string& name, const std::string& description) {
        auto logic = std::make_shared<EventItemLogic>();
        logic->SetName(name);
        logic->SetDescription(description);
        return logic;
    }
    static std::shared_ptr<PetLogic> Pet(const std::string& name) {
        auto pet = std::make_shared<PetLogic>();
        pet->SetName(name);
        return pet;
    }
    // Whether any of the form's tips is up.
    bool AnyTipShown() const {
        // Toasts have no single named object like the six cards, so they are asked for separately.
        for (const char* tip :
             {"ConfirmTip", "ChooseTip", "RelationshipTip", "GetPetTip", "AuctionOverTip", "DeathTip"})
            if (ActiveAt(tip)) return true;
        return !Toasts().empty();
    }
};

TEST_F(TipCardsTest, AnEventChoiceStopsTheClockAndIsNotedByItsText) {
    Post(TipPara().SetTipType(TipType::Choose).SetEventLogic(Event("山中奇遇", "你在山中遇见一位老者。")));
    EXPECT_TRUE(ActiveAt("ChooseTip"));
    EXPECT_EQ(TextAt("ChooseTip/Content/Rim/Title"), "山中奇遇");
    EXPECT_EQ(TextAt("ChooseTip/Content/Rim/Description"), "你在山中遇见一位老者。");
    EXPECT_EQ(gameMgr.GetTimeState(), TimeState::Pause);
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_EQ(notes[0].info, "你在山中遇见一位老者。");
    // The para was posted without SetNeedNoteYear, so a note carries the year unless the tip says
    // otherwise, as the next one does.
    EXPECT_TRUE(notes[0].needYear);

    // The next node of the same event: the text changes, the title stays.
    Post(TipPara()
             .SetTipType(TipType::Choose)
             .SetNeedNoteYear(false)
             .SetEventLogic(Event("老者", "老者赠你一卷经书。")));
    // The second event is named 老者, yet the title of the first stays because the card was still
    // up.
    EXPECT_EQ(TextAt("ChooseTip/Content/Rim/Title"), "山中奇遇");
    EXPECT_EQ(TextAt("ChooseTip/Content/Rim/Description"), "老者赠你一卷经书。");
    ASSERT_EQ(notes.size(), 2u);
    EXPECT_FALSE(notes[1].needYear);
}

TEST_F(TipCardsTest, AnEventChoiceWithoutTextOrWithoutNoteWritesNoNote) {
    // Two separate reasons to skip the note: here the description is empty, and in the next tip
    // there is text but the note is switched off.
    Post(TipPara().SetTipType(TipType::Choose).SetEventLogic(Event("无声", "")));
    Post(TipPara().SetTipType(TipType::Choose).SetNeedNote(false).SetEventLogic(Event("无记", "不必记下。")));
    EXPECT_TRUE(notes.empty());
    EXPECT_TRUE(ActiveAt("ChooseTip"));
}

TEST_F(TipCardsTest, TheRelationshipCardPausesFullyAndItsTapRunsTheCloseActionOnce) {
    auto partner = std::make_shared<Halvoran::PartnerLogic>();
    partner->SetLastName("苏");
    partner->SetFirstName("晚晴");
    int closed = 0;
    Post(TipPara()
             .SetTipType(TipType::Relationship)
             .SetCharacter(partner)
             .SetInfo("结为好友")
             .SetRoamCallBack([&] { ++closed; }));
    EXPECT_TRUE(ActiveAt("RelationshipTip"));
    EXPECT_EQ(TextAt("RelationshipTip/Rim/Name"), "苏晚晴");
    EXPECT_EQ(TextAt("RelationshipTip/InfoRim/Info"), "结为好友");
    EXPECT_TRUE(gameMgr.IsTimePaused());
    EXPECT_TRUE(notes.empty());

    Tap({540, 960});
    EXPECT_FALSE(ActiveAt("RelationshipTip"));
    EXPECT_FALSE(gameMgr.IsTimePaused());
    EXPECT_EQ(closed, 1);
    // The button is pressed directly, since a tap on the screen could miss a hidden card; the
    // count staying at 1 shows that the close action is spent.
    form->m_RelationshipTipRelationshipTip->gameObject()->GetComponent<engine::Button>()->Press();
    EXPECT_EQ(closed, 1);
}

TEST_F(TipCardsTest, NewPetsArePresentedOneByOneAndTheLastConfirmLetsTimeRun) {
    // Turned off first, so that finding it on at the end proves the last confirm did it.
    gameMgr.SetCanGetPracticeInc(false);
    Post(TipPara().SetTipType(TipType::GetPet).SetPet({Pet("小白"), Pet("阿黄")}));
    EXPECT_EQ(gameMgr.GetTimeState(), TimeState::Pause);
    // Only the time state stops; IsTimePaused stays false, in contrast to the relationship card.
    EXPECT_FALSE(gameMgr.IsTimePaused());
    EXPECT_TRUE(ActiveAt("GetPetTip"));
    EXPECT_EQ(TextAt("GetPetTip/Rim/Title"), "获得灵宠：小白");
    // The label depends on what is left: with 阿黄 still waiting it offers the next pet, and on the
    // last one it reads 收下.
    EXPECT_EQ(TextAt("GetPetTip/Rim/Confirm/Info"), "下一只");

    // The same button serves both pets, so one pointer is enough for the two presses.
    auto* confirm = form->m_GetPetTipGetPetTip->btnConfirm;
    confirm->Press();
    EXPECT_EQ(TextAt("GetPetTip/Rim/Title"), "获得灵宠：阿黄");
    EXPECT_EQ(TextAt("GetPetTip/Rim/Confirm/Info"), "收下");
    // The first confirm only moves on to the next pet, so the clock must still be held.
    EXPECT_EQ(gameMgr.GetTimeState(), TimeState::Pause);

    confirm->Press();
    EXPECT_FALSE(ActiveAt("GetPetTip"));
    EXPECT_EQ(gameMgr.GetTimeState(), TimeState::Normal);
    EXPECT_TRUE(gameMgr.CanGetPracticeInc());
    // The list has to be emptied as well, or pets already presented would remain in the card.
    EXPECT_TRUE(form->m_GetPetTipGetPetTip->pets.empty());
}

TEST_F(TipCardsTest, TipsWithNothingToShowAreLoggedAndLeaveTheClockAlone) {
    struct Case {
        const char* name;
        TipPara para;
        const char* error;
    };
    // The auction case sets its result to null on purpose, because a para left alone carries a
    // default result that is shown with zeroes.
    const std::vector<Case> cases = {
        {"pets", TipPara().SetTipType(TipType::GetPet), "TipPanel: a new-pet tip without pets"},
        {"event", TipPara().SetTipType(TipType::Choose), "TipPanel: a choice tip without its event"},
        {"character", TipPara().SetTipType(TipType::Relationship), "RelationshipTip: no character to show"},
        {"result", TipPara().SetTipType(TipType::AuctionOver).SetAuctionOverPara(nullptr),
         "TipPanel: an auction-over tip without its result"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh capture for each case, so that an error logged by an earlier one cannot satisfy
        // this check.
        engine::LogCapture log;
        Post(c.para);
        Frames(1);
        EXPECT_TRUE(log.HasExact(engine::LogLevel::Error, c.error)) << log.Dump();
        EXPECT_FALSE(AnyTipShown());
        // With no card up there is no button to let time run again, so a stopped clock would stay
        // stopped.
        EXPECT_EQ(gameMgr.GetTimeState(), TimeState::Normal);
        EXPECT_TRUE(notes.empty());
    }
}

TEST_F(TipCardsTest, MissionTipsUnknownKindsAndForeignPayloadsDoNothing) {
    engine::LogCapture log;
    Post(TipPara().SetTipType(TipType::Mission).SetInfo("任务"));
    Post(TipPara().SetTipType(static_cast<TipType>(42)).SetInfo("未知"));
    Frames(1);
    EXPECT_FALSE(AnyTipShown());
    EXPECT_TRUE(notes.empty());
    // Checked before the foreign payloads are sent, since those do log errors that start with
    // TipPanel.
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "TipPanel"));

    // A string and an empty any both fail to yield a TipPara, hence one error each and a count of
    // 2.
    ui->SendUIMessage("TipPanelShowTip", std::any(std::string("灵气充盈")));
    ui->SendUIMessage("TipPanelShowTip", std::any());
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "TipPanel: \"TipPanelShowTip\" came without a TipPara"), 2);
    EXPECT_FALSE(AnyTipShown());
}

}  // namespace
}  // namespace tip_tests
