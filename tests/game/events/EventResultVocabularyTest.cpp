/*
 * Runs event results, written as the JSON of a graph, and checks what they change: characters,
 * relationship lists, messages, save requests and the battle manager's state. Tests put results
 * together with Result and Var, hand them to Run, and then read the player, the captured messages
 * in sent or the managers. The player and sent last through a whole test, so values are compared
 * with one taken before, and sent is cleared before a step whose messages count. BattleMgr and the
 * save counter outlive a test: the battle tests reset the first, and the fixture measures the
 * second as a difference.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "config/tables/BattleEndType.h"
#include "engine/core/Log.h"
#include "game/battle/BattleMgr.h"
#include "game/character/EnemyLogic.h"
#include "game/character/PartnerLogic.h"
#include "game/core/ProfileMgr.h"
#include "game/events/EventResult.h"
#include "game/mainui/WndName.h"
#include "tests/game/events/VocabularyTestSupport.h"
#include "tests/game/support/MessageSpy.h"

namespace {

using namespace Halvoran;
using namespace vocabulary_test;
using Config::RelationshipType;
using Halvoran::NodeEditor::EventResult;

// Adds a friend and returns the same object the player's list holds, so a test can watch what a
// result does to it. The limit of 1000 lies well above the lifetimes used here.
std::shared_ptr<PartnerLogic> Friend(PlayerLogic& player, double lifeTime, float favour) {
    auto p = std::make_shared<PartnerLogic>();
    p->SetLifeTimeLimit(1000);
    p->SetLifeTime(lifeTime);
    p->SetFavorability(favour);
    player.AddRelationship(p, RelationshipType::Friend);
    return p;
}

// A kind the player has nobody of may have no list at all; null counts as 0, so counts before and
// after can be compared for any kind.
std::size_t Count(PlayerLogic& player, RelationshipType type) {
    auto* list = player.GetCharactersByRelationshipType(type);
    return list ? list->size() : 0;
}

class EventResultVocabularyTest : public VocabularyTest {
protected:
    // The counter is read after the base set-up, so a save requested there is not charged to the
    // test.
    void SetUp() override {
        VocabularyTest::SetUp();
        savesBefore = ProfileMgr::SaveRequests();
    }
    // Save requests since SetUp. The counter is static and goes on across tests, so only the
    // difference means anything.
    int Saves() const { return ProfileMgr::SaveRequests() - savesBefore; }
    int savesBefore = 0;
};

TEST_F(EventResultVocabularyTest, RewardsBuffsAndMemberAdditionsChangeTheCharactersTheyName) {
    auto a = Friend(*player, 100, 0);
    auto b = Friend(*player, 100, 0);
    const double ownMoney = player->Money();
    // Two rewards of one type add up, and each friend gets the full sum: 100 + 5 = 105, not a
    // share of it.
    json money =
        json::array({{{"RewardType", "Money"}, {"Value", 100}}, {{"RewardType", "Money"}, {"Value", 5}}});
    Run(json::array({Result("GetReward", json::array({Var("friends"), money, "Normal"}))}));
    EXPECT_EQ(a->Money(), 105);
    EXPECT_EQ(b->Money(), 105);
    EXPECT_EQ(player->Money(), ownMoney) << "only the listed characters";

    // Taken before the buff, as the base value comes from the fixture; only the rise by 10 is
    // checked.
    const double atk = player->GetCurValue(Config::AttributeType::Atk);
    json buff = json::array({{{"Type", "Atk"}, {"Value", 10}, {"DuraType", "FixedTime"}, {"Duration", 5}}});
    Run(json::array({Result("AddBUFF", json::array({Var("self"), buff}))}));
    EXPECT_EQ(player->GetCurValue(Config::AttributeType::Atk), atk + 10);

    player->SetHighLv(3);
    // The result adds to the member even though MemberType says "Set": 3 + 2 = 5, where replacing
    // would leave 2.
    Run(json::array(
        {Result("MemberIntAdd", json::array({{{"Variable", "me"},
                                              {"Member", "HighLv"},
                                              {"MemberParam", json::array()},
                                              {"MemberType", "Set"}},
                                             {{"Static", {{"Type", "Int32"}, {"Value", 2}}}}}))}));
    EXPECT_EQ(player->HighLv(), 5);
}

TEST_F(EventResultVocabularyTest, RelationshipResultsJoinAndChangeCharacters) {
    // With no related kind among the templates, the counts below would be taken for None and prove
    // nothing, so the test stops here.
    ASSERT_NE(templateType, RelationshipType::None) << "the shipped templates hold a related kind";
    const std::size_t before = Count(*player, templateType);
    // No kind is named in this result: the new character joins under the kind of its template.
    Run(json::array({Result("CreateRelationship", json::array({Var("rival"), {{"Value", 1}}}))}));
    EXPECT_EQ(Count(*player, templateType), before + 1);

    const std::size_t enemies = Count(*player, RelationshipType::Enemy);
    // Here the result names the kind itself, so a character from the same template joins as an
    // enemy.
    Run(json::array({Result("BuildRelationship", json::array({{{"Relationship", "Enemy"}}, Var("rival")}))}));
    // Must be an ASSERT: the next check dereferences the list and takes its last entry, which
    // needs both to exist.
    ASSERT_EQ(Count(*player, RelationshipType::Enemy), enemies + 1);
    // The cast shows that the character was built as an EnemyLogic, not just filed in the enemies'
    // list.
    EXPECT_NE(dynamic_cast<EnemyLogic*>(
                  player->GetCharactersByRelationshipType(RelationshipType::Enemy)->back().get()),
              nullptr);

    Friend(*player, 100, 0);
    const std::size_t friends = Count(*player, RelationshipType::Friend);
    // Changes the kind each friend carries but does not move anyone between lists, so the first
    // entry of the Friend list now calls itself an enemy.
    Run(json::array({Result("ChangeRelationship", json::array({Var("friends"), "Enemy"}))}));
    auto& first = player->GetCharactersByRelationshipType(RelationshipType::Friend)->front();
    EXPECT_EQ(first->RelationshipType(), RelationshipType::Enemy);
    EXPECT_EQ(Count(*player, RelationshipType::Friend), friends) << "it stays among the friends";
}

TEST_F(EventResultVocabularyTest, AResultWhoseCharacterVariableHoldsNoneLogsAndIsSkipped) {
    engine::LogCapture log;
    const double money = player->Money();
    const std::size_t friends = Count(*player, RelationshipType::Friend);
    Run(json::array(
        {Result("GetReward", json::array({Var("nobody"),
                                          json::array({{{"RewardType", "Money"}, {"Value", 1}}}), "Normal"})),
         Result("ChangeRelationship", json::array({Var("nobody"), "Enemy"})),
         Result("CreateRelationship", json::array({Var("noTemplate"), json::object()})),
         Result("BuildRelationship", json::array({{{"Relationship", "Friend"}}, Var("noTemplate")})),
         Result("AddBUFF", json::array({Var("nobody"), json::array()}))}));
    // One warning for each of the five results in the one Run: a skipped result does not stop
    // those after it.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "holds none; skipped"), 5) << log.Dump();
    EXPECT_EQ(player->Money(), money);
    EXPECT_EQ(Count(*player, RelationshipType::Friend), friends);
}

TEST_F(EventResultVocabularyTest, WeatherBowAndFormResultsSendTheirMessagesAndSave) {
    struct Row {
        const char* result;
        json para;
        std::vector<std::string> keys;
        int env;  // the weather asked for, or 99 for none
    };
    // The weather rows differ in where the number comes from: the random one sends -1, the aimed
    // one passes on its parameter 3, and TakeEffectSpWeather sends 4 without being given any. The
    // value -1 is checked like the others; only 99 turns the check off.
    const std::vector<Row> rows = {
        {"ChangeRandEnvironment", json::array(), {"MainWndChangeEnv"}, -1},
        {"ChangeAimEnvironment", json::array({3}), {"MainWndChangeEnv"}, 3},
        {"TakeEffectSpWeather", json::array(), {"MainWndChangeEnv", "ChangePanelRefreshArcheryEnter"}, 4},
        {"LostAuctionItems", json::array(), {"ShopPanelAuctionSpEventLoseGotItems"}, 99},
        {"TakeNextRoamEvent", json::array(), {"RoamChoosePanelUIGroupTakeNextOptionEffect"}, 99},
        {"TriggerBowFragSystem", json::array(), {"ApoBattleWndShowBattleEndTipRank"}, 99},
    };
    for (auto& r : rows) {
        SCOPED_TRACE(r.result);
        // Without this the keys of earlier rows would still be in the list, and the exact
        // comparison below would fail from the second row on.
        sent.clear();
        Run(json::array({Result(r.result, r.para)}));
        EXPECT_EQ(SentKeys(), r.keys);
        if (r.env != 99) {
            // any_cast throws unless the payload is exactly an int, so this fixes the type as well
            // as the value.
            EXPECT_EQ(std::any_cast<int>(sent.front().second), r.env);
        }
        // Only TakeEffectSpWeather sends two messages; the second one carries a bool.
        if (r.keys.size() == 2) {
            EXPECT_FALSE(std::any_cast<bool>(sent[1].second)) << "the archery entry refreshes";
        }
    }
    EXPECT_TRUE(player->HasTriggerArchery());
    // The six rows together ask for a single save.
    EXPECT_EQ(Saves(), 1);

    // The second 2 is not added again, so the list is 2, 5, yet it still asks for a save: 1 from
    // the rows above + 3 = 4.
    Run(json::array({Result("GetAimBowFrag", json::array({2})), Result("GetAimBowFrag", json::array({2})),
                     Result("GetAimBowFrag", json::array({5}))}));
    EXPECT_EQ(player->GotBowFragIDList(), (std::vector<int32_t>{2, 5}));
    EXPECT_EQ(Saves(), 4);
}

TEST_F(EventResultVocabularyTest, RevengeCostsARandomFriendFavourAndLifetime) {
    auto pal = Friend(*player, 100, 10);
    auto enemy = std::make_shared<EnemyLogic>();
    enemy->SetLifeTimeLimit(1000);
    enemy->SetLifeTime(100);
    player->AddRelationship(enemy, RelationshipType::Enemy);
    // Equal minimum and maximum leave the random loss one possible value, which makes the
    // lifetimes below exact.
    auto revenge = [](const char* aimer, int fav, int min, int max) {
        return json{{"InfAimer", aimer},
                    {"FavChangeValue", fav},
                    {"LifeChangeValueMin", min},
                    {"LifeChangeValueMax", max}};
    };
    // The favour value is added, so a positive one raises it: 10 + 5 = 15. With a life range of 0
    // to 0 the lifetime stays at 100.
    Run(json::array(
        {Result("FriendsRevenge", json::array({json::array({revenge("RandFriend", 5, 0, 0)})}))}));
    EXPECT_EQ(pal->LifeTime(), 100);
    EXPECT_EQ(pal->Favorability(), 15);
    // A loss of 100 would bring the enemy to 0, so the unchanged 100 shows that the whole entry is
    // skipped, not only its favour part.
    Run(json::array(
        {Result("FriendsRevenge", json::array({json::array({revenge("RandEnemy", 5, 100, 100)})}))}));
    EXPECT_EQ(enemy->LifeTime(), 100) << "an enemy has no favour: skipped";
    // The loss takes all that is left, 100 - 100 = 0, and the friend is marked as killed by
    // revenge.
    Run(json::array(
        {Result("FriendsRevenge", json::array({json::array({revenge("RandFriend", 0, 100, 100)})}))}));
    EXPECT_EQ(pal->LifeTime(), 0);
    EXPECT_TRUE(pal->IsDeadByRevenge());
}

TEST_F(EventResultVocabularyTest, ABattleOnlyResultDoesNothingOutsideABattle) {
    BattleMgr* battles = BattleMgr::Instance();
    // Only the fight flag is set, not the battle flag: the result has to go by the latter and
    // leave the former alone.
    battles->SetIsInFight(true);
    Run(json::array({Result("TriggerInBattle", json::array({"Cancel"})),
                     Result("TriggerInBattle", json::array({"Die"}))}));
    EXPECT_TRUE(battles->IsInFight()) << "no battle runs: the fight flag stays";
    struct Case {
        const char* type;
        bool ends;
    };
    // Cancel, Next and Die end the fight and clear its flag; Survive and Continue let it go on.
    for (const Case& c : {Case{"Cancel", true}, Case{"Next", true}, Case{"Die", true}, Case{"Survive", false},
                          Case{"Continue", false}}) {
        // Both flags are set anew each round, because an ending type has cleared the fight flag in
        // the round before.
        battles->SetIsInBattle(true);
        battles->SetIsInFight(true);
        Run(json::array({Result("TriggerInBattle", json::array({c.type}))}));
        EXPECT_EQ(battles->IsInFight(), !c.ends) << c.type;
    }
    // The manager is shared by all tests of the process; flags left set would reach the next one.
    battles->InitMgr();
}

// A battle result begins a click battle against the template's enemy and grants the row of how it ended,
// once the end tip is dismissed.
TEST_F(EventResultVocabularyTest, ABattleResultGrantsTheRowOfItsEnd) {
    BattleMgr* battles = BattleMgr::Instance();
    // There is no row for a draw, so that end must grant nothing.
    json rows = json::array(
        {{{"EndType", "Win"}, {"Rewards", json::array({{{"RewardType", "Money"}, {"Value", 100}}})}},
         {{"EndType", "Lose"}, {"Rewards", json::array({{{"RewardType", "Money"}, {"Value", 7}}})}}});
    struct Case {
        BattleEndType end;
        double gain;
    };
    for (const Case& c :
         {Case{BattleEndType::Lose, 7}, Case{BattleEndType::Win, 100}, Case{BattleEndType::Draw, 0}}) {
        // Each round needs a manager ready to begin a battle, or the check that CanBeginBattle
        // turns false would not show that this result opened one.
        battles->InitMgr();
        // Read again in each round, since the money of earlier rounds stays: +7 for the loss, then
        // +100 for the win, then nothing.
        const double before = player->Money();
        Run(json::array({Result("TriggerBattle", json::array({Var("rival"), rows}))}));
        ASSERT_FALSE(battles->CanBeginBattle()) << "the battle opens";
        EXPECT_EQ(player->Money(), before) << "nothing before the end";
        // From here the test plays the battle by hand: fight flag, begin, end, finish. The end
        // passed in, not the strength of the two sides, decides which row is granted.
        battles->SetIsInFight(true);
        battles->BattleBegin(player, EnemyLogic::New());
        battles->BattleEnd(c.end);
        battles->FinishBattle(c.end);
        EXPECT_EQ(player->Money(), before + c.gain);
    }
    // The auction's battle: a lost one takes the items won at auction; a won one says they were kept.
    json auction = json::array({{{"EndType", "Lose"}, {"BattleResults", {"LostAllAuctionItems"}}}});
    for (BattleEndType end : {BattleEndType::Lose, BattleEndType::Win}) {
        battles->InitMgr();
        Run(json::array({Result("TriggerAuctionBattle", json::array({Var("rival"), auction}))}));
        // The action stored here is what will handle the end; without it the finish below would
        // have nothing to run for the auction.
        ASSERT_TRUE(battles->ExtraBattleEndAction) << "the battle waits for its end";
        battles->SetIsInFight(true);
        battles->BattleBegin(player, EnemyLogic::New());
        battles->BattleEnd(end);
        // Cleared after BattleEnd, so only the messages sent while finishing are counted.
        sent.clear();
        battles->FinishBattle(end);
        const auto keys = SentKeys();
        // A loss sends the message that takes the items and no tip; a win sends one tip and takes
        // nothing, even though the rows hold no entry for "Win".
        EXPECT_EQ(std::count(keys.begin(), keys.end(), "ShopPanelAuctionSpEventLoseGotItems"),
                  end == BattleEndType::Lose ? 1 : 0);
        const auto toasts = std::count_if(sent.begin(), sent.end(),
                                          [](const auto& m) { return m.first == "TipPanelShowTip"; });
        EXPECT_EQ(toasts, end == BattleEndType::Win ? 1 : 0);
    }
    battles->InitMgr();
}

// This UI loads no form: the result opens no trial, says so, and the level stays.
TEST_F(EventResultVocabularyTest, TheSurviveResultWithoutATrialFormChangesNothing) {
    engine::LogCapture log;
    // Known values, so that either ending would show: a won trial raises the level, a lost one
    // cuts the lifetime.
    player->SetHighLv(2);
    player->SetLifeTimeLimit(1000);
    player->SetLifeTime(500);
    Run(json::array({Result("TriggerSurviveCloud")}));
    EXPECT_EQ(player->HighLv(), 2);
    EXPECT_EQ(player->LifeTime(), 500);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "no tribulation opens"), 1) << log.Dump();
}

TEST_F(EventResultVocabularyTest, TheSurviveEndingsAdvanceTheWinnerAndPunishTheLoser) {
    player->SetHighLv(2);
    // The endings are called directly, as no trial can be opened here. Winning raises the level by
    // one, 2 to 3.
    EventResult::SurviveWon();
    EXPECT_EQ(player->HighLv(), 3);
    // Far above the 1239 set next, so the limit has no part in the result.
    player->SetExpLimit(1e9);
    player->SetExp(1239);
    player->SetLifeTimeLimit(1000);
    player->SetLifeTime(500);
    sent.clear();
    EventResult::SurviveLost();
    // A tenth is left, with the fraction dropped: 1239 / 10 = 123.9 gives 123. The lifetime falls
    // from 500 to 20.
    EXPECT_EQ(player->Exp(), 123);
    EXPECT_EQ(player->LifeTime(), 20);
    ASSERT_FALSE(sent.empty());
    // The tip has to be the first message sent; any_cast throws if its payload is anything but a
    // TipPara.
    EXPECT_EQ(std::any_cast<TipPara>(sent.front().second).info, EventResult::kSurviveLost);
}

TEST_F(EventResultVocabularyTest, TheJumpToTheCardBattleFieldShowsTheSocialWindowFirst) {
    // Listens for this one key, so other messages sent by the jump do not disturb the count of 1.
    game_test_support::MessageSpy<> shown({"ChangePanelShowAimWnd"});
    Run(json::array({Result("Jump2CardBattleField")}));
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(std::any_cast<WndName>(shown.front().second), WndName::SocialWnd);
}

TEST_F(EventResultVocabularyTest, TheCloudOverEventEndsTheLifeInAscension) {
    // The event does two things: it raises the cloud level from 1 to 2 and marks the player as
    // ascended.
    player->SetCloudLv(1);
    Run(json::array({Result("AscensionAfterCloudOverEvent")}));
    EXPECT_TRUE(player->IsAscension());
    EXPECT_EQ(player->CloudLv(), 2);
}

}  // namespace
