/*
 * Checks that ids named in event graphs exist in the config tables. Load reads the id sets once,
 * and CheckGraph then walks one graph's entry node and its other event nodes, passing conditions
 * and results to a Checker that carries the sets, the error list and the path prefix. The sets
 * must be loaded first, since an empty set turns each id tested against it into a miss.
 */
#include "game/events/EventTableIdCheck.h"

#include <any>
#include <memory>

#include "config/model/ConfigDataMgr.h"
#include "config/model/ConfigLoader.h"
#include "config/model/ConfigSchema.h"
#include "config/model/ConfigTable.h"
#include "config/model/ConfigType.h"
#include "config/model/FieldPathCollector.h"
#include "engine/io/File.h"
#include "engine/io/Paths.h"
#include "game/events/EventNode.h"
#include "game/events/EventNodeView.h"
#include "game/events/EventNodeViewAsset.h"
#include "game/events/EventParas.h"
#include "game/events/EventResult.h"
#include "game/events/RandEventConditionBase.h"
#include "game/events/ResultBase.h"

namespace Halvoran::NodeEditor {
namespace {

using Config::ConfigType;

// Reads a table straight from its JSON file and collects the values found at the path, with
// duplicates merged by the set. A missing, unreadable or unloadable file gives an empty set.
std::set<int> IdsOf(ConfigType type, const std::string& path) {
    std::set<int> ids;
    std::string folder = engine::Paths::Join(engine::Paths::ContentDir(), "config");
    std::string file = engine::Paths::Join(folder, std::string(Config::ConfigTypeName(type)) + ".json");
    std::string body;
    if (!engine::File::Exists(file) || !engine::File::ReadText(file, body)) return ids;
    std::vector<std::string> tableErrors;  // the table check reports these
    auto table = Config::ConfigLoader::LoadTable(
        Config::ConfigSchema::Game(), type, body,
        Config::ConfigLoader::SourceOf(ConfigDataMgr::SourcePrefix(folder), type), tableErrors);
    if (!table) return ids;
    for (auto& found : Config::FieldPathCollector::Collect(*table, path)) ids.insert(found.value);
    return ids;
}

struct Checker {
    const EventTableIdCheck::TableIds& ids;
    std::vector<std::string>& errors;
    std::string place;

    // For path "a.json" and a missing id 7 the parts join to "a.json:
    // EntryNode.Results[0].Para[0]: environment 7 is not in its table".
    void Need(const std::set<int>& table, int id, const std::string& at, const char* what) {
        if (!table.count(id))
            errors.push_back(place + at + ": " + what + " " + std::to_string(id) + " is not in its table");
    }
    // The pointer form of any_cast gives null on a type mismatch instead of throwing, so a
    // parameter that is absent or of another type is passed over without an error.
    template <typename T>
    const T* Para(const std::vector<std::any>& paras, std::size_t index) {
        return index < paras.size() ? std::any_cast<T>(&paras[index]) : nullptr;
    }

    // Only the conditions of one class are looked at, and of those only the one whose parameter
    // carries a table id. A new condition that names an id needs its own branch here.
    void Condition(const ConditionBase& c, const std::string& at) {
        if (c.ClassName() != RandEventConditionBase::kClassName) return;
        if (c.ConditionName() == "Environment")
            if (auto* para = Para<EnvironmentPara>(c.ConditionPara(), 0))
                Need(ids.environments, para->Id, at + ".Para[0].Id", "environment");
    }
    void Result(const ResultBase& r, const std::string& at) {
        if (r.ClassName() != EventResult::kClassName) return;
        // The id is expected as a plain int in the first parameter; results without one are
        // skipped before their names are compared.
        auto* id = Para<int>(r.ResultPara(), 0);
        if (!id) return;
        if (r.ResultName() == "ChangeAimEnvironment")
            Need(ids.environments, *id, at + ".Para[0]", "environment");
        if (r.ResultName() == "GetAimBowFrag") Need(ids.bowFrags, *id, at + ".Para[0]", "bow fragment");
    }
    // Empty entries are skipped but still counted, so the index in a message is the position in
    // the graph's own list.
    void Node(const EventNode& node, const std::string& at) {
        for (std::size_t i = 0; i < node.m_Conditions.size(); ++i)
            if (node.m_Conditions[i])
                Condition(*node.m_Conditions[i], at + ".Conditions[" + std::to_string(i) + "]");
        for (std::size_t i = 0; i < node.m_Results.size(); ++i)
            if (node.m_Results[i]) Result(*node.m_Results[i], at + ".Results[" + std::to_string(i) + "]");
    }
};

}  // namespace

EventTableIdCheck::TableIds EventTableIdCheck::Load() {
    TableIds ids;
    ids.environments = IdsOf(ConfigType::EnvironmentConfig, "BaseItemList[].Id");
    ids.bowFrags = IdsOf(ConfigType::BowFragConfig, "BaseItemList[].Id");
    return ids;
}

void EventTableIdCheck::CheckGraph(const EventNodeViewAsset& asset, const std::string& path,
                                   const TableIds& ids, std::vector<std::string>& errors) {
    auto* view = asset.SmartView();
    if (!view) return;
    Checker checker{ids, errors, path + ": "};
    if (auto& entry = view->GetEntryEventNode()) checker.Node(*entry, "EntryNode");
    auto& nodes = view->NodeBases();
    // The index likewise counts nodes of other kinds: an event node behind two of them is reported
    // as Nodes[2].
    for (std::size_t i = 0; i < nodes.size(); ++i)
        if (auto* node = dynamic_cast<const EventNode*>(nodes[i].get()))
            checker.Node(*node, "Nodes[" + std::to_string(i) + "]");
}

}  // namespace Halvoran::NodeEditor
