/*
 * Makes the game's conditions callable from event graphs. Register first registers the vocabulary
 * and parameter types that the signatures name, then the interval record with its JSON reader and
 * writer, then the condition class, and last one entry per condition method. Each entry ties a
 * graph name and its declared parameter types to a member function, so a graph's arguments are
 * described here and tested by the methods themselves. A new condition needs an entry here before
 * graphs can name it.
 */
#include "game/events/RandEventConditionBase.h"

#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "game/events/CharacterVocabulary.h"
#include "game/events/EventParaTypes.h"
#include "game/events/VocabularyArgs.h"
#include "game/events/nodegraph/NodeGraphRegistryTypes.h"

namespace Halvoran::NodeEditor {
namespace {

using json = nlohmann::json;
using Corvane::NodeEditor::Runtime::NodeGraphRegistry;
using Corvane::NodeEditor::Runtime::ParamDecl;
using Self = RandEventConditionBase;

// The order must match the slots in ReadInterval, which pairs names and fields by index.
constexpr const char* kIntervalFields[] = {"Interval", "Duration", "Probability", "Advance"};

// Strict about what is there, lenient about what is not: a wrong kind of value or an unknown key
// throws, while a missing field keeps its 0. So { "Interval": 10, "Advance": 2 } is accepted with
// Duration 0 and Probability 0, and a condition with that record does not fire.
IntervalTriggerPara ReadInterval(const json& j) {
    if (!j.is_object())
        throw std::runtime_error(
            "expected a record { \"Interval\", \"Duration\", \"Probability\", \"Advance\" }");
    IntervalTriggerPara para;
    // Same order as kIntervalFields; index 2, for example, is Probability in both.
    double* slots[] = {&para.Interval, &para.Duration, &para.Probability, &para.Advance};
    for (auto& [key, value] : j.items()) {
        bool known = false;
        for (int i = 0; i < 4; ++i) {
            if (key != kIntervalFields[i]) continue;
            if (!value.is_number()) throw std::runtime_error(key + ": expected a number");
            *slots[i] = value.get<double>();
            known = true;
        }
        // A misspelt key would otherwise leave its field at 0 without a word.
        if (!known) throw std::runtime_error("unknown field \"" + key + "\" of IntervalTriggerPara");
    }
    return para;
}

ParamDecl Value(const char* type) {
    return ParamDecl::Value(type);
}
// Characters reach a condition through a graph variable, not as a value written into the graph.
ParamDecl Characters() {
    return ParamDecl::Variable(CharacterVocabulary::kCharacterGroup);
}

}  // namespace

void RandEventConditionBase::Register() {
    // The flag is set before the work, so later calls return at once and nothing is registered
    // twice.
    static bool done = false;
    if (done) return;
    done = true;
    // These two come first because the declarations below use their type names.
    CharacterVocabulary::Register();
    EventParaTypes::Register();
    auto& registry = NodeGraphRegistry::Instance();
    registry.RegisterValueType<IntervalTriggerPara>(kIntervalTriggerPara, ReadInterval,
                                                    [](const IntervalTriggerPara& p) {
                                                        // The keys must stay the ones ReadInterval knows, or
                                                        // a written record could not be read back.
                                                        return json{{"Interval", p.Interval},
                                                                    {"Duration", p.Duration},
                                                                    {"Probability", p.Probability},
                                                                    {"Advance", p.Advance}};
                                                    });
    registry.RegisterClass(NodeGraphRegistry::ClassKind::Condition,
                           {kClassName, {}, [] {
                                // The pointer passes through ConditionBase before its type is
                                // erased, matching the ConditionBase named in each V::Method
                                // below.
                                return std::static_pointer_cast<void>(std::shared_ptr<ConditionBase>(
                                    std::make_shared<RandEventConditionBase>()));
                            }});
    using P = EventParaTypes;
    const char* attribute = CharacterVocabulary::kAttributeType;
    const char* types = CharacterVocabulary::kRelationshipTypeList;
    // Binds the class kind and name once, so that each line below gives just the method.
    auto add = [&](NodeGraphRegistry::Method method) {
        registry.RegisterMethod(NodeGraphRegistry::ClassKind::Condition, kClassName, std::move(method));
    };
    using V = VocabularyArgs;
    // The declared names follow the C++ parameters: "Double" for double, "Single" for float,
    // "Int32" for int and "Boolean" for bool. Changing a parameter's type in the class means
    // changing its declaration here too.
    add(V::Method<ConditionBase>("Probability", {Value("Double")}, &Self::Probability));
    add(V::Method<ConditionBase>("TriggerTime", {Value("Single")}, &Self::TriggerTime));
    add(V::Method<ConditionBase>("PlayerHighLv", {Value(P::kPracticeLvPara)}, &Self::PlayerHighLv));
    add(V::Method<ConditionBase>("AttributeRange",
                                 {Value(attribute), Value(P::kRangeCompareOperator), Value(P::kRange)},
                                 &Self::AttributeRange));
    add(V::Method<ConditionBase>("BattleAttr", {Value(P::kBattleTriggerPara)}, &Self::BattleAttr));
    add(V::Method<ConditionBase>("BattleTime", {Value(P::kBattleTriggerPara)}, &Self::BattleTime));
    add(V::Method<ConditionBase>("IntervalTrigger", {Value(kIntervalTriggerPara)}, &Self::IntervalTrigger));
    add(V::Method<ConditionBase>("IsCharacterAlive", {Characters()}, &Self::IsCharacterAlive));
    add(V::Method<ConditionBase>("RelationshipFavorability",
                                 {Value(types), Value(P::kRangeCompareOperator), Value(P::kRange)},
                                 &Self::RelationshipFavorability));
    add(V::Method<ConditionBase>("PlayerHomeAttr", {Value(P::kPlayerHomePara)}, &Self::PlayerHomeAttr));
    add(V::Method<ConditionBase>("BuyShopItem", {Value(P::kShopPara)}, &Self::BuyShopItem));
    // Takes a list of relationship types, whereas RelationshipIntervalYears below takes a single
    // one; the two type names are not interchangeable.
    add(V::Method<ConditionBase>("RelationshipPassedYears", {Value(types), Value("Single")},
                                 &Self::RelationshipPassedYears));
    add(V::Method<ConditionBase>("RelationshipIntervalYears",
                                 {Value(CharacterVocabulary::kRelationshipType), Value("Single")},
                                 &Self::RelationshipIntervalYears));
    add(V::Method<ConditionBase>("Environment", {Value(P::kEnvironmentPara)}, &Self::Environment));
    add(V::Method<ConditionBase>("LeaveSect", {Value(P::kLeaveSectConditionData)}, &Self::LeaveSect));
    add(V::Method<ConditionBase>("JudgeIsMale", {Characters(), Value("Boolean")}, &Self::JudgeIsMale));
    add(V::Method<ConditionBase>("JudgeHasPartner", {Characters(), Value("Boolean")},
                                 &Self::JudgeHasPartner));
    add(V::Method<ConditionBase>("JudgeRelativeCanRevenge", {Characters(), Value("Boolean")},
                                 &Self::JudgeRelativeCanRevenge));
    add(V::Method<ConditionBase>("JudgeCloudLvMin", {Value("Int32")}, &Self::JudgeCloudLvMin));
}

}  // namespace Halvoran::NodeEditor
