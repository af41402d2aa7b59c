#pragma once
// A particle effect, drawn as a UI graphic when its object stands in a canvas: while it plays it emits
// particles (a steady rate and bursts at set times of its cycle) from a circle, each with a lifetime, start
// speed, size and colour drawn from ranges; they fall under gravity, change size and colour over their life
// and are drawn as tinted quads of the material's "_BaseMap" texture (else its own texture, else flat),
// oldest first. The cycle lasts `duration` seconds (forever when looping); the
// system can be paused and stopped, and runs its stop action when its cycle
// ends or it is stopped. Every random draw goes through engine::Random, so a
// seeded run replays exactly.
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Sprite;
class Texture2D;

enum class ParticleSystemStopAction { None, Disable, Destroy, Callback };
// Local: particles move with the system's object; World: once emitted they stay where they are in the world.
enum class ParticleSystemSimulationSpace { Local, World };

struct ParticleBurst {
    float time = 0;  // seconds into the cycle
    int count = 0;
};

// A value over a particle's life (0 at birth, 1 at death), straight between keys, held beyond the ends.
template <typename V>
struct LifeKeys {
    std::vector<std::pair<float, V>> keys;  // by time
    V Evaluate(float t, V none) const;
};

struct Particle {
    Vector2 position;  // in the system's space (local or world)
    Vector2 velocity;  // units per second
    float age = 0, lifetime = 1;
    float size = 1;
    Color color = Color::White();
};

class ParticleSystem : public Graphic {
public:
    ParticleSystem() { SetRaycastTarget(false); }

    float duration() const { return duration_; }
    void SetDuration(float seconds) { duration_ = seconds > 0 ? seconds : 0; }
    bool loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    // Starts playing each time the object becomes active.
    bool playOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool on) { playOnAwake_ = on; }
    bool useUnscaledTime() const { return useUnscaledTime_; }
    void SetUseUnscaledTime(bool on) { useUnscaledTime_ = on; }
    float simulationSpeed() const { return simulationSpeed_; }
    void SetSimulationSpeed(float speed) { simulationSpeed_ = speed > 0 ? speed : 0; }
    ParticleSystemStopAction stopAction() const { return stopAction_; }
    void SetStopAction(ParticleSystemStopAction a) { stopAction_ = a; }

    // Ranges are (min, max); each particle draws its value between them.
    void SetStartLifetime(Vector2 range) { startLifetime_ = range; }
    void SetStartSpeed(Vector2 range) { startSpeed_ = range; }
    void SetStartSize(Vector2 range) { startSize_ = range; }
    void SetStartColor(Color c) { startColor_ = c; }
    void SetMaxParticles(int n) { maxParticles_ = n > 0 ? n : 0; }
    // Particles per second while playing.
    void SetRateOverTime(float rate) { rateOverTime_ = rate > 0 ? rate : 0; }
    void SetBursts(std::vector<ParticleBurst> bursts) { bursts_ = std::move(bursts); }
    // Particles start within this radius of the object and fly outwards from its centre.
    void SetShapeRadius(float r) { shapeRadius_ = r > 0 ? r : 0; }
    // Multiplies 9.81 units per second squared, downwards.
    void SetGravityModifier(float g) { gravityModifier_ = g; }
    ParticleSystemSimulationSpace simulationSpace() const { return space_; }
    void SetSimulationSpace(ParticleSystemSimulationSpace s) { space_ = s; }
    // Multipliers on the start size and colour over each particle's life.
    void SetSizeOverLifetime(LifeKeys<float> keys) { sizeOverLifetime_ = std::move(keys); }
    void SetColorOverLifetime(LifeKeys<Color> keys) { colorOverLifetime_ = std::move(keys); }
    // The picture of one particle when the material has no "_BaseMap".
    void SetTexture(std::shared_ptr<Texture2D> t) { texture_ = std::move(t); }
    // What is drawn: the material's "_BaseMap", else the texture above, else nothing (flat quads).
    std::shared_ptr<Texture2D> DrawnTexture() const;

    bool isPlaying() const { return state_ == State::Playing; }
    bool isPaused() const { return state_ == State::Paused; }
    bool isStopped() const { return state_ == State::Stopped; }
    // Seconds into the current cycle.
    float time() const { return time_; }
    const std::vector<Particle>& particles() const { return particles_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }

    // A stopped system starts from 0; a paused one resumes; a playing one is left alone.
    void Play(bool withChildren = true);
    void Pause(bool withChildren = true);
    // Ends emission; the particles out live out their lives unless `clear` removes them at once.
    void Stop(bool withChildren = true, bool clear = false);
    // Removes every particle; a playing system goes on emitting.
    void Clear(bool withChildren = true);

    // Advances the clock and the particles at once (the frame loop does this every frame).
    void Simulate(float deltaSeconds);

    void Populate(DrawList& out, const GraphicDrawContext& ctx) const override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    enum class State { Stopped, Playing, Paused };
    template <typename F>
    void ForSelfAndChildren(bool withChildren, F&& f);
    void Finish();
    void Emit(int count);
    // Bursts whose time falls in [from, to) of the cycle.
    void Bursts(float from, float to);
    void Advance(float step);

    float duration_ = 5;
    bool loop_ = true;
    bool playOnAwake_ = true;
    bool useUnscaledTime_ = false;
    float simulationSpeed_ = 1;
    ParticleSystemStopAction stopAction_ = ParticleSystemStopAction::None;
    Vector2 startLifetime_{5, 5}, startSpeed_{5, 5}, startSize_{1, 1};
    Color startColor_ = Color::White();
    int maxParticles_ = 1000;
    float rateOverTime_ = 10;
    std::vector<ParticleBurst> bursts_;
    float shapeRadius_ = 0;
    float gravityModifier_ = 0;
    ParticleSystemSimulationSpace space_ = ParticleSystemSimulationSpace::Local;
    LifeKeys<float> sizeOverLifetime_;
    LifeKeys<Color> colorOverLifetime_;
    std::shared_ptr<Texture2D> texture_;

    State state_ = State::Stopped;
    float time_ = 0;
    float emitCarry_ = 0;  // the part of a particle the rate has owed since the last one
    std::vector<Particle> particles_;
    // The drawn texture as a sprite, made again when the texture changes.
    mutable std::shared_ptr<Sprite> sprite_;
};

}  // namespace engine
