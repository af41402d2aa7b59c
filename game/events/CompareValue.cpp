/*
 * Tries the pairings of kinds in a fixed order; a pair that fits none of them ends in an
 * exception.
 */
#include "game/events/CompareValue.h"

#include <stdexcept>
#include <string>

#include "framework/utilities/RuntimeUtilities/Compare.h"
#include "game/events/nodegraph/AnyValue.h"

namespace Halvoran::NodeEditor {

using Corvane::NodeEditor::Runtime::AnyValue;
using CorvaneUtility::Runtime::RuntimeUtilities;

bool CompareValue::Calc(const std::any& left, RuntimeUtilities::CompareOperator op, const std::any& right) {
    if (!left.has_value()) throw std::runtime_error("compared a member that gives nothing");
    double a = 0, b = 0;
    // Both numbers are read into doubles, so the two sides need not share a numeric type.
    if (AnyValue::TryNumber(left, a) && AnyValue::TryNumber(right, b))
        return RuntimeUtilities::Compare::Calc(a, op, b);
    // The pointer form of any_cast gives null on a mismatch instead of throwing, which lets a
    // failed pairing fall through to the next.
    auto* sa = std::any_cast<std::string>(&left);
    auto* sb = std::any_cast<std::string>(&right);
    if (sa && sb) return RuntimeUtilities::Compare::Calc(*sa, op, *sb);
    auto* ba = std::any_cast<bool>(&left);
    auto* bb = std::any_cast<bool>(&right);
    if (ba && bb) return RuntimeUtilities::Compare::Calc(*ba, op, *bb);
    throw std::runtime_error("compared values of different kinds");
}

}  // namespace Halvoran::NodeEditor
