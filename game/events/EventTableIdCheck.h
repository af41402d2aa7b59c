#pragma once
// The part of `--check-content` that tests the table ids event graphs name in their conditions and
// results (environments, bow fragments) against the game's tables, each miss reported with its place.
#include <set>
#include <string>
#include <vector>

namespace Halvoran::NodeEditor {

class EventNodeViewAsset;

class EventTableIdCheck {
public:
    struct TableIds {
        std::set<int> environments;
        std::set<int> bowFrags;
    };
    // The ids of the tables in the content's main table folder; a table that does not load is reported by
    // the table check and leaves its set empty.
    static TableIds Load();
    // Appends "path: EntryNode.Results[0].Para[0]: ..." for every id the graph names that its table lacks.
    static void CheckGraph(const EventNodeViewAsset& asset, const std::string& path, const TableIds& ids,
                           std::vector<std::string>& errors);
};

}  // namespace Halvoran::NodeEditor
