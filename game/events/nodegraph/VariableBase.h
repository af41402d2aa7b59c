#pragma once
// The base of every graph variable: a name unique within its graph, whether it is
// static or dynamic, and its value as an untyped value. The class name is the one
// under which the variable's class is registered (NodeGraphRegistry).
#include <any>
#include <string>
#include <typeindex>
#include <vector>

#include "game/events/nodegraph/VariableType.h"

namespace Corvane::NodeEditor::Runtime {

class VariableBase {
public:
    virtual ~VariableBase() = default;

    const std::string& Name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }
    VariableType Type() const { return m_Type; }
    void SetType(VariableType type) {
        m_Type = type;
        OnVariableTypeChanged();
    }

    virtual void OnVariableTypeChanged() {}
    virtual std::any GetValue() { return {}; }
    virtual std::type_index GetValueType() const { return typeid(void); }
    virtual void Reset() {}
    virtual std::string ClassName() const = 0;

    // The stored form, for reading and writing graph assets.
    virtual std::any StoredValue() const { return {}; }
    virtual void SetStoredValue(const std::any&) {}
    virtual const std::string& ProducerName() const = 0;
    virtual const std::vector<std::any>& ProducerPara() const = 0;
    virtual void SetProducer(std::string methodName, std::vector<std::any> methodPara) = 0;

protected:
    std::string m_Name;
    VariableType m_Type = VariableType::Static;
};

}  // namespace Corvane::NodeEditor::Runtime
