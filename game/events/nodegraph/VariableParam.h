#pragma once
// Node parameters that refer to a graph variable by name: VariableParam<T> takes the
// whole value of a Variable<T>; VariableParam<T,V> reads or writes one registered
// member (of value type V) of that value. Members are found by name in the registry
// at every use.
#include <any>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/events/nodegraph/AnyValue.h"
#include "game/events/nodegraph/IVariableParam.h"
#include "game/events/nodegraph/NodeGraphRegistry.h"
#include "game/events/nodegraph/Variable.h"

namespace Corvane::NodeEditor::Runtime {

template <typename T, typename V = void>
class VariableParam;

template <typename T>
class VariableParamBase : public IVariableParam {
public:
    MemberType GetMemberType() const override { return m_MemberType; }
    void SetMemberType(MemberType type) override { m_MemberType = type; }
    bool IsDynamic() const override { return !m_VariableName.empty(); }
    const std::string& DynamicName() const override { return m_VariableName; }
    void SetVariable(VariableBase* variable) override {
        if (!variable) {
            m_Variable = nullptr;
            return;
        }
        auto* typed = dynamic_cast<Variable<T>*>(variable);
        if (!typed)
            throw std::invalid_argument("variable \"" + variable->Name() + "\" does not hold a " +
                                        Variable<T>::ShortName());
        m_Variable = typed;
    }
    // Binds the first variable of the list named DynamicName; no match leaves the binding as it was.
    void SetVariable(const std::vector<std::shared_ptr<VariableBase>>& variables) {
        if (!IsDynamic()) return;
        for (auto& v : variables)
            if (v && v->Name() == m_VariableName) {
                SetVariable(&*v);
                return;
            }
    }
    VariableBase* BoundVariable() const override { return m_Variable; }
    Variable<T>* GetVariable() const { return m_Variable; }
    std::type_index ValueType() const override { return typeid(T); }

protected:
    MemberType m_MemberType = MemberType::Get;
    Variable<T>* m_Variable = nullptr;  // not owned
};

template <typename T>
class VariableParam<T, void> : public VariableParamBase<T> {};

template <typename T, typename V>
class VariableParam : public VariableParamBase<T> {
public:
    bool MemberIsMethod() const {
        if (this->m_MemberName.empty()) return false;
        auto members = NodeGraphRegistry::Instance().FindMembers(typeid(T), this->m_MemberName);
        return !members.empty() && members.front()->isMethod;
    }

    V GetValue() const {
        if (!this->m_Variable) return V{};
        auto members = NodeGraphRegistry::Instance().FindMembers(typeid(T), this->m_MemberName);
        if (members.empty()) return V{};
        std::any self = this->m_Variable->Value();
        return AnyValue::To<V>(members.front()->get(self, this->m_MemberParam));
    }

    void SetValue(const V& value) const {
        if (!this->m_Variable) return;
        for (auto* member : NodeGraphRegistry::Instance().FindMembers(typeid(T), this->m_MemberName)) {
            if (!member->set) throw std::runtime_error("member \"" + member->name + "\" cannot be written");
            std::any self = this->m_Variable->Value();
            member->set(self, std::any(value));
        }
    }
};

}  // namespace Corvane::NodeEditor::Runtime
