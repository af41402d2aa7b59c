#pragma once
// A named shader setup with float, vector, colour and texture properties by
// name (such as "_DissloveVluve", "_FillAmount" or "_BaseMap"). The software
// rasterizer's pixel effects read them; tests read the values back.
#include <array>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Math.h"

namespace engine {

class Texture2D;

struct Vector4 {
    float x = 0, y = 0, z = 0, w = 0;
    constexpr bool operator==(const Vector4&) const = default;
};

class Material {
public:
    explicit Material(std::string name = "Default") : name_(std::move(name)) {}
    // Materials are shared by reference like engine assets; a copy is a new instance.
    std::shared_ptr<Material> Clone() const { return std::make_shared<Material>(*this); }

    const std::string& name() const { return name_; }
    void SetName(std::string n) { name_ = std::move(n); }

    void SetFloat(const std::string& prop, float v) { floats_[prop] = v; }
    float GetFloat(const std::string& prop) const;
    bool HasFloat(const std::string& prop) const { return floats_.count(prop) > 0; }
    void SetVector(const std::string& prop, Vector4 v) { vectors_[prop] = v; }
    Vector4 GetVector(const std::string& prop) const;
    void SetColor(const std::string& prop, Color c) { colors_[prop] = c; }
    Color GetColor(const std::string& prop) const;
    void SetTexture(const std::string& prop, std::shared_ptr<Texture2D> t) { textures_[prop] = std::move(t); }
    // Null when not set.
    std::shared_ptr<Texture2D> GetTexture(const std::string& prop) const;
    // Where the one quad drawn with this instance lies in the units its effects measure in (a UI image's
    // canvas): bottom-left, top-left, top-right, bottom-right. Unset, effects measure in screen pixels.
    void SetPlace(const std::array<Vector2, 4>& corners) {
        place_ = corners;
        hasPlace_ = true;
    }
    bool hasPlace() const { return hasPlace_; }
    const std::array<Vector2, 4>& place() const { return place_; }
    // Whether its drawing depends on where a pixel lies in its canvas (a cut-out hole, a dissolve).
    bool MeasuresPlace() const { return HasFloat("_Silder") || HasFloat("_DissloveVluve"); }

    // Same name and settings: draws the same.
    bool operator==(const Material&) const = default;
    bool HasProperty(const std::string& prop) const {
        return floats_.count(prop) || vectors_.count(prop) || colors_.count(prop) || textures_.count(prop);
    }

private:
    std::string name_;
    std::map<std::string, float> floats_;
    std::map<std::string, Vector4> vectors_;
    std::map<std::string, Color> colors_;
    std::map<std::string, std::shared_ptr<Texture2D>> textures_;
    std::array<Vector2, 4> place_{};
    bool hasPlace_ = false;
};

}  // namespace engine
