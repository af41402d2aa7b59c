#pragma once
// The rules of one card battle, apart from its form: both grids, the player's hand with its waiting row,
// the play counters, the player's play (place a body card, aim a skill, cancel), the opponent's cards and
// choices, the scores and the record of the result. The form shows this state and times its steps; every
// step here is immediate, so a battle can be played and checked without a screen.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "config/tables/CardEnums.h"
#include "game/cards/CardSkillLogic.h"

namespace Halvoran {

using Config::AILevelType;
using Config::BFLevelType;

class CardLogic;
class CharacterLogic;
class PlayerLogic;

// What the battle field's screens share while the program runs.
struct CardBattleFieldState {
    // The level of the coming battle (SBBattle for a street battle).
    static inline BFLevelType ChoosedBFLevelType = BFLevelType::SBBattle;
    // Wins in a row in the current visit of a level.
    static inline int32_t OnceWinSuccessiveCount = 0;
    static inline bool IsInCardBattleField = false;
};

// A slot of a battle grid: the card placed there and the power it shows.
class BattleSlot : public ICardSlotView {
public:
    std::shared_ptr<CardLogic> card;
    float viewPowerValue = 0;
    // Counted each time a skill changes the slot (the view plays its change then).
    int changes = 0;

    CardLogic* SlotCard() const override { return card.get(); }
    float ViewPowerValue() const override { return viewPowerValue; }
    void SetViewPowerValue(float value) override;
    void ShowBuffEffect(int, bool) override {}
    void Place(std::shared_ptr<CardLogic> c);
};

// A slot of the player's hand or waiting row (the six of the deck, in deck order).
struct HandSlot {
    std::shared_ptr<CardLogic> card;
    bool inHand = false;  // false: still in the waiting row
    bool used = false;    // played: the slot is hidden
};

// What the battle field's level pays and shows: shared by the battle field form and the battle.
struct BattleFieldRules {
    // The money the next win of a visit pays: 20 % of the cost per win in a row, at most the cost.
    static float NextWinPay(int32_t cost, int32_t onceWinSuccessiveCount);
    // The streak bar's fill, 0 for a streak of 1 or less, 1 from 5 on.
    static float BarFill(int32_t streak);
    // How many of the five rewards a streak lights.
    static int LitRewards(int32_t streak);
};

class CardBattle {
public:
    static constexpr int kSlots = 6;
    static constexpr int kPlaysPerSide = 6;
    static constexpr int kHandSize = 3;

    // Where the player's play stands.
    enum class PlayState { None, ChoosePlace, WaitTarget };

    // The answer to a tap or a step: a tip to show (empty for none) and whether the play acted (the turn
    // then passes to the opponent).
    struct Answer {
        std::string tip;
        bool acted = false;
        bool changed = false;  // the state moved on (a refused tap changes nothing)
    };

    // The opponent's pick for its play.
    struct AIPlay {
        std::shared_ptr<CardLogic> card;
        int slot = -1;  // the grid slot of a body card, -1 for a spell
        bool canTakeEffect = true;
    };

    enum class Outcome { Win, Lose, Draw };
    struct Result {
        Outcome outcome = Outcome::Draw;
        float pay = 0;
        std::shared_ptr<CardLogic> wonCard;
        std::string tip;
    };

    // A new battle: everything of the last one goes; the battle's number grows.
    void Setup(std::vector<std::shared_ptr<CardLogic>> deck, BFLevelType level);
    int BattleNumber() const { return battleNumber_; }
    BFLevelType Level() const { return level_; }
    // The opponent's six cards from the tables for the battle's level; false, logged, when they cannot
    // be made (the battle then closes).
    bool MakeAICards();
    // The opponent's cards as given (tests, and MakeAICards' last step).
    void SetAICards(std::vector<std::shared_ptr<CardLogic>> cards);

    // Turns. NextTurn counts a passed turn of a player without cards; true when the battle is over.
    bool IsOver() const { return isBattleOver_; }
    bool NextTurnIsOver();
    // The number the turn notice shows, 1 to 6.
    int PlayNumber(bool playerTurn) const;
    // The deck's cards not yet played; -1 for an empty deck.
    int PlayerCardsLeft() const;
    // At the start of the player's turn: the waiting cards that entered become playable; with no card left
    // the turn is passed (true).
    bool BeginPlayerTurn();
    int PlayerPlays() const { return playerPlayCardCount_; }
    int AIPlays() const { return aiPlayCardCount_; }

    // The player's play.
    PlayState State() const { return state_; }
    CardEffectTarget WaitingTarget() const { return waitingTarget_; }
    int ChosenHand() const { return chosenHand_; }
    bool PlayerHasTiXiuOnBattle() const { return playerHasTiXiu_; }
    bool CancelShown() const { return cancelShown_; }
    // A tap on a hand slot: empty when the card may be looked at to be played, else the tip.
    std::string TapHand(int handIndex) const;
    // The confirm of a hand card: starts its play.
    Answer PlayHand(int handIndex);
    // Taps on the grids.
    Answer TapOwnSlot(int slot);
    Answer TapEnemySlot(int slot);
    Answer Cancel();
    // Slots the player may tap now (placing marks and choosable frames).
    std::vector<int> PlaceableSlots() const;
    std::vector<int> ChoosableSlots(bool playerSide) const;

    // The opponent's play: the counters grow at the pick; ApplyAIPlay places and lets the skill act.
    AIPlay PickAIPlay();
    std::string ApplyAIPlay(const AIPlay& play);
    // Placement rule and the estimate of a spell.
    int AIGetValidCardSlotIndex() const;
    float GetCardChangedPowerValue(const CardLogic& card) const;

    float Score(bool player) const;
    // The opponent's name, for its tips.
    void SetAIName(std::string name) { aiName_ = std::move(name); }
    // Counts the end, pays and records it; once per battle (a second call answers the first result). A
    // street win may add a card of the opponent to the collection.
    const Result& RecordResult(PlayerLogic* player, const CharacterLogic* ai);
    bool ResultRecorded() const { return resultRecorded_; }

    const std::vector<HandSlot>& Hand() const { return hand_; }
    BattleSlot& Grid(bool player, int slot) { return (player ? selfGrid_ : aiGrid_)[slot]; }
    const BattleSlot& Grid(bool player, int slot) const { return (player ? selfGrid_ : aiGrid_)[slot]; }
    const std::vector<std::shared_ptr<CardLogic>>& AIHand() const { return aiCards_; }
    const std::vector<std::shared_ptr<CardLogic>>& AIReady() const { return aiReadyCards_; }
    // Whole-side weakenings requested by the last skill (player side true).
    const std::vector<bool>& Weakenings() const { return weakenings_; }

private:
    CardGrid Array(bool player);
    std::vector<ICardSlotView*> Slots(bool player);
    std::string ActSkill(const CardLogic& card, bool isPlayer, int chosenSlot);
    std::string FailTip(const CardLogic& card, bool isPlayer) const;
    void UseChosenHand();
    void NextReadyCard();
    Answer Refuse(const char* key);
    int CardsOn(bool player) const;

    int battleNumber_ = 0;
    BFLevelType level_ = BFLevelType::SBBattle;
    std::vector<std::shared_ptr<CardLogic>> deck_;
    std::vector<HandSlot> hand_;
    BattleSlot selfGrid_[kSlots];
    BattleSlot aiGrid_[kSlots];
    std::vector<std::shared_ptr<CardLogic>> aiCards_;
    std::vector<std::shared_ptr<CardLogic>> aiReadyCards_;
    int totalPlayCardCount_ = 0;
    int playerPlayCardCount_ = 0;
    int aiPlayCardCount_ = 0;
    bool isBattleOver_ = false;
    PlayState state_ = PlayState::None;
    CardEffectTarget waitingTarget_ = CardEffectTarget::None;
    int chosenHand_ = -1;
    int placedSlot_ = -1;
    bool playerHasTiXiu_ = false;
    bool cancelShown_ = false;
    std::vector<bool> weakenings_;
    bool resultRecorded_ = false;
    Result result_;
    std::string aiName_;
};

}  // namespace Halvoran
