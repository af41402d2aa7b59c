/*
 * Turns a folder of JSON files into tables and gathers every problem as text in one error list
 * instead of stopping at the first. CheckFolder first compares the file names with the schema's
 * types, then has LoadFolder read each registered type through LoadTable, and last hands the
 * loaded tables to CheckTables, which tests them against each other. A table that fails to load is
 * left out of that list, so the later steps treat it as absent.
 */
#include "config/model/ConfigLoader.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unordered_set>

#include "config/model/ConfigSchema.h"
#include "config/model/ConfigTable.h"
#include "config/model/FieldPathCollector.h"
#include "config/model/JsonFieldReader.h"

namespace Halvoran::Config {
namespace {

namespace fs = std::filesystem;

// Returns false only when the file cannot be opened; an empty file gives empty text and true.
// Binary mode keeps the bytes as stored, with no newline conversion.
bool ReadFile(const fs::path& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream all;
    all << in.rdbuf();
    text = all.str();
    return true;
}

// "BaseItemList[].Id" -> "Id", for messages.
std::string LastStep(const std::string& path) {
    // A path without a dot is taken whole. Trailing list marks are then cut one pair at a time, so
    // "Rows[].Ids[][]" becomes "Ids[][]", then "Ids[]", then "Ids".
    std::string last =
        path.substr(path.find_last_of('.') == std::string::npos ? 0 : path.find_last_of('.') + 1);
    while (last.size() >= 2 && last.compare(last.size() - 2, 2, "[]") == 0) last.resize(last.size() - 2);
    return last;
}

// The result points into the given vector, so it holds only while that vector is unchanged. Null
// means the type is absent or its table is empty of an object.
const ConfigLoader::Loaded* Find(const std::vector<ConfigLoader::Loaded>& tables, ConfigType type) {
    for (const auto& t : tables)
        if (t.type == type && t.table) return &t;
    return nullptr;
}

// A set makes each lookup cheap, but repeated keys collapse into one, so duplicate rows go
// unnoticed here.
std::unordered_set<int32_t> KeysOf(const ConfigLoader::Loaded& table, const std::string& key) {
    std::unordered_set<int32_t> keys;
    for (const auto& found : FieldPathCollector::Collect(*table.table, key)) keys.insert(found.value);
    return keys;
}

}  // namespace

// The prefix is joined as it stands, so a caller that wants a separator must include it.
std::string ConfigLoader::SourceOf(const std::string& prefix, ConfigType type) {
    return prefix + std::string(ConfigTypeName(type)) + ".json";
}

std::shared_ptr<ConfigTable> ConfigLoader::LoadTable(const ConfigSchema& schema, ConfigType type,
                                                     std::string_view text, const std::string& source,
                                                     std::vector<std::string>& errors) {
    std::shared_ptr<ConfigTable> table = schema.Create(type);
    if (!table) {
        errors.push_back(source + ": no table class is registered for " + std::string(ConfigTypeName(type)));
        return nullptr;
    }
    // A table whose read fails is dropped whole, so callers never receive a half-filled one.
    if (!JsonFieldReader::Read(*table, text, source, errors)) return nullptr;
    return table;
}

std::vector<ConfigLoader::Loaded> ConfigLoader::LoadFolder(const ConfigSchema& schema,
                                                           const std::string& folder,
                                                           const std::string& prefix,
                                                           std::vector<std::string>& errors) {
    std::vector<Loaded> loaded;
    for (ConfigType type : schema.Types()) {
        fs::path file = fs::path(folder) / (std::string(ConfigTypeName(type)) + ".json");
        std::error_code ec;
        // A missing file is passed over without an error here; CheckFolder is what reports it. The
        // error code overload keeps a failed lookup from throwing.
        if (!fs::is_regular_file(file, ec)) continue;
        std::string source = SourceOf(prefix, type);
        std::string text;
        if (!ReadFile(file, text)) {
            errors.push_back(source + ": cannot be read");
            continue;
        }
        if (auto table = LoadTable(schema, type, text, source, errors))
            loaded.push_back({type, source, table});
    }
    return loaded;
}

void ConfigLoader::CheckTables(const ConfigSchema& schema, const std::vector<Loaded>& tables,
                               std::vector<std::string>& errors) {
    for (const auto& ref : schema.CrossRefs()) {
        const Loaded* from = Find(tables, ref.from);
        if (!from) continue;
        std::vector<FieldPathCollector::Found> uses = FieldPathCollector::Collect(*from->table, ref.field);
        // Ignored values go before the target is looked up, so a field holding nothing else does
        // not require the target table at all. With 0 ignored, uses 0, 5, 7 and keys holding only
        // 5, just 7 is reported.
        uses.erase(std::remove_if(uses.begin(), uses.end(),
                                  [&](const auto& use) {
                                      return std::find(ref.ignored.begin(), ref.ignored.end(), use.value) !=
                                             ref.ignored.end();
                                  }),
                   uses.end());
        if (uses.empty()) continue;
        const Loaded* to = Find(tables, ref.to);
        std::string target(ConfigTypeName(ref.to));
        // One message covers the whole field when the target is absent, rather than one for each
        // use.
        if (!to) {
            errors.push_back(from->source + ": " + ref.field + ": names rows of " + target +
                             ", which is not loaded");
            continue;
        }
        std::unordered_set<int32_t> keys = KeysOf(*to, ref.key);
        for (const auto& use : uses)
            if (!keys.count(use.value))
                errors.push_back(from->source + ": " + use.place + ": " + target + " has no row with " +
                                 LastStep(ref.key) + " " + std::to_string(use.value));
    }
    // An absent table is the content check's "missing", not an error of its rows.
    for (const auto& required : schema.Required()) {
        const Loaded* table = Find(tables, required.table);
        if (!table) continue;
        std::unordered_set<int32_t> keys = KeysOf(*table, required.key);
        for (int32_t id : required.ids)
            if (!keys.count(id))
                errors.push_back(table->source + ": " + required.key + ": no row with " +
                                 LastStep(required.key) + " " + std::to_string(id) +
                                 ", which the game relies on");
    }
    for (const auto& check : schema.Checks()) {
        const Loaded* table = Find(tables, check.table);
        if (!table) continue;
        // Checks write to a list of their own so that the table's source can be put in front of
        // each problem.
        std::vector<std::string> problems;
        check.check(*table->table, problems);
        for (const auto& problem : problems) errors.push_back(table->source + ": " + problem);
    }
    for (const auto& check : schema.TablesChecks()) {
        std::vector<ConfigTable*> found;
        const Loaded* first = nullptr;
        for (ConfigType type : check.tables) {
            const Loaded* table = Find(tables, type);
            // Stopping early leaves found shorter than check.tables, and the size test below then
            // skips the check: with two tables named and the second absent, 1 differs from 2. A
            // check that does run gets its tables in the order it names them.
            if (!table) break;
            if (!first) first = table;
            found.push_back(table->table.get());
        }
        // The test on first covers a check that names no tables, where both sizes are 0 and there
        // is no source to report under.
        if (found.size() != check.tables.size() || !first) continue;
        std::vector<std::string> problems;
        check.check(found, problems);
        for (const auto& problem : problems) errors.push_back(first->source + ": " + problem);
    }
}

void ConfigLoader::CheckFolder(const ConfigSchema& schema, const std::string& folder,
                               const std::string& prefix, std::vector<std::string>& errors) {
    std::error_code ec;
    std::vector<std::string> files;
    // If the folder does not exist the list stays empty, and each registered type is then reported
    // as missing.
    if (fs::is_directory(folder, ec))
        for (const auto& entry : fs::directory_iterator(folder, ec))
            if (entry.is_regular_file(ec) && entry.path().extension() == ".json")
                files.push_back(entry.path().filename().string());
    // Directory order is unspecified, so sorting keeps the messages in the same order from run to
    // run.
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        std::string stem = fs::path(file).stem().string();
        auto type = ParseConfigType(stem);
        // None parses as a type but stands for no table, so a file of that name is refused like an
        // unknown one.
        if (!type || *type == ConfigType::None)
            errors.push_back(prefix + file + ": names no table");
        else if (!schema.Has(*type))
            errors.push_back(prefix + file + ": no table class is registered for " + stem);
    }
    for (ConfigType type : schema.Types()) {
        std::string name = std::string(ConfigTypeName(type)) + ".json";
        if (std::find(files.begin(), files.end(), name) == files.end())
            errors.push_back(SourceOf(prefix, type) + ": missing");
    }
    // Loading goes ahead even after name errors, so one run shows problems of both names and
    // contents.
    std::vector<Loaded> loaded = LoadFolder(schema, folder, prefix, errors);
    CheckTables(schema, loaded, errors);
}

}  // namespace Halvoran::Config
