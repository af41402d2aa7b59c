/*
 * Adds a static number to one member of a variable and publishes both additions to the node graph
 * registry, so a stored result can call them by name. RegisterAdditions enters the class first and
 * then its two methods under the same class name. A registered call receives untyped arguments,
 * has Fit check their count and Param recover the member parameter, and only then reaches the
 * virtual addition, so an override in C takes effect. A bad argument ends in an exception before
 * the variable is written.
 */
#pragma once
// The results over variables whose value is a T, with the two member additions every
// such result class offers; registered like Condition<T>.
#include <memory>
#include <string>

#include "game/events/ResultBase.h"
#include "game/events/nodegraph/StaticVariableParam.h"
#include "game/events/nodegraph/VariableParam.h"

namespace Halvoran::NodeEditor {

template <typename T>
class Result : public ResultBase {
public:
    using IntParam = Corvane::NodeEditor::Runtime::VariableParam<T, int>;
    using FloatParam = Corvane::NodeEditor::Runtime::VariableParam<T, float>;
    using Static = Corvane::NodeEditor::Runtime::StaticVariableParam;

    // The static value must hold the member's own number type; a mismatch writes nothing.
    virtual void MemberIntAdd(const IntParam& variable, const Static& staticValue) {
        // The cast needs an exact int and throws std::bad_any_cast otherwise, before SetValue is
        // reached; a float 3 is not converted. With a member of 5 and a static 3, 8 is stored.
        int add = std::any_cast<int>(staticValue.Value);
        variable.SetValue(variable.GetValue() + add);
    }
    virtual void MemberFloatAdd(const FloatParam& variable, const Static& staticValue) {
        float add = std::any_cast<float>(staticValue.Value);
        variable.SetValue(variable.GetValue() + add);
    }

    // className must equal what C's ClassName() returns, because ResultBase looks methods up under
    // that name.
    template <typename C>
    static void RegisterAdditions(const std::string& className, const std::string& valueType) {
        using Corvane::NodeEditor::Runtime::NodeGraphRegistry;
        using Corvane::NodeEditor::Runtime::ParamDecl;
        auto& registry = NodeGraphRegistry::Instance();
        registry.RegisterClass(
            NodeGraphRegistry::ClassKind::Result,
            {className, {}, [] {
                 // The object passes through ResultBase before its type is erased, so the void
                 // pointer holds the ResultBase address and must be cast back to that type.
                 return std::static_pointer_cast<void>(std::shared_ptr<ResultBase>(std::make_shared<C>()));
             }});
        registry.RegisterMethod(NodeGraphRegistry::ClassKind::Result, className,
                                {"MemberIntAdd",
                                 "MemberIntAdd",
                                 {ParamDecl::Member(valueType, "Int32"), ParamDecl::Static()},
                                 [](void* self, std::vector<std::any>& args) -> std::any {
                                     Fit(args);
                                     static_cast<C*>(self)->MemberIntAdd(
                                         Param<IntParam>(args[0]), std::any_cast<const Static&>(args[1]));
                                     return {};
                                 }});
        registry.RegisterMethod(NodeGraphRegistry::ClassKind::Result, className,
                                {"MemberFloatAdd",
                                 "MemberFloatAdd",
                                 {ParamDecl::Member(valueType, "Single"), ParamDecl::Static()},
                                 [](void* self, std::vector<std::any>& args) -> std::any {
                                     Fit(args);
                                     static_cast<C*>(self)->MemberFloatAdd(
                                         Param<FloatParam>(args[0]), std::any_cast<const Static&>(args[1]));
                                     return {};
                                 }});
    }

protected:
    // Must run before the arguments are indexed, since operator[] on the vector checks no bounds.
    static void Fit(const std::vector<std::any>& args) {
        if (args.size() != 2) throw std::invalid_argument("the arguments do not fit the method");
    }
    template <typename P>
    static const P& Param(const std::any& slot) {
        // The slot must hold exactly a shared pointer to IVariableParam; one to a derived type
        // throws std::bad_any_cast. A null pointer inside it fails the dynamic cast below and
        // throws as well. The returned reference lives only as long as the parameter that the slot
        // shares.
        auto& param =
            std::any_cast<const std::shared_ptr<Corvane::NodeEditor::Runtime::IVariableParam>&>(slot);
        auto* typed = dynamic_cast<const P*>(param.get());
        if (!typed) throw std::invalid_argument("the argument is not a member parameter of this type");
        return *typed;
    }
};

}  // namespace Halvoran::NodeEditor
