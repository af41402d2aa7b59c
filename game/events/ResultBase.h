#pragma once
// A stored result: the name of a registered method of its class and its arguments.
// A list runs in order; a method that gives a task is awaited before the next starts.
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/tasks/Task.h"
#include "game/events/ConditionBase.h"

namespace Halvoran::NodeEditor {

class ResultBase {
public:
    virtual ~ResultBase() = default;

    const std::string& ResultName() const { return m_ResultName; }
    void SetResultName(std::string name) { m_ResultName = std::move(name); }
    std::vector<std::any>& ResultPara() { return m_ResultPara; }
    const std::vector<std::any>& ResultPara() const { return m_ResultPara; }
    virtual std::string ClassName() const = 0;
    virtual const Corvane::NodeEditor::Runtime::NodeGraphRegistry::Method* GetVariableMethodInfo() const;
    std::any GetPara(std::size_t index) const;

    // Fails (and runs no later result) for an unregistered name or a method that throws.
    static engine::Task<> InvokeResult(std::vector<std::shared_ptr<ResultBase>> results,
                                       const ConditionBase::Variables* variables);

protected:
    std::string m_ResultName;
    std::vector<std::any> m_ResultPara;
};

}  // namespace Halvoran::NodeEditor
