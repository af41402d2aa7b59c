#include "game/events/RandEventConditionBase.h"

#include <cmath>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/io/Random.h"
#include "game/events/MethodArgs.h"
#include "game/events/nodegraph/NodeGraphRegistryTypes.h"
#include "game/player/PlayerLogic.h"

namespace Halvoran::NodeEditor {
namespace {

using json = nlohmann::json;
using Corvane::NodeEditor::Runtime::NodeGraphRegistry;
using Corvane::NodeEditor::Runtime::ParamDecl;

constexpr const char* kIntervalFields[] = {"Interval", "Duration", "Probability", "Advance"};

IntervalTriggerPara ReadInterval(const json& j) {
    if (!j.is_object())
        throw std::runtime_error("expected a record { \"Interval\", \"Duration\", \"Probability\", \"Advance\" }");
    IntervalTriggerPara para;
    double* slots[] = {&para.Interval, &para.Duration, &para.Probability, &para.Advance};
    for (auto& [key, value] : j.items()) {
        bool known = false;
        for (int i = 0; i < 4; ++i) {
            if (key != kIntervalFields[i]) continue;
            if (!value.is_number()) throw std::runtime_error(key + ": expected a number");
            *slots[i] = value.get<double>();
            known = true;
        }
        if (!known) throw std::runtime_error("unknown field \"" + key + "\" of IntervalTriggerPara");
    }
    return para;
}

}  // namespace

bool RandEventConditionBase::IntervalTrigger(const IntervalTriggerPara& para) {
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player) return false;
    const double t = player->TotalLifeTime();
    if (!(t > 0)) return false;
    const double phase = std::fmod(t, para.Interval + para.Duration) - (para.Interval - para.Advance);
    if (!(phase > -0.5 && phase < 0.5)) return false;
    return engine::Random::Range(0.0f, 1.0f) < para.Probability;
}

const IntervalTriggerPara* RandEventConditionBase::IntervalOf(const ConditionBase& condition) {
    if (!dynamic_cast<const RandEventConditionBase*>(&condition) || condition.ConditionPara().empty())
        return nullptr;
    return std::any_cast<IntervalTriggerPara>(&condition.ConditionPara().front());
}

void RandEventConditionBase::Register() {
    static bool done = false;
    if (done) return;
    done = true;
    auto& registry = NodeGraphRegistry::Instance();
    registry.RegisterValueType<IntervalTriggerPara>(kIntervalTriggerPara, ReadInterval,
                                                    [](const IntervalTriggerPara& p) {
                                                        return json{{"Interval", p.Interval},
                                                                    {"Duration", p.Duration},
                                                                    {"Probability", p.Probability},
                                                                    {"Advance", p.Advance}};
                                                    });
    registry.RegisterClass(NodeGraphRegistry::ClassKind::Condition,
                           {kClassName, {}, [] {
                                return std::static_pointer_cast<void>(
                                    std::shared_ptr<ConditionBase>(std::make_shared<RandEventConditionBase>()));
                            }});
    registry.RegisterMethod(NodeGraphRegistry::ClassKind::Condition, kClassName,
                            {"IntervalTrigger",
                             "IntervalTrigger",
                             {ParamDecl::Value(kIntervalTriggerPara)},
                             [](void* self, std::vector<std::any>& args) -> std::any {
                                 MethodArgs::Fit(args, 1);
                                 return static_cast<RandEventConditionBase*>(static_cast<ConditionBase*>(self))
                                     ->IntervalTrigger(MethodArgs::Get<IntervalTriggerPara>(args, 0));
                             }});
}

}  // namespace Halvoran::NodeEditor
