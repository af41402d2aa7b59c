#pragma once
// Conversions of untyped values to the typed values parameters give.
#include <any>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace Corvane::NodeEditor::Runtime {

class AnyValue {
public:
    // A number V takes any number; another V must match exactly; nothing gives V's default for a
    // non-number V. A mismatch throws std::runtime_error.
    template <typename V>
    static V To(const std::any& value) {
        if constexpr (std::is_same_v<V, std::any>) {
            return value;
        } else {
            if (const V* exact = std::any_cast<V>(&value)) return *exact;
            if constexpr (std::is_arithmetic_v<V>) {
                double number = 0;
                if (!TryNumber(value, number)) throw std::runtime_error("the member yields no number");
                return static_cast<V>(number);
            } else {
                if (!value.has_value()) return V{};
                throw std::runtime_error("the member yields a value of another type");
            }
        }
    }
    static bool TryNumber(const std::any& value, double& out);
    // The text form of a value ("" for nothing, numbers as written, flags as "True"/"False").
    static bool TryText(const std::any& value, std::string& out);
};

}  // namespace Corvane::NodeEditor::Runtime
