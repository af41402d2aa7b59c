#include "engine/anim/ParticleSystem.h"

#include <cmath>
#include <exception>
#include <memory>
#include <vector>

#include "engine/anim/IParticleSystemStoppedReceiver.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

std::vector<std::weak_ptr<Component>>& LiveSystems() {
    static std::vector<std::weak_ptr<Component>> list;
    return list;
}

void StepAll() {
    auto& live = LiveSystems();
    std::erase_if(live, [](auto& w) { return w.expired(); });
    auto snapshot = live;
    for (auto& w : snapshot) {
        auto c = w.lock();
        if (!c || !c->isActiveAndEnabled()) continue;
        auto* p = static_cast<ParticleSystem*>(c.get());
        try {
            p->Simulate(p->useUnscaledTime() ? Time::unscaledDeltaTime() : Time::deltaTime());
        } catch (const std::exception& e) {
            Log::Error("ParticleSystem " + p->gameObject()->GetPath() + ": " + e.what());
        }
    }
}

}  // namespace

void ParticleSystem::Awake() {
    static const int id = FrameLoop::AddSystem(FramePhase::Animation, "ParticleSystem", StepAll);
    (void)id;
    LiveSystems().push_back(weak_from_this());
}

void ParticleSystem::OnEnable() {
    if (playOnAwake_) Play(false);
}

void ParticleSystem::OnDisable() {
    // A hidden effect is gone; showing it again starts over.
    state_ = State::Stopped;
    time_ = 0;
}

template <typename F>
void ParticleSystem::ForSelfAndChildren(bool withChildren, F&& f) {
    if (!withChildren) {
        f(*this);
        return;
    }
    for (auto* p : gameObject()->GetComponentsInChildren<ParticleSystem>()) f(*p);
}

void ParticleSystem::Play(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& p) {
        if (!p.isActiveAndEnabled()) return;
        if (p.state_ == State::Stopped) p.time_ = 0;
        p.state_ = State::Playing;
    });
}

void ParticleSystem::Pause(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& p) {
        if (p.state_ == State::Playing) p.state_ = State::Paused;
    });
}

void ParticleSystem::Stop(bool withChildren, bool clear) {
    (void)clear;
    std::vector<std::weak_ptr<Component>> stopped;
    ForSelfAndChildren(withChildren, [&](ParticleSystem& p) {
        if (p.state_ == State::Stopped) return;
        p.state_ = State::Stopped;
        stopped.push_back(p.weak_from_this());
    });
    // Stop actions may deactivate or destroy objects, so they run after the walk.
    for (auto& w : stopped)
        if (auto c = w.lock(); c && !c->IsDestroyed()) static_cast<ParticleSystem*>(c.get())->Finish();
}

void ParticleSystem::Simulate(float deltaSeconds) {
    if (state_ != State::Playing || !(deltaSeconds > 0)) return;
    time_ += deltaSeconds * simulationSpeed_;
    if (loop_) {
        time_ = duration_ > 0 ? std::fmod(time_, duration_) : 0;
        return;
    }
    if (time_ < duration_) return;
    time_ = duration_;
    state_ = State::Stopped;
    Finish();
}

void ParticleSystem::Finish() {
    GameObject* go = gameObject();
    switch (stopAction_) {
        case ParticleSystemStopAction::None:
            break;
        case ParticleSystemStopAction::Disable:
            go->SetActive(false);
            break;
        case ParticleSystemStopAction::Destroy:
            GameObject::Destroy(go);
            break;
        case ParticleSystemStopAction::Callback: {
            auto comps = go->AllComponents();
            for (auto& c : comps) {
                if (c->IsDestroyed()) continue;
                if (auto* r = dynamic_cast<IParticleSystemStoppedReceiver*>(c.get()))
                    r->OnParticleSystemStopped();
            }
            break;
        }
    }
}

}  // namespace engine
