#pragma once
// Which table class each ConfigType value loads into, which rows subclass which (type tags), and the
// checks run once every table has loaded: cross-references ("field X of table A names a key of table
// B"), rows the code relies on, and a table's own consistency checks. Game() holds the game's tables
// (listed in ConfigTableList.cpp); tests build schemas of their own.
//
// Paths name a field from the table's top with "[]" for every list step: "BaseItemList[].BoxId" for
// a whole number in each row, "BaseItemList[].UnlockIds[]" for a list of whole numbers.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "config/model/ConfigTable.h"
#include "config/model/ConfigType.h"
#include "config/model/RowTypes.h"

namespace Halvoran::Config {

class ConfigSchema {
public:
    using Factory = std::function<std::shared_ptr<ConfigTable>()>;
    // Appends "path: message" for each problem of the loaded table.
    using Check = std::function<void(ConfigTable& table, std::vector<std::string>& problems)>;
    // A check across tables: they come in the order named, and the problems are reported under the first.
    using TablesCheck =
        std::function<void(const std::vector<ConfigTable*>& tables, std::vector<std::string>& problems)>;

    struct CrossRef {
        ConfigType from;
        std::string field;
        ConfigType to;
        std::string key;
        std::vector<int32_t> ignored;
    };
    struct RequiredKeys {
        ConfigType table;
        std::string key;
        std::vector<int32_t> ids;
    };
    struct TableCheck {
        ConfigType table;
        Check check;
    };
    struct TablesCheckEntry {
        std::vector<ConfigType> tables;
        TablesCheck check;
    };

    // Several values may share one class.
    template <typename T>
    ConfigSchema& Table(ConfigType type) {
        return AddTable(type, [] { return std::make_shared<T>(); });
    }
    ConfigSchema& AddTable(ConfigType type, Factory factory);
    // Rows of class D in lists of shared Base rows, stored with "$type": tag.
    template <typename Base, typename D>
    ConfigSchema& Subtype(const std::string& tag) {
        RowTypes<Base>::template Register<D>(tag);
        return *this;
    }
    // Every whole number at `field` of table `from` must equal one at `key` of table `to`, unless it is
    // one of `ignored` (the values that name no row, such as 0).
    ConfigSchema& Refers(ConfigType from, std::string field, ConfigType to, std::string key,
                         std::vector<int32_t> ignored = {});
    // Rows whose keys the code names: each id must stand at `key` of the table.
    ConfigSchema& RequireKeys(ConfigType table, std::string key, std::vector<int32_t> ids);
    ConfigSchema& AddCheck(ConfigType table, Check check);
    // Runs only when every table named has loaded.
    ConfigSchema& AddCheck(std::vector<ConfigType> tables, TablesCheck check);

    bool Has(ConfigType type) const;
    // A new, empty table of the value's class; null when none is registered.
    std::shared_ptr<ConfigTable> Create(ConfigType type) const;
    // The values with a class, in value order.
    std::vector<ConfigType> Types() const;
    const std::vector<CrossRef>& CrossRefs() const { return crossRefs_; }
    const std::vector<RequiredKeys>& Required() const { return required_; }
    const std::vector<TableCheck>& Checks() const { return checks_; }
    const std::vector<TablesCheckEntry>& TablesChecks() const { return tablesChecks_; }

    // The game's tables, built on first use.
    static const ConfigSchema& Game();

private:
    // One line per table class; defined in ConfigTableList.cpp.
    static void RegisterGameTables(ConfigSchema& schema);

    std::vector<std::pair<ConfigType, Factory>> tables_;
    std::vector<CrossRef> crossRefs_;
    std::vector<RequiredKeys> required_;
    std::vector<TableCheck> checks_;
    std::vector<TablesCheckEntry> tablesChecks_;
};

}  // namespace Halvoran::Config
