/*
 * Fills an effect request through chained setters, each returning the same object for the next
 * call.
 */
#include "game/mainui/SetEffectPara.h"

#include <utility>

namespace Halvoran {

SetEffectPara& SetEffectPara::SetEffectType(EffectType type) {
    curType = type;
    return *this;
}

SetEffectPara& SetEffectPara::SetTransAction(TransAction callback) {
    transAc = std::move(callback);
    return *this;
}

}  // namespace Halvoran
