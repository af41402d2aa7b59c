#pragma once
// A node of an event graph: its kind and timing, the conditions that must all hold
// for it to be offered, the results run when it is chosen, and its texts with the
// arguments that fill their placeholders.
#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/events/Args.h"
#include "game/events/ConditionBase.h"
#include "game/events/EventType.h"
#include "game/events/nodegraph/NodeBase.h"

namespace Halvoran::NodeEditor {

class ResultBase;

class EventNode : public Corvane::NodeEditor::Runtime::NodeBase {
public:
    using NodeBase::NodeBase;

    EventType eventType = EventType::Normal;
    float afterYears = 0;
    bool canGetInRoam = false;
    std::vector<std::shared_ptr<ConditionBase>> m_Conditions;
    std::vector<std::shared_ptr<ResultBase>> m_Results;
    std::vector<Args> m_Args;
    std::string m_Title;
    std::string m_Content;
    std::string OptionIcon;  // sprite address; empty for none

    // The argument texts, worked out once and kept for the node's life: later runs reuse them.
    const std::vector<std::any>& GetArgs(const ConditionBase::Variables& variables);
    // True when the text has a numbered placeholder for an argument the node does not have.
    bool ArgsCountCheck(const std::string& text) const;
    bool TitleHasEnoughPara() const { return ArgsCountCheck(m_Title); }
    bool ContentArgsCountCheck() const { return ArgsCountCheck(m_Content); }

private:
    std::optional<std::vector<std::any>> m_ArgsInstance;
};

}  // namespace Halvoran::NodeEditor
