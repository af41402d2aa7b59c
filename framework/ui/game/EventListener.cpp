#include "framework/ui/game/EventListener.h"

namespace Halvoran {

// Each callback runs from a copy, as it may replace itself.
void EventListener::OnPointerClick(engine::PointerEventData&) {
    if (auto cb = onClick) cb(args);
}

void EventListener::OnPointerDown(engine::PointerEventData& e) {
    if (auto cb = onClickDown) cb(e);
}

void EventListener::OnPointerUp(engine::PointerEventData& e) {
    if (auto cb = onClickUp) cb(e);
}

void EventListener::OnDrag(engine::PointerEventData& e) {
    if (auto cb = onDrag) cb(e);
}

}  // namespace Halvoran
