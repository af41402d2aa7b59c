/*
 * Computes world-space values by recursing through the parent chain on each call, with nothing
 * cached. Points going outwards are scaled, rotated about z and then moved; the inverse undoes
 * those steps from the root down. The world setters convert into the parent's space and store
 * through the local setters, which bump the version.
 */
#include "engine/core/Transform.h"

#include <cmath>

#include "engine/core/GameObject.h"

namespace engine {
namespace {
constexpr float kDegToRad = 3.14159265358979323846f / 180.0f;

Vector3 Rotate(Vector3 v, float degrees) {
    if (degrees == 0) return v;
    float c = std::cos(degrees * kDegToRad), s = std::sin(degrees * kDegToRad);
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}
}  // namespace

Transform* Transform::parent() const {
    auto* go = gameObject();
    return go && go->parent() ? go->parent()->transform() : nullptr;
}

// With scale 2, rotation 90 and position (5, 0), local (1, 0) becomes (2, 0), then (0, 2), then
// (5, 2) in the parent.
Vector3 Transform::TransformPoint(Vector3 local) const {
    Vector3 scaled{local.x * localScale_.x, local.y * localScale_.y, local.z * localScale_.z};
    Vector3 inParent = Rotate(scaled, localEulerZ_) + localPosition_;
    auto* p = parent();
    return p ? p->TransformPoint(inParent) : inParent;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    auto* p = parent();
    Vector3 inParent = p ? p->InverseTransformPoint(world) : world;
    Vector3 v = Rotate(inParent - localPosition_, -localEulerZ_);
    // A zero scale cannot be inverted; that axis yields 0 instead of infinity or NaN.
    auto div = [](float a, float b) { return b == 0 ? 0.0f : a / b; };
    return {div(v.x, localScale_.x), div(v.y, localScale_.y), div(v.z, localScale_.z)};
}

Vector3 Transform::position() const {
    auto* p = parent();
    return p ? p->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vector3 world) {
    auto* p = parent();
    SetLocalPosition(p ? p->InverseTransformPoint(world) : world);
}

float Transform::eulerZ() const {
    auto* p = parent();
    return localEulerZ_ + (p ? p->eulerZ() : 0.0f);
}

void Transform::SetEulerZ(float degrees) {
    auto* p = parent();
    // Under a parent at 30 degrees, a world angle of 90 is stored as 60.
    SetLocalEulerZ(degrees - (p ? p->eulerZ() : 0.0f));
}

Vector3 Transform::lossyScale() const {
    auto* p = parent();
    if (!p) return localScale_;
    Vector3 ps = p->lossyScale();
    return {ps.x * localScale_.x, ps.y * localScale_.y, ps.z * localScale_.z};
}

}  // namespace engine
