/*
 * Checks event content in two passes and collects the problems as texts in one list. The first
 * pass reads the assets labelled "Event", keeps the databases for later, and for the graphs notes
 * the GUID by address, checks table ids and reach, and tallies the vocabulary they use. The second
 * pass compares the database entries with those GUIDs, which is why it waits until the graphs have
 * been read. The vocabulary report comes last, from the tally of the whole first pass.
 */
#include "game/events/EventGraphCheck.h"

#include <exception>
#include <map>
#include <memory>
#include <set>

#include "engine/content/Content.h"
#include "engine/io/File.h"
#include "engine/io/Paths.h"
#include "framework/resources/ContentCheck.h"
#include "framework/resources/EventDataBase.h"
#include "game/events/EventGraphFormat.h"
#include "game/events/EventNodeViewAsset.h"
#include "game/events/EventReachCheck.h"
#include "game/events/EventTableIdCheck.h"
#include "game/events/EventVocabulary.h"
#include "game/events/EventVocabularyUse.h"
#include "game/events/nodegraph/Guid.h"

namespace Halvoran::NodeEditor {

const std::vector<std::string>& EventGraphCheck::StartUpLibraryKeys() {
    // Built on the first call and shared afterwards. The order and the repeated key are part of
    // the list, so users that need distinct keys must filter them, as Check does.
    static const std::vector<std::string> keys = {"travelling",
                                                  "Apo",
                                                  "Cloudover",
                                                  "BuyTrigger",
                                                  "BowFrag",
                                                  "CloudGame\\CloudGameEvent",
                                                  "CloudGame\\CloudGameReward",
                                                  "PayingRoleStoryEvent",
                                                  "Auction",
                                                  "GreatEvent",
                                                  "PlayerLvUp",
                                                  "CardEvent",
                                                  "PayingRoleStoryEvent"};
    return keys;
}

void EventGraphCheck::Install() {
    // The flag is set before anything is added, so later calls return at once and the check is not
    // added twice.
    static bool done = false;
    if (done) return;
    done = true;
    ContentCheck::AddSetup([] { EventVocabulary::Register(); });
    ContentCheck::AddCheck(&EventGraphCheck::Check);
}

void EventGraphCheck::Check(std::vector<std::string>& errors) {
    // Reading a graph looks up its classes and methods by name, so the vocabulary is registered
    // before the first read.
    EventVocabulary::Register();
    // path is filled in before the read is tried, so both the failure text and the caller's later
    // messages can name the file.
    auto read = [&](const engine::ResourceLocation& location, std::string& text, std::string& path) {
        path = engine::Paths::Join(engine::Paths::ContentDir(), location.file);
        if (engine::File::ReadText(path, text)) return true;
        errors.push_back(path + ": cannot be read");
        return false;
    };
    // Databases carry a game language's label as well; every other "Event" asset is a graph.
    std::set<std::string> databases;
    for (const char* language : {"ChineseSimplified", "ChineseTraditional"})
        for (auto& location : engine::Content::GetResourceLocations(language))
            databases.insert(location.primaryKey);
    struct GraphFile {
        std::string guid;  // the graph's own GUID
        std::string path;
    };
    // The key is the asset's address, since that is what database entries refer to; the path is
    // kept only for messages.
    std::map<std::string, GraphFile> graphGuids;  // by address
    std::vector<std::pair<std::string, std::shared_ptr<EventDataBase>>> readDatabases;
    const EventTableIdCheck::TableIds ids = EventTableIdCheck::Load();
    std::set<std::string> used;  // the conditions and results the graphs name
    for (auto& location : engine::Content::GetResourceLocations("Event")) {
        std::string text, path;
        if (!read(location, text, path)) continue;
        // The try block covers one asset, so a file that throws adds one error and the loop goes
        // on with the next.
        try {
            if (databases.count(location.primaryKey)) {
                readDatabases.emplace_back(path, EventDataBase::Parse(text, path));
            } else {
                auto graph = EventGraphFormat::Read(text, path);
                // Noted before the checks run, so a graph with bad table ids is still known to the
                // databases that refer to it.
                graphGuids[location.primaryKey] = {graph->AssetGuid.ToString(), path};
                EventTableIdCheck::CheckGraph(*graph, path, ids, errors);
                EventReachCheck::CheckGraph(*graph, path, errors);
                EventVocabularyUse::Tally(*graph, used);
            }
        } catch (const std::exception& e) {
            errors.push_back(e.what());
        }
    }
    for (auto& [path, db] : readDatabases) {
        // Start-up keys can repeat: "PayingRoleStoryEvent" stands eighth and thirteenth, and this
        // set makes a missing one count as one error per database.
        std::set<std::string> reported;
        for (auto& key : StartUpLibraryKeys())
            if (!db->Values.count(key) && reported.insert(key).second)
                errors.push_back(path + ": Values: no library \"" + key + "\"");
        for (auto& [key, library] : db->Values)
            for (std::size_t i = 0; i < library.EventNodeViewAssets.size(); ++i) {
                auto& entry = *library.EventNodeViewAssets[i];
                std::string place =
                    path + ": Values[\"" + key + "\"].EventNodeViewAssets[" + std::to_string(i) + "]";
                auto graph = graphGuids.find(entry.Asset.AssetKey());
                if (graph == graphGuids.end()) {
                    // Absence from graphGuids has two causes, an address with no graph behind it
                    // or a graph that could not be read. Asking the content for the address tells
                    // them apart, and an address that leads to a database counts as no graph.
                    auto found = engine::Content::GetResourceLocations(entry.Asset.AssetKey());
                    // A graph that failed to read has its own error already.
                    bool known = !found.empty() && !databases.count(found.front().primaryKey);
                    if (!known)
                        errors.push_back(place + ".Asset.Key: no graph asset \"" + entry.Asset.AssetKey() +
                                         "\"");
                    continue;
                }
                // Both GUIDs pass through the same normalization, so normalized forms are compared
                // while the message shows the texts as they were found.
                if (Corvane::NodeEditor::Runtime::Guid::Normalized(graph->second.guid) !=
                    Corvane::NodeEditor::Runtime::Guid::Normalized(entry.Guid))
                    errors.push_back(place + ".Guid: \"" + entry.Guid + "\" is not the GUID of its graph " +
                                     graph->second.path + " (\"" + graph->second.guid + "\")");
            }
    }
    // Runs after the loops because a single graph cannot show that a condition or result is
    // unused; only the joined tally can.
    EventVocabularyUse::Report(used, errors);
}

}  // namespace Halvoran::NodeEditor
