/*
 * Builds an event graph's stored JSON in memory and passes it to the game's own reader, so a run
 * test starts from a parsed asset instead of hand-wired objects. Tests fill the nodes and links,
 * the position of a node in the list becomes its guid, and the links resolve to those same guids
 * when the text is written. The free functions supply entries for a node's conditions and results;
 * those of the Hero classes rely on the methods RegisterVocabulary adds to the registry.
 */
#pragma once
// Small event graphs for the run tests, written in the stored form: an entry node and numbered nodes, each
// with its kind, title, text, conditions and results, linked in the order given.
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "game/events/EventGraphFormat.h"
#include "game/events/EventNodeViewAsset.h"

namespace events_test {

struct TestNode {
    std::string title;
    std::string type = "Normal";
    // An empty `{}` in a node's initializer reads as null: both count as none.
    nlohmann::json conditions = nlohmann::json::array();
    nlohmann::json results = nlohmann::json::array();
    float afterYears = 0;
    std::string content = "";
};

// Node 0 is the entry; a link is (from, to).
struct TestGraph {
    std::string guid = "99999999-0000-4000-8000-000000000000";
    std::vector<TestNode> nodes;
    std::vector<std::pair<int, int>> links;
    nlohmann::json variables = nlohmann::json::array();

    // Pads the index with zeros to the twelve digits of a guid's last group, so index 12 ends in
    // 000000000012. Nodes and link ends both get their guid here, which keeps them matching.
    static std::string NodeGuid(int index) {
        std::string tail = std::to_string(index);
        return "77777777-0000-4000-8000-" + std::string(12 - tail.size(), '0') + tail;
    }
    // Needs at least one node, because nodes[0] is read for the entry even when no links are
    // given.
    std::string Json() const {
        using json = nlohmann::json;
        // Shared by the entry and the numbered nodes. A node titled Gift with no content gets the
        // content "Gift text", so the text shown can still be told apart by node.
        auto fields = [&](int i) {
            const TestNode& n = nodes[static_cast<std::size_t>(i)];
            return json{{"Guid", NodeGuid(i)},
                        {"Position", {0, 0}},
                        {"EventType", n.type},
                        {"AfterYears", n.afterYears},
                        {"CanGetInRoam", false},
                        {"Title", n.title},
                        {"Content", n.content.empty() ? n.title + " text" : n.content},
                        {"Conditions", n.conditions.is_null() ? json::array() : n.conditions},
                        {"Results", n.results.is_null() ? json::array() : n.results},
                        {"Args", json::array()}};
        };
        json graph = {{"Guid", guid}, {"Variables", variables}, {"EntryNode", fields(0)}};
        json list = json::array();
        // Starts at 1 because node 0 is already written as EntryNode, which carries no Kind.
        for (int i = 1; i < static_cast<int>(nodes.size()); ++i) {
            json n = fields(i);
            n["Kind"] = "EventNode";
            list.push_back(n);
        }
        graph["Nodes"] = list;
        json connections = json::array();
        // Connection guids come from the link's position, so two links between the same nodes
        // still differ. The ends are not checked against the node count here.
        for (std::size_t i = 0; i < links.size(); ++i) {
            std::string tail = std::to_string(i);
            connections.push_back(
                {{"Guid", "88888888-0000-4000-8000-" + std::string(12 - tail.size(), '0') + tail},
                 {"Source", NodeGuid(links[i].first)},
                 {"Destination", NodeGuid(links[i].second)}});
        }
        graph["Connections"] = connections;
        return graph.dump();
    }
    std::shared_ptr<Halvoran::NodeEditor::EventNodeViewAsset> Read() const {
        return Halvoran::NodeEditor::EventGraphFormat::Read(Json(), "test-graph.json");
    }
};

inline nlohmann::json Flag(bool value) {
    return {{"Class", "HeroCondition"}, {"Name", "Flag"}, {"Para", {value}}};
}
inline nlohmann::json Record(int id) {
    return {{"Class", "HeroResult"}, {"Name", "Record"}, {"Para", {id}}};
}
inline nlohmann::json FailResult() {
    return {{"Class", "HeroResult"}, {"Name", "Fail"}, {"Para", nlohmann::json::array()}};
}
// Para is a list with one object in it: the four numbers travel together as a single argument, not
// as four.
inline nlohmann::json Interval(double interval, double duration, double probability, double advance) {
    return {{"Class", "RandEventConditionBase"},
            {"Name", "IntervalTrigger"},
            {"Para",
             {{{"Interval", interval},
               {"Duration", duration},
               {"Probability", probability},
               {"Advance", advance}}}}};
}

}  // namespace events_test
