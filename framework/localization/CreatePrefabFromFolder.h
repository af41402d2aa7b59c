#pragma once
// Authoring tool: builds a chain of child objects named by the segments of a
// backslash-separated folder path, reusing those that already exist.
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Transform;
}

namespace Corvane::Framework::Runtime::Localization {

class CreatePrefabFromFolder : public engine::Component {
public:
    std::string Prefix = "Assets\\";
    std::vector<std::string> Folder;

    // Without a parent, the chain starts among (and is made under) this component's own object.
    void CreateTransform(engine::Transform* parent, const std::string& path);
};

}  // namespace Corvane::Framework::Runtime::Localization
