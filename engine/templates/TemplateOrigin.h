#pragma once
// Remembers the part of a template an object was built from, so that cloning
// the object rebuilds it the same way.
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "engine/core/Component.h"

namespace engine {

class TemplateOrigin : public Component {
public:
    std::shared_ptr<const nlohmann::json> node;
    std::string file;
    std::string path;
};

}  // namespace engine
