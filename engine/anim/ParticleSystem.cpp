/*
 * Steps, spawns and draws the particles of the live systems. A single callback registered with the
 * frame loop walks a shared list of weak references and calls Simulate on the active ones.
 * Simulate ages the particles already out, then emits what the rate and the bursts owe, then
 * checks whether the cycle is over. Play, Pause and Stop mostly just switch the state that
 * Simulate reads. Stop and a cycle that runs out both end in Finish, which carries out the stop
 * action; being disabled does not.
 */
#include "engine/anim/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <memory>
#include <vector>

#include "engine/anim/IParticleSystemStoppedReceiver.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture2D.h"
#include "engine/io/Random.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

constexpr float kGravity = 9.81f;
constexpr float kTwoPi = 6.28318530717958647692f;

std::vector<std::weak_ptr<Component>>& LiveSystems() {
    static std::vector<std::weak_ptr<Component>> list;
    return list;
}

void StepAll() {
    auto& live = LiveSystems();
    std::erase_if(live, [](auto& w) { return w.expired(); });
    // Iterates over a copy because a stop action run inside Simulate may wake new systems, and
    // their Awake appends to the live list, which would invalidate iterators into it.
    auto snapshot = live;
    for (auto& w : snapshot) {
        auto c = w.lock();
        if (!c || !c->isActiveAndEnabled()) continue;
        // The downcast holds because only ParticleSystem::Awake adds to this list.
        auto* p = static_cast<ParticleSystem*>(c.get());
        try {
            p->Simulate(p->useUnscaledTime() ? Time::unscaledDeltaTime() : Time::deltaTime());
        } catch (const std::exception& e) {
            Log::Error("ParticleSystem " + p->gameObject()->GetPath() + ": " + e.what());
        }
    }
}

float Between(Vector2 range) {
    return Random::Range(range.x, range.y);
}

// The colour and float overloads share a name so that LifeKeys::Evaluate can blend either type
// with the same call.
Color Mix(Color a, Color b, float k) {
    return {Lerp(a.r, b.r, k), Lerp(a.g, b.g, k), Lerp(a.b, b.b, k), Lerp(a.a, b.a, k)};
}
float Mix(float a, float b, float k) {
    return Lerp(a, b, k);
}

Color Times(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

}  // namespace

// Needs the keys sorted by time. With keys (0, 1) and (0.5, 3), t = 0.25 lies halfway and gives 2.
// Two keys at the same time make a jump: exactly there the first one counts, just after it the
// second.
template <typename V>
V LifeKeys<V>::Evaluate(float t, V none) const {
    if (keys.empty()) return none;
    if (t <= keys.front().first) return keys.front().second;
    for (size_t i = 1; i < keys.size(); ++i) {
        const auto& [t1, v1] = keys[i];
        if (t > t1) continue;
        const auto& [t0, v0] = keys[i - 1];
        return t1 > t0 ? Mix(v0, v1, (t - t0) / (t1 - t0)) : v1;
    }
    return keys.back().second;
}
// The template body lives in this source file, so other files can link only against the types
// instantiated here; a new value type needs its own line.
template struct LifeKeys<float>;
template struct LifeKeys<Color>;

void ParticleSystem::Awake() {
    // Drawn as a graphic where it stands in a canvas; a system on a world object only keeps its particles.
    if (RectTransform::Of(gameObject())) Graphic::Awake();
    // The static initialiser runs on the first Awake only, so StepAll is registered once however
    // many systems exist.
    static const int id = FrameLoop::AddSystem(FramePhase::Animation, "ParticleSystem", StepAll);
    (void)id;
    LiveSystems().push_back(weak_from_this());
}

void ParticleSystem::OnEnable() {
    if (playOnAwake_) Play(false);
}

// Sets the state directly instead of calling Stop, so hiding the object does not trigger the stop
// action.
void ParticleSystem::OnDisable() {
    // A hidden effect is gone; showing it again starts over.
    state_ = State::Stopped;
    time_ = 0;
    emitCarry_ = 0;
    particles_.clear();
}

template <typename F>
void ParticleSystem::ForSelfAndChildren(bool withChildren, F&& f) {
    if (!withChildren) {
        f(*this);
        return;
    }
    // This branch never calls f on this system itself; it counts on the search to return the
    // object's own system along with the children's.
    for (auto* p : gameObject()->GetComponentsInChildren<ParticleSystem>()) f(*p);
}

// Restarting from Stopped resets the clock and the carry but keeps the particles, so those left
// from the last cycle live on beside the new ones.
void ParticleSystem::Play(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& p) {
        if (!p.isActiveAndEnabled()) return;
        if (p.state_ == State::Stopped) {
            p.time_ = 0;
            p.emitCarry_ = 0;
        }
        p.state_ = State::Playing;
    });
}

// Only a playing system can be paused; a stopped one keeps ageing the particles it still has out.
void ParticleSystem::Pause(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& p) {
        if (p.state_ == State::Playing) p.state_ = State::Paused;
    });
}

void ParticleSystem::Stop(bool withChildren, bool clear) {
    std::vector<std::weak_ptr<Component>> stopped;
    ForSelfAndChildren(withChildren, [&](ParticleSystem& p) {
        if (clear) p.particles_.clear();
        // A system that was already stopped is not collected, so stopping twice runs its action
        // once; `clear` has still emptied it by then.
        if (p.state_ == State::Stopped) return;
        p.state_ = State::Stopped;
        stopped.push_back(p.weak_from_this());
    });
    // Stop actions may deactivate or destroy objects, so they run after the walk.
    for (auto& w : stopped)
        if (auto c = w.lock(); c && !c->IsDestroyed()) static_cast<ParticleSystem*>(c.get())->Finish();
}

void ParticleSystem::Clear(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& p) { p.particles_.clear(); });
}

void ParticleSystem::Emit(int count) {
    Transform* t = transform();
    // Particles over the cap are dropped, not postponed: with 998 alive and a cap of 1000, Emit(5)
    // adds two.
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles_; ++i) {
        // The order and number of random draws below are part of what a seeded run replays; moving
        // or skipping one changes every later draw.
        Particle p;
        // Uniform over the disc; the flight points away from the centre.
        float angle = Random::Range(0.0f, kTwoPi);
        // The root evens out the density, since area grows with the square of the radius: a draw
        // of 0.25 gives half the radius, and a quarter of the disc lies inside that.
        float r = shapeRadius_ * std::sqrt(Random::value());
        Vector2 dir{std::cos(angle), std::sin(angle)};
        p.position = dir * r;
        p.velocity = dir * Between(startSpeed_);
        // The floor keeps the lifetime above zero, as Populate divides by it.
        p.lifetime = std::max(Between(startLifetime_), 1e-3f);
        p.size = std::max(Between(startSize_), 0.0f);
        p.color = startColor_;
        if (space_ == ParticleSystemSimulationSpace::World && t) {
            Vector3 at = t->TransformPoint({p.position.x, p.position.y, 0});
            // Velocity is a direction, so it is taken as the difference of two transformed points:
            // the object's position cancels out while its rotation and scale remain.
            Vector3 from = t->TransformPoint({0, 0, 0});
            Vector3 to = t->TransformPoint({p.velocity.x, p.velocity.y, 0});
            p.position = at.xy();
            p.velocity = (to - from).xy();
        }
        particles_.push_back(p);
    }
}

// The half-open range lets adjoining steps share a boundary without playing a burst on it twice.
void ParticleSystem::Bursts(float from, float to) {
    for (const ParticleBurst& b : bursts_)
        if (b.time >= from && b.time < to) Emit(b.count);
}

void ParticleSystem::Advance(float step) {
    Vector2 fall{0, -kGravity * gravityModifier_ * step};
    for (Particle& p : particles_) {
        p.age += step;
        p.velocity = p.velocity + fall;
        p.position = p.position + p.velocity * step;
    }
    // Erasing keeps the order of the survivors, and Emit appends, so the list stays oldest first
    // for drawing.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
}

void ParticleSystem::Simulate(float deltaSeconds) {
    // Written as a negated comparison so that a NaN delta is refused too.
    if (state_ == State::Paused || !(deltaSeconds > 0)) return;
    const float step = deltaSeconds * simulationSpeed_;
    // Runs before the state check so that a stopped system's particles live out their lives, and
    // before emission so that new ones start at age 0.
    Advance(step);
    if (state_ != State::Playing) return;

    // The fraction carries over between steps: a rate of 25 with a step of 0.05 owes 1.25, so one
    // particle is emitted and 0.25 waits.
    emitCarry_ += rateOverTime_ * step;
    int due = static_cast<int>(emitCarry_);
    emitCarry_ -= static_cast<float>(due);
    Emit(due);

    float from = time_, to = time_ + step;
    if (loop_) {
        if (duration_ <= 0) {
            // A zero-length loop would never leave the while loop below, so it is handled apart:
            // bursts at time 0 play on each step.
            Bursts(0, 1e-6f);
            time_ = 0;
            return;
        }
        // A long step may pass several cycles; each plays its bursts.
        while (to >= duration_) {
            // With a duration of 5, a step from 4.9 to 5.1 plays [4.9, 5) here, then [0, 0.1)
            // after the loop.
            Bursts(from, duration_);
            from = 0;
            to -= duration_;
        }
        Bursts(from, to);
        time_ = to;
        return;
    }
    Bursts(from, std::min(to, duration_));
    time_ = to;
    if (time_ < duration_) return;
    time_ = duration_;
    // Must come before Finish: a callback may call Play, and setting Stopped afterwards would
    // cancel that new cycle.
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
            // Works on a copy of the component list, since a receiver may add or remove
            // components; those destroyed along the way are skipped.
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

std::shared_ptr<Texture2D> ParticleSystem::DrawnTexture() const {
    if (const auto& m = material())
        if (auto t = m->GetTexture("_BaseMap")) return t;
    return texture_;
}

void ParticleSystem::Populate(DrawList& out, const GraphicDrawContext& ctx) const {
    if (particles_.empty()) return;
    Color base = DrawColor(ctx);
    if (base.a <= 0) return;
    auto tex = DrawnTexture();
    // The sprite is cached across draws and rebuilt only when the texture differs, which is why a
    // const method can write it.
    if (!tex)
        sprite_.reset();
    else if (!sprite_ || sprite_->texture() != tex)
        sprite_ = Sprite::FromTexture(tex);
    Transform* t = transform();
    const bool world = space_ == ParticleSystemSimulationSpace::World && t;
    for (const Particle& p : particles_) {
        float life = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
        float half = p.size * sizeOverLifetime_.Evaluate(life, 1.0f) * 0.5f;
        Color c = Times(Times(base, p.color), colorOverLifetime_.Evaluate(life, Color::White()));
        if (half <= 0 || c.a <= 0) continue;
        // World particles are brought back into the object's space, where the quad corners are
        // laid out before ToDraw maps them.
        Vector2 at = world ? t->InverseTransformPoint({p.position.x, p.position.y, 0}).xy() : p.position;
        DrawQuad q;
        q.corners[0] = ctx.ToDraw({at.x - half, at.y - half});
        q.corners[1] = ctx.ToDraw({at.x - half, at.y + half});
        q.corners[2] = ctx.ToDraw({at.x + half, at.y + half});
        q.corners[3] = ctx.ToDraw({at.x + half, at.y - half});
        q.sprite = sprite_;
        q.color = c;
        q.material = material();
        q.clip = ctx.clip;
        out.AddQuad(std::move(q));
    }
}

}  // namespace engine
