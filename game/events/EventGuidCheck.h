#pragma once
// The event-GUID part of `--check-content`: every table field that names an event graph by GUID must
// name a graph of a library start-up registers (triggering by GUID finds no other) in that language's
// event database, or be listed in the content's list of graphs still
// to author (events/PendingEventGraphs.json), which is the one place the event content works from.
// Each error names the table, the row and the field.
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "config/model/ConfigLoader.h"
#include "config/model/ConfigType.h"

namespace Halvoran::Config {
class ConfigTable;
}

namespace Halvoran::NodeEditor {

class EventDataBase;

class EventGuidCheck {
public:
    // Relative to the content folder.
    static constexpr const char* kPendingFile = "events/PendingEventGraphs.json";

    struct GuidField {
        Config::ConfigType table;
        std::string path;  // every list step as "[]": "BaseItemList[].StoryEventGuid"
        bool mayBeEmpty;   // the feature simply does nothing without a graph
    };
    // One text value of a table: `shape` is its path with "[]" steps, `place` with indices.
    struct Text {
        std::string shape;
        std::string place;
        std::string value;
    };

    // Every field of the game's tables that holds an event-graph GUID.
    static const std::vector<GuidField>& Fields();
    // Adds the check to the content check. Idempotent.
    static void Install();
    // Both table sets, each against the database of the language that loads it.
    static void Check(std::vector<std::string>& errors);
    // The tables of `tableFolder` that hold GUID fields against the database in `databaseFile`; a table or
    // database that does not read is left to the table and graph checks, which report it.
    static void CheckLanguage(const std::string& tableFolder, const std::string& databaseFile,
                              const std::string& language, std::vector<std::string>& errors);
    // A GUID listed in `pending` (the content's list of graphs still to author) is counted in `waiting`
    // instead of reported; a listed GUID that has its graph is reported, so the list stays true.
    static void CheckTables(const std::vector<Config::ConfigLoader::Loaded>& tables, const EventDataBase& db,
                            const std::string& language, std::vector<std::string>& errors,
                            const std::set<std::string>& pending = {}, int* waiting = nullptr);
    // Every text value of a table, in visiting order.
    static std::vector<Text> TextFields(Config::ConfigTable& table);
};

}  // namespace Halvoran::NodeEditor
