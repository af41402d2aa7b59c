/*
 * Makes sprites from texture rectangles and reads the alpha under a point of them.
 */
#include "engine/graphics/Sprite.h"

#include "engine/graphics/Texture2D.h"

namespace engine {

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot,
                                       float pixelsPerUnit, SpriteBorder border) {
    auto s = std::make_shared<Sprite>();
    if (texture) s->name_ = texture->name();
    s->texture_ = std::move(texture);
    s->rect_ = rect;
    s->pivot_ = pivot;
    s->pixelsPerUnit_ = pixelsPerUnit;
    s->border_ = border;
    return s;
}

std::shared_ptr<Sprite> Sprite::FromTexture(std::shared_ptr<Texture2D> texture) {
    // Measured before the move below empties the pointer; a null texture gives an empty rectangle.
    Rect r{0, 0, texture ? static_cast<float>(texture->width()) : 0.0f,
           texture ? static_cast<float>(texture->height()) : 0.0f};
    return Create(std::move(texture), r);
}

float Sprite::AlphaAt(Vector2 uv) const {
    if (!texture_) return 1.0f;  // a flat colour is solid everywhere
    // The size minus one keeps uv 1 on the last texel: x 10 and width 4 map 0..1 to 10..13.
    int px = static_cast<int>(rect_.x + Clamp01(uv.x) * (rect_.width - 1));
    int pyFromBottom = static_cast<int>(rect_.y + Clamp01(uv.y) * (rect_.height - 1));
    // Sprite rows count from the bottom, texture rows from the top.
    int py = texture_->height() - 1 - pyFromBottom;
    return texture_->GetPixel(px, py).a;
}

}  // namespace engine
