#pragma once
// State of one instantiation: where in which file we are (for error texts),
// the root being built, and references resolved once the whole tree exists.
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class GameObject;
class Sprite;
class Material;

class TemplateError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class TemplateContext {
public:
    using SpriteResolver = std::function<std::shared_ptr<Sprite>(const std::string& key)>;
    using MaterialResolver = std::function<std::shared_ptr<Material>(const std::string& key)>;

    TemplateContext(std::string file, GameObject* root) : file_(std::move(file)), root_(root) {}

    const std::string& file() const { return file_; }
    const std::string& path() const { return path_; }
    void SetPath(std::string p) { path_ = std::move(p); }
    GameObject* root() const { return root_; }
    void SetRoot(GameObject* r) { root_ = r; }

    // Throws a TemplateError "file: path: message".
    [[noreturn]] void Fail(const std::string& message) const;

    // Runs after every object of the template exists (for references between objects).
    void Defer(std::function<void()> step) { deferred_.push_back({path_, std::move(step)}); }
    void RunDeferred();
    // An object below the root by slash path; "" or "." is the root; fails when missing.
    GameObject* FindObject(const std::string& relativePath) const;

    // Value readers that fail with the place named.
    float Float(const nlohmann::json& v) const;
    int Int(const nlohmann::json& v) const;
    bool Bool(const nlohmann::json& v) const;
    std::string String(const nlohmann::json& v) const;
    Vector2 Vec2(const nlohmann::json& v) const;
    Vector3 Vec3(const nlohmann::json& v) const;
    // "#RRGGBB", "#RRGGBBAA" or [r, g, b(, a)] with components 0..1.
    Color ColorValue(const nlohmann::json& v) const;
    // Index of a name in a list of enum member names; fails naming the choices.
    int Enum(const nlohmann::json& v, const std::vector<std::string>& names) const;

    std::shared_ptr<Sprite> ResolveSprite(const std::string& key) const;
    std::shared_ptr<Material> ResolveMaterial(const std::string& key) const;
    static void SetSpriteResolver(SpriteResolver r);
    static void SetMaterialResolver(MaterialResolver r);

private:
    std::string file_;
    std::string path_;
    GameObject* root_ = nullptr;
    std::vector<std::pair<std::string, std::function<void()>>> deferred_;
};

}  // namespace engine
