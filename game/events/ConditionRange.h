#pragma once
// An inclusive range of values.
namespace Halvoran::NodeEditor {

struct ConditionRange {
    double MinValue = 0;
    double MaxValue = 0;
    bool IsInConditionRange(double value) const { return MinValue <= value && value <= MaxValue; }
};

}  // namespace Halvoran::NodeEditor
