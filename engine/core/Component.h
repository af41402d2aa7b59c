#pragma once
// Base of every script attached to a GameObject. Lifecycle: Awake once when the
// object is first active; OnEnable/OnDisable as the component becomes active
// and enabled or stops being so; Start once before its first Update; Update,
// LateUpdate and FixedUpdate each frame while active and enabled; OnDestroy once.
#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class GameObject;
class Transform;

class Component : public std::enable_shared_from_this<Component> {
public:
    Component() = default;
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    GameObject* gameObject() const { return owner_; }
    Transform* transform() const;
    const std::string& name() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool on);
    bool isActiveAndEnabled() const;
    bool IsDestroyed() const { return destroyed_; }
    bool IsAwake() const { return awoken_; }

    // Counts every disable and the destroy: routines started before a change stop with it.
    uint32_t DisableEpoch() const { return disableEpoch_; }

    std::shared_ptr<Component> SharedFromThisBase() { return shared_from_this(); }

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class GameObject;
    friend class World;

    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;  // OnEnable ran without a matching OnDisable
    bool destroyed_ = false;
    bool inUpdateList_ = false;
    uint32_t disableEpoch_ = 0;
};

}  // namespace engine
