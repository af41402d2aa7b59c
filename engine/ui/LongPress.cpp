/*
 * Passes a long press reported by the event system on to the signal's listeners.
 */
#include "engine/ui/LongPress.h"

namespace engine {

void LongPress::OnLongPress(PointerEventData&) {
    onLongPress_.Invoke();
}

}  // namespace engine
