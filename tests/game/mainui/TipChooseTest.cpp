/*
 * Checks the choice card from the buttons it makes to what follows a click. Showing an event makes
 * its buttons over several frames; choosing one locks them all, and about half a second later the
 * option's action runs as a task. The task's result and the option's last flag then decide whether
 * the card stays for the next node or closes and lets time run. The fixture's options write their
 * text to `ran`, and `failing` makes their tasks report failure.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/tables/EventItemData.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/common/TipPara.h"
#include "game/events/ChooseTip.h"
#include "game/events/EventItemLogic.h"
#include "game/events/EventOption.h"
#include "game/events/RandEventMgr.h"
#include "game/mainui/TipPanel.h"
#include "tests/game/mainui/TipFormTest.h"

namespace tip_tests {
namespace {

using Halvoran::ChooseTip;
using Halvoran::EventItemLogic;
using Halvoran::EventOption;
using Halvoran::OptionsPara;
using Halvoran::RandEventMgr;
using Halvoran::TimeState;
using Halvoran::TipPara;
using Halvoran::TipType;

// The choice tip of the toast form with events whose options record when they run.
class TipChooseTest : public TipFormTest {
protected:
    // An option without an entry in `last` counts as a last one, so Event("山中奇遇", {"离开"}) closes
    // the tip when chosen. The description is built from the name: 下一幕 gives 下一幕的经过.
    std::shared_ptr<EventItemLogic> Event(const std::string& name, std::vector<std::string> options,
                                          std::vector<bool> last = {}) {
        auto logic = std::make_shared<EventItemLogic>();
        logic->SetName(name).SetDescription(name + "的经过");
        std::vector<OptionsPara> paras;
        for (std::size_t i = 0; i < options.size(); ++i) {
            OptionsPara p;
            p.SetInfo(options[i])
                .SetIsLast(i < last.size() ? last[i] : true)
                .SetClickAction([this, text = options[i]] {
                    // `failing` is read when the option runs, not when the event is built.
                    ran.push_back(text);
                    // The result is passed in as a parameter because a coroutine keeps its own
                    // copy of parameters. A captured value would live in the temporary lambda,
                    // which may be gone by the time the task resumes.
                    return [](bool ok) -> engine::Task<bool> { co_return ok; }(!failing);
                });
            paras.push_back(std::move(p));
        }
        logic->SetOptions(std::move(paras));
        return logic;
    }
    void Show(const std::shared_ptr<EventItemLogic>& logic) {
        Post(TipPara().SetTipType(TipType::Choose).SetEventLogic(logic));
    }
    ChooseTip* Tip() const { return form->m_ChooseTipChooseTip; }
    std::vector<std::string> Buttons() const {
        std::vector<std::string> texts;
        // Empty entries are skipped, while a button lacking its text object appears as "?" so that
        // a comparison fails visibly.
        for (auto& op : Tip()->options)
            if (op) texts.push_back(op->txtInfo ? op->txtInfo->text() : "?");
        return texts;
    }
    // at() throws when the button was never made, which ends the test rather than reading past the
    // list.
    EventOption* Button(std::size_t i) const { return Tip()->options.at(i).Get(); }
    static bool Clickable(EventOption* op) {
        return op->gameObject()->GetComponent<engine::Button>()->interactable();
    }

    std::vector<std::string> ran;
    bool failing = false;
};

TEST_F(TipChooseTest, TheOptionsShowInOrderAndTheChosenOneRunsHalfASecondLater) {
    Show(Event("山中奇遇", {"上前", "观望", "离开"}, {false, false, false}));
    Frames(5);
    EXPECT_TRUE(ActiveAt("ChooseTip"));
    EXPECT_EQ(Buttons(), (std::vector<std::string>{"上前", "观望", "离开"}));
    EXPECT_EQ(gameMgr.GetTimeState(), TimeState::Pause);

    // One choice locks its siblings too, so no second option can be started during the delay.
    Button(1)->Choose();
    EXPECT_FALSE(Clickable(Button(1)));
    EXPECT_FALSE(Clickable(Button(0)));
    EXPECT_FALSE(Clickable(Button(2)));
    Button(1)->Choose();
    // 0.4 seconds is still short of the half-second delay; the further 0.2 brings it to 0.6 and
    // past it.
    Seconds(0.4);
    EXPECT_TRUE(ran.empty());
    Seconds(0.2);
    EXPECT_EQ(ran, (std::vector<std::string>{"观望"})) << "once, despite the second click";
    EXPECT_TRUE(ActiveAt("ChooseTip")) << "an option that leads on keeps the tip";
    EXPECT_EQ(gameMgr.GetTimeState(), TimeState::Pause);

    // The next node replaces the text and the buttons, not the title.
    Show(Event("下一幕", {"告辞"}));
    Frames(5);
    EXPECT_EQ(TextAt("ChooseTip/Content/Rim/Title"), "山中奇遇");
    EXPECT_EQ(TextAt("ChooseTip/Content/Rim/Description"), "下一幕的经过");
    EXPECT_EQ(Buttons(), (std::vector<std::string>{"告辞"}));
}

TEST_F(TipChooseTest, TheLastChoiceClosesTheTipAndLetsTimeRun) {
    // Set by hand because Show posts the tip without going through RandEventMgr; closing the tip
    // has to clear it.
    RandEventMgr::Instance()->SetHasOccurEvent(true);
    Show(Event("山中奇遇", {"离开"}));
    Frames(5);
    Button(0)->Choose();
    Seconds(0.6);
    EXPECT_EQ(ran, (std::vector<std::string>{"离开"}));
    EXPECT_FALSE(ActiveAt("ChooseTip"));
    EXPECT_EQ(gameMgr.GetTimeState(), TimeState::Normal);
    EXPECT_FALSE(RandEventMgr::Instance()->HasOccurEvent());
}

TEST_F(TipChooseTest, AChoiceThatFailsClosesTheTipAsALastOneWould) {
    failing = true;
    RandEventMgr::Instance()->SetHasOccurEvent(true);
    // The option is marked as not last, so only the failed task can be what closes the tip.
    Show(Event("山中奇遇", {"上前"}, {false}));
    Frames(5);
    Button(0)->Choose();
    Seconds(0.6);
    EXPECT_FALSE(ActiveAt("ChooseTip"));
    EXPECT_EQ(gameMgr.GetTimeState(), TimeState::Normal);
    EXPECT_FALSE(RandEventMgr::Instance()->HasOccurEvent());
}

TEST_F(TipChooseTest, AnEventWithoutOptionsOffersThePlaceholderThatCloses) {
    // With no options there would be nothing to press and the clock would stay stopped, so the
    // card offers a single button of its own.
    Show(Event("空谷", {}));
    Frames(5);
    EXPECT_EQ(Buttons(), (std::vector<std::string>{"……"}));
    Button(0)->Choose();
    Seconds(0.6);
    EXPECT_FALSE(ActiveAt("ChooseTip"));
    EXPECT_EQ(gameMgr.GetTimeState(), TimeState::Normal);
}

// An item made from an event row carries the row's options in their table form, which the tip does not show.
TEST_F(TipChooseTest, AnItemOfTheEventTableOffersOnlyThePlaceholder) {
    Halvoran::Config::EventItemData row;
    row.Id = 90;
    row.Name = "山中偶遇";
    row.Description = "山道上遇到一位负伤的散修。";
    row.Options.resize(2);
    row.Options[0].Info = "递上水囊";
    row.Options[1].Info = "视而不见";
    auto item = std::make_shared<EventItemLogic>();
    item->Init(row);
    // Shows that the row's two options did reach the item, so the placeholder below does not come
    // from an empty row.
    ASSERT_EQ(item->OptionLogics().size(), 2u);
    // Goes through RandEventMgr instead of Show, so its flag is checked at the end without being
    // set here.
    RandEventMgr::Instance()->ShowEvent(item);
    Frames(5);
    EXPECT_EQ(TextAt("ChooseTip/Content/Rim/Title"), "山中偶遇");
    EXPECT_EQ(Buttons(), (std::vector<std::string>{"……"}));
    Button(0)->Choose();
    Seconds(0.6);
    EXPECT_FALSE(ActiveAt("ChooseTip"));
    EXPECT_FALSE(RandEventMgr::Instance()->HasOccurEvent());
}

TEST_F(TipChooseTest, ASecondShowWhileButtonsAreMadeKeepsOnlyItsOwnButtons) {
    Show(Event("旧事", {"一", "二", "三"}));
    // A single frame, so the second event arrives while the three buttons of the first may still
    // be in the making.
    Frames(1);
    Show(Event("新事", {"甲"}));
    Frames(8);
    EXPECT_EQ(Buttons(), (std::vector<std::string>{"甲"}));
    // Buttons() only sees the tip's list; counting the children also finds a button that was made
    // but never listed.
    int made = 0;
    for (auto* child : Tip()->optionContent->gameObject()->Children())
        if (!child->IsDestroyed()) ++made;
    EXPECT_EQ(made, 1) << "no button of the older event is left under the list";
}

}  // namespace
}  // namespace tip_tests
