#pragma once
// A named shader setup with float, vector and colour properties by name
// (such as "_DissloveVluve" or "_FillAmount"). Drawing honours what it can;
// tests read the values back.
#include <map>
#include <memory>
#include <string>

#include "engine/core/Math.h"

namespace engine {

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
    // Same name and settings: draws the same.
    bool operator==(const Material&) const = default;
    bool HasProperty(const std::string& prop) const {
        return floats_.count(prop) || vectors_.count(prop) || colors_.count(prop);
    }

private:
    std::string name_;
    std::map<std::string, float> floats_;
    std::map<std::string, Vector4> vectors_;
    std::map<std::string, Color> colors_;
};

}  // namespace engine
