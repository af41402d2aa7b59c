// What loading the tables costs over plain JSON parsing, in one run: every table of a set read from
// its files into typed rows with strict checks and the checks across tables, against only parsing the
// same files. Two sets: the game's content/config (whatever tables it holds so far) and a generated
// set of item tables with rewards and buffs in every row, so that the mapping has real work.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "config/model/BaseConfig.h"
#include "config/model/BuffData.h"
#include "config/model/ConfigDataMgr.h"
#include "config/model/ConfigSchema.h"
#include "config/model/ConfigStore.h"
#include "config/model/FieldVisitor.h"
#include "config/model/RewardData.h"
#include "engine/core/Log.h"
#include "engine/io/Paths.h"

namespace {

namespace fs = std::filesystem;
using namespace Halvoran::Config;

// Besides sizing each generated table, this is the modulus that keeps LinkIds within 1..2000, the
// Ids the table really holds.
constexpr int kRowsPerTable = 2000;
// These types lend the generated tables only their file names and schema entries; the rows inside
// are BenchRow, not the game's own rows for those types.
constexpr ConfigType kGenerated[] = {ConfigType::TalentConfig, ConfigType::EquipConfig,
                                     ConfigType::SkillConfig, ConfigType::PetConfig};

// The keys given to Field must match those GeneratedTable writes, so a field added here needs its
// value there too. Id, Name, Description and IconAsset are left to the base's Visit.
struct BenchRow : ItemData {
    int32_t Weight = 0;
    ItemQuality Quality = ItemQuality::White;
    std::vector<int32_t> LinkIds;
    std::vector<float> Rates;
    std::vector<RewardData> Rewards;
    std::vector<BuffData> Buffs;

    void Visit(FieldVisitor& v) override {
        ItemData::Visit(v);
        Field(v, "Weight", Weight);
        Field(v, "Quality", Quality);
        Field(v, "LinkIds", LinkIds);
        Field(v, "Rates", Rates);
        Field(v, "Rewards", Rewards);
        Field(v, "Buffs", Buffs);
    }
};

class BenchConfig : public BaseConfig<BenchRow> {};

// Binary mode keeps the bytes as stored. A file that can't be opened yields an empty string, which
// the parser rejects by throwing.
std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
}

// Salt only shifts the number in the names, so they differ between tables while Ids run 1..2000 in
// each: salt 1, row 1 is numbered 2001.
nlohmann::json GeneratedTable(int salt) {
    static const char* kQualities[] = {"White", "Blue", "Purple", "Orange", "Red"};
    nlohmann::json rows = nlohmann::json::array();
    for (int i = 1; i <= kRowsPerTable; ++i) {
        nlohmann::json rewards = nlohmann::json::array();
        // For row 10 the values are 10, 11 and 12; the first is Money, the other two Material, and
        // only the last is a range.
        for (int r = 0; r < 3; ++r)
            rewards.push_back({{"Rate", 0.5},
                               {"RewardType", r == 0 ? "Money" : "Material"},
                               {"Value", i + r},
                               {"IsRange", r == 2},
                               {"ValueRange", {1, 3}},
                               {"Tags", {"Trophy"}}});
        nlohmann::json buff = {{"Type", "Atk"},     {"Value", 2.5},
                               {"IsPercent", true}, {"DuraType", "FixedTime"},
                               {"Duration", 10},    {"SpecialReward", {{"SpecialType", "Missed"}}}};
        // Both links wrap to an existing Id: row 2000 links to 1 and 1, row 300 to 301 and 101.
        // The braces around buff make a one-element array, as Buffs is a list.
        rows.push_back({{"Id", i},
                        {"Name", "灵物" + std::to_string(salt * kRowsPerTable + i)},
                        {"Description", "一段不长不短的说明文字，供界面显示。"},
                        {"IconAsset", "0123456789abcdef0123456789abcdef"},
                        {"Weight", i % 7},
                        {"Quality", kQualities[i % 5]},
                        {"LinkIds", {1 + i % kRowsPerTable, 1 + (i * 7) % kRowsPerTable}},
                        {"Rates", {0.1, 0.2, 0.3, 0.4}},
                        {"Rewards", rewards},
                        {"Buffs", {buff}}});
    }
    // The double braces matter: a single pair would become a two-element array instead of an
    // object with one key.
    return {{"BaseItemList", rows}};
}

// The generated set, written once into a temporary folder.
const std::string& GeneratedFolder() {
    static const std::string folder = [] {
        // The process id keeps runs going on at the same time out of each other's files.
        fs::path dir = fs::temp_directory_path() / ("halvoran-config-bench-" + std::to_string(::getpid()));
        fs::create_directories(dir);
        int salt = 0;
        for (ConfigType type : kGenerated)
            std::ofstream(dir / (std::string(ConfigTypeName(type)) + ".json"))
                << GeneratedTable(salt++).dump(2);
        std::atexit([] {
            std::error_code ec;
            fs::remove_all(GeneratedFolder(), ec);
        });
        return dir.string();
    }();
    return folder;
}

// Each table refers to itself, so a load also has 4000 links per table to resolve, two for each of
// the 2000 rows.
const ConfigSchema& GeneratedSchema() {
    static const ConfigSchema schema = [] {
        ConfigSchema s;
        for (ConfigType type : kGenerated) {
            s.Table<BenchConfig>(type);
            s.Refers(type, "BaseItemList[].LinkIds[]", type, "BaseItemList[].Id");
        }
        return s;
    }();
    return schema;
}

// Types without a file are skipped, so a schema may name more tables than the folder holds; the
// result can be empty.
std::vector<fs::path> FilesOf(const ConfigSchema& schema, const std::string& folder) {
    std::vector<fs::path> files;
    for (ConfigType type : schema.Types()) {
        fs::path file = fs::path(folder) / (std::string(ConfigTypeName(type)) + ".json");
        if (fs::is_regular_file(file)) files.push_back(file);
    }
    return files;
}

int64_t BytesOf(const std::vector<fs::path>& files) {
    int64_t bytes = 0;
    for (const auto& f : files) bytes += static_cast<int64_t>(fs::file_size(f));
    return bytes;
}

// Clearing the store is part of each timed pass, so every load starts from an empty store. Listing
// the files and summing their sizes stay outside the timing.
void LoadAllTables(benchmark::State& state, const ConfigSchema& schema, const std::string& folder) {
    engine::Log::SetEchoToStderr(false);
    auto files = FilesOf(schema, folder);
    if (files.empty()) return state.SkipWithError("the set holds no tables yet");
    for (auto _ : state) {
        ConfigStore::Clear();
        std::vector<std::string> errors;
        bool ok = Halvoran::ConfigDataMgr::LoadFromFolder(folder, errors, schema);
        // The benchmark library wants the loop left at once after an error is reported.
        if (!ok) return state.SkipWithError(errors.front().c_str());
        benchmark::DoNotOptimize(ok);
    }
    ConfigStore::Clear();
    // Throughput counts the set's size once per pass: 10 passes over 1,000,000 bytes give
    // 10,000,000.
    state.SetBytesProcessed(state.iterations() * BytesOf(files));
    state.counters["tables"] = static_cast<double>(files.size());
}

// Reading the files is timed here as well, so the gap to LoadAllTables is not just the cost of
// disk access.
void ParseOnly(benchmark::State& state, const ConfigSchema& schema, const std::string& folder) {
    auto files = FilesOf(schema, folder);
    if (files.empty()) return state.SkipWithError("the set holds no tables yet");
    for (auto _ : state) {
        for (const auto& file : files) {
            nlohmann::json parsed = nlohmann::json::parse(ReadAll(file));
            benchmark::DoNotOptimize(parsed);
        }
    }
    state.SetBytesProcessed(state.iterations() * BytesOf(files));
    state.counters["tables"] = static_cast<double>(files.size());
}

std::string ContentFolder() {
    return engine::Paths::Join(engine::Paths::ContentDir(), "config");
}

void BM_Content_LoadAllTables(benchmark::State& state) {
    LoadAllTables(state, ConfigSchema::Game(), ContentFolder());
}
void BM_Content_ParseOnly(benchmark::State& state) {
    ParseOnly(state, ConfigSchema::Game(), ContentFolder());
}
// The schema and folder are built while the arguments are evaluated, before the timed loop, and
// kept in statics, so repeated calls by the library don't generate the set again.
void BM_Generated_LoadAllTables(benchmark::State& state) {
    LoadAllTables(state, GeneratedSchema(), GeneratedFolder());
}
void BM_Generated_ParseOnly(benchmark::State& state) {
    ParseOnly(state, GeneratedSchema(), GeneratedFolder());
}

BENCHMARK(BM_Content_LoadAllTables)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Content_ParseOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Generated_LoadAllTables)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Generated_ParseOnly)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
