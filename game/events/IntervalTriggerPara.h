#pragma once
// The timing of a timed event, in game years: a cycle of `Interval` + `Duration` years that opens
// `Advance` years before the end of the interval, with the chance `Probability` per cycle.
namespace Halvoran::NodeEditor {

struct IntervalTriggerPara {
    double Interval = 0;
    double Duration = 0;
    double Probability = 0;
    double Advance = 0;
};

}  // namespace Halvoran::NodeEditor
