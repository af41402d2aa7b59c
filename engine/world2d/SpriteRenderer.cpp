/*
 * Turns a sprite into one screen-space quad: localBounds gives its rectangle in world-sized units,
 * and AppendDrawCommands flips, transforms and projects the corners. It also manages a shared
 * material and a private copy that takes precedence once it exists.
 */
#include "engine/world2d/SpriteRenderer.h"

#include "engine/core/Transform.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Sprite.h"

namespace engine {

void SpriteRenderer::SetSharedMaterial(std::shared_ptr<Material> m) {
    sharedMaterial_ = std::move(m);
    // Drops the private copy, so drawing uses the new shared material until material() makes
    // another.
    instance_.reset();
}

const std::shared_ptr<Material>& SpriteRenderer::material() {
    if (!instance_) {
        // Even a read through material() creates the copy, and later calls return the same one.
        instance_ = sharedMaterial_ ? sharedMaterial_->Clone() : std::make_shared<Material>();
        instance_->SetName(instance_->name() + " (Instance)");
    }
    return instance_;
}

void SpriteRenderer::SetMaterial(std::shared_ptr<Material> m) {
    // Both pointers now hold the same object, so material() returns it without cloning.
    instance_ = m;
    sharedMaterial_ = std::move(m);
}

Rect SpriteRenderer::localBounds() const {
    if (!sprite_) return {};
    Rect r = sprite_->rect();
    float ppu = sprite_->pixelsPerUnit() > 0 ? sprite_->pixelsPerUnit() : 1.0f;
    float w = r.width / ppu, h = r.height / ppu;
    // A 100 by 50 sprite at 100 pixels per unit with pivot (0.5, 0) gives x -0.5, y 0, width 1,
    // height 0.5.
    return {-sprite_->pivot().x * w, -sprite_->pivot().y * h, w, h};
}

void SpriteRenderer::AppendDrawCommands(DrawList& out, const WorldToScreen& toScreen) const {
    if (!sprite_ || !toScreen) return;
    Rect b = localBounds();
    // Flipping mirrors the picture about the object's origin, the sprite's pivot.
    float sx = flipX_ ? -1.0f : 1.0f, sy = flipY_ ? -1.0f : 1.0f;
    auto corner = [&](float x, float y) {
        return toScreen(transform()->TransformPoint({x * sx, y * sy, 0}));
    };
    DrawQuad q;
    q.corners[0] = corner(b.x, b.y);
    q.corners[1] = corner(b.x, b.y + b.height);
    q.corners[2] = corner(b.x + b.width, b.y + b.height);
    q.corners[3] = corner(b.x + b.width, b.y);
    q.sprite = sprite_;
    q.color = color_;
    q.material = instance_ ? instance_ : sharedMaterial_;
    out.AddQuad(std::move(q));
}

}  // namespace engine
