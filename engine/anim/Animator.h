#pragma once
// Plays an AnimatorController: per layer one current state whose time advances
// each frame in the Animation phase; transitions follow parameters and exit
// times, and animation events call receivers on the animator's object.
// Play takes effect at the animator's next update, as state changes do.
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorStateInfo.h"
#include "engine/core/Component.h"

namespace engine {

class AnimatorController;
struct AnimatorStateTransition;

enum class AnimatorUpdateMode { Normal, UnscaledTime };

class Animator : public Component {
public:
    static int StringToHash(std::string_view name);

    const std::shared_ptr<AnimatorController>& controller() const { return controller_; }
    // Restarts every layer in its default state with the controller's parameter defaults.
    void SetController(std::shared_ptr<AnimatorController> controller);

    float speed() const { return speed_; }
    void SetSpeed(float speed);
    AnimatorUpdateMode updateMode() const { return updateMode_; }
    void SetUpdateMode(AnimatorUpdateMode mode) { updateMode_ = mode; }
    // Off: deactivating the object forgets states and parameters, as a fresh animator.
    bool keepAnimatorStateOnDisable() const { return keepStateOnDisable_; }
    void SetKeepAnimatorStateOnDisable(bool keep) { keepStateOnDisable_ = keep; }

    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;
    void SetInteger(const std::string& name, int value);
    int GetInteger(const std::string& name) const;
    void SetFloat(const std::string& name, float value);
    float GetFloat(const std::string& name) const;

    static constexpr float kFromCurrent = -std::numeric_limits<float>::infinity();
    // Switches the layer to the state at the next update. With kFromCurrent a state already playing
    // keeps its time and any other starts at 0.
    void Play(const std::string& stateName, int layer = 0, float normalizedTime = kFromCurrent);
    void Play(int stateNameHash, int layer = 0, float normalizedTime = kFromCurrent);
    bool HasState(int layer, int stateNameHash) const;

    // Runs one update at once with the given delta (0 applies a pending Play without advancing).
    void Update(float deltaSeconds);

    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    int layerCount() const;

protected:
    using Component::Update;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct PendingPlay {
        int state;
        float normalizedTime;
    };
    struct LayerRuntime {
        int state = -1;
        double time = 0;             // seconds of state time since the state was entered, unwrapped
        bool fresh = true;           // the entry moment itself is still to be swept for events
        bool enterNotified = false;  // behaviours heard OnStateEnter
        std::optional<PendingPlay> pending;
    };
    struct ParamValue {
        float f = 0;
        int i = 0;
        bool b = false;
    };

    void Rebind(bool keepPending);
    void Step(float deltaSeconds);
    // Returns false when the animator was torn down or changed by a callback.
    bool StepLayer(int layer, double dt);
    bool Enter(int layer, int state, double time);
    bool ConditionsHold(const AnimatorStateTransition& t) const;
    void ConsumeTriggers(const AnimatorStateTransition& t);
    bool FireEvents(int layer, double from, double to, bool inclusiveFrom);
    AnimatorStateInfo InfoFor(int layer, int state, double time) const;
    int ParamIndex(const std::string& name, int expectedType, const char* op) const;
    bool Alive() const;

    std::shared_ptr<AnimatorController> controller_;
    float speed_ = 1;
    AnimatorUpdateMode updateMode_ = AnimatorUpdateMode::Normal;
    bool keepStateOnDisable_ = false;
    bool bound_ = false;
    std::vector<LayerRuntime> layers_;
    std::vector<ParamValue> params_;
    uint64_t epoch_ = 0;  // bumped when states or the controller are replaced under a running step
};

}  // namespace engine
