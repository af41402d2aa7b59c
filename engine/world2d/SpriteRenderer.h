#pragma once
// Draws a sprite on a scene object, in world units (sprite pixels divided by
// its pixels per unit, placed by its pivot) through the object's transform.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/world2d/WorldToScreen.h"

namespace engine {

class DrawList;
class Material;
class Sprite;

enum class SpriteDrawMode { Simple };

class SpriteRenderer : public Component {
public:
    const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { sprite_ = std::move(sprite); }
    Color color() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    bool flipX() const { return flipX_; }
    void SetFlipX(bool on) { flipX_ = on; }
    bool flipY() const { return flipY_; }
    void SetFlipY(bool on) { flipY_ = on; }
    // Higher orders draw on top.
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    SpriteDrawMode drawMode() const { return drawMode_; }
    void SetDrawMode(SpriteDrawMode mode) { drawMode_ = mode; }

    // The material shared with other renderers (null: the default look).
    const std::shared_ptr<Material>& sharedMaterial() const { return sharedMaterial_; }
    void SetSharedMaterial(std::shared_ptr<Material> m);
    // This renderer's own material: on first use a copy of the shared one named "<name> (Instance)",
    // so setting its values changes no other renderer.
    const std::shared_ptr<Material>& material();
    void SetMaterial(std::shared_ptr<Material> m);

    // The rectangle the sprite covers in local units, before flipping; empty without a sprite.
    Rect localBounds() const;
    // Appends the sprite's quad; nothing without a sprite.
    void AppendDrawCommands(DrawList& out, const WorldToScreen& toScreen) const;

private:
    std::shared_ptr<Sprite> sprite_;
    Color color_ = Color::White();
    bool flipX_ = false, flipY_ = false;
    int sortingOrder_ = 0;
    SpriteDrawMode drawMode_ = SpriteDrawMode::Simple;
    std::shared_ptr<Material> sharedMaterial_;
    std::shared_ptr<Material> instance_;
};

}  // namespace engine
