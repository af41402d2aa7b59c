/*
 * Turns a screen size into a canvas scale factor, and while enabled registers itself with the
 * Canvas on the same object.
 */
#include "engine/ui/CanvasScaler.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"

namespace engine {

void CanvasScaler::SetReferenceResolution(Vector2 r) {
    if (r.x <= 0 || r.y <= 0) {
        Log::Error("CanvasScaler: reference resolution must be positive");
        return;
    }
    reference_ = r;
}

float CanvasScaler::ComputeScaleFactor(int w, int h) const {
    if (mode_ == ScaleMode::ConstantPixelSize) return constantScale_;
    // Avoids taking the logarithm of zero or a negative size.
    if (w <= 0 || h <= 0) return 1;
    // Blending in log space keeps the factor symmetric: twice as wide and half as tall gives 1 at 0.5.
    float logW = std::log2(static_cast<float>(w) / reference_.x);
    // With the default 1080x1920 reference, a 2160x1920 screen gives logs 1 and 0; match 0 yields
    // 2, match 1 yields 1, match 0.5 about 1.41.
    float logH = std::log2(static_cast<float>(h) / reference_.y);
    return std::pow(2.0f, Lerp(logW, logH, match_));
}

float CanvasScaler::CurrentScaleFactor() const {
    return ComputeScaleFactor(Screen::width(), Screen::height());
}

void CanvasScaler::OnEnable() {
    if (auto* c = gameObject()->GetComponent<Canvas>()) c->scaler_ = this;
}

void CanvasScaler::OnDisable() {
    // Clears the link only if it is still this scaler's own.
    if (auto* c = gameObject()->GetComponent<Canvas>(); c && c->scaler_ == this) c->scaler_ = nullptr;
}

}  // namespace engine
