/*
 * Ties a typed graph variable to the registry: the registered name of T builds both the default
 * variable names and the class name under which a producer method is looked up. Typed and untyped
 * reads share one path, since GetValue wraps the result of Value. The stored-form accessors move
 * the raw value, method name and arguments without running the method. A type change clears the
 * data of the form left behind, so set the type before filling in the rest.
 */
#pragma once
// A graph variable whose value is a T: stored (static) or produced afresh at every
// read by the registered method of the variable's class that its MethodName names
// (dynamic). Nothing is cached.
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/events/nodegraph/Guid.h"
#include "game/events/nodegraph/NodeGraphRegistry.h"
#include "game/events/nodegraph/VariableBase.h"

namespace Corvane::NodeEditor::Runtime {

template <typename T>
class Variable : public VariableBase {
public:
    Variable() { m_Name = ShortName() + "-" + Guid::NewGuid().ToString(); }

    // Replaces the constructor's random name with a numbered one: index 2 on a Boolean variable
    // gives "Boolean2". The caller must pick an index that keeps the name unique in its graph.
    static std::shared_ptr<Variable<T>> Create(T value, int index) {
        auto v = std::make_shared<Variable<T>>();
        v->m_Name = ShortName() + std::to_string(index);
        v->m_Value = std::move(value);
        return v;
    }

    // The registered name of T ("Int32", "Boolean" ...), "Object" when T is not registered.
    static std::string ShortName() {
        auto* type = NodeGraphRegistry::Instance().FindValueType(typeid(T));
        return type ? type->name : "Object";
    }

    T Value() {
        if (m_Type == VariableType::Static) return m_Value;
        auto* method = NodeGraphRegistry::Instance().FindMethod(NodeGraphRegistry::ClassKind::Variable,
                                                                ClassName(), m_MethodName);
        // An unknown method name yields a default T rather than an error.
        if (!method) {
            m_RuntimeValue = T{};
            return m_RuntimeValue;
        }
        std::any produced = method->call(this, m_MethodPara);
        // The any_cast needs exactly T; a method that returns another type makes it throw
        // std::bad_any_cast.
        m_RuntimeValue = produced.has_value() ? std::any_cast<T>(produced) : T{};
        return m_RuntimeValue;
    }
    void SetValue(T value) {
        if (m_Type == VariableType::Dynamic) {
            engine::Log::Error("Dynamic Variable 无法赋值");
            return;
        }
        m_Value = std::move(value);
    }
    const T& RuntimeValue() const { return m_RuntimeValue; }
    const std::string& MethodName() const { return m_MethodName; }
    void SetMethodName(std::string name) { m_MethodName = std::move(name); }
    std::vector<std::any>& MethodPara() { return m_MethodPara; }

    void OnVariableTypeChanged() override {
        if (m_Type == VariableType::Dynamic) {
            m_Value = T{};
        } else {
            m_MethodName.clear();
            m_MethodPara.clear();
        }
    }
    std::any GetValue() override { return Value(); }
    std::type_index GetValueType() const override { return typeid(T); }
    std::string ClassName() const override { return "Variable<" + ShortName() + ">"; }
    std::any StoredValue() const override { return m_Value; }
    // Unlike SetValue, this writes even when the variable is dynamic, and it throws if the value
    // is not exactly a T.
    void SetStoredValue(const std::any& value) override { m_Value = std::any_cast<T>(value); }
    const std::string& ProducerName() const override { return m_MethodName; }
    const std::vector<std::any>& ProducerPara() const override { return m_MethodPara; }
    void SetProducer(std::string methodName, std::vector<std::any> methodPara) override {
        m_MethodName = std::move(methodName);
        m_MethodPara = std::move(methodPara);
    }

protected:
    T m_Value{};
    T m_RuntimeValue{};
    std::string m_MethodName;
    std::vector<std::any> m_MethodPara;
};

}  // namespace Corvane::NodeEditor::Runtime
