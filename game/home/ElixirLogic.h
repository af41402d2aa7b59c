#pragma once
// An elixir, a bag item refined from herbs or granted: the elements of its kind, an age in years that sets
// its quality by the herb quality ladder, and the effects its row gives at that quality.
#include <memory>
#include <string>
#include <vector>

#include "game/items/HasSameAttrItemLogic.h"

namespace Halvoran::Config {
struct ElixirData;
enum class ElementType : int;
}  // namespace Halvoran::Config

namespace Halvoran {

class BuffLogic;
class CharacterLogic;

class ElixirLogic : public HasSameAttrItemLogic {
public:
    ElixirLogic() = default;

    float Years() const { return years; }
    // Below 1 stores 1.
    void SetYears(float value) { years = value < 1 ? 1 : value; }
    std::vector<Config::ElementType>& EleTypes() { return eleTypes; }
    std::vector<std::shared_ptr<BuffLogic>>& Buffs() { return buffs; }

    using ItemLogic::Init;
    // An elixir of the row aged years (at least 1), of the quality of that age.
    void Init(const Config::ElixirData& row, float years);
    // An elixir of a random rollable row aged between min and max; false (logged) when there is none.
    bool Init(float min, float max);
    // Ages the elixir; its quality and effects follow the new age.
    void SetElixirQuaByExtraYear(float extraYears);
    // The effects of the row at the elixir's quality; none when the row has none for it.
    void SetEffect(const Config::ElixirData* row);
    void TakeEffect(CharacterLogic* character);
    void Use() override;
    using ItemLogic::Use;
    std::string GetEffectInfo() const;
    float GetEvalutionValue(bool isCon) override;
    void Load() override;

    void Serialize(engine::save::Archive& ar) override;

private:
    std::vector<Config::ElementType> eleTypes;
    std::vector<std::shared_ptr<BuffLogic>> buffs;
    float years = 1;
};

}  // namespace Halvoran
