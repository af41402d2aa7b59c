/*
 * Runs the rules of a card battle between the player and an AI: hands, two grids of six slots,
 * plays, scores and rewards. Setup comes first, then the opponent's cards are set. A player's play
 * starts in PlayHand and either ends there or waits in state_ for taps on slots; an AI's play is
 * picked by PickAIPlay and carried out by ApplyAIPlay. Both sides' skills go through ActSkill,
 * which works on the grids in place. RecordResult compares the scores and pays once per Setup.
 */
#include "game/cards/CardBattle.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "config/model/ConfigDataMgr.h"
#include "config/tables/BFLevelConfig.h"
#include "config/tables/CardItemData.h"
#include "engine/core/Log.h"
#include "engine/io/Random.h"
#include "game/cards/CardLogic.h"
#include "game/character/CharacterLogic.h"
#include "game/common/GameText.h"
#include "game/core/GameMgr.h"
#include "game/core/GeneralInfoLogic.h"
#include "game/items/ItemEnum.h"
#include "game/player/PlayerCardBattle.h"
#include "game/player/PlayerLogic.h"

namespace Halvoran {
namespace {

// These are lookup keys, not texts. Most go through Tip; kAIFailKey and kLevelWinKey go through
// GameText::Format, which also takes their arguments.
constexpr const char* kGridFullKey = "[CardBattlePanelLogic.b68022441519a594c4a8bf32962dab2a]";
constexpr const char* kEnemyEmptyKey = "[CardBattlePanelLogic.32678f8b01422fcccf4c64eca96bdf64]";
constexpr const char* kNoOwnCardKey = "[CardBattlePanelLogic.d6b8ff85c2abac56b44e48024a6334c9]";
constexpr const char* kNoEnemyCardKey = "[CardBattlePanelLogic.3945fb84f0303e6f98c34be1325902f8]";
constexpr const char* kCancelKey = "[CardBattlePanelLogic.76d010d31edbe518507e78e18b3cde18]";
constexpr const char* kFailKey = "[CardBattlePanelLogic.0903545f27b8bc4fe4383fa5c8542c43]";
constexpr const char* kAIFailKey = "[CardBattlePanelLogic.8d869366c6e6afdb1f5314a1a031cd17]";
constexpr const char* kStreetWinKey = "[CardBattlePanelLogic.7896a45d719fd6d90e4ee15717409827]";
constexpr const char* kLevelWinKey = "[CardBattlePanelLogic.2a3da0363df82dc75da0447ac10cc12f]";
constexpr const char* kPickTargetKey = "[MiniCardSlotUI.5a981529a75def2763c8ab7c234f05d4]";
constexpr const char* kWrongSideEnemyKey = "[MiniCardSlotUI.75ff5809e1def915c565e5973669af18]";
constexpr const char* kWaitPlaceOnCardKey = "[MiniCardSlotUI.7b01f574c6e47208300fcbfa5c5db0e5]";
constexpr const char* kWrongSideSelfKey = "[MiniCardSlotUI.81f4c5c5f723f0069e1bfbc7d30fa71c]";
constexpr const char* kTargetWaitsKey = "[MiniCardSlotUI.88f7029f7eb8996f42ec68833dbc6efb]";
constexpr const char* kNeedTiXiuKey = "[MiniCardSlotUI.13bc532d832ec9b2eb66e6ab67e17951]";
constexpr const char* kEmptyHandKey = "[MiniCardSlotUI.b045bb2319d409fb0c81a00785c3859b]";

constexpr int kStreetWinMoney = 1000;
// The six slots form two rows of three: slot i lies in row i / 3 and column i % 3, so slot 4 is
// the middle of the second row and slots 1 and 4 share a column.
constexpr int kCols = 3;

// Null gives false, so callers may pass the card of an empty slot unchecked.
bool IsTiXiu(const CardLogic* card) {
    return card && card->CurCardtype() == CardType::TiXiu;
}

std::string Tip(const char* key) {
    return GameText::GS(key);
}

}  // namespace

void BattleSlot::SetViewPowerValue(float value) {
    // The shown power is a whole number, rounded up and not below 0: 12.3 becomes 13 and -4
    // becomes 0.
    const float now = std::max(0.0f, std::ceil(value));
    // Counts real changes only; setting 12.7 after 12.3 shows 13 both times and adds nothing.
    if (now != viewPowerValue) ++changes;
    viewPowerValue = now;
}

// Writes the power directly, so putting a card down or clearing the slot doesn't count as a
// change.
void BattleSlot::Place(std::shared_ptr<CardLogic> c) {
    card = std::move(c);
    viewPowerValue = card ? card->PowerValue() : 0;
}

// Pays a fifth of the cost for each win in the row, this one included, up to the full cost. With a
// cost of 500, a count of 0 pays 100, 2 pays 300, and 4 or more pays 500.
float BattleFieldRules::NextWinPay(int32_t cost, int32_t onceWinSuccessiveCount) {
    const float c = static_cast<float>(cost);
    return std::min(c * 0.2f * static_cast<float>(onceWinSuccessiveCount + 1), c);
}

// The first win leaves the bar empty and each further one adds a quarter: a streak of 3 gives 0.5,
// and 5 or more gives 1. The clamp also turns a streak of 0, which would be -0.25, into 0.
float BattleFieldRules::BarFill(int32_t streak) {
    return std::clamp(static_cast<float>(streak - 1) * 0.25f, 0.0f, 1.0f);
}

int BattleFieldRules::LitRewards(int32_t streak) {
    return std::clamp(streak, 0, 5);
}

// Brings every part of the battle back to its start, so one object can serve several battles. The
// deck's card objects are shared with the caller, and their played marks are cleared here.
void CardBattle::Setup(std::vector<std::shared_ptr<CardLogic>> deck, BFLevelType level) {
    ++battleNumber_;
    level_ = level;
    deck_ = std::move(deck);
    hand_.assign(kSlots, HandSlot{});
    for (int i = 0; i < kSlots; ++i) {
        // The first kHandSize slots are open to play; the others form the waiting row that
        // NextReadyCard opens one by one.
        hand_[i].inHand = i < kHandSize;
        // A short deck or a null entry leaves the slot without a card, which TapHand refuses.
        if (i < static_cast<int>(deck_.size()) && deck_[i]) {
            hand_[i].card = deck_[i];
            deck_[i]->SetIsPlayedValue(false);
        }
    }
    for (int i = 0; i < kSlots; ++i) {
        selfGrid_[i] = BattleSlot{};
        aiGrid_[i] = BattleSlot{};
    }
    aiCards_.clear();
    aiReadyCards_.clear();
    totalPlayCardCount_ = playerPlayCardCount_ = aiPlayCardCount_ = 0;
    isBattleOver_ = false;
    state_ = PlayState::None;
    waitingTarget_ = CardEffectTarget::None;
    // -1 means that no hand card is chosen and no slot was filled.
    chosenHand_ = placedSlot_ = -1;
    playerHasTiXiu_ = cancelShown_ = false;
    weakenings_.clear();
    // Opens RecordResult for this battle; without it the previous result would be returned again.
    resultRecorded_ = false;
    result_ = Result{};
}

// Draws a strength, from it the number of sure Xian cards, and then the cards. A missing table or
// card throws, is logged and gives false. SetAICards comes last, so a failure leaves no half-made
// hand.
bool CardBattle::MakeAICards() {
    try {
        const Config::BFLevelConfig* table = ConfigDataMgr::GetBFLevelConfig().get();
        if (!table) throw std::runtime_error("BFLevelConfig: not loaded");
        const std::vector<Config::AILevelItemData>* rows = nullptr;
        if (level_ == BFLevelType::SBBattle) {
            rows = &table->SBLevelDatas;
        } else {
            Config::BFLevelItemData* row = ConfigDataMgr::GetBfLevelItemDataByLevel(level_);
            if (!row) throw std::runtime_error("BFLevelConfig: no level row for the battle");
            rows = &row->AILevelDatas;
        }
        std::vector<float> weights;
        for (const auto& r : *rows) weights.push_back(r.CurAILevelPowerValue);
        // The strength is the picked row's position in its list.
        const int strength = weights.empty() ? 0 : GameMgr::RandValueBaseWeightHelp(weights);
        // The row's position is cast straight to AILevelType, so the rows must stand in the order
        // of that enum.
        auto [low, high] = ConfigDataMgr::GetAIAimLevelXianCardCountRange(static_cast<AILevelType>(strength));
        // The integer Range leaves out its upper end, hence the + 1: bounds of 2 and 4 call
        // Range(2, 5) and give 2, 3 or 4.
        int xian = engine::Random::Range(low, high + 1);
        engine::Log::Debug("AI仙品卡数量为：" + std::to_string(xian));
        auto make = [](CardType type, CardLevel level) {
            auto made = ConfigDataMgr::CreateRandCard(Config::CardPackType::Default, type, true, level);
            if (!made) throw std::runtime_error("the card tables made no card for the opponent");
            auto card = std::make_shared<CardLogic>();
            card->Init(*made, false);
            return card;
        };
        std::vector<std::shared_ptr<CardLogic>> cards;
        for (int i = 0; i < kSlots; ++i) {
            CardLevel level = CardLevel::Xian;
            // The first cards use up the sure Xian ones, and each later card is Xian or Fan with
            // equal chance. The drawn number is therefore a minimum: with 2, the other four cards
            // may still add more.
            if (xian > 0)
                --xian;
            else
                level = engine::Random::Range(0, 2) == 0 ? CardLevel::Fan : CardLevel::Xian;
            cards.push_back(make(CardType::None, level));
        }
        // Makes sure that a TiXiu card is among the first three. The replacement keeps the level
        // of the card it replaces, so the number of Xian cards stays the same.
        if (!IsTiXiu(cards[0].get()) && !IsTiXiu(cards[1].get()) && !IsTiXiu(cards[2].get()))
            cards[0] = make(CardType::TiXiu, cards[0]->CurCardLevel());
        SetAICards(std::move(cards));
        return true;
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("CardBattle: the opponent's cards could not be made: ") + e.what());
        return false;
    }
}

// Splits the cards by position: the first kHandSize can be played at once, and the rest wait until
// ApplyAIPlay moves them over one at a time.
void CardBattle::SetAICards(std::vector<std::shared_ptr<CardLogic>> cards) {
    aiCards_.clear();
    aiReadyCards_.clear();
    for (std::size_t i = 0; i < cards.size(); ++i) {
        if (cards[i]) cards[i]->SetIsPlayedValue(false);
        (i < static_cast<std::size_t>(kHandSize) ? aiCards_ : aiReadyCards_).push_back(cards[i]);
    }
}

bool CardBattle::NextTurnIsOver() {
    if (isBattleOver_) return true;
    // Both sides must have made their plays, and once true the answer sticks until the next Setup.
    isBattleOver_ = aiPlayCardCount_ >= kPlaysPerSide && playerPlayCardCount_ >= kPlaysPerSide;
    return isBattleOver_;
}

// Gives the number of the coming play: 1 before the first, and kPlaysPerSide at most, even after
// the last has been made.
int CardBattle::PlayNumber(bool playerTurn) const {
    return std::clamp((playerTurn ? playerPlayCardCount_ : aiPlayCardCount_) + 1, 1, kPlaysPerSide);
}

int CardBattle::PlayerCardsLeft() const {
    // -1 tells an empty deck from a spent one, which gives 0; BeginPlayerTurn takes 0 as a reason
    // to pass.
    if (deck_.empty()) return -1;
    int left = 0;
    for (const auto& c : deck_)
        if (c && !c->IsPlayed()) ++left;
    return left;
}

// True means that the turn passes without a card. The pass is counted as a play, since
// NextTurnIsOver waits for the player's count to reach its limit.
bool CardBattle::BeginPlayerTurn() {
    if (isBattleOver_) return false;
    // The player's sixth play may be a pass; a deck that is spent passes each turn.
    if (PlayerCardsLeft() == 0 || playerPlayCardCount_ >= kPlaysPerSide) {
        ++playerPlayCardCount_;
        return true;
    }
    return false;
}

// An empty answer lets PlayHand go on; otherwise the text says why the card can't be played. An
// unfinished play is checked first, so a second card can't be started while the first waits for a
// slot.
std::string CardBattle::TapHand(int handIndex) const {
    if (handIndex < 0 || handIndex >= static_cast<int>(hand_.size())) return {};
    const HandSlot& slot = hand_[handIndex];
    if (waitingTarget_ != CardEffectTarget::None || state_ != PlayState::None) return Tip(kTargetWaitsKey);
    if (!slot.card || slot.used || !slot.inHand) return Tip(kEmptyHandKey);
    // Until the player has placed a TiXiu card, other cards are refused.
    if (!playerHasTiXiu_ && !IsTiXiu(slot.card.get())) return Tip(kNeedTiXiuKey);
    return {};
}

// Takes back the two counts that PlayHand has just raised, so it may be called only after them.
// The hand slot isn't marked used, which leaves the card playable.
CardBattle::Answer CardBattle::Refuse(const char* key) {
    --totalPlayCardCount_;
    --playerPlayCardCount_;
    chosenHand_ = -1;
    state_ = PlayState::None;
    waitingTarget_ = CardEffectTarget::None;
    cancelShown_ = false;
    return Answer{Tip(key), false, false};
}

int CardBattle::CardsOn(bool player) const {
    int n = 0;
    for (const BattleSlot& s : player ? selfGrid_ : aiGrid_)
        if (s.card) ++n;
    return n;
}

// Starts a play and finishes it at once if no slot has to be picked. In the answers built here,
// the first flag says that the play is complete and the second that the tap was accepted.
CardBattle::Answer CardBattle::PlayHand(int handIndex) {
    if (isBattleOver_ || !TapHand(handIndex).empty()) return Answer{TapHand(handIndex), false, false};
    const std::shared_ptr<CardLogic>& card = hand_[handIndex].card;
    chosenHand_ = handIndex;
    // Counted before the checks below; Refuse and Cancel undo it.
    ++totalPlayCardCount_;
    ++playerPlayCardCount_;
    const auto& skill = card->CardSkill();
    if (IsTiXiu(card.get())) {
        if (CardsOn(true) >= kSlots) return Refuse(kGridFullKey);
        // The card stays in the hand until TapOwnSlot gets an empty slot. The target is stored
        // already, but the slot taps look at ChoosePlace first, so it has no effect until then.
        state_ = PlayState::ChoosePlace;
        waitingTarget_ = skill ? skill->EffectTarget() : CardEffectTarget::None;
        cancelShown_ = true;
        return Answer{{}, false, true};
    }
    // A spell without a skill has nothing to do: it is spent and the turn passes.
    if (!skill || skill->EffectTarget() == CardEffectTarget::None) {
        card->SetIsPlayedValue(true);
        UseChosenHand();
        return Answer{{}, true, true};
    }
    const bool self = skill->EffectTarget() == CardEffectTarget::Self;
    if (self && CardsOn(true) >= kSlots) return Refuse(kGridFullKey);
    if (!self && CardsOn(false) == 0) return Refuse(kEnemyEmptyKey);
    if (skill->EffectScope() != CardEffectScope::All) {
        // The skill needs an aim: chosenHand_ remembers the card until a tap on a slot supplies
        // it, and Cancel can still take the play back.
        state_ = PlayState::WaitTarget;
        waitingTarget_ = skill->EffectTarget();
        cancelShown_ = true;
        return Answer{{}, false, true};
    }
    if (self && CardsOn(true) == 0) return Refuse(kNoOwnCardKey);
    if (!self && CardsOn(false) == 0) return Refuse(kNoEnemyCardKey);
    // -1 stands for no chosen slot: a skill with scope All works on the whole grid.
    std::string tip = ActSkill(*card, true, -1);
    UseChosenHand();
    return Answer{tip, true, true};
}

// Serves two steps of a play: putting a TiXiu card down, and aiming a skill at one of the player's
// own cards. Placing may complete the play, or lead on to the aiming step when the skill needs a
// target.
CardBattle::Answer CardBattle::TapOwnSlot(int slot) {
    if (slot < 0 || slot >= kSlots || isBattleOver_) return {};
    BattleSlot& s = selfGrid_[slot];
    if (state_ == PlayState::ChoosePlace) {
        if (s.card) return Answer{Tip(kWaitPlaceOnCardKey), false, false};
        const std::shared_ptr<CardLogic> card = hand_[chosenHand_].card;
        s.Place(card);
        // Marked here so that the aiming step, which checks this flag, doesn't spend the same hand
        // slot again.
        hand_[chosenHand_].used = true;
        playerHasTiXiu_ = true;
        // From here the play can't be taken back, even if the skill still waits for its target.
        cancelShown_ = false;
        placedSlot_ = slot;
        const auto& skill = card->CardSkill();
        const CardEffectTarget target = skill ? skill->EffectTarget() : CardEffectTarget::None;
        const CardEffectScope scope = skill ? skill->EffectScope() : CardEffectScope::Self;
        // A body card with no skill or nothing to aim at acts at once: its place is its play.
        if (!skill || target == CardEffectTarget::None ||
            (target == CardEffectTarget::Enemy && scope != CardEffectScope::All && CardsOn(false) == 0)) {
            // ActSkill, which would set this mark, isn't run on this path, and Score leaves out a
            // card without it.
            card->SetIsPlayedValue(true);
            waitingTarget_ = CardEffectTarget::None;
            state_ = PlayState::None;
            NextReadyCard();
            return Answer{{}, true, true};
        }
        if (target == CardEffectTarget::Self &&
            (scope == CardEffectScope::All || scope == CardEffectScope::Self)) {
            // Passes the card's own new slot as the chosen one, so a skill with scope Self has its
            // place to work from.
            std::string tip = ActSkill(*card, true, slot);
            state_ = PlayState::None;
            NextReadyCard();
            return Answer{tip, true, true};
        }
        if (target == CardEffectTarget::Enemy && scope == CardEffectScope::All) {
            std::string tip = ActSkill(*card, true, -1);
            state_ = PlayState::None;
            NextReadyCard();
            return Answer{tip, true, true};
        }
        // What is left needs a tap: one of the player's own cards, or the opponent's grid when it
        // holds a card. Until then the placed card isn't marked as played and adds nothing to
        // Score.
        state_ = PlayState::WaitTarget;
        waitingTarget_ = target;
        return Answer{Tip(kPickTargetKey), false, true};
    }
    if (waitingTarget_ == CardEffectTarget::Enemy) return Answer{Tip(kWrongSideSelfKey), false, false};
    if (state_ == PlayState::WaitTarget && waitingTarget_ == CardEffectTarget::Self && s.card) {
        const std::shared_ptr<CardLogic> card = hand_[chosenHand_].card;
        std::string tip = ActSkill(*card, true, slot);
        // A TiXiu card was marked used when it was placed; a spell is spent here, once its target
        // is known.
        if (!hand_[chosenHand_].used) UseChosenHand();
        state_ = PlayState::None;
        NextReadyCard();
        return Answer{tip, true, true};
    }
    return {};
}

// Aims a waiting skill at the opponent's grid. Taps that don't fit the current step get a hint or
// an empty answer and leave the state alone.
CardBattle::Answer CardBattle::TapEnemySlot(int slot) {
    if (slot < 0 || slot >= kSlots || isBattleOver_) return {};
    // While a body card waits for its place the opponent's grid takes no aim.
    if (state_ == PlayState::ChoosePlace) return Answer{Tip(kWaitPlaceOnCardKey), false, false};
    if (waitingTarget_ == CardEffectTarget::Self) return Answer{Tip(kWrongSideEnemyKey), false, false};
    if (state_ != PlayState::WaitTarget || waitingTarget_ != CardEffectTarget::Enemy) return {};
    const std::shared_ptr<CardLogic> card = hand_[chosenHand_].card;
    std::string tip = ActSkill(*card, true, slot);
    if (!hand_[chosenHand_].used) UseChosenHand();
    state_ = PlayState::None;
    NextReadyCard();
    return Answer{tip, true, true};
}

CardBattle::Answer CardBattle::Cancel() {
    // True from the choice of a card until it is placed or its skill acts, so an effect that has
    // happened can't be undone.
    if (!cancelShown_) return {};
    cancelShown_ = false;
    state_ = PlayState::None;
    waitingTarget_ = CardEffectTarget::None;
    chosenHand_ = -1;
    // Restores the counts from before PlayHand: with 2 plays made, choosing a card gives 3 and
    // Cancel brings back 2.
    --totalPlayCardCount_;
    --playerPlayCardCount_;
    return Answer{Tip(kCancelKey), false, true};
}

std::vector<int> CardBattle::PlaceableSlots() const {
    std::vector<int> out;
    if (state_ != PlayState::ChoosePlace) return out;
    for (int i = 0; i < kSlots; ++i)
        if (!selfGrid_[i].card) out.push_back(i);
    return out;
}

// Lists the slots of one side that fit the current step: empty ones while a card is being placed,
// targets while a skill is aimed, and none for the side that isn't asked for.
std::vector<int> CardBattle::ChoosableSlots(bool playerSide) const {
    std::vector<int> out;
    if (state_ == PlayState::ChoosePlace) return playerSide ? PlaceableSlots() : out;
    if (state_ != PlayState::WaitTarget) return out;
    if ((waitingTarget_ == CardEffectTarget::Self) != playerSide) return out;
    const auto& skill = hand_[chosenHand_].card->CardSkill();
    const BattleSlot* grid = playerSide ? selfGrid_ : aiGrid_;
    for (int i = 0; i < kSlots; ++i) {
        bool on = grid[i].card != nullptr;
        // A column skill may be aimed at an empty slot if the other row of that column holds a
        // card: for slot 1 the partner is (1 + 3) % 6 = 4, for slot 4 it is (4 + 3) % 6 = 1.
        if (skill && skill->EffectScope() == CardEffectScope::Col)
            on = on || grid[(i + kCols) % kSlots].card != nullptr;
        if (on) out.push_back(i);
    }
    return out;
}

// Gives skills the grid as two rows of pointers to the real slots, so what they write changes the
// battle itself. The pointers are good only as long as this object lives.
CardGrid CardBattle::Array(bool player) {
    BattleSlot* grid = player ? selfGrid_ : aiGrid_;
    CardGrid out(2, std::vector<ICardSlotView*>(kCols));
    for (int i = 0; i < kSlots; ++i) out[i / kCols][i % kCols] = &grid[i];
    return out;
}

// The same live slots in one flat row, the shape that the skill's condition check takes.
std::vector<ICardSlotView*> CardBattle::Slots(bool player) {
    BattleSlot* grid = player ? selfGrid_ : aiGrid_;
    std::vector<ICardSlotView*> out;
    for (int i = 0; i < kSlots; ++i) out.push_back(&grid[i]);
    return out;
}

std::string CardBattle::FailTip(const CardLogic& card, bool isPlayer) const {
    if (isPlayer) return Tip(kFailKey);
    return GameText::Format("CardBattlePanel", kAIFailKey,
                            {aiName_, ItemEnum::GetCardTypeName(card.CurCardtype())});
}

// Runs a card's skill for either side and returns a text only when its special condition fails. It
// clears the waiting target but leaves state_ to the caller.
std::string CardBattle::ActSkill(const CardLogic& card, bool isPlayer, int chosenSlot) {
    // Holds the sides reported by the latest skill only, so a reader must take them before the
    // next one acts.
    weakenings_.clear();
    // Set before the condition is judged: a card whose skill fails is spent all the same.
    const_cast<CardLogic&>(card).SetIsPlayedValue(true);
    waitingTarget_ = CardEffectTarget::None;
    const auto& skill = card.CardSkill();
    if (!skill) return {};
    if (skill->HasSpTakeEffectCondition() &&
        !skill->JudgeSatisfySpCondition(Slots(true), Slots(false), isPlayer))
        return FailTip(card, isPlayer);
    auto weaken = [this](bool playerSide) { weakenings_.push_back(playerSide); };
    const CardGrid self = Array(true);
    const CardGrid enemy = Array(false);
    // A negative slot means that none was chosen; otherwise the slot goes to the skill as its aim.
    if (chosenSlot < 0)
        skill->TakeEffect(self, enemy, isPlayer, card.PowerValue(), weaken);
    else
        skill->TakeEffectWithChoosedCard(self, enemy, isPlayer, card.PowerValue(), chosenSlot, weaken);
    return {};
}

void CardBattle::UseChosenHand() {
    if (chosenHand_ < 0) return;
    hand_[chosenHand_].used = true;
    waitingTarget_ = CardEffectTarget::None;
    state_ = PlayState::None;
    cancelShown_ = false;
    NextReadyCard();
}

void CardBattle::NextReadyCard() {
    // One card of the waiting row enters per play (an empty one too); it is played from the next turn.
    for (HandSlot& slot : hand_)
        if (!slot.inHand) {
            slot.inHand = true;
            return;
        }
}

// Chooses the AI's card without touching the grids, so the choice can be shown before ApplyAIPlay
// carries it out. The play is counted even when no card is found and play.card stays null.
CardBattle::AIPlay CardBattle::PickAIPlay() {
    ++aiPlayCardCount_;
    ++totalPlayCardCount_;
    AIPlay play;
    // The first unplayed TiXiu card wins over any other card as long as the AI's grid has room.
    for (const auto& c : aiCards_)
        if (IsTiXiu(c.get()) && !c->IsPlayed() && CardsOn(false) < kSlots) {
            play.card = c;
            play.slot = AIGetValidCardSlotIndex();
            break;
        }
    if (!play.card) {
        // The first candidate is taken even with an estimate of 0, so the AI doesn't pass while it
        // holds a spell. Later ones must be strictly better: estimates of 0, 4 and 4 pick the
        // second card.
        float best = 0;
        for (const auto& c : aiCards_) {
            if (!c || c->IsPlayed() || IsTiXiu(c.get())) continue;
            const float estimate = GetCardChangedPowerValue(*c);
            if (!play.card || estimate > best) {
                if (play.card && estimate <= best) continue;
                play.card = c;
                best = std::max(best, estimate);
            }
        }
    }
    // Judged on the board before the card is placed; ActSkill judges again when the play is
    // applied.
    if (play.card && play.card->CardSkill() && play.card->CardSkill()->HasSpTakeEffectCondition())
        play.canTakeEffect =
            play.card->CardSkill()->JudgeSatisfySpCondition(Slots(true), Slots(false), false);
    return play;
}

std::string CardBattle::ApplyAIPlay(const AIPlay& play) {
    std::string tip;
    if (play.card) {
        // The card goes down before its skill runs, so the skill finds it on the grid. A slot of
        // -1, as for a spell, places nothing.
        if (play.slot >= 0 && play.slot < kSlots) aiGrid_[play.slot].Place(play.card);
        tip = ActSkill(*play.card, false, -1);
        play.card->SetIsPlayedValue(true);
    }
    // One waiting card moves up after each AI turn, also when no card was played. Played cards
    // stay in aiCards_ and are skipped by their mark.
    if (!aiReadyCards_.empty()) {
        aiCards_.push_back(aiReadyCards_.front());
        aiReadyCards_.erase(aiReadyCards_.begin());
    }
    return tip;
}

int CardBattle::AIGetValidCardSlotIndex() const {
    auto empty = [this](int i) { return !aiGrid_[i].card; };
    auto pick = [](const std::vector<int>& from) {
        return from.empty() ? -1 : from[engine::Random::Range(0, static_cast<int>(from.size()))];
    };
    // The four corners: A above C in the left column and B above D in the right one. They are
    // filled before the middle slots 1 and 4.
    constexpr int A = 0, B = 2, C = 3, D = 5;
    if (empty(A) || empty(B) || empty(C) || empty(D)) {
        // Completing a started column comes first. With slot 0 taken the answer is 3; with 0 and 3
        // taken it is 2 or 5 at random.
        if (!empty(A)) {
            if (empty(C)) return C;
            std::vector<int> from;
            for (int s : {B, D})
                if (empty(s)) from.push_back(s);
            return pick(from);
        }
        if (!empty(B)) {
            if (empty(D)) return D;
            std::vector<int> from{A};
            if (empty(C)) from.push_back(C);
            return pick(from);
        }
        // Both upper corners are free here, so a taken lower corner draws the card above it: 3
        // leads to 0, and 5 to 2.
        if (!empty(C)) return A;
        if (!empty(D)) return B;
        return pick({A, B, C, D});
    }
    std::vector<int> from;
    for (int i = 0; i < kSlots; ++i)
        if (empty(i)) from.push_back(i);
    // A full grid leaves no place: the pick says so rather than reading an empty list.
    return pick(from);
}

// Estimates what a spell would bring, counted on the AI's own grid. Power 100, addition 0.5 and
// effect 20 give v = 70. With cards in slots 0, 1 and 3 that makes 70 for AimCard, 210 for All and
// 140 for Col, whose left column holds two cards. Other scopes and cards without a skill give 0.
float CardBattle::GetCardChangedPowerValue(const CardLogic& card) const {
    const auto& skill = card.CardSkill();
    if (!skill) return 0;
    const float v = card.PowerValue() * skill->AdditionValue() + skill->EffectValue();
    const int cards = CardsOn(false);
    switch (skill->EffectScope()) {
        case CardEffectScope::AimCard:
            return cards > 0 && v > 0 ? v : 0;
        case CardEffectScope::All:
            return v * static_cast<float>(cards);
        case CardEffectScope::Col: {
            float best = 0;
            for (int c = 0; c < kCols; ++c) {
                const int n = (aiGrid_[c].card ? 1 : 0) + (aiGrid_[c + kCols].card ? 1 : 0);
                best = std::max(best, v * static_cast<float>(n));
            }
            return best;
        }
        default:
            return 0;
    }
}

// Adds the shown, rounded-up power rather than the card's own, so changes made by skills count.
// Cards that aren't TiXiu or aren't marked as played are left out.
float CardBattle::Score(bool player) const {
    float sum = 0;
    for (const BattleSlot& s : player ? selfGrid_ : aiGrid_)
        if (IsTiXiu(s.card.get()) && s.card->IsPlayed()) sum += s.viewPowerValue;
    return sum;
}

const CardBattle::Result& CardBattle::RecordResult(PlayerLogic* player, const CharacterLogic* ai) {
    // Later calls return the stored result, so money, card and streak aren't given twice.
    if (resultRecorded_) return result_;
    resultRecorded_ = true;
    // A reference to state shared between battles: raising or clearing it below carries over to
    // the next one.
    int32_t& onceWinSuccessiveCount = CardBattleFieldState::OnceWinSuccessiveCount;
    const float mine = Score(true);
    const float theirs = Score(false);
    result_.outcome = mine > theirs ? Outcome::Win : mine < theirs ? Outcome::Lose : Outcome::Draw;
    // A draw pays nothing and leaves the streak as it was.
    if (result_.outcome == Outcome::Draw || !player) return result_;
    // This level has a fixed prize and doesn't touch the streak, whether won or lost.
    if (level_ == BFLevelType::SBBattle) {
        if (result_.outcome != Outcome::Win) return result_;
        result_.pay = kStreetWinMoney;
        player->SetMoney(player->Money() + kStreetWinMoney);
        // Three street wins in ten bring a card of the beaten opponent.
        if (ai && engine::Random::Range(0, 10) <= 2) {
            result_.wonCard = MakeRoleCard(*ai);
            // MakeRoleCard may give no card; the money stays won in that case.
            if (result_.wonCard) GeneralInfoLogic::Instance()->AddCard(result_.wonCard);
        }
        result_.tip = Tip(kStreetWinKey);
        return result_;
    }
    Config::BFLevelItemData* row = ConfigDataMgr::GetBfLevelItemDataByLevel(level_);
    if (!row) {
        engine::Log::Error("CardBattle: no battle-field level row for the battle's level; nothing is paid");
        return result_;
    }
    if (result_.outcome == Outcome::Win) {
        // The pay must be worked out before the count goes up, because NextWinPay adds this win
        // itself. For a third win in a row at a cost of 500 the count is 2, the pay is 300, and 3
        // is then stored.
        result_.pay = BattleFieldRules::NextWinPay(row->Cost, onceWinSuccessiveCount);
        ++onceWinSuccessiveCount;
        player->SetMoney(player->Money() + result_.pay);
        result_.tip = GameText::Format("CardBattlePanel", kLevelWinKey, {result_.pay});
        PlayerCardBattle::UpdateWinSuccessiveCount(*player, level_, onceWinSuccessiveCount);
    } else {
        // A loss costs no money here but ends the streak, so the next win pays a fifth of the cost
        // again.
        onceWinSuccessiveCount = 0;
    }
    return result_;
}

}  // namespace Halvoran
