#pragma once
// A particle effect stand-in: no particles are simulated, only the effect's
// clock. A system plays for `duration` seconds (forever when looping), can be
// paused and stopped, and runs its stop action when it ends or is stopped.
#include "engine/core/Component.h"

namespace engine {

enum class ParticleSystemStopAction { None, Disable, Destroy, Callback };

class ParticleSystem : public Component {
public:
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

    bool isPlaying() const { return state_ == State::Playing; }
    bool isPaused() const { return state_ == State::Paused; }
    bool isStopped() const { return state_ == State::Stopped; }
    // Seconds into the current cycle.
    float time() const { return time_; }

    // A stopped system starts from 0; a paused one resumes; a playing one is left alone.
    void Play(bool withChildren = true);
    void Pause(bool withChildren = true);
    // Nothing lingers after a stop, so `clear` changes nothing yet; it is kept for callers' intent.
    void Stop(bool withChildren = true, bool clear = false);

    // Advances the clock at once (the frame loop does this every frame).
    void Simulate(float deltaSeconds);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    enum class State { Stopped, Playing, Paused };
    template <typename F>
    void ForSelfAndChildren(bool withChildren, F&& f);
    void Finish();

    float duration_ = 5;
    bool loop_ = true;
    bool playOnAwake_ = true;
    bool useUnscaledTime_ = false;
    float simulationSpeed_ = 1;
    ParticleSystemStopAction stopAction_ = ParticleSystemStopAction::None;
    State state_ = State::Stopped;
    float time_ = 0;
};

}  // namespace engine
