#pragma once
// Checked access to the argument array of a registered graph method, so that arguments that do not
// fit the method fail with a clear error instead of a bare cast failure.
#include <any>
#include <stdexcept>
#include <string>
#include <vector>

namespace Halvoran::NodeEditor {

class MethodArgs {
public:
    static void Fit(const std::vector<std::any>& args, std::size_t count) {
        if (args.size() != count)
            throw std::invalid_argument("expected " + std::to_string(count) + " arguments, found " +
                                        std::to_string(args.size()));
    }
    // The variable a producer runs on; C names its variable base as C::Base.
    template <typename C>
    static C& Owner(void* self) {
        return *static_cast<C*>(static_cast<typename C::Base*>(self));
    }
    template <typename A>
    static const A& Get(const std::vector<std::any>& args, std::size_t index) {
        const A* value = index < args.size() ? std::any_cast<A>(&args[index]) : nullptr;
        if (!value)
            throw std::invalid_argument("argument " + std::to_string(index) + " does not fit the method");
        return *value;
    }
};

}  // namespace Halvoran::NodeEditor
