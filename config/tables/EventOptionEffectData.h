#pragma once
// A roam effect: an event graph starts.
#include <string>

#include "config/tables/OptionEffectData.h"

namespace Halvoran::Config {

class FieldVisitor;

struct EventOptionEffectData : OptionEffectData {
    std::string RoamEventGuid;

    void Visit(FieldVisitor& v) override;
};

}  // namespace Halvoran::Config
