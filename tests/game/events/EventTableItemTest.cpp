// Event items made from event rows: what the row gives the item, how each option's outcomes decide and
// reward, and what choosing each kind of option does to the player, the battle and the relationships.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "config/tables/BattleEndType.h"
#include "config/tables/EventItemData.h"
#include "game/battle/BattleMgr.h"
#include "game/character/EnemyLogic.h"
#include "game/character/PartnerLogic.h"
#include "game/events/EventItemLogic.h"
#include "game/events/OptionLogic.h"
#include "game/events/TriggerConditionLogic.h"
#include "game/rewards/RewardLogic.h"
#include "tests/game/events/VocabularyTestSupport.h"

namespace {

using namespace Halvoran;
using namespace vocabulary_test;
using Config::AttributeType;
using Config::BattleEndType;
using Config::BattleEventType;
using Config::ConditionType;

// A rate of 1 lets the reward through and a rate of 0 holds it back, so tests that use just these
// two do not depend on a random draw.
Config::RewardData Money(float value, float rate = 1) {
    Config::RewardData row;
    row.RewardType = Config::RewardType::Money;
    row.Value = value;
    row.Rate = rate;
    return row;
}

// Sets what every outcome needs. Tests that judge by a battle's end or an attribute range fill in
// those fields on the returned row.
Config::TriggerConditionData Outcome(ConditionType type, std::vector<Config::RewardData> rewards = {}) {
    Config::TriggerConditionData row;
    row.ConditionType = type;
    row.Rewards = std::move(rewards);
    return row;
}

class EventTableItemTest : public VocabularyTest {
protected:
    // BattleMgr is a single instance shared by the tests, so an open battle or its end action
    // would otherwise reach the next one.
    void TearDown() override {
        BattleMgr::Instance()->InitMgr();
        VocabularyTest::TearDown();
    }
    // Collects the text of every recorded tip, whatever its type, in the order sent. A payload
    // that is not a TipPara gives a null pointer and is passed over.
    std::vector<std::string> Toasts() const {
        std::vector<std::string> texts;
        for (auto& [key, payload] : sent)
            if (key == "TipPanelShowTip")
                if (auto* tip = std::any_cast<TipPara>(&payload)) texts.push_back(tip->info);
        return texts;
    }
    // Builds an option straight from its row, without an event item around it. The shared pointer
    // lets a test drop the option while its battle is still open.
    static std::shared_ptr<OptionLogic> Option(const Config::OptionData& row) {
        auto option = std::make_shared<OptionLogic>();
        option->Init(row);
        return option;
    }
    // A battle opened by an option, fought and ended as `how`.
    static void EndBattle(BattleEndType how, const std::shared_ptr<PlayerLogic>& player) {
        BattleMgr* battles = BattleMgr::Instance();
        battles->SetIsInFight(true);
        battles->BattleBegin(player, EnemyLogic::New());
        // Both closing calls get the same end, so the outcome judged afterwards cannot differ from
        // the one the battle was ended with.
        battles->BattleEnd(how);
        battles->FinishBattle(how);
    }
};

TEST_F(EventTableItemTest, ANewItemIsEmptyAndKeepsItsOwnCopyOfAnInterval) {
    EventItemLogic item;
    EXPECT_EQ(item.Id(), 0);
    EXPECT_FALSE(item.IsInited());
    EXPECT_TRUE(item.OptionParas().empty());
    EXPECT_TRUE(item.OptionLogics().empty());
    // The interval is optional, so an item without one can be told from an item whose interval is
    // all zeros.
    EXPECT_FALSE(item.IntervalPara().has_value());
    NodeEditor::IntervalTriggerPara para{10, 5, 0.5, 2};
    item.SetIntervalPara(para);
    // The caller's struct is changed after the call. If the item kept a reference, the checks
    // below would read 99 and 0 instead of 10 and 0.5.
    para.Interval = 99;
    para.Probability = 0;
    ASSERT_TRUE(item.IntervalPara().has_value());
    EXPECT_EQ(item.IntervalPara()->Interval, 10);
    EXPECT_EQ(item.IntervalPara()->Duration, 5);
    EXPECT_EQ(item.IntervalPara()->Probability, 0.5);
    EXPECT_EQ(item.IntervalPara()->Advance, 2);
}

TEST_F(EventTableItemTest, ARowGivesTheItemItsKindConditionsAndOptionsButNotItsButtons) {
    Config::EventItemData row;
    row.Id = 77;
    row.Name = "山中偶遇";
    row.Description = "山道上遇到一位负伤的散修。";
    row.Type = Config::EventType::BattleTrigger;
    row.PreviousEventId = 12;
    row.Conditions.HighLvNeed = 4;
    row.Conditions.TriggerTime = 30;
    // One attribute condition is used twice, on its own and inside the battle condition. Any
    // difference between the two results therefore comes from how the item reads them.
    Config::AttrConditionData attr;
    attr.AttributeType = AttributeType::Hp;
    attr.IsPercent = true;
    // The first number becomes MinValue and the second MaxValue.
    attr.ConditionRange = {10, 20};
    row.Conditions.AttrConditions = {attr};
    Config::BattleEventConditionData battle;
    battle.RoleType = Config::RoleType::Enemy;
    battle.AttrConditionData = attr;
    row.Conditions.BatEventConditions = {battle};
    // The order differs from IntervalTriggerPara: the duration is the last of the four here and
    // the second there. The checks below read 10 as the interval and 5 as the duration.
    row.Conditions.FriEventCondition = {10, 0.5f, 2, 5};
    Config::OptionData fight;
    fight.Info = "拔剑";
    fight.ConditionType = ConditionType::WithBattle;
    // A battle event type is set although the option's kind is WithBattle, to show that Init
    // copies the field whatever the kind.
    fight.BatEventType = BattleEventType::Die;
    fight.FriEventData.CharacterDatas = {3, 4};
    fight.TriConditions = {Outcome(ConditionType::WithBattle, {Money(5), Money(6)}),
                           Outcome(ConditionType::None)};
    Config::OptionData leave;
    leave.Info = "离开";
    // The options are copied into the row here, so later changes to fight or leave would not reach
    // it.
    row.Options = {fight, leave};

    EventItemLogic item;
    // One button is put in place before Init. The count of 1 below then shows both that Init does
    // not clear the list and that it does not add the row's two options to it.
    item.OptionParas().push_back(OptionsPara().SetInfo("保留"));
    item.Init(row);
    EXPECT_TRUE(item.IsInited());
    EXPECT_EQ(item.Id(), 77);
    EXPECT_EQ(item.Name(), "山中偶遇");
    // The row's kind is a Config::EventType, while the item answers with the NodeEditor enum, so
    // the value has to be carried from one to the other.
    EXPECT_EQ(item.GetEventType(), NodeEditor::EventType::BattleTrigger);
    EXPECT_EQ(item.PreviousEventId(), 12);
    ASSERT_EQ(item.OptionParas().size(), 1u) << "the buttons are not the row's to fill";

    const EventConditionLogic& c = item.Condition();
    EXPECT_EQ(c.HighLvNeed(), 4);
    EXPECT_EQ(c.TriggerTime(), 30);
    ASSERT_EQ(c.AttrConditions().size(), 1u);
    EXPECT_EQ(c.AttrConditions()[0].AttributeType(), AttributeType::Hp);
    EXPECT_EQ(c.AttrConditions()[0].Value().MaxValue, 20);
    EXPECT_FALSE(c.AttrConditions()[0].IsPercent()) << "a plain attribute condition takes no percent flag";
    ASSERT_EQ(c.BatEventConditions().size(), 1u);
    EXPECT_EQ(c.BatEventConditions()[0].RoleType(), Config::RoleType::Enemy);
    EXPECT_TRUE(c.BatEventConditions()[0].AttrCondition().IsPercent());
    EXPECT_EQ(c.BatEventConditions()[0].AttrCondition().Value().MinValue, 10);
    EXPECT_EQ(c.FriendEventCondition().Interval, 10);
    EXPECT_EQ(c.FriendEventCondition().Duration, 5);

    ASSERT_EQ(item.OptionLogics().size(), 2u);
    const OptionLogic& first = *item.OptionLogics()[0];
    EXPECT_EQ(first.Info(), "拔剑");
    EXPECT_EQ(first.Type(), ConditionType::WithBattle);
    EXPECT_EQ(first.BatEventType(), BattleEventType::Die);
    EXPECT_EQ(first.CharacterTemplateIds(), (std::vector<int>{3, 4}));
    // The row's JudgeFavorDegree was left as it was built, and the item reports that as no test at
    // all. The friend option test below fills it in and gets a value.
    EXPECT_FALSE(first.GetFavorDegree().has_value()) << "no favour test in the row";
    ASSERT_EQ(first.TriggerConditions().size(), 2u);
    EXPECT_EQ(first.TriggerConditions()[0]->RewardLogics().size(), 2u);
    EXPECT_EQ(item.OptionLogics()[1]->Info(), "离开");
}

TEST_F(EventTableItemTest, AnIdOrKindWithoutARowLeavesTheItemUnchangedAndAShippedRowBuildsIt) {
    EventItemLogic item;
    // A name set beforehand shows whether a failed Init touches the item.
    item.SetName("原样");
    // Init takes a row, an id or a kind. The last two look the row up, and when there is none they
    // leave the item as it was and not inited.
    item.Init(987654);
    EXPECT_FALSE(item.IsInited());
    EXPECT_EQ(item.Name(), "原样");
    item.Init(Config::EventType::PayingRoleEvent);
    EXPECT_FALSE(item.IsInited()) << "no row of that kind";
    // The expected values are read from the table itself, so the test keeps working when the text
    // or the options of row 3 change. The pointer is checked before it is used below.
    auto row = ConfigDataMgr::GetEventItemDataById(3);
    ASSERT_NE(row, nullptr);
    item.Init(3);
    EXPECT_TRUE(item.IsInited());
    EXPECT_EQ(item.Name(), row->Name);
    EXPECT_EQ(item.OptionLogics().size(), row->Options.size());
}

TEST_F(EventTableItemTest, EachKindOfOutcomeDecidesByItsOwnTest) {
    player->SetHpLimit(100);
    // battleEnd is the end written in the outcome's row; endType is the end handed to the judging
    // call.
    struct Case {
        const char* name;
        ConditionType type;
        BattleEndType battleEnd;
        double hp;
        BattleEndType endType;
        bool holds;
    };
    // The fields that a kind should ignore are set against it. The winning battle case has 50 Hp,
    // outside the range 10 to 20, and still holds; the attribute cases get a Draw against a row
    // that says Lose. The range includes both ends, so 10 and 20 hold and 21 does not. A battle
    // event fails even with matching ends, while friend event and none hold with different ones.
    for (const Case& c : {
             Case{"a battle of its end", ConditionType::WithBattle, BattleEndType::Win, 50,
                  BattleEndType::Win, true},
             Case{"a battle of another end", ConditionType::WithBattle, BattleEndType::Win, 50,
                  BattleEndType::Lose, false},
             Case{"an attribute at the low end", ConditionType::Attribute, BattleEndType::Lose, 10,
                  BattleEndType::Draw, true},
             Case{"an attribute at the high end", ConditionType::Attribute, BattleEndType::Lose, 20,
                  BattleEndType::Draw, true},
             Case{"an attribute above", ConditionType::Attribute, BattleEndType::Lose, 21,
                  BattleEndType::Draw, false},
             Case{"a battle event", ConditionType::BattleEvent, BattleEndType::Win, 50, BattleEndType::Win,
                  false},
             Case{"a friend event", ConditionType::FriendEvent, BattleEndType::Win, 50, BattleEndType::Lose,
                  true},
             Case{"none", ConditionType::None, BattleEndType::Win, 50, BattleEndType::Lose, true},
         }) {
        SCOPED_TRACE(c.name);
        Config::TriggerConditionData row = Outcome(c.type);
        row.BattleEndType = c.battleEnd;
        // Each case gets the same Hp range, whatever its kind.
        row.AttrType = AttributeType::Hp;
        row.MinValue = 10;
        row.MaxValue = 20;
        TriggerConditionLogic outcome;
        outcome.Init(row);
        player->SetHp(c.hp);
        EXPECT_EQ(outcome.JudgeMeetConditions(c.endType), c.holds);
    }
}

TEST_F(EventTableItemTest, AnOutcomeGrantsTheRewardsItsRatesLetThroughAndListsThem) {
    TriggerConditionLogic never;
    never.Init(Outcome(ConditionType::None, {Money(100, 0), Money(50, 0)}));
    const double before = player->Money();
    never.GetReward();
    EXPECT_EQ(player->Money(), before);
    // Nothing was granted, so the text stays empty, without even a separator.
    EXPECT_EQ(never.GetRewardDescription(), "");

    TriggerConditionLogic sure;
    // The rewards of 100 and 7 come through and the 50 with rate 0 does not, which gives 107.
    sure.Init(Outcome(ConditionType::None, {Money(100), Money(50, 0), Money(7)}));
    sure.GetReward();
    EXPECT_EQ(player->Money(), before + 107);
    // The expected wording comes from RewardLogic itself, so the test checks how the parts are
    // joined and not the wording of a reward.
    RewardLogic hundred, seven;
    hundred.Init(Money(100), Config::StandPoint::Normal);
    seven.Init(Money(7), Config::StandPoint::Normal);
    // A space follows every reward, the last one too, so the text ends in a space.
    EXPECT_EQ(sure.GetRewardDescription(),
              hundred.GetRewardDesc(false, 0) + " " + seven.GetRewardDesc(false, 0) + " ");
    // If the text were not started afresh, it would now list four rewards instead of two.
    sure.GetReward();
    EXPECT_EQ(sure.GetRewardDescription(),
              hundred.GetRewardDesc(false, 0) + " " + seven.GetRewardDesc(false, 0) + " ")
        << "each grant starts a new text";
}

TEST_F(EventTableItemTest, AnOptionGrantsItsHoldingOutcomesAndToastsWhatItGave) {
    player->SetHpLimit(100);
    // 50 lies outside the low range of 0 to 40 and inside the middle range of 41 to 60.
    player->SetHp(50);
    Config::OptionData row;
    row.ConditionType = ConditionType::Attribute;
    Config::TriggerConditionData low = Outcome(ConditionType::Attribute, {Money(30)});
    low.AttrType = AttributeType::Hp;
    low.MinValue = 0;
    low.MaxValue = 40;
    // Copied from low to keep its kind and attribute; the range and the reward are then replaced.
    Config::TriggerConditionData mid = low;
    mid.MinValue = 41;
    mid.MaxValue = 60;
    mid.Rewards = {Money(12)};
    // The third outcome holds without any test, but its reward has rate 0, so it adds neither
    // money nor text.
    row.TriConditions = {low, mid, Outcome(ConditionType::None, {Money(1, 0)})};
    const double before = player->Money();
    Option(row)->TriggerEvent();
    EXPECT_EQ(player->Money(), before + 12) << "only the outcome whose range holds";
    RewardLogic twelve;
    twelve.Init(Money(12), Config::StandPoint::Normal);
    // A single toast carries the text, and the outcomes that gave nothing do not send one of their
    // own.
    EXPECT_EQ(Toasts(), (std::vector<std::string>{twelve.GetRewardDesc(false, 0) + " "}));

    // Otherwise the toast of the first option would still be found by the check below.
    sent.clear();
    Config::OptionData nothing;
    nothing.TriConditions = {Outcome(ConditionType::None, {Money(5, 0)})};
    Option(nothing)->TriggerEvent();
    EXPECT_TRUE(Toasts().empty()) << "nothing given, nothing said";
}

TEST_F(EventTableItemTest, ABattleOptionFightsAtThePlayersLevelAndRewardsItsEnd) {
    player->SetHighLv(3);
    Config::OptionData row;
    row.ConditionType = ConditionType::WithBattle;
    Config::TriggerConditionData win = Outcome(ConditionType::WithBattle, {Money(40)});
    win.BattleEndType = BattleEndType::Win;
    // A reward may be negative: losing takes 10 from the player.
    Config::TriggerConditionData lose = Outcome(ConditionType::WithBattle, {Money(-10)});
    lose.BattleEndType = BattleEndType::Lose;
    row.TriConditions = {win, lose};
    for (auto [how, gain] : {std::pair{BattleEndType::Win, 40.0}, std::pair{BattleEndType::Lose, -10.0}}) {
        // Each round needs a manager that is free to begin a battle, since the round before left
        // its own behind.
        BattleMgr::Instance()->InitMgr();
        sent.clear();
        // The added 100 leaves the player something to lose in the second round.
        const double before = player->Money() + 100;
        player->SetMoney(before);
        auto option = Option(row);
        option->TriggerEvent();
        // Triggering the option has just opened a battle, so no other can begin.
        ASSERT_FALSE(BattleMgr::Instance()->CanBeginBattle()) << "the battle opens";
        EXPECT_EQ(player->Money(), before) << "nothing before its end";
        EXPECT_TRUE(Toasts().empty());
        // The test gives up its own reference while the battle is still open. An end action that
        // held a bare pointer to the option would now point at nothing.
        option.reset();
        EndBattle(how, player);
        EXPECT_EQ(player->Money(), before + gain) << "the end action outlives the option";
        EXPECT_EQ(Toasts().size(), 1u);
    }
}

TEST_F(EventTableItemTest, ABattleEventOptionSteersTheRunningBattle) {
    BattleMgr* battles = BattleMgr::Instance();
    struct Case {
        BattleEventType type;
        bool ends;
        // Read only when ends is true; the Draw in the other cases is a filler.
        BattleEndType end;
    };
    // Next and Cancel both end the battle as a win and Die ends it as a loss, while Survive and
    // Continue leave it running.
    for (const Case& c : {Case{BattleEventType::Next, true, BattleEndType::Win},
                          Case{BattleEventType::Cancel, true, BattleEndType::Win},
                          Case{BattleEventType::Die, true, BattleEndType::Lose},
                          Case{BattleEventType::Survive, false, BattleEndType::Draw},
                          Case{BattleEventType::Continue, false, BattleEndType::Draw}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        battles->InitMgr();
        // The option acts on a battle that is already under way, so one is opened and begun before
        // it is triggered.
        battles->BeginBattleByTypeAndLv(BattleHelpType::Click, 1);
        battles->SetIsInFight(true);
        battles->BattleBegin(player, EnemyLogic::New());
        Config::OptionData row;
        row.ConditionType = ConditionType::BattleEvent;
        row.BatEventType = c.type;
        // The reward has rate 1 and would be paid if the outcome held, so unchanged money shows
        // that it was refused.
        row.TriConditions = {Outcome(ConditionType::BattleEvent, {Money(9)})};
        const double before = player->Money();
        Option(row)->TriggerEvent();
        EXPECT_EQ(battles->IsInFight(), !c.ends);
        if (c.ends) {
            EXPECT_EQ(battles->LastEndType(), c.end);
        }
        EXPECT_EQ(player->Money(), before) << "battle-event outcomes never hold";
    }
}

TEST_F(EventTableItemTest, AFriendOptionJoinsACharacterOfItsTemplatesOrOfTemplateZero) {
    // A missing list counts as 0, so a relationship type the player has nobody in can be compared
    // like any other.
    auto count = [this](Config::RelationshipType type) {
        auto* list = player->GetCharactersByRelationshipType(type);
        return list ? list->size() : 0u;
    };
    // The relationship type is taken from the table, so the test does not fix what template 0 is.
    const Config::CharacterTemplateData* zero = ConfigDataMgr::GetCharacterDataById(0);
    ASSERT_NE(zero, nullptr);
    Config::OptionData row;
    row.ConditionType = ConditionType::FriendEvent;
    // Compared with the count before, because the player may already have characters of this type.
    std::size_t before = count(zero->Type);
    Option(row)->TriggerEvent();
    EXPECT_EQ(count(zero->Type), before + 1) << "no template ids: the template 0";

    row.FriEventData.CharacterDatas = {templateId};
    row.FriEventData.JudgeFavorDegree.AttrType = AttributeType::Atk;
    row.FriEventData.JudgeFavorDegree.CompareType = Config::CompareType::More;
    // Attack has to be more than -1, which any attack of 0 or above meets. The partner should
    // therefore start at the success value of 40 and not at the 5 for failing.
    row.FriEventData.JudgeFavorDegree.Value = -1;
    row.FriEventData.JudgeFavorDegree.SuccessFavorDegree = 40;
    row.FriEventData.JudgeFavorDegree.FailFavorDegree = 5;
    auto option = Option(row);
    ASSERT_TRUE(option->GetFavorDegree().has_value());
    // Counted afresh, since the first option has already added a character whose type may be the
    // same.
    before = count(templateType);
    option->TriggerEvent();
    ASSERT_EQ(count(templateType), before + 1);
    // The list cannot be null here: count gives 0 for a missing list, and the check above asked
    // for at least 1.
    auto* list = player->GetCharactersByRelationshipType(templateType);
    bool favoured = false;
    // The list holds characters in general, so those that are not partners are skipped by the
    // cast.
    for (auto& c : *list)
        if (auto* partner = dynamic_cast<PartnerLogic*>(c.get()); partner && partner->Favorability() == 40)
            favoured = true;
    EXPECT_TRUE(favoured) << "the joined partner starts at the favour its test gave";
}

}  // namespace
