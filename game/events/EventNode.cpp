/*
 * Works out the argument values for a node's texts and checks the numbered placeholders against
 * the argument count.
 */
#include "game/events/EventNode.h"

#include <charconv>
#include <regex>

#include "game/events/ResultBase.h"
#include "game/events/nodegraph/VariableBase.h"

namespace Halvoran::NodeEditor {

const std::vector<std::any>& EventNode::GetArgs(const ConditionBase::Variables& variables) {
    // Once filled, the cache is returned whatever variables are passed, so later changes to them
    // do not show.
    if (m_ArgsInstance) return *m_ArgsInstance;
    m_ArgsInstance.emplace(m_Args.size());
    for (std::size_t i = 0; i < m_Args.size(); ++i) {
        Corvane::NodeEditor::Runtime::VariableBase* found = nullptr;
        for (auto& v : variables)
            if (v && v->Name() == m_Args[i].m_VariableName) {
                found = v.get();
                break;
            }
        if (!found) {
            (*m_ArgsInstance)[i] = std::string();
            continue;
        }
        auto text = m_Args[i].GetValue(found);
        // Without a value the slot stays an empty std::any, so readers must allow for that.
        if (text) (*m_ArgsInstance)[i] = *text;
    }
    return *m_ArgsInstance;
}

bool EventNode::ArgsCountCheck(const std::string& text) const {
    if (m_Args.empty()) return false;
    static const std::regex placeholder("\\{([^}]*)\\}");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), placeholder); it != std::sregex_iterator();
         ++it) {
        std::string inner = (*it)[1].str();
        long long index = 0;
        auto [end, error] = std::from_chars(inner.data(), inner.data() + inner.size(), index);
        // Only whole numbers count: "{name}", "{}" and "{1:0}" are skipped.
        if (error != std::errc() || end != inner.data() + inner.size()) continue;
        // With two arguments, "{1}" fits and "{2}" does not.
        if (index >= static_cast<long long>(m_Args.size())) return true;
    }
    return false;
}

}  // namespace Halvoran::NodeEditor
