#pragma once
// A herb, a bag item that ages: its age in years (curLv) sets its quality by the herb quality ladder, the
// quality picks what using it grants, and at the age cap of its quality only a lucky roll lifts it
// further. It grows in the home's plots and the sect's herb spot and is saved whole with the player.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Signal.h"
#include "game/items/HasSameAttrItemLogic.h"

namespace Halvoran::Config {
struct HerbData;
enum class ElementType : int;
}  // namespace Halvoran::Config

namespace Halvoran {

class BuffLogic;
class CharacterLogic;

class HerbLogic : public HasSameAttrItemLogic {
public:
    HerbLogic();

    float CurLv() const { return curLv; }
    // Below quality Red the age stops at the cap; never below 1. Raises OnLv with what is stored.
    void SetCurLv(float value);
    std::vector<Config::ElementType>& Eles() { return eles; }
    void SetEles(std::vector<Config::ElementType> value) { eles = std::move(value); }
    std::vector<std::shared_ptr<BuffLogic>>& Buffs() { return buffs; }
    void SetBuffs(std::vector<std::shared_ptr<BuffLogic>> value) { buffs = std::move(value); }
    float UpgradeLimit() const { return upgradeLimit; }
    void SetUpgradeLimit(float value) { upgradeLimit = value; }
    float UpgradeRate() const { return upgradeRate; }
    // At most 0.1.
    void SetUpgradeRate(float value);
    bool IsLimit() const { return isLimit; }
    // Raises OnLimit.
    void SetIsLimit(bool value);

    using ItemLogic::Init;
    // A freshly planted herb of the row: age 1, the lowest quality, one random element, rise chance 0.01.
    void Init(const Config::HerbData& row);
    // A herb of a random row aged uniformly between min and max; false (logged) when the table has no herb.
    bool Init(float min, float max);
    // Quality, cap and effects of that age; the rise chance starts again at 0.001.
    void SetHerbByYear(float years);

    // One growth step of the plots; the element does not change it.
    void Grow(float years, Config::ElementType element);
    // The quality follows the age past any cap, but never falls.
    void GrowWithoutLimit(float years);
    bool JudgeIsLimit();
    // The cap of the current quality (1000 without a ladder row); the rise chance back to 0.001.
    void SetUpgradeLimit();

    // The effects of the row at the herb's quality; none without a row or without effects at that quality.
    void SetBuffs(const Config::HerbData* row);
    void SetBuffs();
    void TakeEffect(CharacterLogic* character);
    void Use() override;
    using ItemLogic::Use;
    // Used up by the furnace.
    void CostHerb();
    // From its plot into the player's bag; the caller has checked for a free slot.
    void Harvest();
    void Load() override;

    std::string GetTags() const;
    std::string GetEffectInfo() const;
    std::string GetBuffDesc() const;
    std::string GetDescription() override;
    float GetEvalutionValue(bool isCon) override;

    void Serialize(engine::save::Archive& ar) override;

    engine::Signal<bool> OnLimit;
    engine::Signal<double> OnLv;

private:
    float curLv = 1;
    std::vector<Config::ElementType> eles;
    std::vector<std::shared_ptr<BuffLogic>> buffs;
    float upgradeLimit = 0;
    float upgradeRate = 0;
    bool isLimit = false;
};

}  // namespace Halvoran
