#pragma once
// A stored condition: the name of a registered boolean method of its class and the
// arguments for it. Evaluating a list calls every condition, with no short cut,
// because some conditions have side effects (draws, cool-downs).
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "game/events/nodegraph/NodeGraphRegistry.h"

namespace Corvane::NodeEditor::Runtime {
class VariableBase;
}

namespace Halvoran::NodeEditor {

class ConditionBase {
public:
    using Variables = std::vector<std::shared_ptr<Corvane::NodeEditor::Runtime::VariableBase>>;
    virtual ~ConditionBase() = default;

    const std::string& ConditionName() const { return m_ConditionName; }
    void SetConditionName(std::string name) { m_ConditionName = std::move(name); }
    std::vector<std::any>& ConditionPara() { return m_ConditionPara; }
    const std::vector<std::any>& ConditionPara() const { return m_ConditionPara; }
    // The registered name of the condition's class.
    virtual std::string ClassName() const = 0;
    virtual const Corvane::NodeEditor::Runtime::NodeGraphRegistry::Method* GetVariableMethodInfo() const;
    std::any GetPara(std::size_t index) const;

    // True when every condition holds; an empty list is true. Throws for an unregistered name or a
    // method that does not give a flag. Without `variables`, parameters keep their binding.
    static bool CheckCondition(const std::vector<std::shared_ptr<ConditionBase>>& conditions,
                               const Variables* variables);

protected:
    std::string m_ConditionName;
    std::vector<std::any> m_ConditionPara;
};

// Binds the dynamic variable parameters of an argument array to the first variable of that name, or to
// nothing when none has it.
void BindVariableParams(std::vector<std::any>& slots, const ConditionBase::Variables* variables);

}  // namespace Halvoran::NodeEditor
