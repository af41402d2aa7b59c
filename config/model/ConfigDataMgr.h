#pragma once
// The one query layer over the configuration tables. It holds no data: every query fetches its table
// (GetConfig: one look-up among the loaded tables) and walks its rows afresh (ConfigQuery). The
// tables are made once at start from the table assets the resource manager holds (LoadAll), or, for
// tests and tools, straight from a content folder (LoadFromFolder).
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "config/model/ConfigType.h"
#include "framework/core/MonoSingleton.h"

namespace Halvoran::Config {
class ConfigSchema;
class ConfigTable;
}  // namespace Halvoran::Config

namespace Halvoran {

class ConfigDataMgr : public MonoSingleton<ConfigDataMgr> {
public:
    // The table registered under `type`, or null.
    static std::shared_ptr<Config::ConfigTable> GetConfigObj(Config::ConfigType type);

    // typed getter: the table under `type` as class T; null when none was registered. A table of
    // another class there is an authoring fault: Config::ConfigQueryError.
    template <typename T>
    static std::shared_ptr<T> GetConfig(Config::ConfigType type) {
        std::shared_ptr<Config::ConfigTable> table = GetConfigObj(type);
        if (!table) return nullptr;
        std::shared_ptr<T> typed = std::dynamic_pointer_cast<T>(table);
        if (!typed) FailWrongClass(type, typeid(T));
        return typed;
    }
    // The same for a class that names its one value: `static constexpr Config::ConfigType kConfigType`.
    template <typename T>
    requires requires { T::kConfigType; }
    static std::shared_ptr<T> GetConfig() { return GetConfig<T>(T::kConfigType); }
    // The getter of an unguarded query: a missing table is a Config::ConfigQueryError.
    template <typename T>
    static std::shared_ptr<T> RequireConfig(Config::ConfigType type) {
        std::shared_ptr<T> typed = GetConfig<T>(type);
        if (!typed) FailNotLoaded(type);
        return typed;
    }
    template <typename T>
    requires requires { T::kConfigType; }
    static std::shared_ptr<T> RequireConfig() { return RequireConfig<T>(T::kConfigType); }

    // Tells the resource manager which asset names are tables: exactly the ConfigType names. Call it
    // before ResMgr::LoadConfig.
    static void InstallResFilter();
    // Makes the typed tables of the schema from the table assets the resource manager holds, then runs
    // the checks across tables. Every error is logged and appended; tables that fit are kept even when
    // others fail. True when there was no error.
    static bool LoadAll(std::vector<std::string>& errors);
    static bool LoadAll(std::vector<std::string>& errors, const Config::ConfigSchema& schema);
    // The same from the files <folder>/<Name>.json.
    static bool LoadFromFolder(const std::string& folder, std::vector<std::string>& errors);
    static bool LoadFromFolder(const std::string& folder, std::vector<std::string>& errors,
                               const Config::ConfigSchema& schema);
    // Drops every loaded table (tests, tools).
    static void UnloadAll();

    // The content check of the tables: both sets (content/config and content/config-foreign under the
    // content folder) load without error, every table has its file in each, and every check across
    // tables holds. Appends "file: place: message" lines; the --check-content hook.
    static void CheckContent(std::vector<std::string>& errors);
    static void CheckContentAt(const std::string& contentDir, std::vector<std::string>& errors,
                               const Config::ConfigSchema& schema);

    // "content/config/" for a folder inside the content folder, else the folder itself with "/".
    static std::string SourcePrefix(const std::string& folder);

    // --- queries of the growth and character-template tables (config/tables/Growth*, Template*) ---
    // --- end growth and character-template queries ---

    // --- queries of the talent, reward-box, name, gift and bow-fragment tables ---
    // --- end talent and reward-box queries ---

private:
    [[noreturn]] static void FailWrongClass(Config::ConfigType type, const std::type_info& wanted);
    [[noreturn]] static void FailNotLoaded(Config::ConfigType type);
};

}  // namespace Halvoran
