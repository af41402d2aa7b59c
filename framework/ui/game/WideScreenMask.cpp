/*
 * Pins the canvas at kSortingOrder after the base step, whatever sort order is passed in.
 */
#include "framework/ui/game/WideScreenMask.h"

#include "engine/ui/Canvas.h"

namespace Halvoran {

void WideScreenMask::OnSortOrderChanged(int sortOrder) {
    UIFormBase::OnSortOrderChanged(sortOrder);
    if (engine::Canvas* canvas = Canvas()) canvas->SetSortingOrder(kSortingOrder);
}

}  // namespace Halvoran
