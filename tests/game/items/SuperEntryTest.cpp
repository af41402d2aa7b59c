/*
 * Checks how super-equipment entries turn progress into rewards. An entry's condition adds up what
 * it is fed, turns full thresholds into pending payouts and keeps the rest; the equipment passes
 * progress to the entries of a matching kind, grants the pending payouts from its table row and
 * clears them. The first tests drive a condition alone, then its saving, and the fixture tests go
 * through the equipment and player, where money paid out comes back as progress for a money entry.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "config/model/ConfigDataMgr.h"
#include "config/tables/EquipItemData.h"
#include "config/tables/SuperEquipConfig.h"
#include "engine/save/Archive.h"
#include "engine/save/SaveGraph.h"
#include "game/items/EquipItemLogic.h"
#include "game/items/SEEntryLogic.h"
#include "game/items/SEquipEntryLogic.h"
#include "game/player/PlayerLogic.h"
#include "tests/game/items/ItemTestFixture.h"

using namespace Halvoran;
using Config::SEEntryConditionType;

namespace {

// Writes the same threshold into each kind's field, so one helper serves all kinds. Whole-number
// fields drop a fraction, and duration matters to the window kind.
Config::SEEntryCondition Condition(SEEntryConditionType type, double threshold, double duration = 0) {
    Config::SEEntryCondition c;
    c.ConditionType = type;
    c.ClickCount = static_cast<int32_t>(threshold);
    c.Years = static_cast<float>(threshold);
    c.LearnXinfaCount = static_cast<int32_t>(threshold);
    c.Money = threshold;
    c.FinishMissionCount = static_cast<int32_t>(threshold);
    c.DurationYears = duration;
    return c;
}

// What is left toward the next payout, read from the counter of the entry's kind.
double Left(const SEEntryLogic& e) {
    // Both click kinds share one counter; they differ in whether a window can clear it.
    switch (e.ConditionType()) {
        case SEEntryConditionType::ClickCount:
        case SEEntryConditionType::ClickCountInYears:
            return e.CurClickCount();
        case SEEntryConditionType::PassedYears:
            return e.CurPassedYear();
        case SEEntryConditionType::LearnXinfa:
            return e.CurLearnCount();
        case SEEntryConditionType::GetMoney:
            return e.CurMoney();
        case SEEntryConditionType::FinishMission:
            return e.CurFinishMisCount();
    }
    // Reached by a kind without a counter above; no case expects -1, so such a kind would fail the
    // comparison.
    return -1;
}

// The feeds go in one after another; payouts is the total pending after the last of them and left
// is what the counter then holds.
struct CountCase {
    const char* name;
    SEEntryConditionType type;
    double threshold;
    std::vector<double> feeds;
    int payouts;
    double left;
};

TEST(SuperEntryCounting, EveryFullThresholdIsOnePayoutAndTheRestIsKept) {
    // Most kinds pay the whole quotient: 250 clicks of 100 give 2 and keep 50. Years round the
    // quotient, ties going to the even number, while the rest is still the plain remainder: 14
    // years of 4 pay 4 and keep 2. Rounding needs a full span first, or the yearly steps would pay
    // early, at 0.6 of the ten years. A threshold of 0 never pays, but its counter still grows.
    const CountCase cases[] = {
        {"250 clicks of 100 at once", SEEntryConditionType::ClickCount, 100, {250}, 2, 50},
        {"clicks one by one", SEEntryConditionType::ClickCount, 3, {1, 1, 1, 1}, 1, 1},
        {"a fraction of a click is dropped", SEEntryConditionType::ClickCount, 3, {2.9}, 0, 2},
        {"window clicks count like clicks", SEEntryConditionType::ClickCountInYears, 100, {250}, 2, 50},
        {"6 years of 4: 1.5 rounds to 2", SEEntryConditionType::PassedYears, 4, {6}, 2, 2},
        {"10 years of 4: 2.5 rounds to the even 2", SEEntryConditionType::PassedYears, 4, {10}, 2, 2},
        {"14 years of 4: 3.5 rounds to the even 4", SEEntryConditionType::PassedYears, 4, {14}, 4, 2},
        {"yearly steps pay once in ten years", SEEntryConditionType::PassedYears, 10,
         std::vector<double>(10, 1.0), 1, 0},
        {"2500 money of 1000", SEEntryConditionType::GetMoney, 1000, {2500}, 2, 500},
        {"money below the amount waits", SEEntryConditionType::GetMoney, 1000, {400, 500}, 0, 900},
        {"two arts of two", SEEntryConditionType::LearnXinfa, 2, {1, 1}, 1, 0},
        {"seven missions of three", SEEntryConditionType::FinishMission, 3, {7}, 2, 1},
        {"a threshold of 0 never pays", SEEntryConditionType::ClickCount, 0, {5, 5}, 0, 10},
        {"a span of 0 years never pays", SEEntryConditionType::PassedYears, 0, {5}, 0, 5},
        {"an amount of 0 money never pays", SEEntryConditionType::GetMoney, 0, {5}, 0, 5},
    };
    for (const CountCase& c : cases) {
        SCOPED_TRACE(c.name);
        SEEntryLogic entry;
        entry.Init(Condition(c.type, c.threshold));
        // Payouts add up across feeds, as nothing grants them here.
        for (double v : c.feeds) entry.RefreshCondition(v);
        EXPECT_EQ(entry.GetRewardTimes(), c.payouts);
        EXPECT_DOUBLE_EQ(Left(entry), c.left);
    }
}

// The window is 10 years for 100 clicks. Reaching the tenth year clears the clicks and starts a
// new window, so 60 before it and 60 after it never add up to 100.
TEST(SuperEntryCounting, ClicksMustFillTheThresholdWithinOneWindow) {
    SEEntryLogic entry;
    entry.Init(Condition(SEEntryConditionType::ClickCountInYears, 100, 10));
    entry.RefreshCondition(60);
    entry.RefreshDuraYears(10);
    entry.RefreshCondition(60);
    EXPECT_EQ(entry.GetRewardTimes(), 0) << "the window reset cleared the first 60";
    EXPECT_EQ(entry.CurClickCount(), 60);

    // Four years leave the window open, so the next 60 clicks join the earlier 60: 120 pays once
    // and leaves 20.
    entry.RefreshDuraYears(4);
    entry.RefreshCondition(60);
    EXPECT_EQ(entry.GetRewardTimes(), 1) << "120 clicks within one window";
    // 4 + 6 = 10 years close the window, which drops the 20 leftover clicks and restarts the
    // elapsed years at 0.
    entry.RefreshDuraYears(6);
    EXPECT_EQ(entry.CurClickCount(), 0);
    EXPECT_EQ(entry.CurDuraYears(), 0);
    EXPECT_EQ(entry.GetRewardTimes(), 1) << "a payout already earned stays";
}

TEST(SuperEntryCounting, InitTakesTheThresholdsAndClearsPendingPayouts) {
    Config::SEEntryCondition row = Condition(SEEntryConditionType::ClickCountInYears, 300, 5);
    row.Years = 7;
    row.Money = 900;
    SEEntryLogic entry;
    // Values are set before Init to tell apart what it resets, the pending payouts, from what it
    // leaves alone, the click counter.
    entry.SetGetRewardTimes(4);
    entry.SetCurClickCount(12);
    entry.Init(row);
    EXPECT_EQ(entry.ConditionType(), SEEntryConditionType::ClickCountInYears);
    EXPECT_EQ(entry.ClickCount(), 300);
    EXPECT_DOUBLE_EQ(entry.DurationYears(), 5);
    EXPECT_FLOAT_EQ(entry.Years(), 7);
    EXPECT_DOUBLE_EQ(entry.Money(), 900);
    EXPECT_EQ(entry.GetRewardTimes(), 0);
    EXPECT_EQ(entry.CurClickCount(), 12) << "counters carry over";
}

TEST(SuperEntryCounting, OnlyClickProgressFeedsBothClickKinds) {
    const SEEntryConditionType kinds[] = {
        SEEntryConditionType::ClickCount,        SEEntryConditionType::PassedYears,
        SEEntryConditionType::ClickCountInYears, SEEntryConditionType::LearnXinfa,
        SEEntryConditionType::GetMoney,          SEEntryConditionType::FinishMission};
    auto isClick = [](SEEntryConditionType t) {
        return t == SEEntryConditionType::ClickCount || t == SEEntryConditionType::ClickCountInYears;
    };
    // Runs through all pairs of kinds. A click kind accepts progress of either click kind; any
    // other kind accepts just its own.
    for (SEEntryConditionType aim : kinds)
        for (SEEntryConditionType judge : kinds) {
            const bool expected = isClick(aim) ? isClick(judge) : aim == judge;
            EXPECT_EQ(EquipItemLogic::JudgeCanRefreshCondition(aim, judge), expected)
                << static_cast<int>(aim) << " fed by " << static_cast<int>(judge);
        }
}

TEST(SuperEntrySave, EntriesKeepTheirCountersAndOlderOnesReadAFreshCondition) {
    Config::SEquipEntryData row;
    row.Id = 4;
    row.Condition = Condition(SEEntryConditionType::GetMoney, 1000);
    auto entry = std::make_shared<SEquipEntryLogic>();
    entry->Init(row);
    // 250 stays below the 1000 needed, so the counter holds a value that a freshly made condition
    // would not have.
    entry->EntryCondition()->RefreshCondition(250);
    std::string error;
    auto copy = engine::save::DeepCopy(entry, &error);
    ASSERT_NE(copy, nullptr) << error;
    EXPECT_EQ(copy->Id(), 4);
    EXPECT_EQ(copy->EntryCondition()->ConditionType(), SEEntryConditionType::GetMoney);
    EXPECT_DOUBLE_EQ(copy->EntryCondition()->Money(), 1000);
    EXPECT_DOUBLE_EQ(copy->EntryCondition()->CurMoney(), 250);

    // An entry as saves kept it before conditions were saved: only its id.
    struct OldEntry {
        int32_t id = 6;
        void Serialize(engine::save::Archive& ar) { ar.Field("id", id); }
    };
    // The old data has no condition field, so reading it must still leave a usable one: a click
    // condition with a threshold of 1, not a null pointer.
    SEquipEntryLogic old;
    ASSERT_TRUE(engine::save::ReadValue(engine::save::WriteValue(OldEntry{}), old, &error)) << error;
    EXPECT_EQ(old.Id(), 6);
    ASSERT_NE(old.EntryCondition(), nullptr);
    EXPECT_EQ(old.EntryCondition()->ConditionType(), SEEntryConditionType::ClickCount);
    EXPECT_EQ(old.EntryCondition()->ClickCount(), 1);
}

// The shipped tables with one super-equipment row of the test's own, held by the current player.
class SuperEntryTest : public ItemTest {
protected:
    // Must differ from the ids of the shipped rows, because TearDown removes whatever row carries
    // it.
    static constexpr int32_t kRowId = 9001;

    // The base setup has to run first, as it creates the player who is given the equipment. The
    // row goes into the table as well as into the equipment, since payouts look up their rewards
    // there by id.
    void SetUp() override {
        ItemTest::SetUp();
        auto row = std::make_shared<Config::EquipItemData>();
        row->Id = kRowId;
        row->Name = "TestSuperEquip";
        row->IsSuperEquip = true;
        row->EntryDatas = {Entry(7, Condition(SEEntryConditionType::ClickCount, 100), 10),
                           Entry(8, Condition(SEEntryConditionType::GetMoney, 1000), 300),
                           Entry(9, Condition(SEEntryConditionType::ClickCountInYears, 50, 5), 1)};
        ConfigDataMgr::GetSuperEquipConfig()->BaseItemList.push_back(row);
        equip = std::make_shared<EquipItemLogic>();
        equip->Init(*row);
        // Held by the player, the equipment is fed by the player's own money changes, which the
        // money tests rely on.
        player->SuperEquip() = {equip};
    }
    void TearDown() override {
        auto& rows = ConfigDataMgr::GetSuperEquipConfig()->BaseItemList;
        // The tables are shared by the whole suite, so a row left behind would be there twice in
        // the next test.
        std::erase_if(rows, [](const auto& r) { return r && r->Id == kRowId; });
        ItemTest::TearDown();
    }

    // Each entry has a single money reward, so a payout can be read directly from the player's
    // money.
    static Config::SEquipEntryData Entry(int32_t id, Config::SEEntryCondition condition, float money) {
        Config::SEquipEntryData e;
        e.Id = id;
        e.Condition = condition;
        Config::RewardData reward;
        reward.RewardType = Config::RewardType::Money;
        reward.Value = money;
        e.Rewards = {reward};
        return e;
    }

    // Takes the position in the row, not the entry id: 0 is entry 7, 1 is entry 8 and 2 is entry
    // 9.
    SEEntryLogic& Counter(std::size_t index) { return *equip->SuperEntries().at(index)->EntryCondition(); }

    std::shared_ptr<EquipItemLogic> equip;
};

TEST_F(SuperEntryTest, TheRowsEntriesBecomeTheEquipmentsEntries) {
    ASSERT_EQ(equip->SuperEntries().size(), 3u);
    EXPECT_EQ(equip->SuperEntries()[1]->Id(), 8);
    EXPECT_DOUBLE_EQ(Counter(1).Money(), 1000);
    EXPECT_DOUBLE_EQ(Counter(2).DurationYears(), 5);
}

TEST_F(SuperEntryTest, ClickProgressPaysEveryClickEntryItsRewardsPerPayout) {
    const double start = player->Money();
    // 250 clicks fill 100 twice with 50 left, and the window entry's 50 five times. That pays 20 +
    // 5 = 25 money, which in turn reaches entry 8 and stays below its 1000.
    EXPECT_TRUE(equip->RefreshSuperEntryCondition(250, SEEntryConditionType::ClickCount));
    // Entry 7 paid twice (10 each), the window entry five times (1 each).
    EXPECT_DOUBLE_EQ(player->Money(), start + 2 * 10 + 5 * 1);
    EXPECT_EQ(Counter(0).CurClickCount(), 50);
    EXPECT_EQ(Counter(0).GetRewardTimes(), 0) << "granted payouts are cleared";
    EXPECT_EQ(Counter(1).CurMoney(), 25) << "the money paid out feeds the money entry";
}

TEST_F(SuperEntryTest, ProgressOfAnotherKindOrBelowAThresholdPaysNothing) {
    const double start = player->Money();
    // None of the three entries counts years, so nothing takes this progress; the 20 clicks below
    // are counted but fill neither 100 nor 50.
    EXPECT_FALSE(equip->RefreshSuperEntryCondition(30, SEEntryConditionType::PassedYears));
    EXPECT_FALSE(equip->RefreshSuperEntryCondition(20, SEEntryConditionType::ClickCount));
    EXPECT_EQ(Counter(0).CurClickCount(), 20);
    EXPECT_DOUBLE_EQ(player->Money(), start);

    // Has the row's id and the same entries but is not marked as super equipment, so that mark
    // alone must stop 500 clicks from paying.
    auto plain = std::make_shared<EquipItemLogic>();
    plain->SetId(kRowId);
    plain->SuperEntries() = equip->SuperEntries();
    EXPECT_FALSE(plain->RefreshSuperEntryCondition(500, SEEntryConditionType::ClickCount))
        << "an ordinary equipment has no super entries to feed";
}

TEST_F(SuperEntryTest, AMoneyPayoutCountedByItsOwnEntryIsPaidOnce) {
    // Feeding money through the player makes the payout of 300 come back into the same entry.
    const double start = player->Money();
    // The 1000 fills entry 8 once and pays 300, which feeds the same entry while its payout is
    // being granted. Were the payout still pending then, it would be granted again; the result
    // must be 1000 + 300, with 300 counted toward the next one.
    player->SetMoney(start + 1000);
    EXPECT_DOUBLE_EQ(player->Money(), start + 1300);
    EXPECT_DOUBLE_EQ(Counter(1).CurMoney(), 300);
    EXPECT_EQ(Counter(1).GetRewardTimes(), 0);
}

TEST_F(SuperEntryTest, PayoutsNeedTheRowTheEntryAndAPositiveRate) {
    struct Case {
        const char* name;
        int32_t equipId;
        int32_t entryId;
        int32_t rate;
        double money;
    };
    // The rate multiplies the reward, so 3 * 10 = 30. The last case keeps a valid entry on the
    // equipment but changes its id, which shows that rewards come from the table row.
    const Case cases[] = {
        {"three times", kRowId, 7, 3, 30},
        {"a rate of 0", kRowId, 7, 0, 0},
        {"a negative rate", kRowId, 7, -2, 0},
        {"an entry the row lacks", kRowId, 99, 1, 0},
        {"a row gone from the table", 424242, 7, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starting from 0 makes the final amount equal to the payout of this case.
        player->SetMoney(0);
        equip->SetId(c.equipId);
        equip->GetSuperEntryReward(c.entryId, c.rate);
        EXPECT_DOUBLE_EQ(player->Money(), c.money);
    }
}

TEST_F(SuperEntryTest, YearsAdvanceOnlyTheWindowsOfWindowEntries) {
    // 30 clicks are below both click thresholds, so they stay in the counters of entries 7 and 9.
    // Five years then fill the window of entry 9 and clear its counter alone.
    equip->RefreshSuperEntryCondition(30, SEEntryConditionType::ClickCount);
    equip->RefreshSuperEntryDuraYear(5);
    EXPECT_EQ(Counter(0).CurClickCount(), 30) << "a plain click entry has no window";
    EXPECT_EQ(Counter(2).CurClickCount(), 0);

    equip->RefreshSuperEntryCondition(30, SEEntryConditionType::ClickCount);
    // The mark is removed after the clicks are fed, since an unmarked equipment would not take
    // them. The same five years that cleared the window before must now leave the 30 in place.
    equip->SetIsSuperEquip(false);
    equip->RefreshSuperEntryDuraYear(5);
    EXPECT_EQ(Counter(2).CurClickCount(), 30) << "an ordinary equipment keeps no windows";
}

}  // namespace
