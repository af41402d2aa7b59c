/*
 * Checks how ResMgr gets from a GUID to a triggered event: it finds the registered entry, loads
 * its graph through the installed EventRuntime, caches it and hands it back to that runtime. The
 * runtime used here loads as usual but records a trigger instead of running it. Loading takes
 * frames, so tests pump until a task completes or a trigger is recorded. The event database has to
 * be loaded before library keys are registered, and an entry can be triggered by GUID after that.
 * The last two tests turn to the real content and to the content check.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/content/Content.h"
#include "engine/core/Log.h"
#include "engine/io/File.h"
#include "engine/io/PlayerPrefs.h"
#include "framework/resources/ContentCheck.h"
#include "framework/resources/EventDataBase.h"
#include "framework/resources/ResMgr.h"
#include "game/events/EventGraphCheck.h"
#include "game/events/EventNodeViewAsset.h"
#include "game/events/EventRuntime.h"
#include "tests/framework/resources/ResMgrTestSupport.h"
#include "tests/game/events/TestVocabulary.h"

namespace {

using Halvoran::ResMgr;
using Halvoran::NodeEditor::EventGraphCheck;
using Halvoran::NodeEditor::EventNodeViewAsset;
using res_test::Asset;

const char* kGraph = "0f0e0d0c-0b0a-4908-8706-050403020100";
// Differs from kGraph in its last two digits alone.
const char* kOther = "0f0e0d0c-0b0a-4908-8706-0504030201ff";

// Records what it is asked to run; the event run itself is not this layer's.
class RecordingRuntime : public Halvoran::NodeEditor::EventRuntime {
public:
    // Holds the GUID carried by the graph itself, which need not be the one asked for, and the
    // direct flag as it was passed.
    std::vector<std::pair<std::string, bool>> triggered;
    int loads = 0;
    // Counts the request and leaves the loading to the base class, so parsing and its errors are
    // real. A graph served from the cache does not come through here.
    AssetHandle LoadAsset(const Halvoran::NodeEditor::AssetReferenceEventNodeViewAsset& asset) override {
        ++loads;
        return EventRuntime::LoadAsset(asset);
    }
    void TriggerEvent(const std::shared_ptr<EventNodeViewAsset>& asset, bool triggerDirect) override {
        triggered.emplace_back(AssetGuid(*asset), triggerDirect);
    }
};

// Whatever is in extra goes in just before the closing brace, so it has to begin with a comma, as
// in the broken graph below.
std::string Graph(const std::string& guid, const std::string& extra = "") {
    return R"({"Guid": ")" + guid + R"(", "Variables": [{"Class": "IntVariable", "Name": "n", "Value": 1}])" +
           extra + "}";
}

class EventTriggerTest : public res_test::ResContentTest {
protected:
    void SetUp() override {
        ResContentTest::SetUp();
        events_test::RegisterVocabulary();
        ResMgr::SetEventRuntime(&runtime);
    }
    void TearDown() override {
        // ResMgr was given the address of a member, so it must let go of it before the fixture is
        // destroyed.
        ResMgr::SetEventRuntime(nullptr);
        ResContentTest::TearDown();
    }
    // One library "L": an entry whose GUID is its graph's, one whose graph carries another GUID, one whose
    // graph does not load.
    void ShipLibrary() {
        std::string db = std::string(R"({"Values": {"L": {"Name": "L", "EventNodeViewAssets": [
            {"Guid": ")") +
                         kGraph + R"(", "Asset": {"Key": "events/g"}},
            {"Guid": "11111111-0000-4000-8000-000000000000", "Asset": {"Key": "events/moved"}},
            {"Guid": "22222222-0000-4000-8000-000000000000", "Asset": {"Key": "events/broken"}}]}}})";
        Ship({{"events/db", "Json", "events/db.json", db, {"Event", "ChineseTraditional"}},
              {"events/g", "Json", "events/g.json", Graph(kGraph), {"Event"}},
              {"events/moved", "Json", "events/moved.json", Graph(kOther), {"Event"}},
              {"events/broken", "Json", "events/broken.json", Graph(kOther, R"(, "Colour": 1)"), {"Event"}}});
        // The keys are looked up in the database, so its load has to be complete before they are
        // registered. A failed ASSERT leaves this helper but not the test that called it.
        auto load = mgr()->LoadEvent();
        ASSERT_TRUE(PumpUntil([&] { return load.IsCompleted(); }));
        mgr()->LoadEventByKeys({"L"});
    }
    ResMgr* mgr() { return ResMgr::Instance(); }
    RecordingRuntime runtime;
};

TEST_F(EventTriggerTest, TheGraphIsLoadedOnceCachedAndHandedToTheRuntime) {
    ShipLibrary();
    mgr()->TriggerEventByGuid(kGraph, false);
    EXPECT_TRUE(runtime.triggered.empty());  // returns at once
    // The first trigger has to load the graph, so the runtime hears of it some frames later.
    ASSERT_TRUE(PumpUntil([&] { return runtime.triggered.size() == 1; }));
    EXPECT_EQ(runtime.triggered[0], std::make_pair(std::string(kGraph), false));
    ASSERT_EQ(mgr()->EventAssetsCache().count(kGraph), 1u);
    // The other flag value is used this time, and the result is checked without pumping: a cached
    // graph is triggered inside the call.
    mgr()->TriggerEventByGuid(kGraph, true);
    EXPECT_EQ(runtime.triggered.size(), 2u);  // from the cache, without a load
    EXPECT_EQ(runtime.loads, 1);
    auto cached = mgr()->LoadRoamEventByGuid(kGraph);
    ASSERT_TRUE(cached.IsCompleted());
    // An invalid handle means that nothing was loaded because the graph is already cached. It is
    // not a failure; the failing load below gives a valid handle with a null result.
    EXPECT_FALSE(cached.Result().IsValid());
    EXPECT_EQ(runtime.loads, 1);
}

TEST_F(EventTriggerTest, TheCacheIsKeyedByTheAssetsOwnGuid) {
    ShipLibrary();
    // This entry points at events/moved, whose graph carries kOther as its own GUID.
    mgr()->TriggerEventByGuid("11111111-0000-4000-8000-000000000000", false);
    ASSERT_TRUE(PumpUntil([&] { return runtime.triggered.size() == 1; }));
    EXPECT_EQ(mgr()->EventAssetsCache().count(kOther), 1u);
    // The requested text is not the cache key, so the next trigger loads again.
    mgr()->TriggerEventByGuid("11111111-0000-4000-8000-000000000000", false);
    ASSERT_TRUE(PumpUntil([&] { return runtime.triggered.size() == 2; }));
    EXPECT_EQ(runtime.loads, 2);
}

TEST_F(EventTriggerTest, AGraphThatFailsToLoadTriggersNothing) {
    ShipLibrary();
    // Opened after the library is set up, so it catches the errors of the graph load.
    engine::LogCapture log;
    auto load = mgr()->LoadRoamEventByGuid("22222222-0000-4000-8000-000000000000");
    ASSERT_TRUE(PumpUntil([&] { return load.IsCompleted(); }));
    EXPECT_TRUE(load.Result().IsValid());
    EXPECT_EQ(load.Result().Result(), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "events/broken.json: Colour: unknown field"))
        << log.Dump();
    mgr()->TriggerEventByGuid("22222222-0000-4000-8000-000000000000", false);
    // Nothing signals that a trigger came to nothing, so the test lets some frames pass before it
    // looks.
    Frames(5);
    EXPECT_TRUE(runtime.triggered.empty());
    // A failed graph is not cached, not even as a null entry.
    EXPECT_TRUE(mgr()->EventAssetsCache().empty());
}

// The engine's default: the content folder of the tree the binary was built in. The source file's own path
// may be relative to the build folder, so it is no guide from another working folder.
std::filesystem::path RealContent() {
    // An empty folder name puts the default back. The setting stays changed after the call, which
    // is why the caller sets the folder again.
    engine::Paths::SetContentDir("");
    return engine::Paths::ContentDir();
}

TEST_F(EventTriggerTest, TheStartUpKeysOfBothLanguagesRegisterByGuid) {
    for (const char* language : {"ChineseSimplified", "ChineseTraditional"}) {
        engine::Paths::SetContentDir(RealContent().string());
        // Each language goes through a full start: content is initialised anew, the language is
        // set before the events are loaded, and entries registered in the round before are
        // cleared.
        engine::Content::Reset();
        auto init = engine::Content::Initialize();
        ASSERT_TRUE(PumpUntil([&] { return init.IsCompleted(); }));
        engine::PlayerPrefs::SetString("SystemLanguage", language);
        mgr()->EventDatas().clear();
        auto load = mgr()->LoadEvent();
        ASSERT_TRUE(PumpUntil([&] { return load.IsCompleted(); }));
        ASSERT_TRUE(mgr()->EventDatabase()) << language;
        // A set, so the entries of a library that is named twice among the keys count once.
        std::set<std::string> authored;
        for (auto& key : EventGraphCheck::StartUpLibraryKeys()) {
            ASSERT_TRUE(mgr()->EventDatabase()->Values.count(key)) << language << " " << key;
            for (auto& e : mgr()->EventDatabase()->Values.at(key).EventNodeViewAssets)
                authored.insert(e->Guid);
        }
        // Opened just before the registration, so the empty log speaks for that call and not for
        // the loading.
        engine::LogCapture log;
        mgr()->LoadEventByKeys(EventGraphCheck::StartUpLibraryKeys());
        EXPECT_TRUE(log.Lines().empty()) << log.Dump();
        // The repeated library's entries stay under their own GUIDs, which their pending nodes name.
        EXPECT_EQ(mgr()->EventDatas().size(), authored.size());
        auto& repeated = mgr()->EventDatabase()->Values.at("PayingRoleStoryEvent").EventNodeViewAssets;
        ASSERT_FALSE(repeated.empty());
        for (auto& guid : authored) EXPECT_TRUE(mgr()->EventDatas().count(guid)) << guid;
        EXPECT_EQ(mgr()->EventDatas().at(repeated[0]->Guid), repeated[0]);

        std::string guid = mgr()->EventDatabase()->Values.at("travelling").EventNodeViewAssets[0]->Guid;
        mgr()->TriggerEventByGuid(guid, false);
        ASSERT_TRUE(PumpUntil([&] { return !runtime.triggered.empty(); })) << language;
        EXPECT_EQ(runtime.triggered.back().first, guid);
        // Without this, the wait in the second round would be met at once by the record of the
        // first.
        runtime.triggered.clear();
    }
}

TEST_F(EventTriggerTest, TheContentCheckRefusesAGraphNamingAnUnregisteredMethod) {
    std::string db = std::string(R"({"Values": {"L": {"Name": "L", "EventNodeViewAssets": [
        {"Guid": ")") +
                     kGraph + R"(", "Asset": {"Key": "events/g"}}]}}})";
    // The entry node's condition names a class that is known and a method that is not, so the
    // error should point at the Name field and not at the Class.
    std::string graph =
        std::string(R"({"Guid": ")") + kGraph + R"(", "EntryNode": {"Guid": ")" + kOther +
        R"(", "Conditions": [{"Class": "HeroCondition", "Name": "ReadPrivateField", "Para": []}]}})";
    Ship({{"events/db", "Json", "events/db.json", db, {"Event", "ChineseTraditional"}},
          {"events/g", "Json", "events/g.json", graph, {"Event"}}},
         false);
    EventGraphCheck::Install();
    // Collect is given two folders. This one is empty, so the errors come from the content shipped
    // above.
    testing_support::TempDir source;
    auto errors = Halvoran::ContentCheck::Collect({content_.path(), source.path()});
    std::string file = engine::Paths::Join(content_.path(), "events/g.json");
    std::vector<std::string> expected = {
        file + ": EntryNode.Conditions[0].Name: \"ReadPrivateField\" is not a condition of HeroCondition"};
    // The shipped database holds just the library "L", so the start-up keys are reported as
    // missing too. They are counted apart from the one graph error.
    int found = 0, libraries = 0;
    for (auto& e : errors) {
        if (e == expected[0]) ++found;
        if (e.find(": Values: no library \"") != std::string::npos) ++libraries;
    }
    EXPECT_EQ(found, 1) << testing::PrintToString(errors);
    EXPECT_EQ(libraries, 12);  // the start-up keys, the repeated one named once
}

}  // namespace
