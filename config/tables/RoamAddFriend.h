#pragma once
// A roam effect: the player makes a new friend.
#include "config/tables/OptionEffectData.h"

namespace Halvoran::Config {

class FieldVisitor;

struct RoamAddFriend : OptionEffectData {
    void Visit(FieldVisitor& v) override;
};

}  // namespace Halvoran::Config
