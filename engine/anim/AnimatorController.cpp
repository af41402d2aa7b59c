/*
 * Builds an animator's state machine, resolves names to indices and reports definitions that do
 * not fit together. The builders append to vectors inside the layer that Layer finds or creates,
 * so a returned reference is only good until the next entry is added to the same vector.
 * Transitions and the default state are stored by name and looked up later, which lets them be
 * declared before their states. Lookups take the first match, and duplicate names are not
 * reported.
 */
#include "engine/anim/AnimatorController.h"

#include "engine/core/Log.h"

namespace engine {

// Creates the layers up to the requested index, so asking for layer 2 when only layer 0 exists
// adds "Layer 1" and "Layer 2". A negative index is logged and falls back to layer 0.
AnimatorControllerLayer& AnimatorController::Layer(int layer) {
    if (layer < 0) {
        Log::Error("AnimatorController " + name + ": layer " + std::to_string(layer) +
                   " does not exist, using 0");
        layer = 0;
    }
    while (static_cast<int>(layers.size()) <= layer) {
        layers.push_back({});
        layers.back().name = "Layer " + std::to_string(layers.size() - 1);
    }
    return layers[layer];
}

AnimatorControllerParameter& AnimatorController::AddParameter(std::string paramName,
                                                              AnimatorControllerParameterType type) {
    AnimatorControllerParameter p;
    p.name = std::move(paramName);
    p.type = type;
    parameters.push_back(std::move(p));
    return parameters.back();
}

// The first state added to a layer is also its default until SetDefaultState names another.
AnimatorState& AnimatorController::AddState(std::string stateName, float duration, bool loop, int layer) {
    AnimatorState s;
    s.name = std::move(stateName);
    s.duration = duration;
    s.loop = loop;
    auto& l = Layer(layer);
    l.states.push_back(std::move(s));
    return l.states.back();
}

AnimatorStateTransition& AnimatorController::AddTransition(std::string from, std::string to, int layer) {
    AnimatorStateTransition t;
    t.from = std::move(from);
    t.to = std::move(to);
    auto& l = Layer(layer);
    l.transitions.push_back(std::move(t));
    return l.transitions.back();
}

// An empty source name is what marks a transition as leaving from any state.
AnimatorStateTransition& AnimatorController::AddAnyStateTransition(std::string to, int layer) {
    return AddTransition("", std::move(to), layer);
}

// Unlike a transition, an event is stored inside its state, so the state must have been added
// first; otherwise the event is logged and dropped.
void AnimatorController::AddEvent(const std::string& stateName, float time, std::string function,
                                  AnimationEventArg arg, int layer) {
    auto& l = Layer(layer);
    for (auto& s : l.states)
        if (s.name == stateName) {
            // Moving inside the loop is fine because the function returns at once, so the error
            // message below still has the name intact.
            s.events.push_back({time, std::move(function), std::move(arg)});
            return;
        }
    Log::Error("AnimatorController " + name + ": event " + function + " names a missing state '" + stateName +
               "'");
}

void AnimatorController::SetDefaultState(std::string stateName, int layer) {
    Layer(layer).defaultState = std::move(stateName);
}

const AnimatorControllerParameter* AnimatorController::FindParameter(const std::string& paramName) const {
    for (auto& p : parameters)
        if (p.name == paramName) return &p;
    return nullptr;
}

// Returns -1 for an unknown layer or name. The index is a position in the layer's state list and
// stops being right if states before it are removed or reordered.
int AnimatorController::FindStateIndex(int layer, const std::string& stateName) const {
    if (layer < 0 || layer >= static_cast<int>(layers.size())) return -1;
    auto& states = layers[layer].states;
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == stateName) return static_cast<int>(i);
    return -1;
}

// A default name that matches no state gives -1 rather than the first state; the animator then
// leaves that layer idle until a Play picks one.
int AnimatorController::DefaultStateIndex(int layer) const {
    if (layer < 0 || layer >= static_cast<int>(layers.size())) return -1;
    auto& l = layers[layer];
    if (l.states.empty()) return -1;
    if (l.defaultState.empty()) return 0;
    return FindStateIndex(layer, l.defaultState);
}

// Collects all problems instead of stopping at the first, and changes nothing.
std::vector<std::string> AnimatorController::Validate() const {
    std::vector<std::string> errors;
    auto where = [&](const AnimatorControllerLayer& l) { return "controller " + name + ", layer " + l.name; };
    for (size_t li = 0; li < layers.size(); ++li) {
        auto& l = layers[li];
        int layer = static_cast<int>(li);
        if (!l.defaultState.empty() && FindStateIndex(layer, l.defaultState) < 0)
            errors.push_back(where(l) + ": default state '" + l.defaultState + "' does not exist");
        for (auto& s : l.states) {
            if (s.duration < 0)
                errors.push_back(where(l) + ": state '" + s.name + "' has a negative duration");
            if (s.speed < 0) errors.push_back(where(l) + ": state '" + s.name + "' has a negative speed");
        }
        for (auto& t : l.transitions) {
            std::string label = "transition " +
                                (t.from.empty() ? std::string("any state") : "'" + t.from + "'") + " -> '" +
                                t.to + "'";
            if (!t.from.empty() && FindStateIndex(layer, t.from) < 0)
                errors.push_back(where(l) + ": " + label + ": state '" + t.from + "' does not exist");
            if (FindStateIndex(layer, t.to) < 0)
                errors.push_back(where(l) + ": " + label + ": state '" + t.to + "' does not exist");
            // Matches the animator's step, which passes over a transition without an exit time
            // when its condition list is empty.
            if (!t.hasExitTime && t.conditions.empty())
                errors.push_back(where(l) + ": " + label +
                                 " has neither conditions nor an exit time and never fires");
            for (auto& c : t.conditions) {
                auto* p = FindParameter(c.parameter);
                if (!p) {
                    errors.push_back(where(l) + ": " + label + ": parameter '" + c.parameter +
                                     "' does not exist");
                    continue;
                }
                bool boolish = p->type == AnimatorControllerParameterType::Bool ||
                               p->type == AnimatorControllerParameterType::Trigger;
                bool isTest = c.mode == AnimatorConditionMode::If || c.mode == AnimatorConditionMode::IfNot;
                // If and IfNot belong to bools and triggers, the comparisons to numbers, so
                // Greater on a trigger and If on a float are both reported. Equality is also
                // refused for floats, where the animator treats such a condition as not met.
                if (boolish != isTest ||
                    (p->type == AnimatorControllerParameterType::Float &&
                     (c.mode == AnimatorConditionMode::Equals || c.mode == AnimatorConditionMode::NotEqual)))
                    errors.push_back(where(l) + ": " + label + ": condition does not fit parameter '" +
                                     c.parameter + "'");
            }
        }
    }
    return errors;
}

}  // namespace engine
