#pragma once
// The starting value of one attribute and its spread, from which every new character draws its own.
#include "config/model/ConfigEnums.h"

namespace Halvoran::Config {

class FieldVisitor;

struct InitialAttr {
    AttributeType AttrType = AttributeType::Atk;
    float BaseValue = 0;
    bool IsFloPer = false;
    float BaseLowFlo = 0;
    float BaseHighFlo = 0;
    float HighLvInc = 0;
    bool IsHighPer = false;

    // A float roll r in [-BaseLowFlo, BaseHighFlo]; BaseValue scaled by r percent when IsFloPer, else
    // BaseValue + r.
    float GetRandBase() const;
    // The same for a given roll, so that the bounds can be checked exactly.
    float BaseForRoll(float r) const;

    void Visit(FieldVisitor& v);
};

}  // namespace Halvoran::Config
