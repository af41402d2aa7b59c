/*
 * Fills the node graph registry with the names that event graphs may use. The comparison operator
 * and the two plain variable classes are registered here, and the character, condition and result
 * vocabularies then add their own.
 */
#include "game/events/EventVocabulary.h"

#include <array>
#include <nlohmann/json.hpp>

#include "framework/utilities/RuntimeUtilities.h"
#include "game/events/CharacterVocabulary.h"
#include "game/events/EventResult.h"
#include "game/events/RandEventConditionBase.h"
#include "game/events/nodegraph/BoolVariable.h"
#include "game/events/nodegraph/IntVariable.h"
#include "game/events/nodegraph/NodeGraphRegistryTypes.h"

namespace Halvoran::NodeEditor {
namespace {

using namespace Corvane::NodeEditor::Runtime;
using Op = CorvaneUtility::Runtime::RuntimeUtilities::CompareOperator;

// A name's index is cast directly to the enum value, so this order must match CompareOperator.
constexpr std::array<const char*, 6> kOperators = {"Equals",      "NotEquals",        "LessThan",
                                                   "GreaterThan", "LessThanOrEquals", "GreaterThanOrEquals"};

template <typename C>
void RegisterVariableClass(const char* name, const char* valueType) {
    NodeGraphRegistry::Instance().RegisterClass(
        NodeGraphRegistry::ClassKind::Variable,
        {name, valueType, [] {
             // Converted to the base class before the type is erased, so the void pointer holds
             // the address of the VariableBase part.
             return std::static_pointer_cast<void>(std::shared_ptr<VariableBase>(std::make_shared<C>()));
         }});
}

}  // namespace

void EventVocabulary::Register() {
    static bool done = false;
    if (done) return;
    // Set before the work starts, so a registration that throws is not tried again by a later
    // call.
    done = true;
    auto& registry = NodeGraphRegistry::Instance();
    registry.RegisterValueType<Op>(
        "CompareOperator",
        [](const nlohmann::json& j) {
            if (j.is_string())
                for (std::size_t i = 0; i < kOperators.size(); ++i)
                    if (j.get<std::string>() == kOperators[i]) return static_cast<Op>(i);
            // Reached both for a value that is no string and for an unknown name.
            throw std::runtime_error("expected a comparison operator name");
        },
        [](const Op& op) {
            auto i = static_cast<std::size_t>(op);
            return i < kOperators.size() ? nlohmann::json(kOperators[i])
                                         : nlohmann::json(static_cast<int>(op));
        });
    RegisterVariableClass<BoolVariable>(BoolVariable::kClassName, "Boolean");
    RegisterVariableClass<IntVariable>(IntVariable::kClassName, "Int32");
    CharacterVocabulary::Register();
    RandEventConditionBase::Register();
    EventResult::Register();
}

}  // namespace Halvoran::NodeEditor
