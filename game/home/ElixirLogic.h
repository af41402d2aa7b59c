#pragma once
// An elixir, an item of type Elixir with its age in years. Its quality by age and its effects come
// with the home and elixir rules.
#include "game/items/HasSameAttrItemLogic.h"

namespace Halvoran::Config {
struct ElixirData;
}

namespace Halvoran {

class ElixirLogic : public HasSameAttrItemLogic {
public:
    ElixirLogic() = default;

    float Years() const { return years; }

    using ItemLogic::Init;
    // An elixir of the row aged years, at least 1: the item fields and type Elixir.
    void Init(const Config::ElixirData& row, float years);

    void Serialize(engine::save::Archive& ar) override;

private:
    float years = 0;
};

}  // namespace Halvoran
