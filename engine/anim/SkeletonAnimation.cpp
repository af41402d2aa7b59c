/*
 * Connects a component's named clips to an AnimationState and keeps it moving. The first Awake
 * registers one frame step for all skeletons, which advances each active one by scaled delta time.
 * Before Awake, a requested animation name is only remembered; Awake then starts it on track 0,
 * and later requests go straight to the state.
 */
#include "engine/anim/SkeletonAnimation.h"

#include <exception>

#include "engine/anim/TrackEntry.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

std::vector<std::weak_ptr<Component>>& LiveSkeletons() {
    static std::vector<std::weak_ptr<Component>> list;
    return list;
}

void StepAll() {
    auto& live = LiveSkeletons();
    std::erase_if(live, [](auto& w) { return w.expired(); });
    // A copy, because listeners run during Advance may wake further skeletons and grow the live
    // list.
    auto snapshot = live;
    for (auto& w : snapshot) {
        auto c = w.lock();
        if (!c || !c->isActiveAndEnabled()) continue;
        auto* s = static_cast<SkeletonAnimation*>(c.get());
        try {
            s->Advance(Time::deltaTime());
        } catch (const std::exception& e) {
            Log::Error("SkeletonAnimation " + s->gameObject()->GetPath() + ": " + e.what());
        }
    }
}

}  // namespace

// The state finds clips through this callback, so it sees the clip list as it is at the time of
// the lookup.
SkeletonAnimation::SkeletonAnimation()
    : state_(std::make_unique<AnimationState>(
          [this](const std::string& name) { return FindClip(name); },
          [this] { return gameObject() ? gameObject()->GetPath() : std::string("?"); })) {}

SkeletonAnimation::~SkeletonAnimation() = default;

// The pointer refers into clips_, so SetClips or AddClip may leave it dangling. With duplicate
// names the first clip wins.
const SkeletonClip* SkeletonAnimation::FindClip(const std::string& name) const {
    for (auto& c : clips_)
        if (c.name == name) return &c;
    return nullptr;
}

void SkeletonAnimation::Awake() {
    static const int id = FrameLoop::AddSystem(FramePhase::Animation, "SkeletonAnimation", StepAll);
    (void)id;
    LiveSkeletons().push_back(weak_from_this());
    if (!startingAnimation_.empty()) state_->SetAnimation(0, startingAnimation_, loop_);
}

std::string SkeletonAnimation::AnimationName() const {
    if (!IsAwake()) return startingAnimation_;
    auto e = state_->GetCurrent(0);
    return e ? e->animationName() : std::string();
}

void SkeletonAnimation::SetAnimationName(const std::string& name) {
    if (!IsAwake()) {
        startingAnimation_ = name;  // clips may still be on their way from the template
        return;
    }
    if (name.empty()) {
        state_->ClearTrack(0);
        return;
    }
    // Asking for the clip that is already current must not restart it, so repeated calls are
    // harmless.
    if (AnimationName() == name) return;
    state_->SetAnimation(0, name, loop_);
}

void SkeletonAnimation::Advance(float deltaSeconds) {
    state_->Update(deltaSeconds * timeScale_);
}

}  // namespace engine
