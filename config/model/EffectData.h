#pragma once
// The visual effect shown with a buff: the object template to play and where it plays.
#include <string>

#include "config/model/ConfigEnums.h"

namespace Halvoran::Config {

class FieldVisitor;

struct EffectData {
    std::string EffectPrefab;
    EffectType Type = EffectType::AiderAtkLeft;

    void Visit(FieldVisitor& v);
};

}  // namespace Halvoran::Config
