#pragma once
// Marks an object of a screen with the kind of calculation it stands for; nothing reads it yet.
#include "config/tables/CalculateType.h"
#include "engine/core/Component.h"

namespace Halvoran {

class CalculationData : public engine::Component {
public:
    Config::CalculateType Type = Config::CalculateType::Add;
};

}  // namespace Halvoran
