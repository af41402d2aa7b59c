/*
 * Anchors a rect to the screen's safe area as fractions of the screen size, and repeats this in
 * LateUpdate only when the area or the size has changed.
 */
#include "engine/ui/SafeArea.h"

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void SafeArea::Apply(RectTransform* rect) {
    Apply(rect, Screen::safeArea(), Screen::width(), Screen::height());
}

void SafeArea::Apply(RectTransform* rect, Rect safe, int w, int h) {
    if (!rect || w <= 0 || h <= 0) return;
    float fw = static_cast<float>(w), fh = static_cast<float>(h);
    // A safe area starting at x 100 on a screen 1000 wide gives a left anchor of 0.1; clamping
    // keeps the anchors within the screen.
    Vector2 min{Clamp01(safe.x / fw), Clamp01(safe.y / fh)};
    Vector2 max{Clamp01((safe.x + safe.width) / fw), Clamp01((safe.y + safe.height) / fh)};
    rect->SetAnchors(min, max);
    rect->SetOffsetMin({0, 0});
    rect->SetOffsetMax({0, 0});
}

void SafeArea::OnEnable() {
    applied_ = Screen::safeArea();
    w_ = Screen::width();
    h_ = Screen::height();
    Apply(RectTransform::Ensure(gameObject()), applied_, w_, h_);
}

void SafeArea::LateUpdate() {
    Rect now = Screen::safeArea();
    if (now == applied_ && w_ == Screen::width() && h_ == Screen::height()) return;
    OnEnable();
}

}  // namespace engine
