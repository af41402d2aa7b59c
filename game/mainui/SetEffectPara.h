#pragma once
// What the effect overlay is asked for: which of its anchors the sender's effect wants, and the callback
// that receives it (no anchor for the kinds without one).
#include <functional>

#include "config/model/ConfigEnums.h"

namespace engine {
class Transform;
}

namespace Halvoran {

using Config::EffectType;

class SetEffectPara {
public:
    using TransAction = std::function<void(engine::Transform*)>;

    const TransAction& TransAc() const { return transAc; }
    EffectType CurType() const { return curType; }
    SetEffectPara& SetEffectType(EffectType type);
    SetEffectPara& SetTransAction(TransAction callback);

private:
    TransAction transAc;
    EffectType curType = EffectType::AiderAtkLeft;
};

}  // namespace Halvoran
