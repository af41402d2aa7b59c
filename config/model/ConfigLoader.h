#pragma once
// Loads tables in phases: every table's text into its class (strictly, JsonFieldReader), then the
// checks across tables (cross-references, rows the code relies on, each table's own checks). Every
// error is collected as one line "source: place: message"; a table with an error is left out.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "config/model/ConfigType.h"

namespace Halvoran::Config {

class ConfigSchema;
class ConfigTable;

class ConfigLoader {
public:
    struct Loaded {
        ConfigType type;
        std::string source;
        std::shared_ptr<ConfigTable> table;
    };

    // The source name of a table in a set: prefix + "TalentConfig.json".
    static std::string SourceOf(const std::string& prefix, ConfigType type);

    // One table from its text; null (and errors) when it does not fit or the value has no class.
    static std::shared_ptr<ConfigTable> LoadTable(const ConfigSchema& schema, ConfigType type,
                                                  std::string_view text, const std::string& source,
                                                  std::vector<std::string>& errors);
    // Every table of the schema whose file <folder>/<Name>.json exists; the sources are named with
    // `prefix` ("content/config/"). Missing files are not errors here.
    static std::vector<Loaded> LoadFolder(const ConfigSchema& schema, const std::string& folder,
                                          const std::string& prefix, std::vector<std::string>& errors);
    // The checks that need every table: run once all are loaded.
    static void CheckTables(const ConfigSchema& schema, const std::vector<Loaded>& tables,
                            std::vector<std::string>& errors);
    // The content check of one set: besides loading and checking, every table of the schema must have
    // its file, and every .json file of the folder must name a table of the schema.
    static void CheckFolder(const ConfigSchema& schema, const std::string& folder, const std::string& prefix,
                            std::vector<std::string>& errors);
};

}  // namespace Halvoran::Config
