// Template names of the animation stand-ins. An animator's state machine is
// written inline as data:
//
//   "controller": { "name": "Door",
//     "parameters": [ { "name": "Open", "type": "Trigger" }, { "name": "Speed", "type": "Float", "default": 1
//     } ], "layers": [ { "name": "Base Layer", "defaultState": "Closed",
//       "states": [ { "name": "Closed", "duration": 1, "loop": true },
//                   { "name": "Opening", "duration": 0.5, "speed": 1,
//                     "events": [ { "time": 0.25, "functionName": "OnCreak", "intParameter": 1 } ] } ],
//       "transitions": [ { "from": "Closed", "to": "Opening",
//                          "conditions": [ { "mode": "If", "parameter": "Open" } ] },
//                        { "to": "Closed", "hasExitTime": true, "exitTime": 1 } ] } ] }
//
// A transition without "from" leaves any state.
//
// A particle system's ranges are a number or [min, max]; its bursts and its values over a particle's life
// are lists of keys:
//
//   { "type": "ParticleSystem", "startLifetime": [1, 2], "startSpeed": 40, "startSize": [8, 16],
//     "rateOverTime": 12, "bursts": [ { "time": 0, "count": 20 } ], "shapeRadius": 30, "gravityModifier": 2,
//     "simulationSpace": "World", "texture": "Spark",
//     "sizeOverLifetime": [ { "time": 0, "value": 1 }, { "time": 1, "value": 0 } ],
//     "colorOverLifetime": [ { "time": 0, "color": "#FFFFFFFF" }, { "time": 1, "color": "#FFFFFF00" } ] }
#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/graphics/Sprite.h"
#include "engine/templates/registrations/EngineComponentRegistrations.h"
#include "engine/templates/registrations/TemplateProperties.h"

namespace engine {
namespace {

using json = nlohmann::json;
using KeyReader = std::function<void(const json&)>;

// Reads an object key by key, failing on keys not listed. `where` is the template path of the object, so
// that every error below names the exact place.
void ReadObject(const json& v, const std::string& where, TemplateContext& ctx,
                const std::map<std::string, KeyReader>& readers) {
    ctx.SetPath(where);
    if (!v.is_object()) ctx.Fail("expected an object, got " + v.dump());
    // Keys arrive sorted by name, not as written, so a reader must not count on another key having
    // been read before it in the text's order.
    for (auto& [key, value] : v.items()) {
        auto it = readers.find(key);
        if (it == readers.end()) {
            std::string choices;
            // The readers are sorted too, so the choices are listed alphabetically: a condition
            // answers with "mode, parameter, threshold".
            for (auto& [name, reader] : readers) choices += (choices.empty() ? "" : ", ") + name;
            ctx.Fail("unknown key \"" + key + "\" (one of: " + choices + ")");
        }
        // The path names the key while its reader runs and goes back to the object afterwards, so
        // an unknown key found next is blamed on the object. For the key "name" of an object at
        // "layers[0]", a wrong value is reported at "layers[0].name".
        ctx.SetPath(where + "." + key);
        it->second(value);
        ctx.SetPath(where);
    }
}

// For checks made once an object or list has been read. The path is set first because nested
// readers may have left it deeper in the tree. It does not return, so callers need no return or
// break after it.
[[noreturn]] void Fail(TemplateContext& ctx, const std::string& where, const std::string& message) {
    ctx.SetPath(where);
    ctx.Fail(message);
}

// Calls each with an item and the item's path, counted from zero, so a list at "states" yields
// "states[0]", then "states[1]". The path in the context is set here for the list check alone; the
// callback has to set it for its item, which ReadObject does.
template <typename F>
void ReadList(const json& v, const std::string& where, TemplateContext& ctx, F&& each) {
    ctx.SetPath(where);
    if (!v.is_array()) ctx.Fail("expected a list, got " + v.dump());
    for (size_t i = 0; i < v.size(); ++i) each(v[i], where + "[" + std::to_string(i) + "]");
}

AnimatorControllerParameter ReadParameter(const json& v, const std::string& where, TemplateContext& ctx) {
    AnimatorControllerParameter p;
    // The value of "default" can be read only once the type is known, yet sorted keys bring
    // "default" before "type". The reader therefore keeps a pointer into v, which outlives this
    // call, and the value is converted after ReadObject.
    const json* fallback = nullptr;
    ReadObject(v, where, ctx,
               {{"name", [&](const json& x) { p.name = ctx.String(x); }},
                {"type",
                 [&](const json& x) {
                     // The index of the name becomes the enum value, so the list must follow the
                     // order of the enumerators; "Bool" gives 2.
                     p.type = static_cast<AnimatorControllerParameterType>(
                         ctx.Enum(x, {"Float", "Int", "Bool", "Trigger"}));
                 }},
                {"default", [&](const json& x) { fallback = &x; }}});
    if (p.name.empty()) Fail(ctx, where, "a parameter needs a \"name\"");
    if (fallback) {
        // Without a "type" key the parameter keeps the type p starts with, and its default is read
        // as that. The type also decides what is accepted: 1.5 suits a Float but fails for an Int.
        switch (p.type) {
            case AnimatorControllerParameterType::Float:
                p.defaultFloat = ctx.Float(*fallback);
                break;
            case AnimatorControllerParameterType::Int:
                p.defaultInt = ctx.Int(*fallback);
                break;
            case AnimatorControllerParameterType::Bool:
                p.defaultBool = ctx.Bool(*fallback);
                break;
            case AnimatorControllerParameterType::Trigger:
                Fail(ctx, where, "a trigger has no \"default\"");
        }
    }
    return p;
}

// Keys left out keep the values a new AnimationEvent has. The function name is required, and an
// empty text counts as missing because the check looks at the value, not at the key.
AnimationEvent ReadEvent(const json& v, const std::string& where, TemplateContext& ctx) {
    AnimationEvent e;
    ReadObject(v, where, ctx,
               {{"time", [&](const json& x) { e.time = ctx.Float(x); }},
                {"functionName", [&](const json& x) { e.functionName = ctx.String(x); }},
                {"intParameter", [&](const json& x) { e.arg.intParameter = ctx.Int(x); }},
                {"floatParameter", [&](const json& x) { e.arg.floatParameter = ctx.Float(x); }},
                {"stringParameter", [&](const json& x) { e.arg.stringParameter = ctx.String(x); }}});
    if (e.functionName.empty()) Fail(ctx, where, "an event needs a \"functionName\"");
    return e;
}

AnimatorState ReadState(const json& v, const std::string& where, TemplateContext& ctx) {
    AnimatorState s;
    ReadObject(v, where, ctx,
               {{"name", [&](const json& x) { s.name = ctx.String(x); }},
                {"duration", [&](const json& x) { s.duration = ctx.Float(x); }},
                {"loop", [&](const json& x) { s.loop = ctx.Bool(x); }},
                {"speed", [&](const json& x) { s.speed = ctx.Float(x); }},
                {"events", [&](const json& x) {
                     // Each event gets its own path, so a fault in the first event of the second
                     // state is reported below "states[1].events[0]".
                     ReadList(x, where + ".events", ctx, [&](const json& e, const std::string& at) {
                         s.events.push_back(ReadEvent(e, at, ctx));
                     });
                 }}});
    if (s.name.empty()) Fail(ctx, where, "a state needs a \"name\"");
    // Zero passes; only a duration below zero is refused.
    if (s.duration < 0) Fail(ctx, where, "a state's duration cannot be negative");
    return s;
}

// No key is required here. What is left out keeps the value of a new AnimatorCondition, and the
// parameter name is not looked up, since the controller's parameters are out of reach at this
// point.
AnimatorCondition ReadCondition(const json& v, const std::string& where, TemplateContext& ctx) {
    AnimatorCondition c;
    ReadObject(v, where, ctx,
               {{"mode",
                 [&](const json& x) {
                     c.mode = static_cast<AnimatorConditionMode>(
                         ctx.Enum(x, {"If", "IfNot", "Greater", "Less", "Equals", "NotEqual"}));
                 }},
                {"parameter", [&](const json& x) { c.parameter = ctx.String(x); }},
                {"threshold", [&](const json& x) { c.threshold = ctx.Float(x); }}});
    return c;
}

// Only "to" is required. Whether "from" and "to" name existing states is not tested here, because
// the function does not see the layer; that waits for Validate in ReadController.
AnimatorStateTransition ReadTransition(const json& v, const std::string& where, TemplateContext& ctx) {
    AnimatorStateTransition t;
    ReadObject(v, where, ctx,
               {{"from", [&](const json& x) { t.from = ctx.String(x); }},
                {"to", [&](const json& x) { t.to = ctx.String(x); }},
                {"conditions",
                 [&](const json& x) {
                     ReadList(x, where + ".conditions", ctx, [&](const json& c, const std::string& at) {
                         t.conditions.push_back(ReadCondition(c, at, ctx));
                     });
                 }},
                {"hasExitTime", [&](const json& x) { t.hasExitTime = ctx.Bool(x); }},
                {"exitTime", [&](const json& x) { t.exitTime = ctx.Float(x); }},
                {"canTransitionToSelf", [&](const json& x) { t.canTransitionToSelf = ctx.Bool(x); }}});
    if (t.to.empty()) Fail(ctx, where, "a transition needs a \"to\" state");
    return t;
}

// In sorted order "defaultState" is read before "states", so it can only be stored as text here
// and not compared with the states.
AnimatorControllerLayer ReadLayer(const json& v, const std::string& where, TemplateContext& ctx) {
    AnimatorControllerLayer layer;
    ReadObject(v, where, ctx,
               {{"name", [&](const json& x) { layer.name = ctx.String(x); }},
                {"defaultState", [&](const json& x) { layer.defaultState = ctx.String(x); }},
                {"states",
                 [&](const json& x) {
                     ReadList(x, where + ".states", ctx, [&](const json& s, const std::string& at) {
                         layer.states.push_back(ReadState(s, at, ctx));
                     });
                 }},
                {"transitions", [&](const json& x) {
                     ReadList(x, where + ".transitions", ctx, [&](const json& t, const std::string& at) {
                         layer.transitions.push_back(ReadTransition(t, at, ctx));
                     });
                 }}});
    return layer;
}

// Builds the controller in full before the caller gets it: the nested readers fill in parameters
// and layers, then Validate looks at the whole. A fault at any depth throws, and the shared
// pointer frees the unfinished controller.
std::shared_ptr<AnimatorController> ReadController(const json& v, TemplateContext& ctx) {
    auto controller = std::make_shared<AnimatorController>();
    bool layersGiven = false;
    // A copy, because path() returns a reference to the text that the nested readers overwrite
    // through SetPath.
    const std::string base = ctx.path();
    ReadObject(v, base, ctx,
               {{"name", [&](const json& x) { controller->name = ctx.String(x); }},
                {"parameters",
                 [&](const json& x) {
                     ReadList(x, base + ".parameters", ctx, [&](const json& p, const std::string& at) {
                         controller->parameters.push_back(ReadParameter(p, at, ctx));
                     });
                 }},
                {"layers", [&](const json& x) {
                     layersGiven = true;
                     // Layers a new controller may start with are dropped once the template lists
                     // its own; without a "layers" key they stay.
                     controller->layers.clear();
                     ReadList(x, base + ".layers", ctx, [&](const json& l, const std::string& at) {
                         controller->layers.push_back(ReadLayer(l, at, ctx));
                     });
                 }}});
    // Leaving the key out is accepted, but an empty list is not, as it has just cleared the layers
    // without giving new ones.
    if (layersGiven && controller->layers.empty()) Fail(ctx, base + ".layers", "a controller needs a layer");
    // Transitions and conditions name states and parameters: a typo fails here, not silently in play.
    auto problems = controller->Validate();
    // Validation has to wait for the whole object: sorted keys bring "layers" before "parameters",
    // so conditions are read before the parameters they name. All problems go into one error,
    // joined with "; ", so they can be mended together.
    if (!problems.empty()) {
        std::string all;
        for (auto& p : problems) all += (all.empty() ? "" : "; ") + p;
        Fail(ctx, base, all);
    }
    return controller;
}

// Collects the whole list before returning, so a faulty clip throws before SetClips is reached. A
// clip must have a name that is not empty; a duration of zero passes, and one left out keeps the
// value of a new SkeletonClip.
std::vector<SkeletonClip> ReadClips(const json& v, TemplateContext& ctx) {
    std::vector<SkeletonClip> clips;
    ReadList(v, ctx.path(), ctx, [&](const json& c, const std::string& at) {
        SkeletonClip clip;
        ReadObject(c, at, ctx,
                   {{"name", [&](const json& x) { clip.name = ctx.String(x); }},
                    {"duration", [&](const json& x) { clip.duration = ctx.Float(x); }}});
        if (clip.name.empty()) Fail(ctx, at, "a clip needs a \"name\"");
        if (clip.duration < 0) Fail(ctx, at, "a clip's duration cannot be negative");
        clips.push_back(std::move(clip));
    });
    return clips;
}

}  // namespace

// Gives templates their names for the three animation types. The factory and the properties of a
// type must be registered under the same text, because the registry finds setters by type name. A
// property not named here or in a registered base is refused by Check before anything is built.
void RegisterAnimComponents() {
    TemplateRegistry::Register<Animator>("Animator");
    // ReadController finishes before SetController is called, so a faulty controller never reaches
    // the animator.
    TemplateProperties<Animator>("Animator")
        .Custom("controller", [](Animator& a, const json& v,
                                 TemplateContext& ctx) { a.SetController(ReadController(v, ctx)); })
        .Float("speed", &Animator::SetSpeed)
        .Enum<AnimatorUpdateMode>("updateMode", {"Normal", "UnscaledTime"}, &Animator::SetUpdateMode)
        .Bool("keepAnimatorStateOnDisable", &Animator::SetKeepAnimatorStateOnDisable);

    TemplateRegistry::Register<SkeletonAnimation>("SkeletonAnimation");
    // Build applies keys in sorted order, so "animationName" is set before "clips" and
    // SetAnimationName cannot count on the clips of the same template.
    TemplateProperties<SkeletonAnimation>("SkeletonAnimation")
        .Custom("clips", [](SkeletonAnimation& s, const json& v,
                            TemplateContext& ctx) { s.SetClips(ReadClips(v, ctx)); })
        .String("animationName", &SkeletonAnimation::SetAnimationName)
        .Bool("loop", &SkeletonAnimation::SetLoop)
        .Float("timeScale", &SkeletonAnimation::SetTimeScale);

    TemplateRegistry::Register<ParticleSystem>("ParticleSystem");
    // Colour and material like any graphic.
    TemplateRegistry::RegisterBase("ParticleSystem", "Graphic");
    // Makes a setter for a range out of a member function. A single number fills both ends, so 40
    // becomes (40, 40), while [8, 16] becomes (8, 16); the order of the two is not checked. The
    // inner lambda captures the member pointer by value because it is called long after range has
    // returned.
    auto range = [](void (ParticleSystem::*set)(Vector2)) {
        return [set](ParticleSystem& p, const json& v, TemplateContext& ctx) {
            (p.*set)(v.is_number() ? Vector2{ctx.Float(v), ctx.Float(v)} : ctx.Vec2(v));
        };
    };
    // The order of this chain does not set the order of the calls; that follows the sorted keys of
    // the template. The setter of a key left out is not called, so the particle system keeps its
    // own value there.
    TemplateProperties<ParticleSystem>("ParticleSystem")
        .Custom("startLifetime", range(&ParticleSystem::SetStartLifetime))
        .Custom("startSpeed", range(&ParticleSystem::SetStartSpeed))
        .Custom("startSize", range(&ParticleSystem::SetStartSize))
        .Color("startColor", &ParticleSystem::SetStartColor)
        .Int("maxParticles", &ParticleSystem::SetMaxParticles)
        .Float("rateOverTime", &ParticleSystem::SetRateOverTime)
        .Custom("bursts",
                [](ParticleSystem& p, const json& v, TemplateContext& ctx) {
                    // Gathered apart and passed on in one go, so a faulty item leaves the bursts
                    // of the system untouched. An empty list is passed on as an empty vector.
                    std::vector<ParticleBurst> bursts;
                    // A copy again, since ReadObject changes the context's path for each item.
                    const std::string where = ctx.path();
                    ReadList(v, where, ctx, [&](const json& item, const std::string& at) {
                        ParticleBurst b;
                        ReadObject(item, at, ctx,
                                   {{"time", [&](const json& x) { b.time = ctx.Float(x); }},
                                    {"count", [&](const json& x) { b.count = ctx.Int(x); }}});
                        bursts.push_back(b);
                    });
                    // The path still points to the last item; it goes back to the list so that an
                    // exception out of the setter is reported there.
                    ctx.SetPath(where);
                    p.SetBursts(std::move(bursts));
                })
        .Float("shapeRadius", &ParticleSystem::SetShapeRadius)
        .Float("gravityModifier", &ParticleSystem::SetGravityModifier)
        .Enum<ParticleSystemSimulationSpace>("simulationSpace", {"Local", "World"},
                                             &ParticleSystem::SetSimulationSpace)
        .Custom("sizeOverLifetime",
                [](ParticleSystem& p, const json& v, TemplateContext& ctx) {
                    LifeKeys<float> keys;
                    const std::string where = ctx.path();
                    ReadList(v, where, ctx, [&](const json& item, const std::string& at) {
                        // A key without "time" stands at 0, and one without "value" has the value
                        // 1.
                        std::pair<float, float> k{0, 1};
                        ReadObject(item, at, ctx,
                                   {{"time", [&](const json& x) { k.first = ctx.Float(x); }},
                                    {"value", [&](const json& x) { k.second = ctx.Float(x); }}});
                        keys.keys.push_back(k);
                    });
                    ctx.SetPath(where);
                    // Keys may be written in any order and are put in order of time here: 1, 0,
                    // 0.5 become 0, 0.5, 1. The sort is stable, so two keys at the same time keep
                    // the order they were written in.
                    std::stable_sort(keys.keys.begin(), keys.keys.end(),
                                     [](auto& a, auto& b) { return a.first < b.first; });
                    p.SetSizeOverLifetime(std::move(keys));
                })
        .Custom("colorOverLifetime",
                [](ParticleSystem& p, const json& v, TemplateContext& ctx) {
                    LifeKeys<engine::Color> keys;
                    const std::string where = ctx.path();
                    ReadList(v, where, ctx, [&](const json& item, const std::string& at) {
                        // A key without "time" stands at 0, and one without "color" is white.
                        std::pair<float, engine::Color> k{0, engine::Color::White()};
                        ReadObject(item, at, ctx,
                                   {{"time", [&](const json& x) { k.first = ctx.Float(x); }},
                                    {"color", [&](const json& x) { k.second = ctx.ColorValue(x); }}});
                        keys.keys.push_back(k);
                    });
                    ctx.SetPath(where);
                    // Ordered by time as for the sizes, with keys at equal times left as written.
                    std::stable_sort(keys.keys.begin(), keys.keys.end(),
                                     [](auto& a, auto& b) { return a.first < b.first; });
                    p.SetColorOverLifetime(std::move(keys));
                })
        .Custom("texture",
                [](ParticleSystem& p, const json& v, TemplateContext& ctx) {
                    // ResolveSprite logs an unknown key and returns null, which is passed on here
                    // as no texture, so the build goes on. A value that is not a text, or a
                    // missing sprite resolver, still fails.
                    auto sprite = ctx.ResolveSprite(ctx.String(v));
                    p.SetTexture(sprite ? sprite->texture() : nullptr);
                })
        .Float("duration", &ParticleSystem::SetDuration)
        .Bool("loop", &ParticleSystem::SetLoop)
        .Bool("playOnAwake", &ParticleSystem::SetPlayOnAwake)
        .Bool("useUnscaledTime", &ParticleSystem::SetUseUnscaledTime)
        .Float("simulationSpeed", &ParticleSystem::SetSimulationSpeed)
        .Enum<ParticleSystemStopAction>("stopAction", {"None", "Disable", "Destroy", "Callback"},
                                        &ParticleSystem::SetStopAction);
}

}  // namespace engine
