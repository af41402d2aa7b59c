// Reward boxes: made from their row, opened against each reward's rate with one toast, sect boxes, the Bet
// mark, and the lists rebuilt after a load.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "config/model/ConfigDataMgr.h"
#include "config/model/RewardData.h"
#include "config/tables/RewardBoxData.h"
#include "engine/core/Log.h"
#include "engine/io/Random.h"
#include "engine/save/SaveGraph.h"
#include "game/player/PlayerLogic.h"
#include "game/rewards/RewardBoxLogic.h"
#include "game/rewards/RewardInfoPara.h"
#include "game/rewards/RewardLogic.h"
#include "tests/game/rewards/RewardTestFixture.h"

namespace Halvoran {
namespace {

using Config::ItemType;
using Config::MissionType;
using Config::RewardBoxLv;
using Config::RewardType;
using Config::StandPoint;

// A reward is granted when its rate is above the draw, so the default rate of 1 passes on every
// draw below 1. Tests that need a miss use 0.
Config::RewardData Fixed(RewardType type, float value, float rate = 1) {
    Config::RewardData row;
    row.RewardType = type;
    row.Value = value;
    row.Rate = rate;
    return row;
}

// Boxes are built from rows written in the test rather than from the tables, so each test controls
// the exact rewards and rates. The player, toasts and messages come from the base fixture.
class RewardBoxLogicTest : public RewardTest {
protected:
    static std::shared_ptr<RewardBoxLogic> Box(std::vector<Config::RewardData> normal,
                                               std::vector<Config::RewardData> sect = {},
                                               MissionType type = MissionType::Normal,
                                               RewardBoxLv lv = RewardBoxLv::Primary) {
        Config::RewardBoxData row;
        row.Id = 1;
        row.Name = "木匣";
        row.RewardBoxLv = lv;
        row.RimQuality = Config::ItemQuality::Purple;
        // The lists are taken by value and moved on, so a caller can pass the same list to several
        // boxes.
        row.NormalRewardList = std::move(normal);
        row.SectRewardList = std::move(sect);
        auto box = std::make_shared<RewardBoxLogic>();
        box->Init(row, type, StandPoint::Evil);
        return box;
    }
    // The opening is a task, but nothing here runs frames for it, so it must be complete on
    // return. The ASSERT leaves only this helper when it fails: the calling test goes on.
    static void Open(RewardBoxLogic& box, bool isBatchUse = false) {
        engine::Task<> open = box.GetBoxReward(isBatchUse);
        ASSERT_TRUE(open.IsCompleted());
        open.Result();
    }
};

TEST_F(RewardBoxLogicTest, InitMakesOneBoxWithBothListsFromTheRow) {
    // The fixed value 0 lies outside the range of 10 to 20, so a value within the range shows that
    // the range was used and the fixed value ignored.
    Config::RewardData ranged = Fixed(RewardType::Money, 0);
    ranged.IsRange = true;
    ranged.ValueRange = {10, 20};
    auto box = Box({ranged, Fixed(RewardType::Herb, 2)}, {Fixed(RewardType::Renown, 3)}, MissionType::RushJob,
                   RewardBoxLv::High);
    EXPECT_EQ(box->Id(), 1);
    EXPECT_EQ(box->Name(), "木匣");
    EXPECT_EQ(box->Type(), ItemType::Box);
    EXPECT_EQ(box->Count(), 1);
    EXPECT_EQ(box->BoxLv(), static_cast<int>(RewardBoxLv::High));
    EXPECT_EQ(box->RimQuality(), static_cast<int>(Config::ItemQuality::Purple));
    EXPECT_EQ(box->MissionType(), MissionType::RushJob);
    ASSERT_EQ(box->NormalRewardLogics().size(), 2u);
    ASSERT_EQ(box->SectRewardLogics().size(), 1u);
    EXPECT_GE(box->NormalRewardLogics()[0]->Value(), 10);
    EXPECT_LE(box->NormalRewardLogics()[0]->Value(), 20);
    // The box hands its stand point on to the rewards it makes. Evil comes from the Box helper.
    EXPECT_EQ(box->NormalRewardLogics()[1]->StandPoint(), StandPoint::Evil);
    // A rush job is no sect mission: the ordinary list is the active one.
    EXPECT_EQ(&box->ActiveRewards(), &box->NormalRewardLogics());
}

TEST_F(RewardBoxLogicTest, ARewardIsGrantedOnlyWhenItsRateIsAboveTheDraw) {
    struct Case {
        const char* what;
        float rate;
        int openings;
        int expectedGrants;
    };
    // The two rates lie outside what a draw can contest: no draw is below 0, and none reaches
    // 1.01. Fifty openings of 1 money each therefore give exactly 0 or 50.
    const Case cases[] = {
        {"never at 0", 0, 50, 0},
        {"always above 1", 1.01f, 50, 50},
    };
    for (const Case& c : cases) {
        // The player is shared by the rows, so the money starts from 0 each time.
        player->SetMoney(0);
        auto box = Box({Fixed(RewardType::Money, 1, c.rate)});
        for (int i = 0; i < c.openings; ++i) Open(*box);
        EXPECT_EQ(player->Money(), c.expectedGrants) << c.what;
    }

    // Equal to the draw is not enough.
    engine::Random::InitState(777);
    const float first = engine::Random::value();
    const float second = engine::Random::value();
    auto box =
        Box({Fixed(RewardType::Money, 1, first), Fixed(RewardType::Renown, 1, std::nextafter(second, 2.0f))});
    // Seeded again only after the box is made, so nothing drawn while making it can shift the
    // sequence.
    engine::Random::InitState(777);
    player->SetMoney(0);
    Open(*box);
    EXPECT_EQ(player->Money(), 0);
    EXPECT_EQ(player->Renown(), 1);
}

TEST_F(RewardBoxLogicTest, AnOpeningShowsOneToastWithTheHeadingAndWhatCame) {
    // The middle reward has rate 0 and never comes. The toast must join its two neighbours with
    // one comma and leave no trace of it.
    auto box =
        Box({Fixed(RewardType::Money, 3), Fixed(RewardType::Renown, 2, 0), Fixed(RewardType::Renown, 2)});
    Open(*box);
    ASSERT_EQ(ToastTexts(), std::vector<std::string>{"开启木匣：金币+3,声望+2"});
    EXPECT_TRUE(toasts.front().needNote);
    // The box keeps the same two records that the toast describes, and the missed reward adds
    // none.
    EXPECT_EQ(Descs(box->RealRewards()), (std::vector<std::string>{"金币+3", "声望+2"}));
}

// The two cases differ: a box with rewards that all miss still announces its opening, while a box
// without any rewards stays silent.
TEST_F(RewardBoxLogicTest, AnOpeningWhereNothingPassesShowsTheHeadingAloneAndAnEmptyBoxShowsNothing) {
    auto unlucky = Box({Fixed(RewardType::Money, 3, 0)});
    Open(*unlucky);
    EXPECT_EQ(ToastTexts(), std::vector<std::string>{"开启木匣："});
    EXPECT_TRUE(unlucky->RealRewards().empty());

    // Removes the first box's toast, so the check at the end speaks for the empty box alone.
    toasts.clear();
    auto empty = Box({});
    Open(*empty);
    EXPECT_TRUE(toasts.empty());
}

TEST_F(RewardBoxLogicTest, AHeadingThatIsNoFormatIsLoggedAndTheOpeningStillGrants) {
    auto texts = Texts();
    // The brace is never closed, so the text cannot be used as a format. The opening then logs the
    // key, shows the raw text as heading and appends the rewards to it.
    texts["[RewardBoxLogic.7083744c8a26c102f1ec43255a4a99f8]"] = "开启{0：";
    UseTexts(texts);
    auto box = Box({Fixed(RewardType::Money, 3)});
    player->SetMoney(0);
    engine::LogCapture log;
    Open(*box);
    EXPECT_TRUE(log.HasExact(
        engine::LogLevel::Error,
        "RewardBoxLogic: the text of [RewardBoxLogic.7083744c8a26c102f1ec43255a4a99f8] is no format"))
        << log.Dump();
    EXPECT_EQ(player->Money(), 3);
    EXPECT_EQ(ToastTexts(), std::vector<std::string>{"开启{0：金币+3"});
}

TEST_F(RewardBoxLogicTest, BatchOpeningsShowNoToastAndGatherEveryRecord) {
    auto box = Box({Fixed(RewardType::Money, 3)});
    Open(*box, true);
    Open(*box, true);
    EXPECT_TRUE(toasts.empty());
    // The box's own list grows over the openings, so two openings of one reward leave two records.
    EXPECT_EQ(Descs(box->RealRewards()), (std::vector<std::string>{"金币+3", "金币+3"}));
    // Each opening starts its rewards' records afresh.
    EXPECT_EQ(box->NormalRewardLogics().front()->GotInfoParas().size(), 1u);
}

// The mission type picks the list. Items count one slot each whatever their value, and money or
// renown count none: herb and equip make 2 for the ordinary box, the single box reward makes 1 for
// the sect box.
TEST_F(RewardBoxLogicTest, ASectBoxUsesItsSectListAloneAndCountsOnlyItsSlots) {
    const std::vector<Config::RewardData> normal = {Fixed(RewardType::Herb, 3), Fixed(RewardType::Equip, 1),
                                                    Fixed(RewardType::Renown, 7)};
    const std::vector<Config::RewardData> sect = {Fixed(RewardType::Money, 5), Fixed(RewardType::Box, 4)};
    auto ordinary = Box(normal, sect);
    auto fromSect = Box(normal, sect, MissionType::Sect);
    EXPECT_EQ(ordinary->GetNeedCount(), 2);
    EXPECT_EQ(fromSect->GetNeedCount(), 1);

    // With the box reward dropped, the opening grants the 5 money alone, and renown or herbs could
    // come only from the ordinary list.
    fromSect->SectRewardLogics().pop_back();
    player->SetMoney(0);
    Open(*fromSect);
    EXPECT_EQ(player->Money(), 5);
    EXPECT_EQ(player->Renown(), 0);
    EXPECT_TRUE(player->GotItems().find(ItemType::Herb) == player->GotItems().end());
}

// The herb needs one slot whatever its value of 3, and the money needs none. The check passes with
// FillBag(1) and fails with FillBag(0), where a box with money alone still passes.
TEST_F(RewardBoxLogicTest, TheSlotCheckAsksThePlayersBagForTheRealItems) {
    auto box = Box({Fixed(RewardType::Herb, 3), Fixed(RewardType::Money, 5)});
    FillBag(1);
    EXPECT_TRUE(box->JudgeHasEnoughSlot());
    FillBag(0);
    EXPECT_FALSE(box->JudgeHasEnoughSlot());
    EXPECT_TRUE(Box({Fixed(RewardType::Money, 5)})->JudgeHasEnoughSlot());
}

TEST_F(RewardBoxLogicTest, UseGrantsThenTakesOneBoxAway) {
    auto box = Box({Fixed(RewardType::Money, 3)});
    // Starting from two shows that one use takes one box and grants its rewards once: 3 money, not
    // 6.
    box->SetCount(2);
    player->SetMoney(0);
    engine::Task<> use = box->Use(false);
    ASSERT_TRUE(use.IsCompleted());
    EXPECT_EQ(box->Count(), 1);
    EXPECT_EQ(player->Money(), 3);
}

TEST_F(RewardBoxLogicTest, UseBoxTakesOneAwayOpensAndHidesTheBag) {
    auto box = Box({Fixed(RewardType::Money, 3)});
    box->SetCount(2);
    player->SetMoney(0);
    engine::Task<> use = box->UseBox(false);
    ASSERT_TRUE(use.IsCompleted());
    EXPECT_EQ(box->Count(), 1);
    EXPECT_EQ(player->Money(), 3);
    // The order matters: the toast of the opening comes first and the request to hide the bag
    // last.
    EXPECT_EQ(messages.Keys(), (std::vector<std::string>{"TipPanelShowTip", "AirBagHideBag"}));
}

TEST_F(RewardBoxLogicTest, OpeningABetBoxFreesTheMarkBeforeItsRewardsSoItMayHoldAnotherBetBox) {
    Config::RewardData inner = Fixed(RewardType::Box, 1);
    inner.BoxLv = RewardBoxLv::Bet;
    auto box = Box({inner}, {}, MissionType::Normal, RewardBoxLv::Bet);
    // Sets the mark as it stands while a Bet box is held.
    player->SetHasDDBox(true);
    engine::Task<> use = box->UseBox(false);
    ASSERT_TRUE(use.IsCompleted());
    auto boxes = player->GotItems().find(ItemType::Box);
    ASSERT_NE(boxes, player->GotItems().end());
    ASSERT_EQ(boxes->second.size(), 1u);
    EXPECT_EQ(std::dynamic_pointer_cast<RewardBoxLogic>(boxes->second.front())->BoxLv(),
              static_cast<int>(RewardBoxLv::Bet));
    // The mark is set again by the inner box. If opening cleared it after the rewards instead of
    // before, it would end up false although the bag holds a Bet box.
    EXPECT_TRUE(player->HasDDBox());
}

TEST_F(RewardBoxLogicTest, ClearGotInfosEmptiesTheActiveListsRecords) {
    auto box = Box({Fixed(RewardType::Money, 3)}, {Fixed(RewardType::Renown, 1)});
    Open(*box);
    // An opening fills just the active list, so a record is put into the sect list by hand to show
    // that clearing leaves it alone.
    box->SectRewardLogics().front()->GotInfoParas().push_back(std::make_shared<RewardInfoPara>());
    box->ClearGotInfos();
    EXPECT_TRUE(box->NormalRewardLogics().front()->GotInfoParas().empty());
    EXPECT_EQ(box->SectRewardLogics().front()->GotInfoParas().size(), 1u);
    // Clearing touches the records of the rewards, not the list the box itself gathered.
    EXPECT_EQ(box->RealRewards().size(), 1u);
}

TEST_F(RewardBoxLogicTest, LoadRebuildsBothListsFromTheRowOfTheBoxesId) {
    // A row from the tables is needed here, because Load looks the row up by the box's id.
    auto row = ConfigDataMgr::GetRewardBoxDataById(1);
    ASSERT_NE(row, nullptr);
    auto box = std::make_shared<RewardBoxLogic>();
    box->Init(*row, MissionType::Sect, StandPoint::Normal);
    Open(*box);
    std::string error;
    // The copy goes through the save graph, so what it holds is what a saved box carries: the
    // mission type and the gathered rewards among it.
    auto copy = engine::save::DeepCopy(box, &error);
    ASSERT_NE(copy, nullptr) << error;
    EXPECT_EQ(copy->MissionType(), MissionType::Sect);
    EXPECT_EQ(copy->RealRewards().size(), box->RealRewards().size());
    // Both lists are emptied first, so whatever they hold afterwards can come only from Load.
    copy->NormalRewardLogics().clear();
    copy->SectRewardLogics().clear();
    copy->Load();
    EXPECT_EQ(copy->NormalRewardLogics().size(), row->NormalRewardList.size());
    EXPECT_EQ(copy->SectRewardLogics().size(), row->SectRewardList.size());
    // The stand point is not part of the row. The rebuilt rewards must get it from the saved box.
    for (const auto& reward : copy->NormalRewardLogics()) EXPECT_EQ(reward->StandPoint(), StandPoint::Normal);
}

TEST_F(RewardBoxLogicTest, ABoxWhoseRowIsGoneKeepsItsSavedRewardsAndSaysSo) {
    auto box = Box({Fixed(RewardType::Money, 3)});
    // No row has this id. Load must find that out before it drops the lists, or the saved rewards
    // would be lost with nothing to replace them.
    box->SetId(987654);
    engine::LogCapture log;
    box->Load();
    EXPECT_TRUE(
        log.HasExact(engine::LogLevel::Error,
                     "RewardBoxLogic: no reward box row 987654; the box keeps the rewards it was saved with"))
        << log.Dump();
    EXPECT_EQ(box->NormalRewardLogics().size(), 1u);
}

}  // namespace
}  // namespace Halvoran
