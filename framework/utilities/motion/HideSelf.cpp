/*
 * The callback runs before the object's active state is touched.
 */
#include "framework/utilities/motion/HideSelf.h"

#include "engine/core/GameObject.h"

namespace Halvoran {

void HideSelf::Hide() {
    if (hideAc) hideAc();
    gameObject()->SetActive(false);
}

}  // namespace Halvoran
