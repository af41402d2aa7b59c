#pragma once
// Binds registered graph methods of the game's condition and result classes to their C++ methods: each
// argument slot is taken by the method's parameter type, a character list or template from the graph
// variable its parameter names, every other value as it is stored.
#include <any>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "config/tables/CharacterTemplateData.h"
#include "game/events/CharacterGroupVariable.h"
#include "game/events/MethodArgs.h"
#include "game/events/nodegraph/NodeGraphRegistry.h"
#include "game/events/nodegraph/VariableParam.h"

namespace Halvoran::NodeEditor {

class VocabularyArgs {
public:
    using TemplatePtr = std::shared_ptr<Config::CharacterTemplateData>;

    template <typename T>
    static T Arg(const std::vector<std::any>& args, std::size_t index) {
        if constexpr (std::is_same_v<T, CharacterGroup> || std::is_same_v<T, TemplatePtr>) {
            return VariableValue<T>(args, index);
        } else {
            return MethodArgs::Get<T>(args, index);
        }
    }

    // A graph method calling `method` on the object `self` points to (an S, seen as its class C).
    template <typename S, typename C, typename R, typename... A>
    static Corvane::NodeEditor::Runtime::NodeGraphRegistry::Method Method(
        const char* name, std::vector<Corvane::NodeEditor::Runtime::ParamDecl> params, R (C::*method)(A...)) {
        return {name, name, std::move(params), [method](void* self, std::vector<std::any>& args) -> std::any {
                    MethodArgs::Fit(args, sizeof...(A));
                    C& owner = *static_cast<C*>(static_cast<S*>(self));
                    return Call(owner, method, args, std::index_sequence_for<A...>{});
                }};
    }

private:
    template <typename T>
    static T VariableValue(const std::vector<std::any>& args, std::size_t index) {
        using Param = Corvane::NodeEditor::Runtime::VariableParam<T>;
        auto& slot =
            MethodArgs::Get<std::shared_ptr<Corvane::NodeEditor::Runtime::IVariableParam>>(args, index);
        auto* param = dynamic_cast<const Param*>(slot.get());
        if (!param)
            throw std::invalid_argument("argument " + std::to_string(index) + " does not fit the method");
        auto* variable = param->GetVariable();
        return variable ? variable->Value() : T{};
    }
    template <typename C, typename R, typename... A, std::size_t... I>
    static std::any Call(C& owner, R (C::*method)(A...), const std::vector<std::any>& args,
                         std::index_sequence<I...>) {
        if constexpr (std::is_void_v<R>) {
            (owner.*method)(Arg<std::decay_t<A>>(args, I)...);
            return {};
        } else {
            return (owner.*method)(Arg<std::decay_t<A>>(args, I)...);
        }
    }
};

}  // namespace Halvoran::NodeEditor
