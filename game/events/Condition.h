/*
 * Gives condition classes two ready-made comparisons and the glue that makes them callable by
 * name. RegisterComparisons stores a factory and two type-erased callables in the node graph
 * registry; ConditionBase::CheckCondition later runs one with the condition and its stored
 * arguments. The callable checks the argument count, unpacks the arguments and calls the virtual
 * method on C, which leaves the comparing to CompareValue.
 */
#pragma once
// The conditions over variables whose value is a T, with the two member comparisons
// every such condition class offers. A concrete class registers itself, its own
// methods and the comparisons under its name (RegisterComparisons).
#include <memory>
#include <string>

#include "framework/utilities/RuntimeUtilities.h"
#include "game/events/CompareValue.h"
#include "game/events/ConditionBase.h"
#include "game/events/nodegraph/StaticVariableParam.h"
#include "game/events/nodegraph/VariableParam.h"

namespace Halvoran::NodeEditor {

template <typename T>
class Condition : public ConditionBase {
public:
    using Op = CorvaneUtility::Runtime::RuntimeUtilities::CompareOperator;
    using MemberParam = Corvane::NodeEditor::Runtime::VariableParam<T, std::any>;

    virtual bool MemberEqualStaticValue(
        const MemberParam& variable, Op compareOperator,
        const Corvane::NodeEditor::Runtime::StaticVariableParam& staticValue) {
        return CompareValue::Calc(variable.GetValue(), compareOperator, staticValue.Value);
    }
    virtual bool MemberEqual(const MemberParam& variableA, Op compareOperator, const MemberParam& variableB) {
        return CompareValue::Calc(variableA.GetValue(), compareOperator, variableB.GetValue());
    }

    // `valueType` is T's registered name; C the class registered as `className`.
    template <typename C>
    static void RegisterComparisons(const std::string& className, const std::string& valueType) {
        using Corvane::NodeEditor::Runtime::NodeGraphRegistry;
        using Corvane::NodeEditor::Runtime::ParamDecl;
        auto& registry = NodeGraphRegistry::Instance();
        // The factory makes the pointer a ConditionBase one before erasing its type, so whoever
        // takes it out must cast back to ConditionBase, not to C. C needs a default constructor.
        registry.RegisterClass(
            NodeGraphRegistry::ClassKind::Condition,
            {className, {}, [] {
                 return std::static_pointer_cast<void>(std::shared_ptr<ConditionBase>(std::make_shared<C>()));
             }});
        auto member = ParamDecl::Member(valueType, "Comparable");
        registry.RegisterMethod(
            NodeGraphRegistry::ClassKind::Condition, className,
            {"MemberEqualStaticValue",
             "MemberEqualStaticValue",
             {member, ParamDecl::Value("CompareOperator"), ParamDecl::Static()},
             [](void* self, std::vector<std::any>& args) -> std::any {
                 Fit(args, 3);
                 // CheckCondition passes the ConditionBase address as self and this casts it
                 // straight to C, so the object must be a C with ConditionBase at its start. The
                 // any_casts match exact types: an operator stored as a plain int throws
                 // std::bad_any_cast.
                 return static_cast<C*>(self)->MemberEqualStaticValue(
                     Param(args[0]), std::any_cast<Op>(args[1]),
                     std::any_cast<const Corvane::NodeEditor::Runtime::StaticVariableParam&>(args[2]));
             }});
        registry.RegisterMethod(NodeGraphRegistry::ClassKind::Condition, className,
                                {"MemberEqual",
                                 "MemberEqual",
                                 {member, ParamDecl::Value("CompareOperator"), member},
                                 [](void* self, std::vector<std::any>& args) -> std::any {
                                     Fit(args, 3);
                                     return static_cast<C*>(self)->MemberEqual(
                                         Param(args[0]), std::any_cast<Op>(args[1]), Param(args[2]));
                                 }});
    }

protected:
    static void Fit(const std::vector<std::any>& args, std::size_t count) {
        if (args.size() != count) throw std::invalid_argument("the arguments do not fit the method");
    }
    static const MemberParam& Param(const std::any& slot) {
        // The slot must hold exactly a shared pointer to IVariableParam, the type
        // BindVariableParams looks for. A null pointer fails the dynamic_cast below and throws as
        // well. The result refers to an object kept alive by the slot, so it must not outlive the
        // arguments.
        auto& param =
            std::any_cast<const std::shared_ptr<Corvane::NodeEditor::Runtime::IVariableParam>&>(slot);
        auto* typed = dynamic_cast<const MemberParam*>(param.get());
        if (!typed) throw std::invalid_argument("the argument is not a member parameter of this type");
        return *typed;
    }
};

}  // namespace Halvoran::NodeEditor
