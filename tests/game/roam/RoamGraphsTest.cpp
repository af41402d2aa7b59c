// The shipped event graphs that roam events run: every way through such a graph ends in a node that hands
// back to the roam (TakeNextRoamEvent), in both language sets; otherwise the trip waits on its open choice
// for good.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "engine/io/Paths.h"

namespace roam_graph_tests {
namespace {

namespace fs = std::filesystem;
using json = nlohmann::json;

json Read(const fs::path& file) {
    std::ifstream in(file);
    return json::parse(in, nullptr, false);
}

// The graphs of a language, by their own GUID.
std::map<std::string, json> Graphs(const fs::path& folder) {
    std::map<std::string, json> graphs;
    for (const auto& entry : fs::directory_iterator(folder)) {
        json g = Read(entry.path());
        if (g.is_object() && g.contains("Guid")) graphs[g["Guid"].get<std::string>()] = g;
    }
    return graphs;
}

// The GUIDs the roam events of a table run.
std::set<std::string> NamedGraphs(const fs::path& table) {
    std::set<std::string> guids;
    json t = Read(table);
    for (const auto& event : t.value("BaseItemList", json::array()))
        for (const auto& option : event.value("OptionDatas", json::array()))
            for (const auto& effect : option.value("Options", json::array()))
                if (effect.value("$type", "") == "EventOptionEffectData")
                    guids.insert(effect.value("RoamEventGuid", ""));
    return guids;
}

bool HandsBack(const json& node) {
    for (const auto& r : node.value("Results", json::array()))
        if (r.value("Name", "") == "TakeNextRoamEvent") return true;
    return false;
}

// The titles of the nodes reachable from the entry that end a way without handing back.
std::vector<std::string> DeadEnds(const json& graph) {
    std::map<std::string, json> nodes;
    const json& entry = graph["EntryNode"];
    nodes[entry["Guid"].get<std::string>()] = entry;
    for (const auto& n : graph.value("Nodes", json::array())) nodes[n["Guid"].get<std::string>()] = n;
    std::multimap<std::string, std::string> next;
    for (const auto& c : graph.value("Connections", json::array()))
        next.emplace(c["Source"].get<std::string>(), c["Destination"].get<std::string>());
    std::vector<std::string> ends;
    std::set<std::string> seen;
    std::vector<std::string> todo{entry["Guid"].get<std::string>()};
    while (!todo.empty()) {
        const std::string at = todo.back();
        todo.pop_back();
        if (!seen.insert(at).second) continue;
        const auto [from, to] = next.equal_range(at);
        if (from == to && !HandsBack(nodes[at])) ends.push_back(nodes[at].value("Title", at));
        for (auto it = from; it != to; ++it) todo.push_back(it->second);
    }
    return ends;
}

TEST(RoamGraphsTest, EveryWayThroughAGraphARoamEventRunsHandsBack) {
    const fs::path content = engine::Paths::ContentDir();
    struct Set {
        const char* tables;
        const char* language;
    } sets[] = {{"config", "ChineseSimplified"}, {"config-foreign", "ChineseTraditional"}};
    for (const auto& set : sets) {
        SCOPED_TRACE(set.tables);
        const auto graphs = Graphs(content / "events" / set.language / "graphs");
        std::set<std::string> named;
        for (const char* table : {"RoamEventConfig.json", "ApoEventConfig.json"})
            for (const auto& g : NamedGraphs(content / set.tables / table)) named.insert(g);
        EXPECT_FALSE(named.empty()) << "no roam event runs a graph";
        for (const auto& guid : named) {
            SCOPED_TRACE(guid);
            auto it = graphs.find(guid);
            ASSERT_NE(it, graphs.end()) << "a roam event names a graph that is not shipped";
            EXPECT_EQ(DeadEnds(it->second), std::vector<std::string>{});
        }
    }
}

}  // namespace
}  // namespace roam_graph_tests
