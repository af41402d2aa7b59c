/*
 * Asks for a layout rebuild of the object's rect, or does nothing while there is no object.
 */
#include "engine/ui/widgets/LayoutElement.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/LayoutRebuilder.h"

namespace engine {

void LayoutElement::SetDirty() {
    if (gameObject()) LayoutRebuilder::MarkLayoutForRebuild(RectTransform::Of(gameObject()));
}

}  // namespace engine
