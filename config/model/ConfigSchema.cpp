/*
 * Gathers registrations into plain lists and answers table lookups by scanning them. Each
 * registering call returns the schema itself, so calls can be chained. Cross-references, required
 * keys and checks are only stored here, not run, and a table they name need not have been added
 * yet.
 */
#include "config/model/ConfigSchema.h"

#include <algorithm>
#include <utility>

namespace Halvoran::Config {

ConfigSchema& ConfigSchema::AddTable(ConfigType type, Factory factory) {
    for (auto& [t, f] : tables_)
        if (t == type) {
            // Registering a value again replaces its factory in place, so tables_ holds at most
            // one entry per value and Types() gives no duplicates.
            f = std::move(factory);
            return *this;
        }
    tables_.emplace_back(type, std::move(factory));
    return *this;
}

ConfigSchema& ConfigSchema::Refers(ConfigType from, std::string field, ConfigType to, std::string key,
                                   std::vector<int32_t> ignored) {
    crossRefs_.push_back({from, std::move(field), to, std::move(key), std::move(ignored)});
    return *this;
}

ConfigSchema& ConfigSchema::RequireKeys(ConfigType table, std::string key, std::vector<int32_t> ids) {
    required_.push_back({table, std::move(key), std::move(ids)});
    return *this;
}

ConfigSchema& ConfigSchema::AddCheck(ConfigType table, Check check) {
    checks_.push_back({table, std::move(check)});
    return *this;
}

ConfigSchema& ConfigSchema::AddCheck(std::vector<ConfigType> tables, TablesCheck check) {
    tablesChecks_.push_back({std::move(tables), std::move(check)});
    return *this;
}

bool ConfigSchema::Has(ConfigType type) const {
    return std::any_of(tables_.begin(), tables_.end(), [type](const auto& t) { return t.first == type; });
}

std::shared_ptr<ConfigTable> ConfigSchema::Create(ConfigType type) const {
    for (const auto& [t, factory] : tables_)
        if (t == type) return factory();
    return nullptr;
}

std::vector<ConfigType> ConfigSchema::Types() const {
    std::vector<ConfigType> types;
    for (const auto& entry : tables_) types.push_back(entry.first);
    // tables_ keeps registration order, so the value order promised to callers comes from this
    // sort.
    std::sort(types.begin(), types.end());
    return types;
}

const ConfigSchema& ConfigSchema::Game() {
    // The lambda runs once, on the first call; the language makes concurrent first callers wait
    // until it has finished.
    static const ConfigSchema schema = [] {
        ConfigSchema s;
        RegisterGameTables(s);
        return s;
    }();
    return schema;
}

}  // namespace Halvoran::Config
