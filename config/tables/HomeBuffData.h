#pragma once
// One home effect of a pet's mood: what it changes, by how much, and how often it is checked.
#include <cstdint>

#include "config/tables/PetEnums.h"

namespace Halvoran::Config {

class FieldVisitor;

struct HomeBuffData {
    // A rate of 1 or more makes a standing effect.
    float Rate = 0;
    HomeBuffType BuffType = HomeBuffType::HerbGrowSpeed;
    float Value = 0;
    bool IsRange = false;
    float Min = 0;
    float Max = 0;
    bool isPercent = false;
    // For PetTakeHerb: checks between two herbs taken, and the most herbs taken.
    float Duration = 0;
    int32_t TakeHerbLimit = 0;

    void Visit(FieldVisitor& v);
};

}  // namespace Halvoran::Config
