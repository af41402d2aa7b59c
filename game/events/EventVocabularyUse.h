#pragma once
// The part of `--check-content` that keeps the vocabulary honest: every condition and result the game
// registers is used by at least one shipped event graph, so none is dead or untried in play.
#include <set>
#include <string>
#include <vector>

namespace Halvoran::NodeEditor {

class EventNodeViewAsset;

class EventVocabularyUse {
public:
    // "condition Class.Name" / "result Class.Name" of every condition and result of the graph's nodes.
    static void Tally(const EventNodeViewAsset& asset, std::set<std::string>& used);
    // One error for each registered condition and result missing from `used`.
    static void Report(const std::set<std::string>& used, std::vector<std::string>& errors);
};

}  // namespace Halvoran::NodeEditor
