/*
 * Works out which battle grid and which slots a card skill touches, and changes the power shown
 * there. Init copies a config row into the skill. Both TakeEffect variants first get the grid from
 * ActedOn, which also checks its size, then pick slots by effectScope and pass them to
 * ApplySingle, ApplyAll or ApplyCol. Those three all change power through Change and differ in
 * which slots they skip and how they announce the result. JudgeSatisfySpCondition stands apart:
 * the effect methods do not call it, so the caller has to ask it first.
 */
#include "game/cards/CardSkillLogic.h"

#include <stdexcept>

#include "config/model/ConfigDataMgr.h"
#include "config/tables/CardSkillItemData.h"
#include "engine/io/Random.h"
#include "engine/save/Archive.h"
#include "engine/save/TypeRegistry.h"
#include "game/cards/CardLogic.h"

namespace Halvoran {
namespace {

// The slot numbering in TakeEffectWithChoosedCard and the loops below rest on this 2 by 3 layout.
constexpr int kRows = 2;
constexpr int kCols = 3;

// Guards the unchecked indexing in At. A larger grid passes, but only its first two rows and three
// columns are used; null slots are allowed.
void CheckGrid(const CardGrid& grid) {
    if (grid.size() < static_cast<std::size_t>(kRows))
        throw std::invalid_argument("card grid: fewer than two rows");
    for (const auto& row : grid)
        if (row.size() < static_cast<std::size_t>(kCols))
            throw std::invalid_argument("card grid: a row with fewer than three columns");
}

// Does no bounds check, so the grid must have gone through CheckGrid, which ActedOn takes care of.
ICardSlotView* At(const CardGrid& grid, int row, int col) {
    return grid[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
}

// False for a null slot and for an empty one, so code behind this test may use the slot and its
// card without further checks.
bool IsTiXiu(const ICardSlotView* slot) {
    return slot && slot->SlotCard() && slot->SlotCard()->CurCardtype() == CardType::TiXiu;
}

int CardsIn(const std::vector<ICardSlotView*>& slots) {
    int n = 0;
    for (const ICardSlotView* slot : slots)
        if (slot && slot->SlotCard()) ++n;
    return n;
}

}  // namespace

// Name is put in the list first, so the random pick always has at least one entry to choose from,
// even when the row has no vice names.
void CardSkillLogic::Init(const Config::CardSkillItemData& data) {
    skillId = data.Id;
    std::vector<std::string> names{data.Name};
    for (const auto& vice : data.ViceNames) names.push_back(vice);
    skillName = names[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(names.size())))];
    effectScope = data.EffectScope;
    effectTarget = data.EffectTarget;
    effectValue = data.EffectValue;
    additionValue = data.AdditionValue;
    hasSpTakeEffectCondition = data.HasSpTakeEffectCondition;
}

// The two lists are the player's and the enemy's sides; isPlayer tells who uses the skill and
// swaps them, so "own" is always the user's side. Occupied slots count whatever the card type. The
// row is looked up by skillId, and a missing row throws. A row without conditions is satisfied,
// and only the first condition is tested.
bool CardSkillLogic::JudgeSatisfySpCondition(const std::vector<ICardSlotView*>& selfOnBattleCards,
                                             const std::vector<ICardSlotView*>& enemyOnBattleCards,
                                             bool isPlayer) const {
    const int own = CardsIn(isPlayer ? selfOnBattleCards : enemyOnBattleCards);
    const int other = CardsIn(isPlayer ? enemyOnBattleCards : selfOnBattleCards);
    const int total = own + other;
    std::shared_ptr<Config::CardSkillItemData> row = ConfigDataMgr::GetCardSkillItemDataById(skillId);
    if (!row) throw std::invalid_argument("card skill " + std::to_string(skillId) + " has no skill row");
    if (row->CardSpConditions.empty()) return true;
    const Config::SpEffectTypePart& condition = row->CardSpConditions.front();
    using Config::CardSpConditionType;
    // "More" includes the limit and "Less" excludes it, so the two are exact opposites: with a
    // value of 3, three cards satisfy More and fail Less, and two cards do the reverse.
    switch (condition.SpType) {
        case CardSpConditionType::SelfOnBattleMoreCard:
            return own >= condition.ConditionValue;
        case CardSpConditionType::SelfOnBattleLessCard:
            return own < condition.ConditionValue;
        case CardSpConditionType::EnemyOnBattleMoreCard:
            return other >= condition.ConditionValue;
        case CardSpConditionType::EnemyOnBattleLessCard:
            return other < condition.ConditionValue;
        case CardSpConditionType::AllOnBattleMoreCard:
            return total >= condition.ConditionValue;
        case CardSpConditionType::AllOnBattleLessCard:
            return total < condition.ConditionValue;
    }
    return false;
}

// Picks the grid from user and target together. A player's skill aimed at Self gets the first
// grid, and so does an enemy's skill aimed at the other side; the two remaining cases get the
// second. The result refers to the caller's grid, which must outlive its use.
const CardGrid& CardSkillLogic::ActedOn(const CardGrid& self, const CardGrid& enemy, bool isPlayer) const {
    const bool own = effectTarget == CardEffectTarget::Self;
    const CardGrid& grid = own == isPlayer ? self : enemy;
    CheckGrid(grid);
    return grid;
}

// The new value is read back instead of computed, because the slot clamps and rounds what it
// stores. From 5, with effectValue 2, additionValue 0.5 and tmpPV 3, the sum 8.5 is stored as 9. A
// slot already at 0 that is weakened stays at 0: rose is false, yet the result is true as nothing
// fell.
bool CardSkillLogic::Change(ICardSlotView& slot, float tmpPV, bool& rose) const {
    const float old = slot.ViewPowerValue();
    slot.SetViewPowerValue(old + effectValue + additionValue * tmpPV);
    const float now = slot.ViewPowerValue();
    rose = now > old;
    return now >= old;
}

// Accepts null, which lets callers pass a fallback slot unchecked. Unlike the column and
// whole-side variants, it does not filter by card type.
void CardSkillLogic::ApplySingle(ICardSlotView* slot, float tmpPV) const {
    if (!slot) return;
    bool rose = false;
    const bool kept = Change(*slot, tmpPV, rose);
    slot->ShowBuffEffect(0, kept);
}

void CardSkillLogic::ApplyAll(const CardGrid& grid, bool isPlayer, float tmpPV,
                              const std::function<void(bool)>& onAllWeaken) const {
    // True exactly when the grid being changed is the player's: the player targets their own side,
    // or the enemy targets the opposite one.
    const bool playersWeakened = (isPlayer && effectTarget == CardEffectTarget::Self) ||
                                 (!isPlayer && effectTarget != CardEffectTarget::Self);
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kCols; ++c) {
            ICardSlotView* slot = At(grid, r, c);
            if (!IsTiXiu(slot)) continue;
            bool rose = false;
            Change(*slot, tmpPV, rose);
            // A card that rose shows its own effect; one that fell or stayed equal is reported
            // through the callback instead. The callback runs once per such card, so it must cope
            // with several calls for one skill.
            if (rose)
                slot->ShowBuffEffect(1, true);
            else if (onAllWeaken)
                onAllWeaken(playersWeakened);
        }
}

// The column is not checked here; the callers pass 0 to 2.
void CardSkillLogic::ApplyCol(const CardGrid& grid, int col, float tmpPV) const {
    for (int r = 0; r < kRows; ++r) {
        ICardSlotView* slot = At(grid, r, col);
        if (!IsTiXiu(slot)) continue;
        bool rose = false;
        const bool kept = Change(*slot, tmpPV, rose);
        slot->ShowBuffEffect(2, kept);
    }
}

void CardSkillLogic::TakeEffect(const CardGrid& selfCardArray, const CardGrid& enemyCardArray, bool isPlayer,
                                float tmpPV, const std::function<void(bool)>& onAllWeaken) const {
    const CardGrid& grid = ActedOn(selfCardArray, enemyCardArray, isPlayer);
    switch (effectScope) {
        case CardEffectScope::AimCard: {
            ICardSlotView* best = nullptr;
            float bestValue = 0;
            for (int r = 0; r < kRows; ++r)
                for (int c = 0; c < kCols; ++c) {
                    ICardSlotView* slot = At(grid, r, c);
                    if (!IsTiXiu(slot)) continue;
                    const float value = slot->SlotCard()->PowerValue();
                    // Compares the card's own power, not the value shown in the slot. The strict
                    // test keeps the first card in row order on a tie, and a card with power 0 is
                    // never chosen.
                    if (value > bestValue) {
                        best = slot;
                        bestValue = value;
                    }
                }
            // With no candidate the top left slot is used, and if that is null nothing happens.
            ApplySingle(best ? best : At(grid, 0, 0), tmpPV);
            break;
        }
        case CardEffectScope::All:
            ApplyAll(grid, isPlayer, tmpPV, onAllWeaken);
            break;
        case CardEffectScope::Col: {
            const float change = effectValue + additionValue * tmpPV;
            int chosen = 0;
            float bestSum = 0;
            for (int c = 0; c < kCols; ++c) {
                int count = 0;
                for (int r = 0; r < kRows; ++r)
                    if (IsTiXiu(At(grid, r, c))) ++count;
                // Each TiXiu card gets the same change, so the sum is just the card count times
                // that change. With a change of 3 and counts 1, 2 and 2 the sums are 3, 6 and 6,
                // and the strict test keeps the middle column.
                const float sum = static_cast<float>(count) * change;
                if (sum > bestSum) {
                    bestSum = sum;
                    chosen = c;
                }
            }
            ApplyCol(grid, chosen, tmpPV);
            break;
        }
        case CardEffectScope::Self: {
            ICardSlotView* own = nullptr;
            for (int r = 0; r < kRows; ++r)
                for (int c = 0; c < kCols; ++c) {
                    ICardSlotView* slot = At(grid, r, c);
                    // Finds the user's slot by object identity, since two cards may carry skills
                    // with the same id.
                    if (slot && slot->SlotCard() && slot->SlotCard()->CardSkill().get() == this) own = slot;
                }
            ApplySingle(own ? own : At(grid, 0, 0), tmpPV);
            break;
        }
    }
}

// The slot number counts along the rows from 0 to 5: 4 gives row 1, column 1. Anything outside
// throws, even for the All scope, which does not use the number. AimCard and Self behave alike
// here because the place is already given.
void CardSkillLogic::TakeEffectWithChoosedCard(const CardGrid& selfCardArray, const CardGrid& enemyCardArray,
                                               bool isPlayer, float tmpPV, int chooseCardId,
                                               const std::function<void(bool)>& onAllWeaken) const {
    const CardGrid& grid = ActedOn(selfCardArray, enemyCardArray, isPlayer);
    if (chooseCardId < 0 || chooseCardId >= kRows * kCols)
        throw std::invalid_argument("card grid: no slot " + std::to_string(chooseCardId));
    switch (effectScope) {
        case CardEffectScope::AimCard:
        case CardEffectScope::Self:
            ApplySingle(At(grid, chooseCardId / kCols, chooseCardId % kCols), tmpPV);
            break;
        case CardEffectScope::All:
            ApplyAll(grid, isPlayer, tmpPV, onAllWeaken);
            break;
        case CardEffectScope::Col:
            ApplyCol(grid, chooseCardId % kCols, tmpPV);
            break;
    }
}

// The strings are the field keys in the archive, so renaming one cuts the link to data saved under
// the old key. skillName is stored because it was drawn at random and could not be derived again
// from skillId.
void CardSkillLogic::Serialize(engine::save::Archive& ar) {
    ItemLogic::Serialize(ar);
    ar.Field("skillId", skillId);
    ar.Field("effectScope", effectScope);
    ar.Field("effectTarget", effectTarget);
    ar.Field("effectValue", effectValue);
    ar.Field("additionValue", additionValue);
    ar.Field("hasSpTakeEffectCondition", hasSpTakeEffectCondition);
    ar.Field("skillName", skillName);
}

}  // namespace Halvoran

ENGINE_SAVE_REGISTER(Halvoran::CardSkillLogic, "CardSkillLogic")
