#pragma once
// One effect of a roam option; the roam feature tells the kinds apart by their class.
#include "config/tables/RoamEnums.h"

namespace Halvoran::Config {

class FieldVisitor;

struct OptionEffectData {
    RoamOptionType OptionType = RoamOptionType::Dialog;

    virtual ~OptionEffectData() = default;
    virtual void Visit(FieldVisitor& v);
};

}  // namespace Halvoran::Config
