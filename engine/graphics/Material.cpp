/*
 * Looks up material properties by name, with a default for unset ones. The getters use find
 * instead of operator[], because an entry added by a read would change HasProperty and the
 * equality of two materials.
 */
#include "engine/graphics/Material.h"

namespace engine {

float Material::GetFloat(const std::string& prop) const {
    auto it = floats_.find(prop);
    return it == floats_.end() ? 0.0f : it->second;
}

Vector4 Material::GetVector(const std::string& prop) const {
    auto it = vectors_.find(prop);
    return it == vectors_.end() ? Vector4{} : it->second;
}

Color Material::GetColor(const std::string& prop) const {
    auto it = colors_.find(prop);
    return it == colors_.end() ? Color::White() : it->second;
}

std::shared_ptr<Texture2D> Material::GetTexture(const std::string& prop) const {
    auto it = textures_.find(prop);
    return it == textures_.end() ? nullptr : it->second;
}

}  // namespace engine
