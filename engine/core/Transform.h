#pragma once
// Position, rotation about z and scale of a GameObject relative to its parent.
// Every GameObject has one; UI objects carry the RectTransform subclass.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Transform : public Component {
public:
    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 p) {
        localPosition_ = p;
        Changed();
    }
    float localEulerZ() const { return localEulerZ_; }
    void SetLocalEulerZ(float degrees) {
        localEulerZ_ = degrees;
        Changed();
    }
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 s) {
        localScale_ = s;
        Changed();
    }

    Transform* parent() const;

    // World-space values through the parent chain (2D: rotation about z only).
    Vector3 position() const;
    void SetPosition(Vector3 world);
    float eulerZ() const;
    void SetEulerZ(float degrees);
    Vector3 lossyScale() const;

    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;

    // Bumped whenever this transform changes; children compare to know when to recompute.
    uint64_t version() const { return version_; }

protected:
    virtual void Changed() { ++version_; }

private:
    Vector3 localPosition_{};
    float localEulerZ_ = 0;
    Vector3 localScale_ = Vector3::One();
    uint64_t version_ = 0;
};

}  // namespace engine
