#pragma once
// An animator's state machine as plain data: parameters, and per layer the
// states (duration, loop, speed, events), the transitions between them and the
// default state. Templates fill it field by field; Validate names what is wrong.
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/IAnimationEventReceiver.h"

namespace engine {

class StateMachineBehaviour;

enum class AnimatorControllerParameterType { Float, Int, Bool, Trigger };

struct AnimatorControllerParameter {
    std::string name;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Trigger;
    float defaultFloat = 0;
    int defaultInt = 0;
    bool defaultBool = false;
};

// If/IfNot test a bool (If also a set trigger); the others compare an int or float with the threshold.
enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    std::string parameter;
    float threshold = 0;
};

// A method to call when the state's time passes `time` seconds.
struct AnimationEvent {
    float time = 0;
    std::string functionName;
    AnimationEventArg arg;
};

struct AnimatorState {
    std::string name;
    float duration = 1;  // seconds of one pass at speed 1
    bool loop = false;
    float speed = 1;
    std::vector<AnimationEvent> events;
    std::vector<std::shared_ptr<StateMachineBehaviour>> behaviours;
};

struct AnimatorStateTransition {
    std::string from;  // empty: from any state
    std::string to;
    std::vector<AnimatorCondition> conditions;  // all must hold
    // With an exit time the transition waits until the state's normalized time reaches it; below 1 it
    // comes round again on every pass.
    bool hasExitTime = false;
    float exitTime = 1;
    bool canTransitionToSelf = true;  // only for transitions from any state
};

struct AnimatorControllerLayer {
    std::string name = "Base Layer";
    std::vector<AnimatorState> states;
    std::vector<AnimatorStateTransition> transitions;
    std::string defaultState;  // empty: the first state
};

class AnimatorController {
public:
    std::string name;
    std::vector<AnimatorControllerParameter> parameters;
    std::vector<AnimatorControllerLayer> layers{AnimatorControllerLayer{}};

    // Builders for code and tests; each returns the new entry for further setting.
    AnimatorControllerParameter& AddParameter(std::string paramName, AnimatorControllerParameterType type);
    AnimatorState& AddState(std::string stateName, float duration, bool loop = false, int layer = 0);
    AnimatorStateTransition& AddTransition(std::string from, std::string to, int layer = 0);
    AnimatorStateTransition& AddAnyStateTransition(std::string to, int layer = 0);
    void AddEvent(const std::string& stateName, float time, std::string function, AnimationEventArg arg = {},
                  int layer = 0);
    void SetDefaultState(std::string stateName, int layer = 0);

    const AnimatorControllerParameter* FindParameter(const std::string& paramName) const;
    int FindStateIndex(int layer, const std::string& stateName) const;
    int DefaultStateIndex(int layer) const;

    // Every reference to a missing state or parameter, each as one readable line; empty when sound.
    std::vector<std::string> Validate() const;

private:
    AnimatorControllerLayer& Layer(int layer);
};

}  // namespace engine
