/*
 * Plays card battles on two grids of six slots, then checks the rules around them: pay, streak
 * display, window rewards and deck building. A battle starts with Setup, which takes the player's
 * deck and the field level; SetAICards or MakeAICards then gives the opponent its cards. A
 * player's turn runs from PlayHand to slot taps that place the card or aim its skill, while an
 * opponent's turn is a pick followed by its application. The win streak is a static counter shared
 * by all battles, so the fixture resets it around each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "config/model/ConfigDataMgr.h"
#include "config/tables/BFLevelConfig.h"
#include "config/tables/CardItemData.h"
#include "config/tables/CardSkillItemData.h"
#include "engine/io/Random.h"
#include "game/cards/CardBattle.h"
#include "game/cards/CardLogic.h"
#include "game/cards/CardSkillLogic.h"
#include "game/cards/DeckChoice.h"
#include "game/core/CardMakerContext.h"
#include "game/core/GeneralInfoLogic.h"
#include "game/player/PlayerCardBattle.h"
#include "game/player/PlayerLogic.h"
#include "game/rewards/RewardLogic.h"
#include "tests/game/character/GenerationTestFixture.h"
#include "tests/game/support/ShippedTables.h"

namespace Halvoran {
namespace {

using Config::CardEffectScope;
using Config::CardEffectTarget;

class CardBattleTest : public GenerationTest {
protected:
    // Built anew for each test with the fixture; tests that need several battles call Setup on it
    // again.
    CardBattle battle;

    void SetUp() override {
        GenerationTest::SetUp();
        CardMakerContext::Install();
        // The streak is static and decides the pay of the next win, so a value left by another
        // test would change the amounts expected here.
        CardBattleFieldState::OnceWinSuccessiveCount = 0;
    }
    void TearDown() override {
        // Cleared again on the way out so that tests of other fixtures do not start with a streak,
        // and before the base fixture is torn down, in the reverse order of SetUp.
        CardBattleFieldState::OnceWinSuccessiveCount = 0;
        GenerationTest::TearDown();
    }

    // A card of a type and power whose skill adds value (+ addition x power) at a scope and target.
    static std::shared_ptr<CardLogic> Card(CardType type, int power,
                                           CardEffectScope scope = CardEffectScope::AimCard,
                                           CardEffectTarget target = CardEffectTarget::Self, float value = 0,
                                           float addition = 0) {
        // The skill row is built by hand rather than read from the shipped tables, so a test knows
        // the exact change. With power 4, value 1 and addition 0.5 each card touched changes by 1
        // + 0.5 x 4 = 3.
        auto skill = std::make_shared<Config::CardSkillItemData>();
        skill->Id = 900;
        skill->Name = "test";
        skill->EffectScope = scope;
        skill->EffectTarget = target;
        skill->EffectValue = value;
        skill->AdditionValue = addition;
        Config::CardItemData data;
        data.Id = 1;
        data.Name = "Lan Yue";
        data.Type = type;
        data.Level = CardLevel::Fan;
        // A card draws its power between these two bounds; equal bounds leave one possible result,
        // which makes the scores below exact.
        data.PowerValue = {power, power};
        data.RoleImagePath = "JueSe1_4";
        // A card needs a skill: Init throws on a template without one, so even a card meant to
        // have no effect gets a row.
        data.CardSkillDatas.push_back(skill);
        auto card = std::make_shared<CardLogic>();
        // The false marks an ordinary card. With true the power would follow the role's level
        // instead of the range set above.
        card->Init(data, false);
        return card;
    }
    // A plain body card: its skill adds 0 to itself, so it needs no aim and placing it finishes
    // the play with the score raised by its power alone.
    static std::shared_ptr<CardLogic> Body(int power) {
        return Card(CardType::TiXiu, power, CardEffectScope::Self, CardEffectTarget::Self, 0);
    }
    // The default of six fills both the opponent's hand and its waiting row, one card for each of
    // its six plays.
    std::vector<std::shared_ptr<CardLogic>> AIBodies(int n = 6) {
        std::vector<std::shared_ptr<CardLogic>> cards;
        for (int i = 0; i < n; ++i) cards.push_back(Body(5));
        return cards;
    }
    // The opponent's whole play, as the form runs it after the reveal.
    void AITurn() {
        // Picking and applying are separate steps; the pick carries the card and the slot, and
        // nothing is on the grid until it is applied.
        CardBattle::AIPlay play = battle.PickAIPlay();
        battle.ApplyAIPlay(play);
    }
};

// Setup spreads the deck over six hand slots: the first three are in the hand, the last three
// wait. Slots past the end of the deck exist too, with a null card.
TEST_F(CardBattleTest, SetUpDealsTheHandAndTheWaitingRow) {
    std::vector<std::shared_ptr<CardLogic>> deck{Body(3), Body(4), Body(5), Body(6)};
    deck[3]->SetIsPlayedValue(true);  // left from an earlier battle
    battle.Setup(deck, BFLevelType::Primary);
    const auto& hand = battle.Hand();
    ASSERT_EQ(hand.size(), 6u);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(hand[i].inHand, i < 3) << i;
    EXPECT_EQ(hand[3].card, deck[3]);
    // Setup clears the played flag; otherwise a card used in one battle would enter the next one
    // as already spent.
    EXPECT_FALSE(deck[3]->IsPlayed());
    EXPECT_EQ(hand[4].card, nullptr);
    EXPECT_EQ(battle.PlayerCardsLeft(), 4);
    const int first = battle.BattleNumber();
    battle.Setup(deck, BFLevelType::Primary);
    // Each Setup starts a new battle with the next number, even with the same deck.
    EXPECT_EQ(battle.BattleNumber(), first + 1);
}

// Follows one body card from hand to grid. Its own skill acts on itself, so the slot tap both
// places it and ends the turn.
TEST_F(CardBattleTest, PlacingABodyCardAndItsOwnSkill) {
    auto card = Card(CardType::TiXiu, 10, CardEffectScope::Self, CardEffectTarget::Self, 5);
    battle.Setup({card}, BFLevelType::SBBattle);
    // TapHand answers with a tip when the card cannot be played, so an empty string means that the
    // tap is accepted.
    EXPECT_TRUE(battle.TapHand(0).empty());
    auto started = battle.PlayHand(0);
    // Starting a body card is half a play: the turn is not spent until a slot is chosen, and until
    // then the play can be cancelled.
    EXPECT_FALSE(started.acted);
    EXPECT_EQ(battle.State(), CardBattle::PlayState::ChoosePlace);
    EXPECT_EQ(battle.PlaceableSlots().size(), 6u);
    EXPECT_TRUE(battle.CancelShown());
    // The play is counted as soon as the card leaves the hand, before it has a place. Cancel has
    // to take this count back.
    EXPECT_EQ(battle.PlayerPlays(), 1);
    EXPECT_EQ(battle.Score(true), 0) << "a card not yet placed does not count";

    auto placed = battle.TapOwnSlot(4);
    EXPECT_TRUE(placed.acted);
    EXPECT_EQ(battle.Grid(true, 4).card, card);
    // Power 10 plus the 5 that the skill adds to its own card.
    EXPECT_FLOAT_EQ(battle.Score(true), 15);
    EXPECT_TRUE(card->IsPlayed());
    EXPECT_TRUE(battle.PlayerHasTiXiuOnBattle());
    EXPECT_EQ(battle.State(), CardBattle::PlayState::None);
    EXPECT_TRUE(battle.Hand()[0].used);
    // The deck holds one card, so slot 3 is empty here; it moves into the hand all the same.
    EXPECT_TRUE(battle.Hand()[3].inHand) << "a waiting slot enters the hand after the play";
}

// A body card with an aimed skill needs two taps, first its own slot and then the target. This
// checks that the taps cannot be taken in the wrong order.
TEST_F(CardBattleTest, WhileABodyCardWaitsForItsPlaceTheOpponentsGridOnlyAnswers) {
    auto card = Card(CardType::TiXiu, 10, CardEffectScope::AimCard, CardEffectTarget::Enemy, -4);
    battle.Setup({card, Body(3)}, BFLevelType::SBBattle);
    battle.SetAICards(AIBodies());
    AITurn();  // one opponent card on its grid
    battle.PlayHand(0);
    // The opponent chooses among the corners at random, so the slot it took has to be looked up.
    int enemySlot = -1;
    for (int i = 0; i < 6; ++i)
        if (battle.Grid(false, i).card) enemySlot = i;
    // Guards the index: with -1 the calls below would read outside the grid.
    ASSERT_GE(enemySlot, 0);
    auto tap = battle.TapEnemySlot(enemySlot);
    EXPECT_FALSE(tap.tip.empty());
    EXPECT_FALSE(tap.acted);
    EXPECT_FALSE(card->IsPlayed()) << "the skill must not fire before the card is placed";
    // The opponent's card still shows its full 5; a skill fired too early would have left 5 - 4 =
    // 1.
    EXPECT_FLOAT_EQ(battle.Grid(false, enemySlot).viewPowerValue, 5);
    EXPECT_EQ(battle.State(), CardBattle::PlayState::ChoosePlace);

    // Placed, the skill then waits for its aim on the opponent's grid.
    auto placed = battle.TapOwnSlot(0);
    // The card stands, but the turn stays open until the skill has its target.
    EXPECT_FALSE(placed.acted);
    EXPECT_EQ(battle.WaitingTarget(), CardEffectTarget::Enemy);
    EXPECT_FALSE(battle.CancelShown()) << "no cancel once the card stands";
    EXPECT_FALSE(battle.TapOwnSlot(0).tip.empty()) << "the wrong side answers with a tip";
    auto aimed = battle.TapEnemySlot(enemySlot);
    EXPECT_TRUE(aimed.acted);
    // The aimed skill takes 4 from the shown 5.
    EXPECT_FLOAT_EQ(battle.Grid(false, enemySlot).viewPowerValue, 1);
    EXPECT_TRUE(battle.TapHand(1).empty()) << "the other card can be played next turn";
}

// Covers the way back from ChoosePlace: the state returns to None, no slot is offered and the hand
// card is free again.
TEST_F(CardBattleTest, CancellingGivesTheCountersBackAndTheCardCanBePlayedAgain) {
    battle.Setup({Body(4)}, BFLevelType::SBBattle);
    battle.PlayHand(0);
    auto cancelled = battle.Cancel();
    EXPECT_FALSE(cancelled.tip.empty());
    // PlayHand had raised the count to 1. If it stayed there, the player would lose one of the six
    // plays without placing a card.
    EXPECT_EQ(battle.PlayerPlays(), 0);
    EXPECT_EQ(battle.State(), CardBattle::PlayState::None);
    EXPECT_TRUE(battle.PlaceableSlots().empty());
    EXPECT_TRUE(battle.TapHand(0).empty());
    battle.PlayHand(0);
    EXPECT_TRUE(battle.TapOwnSlot(1).acted);
    // The cancelled attempt leaves no trace, so the second one counts as play 1 and not 2.
    EXPECT_EQ(battle.PlayerPlays(), 1);
}

// A refusal shows in two ways: TapHand returns a tip at once, while PlayHand can still refuse a
// card for want of targets. Neither may spend a play or change the state.
TEST_F(CardBattleTest, RefusedAndAnsweredTaps) {
    auto spell = Card(CardType::ShuXiu, 2, CardEffectScope::AimCard, CardEffectTarget::Enemy, -3);
    auto wholeSide = Card(CardType::QiXiu, 2, CardEffectScope::All, CardEffectTarget::Enemy, -3);
    battle.Setup({spell, wholeSide, Body(3)}, BFLevelType::SBBattle);
    // A spell before any body card of the player stands.
    EXPECT_FALSE(battle.TapHand(0).empty());
    // Puts a body card down first, so that the refusals that follow come from the opponent's empty
    // grid and not from the player's own.
    battle.PlayHand(2);
    battle.TapOwnSlot(0);
    // The opponent's grid is empty: aimed and whole-side spells are refused, the counters kept.
    const int plays = battle.PlayerPlays();
    auto refused = battle.PlayHand(0);
    EXPECT_FALSE(refused.tip.empty());
    EXPECT_FALSE(refused.acted);
    EXPECT_EQ(battle.PlayerPlays(), plays);
    EXPECT_FALSE(battle.PlayHand(1).tip.empty());
    EXPECT_EQ(battle.PlayerPlays(), plays);
    // A refused spell must not leave the battle waiting for a target that does not exist.
    EXPECT_EQ(battle.State(), CardBattle::PlayState::None);
    // An empty hand slot answers with its tip.
    EXPECT_FALSE(battle.TapHand(4).empty());
}

// Compares two enemy spells: a column skill offers just the slots of columns that hold cards,
// while an aimed one also accepts an empty slot as long as the grid holds some card.
TEST_F(CardBattleTest, SpellsAimedAtAColumnAndAtAnEmptySlot) {
    auto column = Card(CardType::ShuXiu, 0, CardEffectScope::Col, CardEffectTarget::Enemy, -2);
    auto aimed = Card(CardType::ShuXiu, 0, CardEffectScope::AimCard, CardEffectTarget::Enemy, -2);
    battle.Setup({Body(3), column, aimed}, BFLevelType::SBBattle);
    // Gives the opponent its cards, but no opponent turn is run; its grid is filled directly
    // below.
    battle.SetAICards(AIBodies());
    battle.PlayHand(0);
    battle.TapOwnSlot(0);
    // Opponent cards in slots 1 and 4 (column 1 of both rows).
    battle.Grid(false, 1).Place(Body(5));
    // No opponent play runs for this card, so the test marks it as played itself.
    battle.Grid(false, 1).card->SetIsPlayedValue(true);
    battle.Grid(false, 4).Place(Body(5));
    battle.Grid(false, 4).card->SetIsPlayedValue(true);
    battle.BeginPlayerTurn();
    battle.PlayHand(1);
    auto frames = battle.ChoosableSlots(false);
    // Slots are numbered row by row with three in a row, so column 1 is slots 1 and 4. Comparing
    // as sets leaves the order of the frames open.
    EXPECT_EQ(std::set<int>(frames.begin(), frames.end()), (std::set<int>{1, 4}));
    EXPECT_TRUE(battle.TapEnemySlot(4).acted);
    // One tap on slot 4 lowers both cards of the column: (5 - 2) + (5 - 2) = 6.
    EXPECT_FLOAT_EQ(battle.Score(false), 6);
    battle.PlayHand(2);
    EXPECT_TRUE(battle.TapEnemySlot(0).acted) << "an empty slot may be aimed at";
    // Nothing stood in slot 0, so the score stays at 6, yet the spell is spent and the turn
    // passes.
    EXPECT_FLOAT_EQ(battle.Score(false), 6);
    EXPECT_TRUE(aimed->IsPlayed());
}

// A skill whose field condition fails has no effect, but the play still counts. Otherwise a player
// could try the same card again and again until the condition holds.
TEST_F(CardBattleTest, AFailedConditionSpendsTheCardAndPassesTheTurn) {
    ASSERT_TRUE(game_test_support::LoadShippedTables());
    // The shipped skill that needs five cards on the field raises the card itself by 4.
    std::shared_ptr<Config::CardSkillItemData> row;
    // Looks for the row by its properties rather than by a fixed id; the loop stops at the first
    // match.
    for (int id = 1; id <= 15 && !row; ++id) {
        auto r = ConfigDataMgr::GetCardSkillItemDataById(id);
        if (r && r->HasSpTakeEffectCondition && r->EffectScope == CardEffectScope::Self) row = r;
    }
    ASSERT_TRUE(row);
    Config::CardItemData data;
    data.Name = "Lan Yue";
    data.Type = CardType::TiXiu;
    // Both bounds are 7, so a score other than 7 could come only from the skill.
    data.PowerValue = {7, 7};
    data.CardSkillDatas.push_back(row);
    auto card = std::make_shared<CardLogic>();
    card->Init(data, false);
    battle.Setup({card}, BFLevelType::SBBattle);
    battle.PlayHand(0);
    auto placed = battle.TapOwnSlot(2);
    EXPECT_TRUE(placed.acted) << "the turn passes";
    EXPECT_FALSE(placed.tip.empty()) << "with the tip";
    EXPECT_TRUE(card->IsPlayed());
    // A single card stands on the field where five are needed. The bonus of 4 is left out, which
    // keeps the score at 7 instead of 11.
    EXPECT_FLOAT_EQ(battle.Score(true), 7) << "the card counts with its own power";
}

// Runs whole battles to check that they end after six plays of each side, even when the player has
// fewer than six cards. Turns without a card count as plays too.
TEST_F(CardBattleTest, EveryBattleEndsAfterSixPlaysOfEachSide) {
    for (int deckSize : {1, 2, 6}) {
        std::vector<std::shared_ptr<CardLogic>> deck;
        for (int i = 0; i < deckSize; ++i) deck.push_back(Body(2));
        battle.Setup(deck, BFLevelType::SBBattle);
        battle.SetAICards(AIBodies());
        // The deck of two lets the opponent begin and the others the player, so both orders of
        // play are covered.
        bool playerTurn = deckSize != 2;
        int turns = 0;
        // The limit of 40 stops a battle that fails to end; the check for 12 turns then reports it
        // instead of the test hanging.
        while (!battle.NextTurnIsOver() && turns < 40) {
            ++turns;
            if (playerTurn) {
                EXPECT_GE(battle.PlayNumber(true), 1);
                EXPECT_LE(battle.PlayNumber(true), 6);
                // True means that the player has nothing to play and the turn has passed by
                // itself. With a deck of one this happens on five of the six turns.
                if (!battle.BeginPlayerTurn()) {
                    // Takes the first hand slot whose tap gives no tip; used cards and empty slots
                    // answer with one.
                    int hand = -1;
                    for (int i = 0; i < 6 && hand < 0; ++i)
                        if (battle.TapHand(i).empty()) hand = i;
                    ASSERT_GE(hand, 0) << "cards left but none playable";
                    battle.PlayHand(hand);
                    // Any free slot will do, since the bodies have no effect on each other; the
                    // first one offered is taken.
                    ASSERT_TRUE(battle.TapOwnSlot(battle.PlaceableSlots().front()).acted);
                }
            } else {
                AITurn();
            }
            playerTurn = !playerTurn;
        }
        // Six plays of each side, whatever the size of the deck and whoever began.
        EXPECT_EQ(turns, 12) << "deck of " << deckSize;
        EXPECT_TRUE(battle.IsOver());
        // Each card of the player counts 2, so the decks give 2, 4 and 12, while the opponent
        // places six bodies of 5, which gives 30.
        EXPECT_FLOAT_EQ(battle.Score(true), 2.0f * deckSize);
        EXPECT_FLOAT_EQ(battle.Score(false), 30);
    }
}

// The slot choice has an order: a corner first, then the other corner of that column, then the
// other outer column, and the middle column last. A full grid gives -1.
TEST_F(CardBattleTest, TheOpponentFillsCornersColumnByColumnAndNeverReadsAnEmptyList) {
    battle.Setup({Body(1)}, BFLevelType::SBBattle);
    std::set<int> firsts;
    // The choice is random, so it is asked often enough for all four corners to turn up.
    for (int i = 0; i < 40; ++i) firsts.insert(battle.AIGetValidCardSlotIndex());
    EXPECT_EQ(firsts, (std::set<int>{0, 2, 3, 5}));
    battle.Grid(false, 0).Place(Body(1));
    // With slot 0 taken one answer is left, as slot 3 is the other corner of column 0.
    EXPECT_EQ(battle.AIGetValidCardSlotIndex(), 3);
    battle.Grid(false, 3).Place(Body(1));
    // Column 0 is full, so the two corners of column 2 are open and either may come.
    for (int i = 0; i < 10; ++i) {
        const int s = battle.AIGetValidCardSlotIndex();
        EXPECT_TRUE(s == 2 || s == 5) << s;
    }
    battle.Grid(false, 2).Place(Body(1));
    battle.Grid(false, 5).Place(Body(1));
    for (int i = 0; i < 10; ++i) {
        const int s = battle.AIGetValidCardSlotIndex();
        EXPECT_TRUE(s == 1 || s == 4) << s;
    }
    battle.Grid(false, 1).Place(Body(1));
    battle.Grid(false, 4).Place(Body(1));
    // With no free slot the caller gets -1 and must not use it as an index.
    EXPECT_EQ(battle.AIGetValidCardSlotIndex(), -1);
}

// Traces a full run of opponent picks. Body cards go before spells, spells go by their estimate,
// and after each play one waiting card joins the hand.
TEST_F(CardBattleTest, TheOpponentPlaysBodyCardsFirstThenItsBestSpell) {
    battle.Setup({Body(1)}, BFLevelType::SBBattle);
    auto lower = Card(CardType::ShuXiu, 4, CardEffectScope::All, CardEffectTarget::Enemy, -1, 0);
    auto small = Card(CardType::ShuXiu, 4, CardEffectScope::All, CardEffectTarget::Self, 1, 0);
    auto big = Card(CardType::QiXiu, 4, CardEffectScope::All, CardEffectTarget::Self, 1, 0.5f);
    // Hand: lower, small, a body card; waiting: a body card, big, a body card.
    battle.SetAICards({lower, small, Body(5), Body(5), big, Body(5)});
    // With a card given, that very card must be picked. With null any card of the type will do, as
    // the two body cards are alike, but it must come with a slot.
    auto expectPick = [&](const std::shared_ptr<CardLogic>& card, CardType type, const char* what) {
        CardBattle::AIPlay play = battle.PickAIPlay();
        ASSERT_TRUE(play.card) << what;
        if (card) {
            EXPECT_EQ(play.card, card) << what;
        } else {
            EXPECT_EQ(play.card->CurCardtype(), type) << what;
            EXPECT_GE(play.slot, 0) << what;
        }
        battle.ApplyAIPlay(play);
    };
    expectPick(nullptr, CardType::TiXiu, "the body card of the hand first");
    // Three cards dealt plus one that joined: the card just played stays in the list.
    EXPECT_EQ(battle.AIHand().size(), 4u) << "a waiting card joined the hand";
    expectPick(nullptr, CardType::TiXiu, "the body card that joined");
    // Two cards on its grid: small estimates 2, big (4 x 0.5 + 1) x 2 = 6, lower -2.
    EXPECT_FLOAT_EQ(battle.GetCardChangedPowerValue(*small), 2);
    EXPECT_FLOAT_EQ(battle.GetCardChangedPowerValue(*big), 6);
    EXPECT_FLOAT_EQ(battle.GetCardChangedPowerValue(*lower), -2);
    // The second play brought big into the hand, and its 6 beats small's 2.
    expectPick(big, CardType::None, "the spell of the best estimate");
    // The play of big brought in the last body card, which goes ahead of both spells still in
    // hand.
    expectPick(nullptr, CardType::TiXiu, "a body card again once one is in hand");
    expectPick(small, CardType::None, "the better of the two spells left");
    expectPick(lower, CardType::None, "a spell estimated at 0 or less is still played");
    CardBattle::AIPlay none = battle.PickAIPlay();
    EXPECT_EQ(none.card, nullptr) << "nothing left: the turn passes";
    battle.ApplyAIPlay(none);
    // Six cards and one pass: applying an empty play raises the count too.
    EXPECT_EQ(battle.AIPlays(), 7);
}

// Checks the cards that MakeAICards draws for three strengths of opponent, three for the hand and
// three waiting.
TEST_F(CardBattleTest, TheOpponentsCardsFollowItsStrength) {
    ASSERT_TRUE(game_test_support::LoadShippedTables());
    for (BFLevelType level : {BFLevelType::Primary, BFLevelType::High, BFLevelType::SBBattle}) {
        battle.Setup({Body(1)}, level);
        ASSERT_TRUE(battle.MakeAICards());
        ASSERT_EQ(battle.AIHand().size(), 3u);
        ASSERT_EQ(battle.AIReady().size(), 3u);
        // The draw is random, so the test asks for at least one body card anywhere in the hand.
        // Spells alone could not open a battle, as they need a card on the grid.
        bool body = false;
        for (const auto& c : battle.AIHand()) body = body || c->CurCardtype() == CardType::TiXiu;
        EXPECT_TRUE(body) << "the opponent can always open with a body card";
        for (const auto& c : battle.AIHand()) EXPECT_NE(c->CurCardLevel(), CardLevel::You);
    }
}

// Follows the money and the streak through wins, a repeated record, a loss, a draw and a street
// battle. The order of the calls matters, since each pay depends on the wins before it.
TEST_F(CardBattleTest, ResultsPayOnceAndFollowTheStreak) {
    ASSERT_TRUE(game_test_support::LoadShippedTables());
    auto player = MakePlayer(1, 0);
    player->SetMoney(0);
    const int32_t cost = ConfigDataMgr::GetBfLevelItemDataByLevel(BFLevelType::Primary)->Cost;
    // Each call begins a new battle, so its result can be recorded. One card stands on each side,
    // 9 against 5 for a win and 1 against 5 for a loss.
    auto win = [&](bool playerWins) {
        battle.Setup({Body(playerWins ? 9 : 1)}, BFLevelType::Primary);
        battle.Grid(true, 0).Place(Body(playerWins ? 9 : 1));
        battle.Grid(true, 0).card->SetIsPlayedValue(true);
        battle.Grid(false, 0).Place(Body(5));
        battle.Grid(false, 0).card->SetIsPlayedValue(true);
        return battle.RecordResult(player.get(), nullptr);
    };
    // The first win of a streak pays a fifth of the level's cost, and each further win adds
    // another fifth.
    EXPECT_FLOAT_EQ(win(true).pay, cost * 0.2f);
    // A second call for the same battle returns the same result but must not pay again or lengthen
    // the streak.
    EXPECT_FLOAT_EQ(battle.RecordResult(player.get(), nullptr).pay, cost * 0.2f);
    EXPECT_DOUBLE_EQ(player->Money(), cost * 0.2) << "recorded once per battle";
    EXPECT_EQ(CardBattleFieldState::OnceWinSuccessiveCount, 1);
    EXPECT_FLOAT_EQ(win(true).pay, cost * 0.4f);
    EXPECT_EQ(player->SessionSuccessiveCountDic()[BFLevelType::Primary], 2);
    EXPECT_EQ(win(false).outcome, CardBattle::Outcome::Lose);
    // A loss ends the running streak, while the player's best for the window is kept.
    EXPECT_EQ(CardBattleFieldState::OnceWinSuccessiveCount, 0);
    EXPECT_EQ(player->SessionSuccessiveCountDic()[BFLevelType::Primary], 2) << "the window keeps its best";
    // The loss set the streak to 0, so these six wins bring it to 6. The next pay is capped at the
    // full cost.
    for (int i = 0; i < 6; ++i) win(true);
    EXPECT_FLOAT_EQ(win(true).pay, static_cast<float>(cost));

    // A draw records nothing.
    const int before = CardBattleFieldState::OnceWinSuccessiveCount;
    // Neither side has a card on its grid, so it ends 0 to 0.
    battle.Setup({Body(5)}, BFLevelType::Primary);
    EXPECT_EQ(battle.RecordResult(player.get(), nullptr).outcome, CardBattle::Outcome::Draw);
    EXPECT_EQ(CardBattleFieldState::OnceWinSuccessiveCount, before);

    // A street win pays 1000.
    const double money = player->Money();
    battle.Setup({Body(5)}, BFLevelType::SBBattle);
    battle.Grid(true, 0).Place(Body(5));
    battle.Grid(true, 0).card->SetIsPlayedValue(true);
    EXPECT_FLOAT_EQ(battle.RecordResult(player.get(), nullptr).pay, 1000);
    EXPECT_DOUBLE_EQ(player->Money(), money + 1000);
}

// The pay is (wins so far + 1) x 20 percent of the cost and stops at 100 percent: 3 wins give 80
// of 100, while 4 and 9 both give 100.
TEST(BattleFieldRulesTest, PayBarAndLights) {
    struct Case {
        int32_t once;
        float pay;
    } pays[] = {{0, 20}, {1, 40}, {3, 80}, {4, 100}, {9, 100}};
    for (const auto& c : pays) EXPECT_FLOAT_EQ(BattleFieldRules::NextWinPay(100, c.once), c.pay) << c.once;
    // The pay keeps its fraction: a fifth of 33 is 6.6 and is not rounded.
    EXPECT_NEAR(BattleFieldRules::NextWinPay(33, 0), 6.6f, 1e-4);
    struct Bar {
        int32_t streak;
        float fill;
        int lit;
    } bars[] = {{-2, 0, 0}, {0, 0, 0}, {1, 0, 1}, {3, 0.5f, 3}, {5, 1, 5}, {8, 1, 5}};
    // The bar runs from the first reward to the fifth, so its fill is (streak - 1) / 4 kept within
    // 0 and 1: a streak of 3 gives 0.5. The lit rewards are the streak itself, kept within 0 and
    // 5.
    for (const auto& b : bars) {
        EXPECT_FLOAT_EQ(BattleFieldRules::BarFill(b.streak), b.fill) << b.streak;
        EXPECT_EQ(BattleFieldRules::LitRewards(b.streak), b.lit) << b.streak;
    }
}

}  // namespace
}  // namespace Halvoran

namespace Halvoran {
namespace {

// Checks the streak and reward maps that the player keeps for the battle window. No battle is
// played here, and the static streak is left alone.
class CardBattleWindowTest : public GenerationTest {
protected:
    void SetUp() override {
        GenerationTest::SetUp();
        CardMakerContext::Install();
    }
};

// Saves may hold maps that lack some levels. Loading has to fill them, because later code looks up
// each level.
TEST_F(CardBattleWindowTest, OlderMapsAreRepairedOnRead) {
    auto player = MakePlayer(1, 0);
    EXPECT_EQ(player->SessionSuccessiveCountDic().size(), 3u) << "a new life has every level";
    EXPECT_EQ(player->LeftLimitBuyCountDic()[Config::CardPackType::ChaoQunJueLun], 3);
    // A reference into the player, so the edits below change the player's own map.
    auto& session = player->SessionSuccessiveCountDic();
    session.clear();
    session[BFLevelType::Primary] = 4;
    session[BFLevelType::Middle] = 2;
    // Stands in for reading a save: the repair of the session map runs as part of this step.
    player->OnAfterLoad();
    // The size is checked before the lookups, as indexing a map adds a missing key and would hide
    // the gap.
    EXPECT_EQ(player->SessionSuccessiveCountDic().size(), 3u);
    // An incomplete map starts again from 0; the 4 it held is not kept.
    EXPECT_EQ(player->SessionSuccessiveCountDic()[BFLevelType::Primary], 0);
    player->DaySuccessiveCountDic().clear();
    player->CurBFRewardDic().clear();
    player->LeftLimitBuyCountDic().clear();
    PlayerCardBattle::RepairMaps(*player);
    EXPECT_EQ(player->DaySuccessiveCountDic()[BFLevelType::High], 0);
    EXPECT_EQ(player->DaySuccessiveCountDic().size(), 3u);
    EXPECT_EQ(player->CurBFRewardDic().size(), 3u);
    // Uses count because indexing would insert the key. Street battles have no rewards in the
    // window.
    EXPECT_EQ(player->CurBFRewardDic().count(BFLevelType::SBBattle), 0u);
    EXPECT_EQ(player->LeftLimitBuyCountDic()[Config::CardPackType::ChaoQunJueLun], 3);
}

// Starts from a streak of 4 to show that opening the window clears it, then checks the rewards
// drawn for each level and how a best streak is stored.
TEST_F(CardBattleWindowTest, OpeningTheWindowResetsTheStreaksAndDrawsFiveRewardsPerLevel) {
    ASSERT_TRUE(game_test_support::LoadShippedTables());
    auto player = MakePlayer(1, 0);
    player->SessionSuccessiveCountDic()[BFLevelType::Middle] = 4;
    player->SetBFLastTime(0);
    // With both the remaining time and the wait at 0 the window opens: the time goes to 100, the
    // session streaks to 0, and new rewards are drawn.
    player->SetBFCD(0);
    EXPECT_FLOAT_EQ(player->BFLastTime(), 100);
    EXPECT_EQ(player->SessionSuccessiveCountDic()[BFLevelType::Middle], 0);
    for (BFLevelType level : {BFLevelType::Primary, BFLevelType::Middle, BFLevelType::High}) {
        const auto& rewards = player->CurBFRewardDic()[level];
        EXPECT_EQ(rewards.size(), 5u);
        // Only the five-win rewards of the upper levels may be tickets.
        for (std::size_t k = 0; k < rewards.size(); ++k) {
            // Index k is the reward for k + 1 wins in a row, so index 4 is the five-win reward.
            if (level == BFLevelType::Primary || k < 4) {
                EXPECT_NE(rewards[k]->RewardType(), Config::RewardType::CardTicket) << k;
            }
        }
    }
    // The first five-win reward of a day of the upper levels is the pool's ticket.
    EXPECT_EQ(player->CurBFRewardDic()[BFLevelType::High][4]->RewardType(), Config::RewardType::CardTicket);

    PlayerCardBattle::UpdateWinSuccessiveCount(*player, BFLevelType::High, 3);
    // A lower count after a higher one changes nothing: both maps keep the larger value, 3 here.
    PlayerCardBattle::UpdateWinSuccessiveCount(*player, BFLevelType::High, 1);
    EXPECT_EQ(player->SessionSuccessiveCountDic()[BFLevelType::High], 3);
    EXPECT_EQ(player->DaySuccessiveCountDic()[BFLevelType::High], 3);
}

}  // namespace
}  // namespace Halvoran

namespace Halvoran {
namespace {

// Builds on the window fixture for its setup; the cards here matter by their type, and their power
// is fixed at 3.
class DeckChoiceTest : public CardBattleWindowTest {
protected:
    static std::shared_ptr<CardLogic> Of(CardType type) {
        Config::CardItemData data;
        data.Name = "Lan Yue";
        data.Type = type;
        data.PowerValue = {3, 3};
        // The row has no effect set; it is there because a card cannot be made without a skill.
        auto skill = std::make_shared<Config::CardSkillItemData>();
        skill->Id = 900;
        skill->Name = "test";
        data.CardSkillDatas.push_back(skill);
        auto card = std::make_shared<CardLogic>();
        card->Init(data, false);
        return card;
    }
};

// First checks when a deck may start a battle, then that removing cards leaves no gaps.
TEST_F(DeckChoiceTest, ABodyCardLeadsAndTheDeckStaysPacked) {
    // The first three cards are the opening hand, and a body card must be among them. In the
    // four-card deck it comes fourth, so the start is refused. A playable deck of fewer than six
    // asks for confirmation, and six cards start at once.
    struct Case {
        std::vector<CardType> deck;
        DeckChoice::Begin begin;
    } cases[] = {
        {{}, DeckChoice::Begin::Refused},
        {{CardType::ShuXiu, CardType::QiXiu, CardType::QiXiu, CardType::TiXiu}, DeckChoice::Begin::Refused},
        {{CardType::QiXiu, CardType::TiXiu, CardType::ShuXiu}, DeckChoice::Begin::Confirm},
        {std::vector<CardType>(6, CardType::TiXiu), DeckChoice::Begin::Start},
    };
    for (const auto& c : cases) {
        DeckChoice deck;
        for (CardType t : c.deck) EXPECT_TRUE(deck.Add(Of(t)).empty());
        std::string tip;
        EXPECT_EQ(deck.CanBegin(tip), c.begin) << c.deck.size();
        // A tip comes with a refusal alone; the caller handles Confirm and Start by the returned
        // value.
        EXPECT_EQ(tip.empty(), c.begin != DeckChoice::Begin::Refused);
    }
    DeckChoice deck;
    std::vector<std::shared_ptr<CardLogic>> cards;
    for (int i = 0; i < 6; ++i) {
        cards.push_back(Of(CardType::TiXiu));
        deck.Add(cards.back());
    }
    EXPECT_FALSE(deck.Add(Of(CardType::TiXiu)).empty()) << "a seventh card";
    // Takes cards from the middle and from the end. The rest close up in their old order, so cards
    // 0, 2 and 3 end in slots 0 to 2.
    deck.Remove(cards[1]);
    deck.Remove(cards[4]);
    deck.Remove(cards[5]);
    EXPECT_EQ(deck.Cards(), (std::vector<std::shared_ptr<CardLogic>>{cards[0], cards[2], cards[3]}));
    // The slots past the last card are null, not left with a stale card.
    EXPECT_EQ(deck.Slots()[3], nullptr);
    EXPECT_EQ(deck.Count(), 3);
}

}  // namespace
}  // namespace Halvoran
