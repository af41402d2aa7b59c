#pragma once
// A template of a tree of named objects with their components and properties,
// read from JSON. Instantiating it builds the tree under a parent.
//
//   { "name": "Panel", "active": true,
//     "components": [ { "type": "Image", "color": "#FFFFFFFF" } ],
//     "children": [ { "name": "Title", ... } ] }
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace engine {

class GameObject;

class ObjectTemplate {
public:
    // Parses and checks every component type and property name; null plus a logged error naming the file and
    // path.
    static std::shared_ptr<ObjectTemplate> Parse(const std::string& text, const std::string& file);
    static std::shared_ptr<ObjectTemplate> LoadFile(const std::string& path);
    static std::shared_ptr<ObjectTemplate> FromJson(std::shared_ptr<const nlohmann::json> node,
                                                    const std::string& file);

    const std::string& name() const { return name_; }
    const std::string& file() const { return file_; }

    // Builds the tree under `parent` (the active scene's root when null); null plus a logged error on
    // failure, in which case nothing of the half-built tree is left behind.
    GameObject* Instantiate(GameObject* parent = nullptr) const;

    // A copy of an object: objects built from a template are rebuilt from their part of it; others copy
    // their hierarchy, names, active flags and transforms.
    static GameObject* Clone(GameObject* original, GameObject* parent);

private:
    std::shared_ptr<const nlohmann::json> root_;
    std::string name_;
    std::string file_;
};

}  // namespace engine
