#pragma once
// The one skill of a card: when the card is played it raises or lowers the power shown on one card, one
// column or a whole side of the battle grid, optionally only while a count of cards on the field holds.
#include <functional>
#include <string>
#include <vector>

#include "config/tables/CardEnums.h"
#include "game/items/ItemLogic.h"

namespace Halvoran::Config {
struct CardSkillItemData;
}  // namespace Halvoran::Config

namespace Halvoran {

using Config::CardEffectScope;
using Config::CardEffectTarget;

class CardLogic;

// What a skill uses of a battle grid slot: its card, the power it shows and its buff effect. The small
// card implements it; the shown value is stored clamped at 0 and rounded up.
class ICardSlotView {
public:
    virtual ~ICardSlotView() = default;
    virtual CardLogic* SlotCard() const = 0;
    virtual float ViewPowerValue() const = 0;
    virtual void SetViewPowerValue(float value) = 0;
    // effectScope 0 one card, 1 all, 2 column.
    virtual void ShowBuffEffect(int effectScope, bool isReinforce) = 0;
};

// A side of the battle: two rows of three slots (a slot may be null).
using CardGrid = std::vector<std::vector<ICardSlotView*>>;

class CardSkillLogic : public ItemLogic {
public:
    int32_t SkillId() const { return skillId; }
    CardEffectScope EffectScope() const { return effectScope; }
    CardEffectTarget EffectTarget() const { return effectTarget; }
    float EffectValue() const { return effectValue; }
    float AdditionValue() const { return additionValue; }
    bool HasSpTakeEffectCondition() const { return hasSpTakeEffectCondition; }
    const std::string& SkillName() const { return skillName; }

    // Fills the skill from its row; the shown name is drawn once among the row's name and vice names.
    void Init(const Config::CardSkillItemData& data);
    // Whether the skill's first special condition holds for the counts of cards on the field.
    bool JudgeSatisfySpCondition(const std::vector<ICardSlotView*>& selfOnBattleCards,
                                 const std::vector<ICardSlotView*>& enemyOnBattleCards, bool isPlayer) const;
    // Applies the skill where the skill itself chooses the place. The weakening of a whole side is told
    // through onAllWeaken (true when the weakened cards are the player's).
    void TakeEffect(const CardGrid& selfCardArray, const CardGrid& enemyCardArray, bool isPlayer, float tmpPV,
                    const std::function<void(bool)>& onAllWeaken = {}) const;
    // Applies the skill at the slot the player chose (row chooseCardId / 3, column chooseCardId % 3).
    void TakeEffectWithChoosedCard(const CardGrid& selfCardArray, const CardGrid& enemyCardArray,
                                   bool isPlayer, float tmpPV, int chooseCardId,
                                   const std::function<void(bool)>& onAllWeaken = {}) const;

    void Serialize(engine::save::Archive& ar) override;

private:
    const CardGrid& ActedOn(const CardGrid& self, const CardGrid& enemy, bool isPlayer) const;
    // Changes one slot; true when the shown value did not fall.
    bool Change(ICardSlotView& slot, float tmpPV, bool& rose) const;
    void ApplyAll(const CardGrid& grid, bool isPlayer, float tmpPV,
                  const std::function<void(bool)>& onAllWeaken) const;
    void ApplyCol(const CardGrid& grid, int col, float tmpPV) const;
    void ApplySingle(ICardSlotView* slot, float tmpPV) const;

    int32_t skillId = 0;
    CardEffectScope effectScope = CardEffectScope::AimCard;
    CardEffectTarget effectTarget = CardEffectTarget::Self;
    float effectValue = 0;
    float additionValue = 0;
    bool hasSpTakeEffectCondition = false;
    std::string skillName;
};

}  // namespace Halvoran
