/*
 * Runs ResMgr against small content sets shipped to a temporary folder, covering preloads by
 * label, the caches they fill and the sprite setters. A typical test ships its assets, starts a
 * load and pumps frames until the returned task or a callback shows that the load has ended.
 * ResMgrTest adds a counting decoder, a language switch and a cleared table filter to the shared
 * content fixture, and SpriteHelpTest adds two shipped sprites and an image to receive them. The
 * decode counter and the filter outlive a single test, so the fixture resets them. The closing
 * test covers ResHandle without any content.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/content/Content.h"
#include "engine/content/TextAsset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Sprite.h"
#include "engine/templates/ObjectTemplate.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/world2d/SpriteRenderer.h"
#include "framework/core/CoreMain.h"
#include "framework/localization/LocalizationComponent.h"
#include "framework/resources/AssetReferenceSpriteAsset.h"
#include "framework/resources/ResHandle.h"
#include "framework/resources/ResMgr.h"
#include "tests/framework/resources/ResMgrTestSupport.h"

namespace {

using Corvane::Framework::Runtime::CoreMain;
using Corvane::Framework::Runtime::Localization::Language;
using Corvane::Framework::Runtime::Localization::LocalizationComponent;
using engine::LogLevel;
using Halvoran::ResMgr;
using Halvoran::Config::AssetReferenceSpriteAsset;
using res_test::Asset;

// Counts decodes, so a load callback can tell how much of its request was read before it ran.
int g_decoded = 0;

// Registers a text decoder for assets of type "Counted". A body of "broken" decodes to null, which
// lets a test place a failing asset at a chosen position in a load.
void RegisterCountedDecoder() {
    engine::Content::RegisterDecoder<engine::TextAsset>(
        "Counted", [](const std::vector<uint8_t>& bytes, const std::string& name, const std::string&) {
            // Counted before the body is looked at, so a decode that fails is included in the
            // number.
            ++g_decoded;
            std::string text(bytes.begin(), bytes.end());
            return text == "broken" ? nullptr : std::make_shared<engine::TextAsset>(name, bytes);
        });
}

// Describes one table asset with a single label. Table("a", "SkillConfig", "Config", "first") gets
// the address a/SkillConfig and the file a/SkillConfig.json, so the same table name in two folders
// makes two distinct addresses that compete for one name in the cache.
Asset Table(const std::string& folder, const std::string& name, const std::string& label,
            const std::string& body, const std::string& type = "Json") {
    return {folder + "/" + name, type, folder + "/" + name + ".json", body, {label}};
}

// Base fixture for the ResMgr tests. Some tests call TearDown and SetUp themselves between table
// rows, so both must stay repeatable within one fixture object.
class ResMgrTest : public res_test::ResContentTest {
protected:
    // The base setup comes first because it resets the content system; the filter, counter and
    // decoder are then put in place on top of that clean state.
    void SetUp() override {
        ResContentTest::SetUp();
        ResMgr::SetConfigTableFilter({});
        g_decoded = 0;
        RegisterCountedDecoder();
    }
    // The filter is set through a static call and belongs to no single manager object, so one
    // installed by a test would otherwise carry over into the next.
    void TearDown() override {
        ResMgr::SetConfigTableFilter({});
        ResContentTest::TearDown();
    }

    // Creates the localization component on first use and only changes its language afterwards. A
    // test that never calls this runs without a component, which is a case of its own in the
    // language table below.
    void SetLanguage(Language language) {
        if (!CoreMain::Loc)
            CoreMain::Loc = engine::GameObject::Create("Loc")->AddComponent<LocalizationComponent>();
        CoreMain::Loc->SetLanguage(language);
    }

    // Pumps frames until the task has ended and hands the task back. A faulted task counts as
    // ended too, so tests of failing loads can inspect IsFaulted on the result, while the others
    // go on to call Result.
    engine::Task<> Run(engine::Task<> task) {
        EXPECT_TRUE(PumpUntil([&] { return task.IsCompleted(); }));
        return task;
    }

    static std::string Text(const std::shared_ptr<engine::TextAsset>& a) { return a ? a->text() : "<none>"; }

    // Asks for the instance on each use instead of storing it, because some tests rebuild the
    // world or destroy the manager's object halfway and need the current one afterwards.
    ResMgr* mgr() { return ResMgr::Instance(); }
};

// Only Traditional Chinese reads the ConfigForeign label; English and a missing localization
// component fall back to the plain Config tables.
TEST_F(ResMgrTest, TablesComeFromTheLabelOfTheLanguageAtTheStartOfTheLoad) {
    struct Case {
        const char* name;
        std::optional<Language> language;
        std::string expected;
    };
    const Case cases[] = {
        {"simplified", Language::ChineseSimplified, "plain"},
        {"traditional", Language::ChineseTraditional, "foreign"},
        {"english", Language::English, "plain"},
        {"no localization component", std::nullopt, "plain"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Restarts the fixture by hand so that each row begins with an empty cache and no language
        // set. The order keeps calls paired: gtest's own SetUp is closed by the first TearDown
        // here, and gtest's final TearDown closes the last SetUp.
        TearDown();
        SetUp();
        Ship({Table("config", "SkillConfig", "Config", "plain"),
              Table("config-foreign", "SkillConfig", "ConfigForeign", "foreign")});
        if (c.language) SetLanguage(*c.language);
        // The label must be settled inside this call. In the traditional row the language changes
        // to simplified before a frame is pumped, and the result is still "foreign".
        auto load = mgr()->LoadConfig();
        if (c.language) SetLanguage(Language::ChineseSimplified);  // too late to matter
        Run(load).Result();
        EXPECT_EQ(Text(mgr()->GetConfigObj("SkillConfig")), c.expected);
    }
}

// Two rules meet here: the first table of a name wins, and the filter sees exact names. Of the
// five shipped assets two remain, since b/SkillConfig is a duplicate and skillconfig and
// SkillConfigOld are turned away by the filter.
TEST_F(ResMgrTest, FirstTableOfANameStaysAndOnlyTableNamesAreTaken) {
    Ship({Table("a", "SkillConfig", "Config", "first"), Table("b", "SkillConfig", "Config", "second"),
          Table("a", "skillconfig", "Config", "case"), Table("a", "SkillConfigOld", "Config", "suffix"),
          Table("a", "TalentConfig", "Config", "talent")});
    ResMgr::SetConfigTableFilter(
        [](const std::string& n) { return n == "SkillConfig" || n == "TalentConfig"; });
    engine::LogCapture log;
    Run(mgr()->LoadConfig()).Result();
    EXPECT_EQ(Text(mgr()->GetConfigObj("SkillConfig")), "first");
    EXPECT_EQ(Text(mgr()->GetConfigObj("TalentConfig")), "talent");
    EXPECT_EQ(mgr()->GetConfigObj("skillconfig"), nullptr);
    EXPECT_EQ(mgr()->GetConfigObj("SkillConfigOld"), nullptr);
    EXPECT_EQ(mgr()->GetConfigObj("EquipConfig"), nullptr);
    EXPECT_EQ(mgr()->ConfigObjDic().size(), 2u);
    // Dropped duplicates and filtered names are normal outcomes, so neither may be reported as a
    // warning or an error.
    EXPECT_EQ(log.Count(LogLevel::Warning, ""), 0);
    EXPECT_EQ(log.Count(LogLevel::Error, ""), 0);
}

// A second load does not clear the cache, and the first-table rule also holds across loads. The
// foreign table is requested after the language change, but its name is already taken by the plain
// one.
TEST_F(ResMgrTest, SecondLoadAfterALanguageChangeKeepsTheTablesItHas) {
    Ship({Table("config", "SkillConfig", "Config", "plain"),
          Table("config-foreign", "SkillConfig", "ConfigForeign", "foreign")});
    SetLanguage(Language::ChineseSimplified);
    Run(mgr()->LoadConfig()).Result();
    SetLanguage(Language::ChineseTraditional);
    Run(mgr()->LoadConfig()).Result();
    EXPECT_EQ(Text(mgr()->GetConfigObj("SkillConfig")), "plain");
}

// An empty config label is a success with an empty cache, unlike the audio, material, sprite,
// prefab and form preloads tested further down, which fail when nothing carries their label.
TEST_F(ResMgrTest, ALabelWithoutTablesLeavesTheCacheEmptyQuietly) {
    Ship({Table("x", "Other", "Misc", "x")});
    engine::LogCapture log;
    auto task = Run(mgr()->LoadConfig());
    EXPECT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_TRUE(mgr()->ConfigObjDic().empty());
    EXPECT_EQ(log.Count(LogLevel::Error, ""), 0);
}

// Batches are observed through the decode counter: a whole batch is decoded before its first
// callback runs. With 41 assets the batches are 20, 20 and 1.
TEST_F(ResMgrTest, LabelLoadsAskForTwentyLocationsAtATime) {
    std::vector<Asset> assets;
    // Starting at 100 gives the names equal length, from Table100 to Table140, so text order and
    // number order agree.
    for (int i = 0; i < 41; ++i)
        assets.push_back(Table("t", "Table" + std::to_string(100 + i), "Config", "x", "Counted"));
    Ship(assets);
    std::vector<int> decodedAtCallback;
    int done = 0;
    Run(mgr()->AdvanceLoadRes<engine::TextAsset>(
            "Config",
            [&](const std::shared_ptr<engine::TextAsset>&) { decodedAtCallback.push_back(g_decoded); },
            [&] { ++done; }))
        .Result();
    // The first twenty callbacks see 20 decodes, the next twenty see 40 and the last sees 41.
    // Batches loaded one location at a time would give 1, 2, 3 and so on instead.
    std::vector<int> expected(20, 20);
    expected.insert(expected.end(), 20, 40);
    expected.push_back(41);
    EXPECT_EQ(decodedAtCallback, expected);
    EXPECT_EQ(done, 1);

    g_decoded = 0;
    engine::Content::Reset();
    // Ships the same set to the reset content system and loads it through LoadConfig, which must
    // also get past the batch borders. The decoder is not registered again, so its registration
    // has to survive the reset.
    Ship(assets);
    Run(mgr()->LoadConfig()).Result();
    EXPECT_EQ(mgr()->ConfigObjDic().size(), 41u);
}

// With a batch size of 1, a location that cannot be decoded reaches the callback as null and the
// load moves on to the next. This differs from the batched label load, where a broken asset faults
// the task. Callbacks must therefore accept null.
TEST_F(ResMgrTest, LoadingOneByOneCallsBackForEveryLocation) {
    Ship({Table("t", "A", "Config", "x", "Counted"), Table("t", "B", "Config", "broken", "Counted"),
          Table("t", "C", "Config", "x", "Counted")});
    auto locations = engine::Content::GetResourceLocations("Config");
    std::vector<std::string> seen;
    Run(mgr()->RealLoadAssetsAsync<engine::TextAsset>(
            locations,
            [&](const std::shared_ptr<engine::TextAsset>& a) { seen.push_back(a ? a->name() : "empty"); }, {},
            1))
        .Result();
    EXPECT_EQ(seen, (std::vector<std::string>{"A", "empty", "C"}));
}

// The broken asset has index 21 and so lies in the second batch, indexes 20 to 24. The first
// twenty are delivered, nothing of the second batch is, not even the sound asset at index 20, and
// the completion callback is not run.
TEST_F(ResMgrTest, AFailingRequestEndsTheLoadAndKeepsWhatCameBefore) {
    std::vector<Asset> assets;
    for (int i = 0; i < 25; ++i)
        assets.push_back(
            Table("t", "Table" + std::to_string(100 + i), "Config", i == 21 ? "broken" : "x", "Counted"));
    Ship(assets);
    int done = 0;
    int delivered = 0;
    auto task = Run(mgr()->AdvanceLoadRes<engine::TextAsset>(
        "Config", [&](const std::shared_ptr<engine::TextAsset>&) { ++delivered; }, [&] { ++done; }));
    EXPECT_TRUE(task.IsFaulted());
    EXPECT_EQ(delivered, 20);
    EXPECT_EQ(done, 0);
    task.Exception();

    // LoadConfig stops at the same batch border. It ends faulted but keeps the twenty tables
    // already cached, so a faulted load does not imply an empty dictionary.
    auto config = Run(mgr()->LoadConfig());
    EXPECT_TRUE(config.IsFaulted());
    config.Exception();
    EXPECT_EQ(mgr()->ConfigObjDic().size(), 20u);
}

// Materials are looked up by the last part of their address: materials/Gray is found as "Gray".
TEST_F(ResMgrTest, MaterialsArriveByNameOnceTheirLoadIsDone) {
    Ship({{"materials/Gray",
           "Material",
           "materials/Gray.json",
           R"({"floats": {"_GrayAmount": 1}})",
           {"Material"}},
          {"materials/Glow",
           "Material",
           "materials/Glow.json",
           R"({"colors": {"_Color": "#FF000080"}, "vectors": {"_Rect": [0, 0, 1, 2]}})",
           {"Material"}}});
    auto load = mgr()->LoadMaterial();
    // No frame has been pumped since the load began, so the lookup must answer null instead of
    // waiting.
    EXPECT_EQ(mgr()->GetMaterial("Gray"), nullptr);
    Run(load).Result();
    auto gray = mgr()->GetMaterial("Gray");
    ASSERT_NE(gray, nullptr);
    EXPECT_EQ(gray->GetFloat("_GrayAmount"), 1);
    auto glow = mgr()->GetMaterial("Glow");
    ASSERT_NE(glow, nullptr);
    EXPECT_EQ(glow->GetVector("_Rect"), (engine::Vector4{0, 0, 1, 2}));
    // The colour text is in RRGGBBAA order. Its last pair, 80 in hexadecimal, is 128, which gives
    // an alpha of 128/255, about 0.502.
    EXPECT_FLOAT_EQ(glow->GetColor("_Color").a, 128.0f / 255.0f);
    EXPECT_EQ(mgr()->GetMaterial("MainFunc_2_D"), nullptr);
}

// Each of these preloads treats a label without assets as a failure: its task faults and its own
// error line is logged exactly once, so a caller can tell from the log which kind was absent.
TEST_F(ResMgrTest, PreloadsWithoutAResultLogTheirLineAndFail) {
    struct Case {
        const char* line;
        std::function<engine::Task<>(ResMgr*)> load;
    };
    const Case cases[] = {
        {"音频加载失败", [](ResMgr* m) { return m->LoadAudio(); }},
        {"材质加载失败", [](ResMgr* m) { return m->LoadMaterial(); }},
        {"图片加载失败", [](ResMgr* m) { return m->LoadSprite(); }},
        {"预制件加载失败", [](ResMgr* m) { return m->LoadPrefab(); }},
        {"UIForms加载失败", [](ResMgr* m) { return m->LoadUIForms(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        TearDown();
        SetUp();
        // The content system needs a valid catalog, so one asset is shipped under a label that
        // none of the loads ask for.
        Ship({Table("x", "Other", "Misc", "x")});
        engine::LogCapture log;
        auto task = Run(c.load(mgr()));
        EXPECT_TRUE(task.IsFaulted());
        task.Exception();
        EXPECT_EQ(log.Count(LogLevel::Error, c.line), 1);
    }
}

// A string stands where a number is required. The log must name the file and the path inside its
// JSON, floats._A, in addition to the general line of the material preload.
TEST_F(ResMgrTest, BrokenMaterialFailsItsLoadWithThePlaceNamed) {
    Ship({{"materials/Bad", "Material", "materials/Bad.json", R"({"floats": {"_A": "one"}})", {"Material"}}});
    engine::LogCapture log;
    auto task = Run(mgr()->LoadMaterial());
    EXPECT_TRUE(task.IsFaulted());
    task.Exception();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "materials/Bad.json: floats._A: expected a number"))
        << log.Dump();
    EXPECT_TRUE(log.HasExact(LogLevel::Error, "材质加载失败"));
}

// Cache keys come from the last part of the address, not from the asset's contents: prefabs/Coin
// is stored as "Coin" although its template is named CoinRoot. Both sprites shorten to "Sword", so
// they compete for one entry.
TEST_F(ResMgrTest, LabelPreloadsKeepAssetsUnderTheirNames) {
    std::string png = res_test::Png();
    Ship({{"ui/icons/Sword", "Sprite", "ui/icons/Sword.png", png, {"Sprite"}},
          {"ui/other/Sword", "Sprite", "ui/other/Sword.png", res_test::Png(4, 4), {"Sprite"}},
          {"prefabs/Coin", "Template", "prefabs/Coin.json", R"({"name": "CoinRoot"})", {"Prefab"}},
          {"prefabs/Gem", "Template", "prefabs/Gem.json", R"({"name": "Gem"})", {"Prefab", "Shop"}},
          {"forms/Setting", "Template", "forms/Setting.json", R"({"name": "Setting"})", {"UIForms"}}});
    Run(mgr()->LoadSprite()).Result();
    Run(mgr()->LoadPrefab()).Result();
    Run(mgr()->LoadUIForms()).Result();
    ASSERT_EQ(mgr()->SpriteDic().size(), 1u);
    // A width of 2 shows that the first Sword was kept, since the second is 4 pixels wide.
    EXPECT_EQ(mgr()->SpriteDic().at("Sword")->rect().width, 2);
    EXPECT_FALSE(mgr()->SpriteDic().at("Sword")->texture()->IsDecoded()) << "kept, not drawn yet";
    EXPECT_EQ(mgr()->GoDic().size(), 2u);
    EXPECT_TRUE(mgr()->GoDic().count("Coin"));
    EXPECT_TRUE(mgr()->UIFormsDic().count("Setting"));

    // Destroying the manager's object drops its caches. The next mgr() call has to supply a new
    // instance, and without that the two prefabs loaded earlier would still be counted below.
    engine::GameObject::DestroyImmediate(mgr()->gameObject());
    // Several labels narrow the selection: an asset must carry all of them. Coin has only Prefab,
    // while Gem has Prefab and Shop, so Gem alone is loaded.
    Run(mgr()->LoadPrefab(std::vector<std::string>{"Prefab", "Shop"})).Result();
    EXPECT_EQ(mgr()->GoDic().size(), 1u);
    EXPECT_TRUE(mgr()->GoDic().count("Gem"));
}

// Adds content and a target for the calls that fetch a sprite and hand it to a component or
// setter.
class SpriteHelpTest : public ResMgrTest {
protected:
    void SetUp() override {
        ResMgrTest::SetUp();
        // The two sprites differ in width, 2 against 4, so a test can tell which one arrived. Only
        // the first has a GUID, which the asset reference tests use to find it.
        Ship({{"icons/Sword",
               "Sprite",
               "icons/Sword.png",
               res_test::Png(2, 2),
               {},
               "0123456789abcdef0123456789abcdef"},
              {"icons/Sword_TC", "Sprite", "icons/Sword_TC.png", res_test::Png(4, 4)}});
        image = engine::GameObject::Create("Icon")->AddComponent<engine::Image>();
    }
    // Owned by its game object, not by the fixture; it must not be used once a test has destroyed
    // that object.
    engine::Image* image = nullptr;
};

// On a cache hit both the sprite and the callback happen inside the call, with no frame pumped.
// Callers must be ready for their callback to run before SetSpriteHelp returns.
TEST_F(SpriteHelpTest, CachedSpriteIsSetAndCalledBackBeforeTheCallReturns) {
    auto sprite = engine::Sprite::FromTexture(std::make_shared<engine::Texture2D>(3, 3));
    mgr()->SpriteDic()["cached"] = sprite;
    int calls = 0;
    mgr()->SetSpriteHelp("cached", image, [&] { ++calls; });
    EXPECT_EQ(image->sprite(), sprite);
    EXPECT_EQ(calls, 1);
}

// On a cache miss the call returns with the image untouched, and the callback runs once in a later
// frame. The cache key is the full path given, unlike the label preloads, which use the short
// name.
TEST_F(SpriteHelpTest, UncachedSpriteArrivesLaterAndIsCachedUnderThePath) {
    int calls = 0;
    mgr()->SetSpriteHelp("icons/Sword", image, [&] { ++calls; });
    EXPECT_EQ(image->sprite(), nullptr);
    EXPECT_EQ(calls, 0);
    ASSERT_TRUE(PumpUntil([&] { return calls > 0; }));
    EXPECT_EQ(calls, 1);
    ASSERT_NE(image->sprite(), nullptr);
    EXPECT_EQ(mgr()->SpriteDic().at("icons/Sword"), image->sprite());
}

// A target destroyed while its sprite is loading gets no callback. The sprite is not cached
// either, and the reference count returns to 0, so the abandoned request does not keep the asset
// loaded.
TEST_F(SpriteHelpTest, TargetGoneBeforeTheSpriteArrivesGetsNothing) {
    int calls = 0;
    mgr()->SetSpriteHelp("icons/Sword", image, [&] { ++calls; });
    engine::GameObject::Destroy(image->gameObject());
    Frames(5);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(mgr()->SpriteDic().count("icons/Sword"));
    EXPECT_EQ(engine::Content::ReferenceCount("icons/Sword"), 0);
}

TEST_F(SpriteHelpTest, UnknownAddressSetsNothing) {
    int calls = 0;
    mgr()->SetSpriteHelp("icons/Nothing", image, [&] { ++calls; });
    // There is no event to wait for when nothing should happen, so a fixed number of frames gives
    // a wrong callback the chance to show itself.
    Frames(5);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(image->sprite(), nullptr);
    EXPECT_TRUE(mgr()->SpriteDic().empty());
}

// An empty reference and a null reference pointer are both accepted as "no sprite": no load, no
// callback and no error in the log, for images as well as renderers.
TEST_F(SpriteHelpTest, ReferencesWithoutAGuidDoNothingAtAll) {
    AssetReferenceSpriteAsset empty;
    int calls = 0;
    engine::LogCapture log;
    mgr()->SetSpriteHelp(image, &empty, [&] { ++calls; });
    // The cast selects the asset reference overload, since another overload takes a path in the
    // same position.
    mgr()->SetSpriteHelp(image, static_cast<const AssetReferenceSpriteAsset*>(nullptr), [&] { ++calls; });
    auto* renderer = engine::GameObject::Create("R")->AddComponent<engine::SpriteRenderer>();
    mgr()->SetSpriteHelp(renderer, &empty, [&] { ++calls; });
    Frames(5);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(engine::Content::LoadedAssetCount(), 0u);
    EXPECT_EQ(log.Count(LogLevel::Error, ""), 0);
}

// For references the GUID is the cache key, so a sprite cached this way is not filed under its
// address.
TEST_F(SpriteHelpTest, ReferencesLoadByGuidAndCacheUnderIt) {
    AssetReferenceSpriteAsset icon("0123456789abcdef0123456789abcdef");
    auto* renderer = engine::GameObject::Create("R")->AddComponent<engine::SpriteRenderer>();
    int calls = 0;
    mgr()->SetSpriteHelp(image, &icon, [&] { ++calls; });
    ASSERT_TRUE(PumpUntil([&] { return calls == 1; }));
    EXPECT_NE(image->sprite(), nullptr);
    EXPECT_TRUE(mgr()->SpriteDic().count(icon.AssetGUID()));
    // The key is shared between target types: the sprite loaded for the image is found at once for
    // the renderer, and its callback runs before the next line.
    mgr()->SetSpriteHelp(renderer, &icon, [&] { ++calls; });
    EXPECT_EQ(calls, 2);  // a cache hit
    EXPECT_EQ(renderer->sprite(), image->sprite());
}

TEST_F(SpriteHelpTest, SlotsButtonsAndRenderersGetTheirSprite) {
    std::shared_ptr<engine::Sprite> slot;
    std::vector<std::string> order;
    // With a setter in place of a component, the setter has to run before the callback, so the
    // callback can already rely on the slot being filled.
    mgr()->SetSpriteHelp(
        "icons/Sword",
        [&](const std::shared_ptr<engine::Sprite>& s) {
            slot = s;
            order.push_back("slot");
        },
        [&] { order.push_back(slot ? "callback after the slot" : "callback before the slot"); });
    auto* buttonObject = engine::GameObject::Create("Btn");
    auto* buttonImage = buttonObject->AddComponent<engine::Image>();
    auto* button = buttonObject->AddComponent<engine::Button>();
    // The button is only the handle; the sprite lands on the Image of the same game object.
    mgr()->SetSpriteHelp(button, "icons/Sword_TC");
    auto* renderer = engine::GameObject::Create("R")->AddComponent<engine::SpriteRenderer>();
    int rendererCalls = 0;
    mgr()->SetSpriteHelp(renderer, "icons/Sword", [&] { ++rendererCalls; });
    mgr()->SetSpriteHelp(image, "icons/Sword");
    // The four requests may finish in different frames, so the wait covers every target before
    // anything is compared.
    ASSERT_TRUE(
        PumpUntil([&] { return slot && buttonImage->sprite() && renderer->sprite() && image->sprite(); }));
    EXPECT_EQ(order, (std::vector<std::string>{"slot", "callback after the slot"}));
    EXPECT_EQ(buttonImage->sprite()->rect().width, 4);
    EXPECT_EQ(rendererCalls, 1);
    // Three requests for one new path: each target got a sprite, the cache keeps one.
    EXPECT_EQ(mgr()->SpriteDic().at("icons/Sword"), slot);

    std::shared_ptr<engine::Sprite> again;
    // On a cache hit the setter also runs within the call, and an empty callback is allowed.
    mgr()->SetSpriteHelp("icons/Sword", [&](const std::shared_ptr<engine::Sprite>& s) { again = s; }, {});
    EXPECT_EQ(again, slot);
}

// The _TC suffix is added when localization is wanted and the language is not Simplified Chinese,
// so English gets it as well. With needLoc false the path is returned unchanged in any of the
// listed languages.
TEST_F(SpriteHelpTest, LocalizedSpritesUseTheTcVariantOutsideSimplifiedChinese) {
    struct Case {
        Language language;
        bool needLoc;
        const char* path;
    };
    const Case cases[] = {
        {Language::ChineseSimplified, true, "icons/Sword"},
        {Language::ChineseTraditional, true, "icons/Sword_TC"},
        {Language::English, true, "icons/Sword_TC"},
        {Language::ChineseTraditional, false, "icons/Sword"},
        {Language::English, false, "icons/Sword"},
    };
    for (const Case& c : cases) {
        SetLanguage(c.language);
        EXPECT_EQ(ResMgr::LocalizedSpritePath("icons/Sword", c.needLoc), c.path);
    }
    SetLanguage(Language::ChineseTraditional);
    mgr()->SetLocalizedSprite(image, "icons/Sword", true);
    ASSERT_TRUE(PumpUntil([&] { return image->sprite() != nullptr; }));
    // Width 4 belongs to icons/Sword_TC, which shows that the load used the changed path.
    EXPECT_EQ(image->sprite()->rect().width, 4);
}

// The first completion has no action set and merely stores 3. In the second, the action reads 7
// and not 3, so the object has to be stored before the action runs.
TEST(ResHandle, CompletionStoresTheObjectThenRunsTheAction) {
    Halvoran::ResHandle<int> handle;
    int seen = -1;
    handle.OnComplete(3);
    EXPECT_EQ(handle.ResObj(), 3);
    handle.SetCompleteAction([&] { seen = handle.ResObj(); });
    handle.OnComplete(7);
    EXPECT_EQ(seen, 7);
}

}  // namespace
