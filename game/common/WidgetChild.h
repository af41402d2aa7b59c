#pragma once
// Finds a component on a child of a widget by its slash path ("" is the widget's own object); a
// missing child or component is logged with the widget and path named and gives null.
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace Halvoran {

template <typename T>
T* WidgetChild(const engine::Component* widget, std::string_view path) {
    engine::GameObject* owner = widget ? widget->gameObject() : nullptr;
    engine::GameObject* child = !owner ? nullptr : path.empty() ? owner : owner->Find(path);
    T* found = child ? child->GetComponent<T>() : nullptr;
    if (!found)
        engine::Log::Error(std::string(owner ? owner->name() : std::string("?")) + ": nothing to bind at \"" +
                           std::string(path) + "\"");
    return found;
}

}  // namespace Halvoran
