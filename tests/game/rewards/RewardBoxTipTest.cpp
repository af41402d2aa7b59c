// The reward tip form built from its shipped templates and opened headless, its rows, its closing, and
// the reward box widget that opens it.
#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/model/RewardData.h"
#include "config/tables/RewardBoxData.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ui/UIComponent.h"
#include "framework/ui/game/BasicGameMgr.h"
#include "framework/ui/game/IGameMgr.h"
#include "game/common/ConfirmPara.h"
#include "game/common/TipPara.h"
#include "game/player/PlayerLogic.h"
#include "game/rewards/RewardBoxLogic.h"
#include "game/rewards/RewardBoxTip.h"
#include "game/rewards/RewardBoxUI.h"
#include "game/rewards/RewardInfoPara.h"
#include "game/rewards/RewardLogic.h"
#include "game/rewards/RewardTipItem.h"
#include "tests/game/rewards/RewardTestFixture.h"
#include "tests/game/support/AskedConfirm.h"

namespace Halvoran {
namespace {

namespace HotFix = Corvane::Framework::Runtime::HotFix;
using Config::RewardType;
using RecordList = std::vector<std::shared_ptr<RewardInfoPara>>;

// The count is text, so a record can carry decimals such as 2500.7, and it is up to the row how to
// write them.
std::shared_ptr<RewardInfoPara> Record(const std::string& name, const std::string& count, int quality = 0) {
    auto record = std::make_shared<RewardInfoPara>();
    record->SetName(name).SetCount(count).SetQuality(quality).SetIconPath("Coin");
    return record;
}

class RewardBoxTipTest : public RewardTest {
protected:
    void SetUp() override {
        RewardTest::SetUp();
        // A plain pointer to the fixture's own member is installed. Each test has its own fixture,
        // so the back-key stack starts empty every time.
        IGameMgr::Install(&gameMgr);
    }

    RewardBoxTip* OpenTip(const RecordList& records) {
        // The records are copied into the any, so emptying a box's list later does not touch what
        // the form was given. The form has to read back exactly this vector type.
        Ui().Open<RewardBoxTip>(HotFix::UI::OpenMode::Cover, std::any(records));
        // One frame for each record and three more, so that all rows are in place before the form
        // is examined.
        Frames(static_cast<int>(records.size()) + 3);
        return Ui().Get<RewardBoxTip>();
    }
    // Title and count text of each live row, in list order.
    static std::vector<std::string> Rows(RewardBoxTip* tip) {
        std::vector<std::string> rows;
        for (const auto& ref : tip->tipItems) {
            // A row that has been destroyed gives null here and is left out.
            RewardTipItem* item = ref.Get();
            if (!item) continue;
            rows.push_back(item->txtTitle->text() + " " + item->txtCount->text());
        }
        return rows;
    }
    // Counts the objects under the content rect instead of the form's own list, so a row the form
    // forgot but did not remove would still show up.
    static int LiveRowObjects(RewardBoxTip* tip) {
        int n = 0;
        for (engine::GameObject* child : tip->m_ContentRect->gameObject()->Children())
            n += !child->IsDestroyed();
        return n;
    }

    BasicGameMgr gameMgr;
};

TEST_F(RewardBoxTipTest, OpensFromItsTemplateWithOneRowPerRecordInOrder) {
    // These texts fix the names of experience and money, by which their counts are recognised.
    UseTexts({{"[RewardTipItem.cb493f3d162e4fac52e57e550cc0fe49]", "修为"},
              {"[ItemEnum.GetName.54bc568640a4569fbc1972040651c805]", "金币"}});
    // The first and third records have the same count of 2500.7. As experience it is cut to 2500,
    // as a herb it stays as it is.
    RewardBoxTip* tip =
        OpenTip({Record("修为", "2500.7"), Record("金币", "12"), Record("灵草", "2500.7", 3)});
    ASSERT_NE(tip, nullptr);
    // Only experience and money counts are written in number notation.
    EXPECT_EQ(Rows(tip), (std::vector<std::string>{"修为 ×2500", "金币 ×12", "灵草 ×2500.7"}));
    EXPECT_EQ(LiveRowObjects(tip), 3);
    EXPECT_EQ(tip->Canvas()->sortingOrder(), RewardBoxTip::kSortingOrder);
    // Opening puts one entry on the back-key stack, which closing has to take off again.
    EXPECT_EQ(gameMgr.ExitStack().Depth(), 1);
}

TEST_F(RewardBoxTipTest, OpeningAgainReplacesTheRowsAndAnEmptyListShowsNone) {
    RewardBoxTip* tip = OpenTip({Record("甲", "1"), Record("乙", "2")});
    ASSERT_NE(tip, nullptr);
    tip->m_OverButton->onClick().Invoke();
    Frames(1);
    // The form is fetched anew after each opening, because a closed one can no longer be had from
    // the UI.
    tip = OpenTip({Record("丙", "3")});
    ASSERT_NE(tip, nullptr);
    // The two rows of the first opening must be gone, not followed by the new one.
    EXPECT_EQ(Rows(tip), std::vector<std::string>{"丙 ×3"});
    tip->m_OverButton->onClick().Invoke();
    Frames(1);
    tip = OpenTip({});
    ASSERT_NE(tip, nullptr);
    EXPECT_TRUE(Rows(tip).empty());
    Frames(2);
    EXPECT_EQ(LiveRowObjects(tip), 0);
}

TEST_F(RewardBoxTipTest, ClosingForgetsWhatTheBoxesInTheBagGaveAndPopsTheBackKey) {
    auto box = std::make_shared<RewardBoxLogic>();
    Config::RewardBoxData row;
    row.Id = 1;
    Config::RewardData money;
    money.RewardType = RewardType::Money;
    money.Value = 3;
    row.NormalRewardList = {money};
    box->Init(row, Config::MissionType::Normal, Config::StandPoint::Justice);
    // The box has to be in the player's bag, since closing the form clears the records of the
    // boxes it finds there.
    ASSERT_TRUE(player->AddItem(box, false, false, true));
    engine::Task<> open = box->GetBoxReward(false);
    ASSERT_EQ(box->RealRewards().size(), 1u);

    RewardBoxTip* tip = OpenTip(box->RealRewards());
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(Rows(tip).size(), 1u);
    // The back key clicks the close button.
    EXPECT_FALSE(gameMgr.ExitStack().PressBack());
    Frames(1);
    EXPECT_EQ(Ui().Get<RewardBoxTip>(), nullptr);
    EXPECT_TRUE(box->RealRewards().empty());
    EXPECT_TRUE(box->NormalRewardLogics().front()->GotInfoParas().empty());
    EXPECT_EQ(gameMgr.ExitStack().Depth(), 0);
}

TEST_F(RewardBoxTipTest, TheArcheryMarkIsUsedUpOnlyWhenTheGreatEventCameAndArcheryDidNot) {
    struct Case {
        bool greatEvent, archery, expectMarkLeft;
    };
    // The mark goes only when the great event is set and archery is not. Each of the other two
    // rows breaks one half of that condition, and both keep the mark.
    const Case cases[] = {{true, false, false}, {false, false, true}, {true, true, true}};
    for (const Case& c : cases) {
        player->SetHasTriggerGreatEvent(c.greatEvent);
        player->SetHasTriggerArchery(c.archery);
        // The mark is static and the first row uses it up, so every row sets it again.
        RewardBoxTip::IsArcheryOver = true;
        RewardBoxTip* tip = OpenTip({Record("甲", "1")});
        ASSERT_NE(tip, nullptr);
        tip->m_OverButton->onClick().Invoke();
        Frames(1);
        EXPECT_EQ(RewardBoxTip::IsArcheryOver, c.expectMarkLeft) << c.greatEvent << c.archery;
    }
}

// Adds a widget for one box to the form's fixture. The box gives a certain 3 money and starts
// outside the bag, and the finished counter tells how often the widget reported back.
class RewardBoxUITest : public RewardBoxTipTest {
protected:
    void SetUp() override {
        // The base setup comes first, because it provides the player and the game manager the
        // widget's form relies on.
        RewardBoxTipTest::SetUp();
        Config::RewardBoxData row;
        row.Id = 1;
        row.Name = "木匣";
        Config::RewardData money;
        money.RewardType = RewardType::Money;
        money.Value = 3;
        row.NormalRewardList = {money};
        box = std::make_shared<RewardBoxLogic>();
        box->Init(row, Config::MissionType::Normal, Config::StandPoint::Justice);
        engine::GameObject* go = engine::CreateUIObject("Box");
        go->AddComponent<engine::Image>();
        widget = go->AddComponent<RewardBoxUI>();
        // The callback writes to this fixture, so it must not be run after the fixture is gone.
        widget->Init(box, [this] { ++finished; });
        UseTexts({{"[RewardBoxUI.0946b5f16d9c2960d0b0e2feb892db90]", "是否开启"},
                  {"[RewardBoxUI.02574cf1bf7233a660821549d649fdf4]", "获得"},
                  {"[ItemEnum.GetName.7402599bc6350c095fb3ca545d950480]", "金币"}});
        player->SetMoney(0);
    }

    std::shared_ptr<RewardBoxLogic> box;
    RewardBoxUI* widget = nullptr;
    int finished = 0;
};

// The click moves the box itself into the bag, the same object and unopened. The toast joins the
// text with the box's name, the callback runs once, and no question is asked.
TEST_F(RewardBoxUITest, OutsideTheBagAClickTakesTheBoxIntoTheBag) {
    widget->RewardClick();
    EXPECT_EQ(ToastTexts(), std::vector<std::string>{"获得木匣"});
    EXPECT_EQ(finished, 1);
    auto boxes = player->GotItems().find(Config::ItemType::Box);
    ASSERT_NE(boxes, player->GotItems().end());
    EXPECT_EQ(boxes->second.front(), box);
    EXPECT_EQ(messages.Keys().back(), "AirBagRefreshSlotInfo");
    EXPECT_EQ(game_test_support::AskedConfirm(), nullptr);
}

TEST_F(RewardBoxUITest, InTheBagAClickAsksFirstAndTheAnswerOpensTheBoxAndShowsWhatItGave) {
    widget->SetIsInBag(true);
    widget->RewardClick();
    const ConfirmPara* confirm = game_test_support::AskedConfirm();
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->ConfirmInfo(), "是否开启木匣");
    // Until the question is answered nothing may happen: no money is granted and the callback has
    // not run.
    EXPECT_EQ(player->Money(), 0);
    EXPECT_EQ(finished, 0);

    // The action is copied out first, because confirm only points at the question's data and the
    // question is closed before the action runs.
    const std::function<void()> open = confirm->ConfirmAction();
    game_test_support::CloseConfirm();
    open();
    EXPECT_EQ(player->Money(), 3);
    EXPECT_EQ(finished, 1);
    // One record plus three frames, the same wait as in OpenTip. Here the form is opened by the
    // widget and not by the helper.
    Frames(4);
    RewardBoxTip* tip = Ui().Get<RewardBoxTip>();
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(Rows(tip), std::vector<std::string>{"金币 ×3"});
}

}  // namespace
}  // namespace Halvoran
