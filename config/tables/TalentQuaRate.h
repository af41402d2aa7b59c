#pragma once
// The weight of one talent quality, and how much it grows per point of the bonus passed to the
// quality draw (a character's cloud level).
#include "config/model/ItemQuaRateData.h"

namespace Halvoran::Config {

struct TalentQuaRate : ItemQuaRateData {
    float AddRate = 0;

    void Visit(FieldVisitor& v);
    float WeightFor(float add) const { return Rate + AddRate * add; }
};

}  // namespace Halvoran::Config
