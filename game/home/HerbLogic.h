#pragma once
// A herb, an item of type Herb whose age in years (curLv) sets its quality. Its element, growth and
// buffs come with the home and herb rules.
#include "game/items/HasSameAttrItemLogic.h"

namespace Halvoran::Config {
struct HerbData;
}

namespace Halvoran {

class HerbLogic : public HasSameAttrItemLogic {
public:
    HerbLogic() = default;

    float CurLv() const { return curLv; }

    using ItemLogic::Init;
    // A herb of the row: the item fields, type Herb, the lowest quality.
    void Init(const Config::HerbData& row);
    // Ages the herb to years and takes the quality of that age.
    void SetHerbByYear(float years);

    void Serialize(engine::save::Archive& ar) override;

private:
    float curLv = 0;
};

}  // namespace Halvoran
