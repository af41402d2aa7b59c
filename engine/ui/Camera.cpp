/*
 * Keeps a list of enabled cameras and converts between world units and screen pixels. Both point
 * conversions go through WorldToScreenMatrix, one directly and one by its inverse, so they stay
 * consistent with each other; z bypasses the matrix and is handled as a distance from the camera.
 */
#include "engine/ui/Camera.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {
std::vector<Camera*>& Enabled() {
    static std::vector<Camera*> cams;
    return cams;
}
}  // namespace

void Camera::OnEnable() {
    Enabled().push_back(this);
}
void Camera::OnDisable() {
    std::erase(Enabled(), this);
}

// Searches in the order the cameras were enabled, so with two tagged cameras the one enabled
// earlier wins.
Camera* Camera::main() {
    for (Camera* c : Enabled())
        if (c->gameObject() && c->gameObject()->tag() == "MainCamera") return c;
    return nullptr;
}

Vector3 Camera::position() const {
    return transform() ? transform()->position() : Vector3{};
}
void Camera::SetPosition(Vector3 p) {
    if (transform()) transform()->SetPosition(p);
}
int Camera::pixelWidth() const {
    return Screen::width();
}
int Camera::pixelHeight() const {
    return Screen::height();
}
float Camera::aspect() const {
    return static_cast<float>(Screen::width()) / static_cast<float>(Screen::height());
}

Affine2D Camera::WorldToScreenMatrix() const {
    Vector3 p = position();
    // Pixels per world unit: a height of 1080 and a size of 5 give 108. The offsets place the
    // camera's own position at the screen centre.
    float k = static_cast<float>(Screen::height()) / (2 * orthographicSize_);
    return {k, 0, 0, k, Screen::width() * 0.5f - p.x * k, Screen::height() * 0.5f - p.y * k};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    Vector2 s = WorldToScreenMatrix().Apply(world.xy());
    return {s.x, s.y, world.z - position().z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    Vector2 w = WorldToScreenMatrix().Inverse().Apply(screen.xy());
    // Reverses the z step of WorldToScreenPoint, so a point converted there and back keeps its
    // depth.
    return {w.x, w.y, position().z + screen.z};
}

}  // namespace engine
