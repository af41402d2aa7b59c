#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

Transform* Component::transform() const {
    return owner_ ? owner_->transform() : nullptr;
}

const std::string& Component::name() const {
    static const std::string empty;
    return owner_ ? owner_->name() : empty;
}

void Component::SetEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    if (destroyed_ || !owner_ || !owner_->activeInHierarchy()) return;
    if (on)
        World::Instance().ActivateComponent(this);
    else
        World::Instance().DeactivateComponent(this);
}

bool Component::isActiveAndEnabled() const {
    return !destroyed_ && enabled_ && owner_ && !owner_->IsDestroyed() && owner_->activeInHierarchy();
}

}  // namespace engine
