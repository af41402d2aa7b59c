#pragma once
// Registers a UI component type whose factory gives the object a RectTransform
// first, so a template need not list one before every widget.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/templates/TemplateRegistry.h"
#include "engine/ui/RectTransform.h"

namespace engine {

template <typename T>
void RegisterUiComponent(const std::string& type) {
    TemplateRegistry::RegisterComponent(type, [](GameObject& go) -> Component* {
        RectTransform::Ensure(&go);
        return go.AddComponent<T>();
    });
}

}  // namespace engine
