#pragma once
// The part of `--check-content` that refuses a graph node whose conditions no life can meet, where the
// stored records alone tell: a chance of 0, an empty range, a flag that always fails, a battle condition
// next to one that fails in battle.
#include <string>
#include <vector>

namespace Halvoran::NodeEditor {

class ConditionBase;
class EventNodeViewAsset;

class EventReachCheck {
public:
    // Why the condition can never hold; empty when it may.
    static std::string WhyNever(const ConditionBase& condition);
    // Appends "path: EntryNode.Conditions[1]: ..." for each condition that never holds, and for a node
    // whose conditions ask both for a battle and for none.
    static void CheckGraph(const EventNodeViewAsset& asset, const std::string& path,
                           std::vector<std::string>& errors);
};

}  // namespace Halvoran::NodeEditor
