/*
 * Follows a partner through its life with the current player: its defaults, the limits on its
 * favour, contracts, battles, thefts, talks, yearly cool-downs, ageing and death. Most tests make
 * the player first and then join a partner, because the partner's kind shows both in its own field
 * and in the player's lists, and a change of favour or a contract has to move both together. The
 * battle tests share one BattleMgr instance and reset it themselves. The message, toast and log
 * recorders are cleared or created just before the step under test, so that what they hold comes
 * from that step.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "config/model/ConfigDataMgr.h"
#include "config/tables/EventEnums.h"
#include "engine/core/Log.h"
#include "engine/save/SaveGraph.h"
#include "game/battle/BattleMgr.h"
#include "game/character/CharacterMgr.h"
#include "game/character/PartnerLogic.h"
#include "game/common/TipPara.h"
#include "game/events/RandEventMgr.h"
#include "game/player/PlayerLogic.h"
#include "tests/game/character/GenerationTestFixture.h"
#include "tests/game/support/SaveCount.h"

using namespace Halvoran;
using Config::BattleEndType;
using Kind = Config::RelationshipType;

namespace {

// Looks for the same object, not an equal one, since shared pointers are compared. A kind for
// which the player has no list gives a null list and counts as not holding the partner.
bool Lists(PlayerLogic& player, Kind kind, const std::shared_ptr<CharacterLogic>& c) {
    auto* list = player.GetCharactersByRelationshipType(kind);
    return list && std::find(list->begin(), list->end(), c) != list->end();
}

// Gives the kinds in the order in which the player's relationships are iterated. That order is
// part of the behaviour: a death in the family changes it.
std::vector<Kind> KindOrder(PlayerLogic& player) {
    std::vector<Kind> order;
    for (const auto& [kind, list] : player.Relationships()) order.push_back(kind);
    return order;
}

}  // namespace

TEST_F(GenerationTest, ANewPartnerStartsWithItsDefaults) {
    auto p = PartnerLogic::New();
    EXPECT_DOUBLE_EQ(p->HpLimit(), 5000);
    EXPECT_DOUBLE_EQ(p->Hp(), 5000);
    EXPECT_DOUBLE_EQ(p->LifeTimeLimit(), 60);
    EXPECT_DOUBLE_EQ(p->LifeTime(), 60);
    EXPECT_DOUBLE_EQ(p->Money(), 100);
    EXPECT_DOUBLE_EQ(p->Atk(), 100);
    EXPECT_DOUBLE_EQ(p->Def(), 10);
    EXPECT_DOUBLE_EQ(p->LifeTimeIncSpeed(), -1);
    EXPECT_EQ(p->CanLearnSkill(), 5);
    EXPECT_EQ(p->RelationshipType(), Kind::None);
    EXPECT_FLOAT_EQ(p->Favorability(), 0);
    EXPECT_EQ(p->CanTalkTimes(), 1);
    EXPECT_EQ(p->CanGiveTimes(), 1);
    EXPECT_FLOAT_EQ(p->TalkCd(), 100);
    EXPECT_FLOAT_EQ(p->DeathTalkCd(), 50);
    EXPECT_FLOAT_EQ(p->LunDaoCd(), 50);
    // The first gift cool-down is read through GetGiveCd() and not written as a number here, so a
    // change in the table does not break this check.
    EXPECT_FLOAT_EQ(p->GiftCd(), static_cast<float>(PartnerLogic::GetGiveCd()));
    EXPECT_EQ(p->GiftRecords().size(), 5u);
    EXPECT_EQ(p->ContractRelationList(),
              (std::vector<Kind>{Kind::Master, Kind::Apprentice, Kind::Brother, Kind::Partner}));
    // Copied into plain pairs so that one comparison covers the weights, their number and their
    // order.
    std::vector<std::pair<Config::StandPoint, double>> weights(p->StandPointDic().begin(),
                                                               p->StandPointDic().end());
    EXPECT_EQ(weights,
              (std::vector<std::pair<Config::StandPoint, double>>{{Config::StandPoint::Evil, 0},
                                                                  {Config::StandPoint::Justice, 10},
                                                                  {Config::StandPoint::Normal, 20}}));
    // Exactly one listener is expected on a new partner; a second one would handle each death
    // twice.
    EXPECT_EQ(p->OnDead.listenerCount(), 1) << "the death handler";
}

TEST_F(GenerationTest, FavourCapsAndTheLastRuleWins) {
    struct Case {
        const char* name;
        Kind kind;
        bool dead;
        bool brokenDeed;
        float value;
        float expected;
    };
    // Each row gets a new player and partner, so no favour or flag carries over. In the row where
    // both rules meet, -5 stays -5: it is already under the cap of 19, and the companion's minimum
    // of 1 no longer applies.
    const Case cases[] = {
        {"a dead friend keeps at most 9", Kind::Friend, true, false, 50, 9},
        {"a dead dao companion in the Partner list", Kind::Partner, true, false, 50, 50},
        {"the dao companion keeps at least 1", Kind::Partner, false, false, -5, 1},
        {"a broken blood deed caps at 19", Kind::Friend, false, true, 30, 19},
        {"companion and broken deed: the deed rule wins", Kind::Partner, false, true, -5, -5},
        {"a living friend has no upper bound", Kind::Friend, false, false, 150, 150},
    };
    for (const auto& tc : cases) {
        MakePlayer(0, 0);
        auto p = JoinPartner(tc.kind);
        // The flags are set before the favour because the limits are applied while the favour is
        // being set.
        if (tc.dead) p->SetIsDead(true);
        p->SetHasDeBloodDeed(tc.brokenDeed);
        // Joining and marking the partner may post messages too, so the record is emptied right
        // before the call under test.
        social.clear();
        p->SetFavorability(tc.value);
        EXPECT_FLOAT_EQ(p->Favorability(), tc.expected) << tc.name;
        ASSERT_FALSE(social.empty());
        EXPECT_EQ(social.back().first, "AttributeWndRefreshInfo") << tc.name;
    }
}

TEST_F(GenerationTest, FavourTurnsFriendsIntoEnemiesAndBack) {
    auto player = MakePlayer(0, 0);
    auto fr = JoinPartner(Kind::Friend);
    // Just below 0 is enough: the partner leaves the Friend list and enters the Enemy list in the
    // same call, so it is never left in both.
    fr->SetFavorability(-1);
    EXPECT_EQ(fr->RelationshipType(), Kind::Enemy);
    EXPECT_FALSE(Lists(*player, Kind::Friend, fr));
    EXPECT_TRUE(Lists(*player, Kind::Enemy, fr));
    EXPECT_EQ(fr->GetRelationshipWithPlayer(), Kind::Enemy);

    auto father = JoinPartner(Kind::Father);
    father->SetFavorability(-1);
    EXPECT_EQ(father->RelationshipType(), Kind::Father) << "parents never become enemies";
    EXPECT_TRUE(Lists(*player, Kind::Father, father));

    fr->SetIsDead(true);
    // 0 itself counts as friendly. Only values below 0 make an enemy, so the way back needs no
    // positive favour.
    fr->SetFavorability(0);
    EXPECT_EQ(fr->RelationshipType(), Kind::Friend) << "an enemy at 0 is a friend again, also when dead";
    EXPECT_TRUE(Lists(*player, Kind::Friend, fr));
    EXPECT_FALSE(Lists(*player, Kind::Enemy, fr));
}

TEST_F(GenerationTest, KindWithThePlayerIsTheFirstListHoldingThePartner) {
    auto player = MakePlayer(0, 0);
    auto master = JoinPartner(Kind::Master);
    auto fr = JoinPartner(Kind::Friend);
    auto stranger = PartnerLogic::New();
    EXPECT_EQ(master->GetRelationshipWithPlayer(), Kind::Master);
    EXPECT_EQ(master->GetContractRelationshipWithPlayer(), Kind::Master);
    EXPECT_EQ(fr->GetRelationshipWithPlayer(), Kind::Friend);
    // Friend is not in the partner's contract list (Master, Apprentice, Brother, Partner), so the
    // contract query answers None although the partner is in a list of the player.
    EXPECT_EQ(fr->GetContractRelationshipWithPlayer(), Kind::None);
    EXPECT_EQ(stranger->GetRelationshipWithPlayer(), Kind::None);
}

TEST_F(GenerationTest, ContractAndItsBreak) {
    auto player = MakePlayer(0, 0);
    // Both limits are raised to 1000 so that they play no part in the shared lifetime: (300 + 101)
    // / 2 = 200.5, rounded up to 201.
    player->SetLifeTimeLimit(1000);
    player->SetLifeTime(300);
    auto p = JoinPartner(Kind::Friend);
    p->SetLifeTimeLimit(1000);
    p->SetLifeTime(101);
    // Created after the setup, so that it counts the saves from the contract on.
    game_test_support::SaveCount saves;

    p->Contract(player, Kind::Partner);
    EXPECT_DOUBLE_EQ(player->LifeTime(), 201) << "both take the mean, rounded up";
    EXPECT_DOUBLE_EQ(p->LifeTime(), 201);
    EXPECT_TRUE(p->HasPartner());
    EXPECT_TRUE(player->HasPartner());
    EXPECT_TRUE(Lists(*player, Kind::Partner, p));
    EXPECT_FALSE(Lists(*player, Kind::Friend, p));
    // The contract changes both characters and two lists but is saved once.
    EXPECT_EQ(saves, 1);

    // Breaking the contract undoes the lists and the partner flags on both sides, but it leaves a
    // lasting mark: the broken deed that limits later favour.
    p->GetOffTheContract(player);
    EXPECT_FLOAT_EQ(p->Favorability(), 1) << "the companion rule still held while the favour was set";
    EXPECT_EQ(p->RelationshipType(), Kind::Friend);
    EXPECT_TRUE(Lists(*player, Kind::Friend, p));
    EXPECT_FALSE(Lists(*player, Kind::Partner, p));
    // Each side keeps 60 percent of its lifetime: 201 * 0.6 = 120.6, rounded up to 121. Nobody
    // gets back the lifetime held before the contract.
    EXPECT_DOUBLE_EQ(p->LifeTime(), std::ceil(201 * 0.6));
    EXPECT_DOUBLE_EQ(player->LifeTime(), std::ceil(201 * 0.6));
    EXPECT_FALSE(p->HasPartner());
    EXPECT_FALSE(player->HasPartner());
    EXPECT_TRUE(p->HasDeBloodDeed());
    // The favour rose to 1 under the companion rule; now the broken deed is in force and 30 is cut
    // to 19.
    p->SetFavorability(30);
    EXPECT_FLOAT_EQ(p->Favorability(), 19);
}

TEST_F(GenerationTest, DuelsAndFights) {
    struct Case {
        const char* name;
        bool isDuel;
        float favour;
        BattleEndType end;
        bool dead;
        float after;
        bool toast;
        Kind kind;
    };
    // A fight costs 8 favour and a duel adds 1, whatever the end: -10 becomes -18, 5 becomes -3
    // after a fight and 6 after a duel. Death needs a won fight and a favour strictly below -10
    // before it, so -10 itself survives. The rows that start below -10 show no toast, won or lost.
    const Case cases[] = {
        {"a fight at -10 is survived", false, -10, BattleEndType::Win, false, -18, true, Kind::Enemy},
        {"a won fight below -10 kills", false, -10.5f, BattleEndType::Win, true, -18.5f, false, Kind::Enemy},
        {"a lost fight below -10 does not", false, -10.5f, BattleEndType::Lose, false, -18.5f, false,
         Kind::Enemy},
        {"a lost fight turns a friend into an enemy", false, 5, BattleEndType::Lose, false, -3, true,
         Kind::Enemy},
        {"a duel raises favour", true, 5, BattleEndType::Lose, false, 6, true, Kind::Friend},
    };
    for (const auto& tc : cases) {
        auto player = MakePlayer(0, 0);
        auto p = JoinPartner(Kind::Friend);
        // Favour below 0 has made it an enemy already; the fight rules read the favour only.
        p->SetFavorability(tc.favour);
        BattleMgr* battles = BattleMgr::Instance();
        battles->InitMgr();
        auto* events = RandEventMgr::Instance();
        // Hidden beforehand, so that its absence from the list at the end shows that the battle
        // took it out again.
        events->AddNoShowType(NodeEditor::EventType::BattleTrigger);
        toasts.clear();
        social.clear();
        p->BattleWithPartner(tc.isDuel);
        EXPECT_EQ(p->Role(), FightRole::RightLeader) << tc.name;
        // The battle is already claimed by the request, before BattleBegin runs, so a second one
        // cannot be started in between.
        EXPECT_FALSE(battles->CanBeginBattle()) << tc.name;
        // What the window does once the begin animation ends, then the end and the dismissed tip.
        battles->SetIsInFight(true);
        battles->BattleBegin(player, p);
        EXPECT_EQ(battles->LeftLeader(), player) << tc.name;
        EXPECT_EQ(battles->RightLeader(), p) << tc.name;
        battles->BattleEnd(tc.end);
        EXPECT_EQ(p->Role(), FightRole::RightLeader) << "the role comes back after the tip: " << tc.name;
        // This last step frees the manager, gives the role back and is followed by the checks of
        // favour, death and kind. BattleEnd alone does not restore the role, as the check before
        // it shows.
        battles->FinishBattle(tc.end);
        EXPECT_TRUE(battles->CanBeginBattle()) << tc.name;
        EXPECT_EQ(p->Role(), FightRole::LeftLeader) << tc.name;
        EXPECT_EQ(p->IsDead(), tc.dead) << tc.name;
        EXPECT_FLOAT_EQ(p->Favorability(), tc.after) << tc.name;
        EXPECT_EQ(!toasts.empty(), tc.toast) << tc.name;
        EXPECT_EQ(p->RelationshipType(), tc.kind) << tc.name;
        const auto& hidden = events->DontShowEventType();
        EXPECT_EQ(std::count(hidden.begin(), hidden.end(), NodeEditor::EventType::BattleTrigger), 0)
            << tc.name;
        auto refresh = std::find_if(social.begin(), social.end(),
                                    [](const auto& m) { return m.first == "SocialInfoLogicRefreshPartner"; });
        // Checked before the iterator is read, as a missing refresh message would otherwise be
        // dereferenced at the end of the record.
        ASSERT_NE(refresh, social.end()) << tc.name;
        // The group of the kind the partner had before the battle.
        EXPECT_EQ(std::any_cast<RelationshipGroup>(refresh->second),
                  tc.favour < 0 ? RelationshipGroup::Enemy : RelationshipGroup::Friend)
            << tc.name;
    }
    BattleMgr* battles = BattleMgr::Instance();
    // A partner in none of the player's lists refreshes the relatives.
    auto stranger = PartnerLogic::New();
    social.clear();
    stranger->BattleWithPartner(true);
    // BattleBegin is skipped here: finishing the requested battle is enough to post the refresh.
    battles->FinishBattle(BattleEndType::Draw);
    ASSERT_FALSE(social.empty());
    EXPECT_EQ(social.back().first, "SocialInfoLogicRefreshPartner");
    EXPECT_EQ(std::any_cast<RelationshipGroup>(social.back().second), RelationshipGroup::Relative);
    // While another battle is open nothing starts and nothing changes.
    MakePlayer(0, 0);
    auto p = JoinPartner(Kind::Friend);
    // Opened straight through the manager, without the partner's own method, so there is no extra
    // end action. The later call must neither add one nor change the partner's role or favour.
    battles->StartBattleWithCharacter(PlayerLogic::Current(), stranger, BattleHelpType::Click);
    ASSERT_FALSE(battles->CanBeginBattle());
    p->BattleWithPartner(false);
    EXPECT_EQ(p->Role(), FightRole::LeftLeader);
    EXPECT_FLOAT_EQ(p->Favorability(), 0);
    EXPECT_EQ(battles->ExtraBattleEndAction, nullptr) << "the open battle keeps its own end action";
    // The manager is shared by the tests, and this resets the battle left open above.
    battles->InitMgr();
}

TEST_F(GenerationTest, StealingNeedsFavourTwoAndIsCaughtFourTimesInFive) {
    auto player = MakePlayer(0, 0);
    // Starts at 0 so that whatever money the player has at the end came from the thefts.
    player->SetMoney(0);
    auto p = JoinPartner(Kind::Friend);
    // Just under the needed 2: the theft is refused with one toast, and the favour is not touched.
    p->SetFavorability(1.9f);
    toasts.clear();
    p->Steal();
    EXPECT_FLOAT_EQ(p->Favorability(), 1.9f);
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_FALSE(toasts[0].needNote);

    const int n = 1000;
    int caught = 0;
    for (int i = 0; i < n; ++i) {
        // Being caught lowers the favour below 2, which would refuse the next try. Setting it back
        // each round gives 1000 independent tries.
        p->SetFavorability(2);
        p->Steal();
        if (p->Favorability() < 2) ++caught;
    }
    // Four in five gives 800 of 1000 with a standard deviation of about 12.6, so the bounds of 750
    // and 850 lie about four deviations away and a chance failure is rare.
    EXPECT_GT(caught, n * 0.75);
    EXPECT_LT(caught, n * 0.85);
    EXPECT_GT(player->Money(), 0) << "some thefts took money";
}

TEST_F(GenerationTest, TalksSpendAChanceAndAnnounceTheFavour) {
    MakePlayer(0, 0);
    auto p = JoinPartner(Kind::Friend);
    p->SetFavorability(3);
    toasts.clear();
    p->Talk(5);
    EXPECT_EQ(p->CanTalkTimes(), 0);
    EXPECT_FLOAT_EQ(p->Favorability(), 3) << "a talk announces the favour but does not write it";
    ASSERT_EQ(ToastTexts(), std::vector<std::string>{
                                p->Name() + "<NoKey>[PartnerLogic.f1907d9a910f6c605aca2283f35d9c5a]+5"});
    // The single chance was spent by the first talk, so this call adds no toast and the count
    // stays at 1.
    p->Talk(5);
    EXPECT_EQ(toasts.size(), 1u) << "no chance left";
}

TEST_F(GenerationTest, ChancesComeBackOnTheirCoolDownsAndNeverAddUp) {
    MakePlayer(0, 0);
    auto p = JoinPartner(Kind::Friend);
    std::vector<int> talkYears, giftYears, lunDaoYears;
    // Declared outside the loop because the listeners capture it by reference and note the year in
    // which they are called.
    int year = 0;
    p->OnCanTalkTimes.AddListener([&](int) { talkYears.push_back(year); });
    p->OnCanGiveTimes.AddListener([&](int) { giftYears.push_back(year); });
    // The loop spends no talk chance, so the count stays at 1 while the listener is still called
    // in years 100 and 200. That shows the cool-down runs on with a chance in hand and that
    // chances do not pile up.
    for (year = 1; year <= 210; ++year) {
        p->RefreshTalkTime(false, 1);
        p->RefreshGiftTime(1);
        // The debate chance is emptied each year and read after the refresh, so a 1 marks exactly
        // the year in which it came back.
        p->SetCanLunDaoTime(0);
        p->RefreshLundaoTime(1);
        if (p->CanLunDaoTime() == 1) lunDaoYears.push_back(year);
        EXPECT_LE(p->CanTalkTimes(), 1);
    }
    EXPECT_EQ(talkYears, (std::vector<int>{100, 200}));
    // A table value of 0 or less still needs one yearly refresh to take effect, so the earliest
    // possible year is 1.
    const int firstGift = std::max(1, PartnerLogic::GetGiveCd());
    ASSERT_FALSE(giftYears.empty());
    EXPECT_EQ(giftYears[0], firstGift) << "the first gift waits the gift table's cool-down";
    // Needs a first gift by year 160 at the latest, as the next one comes 50 years on and the loop
    // ends at 210.
    ASSERT_GE(giftYears.size(), 2u);
    EXPECT_EQ(giftYears[1] - giftYears[0], 50) << "every later one 50 years";
    EXPECT_EQ(lunDaoYears, (std::vector<int>{50, 100, 150, 200}));

    // At the grave: every 50 years.
    auto dead = JoinPartner(Kind::Friend);
    dead->SetIsDead(true);
    // Emptied so that the returning chance can be seen; a partner starts with one.
    dead->SetCanTalkTimes(0);
    for (int y = 1; y < 50; ++y) dead->RefreshTalkTime(true, 1);
    EXPECT_EQ(dead->CanTalkTimes(), 0);
    // The 50th year, passed with false. If the argument decided, the 100 years of the living would
    // apply and no chance would come back yet.
    dead->RefreshTalkTime(false, 1);
    EXPECT_EQ(dead->CanTalkTimes(), 1) << "its own dead flag decides, not the argument";
}

TEST_F(GenerationTest, YearlyStepsAgeAndTrainThePartner) {
    MakePlayer(0, 0);
    auto p = JoinPartner(Kind::Friend);
    double life = p->LifeTime();
    double speed = p->GetCurValue(Config::AttributeType::LifeTimeIncSpeed);
    p->AutoLife(2);
    // The yearly speed is multiplied by the years passed, the sum is rounded up and then held at
    // the limit. A partner with 60 years left and a speed of -1 would have 58 after two years.
    EXPECT_DOUBLE_EQ(p->LifeTime(), std::min(p->LifeTimeLimit(), std::ceil(life + speed * 2)));
    double exp = p->Exp();
    // Switched off so that a limit on experience cannot hold back the gain this test looks for.
    p->SetHasExpLimit(false);
    p->AutoGetExp(1);
    EXPECT_GT(p->Exp(), exp);
}

namespace {

// The partner's death through its lifetime, as the yearly update brings it.
void DieOfAge(PartnerLogic& p) {
    // Running out of lifetime is enough to mark the partner dead and call its OnDead listeners; no
    // separate call to SetIsDead is needed.
    p.SetLifeTime(0);
}

}  // namespace

TEST_F(GenerationTest, TheDeadMoveToTheEndOfTheirList) {
    auto player = MakePlayer(0, 0);
    auto first = JoinPartner(Kind::Friend);
    auto second = JoinPartner(Kind::Friend);
    // The same pointer is read again after the death, so the list has to be reordered in place and
    // not replaced.
    auto* friends = player->GetCharactersByRelationshipType(Kind::Friend);
    ASSERT_EQ(friends->front(), first);
    // Has to exist before the death, as it is the death handler that writes the line counted
    // below.
    engine::LogCapture log;
    toasts.clear();
    DieOfAge(*first);
    ASSERT_TRUE(first->IsDead());
    EXPECT_EQ(friends->back(), first);
    EXPECT_EQ(friends->front(), second);
    EXPECT_EQ(log.Count(engine::LogLevel::Debug, "DeadMoveToRelationGroupEnd: isDead is True"), 1);
    ASSERT_FALSE(toasts.empty());
    EXPECT_EQ(toasts.back().type, TipType::Death);
    EXPECT_EQ(toasts.back().curCharacterLogic, first);

    // What the open social window does then is tested with the window (SocialWndTest).

    // A dead partner that is not in its list is not added to it.
    auto outsider = PartnerLogic::New();
    // Setting the kind writes the partner's own field but joins no list. The handler has to find
    // the partner in the list before moving it, or this death would add a third entry.
    outsider->SetRelationshipType(Kind::Friend);
    outsider->SetIsDead(true);
    EXPECT_EQ(friends->size(), 2u);
}

TEST_F(GenerationTest, ADeadFatherChangesPlacesWithTheMother) {
    auto player = MakePlayer(0, 0);
    // The father joins first so that he stands before the mother; otherwise there would be no
    // change of places to see.
    auto father = JoinPartner(Kind::Father);
    auto mother = JoinPartner(Kind::Mother);
    auto fr = JoinPartner(Kind::Friend);
    ASSERT_EQ(KindOrder(*player), (std::vector<Kind>{Kind::Father, Kind::Mother, Kind::Friend}));
    DieOfAge(*father);
    // The two kinds swap as whole entries, each keeping its own characters, and the friends stay
    // third.
    EXPECT_EQ(KindOrder(*player), (std::vector<Kind>{Kind::Mother, Kind::Father, Kind::Friend}));
    EXPECT_EQ(player->GetCharactersByRelationshipType(Kind::Father)->front(), father);
    EXPECT_EQ(player->GetCharactersByRelationshipType(Kind::Mother)->front(), mother);
}

TEST_F(GenerationTest, APartnerReadFromASaveStillHandlesItsDeath) {
    auto player = MakePlayer(0, 0);
    JoinPartner(Kind::Friend);
    JoinPartner(Kind::Friend);
    std::string error;
    // A full round trip through bytes: the loaded player and partners are new objects, so
    // listeners attached to the old ones are of no use to them.
    auto bytes = engine::save::Write(player, &error);
    ASSERT_FALSE(bytes.empty()) << error;
    auto loaded = engine::save::Read<PlayerLogic>(bytes, &error);
    ASSERT_TRUE(loaded) << error;
    // Made current before the death, so that the loaded player and not the first one is the
    // current player when the handler runs.
    PlayerLogic::SetCurrent(loaded);

    auto* friends = loaded->GetCharactersByRelationshipType(Kind::Friend);
    ASSERT_EQ(friends->size(), 2u);
    auto first = std::dynamic_pointer_cast<PartnerLogic>(friends->front());
    auto second = (*friends)[1];
    ASSERT_TRUE(first);
    // None would mean that deaths after a load go unhandled, and two that each is handled twice.
    EXPECT_EQ(first->OnDead.listenerCount(), 1) << "attached once after the load";
    engine::LogCapture log;
    DieOfAge(*first);
    EXPECT_EQ(friends->back(), first) << "moved to the end after the load";
    EXPECT_EQ(friends->front(), second);
    EXPECT_EQ(log.Count(engine::LogLevel::Debug, "DeadMoveToRelationGroupEnd: isDead is True"), 1);

    // Attaching again (as a later load step may) keeps one handler.
    first->AttachDeathHandler();
    EXPECT_EQ(first->OnDead.listenerCount(), 1);
}
