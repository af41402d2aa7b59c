#pragma once
// The hierarchy paths that serve as the keys of widgets placed in scenes and templates.
#include <string>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Corvane::Framework::Runtime::Localization {

class LocalizedKeyPath {
public:
    // "" for no object; otherwise the parent's path, "/" and the object's name.
    static std::string GetPath(const engine::Transform* transform);
    // GetPath of the object with every "/Canvas (Environment)" removed and leading "/" trimmed.
    static std::string KeyOf(const engine::GameObject* go);
};

}  // namespace Corvane::Framework::Runtime::Localization
