/*
 * Tries the supported types one after another, because any_cast matches only the exact stored type
 * and converts nothing. When either method returns false, out keeps its old value.
 */
#include "game/events/nodegraph/AnyValue.h"

#include <cstdint>
#include <sstream>

namespace Corvane::NodeEditor::Runtime {

bool AnyValue::TryNumber(const std::any& value, double& out) {
    if (auto* i = std::any_cast<int>(&value)) return out = *i, true;
    if (auto* l = std::any_cast<int64_t>(&value)) return out = static_cast<double>(*l), true;
    if (auto* f = std::any_cast<float>(&value)) return out = *f, true;
    if (auto* d = std::any_cast<double>(&value)) return out = *d, true;
    return false;
}

bool AnyValue::TryText(const std::any& value, std::string& out) {
    if (!value.has_value()) return false;
    if (auto* s = std::any_cast<std::string>(&value)) return out = *s, true;
    // TryNumber takes no flags, so they need their own case.
    if (auto* b = std::any_cast<bool>(&value)) return out = *b ? "True" : "False", true;
    if (auto* i = std::any_cast<int>(&value)) return out = std::to_string(*i), true;
    double number = 0;
    if (TryNumber(value, number)) {
        // A stream drops trailing zeros: 2.5 gives "2.5", where std::to_string would give
        // "2.500000".
        std::ostringstream text;
        text << number;
        out = text.str();
        return true;
    }
    return false;
}

}  // namespace Corvane::NodeEditor::Runtime
