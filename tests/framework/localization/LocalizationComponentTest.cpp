/*
 * Covers the localization component from launch to language change. A test ships dictionary
 * assets, makes the settings and localization components, and runs the launcher, which picks a
 * language, stores it in the preferences and loads the matching dictionaries. Lookups, dictionary
 * parsing and the raw string table are then checked on the component itself. The last tests change
 * the language at run time and follow the order in which strings, widgets, registered tasks and
 * callbacks are served.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/tasks/Delay.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "framework/core/CoreMain.h"
#include "framework/localization/LocalizationComponent.h"
#include "framework/localization/LocalizedText.h"
#include "framework/setting/SettingComponent.h"
#include "tests/framework/resources/ResMgrTestSupport.h"

namespace {

using Corvane::Framework::Runtime::CoreMain;
using Corvane::Framework::Runtime::Localization::Language;
using Corvane::Framework::Runtime::Localization::LocalizationComponent;
using Corvane::Framework::Runtime::Localization::LocalizedText;
using Corvane::Framework::Runtime::Setting::SettingComponent;
using engine::LogLevel;
using engine::SystemLanguage;

// A key is the whole string, brackets included. The same constants go into the shipped
// dictionaries and the lookups, so the two cannot drift apart.
const std::string kHello = "[Greeter.0123456789abcdef0123456789abcdef]";
const std::string kBye = "[Greeter.Other.fedcba9876543210fedcba9876543210]";

class LocalizationTest : public res_test::ResContentTest {
protected:
    void SetUp() override {
        ResContentTest::SetUp();
        // Fixed here so that the language of the machine running the tests has no influence. Tests
        // that need another one set it before Launch().
        engine::Application::SetSystemLanguage(SystemLanguage::Chinese);
    }

    // The start scene's pair: settings, then localization, registered and put into the locator.
    void Make(bool withSetting = true) {
        auto* go = engine::GameObject::Create("CorvaneFrameworkMain");
        if (withSetting) go->AddComponent<SettingComponent>();
        loc = go->AddComponent<LocalizationComponent>();
        // Runs after the components are added, so that both are there to be registered. Tests may
        // still change the component's fields between Make() and Launch().
        CoreMain().InitComponents();
    }

    void Launch() {
        auto task = loc->Launcher();
        // ASSERT_TRUE in a helper leaves only the helper; the calling test goes on to its own
        // checks. The same holds for Change().
        ASSERT_TRUE(PumpUntil([&] { return task.IsCompleted(); }));
        task.Result();
    }

    void ShipBoth() {
        auto assets = res_test::Dictionaries("ChineseSimplified", {{kHello, "你好"}, {kBye, "再见"}});
        auto tc = res_test::Dictionaries("ChineseTraditional", {{kHello, "妳好"}, {kBye, "再見"}});
        // Both languages go out in a single Ship() call, so a test that loads one can show that
        // the other was left alone.
        assets.insert(assets.end(), tc.begin(), tc.end());
        Ship(assets);
    }

    // Runs a language change to its end.
    void Change(Language language, int* finished = nullptr) {
        bool done = false;
        loc->ChangeLanguage(language, [&] {
            done = true;
            // Counts the calls instead of setting a flag, so a test can also notice a callback
            // that runs twice.
            if (finished) ++*finished;
        });
        ASSERT_TRUE(PumpUntil([&] { return done; }));
    }

    LocalizationComponent* loc = nullptr;
};

TEST_F(LocalizationTest, FirstStartPicksTheLanguageAndStoresIt) {
    struct Case {
        const char* name;
        std::optional<std::string> stored;
        SystemLanguage system;
        bool useSystem;
        Language expected;
    };
    // A stored value wins if it is the exact, case-sensitive name of a language or its number,
    // even for one the device could not have chosen, such as English. Anything else counts as a
    // first start: the device language is taken if the switch is on and the language is supported,
    // otherwise simplified Chinese. "Klingon" on a traditional Chinese device thus gives
    // traditional Chinese, while "chinesetraditional" on a plain Chinese device gives simplified.
    const Case cases[] = {
        {"Chinese device", std::nullopt, SystemLanguage::Chinese, true, Language::ChineseSimplified},
        {"traditional device", std::nullopt, SystemLanguage::ChineseTraditional, true,
         Language::ChineseTraditional},
        {"unsupported device language", std::nullopt, SystemLanguage::English, true,
         Language::ChineseSimplified},
        {"undetermined device language", std::nullopt, SystemLanguage::Unknown, true,
         Language::ChineseSimplified},
        {"system language switched off", std::nullopt, SystemLanguage::ChineseTraditional, false,
         Language::ChineseSimplified},
        {"stored choice wins", "ChineseTraditional", SystemLanguage::Chinese, true,
         Language::ChineseTraditional},
        {"stored unsupported choice kept", "English", SystemLanguage::Chinese, true, Language::English},
        {"stored number", "9", SystemLanguage::Chinese, true, Language::ChineseTraditional},
        {"stored nonsense is a first start", "Klingon", SystemLanguage::ChineseTraditional, true,
         Language::ChineseTraditional},
        {"stored in other case is a first start", "chinesetraditional", SystemLanguage::Chinese, true,
         Language::ChineseSimplified},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // gtest calls SetUp only once per test, so each case rebuilds the world by hand. The calls
        // stay balanced, because gtest's own TearDown closes the last case.
        TearDown();
        SetUp();
        ShipBoth();
        // Has to follow SetUp(), which puts the device language back to Chinese.
        engine::Application::SetSystemLanguage(c.system);
        // Written before the launch, which reads it to decide whether this is a first start.
        if (c.stored) engine::PlayerPrefs::SetString("Setting.Language", *c.stored);
        Make();
        loc->UseSystemLanguageForFirstLaunch = c.useSystem;
        engine::LogCapture log;
        Launch();
        std::string name(Corvane::Framework::Runtime::Localization::LanguageName(c.expected));
        EXPECT_EQ(loc->GetLanguage(), c.expected);
        // The launch writes the language's name back whatever was stored: "9" becomes
        // "ChineseTraditional", and a name that was not recognised is replaced.
        EXPECT_EQ(engine::PlayerPrefs::GetString("Setting.Language"), name);
        EXPECT_TRUE(log.HasExact(LogLevel::Debug,
                                 "Init language settings complete, current language is '" + name + "'."));
    }
}

TEST_F(LocalizationTest, SystemLanguageMapsTheDeviceList) {
    struct Case {
        SystemLanguage system;
        Language expected;
    };
    // The mapping is wider than the list of supported languages: English and Vietnamese come
    // through as themselves, and falling back to a supported language is left to the launch. Plain
    // Chinese counts as simplified, Portuguese as that of Portugal, and an unknown language as
    // Unspecified.
    const Case cases[] = {
        {SystemLanguage::Chinese, Language::ChineseSimplified},
        {SystemLanguage::ChineseSimplified, Language::ChineseSimplified},
        {SystemLanguage::ChineseTraditional, Language::ChineseTraditional},
        {SystemLanguage::Portuguese, Language::PortuguesePortugal},
        {SystemLanguage::English, Language::English},
        {SystemLanguage::Vietnamese, Language::Vietnamese},
        {SystemLanguage::Afrikaans, Language::Afrikaans},
        {SystemLanguage::Unknown, Language::Unspecified},
    };
    for (const Case& c : cases) {
        engine::Application::SetSystemLanguage(c.system);
        EXPECT_EQ(LocalizationComponent::SystemLanguage(), c.expected)
            << engine::SystemLanguageName(c.system);
    }
}

TEST_F(LocalizationTest, WithoutSettingsTheLaunchLeavesTheLanguageUnspecified) {
    ShipBoth();
    // The launch still runs to its end without the settings component, but it chooses no language
    // and loads nothing, although both dictionaries were shipped.
    Make(false);
    Launch();
    EXPECT_EQ(loc->GetLanguage(), Language::Unspecified);
    EXPECT_EQ(loc->DictionarySize(), 0u);
}

TEST_F(LocalizationTest, LaunchLoadsBothTextsOfTheChosenLanguageOnly) {
    ShipBoth();
    Make();
    Launch();
    EXPECT_EQ(loc->GS(kHello), "你好");
    EXPECT_EQ(loc->GS(kBye), "再见");
    // Two strings and not four: the traditional texts were shipped under the same keys but not
    // loaded.
    EXPECT_EQ(loc->DictionarySize(), 2u);
    // The labels by which the dictionaries are requested, the language's name and a common one. An
    // asset has to carry both.
    EXPECT_EQ(loc->GetLoadLanguageDictionaryKeys(),
              (std::vector<std::string>{"ChineseSimplified", "LocalizationXml"}));
}

TEST_F(LocalizationTest, MissingKeyShowsTheNoKeyFormAndWarnsOnEveryMiss) {
    ShipBoth();
    Make();
    Launch();
    engine::LogCapture log;
    const std::string key = "[Nobody.00000000000000000000000000000000]";
    EXPECT_EQ(loc->GS(key), "<NoKey>" + key);
    EXPECT_EQ(loc->GS(key, {3}), "<NoKey>" + key);
    // A miss is not remembered, so both lookups warn. The one with values returns the same marked
    // key, unformatted.
    EXPECT_EQ(log.Count(LogLevel::Warning, "<NoKey>" + key), 2);
}

TEST_F(LocalizationTest, LookupWithValuesFormatsTheFoundText) {
    Ship(res_test::Dictionaries("ChineseSimplified", {{kHello, "第{0}年，{1}"}}));
    Make();
    Launch();
    // Braces in the stored text are filled by position: {0} becomes 12 and {1} the season.
    EXPECT_EQ(loc->GS(kHello, {12, std::string("春")}), "第12年，春");
}

TEST_F(LocalizationTest, NoDictionaryAssetsWarnsAndLeavesTheDictionaryEmpty) {
    // The catalog is not empty, it only lacks anything under the dictionary labels. The launch
    // then finishes with a warning and does not fail.
    Ship({{"other", "Text", "other.txt", "x", {"Misc"}}});
    Make();
    engine::LogCapture log;
    Launch();
    EXPECT_TRUE(log.HasExact(LogLevel::Warning, "未配置本地化数据"));
    EXPECT_EQ(loc->DictionarySize(), 0u);
}

TEST_F(LocalizationTest, OtherAssetsUnderBothLabelsAreIgnored) {
    auto assets = res_test::Dictionaries("ChineseSimplified", {{kHello, "你好"}});
    // The asset has both labels and holds a valid dictionary for the current language; only its
    // name and path differ. Its key must stay out, so labels alone do not make an asset a
    // dictionary.
    assets.push_back({"loc/Notes",
                      "Text",
                      "loc/Notes.xml",
                      res_test::DictionaryXml("ChineseSimplified", {{kBye, "x"}}),
                      {"LocalizationXml", "ChineseSimplified"}});
    Ship(assets);
    Make();
    Launch();
    EXPECT_TRUE(loc->HasRawString(kHello));
    EXPECT_FALSE(loc->HasRawString(kBye));
}

TEST_F(LocalizationTest, KeyInBothTextsKeepsTheFirstAndTheRestOfTheLaterText) {
    // The scene text comes second in the catalog and repeats a key before one of its own.
    Ship({{"loc/Script",
           "Text",
           "loc/a/LocalizationScriptDictionary.xml",
           res_test::DictionaryXml("ChineseSimplified", {{kHello, "first"}}),
           {"LocalizationXml", "ChineseSimplified"}},
          {"loc/Scene",
           "Text",
           "loc/b/LocalizationSceneDictionary.xml",
           res_test::DictionaryXml("ChineseSimplified", {{kHello, "second"}, {kBye, "after"}}),
           {"LocalizationXml", "ChineseSimplified"}}});
    Make();
    engine::LogCapture log;
    Launch();
    // The first text loaded wins. The repeated key in the second is refused with a warning, but
    // reading goes on, so the key after it is still added.
    EXPECT_EQ(loc->GS(kHello), "first");
    EXPECT_EQ(loc->GS(kBye), "after");
    EXPECT_EQ(log.Count(LogLevel::Warning, "Can not add raw string"), 1);
    EXPECT_TRUE(log.HasExact(LogLevel::Warning, "Can not add raw string with key '" + kHello +
                                                    "' which may be invalid or duplicate."));
}

TEST_F(LocalizationTest, ReadingADictionaryText) {
    struct Case {
        const char* name;
        std::string text;
        std::vector<std::pair<std::string, std::string>> expected;  // key, stored text
        std::vector<std::string> absent;
        bool result;
        const char* warning;  // a fragment of the one warning, or none
    };
    // Only the first case starts with the declaration; the others show that a text is read without
    // one.
    const std::string decl = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
    // The first four cases succeed without a warning, and a dictionary for another language counts
    // as success that adds nothing. The other five return false with one warning, but differ in
    // what they leave behind. A missing Value attribute rejects the whole text, so even "a", which
    // stands before the faulty string, is absent. An unknown escape is met only while strings are
    // being added, so "a" stays while "b" and the later "c" are absent.
    const Case cases[] = {
        {"another language's dictionary",
         decl + "<Dictionaries><Dictionary Language=\"ChineseTraditional\"><String Key=\"a\" Value=\"x\"/>"
                "</Dictionary></Dictionaries>",
         {},
         {"a"},
         true,
         nullptr},
        {"comments and other elements are skipped",
         "<Dictionaries><!-- note --><Other/><Dictionary Language=\"ChineseSimplified\"><!-- c --><Note "
         "Key=\"n\" "
         "Value=\"n\"/><String Key=\"a\" Value=\"x\"/></Dictionary></Dictionaries>",
         {{"a", "x"}},
         {"n"},
         true,
         nullptr},
        {"escapes resolve, XML entities too",
         "<Dictionaries><Dictionary Language=\"ChineseSimplified\">"
         "<String Key=\"nl\" Value=\"a\\nb\"/><String Key=\"tab\" Value=\"a\\tb\"/>"
         "<String Key=\"u\" Value=\"\\u4e2d\\u6587\"/><String Key=\"bs\" Value=\"c:\\\\d\"/>"
         "<String Key=\"ent\" Value=\"&lt;b&gt; &amp; &quot;q&quot;\"/><String Key=\"plain\" Value=\"{0}%\"/>"
         "</Dictionary></Dictionaries>",
         {{"nl", "a\nb"},
          {"tab", "a\tb"},
          {"u", "中文"},
          {"bs", "c:\\d"},
          {"ent", "<b> & \"q\""},
          {"plain", "{0}%"}},
         {},
         true,
         nullptr},
        {"a key twice in one text keeps the first silently",
         "<Dictionaries><Dictionary Language=\"ChineseSimplified\"><String Key=\"a\" Value=\"1\"/>"
         "<String Key=\"a\" Value=\"2\"/></Dictionary><Dictionary Language=\"ChineseSimplified\">"
         "<String Key=\"a\" Value=\"3\"/><String Key=\"b\" Value=\"4\"/></Dictionary></Dictionaries>",
         {{"a", "1"}, {"b", "4"}},
         {},
         true,
         nullptr},
        {"text that is no XML", "<Dictionaries><Dictionary", {}, {}, false, "Can not parse dictionary '"},
        {"another root",
         "<Strings><Dictionary Language=\"ChineseSimplified\"><String Key=\"a\" Value=\"x\"/>"
         "</Dictionary></Strings>",
         {},
         {"a"},
         false,
         "the root element is not Dictionaries"},
        {"a dictionary without its language",
         "<Dictionaries><Dictionary><String Key=\"a\" Value=\"x\"/></Dictionary></Dictionaries>",
         {},
         {"a"},
         false,
         "has no Language attribute"},
        {"a string without its value adds nothing of the text",
         "<Dictionaries><Dictionary Language=\"ChineseSimplified\"><String Key=\"a\" Value=\"x\"/>"
         "<String Key=\"b\"/></Dictionary></Dictionaries>",
         {},
         {"a", "b"},
         false,
         "has no Value attribute"},
        {"an escape that cannot be resolved stops the text there",
         "<Dictionaries><Dictionary Language=\"ChineseSimplified\"><String Key=\"a\" Value=\"x\"/>"
         "<String Key=\"b\" Value=\"\\q\"/><String Key=\"c\" Value=\"y\"/></Dictionary></Dictionaries>",
         {{"a", "x"}},
         {"b", "c"},
         false,
         "Unrecognized escape sequence \\q."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        Make();
        // The language is set directly, without a launch, so the table holds nothing but what the
        // case's own text adds. Only dictionary sections for this language are taken from it.
        loc->SetLanguage(Language::ChineseSimplified);
        engine::LogCapture log;
        EXPECT_EQ(loc->ParseDictionary(c.text), c.result);
        // The texts in the table are written as C++ literals: "a\\nb" reaches the parser as a
        // backslash and an n and is stored as a real line break. A lookup without values does no
        // formatting, so "{0}%" comes back as it stands.
        for (auto& [key, text] : c.expected) EXPECT_EQ(loc->GS(key), text) << key;
        for (auto& key : c.absent) EXPECT_FALSE(loc->HasRawString(key)) << key;
        int warnings = log.Count(LogLevel::Warning, "");
        // A failing text has to give exactly one warning and a good one none. A key repeated
        // within one text therefore has to stay silent, unlike a key repeated across two assets.
        if (c.warning) {
            EXPECT_EQ(warnings, 1) << log.Dump();
            EXPECT_TRUE(log.Contains(LogLevel::Warning, c.warning)) << log.Dump();
            EXPECT_TRUE(log.Contains(LogLevel::Warning, "with exception '")) << log.Dump();
        } else {
            EXPECT_EQ(warnings, 0) << log.Dump();
        }
    }
}

TEST_F(LocalizationTest, EmptyKeysAreRefusedWithAnError) {
    Make();
    engine::LogCapture log;
    // For an empty key the answer is true although no such string was stored, so true alone does
    // not prove that a text exists.
    EXPECT_TRUE(loc->HasRawString(""));
    EXPECT_FALSE(loc->AddRawString("", "x"));
    // One error from each of the two calls above.
    EXPECT_EQ(log.Count(LogLevel::Error, "Key is invalid."), 2);
    EXPECT_TRUE(loc->AddRawString("k", "v"));
    // Adding a key again returns false and keeps the first value; it never overwrites.
    EXPECT_FALSE(loc->AddRawString("k", "w"));
    EXPECT_EQ(loc->GS("k"), "v");
}

TEST_F(LocalizationTest, UnspecifiedLanguageIsStoredWithAnError) {
    Make();
    loc->SetLanguage(Language::ChineseTraditional);
    engine::LogCapture log;
    // The error does not stop the assignment: the earlier choice is gone and the language really
    // is Unspecified afterwards.
    loc->SetLanguage(Language::Unspecified);
    EXPECT_TRUE(log.HasExact(LogLevel::Error, "Language is invalid."));
    EXPECT_EQ(loc->GetLanguage(), Language::Unspecified);
}

TEST_F(LocalizationTest, LanguageLabels) {
    EXPECT_EQ(LocalizationComponent::GetLanguageLabel(Language::Unspecified), "Unspecified");
    EXPECT_EQ(LocalizationComponent::GetLanguageLabel(Language::ChineseSimplified), "简体中文");
    EXPECT_EQ(LocalizationComponent::GetLanguageLabel(Language::ChineseTraditional), "繁體中文");
    EXPECT_EQ(LocalizationComponent::GetLanguageLabel(Language::English), "English");
    // Labels exist only for some languages. Japanese is a valid enum value and still throws, so a
    // caller cannot pass just any language.
    EXPECT_THROW(LocalizationComponent::GetLanguageLabel(Language::Japanese), std::out_of_range);
}

TEST_F(LocalizationTest, ChangeToTheCurrentLanguageOnlyWarns) {
    ShipBoth();
    Make();
    Launch();
    // A string added by hand marks the loaded table. It comes from no asset, so finding it later
    // shows that the table was not rebuilt.
    loc->AddRawString("extra", "kept");
    engine::LogCapture log;
    int finished = 0;
    Change(Language::ChineseSimplified, &finished);
    // The finish callback runs even though nothing changed, so a caller waiting for it is not left
    // hanging.
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(log.HasExact(LogLevel::Warning, "当前已是该语言"));
    EXPECT_TRUE(loc->HasRawString("extra"));  // no reload
}

TEST_F(LocalizationTest, ChangeToAnUnsupportedLanguageKeepsTheCurrentOne) {
    ShipBoth();
    Make();
    Launch();
    engine::LogCapture log;
    int finished = 0;
    Change(Language::English, &finished);
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(
        log.HasExact(LogLevel::Error, "当前并不支持该语言，若要支持，将语言加入SupportLanguages List中"));
    // A refused change still calls back, but the language and the stored setting stay as they
    // were. This is stricter than the launch, which keeps an unsupported language found in the
    // settings.
    EXPECT_EQ(loc->GetLanguage(), Language::ChineseSimplified);
    EXPECT_EQ(engine::PlayerPrefs::GetString("Setting.Language"), "ChineseSimplified");
}

TEST_F(LocalizationTest, ChangeReloadsRelocalizesWidgetsAwaitsFlowsThenTellsListeners) {
    ShipBoth();
    Make();
    Launch();
    auto* first = engine::GameObject::Create("First")->AddComponent<LocalizedText>();
    first->LocalizationKey = kHello;
    // Fills the widget with the current language's text, so that the later change has something to
    // replace.
    first->DoLocalize();
    auto* second = engine::GameObject::Create("Second")->AddComponent<LocalizedText>();
    second->LocalizationKey = kBye;
    second->DoLocalize();
    ASSERT_EQ(first->text(), "你好");

    std::vector<std::string> order;
    // Holds the first task until the test lets it go, which makes the order of the later steps
    // visible.
    engine::TaskCompletionSource<void> gate;
    loc->RegisterChangeLanguageFlowTask([&]() -> engine::Task<> {
        // Records the widget's text at the moment the task starts, as proof that widgets are
        // updated before any registered task runs.
        order.push_back("flow 1 sees " + first->text());
        co_await gate.Task();
        order.push_back("flow 1 done");
    });
    loc->RegisterChangeLanguageFlowTask([&]() -> engine::Task<> {
        order.push_back("flow 2");
        co_return;
    });
    loc->RegisterOnLanguageChangedCallback([&](Language l) {
        order.push_back(std::string("changed to ") +
                        std::string(Corvane::Framework::Runtime::Localization::LanguageName(l)));
    });
    bool finished = false;
    loc->ChangeLanguage(Language::ChineseTraditional, [&] {
        order.push_back("finished");
        finished = true;
    });
    // Language and preference have already changed when ChangeLanguage() returns, before any frame
    // has run. The rest of the change follows over later frames.
    EXPECT_EQ(loc->GetLanguage(), Language::ChineseTraditional);
    EXPECT_EQ(engine::PlayerPrefs::GetString("Setting.Language"), "ChineseTraditional");
    ASSERT_TRUE(PumpUntil([&] { return !order.empty(); }));
    EXPECT_EQ(first->text(), "妳好");
    EXPECT_EQ(second->text(), "再見");
    Frames(3);
    // Three frames pass with the gate closed and the change stays open, since it waits for its
    // tasks.
    EXPECT_FALSE(finished);  // the first flow holds the change
    gate.TrySetResult();
    ASSERT_TRUE(PumpUntil([&] { return finished; }));
    // The tasks run one after another in the order they were registered: "flow 2" comes after
    // "flow 1 done" although it had nothing to wait for. Listeners hear of the change once all
    // tasks are done, and the caller's own callback comes last.
    EXPECT_EQ(order, (std::vector<std::string>{"flow 1 sees 妳好", "flow 1 done", "flow 2",
                                               "changed to ChineseTraditional", "finished"}));
}

TEST_F(LocalizationTest, DestroyedWidgetsAreNoLongerRelocalized) {
    ShipBoth();
    Make();
    Launch();
    auto* text = engine::GameObject::Create("T")->AddComponent<LocalizedText>();
    // The widget enters the list by being added to an object; neither a key nor a call to
    // DoLocalize() is needed.
    EXPECT_EQ(loc->LocalizedComs().size(), 1u);
    // Destroyed at once and not at the end of a frame, so the list can be checked straight away.
    // The entry has to go, because a language change works through this list and would otherwise
    // reach a dead widget.
    engine::GameObject::DestroyImmediate(text->gameObject());
    EXPECT_TRUE(loc->LocalizedComs().empty());
    Change(Language::ChineseTraditional);
    EXPECT_EQ(loc->GS(kHello), "妳好");
}

}  // namespace
