/*
 * Compares the event-graph GUIDs written in the config tables with the graphs of the matching
 * language's event database. Check finds a database for each table set, CheckLanguage loads that
 * database and the tables, and CheckTables does the comparison. TextFields walks a table with
 * TextCollector, which gives each text a path, and only texts whose path is listed in Fields() are
 * compared. Problems are appended to the caller's error list and the run goes on, so one pass can
 * report many of them.
 */
#include "game/events/EventGuidCheck.h"

#include <algorithm>
#include <exception>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <utility>

#include "config/model/ConfigDataMgr.h"
#include "config/model/ConfigSchema.h"
#include "config/model/ConfigTable.h"
#include "config/model/FieldVisitor.h"
#include "engine/content/Content.h"
#include "engine/core/Log.h"
#include "engine/io/File.h"
#include "engine/io/Paths.h"
#include "framework/resources/ContentCheck.h"
#include "framework/resources/EventDataBase.h"
#include "game/events/EventGraphCheck.h"

namespace Halvoran::NodeEditor {
namespace {

using Config::ConfigType;

// Builds two paths side by side during the walk. The roam GUID of row 2, option 0, choice 1 gets
// the place "BaseItemList[2].OptionDatas[0].Options[1].RoamEventGuid" and the shape
// "BaseItemList[].OptionDatas[].Options[].RoamEventGuid". The shape is compared with Fields(); the
// place goes into the message.
class TextCollector final : public Config::FieldVisitor {
public:
    explicit TextCollector(std::vector<EventGuidCheck::Text>& found) : found_(found) {}

    // Marks the walk as one that takes values out. The Value overloads receive references but
    // never assign to them, so the table keeps its contents.
    bool Reading() const override { return false; }
    bool Enter(const char* name, Config::Need) override {
        // The lengths before the name is added are the undo record: Leave cuts both paths back to
        // them, so each Enter needs exactly one Leave.
        marks_.push_back({place_.size(), shape_.size()});
        if (!place_.empty()) {
            place_ += '.';
            shape_ += '.';
        }
        place_ += name;
        shape_ += name;
        return true;
    }
    void Leave() override {
        place_.resize(marks_.back().first);
        shape_.resize(marks_.back().second);
        marks_.pop_back();
    }
    bool IsNull() const override { return false; }

    void Value(int32_t&) override {}
    void Value(int64_t&) override {}
    void Value(float&) override {}
    void Value(double&) override {}
    void Value(bool&) override {}
    void Value(std::string& v) override { found_.push_back({shape_, place_, v}); }
    void Value(engine::Vector2&) override {}
    void Enum(int&, const Config::EnumNames&) override {}
    // Objects and tagged rows add nothing to the path themselves; their fields do so through
    // Enter.
    void Object(Config::ObjectAccess& object) override { object.Body(*this); }
    void List(Config::ListAccess& list) override {
        for (std::size_t i = 0; i < list.Size(); ++i) {
            // An element adds an index, not a name, so no dot goes before it. It pushes its own
            // mark, which lets Leave undo it like a field. A list of plain texts thus yields
            // shapes such as "AuctionNormalSpEventGuid[]".
            marks_.push_back({place_.size(), shape_.size()});
            place_ += '[' + std::to_string(i) + ']';
            shape_ += "[]";
            list.Element(i, *this);
            Leave();
        }
    }
    void Tagged(Config::TaggedAccess& row) override { row.Body(*this); }

private:
    std::vector<EventGuidCheck::Text>& found_;
    std::string place_;
    std::string shape_;
    std::vector<std::pair<std::size_t, std::size_t>> marks_;
};

// The game picks the tables by the interface language (the "ConfigForeign" label for Traditional
// Chinese) and the event database by the same language.
// GUIDs the tables name whose graphs the event content has yet to author, per language.
std::set<std::string> PendingOf(const std::string& language, std::vector<std::string>& errors) {
    std::set<std::string> pending;
    std::string file = engine::Paths::Join(engine::Paths::ContentDir(), EventGuidCheck::kPendingFile);
    std::string text;
    // The list is optional: without the file nothing is pending and no error is added.
    if (!engine::File::Exists(file)) return pending;
    if (!engine::File::ReadText(file, text)) {
        errors.push_back(std::string(EventGuidCheck::kPendingFile) + ": cannot be read");
        return pending;
    }
    // With exceptions turned off, malformed JSON gives a discarded value, which is not an object,
    // so it ends in the same error as a wrong layout.
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (!doc.is_object() || (doc.contains(language) && !doc[language].is_array())) {
        errors.push_back(std::string(EventGuidCheck::kPendingFile) +
                         ": must be an object of GUID lists by language");
        return pending;
    }
    // A language without a key has nothing pending. Testing first also matters because operator[]
    // on a non-const object would insert the missing key.
    if (!doc.contains(language)) return pending;
    for (std::size_t i = 0; i < doc[language].size(); ++i) {
        if (!doc[language][i].is_string()) {
            // A bad entry is reported by its index and skipped; the remaining entries still count.
            errors.push_back(std::string(EventGuidCheck::kPendingFile) + ": " + language + "[" +
                             std::to_string(i) + "]: not a GUID text");
            continue;
        }
        pending.insert(doc[language][i].get<std::string>());
    }
    return pending;
}

// Each table folder under the content directory goes with the language whose label finds the
// database and whose name is the key in the pending list.
const std::pair<const char*, const char*> kSets[] = {{"config", "ChineseSimplified"},
                                                     {"config-foreign", "ChineseTraditional"}};

}  // namespace

const std::vector<EventGuidCheck::GuidField>& EventGuidCheck::Fields() {
    // A path must equal the collected shape character for character. One that matches no text is
    // passed over without an error, so a field renamed in a table has to be renamed here too.
    static const std::vector<GuidField> fields = {
        // The duel map's table names the graphs started at fixed moments; the normal map's copies of
        // these three fields are not read.
        {ConfigType::ApoEventConfig, "TriggerGreatEventGuid", false},
        {ConfigType::ApoEventConfig, "ApoTopEventGuid", false},
        {ConfigType::ApoEventConfig, "BowFragSysEventGuid", false},
        {ConfigType::ApoEventConfig, "BaseItemList[].OptionDatas[].Options[].RoamEventGuid", false},
        {ConfigType::RoamEventConfig, "BaseItemList[].OptionDatas[].Options[].RoamEventGuid", false},
        {ConfigType::AuctionConfig, "AuctionHighValueSpEventGuid[]", false},
        {ConfigType::AuctionConfig, "AuctionNormalSpEventGuid[]", false},
        // Without one the card battle has no event to start and stops.
        {ConfigType::BFLevelConfig, "CardBattleEventGuid", true},
        {ConfigType::BowFragConfig, "BaseItemList[].BowFragEventGuid", false},
        {ConfigType::CloudGameRewardConfig, "BaseItemList[].Rewards2[].RoamEventGuid", false},
        {ConfigType::CloudGameRewardConfig, "BaseItemList[].RJRewards[].RewardEventGuid", false},
        {ConfigType::CloudGameRewardConfig, "CloudGameEventGuid[].CloudGameEventGuid", false},
        {ConfigType::CloudGameRewardConfig, "AimEventGuid[].CloudGameEventGuid", false},
        {ConfigType::PayingRoleConfig, "BaseItemList[].StoryEventGuid", false},
        // The top cloud level has no end: leaving it does nothing.
        {ConfigType::PracticeLvConfig, "CloudDatas[].CloudEndEventGuid", true},
        {ConfigType::SocialConfig, "ShareLifeTimeEventGuid", false},
    };
    return fields;
}

void EventGuidCheck::Install() {
    // The flag lives as long as the process, so a second call does not register the check again
    // and double its errors.
    static bool done = false;
    if (done) return;
    done = true;
    ContentCheck::AddCheck(&EventGuidCheck::Check);
}

void EventGuidCheck::Check(std::vector<std::string>& errors) {
    // The language label alone does not single out a database, so the first location that carries
    // both the language label and the "Event" label is taken.
    std::set<std::string> events;
    for (auto& location : engine::Content::GetResourceLocations("Event")) events.insert(location.primaryKey);
    for (auto& [set, language] : kSets) {
        std::string database;
        for (auto& location : engine::Content::GetResourceLocations(language))
            if (events.count(location.primaryKey)) {
                database = engine::Paths::Join(engine::Paths::ContentDir(), location.file);
                break;
            }
        if (database.empty()) {
            errors.push_back(std::string(language) + ": no event database (labels \"Event\" and \"" +
                             language + "\"), so no event GUID of the tables can be checked");
            // The other table set is still checked.
            continue;
        }
        CheckLanguage(engine::Paths::Join(engine::Paths::ContentDir(), set), database, language, errors);
    }
}

void EventGuidCheck::CheckLanguage(const std::string& tableFolder, const std::string& databaseFile,
                                   const std::string& language, std::vector<std::string>& errors) {
    std::string text;
    if (!engine::File::ReadText(databaseFile, text)) return;
    std::shared_ptr<EventDataBase> db;
    try {
        db = EventDataBase::Parse(text, databaseFile);
    } catch (const std::exception&) {
        return;
    }
    std::string prefix = ConfigDataMgr::SourcePrefix(tableFolder);
    // Several fields share a table, such as the four of CloudGameRewardConfig; the set makes sure
    // each table is loaded once.
    std::set<ConfigType> types;
    for (auto& field : Fields()) types.insert(field.table);
    std::vector<Config::ConfigLoader::Loaded> tables;
    std::vector<std::string> tableErrors;  // the table check reports these
    for (ConfigType type : types) {
        std::string file =
            engine::Paths::Join(tableFolder, std::string(Config::ConfigTypeName(type)) + ".json");
        std::string body;
        // A table file that is absent or unreadable is skipped, and the other tables are still
        // compared.
        if (!engine::File::Exists(file) || !engine::File::ReadText(file, body)) continue;
        std::string source = Config::ConfigLoader::SourceOf(prefix, type);
        if (auto table = Config::ConfigLoader::LoadTable(Config::ConfigSchema::Game(), type, body, source,
                                                         tableErrors))
            tables.push_back({type, source, table});
    }
    // Must start at zero, because CheckTables only adds to it. The pending list is read anew for
    // each language, so a fault in the file as a whole can be reported once per language.
    int waiting = 0;
    CheckTables(tables, *db, language, errors, PendingOf(language, errors), &waiting);
    if (waiting > 0)
        engine::Log::Warning(language + ": " + std::to_string(waiting) +
                             " table GUIDs wait for their graphs (" + kPendingFile + ")");
}

void EventGuidCheck::CheckTables(const std::vector<Config::ConfigLoader::Loaded>& tables,
                                 const EventDataBase& db, const std::string& language,
                                 std::vector<std::string>& errors, const std::set<std::string>& pending,
                                 int* waiting) {
    // Triggering by GUID finds only the graphs start-up registered: a graph of another library is not found.
    std::set<std::string> graphs;
    std::map<std::string, std::string> elsewhere;  // GUID to the library start-up leaves out
    const auto& startUp = EventGraphCheck::StartUpLibraryKeys();
    for (auto& [key, library] : db.Values) {
        bool registered = std::find(startUp.begin(), startUp.end(), key) != startUp.end();
        for (auto& entry : library.EventNodeViewAssets)
            if (entry) {
                // A GUID goes to one side or the other by its library's key. When several left-out
                // libraries hold the same GUID, emplace keeps the first, and that one is named in
                // the message.
                if (registered)
                    graphs.insert(entry->Guid);
                else
                    elsewhere.emplace(entry->Guid, key);
            }
    }

    for (auto& loaded : tables) {
        if (!loaded.table) continue;
        // Collected once per table, then scanned for each of its fields, so errors come out
        // grouped by field and, within a field, in visiting order.
        std::vector<Text> texts = TextFields(*loaded.table);
        for (auto& field : Fields()) {
            if (field.table != loaded.type) continue;
            for (auto& text : texts) {
                if (text.shape != field.path) continue;
                std::string place = loaded.source + ": " + text.place + ": \"" + text.value + "\" ";
                // The order of the tests decides the outcome. A registered graph settles the
                // matter first, even if a left-out library holds the same GUID.
                if (graphs.count(text.value)) {
                    // A stale entry is noticed only through a table that names the GUID, and is
                    // reported at each place that does.
                    if (pending.count(text.value))
                        errors.push_back(place + "has its graph now: take it off " +
                                         std::string(kPendingFile));
                    continue;
                }
                if (text.value.empty() && field.mayBeEmpty) continue;
                // An empty text cannot be excused by the pending list; where the field requires a
                // GUID it goes on to the errors below. A listed GUID is excused even when a
                // left-out library has its graph.
                if (!text.value.empty() && pending.count(text.value)) {
                    // Counts places, not distinct GUIDs: two rows naming the same pending graph
                    // add two.
                    if (waiting) ++*waiting;
                    continue;
                }
                if (auto other = elsewhere.find(text.value); other != elsewhere.end()) {
                    errors.push_back(place + "is a graph of the library \"" + other->second +
                                     "\", which start-up does not register");
                    continue;
                }
                errors.push_back(place + "names no event graph of " + language);
            }
        }
    }
}

std::vector<EventGuidCheck::Text> EventGuidCheck::TextFields(Config::ConfigTable& table) {
    std::vector<Text> found;
    // The collector keeps a reference to the vector, so the vector has to be declared first and
    // outlive the walk.
    TextCollector collector(found);
    table.Visit(collector);
    return found;
}

}  // namespace Halvoran::NodeEditor
