/*
 * Walks down a path one segment at a time, creating the child objects it does not find.
 */
#include "framework/localization/CreatePrefabFromFolder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Corvane::Framework::Runtime::Localization {

// With "UI\Icons" and an existing child UI, only Icons is created, under UI. An empty segment ends
// the walk, so a path that starts with a backslash creates nothing.
void CreatePrefabFromFolder::CreateTransform(engine::Transform* parent, const std::string& path) {
    engine::GameObject* at = parent ? parent->gameObject() : gameObject();
    std::string rest = path;
    while (!rest.empty() && at) {
        std::size_t cut = rest.find('\\');
        std::string name = rest.substr(0, cut);
        if (name.empty()) return;
        engine::GameObject* found = nullptr;
        for (auto* child : at->Children())
            if (child->name() == name) {
                found = child;
                break;
            }
        if (!found) found = engine::GameObject::Create(name, at);
        if (cut == std::string::npos) return;
        rest = rest.substr(cut + 1);
        at = found;
    }
}

}  // namespace Corvane::Framework::Runtime::Localization
