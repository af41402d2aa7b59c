/*
 * Reaches a component's rectangle transform through its object by a checked cast, with null for no
 * component or no object.
 */
#include "framework/utilities/game/EngineExtension.h"

#include "engine/ui/RectTransform.h"

namespace CorvaneUtility::Runtime {

engine::RectTransform* EngineExtension::RectTransform(const engine::Component* component) {
    if (!component || !component->gameObject()) return nullptr;
    return dynamic_cast<engine::RectTransform*>(component->gameObject()->transform());
}

}  // namespace CorvaneUtility::Runtime
