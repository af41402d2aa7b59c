/*
 * Computes the centred viewport once in the constructor and maps window points back through its
 * offset and scale. Sizes are raised to at least 1, so no division by zero occurs.
 */
#include "engine/render/Letterbox.h"

#include <algorithm>

namespace engine {

Letterbox::Letterbox(int windowWidth, int windowHeight, int screenWidth, int screenHeight)
    : screenWidth_(std::max(1, screenWidth)), screenHeight_(std::max(1, screenHeight)) {
    float ww = static_cast<float>(std::max(1, windowWidth)),
          wh = static_cast<float>(std::max(1, windowHeight));
    // Example: a 1280x720 screen in a 1920x1200 window gets min(1.5, 1.67) = 1.5, so it fills
    // 1920x1080 with bars 60 high.
    scale_ = std::min(ww / screenWidth_, wh / screenHeight_);
    float w = screenWidth_ * scale_, h = screenHeight_ * scale_;
    viewport_ = {(ww - w) * 0.5f, (wh - h) * 0.5f, w, h};
}

Vector2 Letterbox::ToScreen(Vector2 p) const {
    return {(p.x - viewport_.x) / scale_, (p.y - viewport_.y) / scale_};
}

bool Letterbox::InsideScreen(Vector2 p) const {
    Vector2 s = ToScreen(p);
    return s.x >= 0 && s.y >= 0 && s.x < screenWidth_ && s.y < screenHeight_;
}

}  // namespace engine
