/*
 * Loads the typed tables into ConfigStore and answers look-ups from there. Tables come either from
 * the resource manager's assets or from a folder, and both ways end in Finish, which registers,
 * checks and logs them. CheckContentAt only checks the files and registers nothing itself. Errors
 * are appended to the caller's list, so each load notes the list's size first and judges success
 * by whether it grew.
 */
#include "config/model/ConfigDataMgr.h"

#include <filesystem>

#include "config/model/ConfigLoader.h"
#include "config/model/ConfigQueryError.h"
#include "config/model/ConfigSchema.h"
#include "config/model/ConfigStore.h"
#include "config/model/ConfigTable.h"
#include "engine/content/TextAsset.h"
#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "engine/io/Paths.h"
#include "framework/core/CoreMain.h"
#include "framework/localization/LocalizationComponent.h"
#include "framework/resources/ResMgr.h"

namespace Halvoran {
namespace {

using Config::ConfigLoader;
using Config::ConfigSchema;
using Config::ConfigStore;
using Config::ConfigType;

// Keeps what fits (the first table under a value stays), checks across tables, logs every error.
bool Finish(const ConfigSchema& schema, const std::vector<ConfigLoader::Loaded>& loaded,
            std::size_t firstError, std::vector<std::string>& errors) {
    // Registering comes before the checks across tables, so a table stays available even when
    // those checks find errors.
    for (const auto& table : loaded) ConfigStore::Register(table.type, table.table);
    ConfigLoader::CheckTables(schema, loaded, errors);
    // Starts at the caller's old size: with 3 errors already listed and 2 new ones, only entries 3
    // and 4 are logged, and the result is false.
    for (std::size_t i = firstError; i < errors.size(); ++i) engine::Log::Error(errors[i]);
    return errors.size() == firstError;
}

// The folder the resource manager's set comes from, for messages: the same choice as its load.
std::string ResSetPrefix() {
    using Corvane::Framework::Runtime::CoreMain;
    using Corvane::Framework::Runtime::Localization::Language;
    // Without a localization component the normal set is assumed.
    bool foreign = CoreMain::Loc && CoreMain::Loc->GetLanguage() == Language::ChineseTraditional;
    return foreign ? "content/config-foreign/" : "content/config/";
}

}  // namespace

std::shared_ptr<Config::ConfigTable> ConfigDataMgr::GetConfigObj(ConfigType type) {
    return ConfigStore::Get(type);
}

void ConfigDataMgr::FailWrongClass(ConfigType type, const std::type_info& wanted) {
    // The table is dereferenced unchecked, so call this only once it is known to be registered, as
    // GetConfig does. typeid on the object then names its real class, not ConfigTable.
    std::shared_ptr<Config::ConfigTable> table = GetConfigObj(type);
    throw Config::ConfigQueryError(std::string(Config::ConfigTypeName(type)) + " is a " +
                                   engine::ShortTypeName(typeid(*table)) + ", not a " +
                                   engine::ShortTypeName(wanted));
}

void ConfigDataMgr::FailNotLoaded(ConfigType type) {
    throw Config::ConfigQueryError(std::string(Config::ConfigTypeName(type)) + " is not loaded");
}

void ConfigDataMgr::InstallResFilter() {
    ResMgr::SetConfigTableFilter(
        [](const std::string& name) { return Config::ParseConfigType(name).has_value(); });
}

bool ConfigDataMgr::LoadAll(std::vector<std::string>& errors) {
    return LoadAll(errors, ConfigSchema::Game());
}

bool ConfigDataMgr::LoadAll(std::vector<std::string>& errors, const ConfigSchema& schema) {
    std::size_t firstError = errors.size();
    std::string prefix = ResSetPrefix();
    std::vector<ConfigLoader::Loaded> loaded;
    ResMgr* res = ResMgr::Instance();
    for (ConfigType type : schema.Types()) {
        std::shared_ptr<engine::TextAsset> asset =
            res->GetConfigObj(std::string(Config::ConfigTypeName(type)));
        // A table without an asset is passed over here without adding an error.
        if (!asset) continue;
        std::string source = ConfigLoader::SourceOf(prefix, type);
        // A table that fails to load is left out and the loop goes on, so one run reports the
        // errors of all tables.
        if (auto table = ConfigLoader::LoadTable(schema, type, asset->text(), source, errors))
            loaded.push_back({type, source, table});
    }
    return Finish(schema, loaded, firstError, errors);
}

bool ConfigDataMgr::LoadFromFolder(const std::string& folder, std::vector<std::string>& errors) {
    return LoadFromFolder(folder, errors, ConfigSchema::Game());
}

bool ConfigDataMgr::LoadFromFolder(const std::string& folder, std::vector<std::string>& errors,
                                   const ConfigSchema& schema) {
    std::size_t firstError = errors.size();
    std::string prefix = SourcePrefix(folder);
    auto loaded = ConfigLoader::LoadFolder(schema, folder, prefix, errors);
    return Finish(schema, loaded, firstError, errors);
}

void ConfigDataMgr::UnloadAll() {
    // Tables are handed out as shared pointers, so a caller that still holds one keeps it alive
    // after this.
    ConfigStore::Clear();
}

void ConfigDataMgr::CheckContent(std::vector<std::string>& errors) {
    CheckContentAt(engine::Paths::ContentDir(), errors, ConfigSchema::Game());
}

void ConfigDataMgr::CheckContentAt(const std::string& contentDir, std::vector<std::string>& errors,
                                   const ConfigSchema& schema) {
    // Both sets are checked, whatever the current language.
    for (const char* set : {"config", "config-foreign"}) {
        std::string folder = engine::Paths::Join(contentDir, set);
        ConfigLoader::CheckFolder(schema, folder, SourcePrefix(folder), errors);
    }
}

std::string ConfigDataMgr::SourcePrefix(const std::string& folder) {
    namespace fs = std::filesystem;
    std::error_code ec;
    // Both paths are made canonical, so links and dot segments do not hide that one lies inside
    // the other. With the error code, a file system failure does not throw.
    fs::path content = fs::weakly_canonical(engine::Paths::ContentDir(), ec);
    fs::path at = fs::weakly_canonical(folder, ec);
    fs::path relative = at.lexically_relative(content);
    // With content at /g/content, the folder /g/content/config gives "config" and so
    // "content/config/", while /g/tools gives "../tools" and falls through. The content folder
    // itself gives "." and so "content/".
    if (!relative.empty() && *relative.begin() != "..") {
        std::string rel = relative.generic_string();
        return rel == "." ? "content/" : "content/" + rel + "/";
    }
    std::string shown = fs::path(folder).generic_string();
    // An empty folder stays empty, as adding a slash would turn it into the root.
    return shown.empty() || shown.back() == '/' ? shown : shown + "/";
}

}  // namespace Halvoran
