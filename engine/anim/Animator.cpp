/*
 * Steps animation state machines once per frame: an active animator turns the frame's delta into
 * state time and carries it, layer by layer, through transitions, behaviour callbacks and
 * animation events. Parameter setters and Play only record values in params_ and in a layer's
 * pending slot, which StepLayer reads when it runs. Callbacks may disable the animator or replace
 * its controller in mid-step, so code that calls out compares epoch_ with the value it saw before
 * and returns false up to Step, which then leaves layers_ alone. Rebind lines up the indices of
 * layers_ and params_ with the controller's layers and parameters.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <exception>

#include "engine/anim/AnimatorController.h"
#include "engine/anim/IAnimationEventReceiver.h"
#include "engine/anim/StateMachineBehaviour.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

constexpr int kMaxStateChangesPerUpdate = 16;
constexpr double kMaxPassesPerUpdate = 1000;

// Weak references keep this list from prolonging an animator's life; StepAll drops the expired
// ones before each round.
std::vector<std::weak_ptr<Component>>& LiveAnimators() {
    static std::vector<std::weak_ptr<Component>> list;
    return list;
}

void StepAll() {
    auto& live = LiveAnimators();
    std::erase_if(live, [](auto& w) { return w.expired(); });
    auto snapshot = live;  // animators created by events join next frame
    for (auto& w : snapshot) {
        auto c = w.lock();
        if (!c || !c->isActiveAndEnabled()) continue;
        // The unchecked cast holds because Awake is the only code that adds to the list, and it
        // adds the animator itself.
        auto* a = static_cast<Animator*>(c.get());
        float dt = a->updateMode() == AnimatorUpdateMode::UnscaledTime ? Time::unscaledDeltaTime()
                                                                       : Time::deltaTime();
        // A std::exception ends only this animator's update; the others in the snapshot still get
        // theirs.
        try {
            a->Update(dt);
        } catch (const std::exception& e) {
            Log::Error("Animator " + a->gameObject()->GetPath() + ": " + e.what());
        }
    }
}

// The static initialiser runs once, so StepAll is registered a single time however many animators
// wake.
void EnsureSystem() {
    static const int id = FrameLoop::AddSystem(FramePhase::Animation, "Animator", StepAll);
    (void)id;
}

const char* TypeName(AnimatorControllerParameterType t) {
    switch (t) {
        case AnimatorControllerParameterType::Float:
            return "float";
        case AnimatorControllerParameterType::Int:
            return "int";
        case AnimatorControllerParameterType::Bool:
            return "bool";
        case AnimatorControllerParameterType::Trigger:
            return "trigger";
    }
    return "?";
}

// The first point of an exit time inside the sweep, as state time; negative when none.
double ExitCrossing(float exitTime, double from, double to, bool inclusiveFrom, double length) {
    double e = std::max(0.0f, exitTime);
    // A state without length has no passes to measure, so its exit time counts as reached at the
    // moment of entry and at no later one.
    if (length <= 0) return inclusiveFrom ? from : -1;
    auto inside = [&](double p) { return (p > from || (inclusiveFrom && p >= from)) && p <= to; };
    // From 1 upwards the exit time is a single point: 1.5 in a 2 s state means 3 s after the start
    // and does not come round again.
    if (e >= 1) {
        double p = e * length;
        return inside(p) ? p : -1;
    }
    // Finds the first pass whose exit point is not before `from`. With length 2, exit time 0.25
    // and a sweep from 3 to 5, n = ceil(1.5 - 0.25) = 2 and the point is (2 + 0.25) * 2 = 4.5.
    double n = std::max(0.0, std::ceil(from / length - e));
    // The second try is for a point that lies exactly on an excluded `from`. With length 2, exit
    // time 0.25 and from 0.5, the first candidate is 0.5 itself and the next is 2.5.
    for (int k = 0; k < 2; ++k, n += 1) {
        double p = (n + e) * length;
        if (inside(p)) return p;
        if (p > to) break;
    }
    return -1;
}

}  // namespace

// 32-bit FNV-1a over the bytes of the name, returned as a signed int, so hashes can be negative.
// Reading the bytes as unsigned keeps those above 127 from being sign-extended into the hash.
int Animator::StringToHash(std::string_view name) {
    uint32_t h = 2166136261u;
    for (unsigned char ch : name) {
        h ^= ch;
        h *= 16777619u;
    }
    return static_cast<int>(h);
}

void Animator::Awake() {
    EnsureSystem();
    LiveAnimators().push_back(weak_from_this());
}

// SetController also sets bound_, so values set between it and the first enable survive. After a
// disable without keepStateOnDisable_ the layers and parameters start over here, but a Play
// recorded while disabled is carried across.
void Animator::OnEnable() {
    if (!bound_) Rebind(true);
}

void Animator::OnDisable() {
    if (!keepStateOnDisable_) bound_ = false;
}

bool Animator::Alive() const {
    return isActiveAndEnabled();
}

// Problems found by Validate are logged and the controller is used anyway. Pending plays are
// dropped because they hold state indices of the previous controller.
void Animator::SetController(std::shared_ptr<AnimatorController> controller) {
    controller_ = std::move(controller);
    if (controller_)
        for (auto& problem : controller_->Validate())
            Log::Error("Animator " + gameObject()->GetPath() + ": " + problem);
    Rebind(false);
}

// Raising epoch_ tells a step further up the call stack that its layer references are gone.
// Alive() alone would miss a callback that disables and re-enables the animator, since it is
// active again by the time the callback returns.
void Animator::Rebind(bool keepPending) {
    ++epoch_;
    bound_ = true;
    std::vector<std::optional<PendingPlay>> pending;
    if (keepPending)
        for (auto& l : layers_) pending.push_back(l.pending);
    layers_.clear();
    params_.clear();
    if (!controller_) return;
    for (auto& p : controller_->parameters) params_.push_back({p.defaultFloat, p.defaultInt, p.defaultBool});
    for (size_t i = 0; i < controller_->layers.size(); ++i) {
        LayerRuntime rt;
        rt.state = controller_->DefaultStateIndex(static_cast<int>(i));
        // Pending plays are matched by layer index; one for a layer the controller no longer has
        // is dropped.
        if (i < pending.size()) rt.pending = pending[i];
        layers_.push_back(rt);
    }
}

void Animator::SetSpeed(float speed) {
    // Written as a negated comparison so that NaN is caught together with negative speeds.
    if (!(speed >= 0)) {
        Log::Warning("Animator " + gameObject()->GetPath() + ": speed " + std::to_string(speed) +
                     " is not supported, using 0");
        speed = 0;
    }
    speed_ = speed;
}

// Looks a parameter up by name and returns its index in params_, or -1 after a warning when the
// controller, the name or the type does not fit. Setters then do nothing and getters return false
// or 0. With duplicate names the first one counts.
int Animator::ParamIndex(const std::string& name, int expectedType, const char* op) const {
    if (!controller_) {
        Log::Warning("Animator " + gameObject()->GetPath() + ": " + op + " '" + name +
                     "' without a controller");
        return -1;
    }
    auto& ps = controller_->parameters;
    for (size_t i = 0; i < ps.size(); ++i) {
        if (ps[i].name != name) continue;
        if (static_cast<int>(ps[i].type) != expectedType) {
            Log::Warning("Animator " + gameObject()->GetPath() + ": parameter '" + name + "' is a " +
                         TypeName(ps[i].type) + ", not a " +
                         TypeName(static_cast<AnimatorControllerParameterType>(expectedType)));
            return -1;
        }
        // A parameter added to the controller after the last Rebind has no value slot yet.
        if (i >= params_.size()) return -1;
        return static_cast<int>(i);
    }
    Log::Warning("Animator " + gameObject()->GetPath() + ": parameter '" + name + "' does not exist");
    return -1;
}

// The trigger stays set across updates until a transition that names it fires, ResetTrigger clears
// it or Rebind restores the defaults.
void Animator::SetTrigger(const std::string& name) {
    int i = ParamIndex(name, static_cast<int>(AnimatorControllerParameterType::Trigger), "SetTrigger");
    if (i >= 0) params_[i].b = true;
}

void Animator::ResetTrigger(const std::string& name) {
    int i = ParamIndex(name, static_cast<int>(AnimatorControllerParameterType::Trigger), "ResetTrigger");
    if (i >= 0) params_[i].b = false;
}

void Animator::SetBool(const std::string& name, bool value) {
    int i = ParamIndex(name, static_cast<int>(AnimatorControllerParameterType::Bool), "SetBool");
    if (i >= 0) params_[i].b = value;
}

bool Animator::GetBool(const std::string& name) const {
    int i = ParamIndex(name, static_cast<int>(AnimatorControllerParameterType::Bool), "GetBool");
    return i >= 0 && params_[i].b;
}

void Animator::SetInteger(const std::string& name, int value) {
    int i = ParamIndex(name, static_cast<int>(AnimatorControllerParameterType::Int), "SetInteger");
    if (i >= 0) params_[i].i = value;
}

int Animator::GetInteger(const std::string& name) const {
    int i = ParamIndex(name, static_cast<int>(AnimatorControllerParameterType::Int), "GetInteger");
    return i >= 0 ? params_[i].i : 0;
}

void Animator::SetFloat(const std::string& name, float value) {
    int i = ParamIndex(name, static_cast<int>(AnimatorControllerParameterType::Float), "SetFloat");
    if (i >= 0) params_[i].f = value;
}

float Animator::GetFloat(const std::string& name) const {
    int i = ParamIndex(name, static_cast<int>(AnimatorControllerParameterType::Float), "GetFloat");
    return i >= 0 ? params_[i].f : 0.0f;
}

// Only records the request, so a later Play on the same layer before the next step replaces it. An
// unknown layer or state leaves an earlier request in place.
void Animator::Play(const std::string& stateName, int layer, float normalizedTime) {
    if (!controller_) {
        Log::Warning("Animator " + gameObject()->GetPath() + ": Play '" + stateName +
                     "' without a controller");
        return;
    }
    if (layer < 0 || layer >= static_cast<int>(layers_.size())) {
        Log::Error("Animator " + gameObject()->GetPath() + ": layer " + std::to_string(layer) +
                   " does not exist");
        return;
    }
    int s = controller_->FindStateIndex(layer, stateName);
    if (s < 0) {
        Log::Error("Animator " + gameObject()->GetPath() + ": state '" + stateName + "' could not be found");
        return;
    }
    layers_[layer].pending = PendingPlay{s, normalizedTime};
}

// Turns the hash back into a name and takes the first state that matches. Without a match the
// made-up "#<hash>" name goes through the other overload, so that its checks report the failure.
void Animator::Play(int stateNameHash, int layer, float normalizedTime) {
    if (controller_ && layer >= 0 && layer < static_cast<int>(controller_->layers.size()))
        for (auto& s : controller_->layers[layer].states)
            if (StringToHash(s.name) == stateNameHash) return Play(s.name, layer, normalizedTime);
    Play("#" + std::to_string(stateNameHash), layer, normalizedTime);
}

bool Animator::HasState(int layer, int stateNameHash) const {
    if (!controller_ || layer < 0 || layer >= static_cast<int>(controller_->layers.size())) return false;
    for (auto& s : controller_->layers[layer].states)
        if (StringToHash(s.name) == stateNameHash) return true;
    return false;
}

int Animator::layerCount() const {
    return static_cast<int>(layers_.size());
}

// Fills in as much as the indices allow: a bad layer gives a default info, a bad state just the
// layer name. normalizedTime is not wrapped, so 5 s in a 2 s state reads 2.5; a state without
// length reads 1.
AnimatorStateInfo Animator::InfoFor(int layer, int state, double time) const {
    AnimatorStateInfo info;
    if (!controller_ || layer < 0 || layer >= static_cast<int>(controller_->layers.size())) return info;
    auto& l = controller_->layers[layer];
    info.layerName = l.name;
    if (state < 0 || state >= static_cast<int>(l.states.size())) return info;
    auto& s = l.states[state];
    info.name = s.name;
    info.shortNameHash = StringToHash(s.name);
    info.fullPathHash = StringToHash(l.name + "." + s.name);
    info.length = s.duration;
    info.speed = s.speed;
    info.loop = s.loop;
    info.normalizedTime = s.duration > 0 ? static_cast<float>(time / s.duration) : 1.0f;
    return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    if (layer < 0 || layer >= static_cast<int>(layers_.size())) {
        if (controller_)
            Log::Error("Animator " + gameObject()->GetPath() + ": layer " + std::to_string(layer) +
                       " does not exist");
        return {};
    }
    return InfoFor(layer, layers_[layer].state, layers_[layer].time);
}

void Animator::Update(float deltaSeconds) {
    if (!isActiveAndEnabled() || !controller_) return;
    if (!(deltaSeconds >= 0)) deltaSeconds = 0;  // also catches NaN
    Step(deltaSeconds);
}

// The speed is read once, so a SetSpeed from a callback takes effect at the next update. When
// StepLayer returns false the remaining layers are skipped, as they may already belong to a new
// binding.
void Animator::Step(float deltaSeconds) {
    auto keep = controller_;  // a callback may swap the controller while this step runs
    double dt = static_cast<double>(deltaSeconds) * speed_;
    for (int layer = 0; layer < static_cast<int>(layers_.size()); ++layer)
        if (!StepLayer(layer, dt)) return;
}

// An empty list holds, which lets a transition run on its exit time alone. A missing parameter, or
// a mode that does not fit the parameter's type, makes the condition fail.
bool Animator::ConditionsHold(const AnimatorStateTransition& t) const {
    for (auto& c : t.conditions) {
        auto& ps = controller_->parameters;
        auto it = std::find_if(ps.begin(), ps.end(), [&](auto& p) { return p.name == c.parameter; });
        if (it == ps.end()) return false;
        size_t i = static_cast<size_t>(it - ps.begin());
        if (i >= params_.size()) return false;
        const ParamValue& v = params_[i];
        bool ok = false;
        switch (it->type) {
            case AnimatorControllerParameterType::Trigger:
            case AnimatorControllerParameterType::Bool:
                ok = c.mode == AnimatorConditionMode::If ? v.b
                                                         : c.mode == AnimatorConditionMode::IfNot && !v.b;
                break;
            case AnimatorControllerParameterType::Int: {
                // Equality compares with the rounded threshold, while Greater and Less use it as
                // it is: at 2.6, Equals matches 3 and Less still accepts 2.
                int th = static_cast<int>(std::lround(c.threshold));
                ok = (c.mode == AnimatorConditionMode::Greater && v.i > c.threshold) ||
                     (c.mode == AnimatorConditionMode::Less && v.i < c.threshold) ||
                     (c.mode == AnimatorConditionMode::Equals && v.i == th) ||
                     (c.mode == AnimatorConditionMode::NotEqual && v.i != th);
                break;
            }
            case AnimatorControllerParameterType::Float:
                ok = (c.mode == AnimatorConditionMode::Greater && v.f > c.threshold) ||
                     (c.mode == AnimatorConditionMode::Less && v.f < c.threshold);
                break;
        }
        if (!ok) return false;
    }
    return true;
}

// Clears only the triggers named by the transition that fired; others stay set. It runs before
// Enter so that a trigger set again in OnStateExit or OnStateEnter is kept for the next
// transition.
void Animator::ConsumeTriggers(const AnimatorStateTransition& t) {
    auto& ps = controller_->parameters;
    for (auto& c : t.conditions)
        for (size_t i = 0; i < ps.size() && i < params_.size(); ++i)
            if (ps[i].name == c.parameter && ps[i].type == AnimatorControllerParameterType::Trigger)
                params_[i].b = false;
}

// Runs the exit callbacks while the layer still shows the old state, then switches and runs the
// enter callbacks. False means that a callback disabled or rebound the animator, and the caller
// must not touch the layer again.
bool Animator::Enter(int layer, int state, double time) {
    uint64_t epoch = epoch_;
    auto ctrl = controller_;
    auto& states = ctrl->layers[layer].states;
    LayerRuntime& rt = layers_[layer];
    // A state that was never announced gets no exit call: a Play before the first update skips the
    // default state's callbacks altogether.
    if (rt.state >= 0 && rt.enterNotified) {
        auto info = InfoFor(layer, rt.state, rt.time);
        // Iterates over a copy, so a callback may change the state's behaviour list, and the
        // shared pointers keep the behaviours alive meanwhile.
        auto behaviours = states[rt.state].behaviours;
        for (auto& b : behaviours) {
            if (b) b->OnStateExit(*this, info, layer);
            if (!Alive() || epoch_ != epoch) return false;
        }
    }
    LayerRuntime& now = layers_[layer];
    now.state = state;
    now.time = time;
    // Makes the next sweep include its start, so an event at the exact entry time fires.
    now.fresh = true;
    now.enterNotified = true;
    auto info = InfoFor(layer, state, time);
    auto behaviours = states[state].behaviours;
    for (auto& b : behaviours) {
        if (b) b->OnStateEnter(*this, info, layer);
        if (!Alive() || epoch_ != epoch) return false;
    }
    return true;
}

// Sends the events between `from` and `to` in time order. The start is normally excluded because
// the previous sweep already covered it. The stable sort keeps events with equal times in their
// listed order.
bool Animator::FireEvents(int layer, double from, double to, bool inclusiveFrom) {
    uint64_t epoch = epoch_;
    auto ctrl = controller_;
    const AnimatorState& st = ctrl->layers[layer].states[layers_[layer].state];
    if (st.events.empty()) return true;
    auto events = st.events;  // a receiver may edit the controller
    std::stable_sort(events.begin(), events.end(), [](auto& a, auto& b) { return a.time < b.time; });
    double len = std::max(0.0f, st.duration);
    auto inside = [&](double t) { return (t > from || (inclusiveFrom && t >= from)) && t <= to; };

    auto dispatch = [&](const AnimationEvent& e) {
        bool handled = false;
        auto comps = gameObject()->AllComponents();
        for (auto& c : comps) {
            // An earlier receiver may have destroyed a component that is still in this list.
            if (c->IsDestroyed()) continue;
            auto* r = dynamic_cast<IAnimationEventReceiver*>(c.get());
            if (!r) continue;
            try {
                if (r->OnAnimationEvent(e.functionName, e.arg)) handled = true;
            } catch (const std::exception& ex) {
                // A receiver that throws still counts as found, so the error is not followed by a
                // warning about a missing receiver.
                handled = true;
                Log::Error("AnimationEvent " + e.functionName + " on " + gameObject()->GetPath() + ": " +
                           ex.what());
            }
        }
        if (!handled)
            Log::Warning("'" + gameObject()->name() + "' AnimationEvent '" + e.functionName +
                         "' on animation '" + st.name + "' has no receiver! Are you missing a component?");
        return Alive() && epoch_ == epoch;
    };

    // Without looping each event has one moment, clamped into the state: an event at 3 s in a 2 s
    // state fires at 2 s.
    if (len <= 0 || !st.loop) {
        for (auto& e : events) {
            double t = std::clamp(static_cast<double>(e.time), 0.0, len);
            if (inside(t) && !dispatch(e)) return false;
        }
        return true;
    }
    // Passes are counted from state time 0. With length 2 and a sweep from 3 to 5, k runs from 1
    // to 2, and an event at 0.5 is tried at 2.5, which is too early, and at 4.5, which fires.
    double k0 = std::floor(from / len), k1 = std::floor(to / len);
    // A huge step would sweep the same events over and over; only the last passes matter then.
    if (k1 - k0 > kMaxPassesPerUpdate) k0 = k1 - kMaxPassesPerUpdate;
    for (double k = k0; k <= k1; k += 1) {
        for (auto& e : events) {
            double t = k * len + std::clamp(static_cast<double>(e.time), 0.0, len);
            if (inside(t) && !dispatch(e)) return false;
        }
    }
    return true;
}

bool Animator::StepLayer(int layer, double dt) {
    uint64_t epoch = epoch_;
    auto ctrl = controller_;
    const AnimatorControllerLayer& data = ctrl->layers[layer];
    auto stateIndex = [&](const std::string& n) { return ctrl->FindStateIndex(layer, n); };

    if (auto pending = layers_[layer].pending) {
        // Cleared before Enter, so that a Play made by one of its callbacks stays for the next
        // step instead of being wiped.
        layers_[layer].pending.reset();
        bool fromCurrent = std::isinf(pending->normalizedTime) && pending->normalizedTime < 0;
        // kFromCurrent on the state already playing changes nothing. An explicit time always
        // re-enters, with exit and enter callbacks, even for the same state: 0.5 in a 2 s state
        // starts at 1 s.
        if (!fromCurrent || pending->state != layers_[layer].state) {
            double len = std::max(0.0f, data.states[pending->state].duration);
            double t = fromCurrent ? 0.0 : std::max(0.0, static_cast<double>(pending->normalizedTime) * len);
            if (!Enter(layer, pending->state, t)) return false;
        }
    }
    if (layers_[layer].state < 0) return true;
    // The flag is set before the callbacks, so an Update called from inside OnStateEnter does not
    // announce the state twice.
    if (!layers_[layer].enterNotified) {
        // The default state is entered on the animator's first update.
        layers_[layer].enterNotified = true;
        auto info = InfoFor(layer, layers_[layer].state, layers_[layer].time);
        auto behaviours = data.states[layers_[layer].state].behaviours;
        for (auto& b : behaviours) {
            if (b) b->OnStateEnter(*this, info, layer);
            if (!Alive() || epoch_ != epoch) return false;
        }
    }

    double remaining = dt;
    // States without length, or transitions whose conditions keep holding, could change state
    // forever without using up time. At the limit the rest of the delta is dropped and the other
    // layers still run.
    for (int guard = 0; guard < kMaxStateChangesPerUpdate; ++guard) {
        LayerRuntime& rt = layers_[layer];
        const AnimatorState& st = data.states[rt.state];
        auto applies = [&](const AnimatorStateTransition& t) {
            if (t.from.empty()) return t.canTransitionToSelf || stateIndex(t.to) != rt.state;
            return t.from == st.name;
        };

        // Condition-only transitions fire before any time passes; those from any state come first.
        const AnimatorStateTransition* fire = nullptr;
        for (int pass = 0; pass < 2 && !fire; ++pass)
            for (auto& t : data.transitions)
                if (t.from.empty() == (pass == 0) && !t.hasExitTime && !t.conditions.empty() && applies(t) &&
                    stateIndex(t.to) >= 0 && ConditionsHold(t)) {
                    fire = &t;
                    break;
                }
        if (fire) {
            ConsumeTriggers(*fire);
            if (!Enter(layer, stateIndex(fire->to), 0)) return false;
            // No time has been used, so the new state receives all that remains and its own
            // transitions are tried first.
            continue;
        }

        double rate = st.speed > 0 ? st.speed : 0;
        double from = rt.time, to = rt.time + remaining * rate;
        bool inclusive = rt.fresh;
        double len = std::max(0.0f, st.duration);
        double bestTime = 0;
        // Picks the earliest exit point in the sweep; on a tie the one found first wins, so
        // transitions from any state go ahead. Conditions are read as they stand before the
        // sweep's events fire. If they fail, an exit time of 1 or more has had its only chance in
        // this stay, while a smaller one returns in the next pass.
        for (int pass = 0; pass < 2; ++pass)
            for (auto& t : data.transitions) {
                if (t.from.empty() != (pass == 0) || !t.hasExitTime || !applies(t) || stateIndex(t.to) < 0)
                    continue;
                double p = ExitCrossing(t.exitTime, from, to, inclusive, len);
                if (p < 0 || (fire && p >= bestTime) || !ConditionsHold(t)) continue;
                fire = &t;
                bestTime = p;
            }
        if (fire) {
            // Events up to and including the exit point fire before the state is left, and the
            // time is set so that OnStateExit sees that moment.
            if (!FireEvents(layer, from, bestTime, inclusive)) return false;
            layers_[layer].time = bestTime;
            layers_[layer].fresh = false;
            // Converts the state time used back into delta time: with 1 s left, rate 2 and an exit
            // at 4 after starting from 3, half a second goes to the next state.
            remaining = rate > 0 ? std::max(0.0, remaining - (bestTime - from) / rate) : 0;
            ConsumeTriggers(*fire);
            if (!Enter(layer, stateIndex(fire->to), 0)) return false;
            continue;
        }
        if (!FireEvents(layer, from, to, inclusive)) return false;
        layers_[layer].time = to;
        layers_[layer].fresh = false;
        return true;
    }
    return true;
}

}  // namespace engine
