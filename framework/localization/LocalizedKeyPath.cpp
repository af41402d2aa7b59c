/*
 * Builds a widget's key by climbing from its transform to the root and then cleaning the resulting
 * path. For example, "/Canvas (Environment)/Panel/Title" becomes "Panel/Title".
 */
#include "framework/localization/LocalizedKeyPath.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Corvane::Framework::Runtime::Localization {

std::string LocalizedKeyPath::GetPath(const engine::Transform* transform) {
    if (!transform || !transform->gameObject()) return {};
    return GetPath(transform->parent()) + "/" + transform->gameObject()->name();
}

std::string LocalizedKeyPath::KeyOf(const engine::GameObject* go) {
    std::string path = GetPath(go ? go->transform() : nullptr);
    static const std::string kEnvironment = "/Canvas (Environment)";
    // The search resumes at the erased position, not after it, so a second copy directly behind
    // the first is found too.
    for (auto at = path.find(kEnvironment); at != std::string::npos; at = path.find(kEnvironment, at))
        path.erase(at, kEnvironment.size());
    std::size_t lead = path.find_first_not_of('/');
    return lead == std::string::npos ? std::string() : path.substr(lead);
}

}  // namespace Corvane::Framework::Runtime::Localization
