/*
 * Reads JSON values into engine types and turns a wrong one into a TemplateError that names the
 * file and the place. The place is the path last given to SetPath, so callers must keep it
 * current. References between objects are queued with Defer and run by RunDeferred once the tree
 * stands. The sprite and material resolvers are static and shared by all contexts, and must be set
 * before a template asks for either.
 */
#include "engine/templates/TemplateContext.h"

#include <cstdlib>
#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {
namespace {
TemplateContext::SpriteResolver& SpriteResolverSlot() {
    static TemplateContext::SpriteResolver r;
    return r;
}
TemplateContext::MaterialResolver& MaterialResolverSlot() {
    static TemplateContext::MaterialResolver r;
    return r;
}

float Component01(const TemplateContext& ctx, const nlohmann::json& v) {
    if (!v.is_number()) ctx.Fail("expected a number in a colour");
    return v.get<float>();
}
}  // namespace

// File "ui.json" and path "Panel/Title" give "ui.json: Panel/Title: message".
void TemplateContext::Fail(const std::string& message) const {
    throw TemplateError(file_ + ": " + (path_.empty() ? std::string("(root)") : path_) + ": " + message);
}

void TemplateContext::RunDeferred() {
    // Moved out first, because a step may call Defer, and growing the vector under the loop would
    // break its iterators. Each step gets back the path it was queued with, so its error names the
    // place that asked for it. A step that throws ends the run.
    auto steps = std::move(deferred_);
    deferred_.clear();
    for (auto& [path, step] : steps) {
        path_ = path;
        step();
    }
}

GameObject* TemplateContext::FindObject(const std::string& relativePath) const {
    if (!root_) Fail("no root to resolve '" + relativePath + "' against");
    if (relativePath.empty() || relativePath == ".") return root_;
    // While Build runs, objects later in the template do not exist yet, so a setter has to look
    // them up from a deferred step.
    GameObject* go = root_->Find(relativePath);
    if (!go) Fail("no object at '" + relativePath + "' below " + root_->name());
    return go;
}

float TemplateContext::Float(const nlohmann::json& v) const {
    if (!v.is_number()) Fail("expected a number, got " + v.dump());
    return v.get<float>();
}

// A number written as 1.0 is a float to the JSON library and fails here, while Float accepts both
// 1 and 1.0.
int TemplateContext::Int(const nlohmann::json& v) const {
    if (!v.is_number_integer()) Fail("expected a whole number, got " + v.dump());
    return v.get<int>();
}

bool TemplateContext::Bool(const nlohmann::json& v) const {
    if (!v.is_boolean()) Fail("expected true or false, got " + v.dump());
    return v.get<bool>();
}

std::string TemplateContext::String(const nlohmann::json& v) const {
    if (!v.is_string()) Fail("expected a text, got " + v.dump());
    return v.get<std::string>();
}

Vector2 TemplateContext::Vec2(const nlohmann::json& v) const {
    // The size is tested before the elements, since indexing a const JSON array past its end is
    // undefined.
    if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number())
        Fail("expected [x, y], got " + v.dump());
    return {v[0].get<float>(), v[1].get<float>()};
}

Vector3 TemplateContext::Vec3(const nlohmann::json& v) const {
    if (!v.is_array() || (v.size() != 2 && v.size() != 3))
        Fail("expected [x, y] or [x, y, z], got " + v.dump());
    for (auto& e : v)
        if (!e.is_number()) Fail("expected numbers in [x, y, z], got " + v.dump());
    return {v[0].get<float>(), v[1].get<float>(), v.size() == 3 ? v[2].get<float>() : 0.0f};
}

Color TemplateContext::ColorValue(const nlohmann::json& v) const {
    if (v.is_string()) {
        std::string s = v.get<std::string>();
        if (s.size() == 7 || s.size() == 9) {
            if (s[0] == '#') {
                bool hex = true;
                // strtol stops quietly at a bad digit, so the digits are checked before it is
                // used.
                for (size_t i = 1; i < s.size(); ++i)
                    hex = hex && std::isxdigit(static_cast<unsigned char>(s[i]));
                if (hex) {
                    // "#FF8000" gives 255/255 = 1, 128/255 = about 0.5 and 0, with alpha 1 because
                    // there is no fourth pair.
                    auto byte = [&](size_t at) {
                        return std::strtol(s.substr(at, 2).c_str(), nullptr, 16) / 255.0f;
                    };
                    return {byte(1), byte(3), byte(5), s.size() == 9 ? byte(7) : 1.0f};
                }
            }
        }
        Fail("expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", got " + v.dump());
    }
    if (v.is_array() && (v.size() == 3 || v.size() == 4))
        return {Component01(*this, v[0]), Component01(*this, v[1]), Component01(*this, v[2]),
                v.size() == 4 ? Component01(*this, v[3]) : 1.0f};
    Fail("expected a colour, got " + v.dump());
}

int TemplateContext::Enum(const nlohmann::json& v, const std::vector<std::string>& names) const {
    std::string s = String(v);
    // Callers cast the index to an enum, so the names must stand in the order of its values:
    // "Destroy" in None, Disable, Destroy, Callback gives 2.
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i] == s) return static_cast<int>(i);
    std::string choices;
    for (auto& n : names) choices += (choices.empty() ? "" : ", ") + n;
    Fail("unknown value \"" + s + "\" (one of: " + choices + ")");
}

std::shared_ptr<Sprite> TemplateContext::ResolveSprite(const std::string& key) const {
    if (!SpriteResolverSlot()) Fail("no sprite source for \"" + key + "\"");
    auto s = SpriteResolverSlot()(key);
    // A missing picture is drawn as a flat rectangle; the content check reports it.
    if (!s) Log::Error(file_ + ": " + path_ + ": unknown sprite \"" + key + "\"");
    return s;
}

std::shared_ptr<Material> TemplateContext::ResolveMaterial(const std::string& key) const {
    if (!MaterialResolverSlot()) Fail("no material source for \"" + key + "\"");
    auto m = MaterialResolverSlot()(key);
    // Unlike an unknown sprite, which is logged and returned as null, an unknown material stops
    // the build.
    if (!m) Fail("unknown material \"" + key + "\"");
    return m;
}

void TemplateContext::SetSpriteResolver(SpriteResolver r) {
    SpriteResolverSlot() = std::move(r);
}
void TemplateContext::SetMaterialResolver(MaterialResolver r) {
    MaterialResolverSlot() = std::move(r);
}

}  // namespace engine
