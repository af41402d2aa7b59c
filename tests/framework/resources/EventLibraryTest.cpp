/*
 * Exercises the event library from choosing a language's database to registering its entries and
 * looking them up by GUID. Each case ships generated JSON databases, pumps LoadEvent to
 * completion, then calls LoadEventByKeys to move the entries of the named libraries into the map
 * that EventDatas exposes. The language comes from a stored preference, the UI language or a
 * default, and each database carries a library named after its language so that a test can see
 * which one was loaded. The last case parses JSON directly, without the resource manager.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/PlayerPrefs.h"
#include "framework/core/CoreMain.h"
#include "framework/localization/LocalizationComponent.h"
#include "framework/resources/EventDataBase.h"
#include "framework/resources/ResMgr.h"
#include "tests/framework/resources/ResMgrTestSupport.h"

namespace {

using Corvane::Framework::Runtime::CoreMain;
using Corvane::Framework::Runtime::Localization::Language;
using Corvane::Framework::Runtime::Localization::LocalizationComponent;
using engine::LogLevel;
using Halvoran::ResMgr;
using res_test::Asset;

// The letter and digit at the end match the entry's library and name: a1 and a2 belong to A, b1 to
// B and c1 to C.
const char* kA1 = "00000000-0000-4000-8000-0000000000a1";
const char* kA2 = "00000000-0000-4000-8000-0000000000a2";
const char* kB1 = "00000000-0000-4000-8000-0000000000b1";
const char* kC1 = "00000000-0000-4000-8000-0000000000c1";

// The name serves both as the last part of the asset key and as the sub-object name, and
// GetAllEventName is later expected to give it back for the GUID.
std::string Entry(const char* guid, const std::string& name) {
    return std::string(R"({"Guid": ")") + guid + R"(", "Asset": {"Key": "events/)" + name +
           R"(", "SubObjectName": ")" + name + R"("}})";
}

// Libraries "A" (two graphs), "B" and "C"; the language's name is a library too, to tell databases apart.
Asset Database(const std::string& language) {
    std::string body = R"({"Values": {
        "A": {"Name": "A", "EventNodeViewAssets": [)" +
                       Entry(kA1, "a1") + ", " + Entry(kA2, "a2") + R"(]},
        "B": {"Name": "B", "EventNodeViewAssets": [)" +
                       Entry(kB1, "b1") + R"(]},
        "C": {"Name": "C", "EventNodeViewAssets": [)" +
                       Entry(kC1, "c1") + R"(]},
        ")" + language +
                       R"(": {"Name": ")" + language + R"(", "EventNodeViewAssets": []}}})";
    // The language appears in the address, the file path and the labels, so databases of several
    // languages can be shipped together without clashing.
    return {"events/" + language + "/EventDataBase",
            "Json",
            "events/" + language + "/EventDataBase.json",
            body,
            {"Event", language}};
}

class EventLibraryTest : public res_test::ResContentTest {
protected:
    // CoreMain::Loc is created on first use and reused after that. A test that never calls this
    // sets no UI language.
    void SetLanguage(Language language) {
        if (!CoreMain::Loc)
            CoreMain::Loc = engine::GameObject::Create("Loc")->AddComponent<LocalizationComponent>();
        CoreMain::Loc->SetLanguage(language);
    }
    void Load() {
        auto task = mgr()->LoadEvent();
        // A failed ASSERT leaves only this helper, not the calling test, so the caller goes on to
        // its own checks after a timeout.
        ASSERT_TRUE(PumpUntil([&] { return task.IsCompleted(); }));
    }
    bool HasLibrary(const std::string& key) {
        auto& db = mgr()->EventDatabase();
        // The database pointer is tested first, so asking before a successful load gives false
        // instead of dereferencing null.
        return db && db->Values.count(key);
    }
    ResMgr* mgr() { return ResMgr::Instance(); }
};

TEST_F(EventLibraryTest, DatabaseOfTheStoredOrCurrentLanguage) {
    struct Case {
        const char* what;
        const char* stored;  // null: no preference
        Language ui;
        const char* expected;
    };
    for (const Case& c : std::vector<Case>{
             {"stored preference wins", "ChineseSimplified", Language::ChineseTraditional,
              "ChineseSimplified"},
             {"unset: the UI language", nullptr, Language::ChineseSimplified, "ChineseSimplified"},
             {"unset: the UI language", nullptr, Language::ChineseTraditional, "ChineseTraditional"},
             {"unset without a UI language", nullptr, Language::Unspecified, "ChineseTraditional"}}) {
        // Each row needs fresh preferences and content, so the fixture is set up and torn down by
        // hand inside the loop. GoogleTest also calls both around the whole test, so they must
        // bear being repeated.
        SetUp();
        // Both databases are shipped for every row, so a wrong choice loads the other one and
        // fails on the library name rather than on a missing file.
        Ship({Database("ChineseSimplified"), Database("ChineseTraditional")});
        // The first row stores Simplified while the UI language is Traditional; the two have to
        // disagree to show which one wins.
        if (c.stored) engine::PlayerPrefs::SetString("SystemLanguage", c.stored);
        if (c.ui != Language::Unspecified) SetLanguage(c.ui);
        Load();
        EXPECT_TRUE(HasLibrary(c.expected)) << c.what;
        TearDown();
    }
}

TEST_F(EventLibraryTest, NoDatabaseForTheLanguageIsLoggedAndKeepsThePrevious) {
    Ship({Database("ChineseSimplified")});
    engine::PlayerPrefs::SetString("SystemLanguage", "ChineseSimplified");
    Load();
    ASSERT_TRUE(HasLibrary("ChineseSimplified"));
    // No English database was shipped, so the second load has nothing to find. The log capture
    // starts after the first load, which keeps the count of one to the failing load.
    engine::PlayerPrefs::SetString("SystemLanguage", "English");
    engine::LogCapture log;
    Load();
    EXPECT_EQ(log.Count(LogLevel::Error, "事件加载失败"), 1);
    EXPECT_TRUE(HasLibrary("ChineseSimplified"));
}

TEST_F(EventLibraryTest, ARepeatedLibraryKeepsItsEntriesUnderTheirOwnGuids) {
    Ship({Database("ChineseTraditional")});
    Load();
    // A is named twice on purpose. It adds a1 and a2, B adds b1, and the repeat must add nothing,
    // which leaves 3 entries rather than 5.
    mgr()->LoadEventByKeys({"A", "B", "A"});
    auto& datas = mgr()->EventDatas();
    ASSERT_EQ(datas.size(), 3u);
    auto& library = mgr()->EventDatabase()->Values.at("A").EventNodeViewAssets;
    // The pending nodes of its graphs name the authored GUID, so the entry keeps it.
    EXPECT_EQ(library[0]->Guid, kA1);
    // The map is expected to hold the library's own entry under its GUID, so a lookup and the
    // database lead to the same one.
    EXPECT_EQ(datas.at(kA1), library[0]);
    EXPECT_EQ(datas.at(kA2), library[1]);
    EXPECT_EQ(mgr()->GetAllEventName().at(kB1), "b1");
    EXPECT_EQ(mgr()->GetAllEventName().size(), 3u);
}

TEST_F(EventLibraryTest, AMissingKeyIsLoggedAndTheRestStillRegister) {
    Ship({Database("ChineseTraditional")});
    Load();
    engine::LogCapture log;
    // The unknown key stands before C, so C registers only if the loop carries on past it: 2
    // entries from A, 1 from B and 1 from C make 4.
    mgr()->LoadEventByKeys({"A", "B", "Nowhere", "C"});
    EXPECT_EQ(log.Count(LogLevel::Warning, "检查传入事件库key值和EventNodeBase中的事件库key值"), 1);
    EXPECT_TRUE(log.Contains("Nowhere"));
    EXPECT_EQ(mgr()->EventDatas().size(), 4u);
    EXPECT_TRUE(mgr()->EventDatas().count(kC1));
    // An empty key list neither adds entries nor clears those already registered.
    mgr()->LoadEventByKeys({});
    EXPECT_EQ(mgr()->EventDatas().size(), 4u);
}

TEST_F(EventLibraryTest, UnknownGuidLoadsNothingAndTriggersNothing) {
    Ship({Database("ChineseTraditional")});
    Load();
    mgr()->LoadEventByKeys({"A"});
    auto load = mgr()->LoadRoamEventByGuid("00000000-0000-4000-8000-000000000000");
    // Checked without pumping a frame: for an unknown GUID the task must already be complete when
    // it is returned, with an invalid result.
    ASSERT_TRUE(load.IsCompleted());
    EXPECT_FALSE(load.Result().IsValid());
    engine::LogCapture log;
    mgr()->TriggerEventByGuid("00000000-0000-4000-8000-000000000000", false);
    // Triggering returns nothing to wait on, so a few frames are run to let delayed work show up
    // as a log line or a cached asset.
    Frames(3);
    EXPECT_TRUE(log.Lines().empty()) << log.Dump();
    EXPECT_TRUE(mgr()->EventAssetsCache().empty());
}

TEST_F(EventLibraryTest, DatabaseReadingIsStrict) {
    using Halvoran::NodeEditor::EventDataBase;
    // Turns the outcome into a string. Input that is accepted by mistake gives "<no error>", which
    // then shows up in the failed comparison.
    auto error = [](const std::string& text) {
        try {
            EventDataBase::Parse(text, "db.json");
        } catch (const std::exception& e) {
            return std::string(e.what());
        }
        return std::string("<no error>");
    };
    EXPECT_EQ(error(R"({"Values": {"A": {"Name": "A", "Graphs": []}}})"),
              "db.json: Values[\"A\"].Graphs: unknown field");
    EXPECT_EQ(error(R"({"Values": {"A": {"Name": "A", "EventNodeViewAssets": [{"Guid": "x"}]}}})"),
              "db.json: Values[\"A\"].EventNodeViewAssets[0].Asset: missing field");
    auto db = EventDataBase::Parse(Database("X").body, "db.json");
    // Compares two serialised forms, not the handwritten body, so spacing and field order in the
    // body do not matter; only a value lost between ToJson and Parse would show.
    auto again = EventDataBase::Parse(db->ToJson(), "again.json");
    EXPECT_EQ(again->ToJson(), db->ToJson());
}

}  // namespace
