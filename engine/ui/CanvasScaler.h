#pragma once
// Sets a root canvas's scale factor from the screen size: a constant factor, or
// scaled to a reference resolution matching width, height or a blend of both.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Canvas;

class CanvasScaler : public Component {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

    ScaleMode uiScaleMode() const { return mode_; }
    void SetUiScaleMode(ScaleMode m) { mode_ = m; }
    // Reference resolution in canvas units; the game is laid out for a portrait phone.
    Vector2 referenceResolution() const { return reference_; }
    void SetReferenceResolution(Vector2 r);
    // 0 matches the width, 1 the height, values between blend them logarithmically.
    float matchWidthOrHeight() const { return match_; }
    void SetMatchWidthOrHeight(float m) { match_ = Clamp01(m); }
    // Factor of ConstantPixelSize mode.
    float scaleFactor() const { return constantScale_; }
    void SetScaleFactor(float s) { constantScale_ = s > 0 ? s : constantScale_; }

    // The factor for a screen of the given size in pixels.
    float ComputeScaleFactor(int screenWidth, int screenHeight) const;
    // The factor for the current engine::Screen.
    float CurrentScaleFactor() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    ScaleMode mode_ = ScaleMode::ScaleWithScreenSize;
    Vector2 reference_{1080, 1920};
    float match_ = 0;
    float constantScale_ = 1;
};

}  // namespace engine
