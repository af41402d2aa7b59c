#pragma once
// An orthographic camera looking down +z at its transform's x and y. It maps
// world space to screen pixels (y up from the bottom-left) for the whole screen.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/Affine2D.h"

namespace engine {

class Camera : public Component {
public:
    // Half the visible height in world units.
    float orthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float s) { orthographicSize_ = s > 0 ? s : orthographicSize_; }
    Color backgroundColor() const { return backgroundColor_; }
    void SetBackgroundColor(Color c) { backgroundColor_ = c; }
    // Cameras draw in increasing depth.
    float depth() const { return depth_; }
    void SetDepth(float d) { depth_ = d; }

    Vector3 position() const;
    void SetPosition(Vector3 p);
    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;

    // z of a screen point is the distance in front of the camera.
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Affine2D WorldToScreenMatrix() const;

    // The first enabled camera tagged "MainCamera", or null.
    static Camera* main();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float orthographicSize_ = 5;
    float depth_ = 0;
    Color backgroundColor_{0.19f, 0.30f, 0.47f, 1};
};

}  // namespace engine
