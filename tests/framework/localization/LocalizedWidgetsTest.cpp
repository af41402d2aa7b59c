/*
 * Checks that localized text and image widgets follow the current language, and that the helpers
 * around them build keys, folders, converted widgets and template instances. Start ships
 * dictionaries and pictures for two languages, sets up the framework object and pumps frames until
 * the launcher has finished. Tests then wake widgets, which look up their key, and switch language
 * through Change, which waits for the completion callback. The loc pointer is null until Start has
 * run, so Start must come before Change or any other use of it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture2D.h"
#include "engine/templates/ObjectTemplate.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/CoreMain.h"
#include "framework/localization/ConvertToLocalizedImage.h"
#include "framework/localization/ConvertToLocalizedText.h"
#include "framework/localization/CreatePrefabFromFolder.h"
#include "framework/localization/LocalizationComponent.h"
#include "framework/localization/LocalizedImage.h"
#include "framework/localization/LocalizedText.h"
#include "framework/localization/LocalizedWidgetTemplates.h"
#include "framework/setting/SettingComponent.h"
#include "tests/framework/resources/ResMgrTestSupport.h"

namespace {

using Corvane::Framework::Runtime::CoreMain;
using Corvane::Framework::Runtime::Localization::ConvertToLocalizedImage;
using Corvane::Framework::Runtime::Localization::ConvertToLocalizedText;
using Corvane::Framework::Runtime::Localization::CreatePrefabFromFolder;
using Corvane::Framework::Runtime::Localization::Language;
using Corvane::Framework::Runtime::Localization::LocalizationComponent;
using Corvane::Framework::Runtime::Localization::LocalizedImage;
using Corvane::Framework::Runtime::Localization::LocalizedText;
using Corvane::Framework::Runtime::Localization::LocalizedWidgetTemplates;
using Corvane::Framework::Runtime::Setting::SettingComponent;

const std::string kTitle = "[Panel.0123456789abcdef0123456789abcdef]";

class LocalizedWidgetsTest : public res_test::ResContentTest {
protected:
    // Content is shipped before the launcher runs so that the first dictionary can be found. An
    // ASSERT in here returns from this helper but not from the calling test, so the body of the
    // test still runs after a failed start.
    void Start(bool ship = true) {
        if (ship) {
            // The value under pic is not text to display but the name of a sprite asset, so the
            // dictionary itself decides which picture a language shows.
            auto assets =
                res_test::Dictionaries("ChineseSimplified", {{kTitle, "标题"}, {"pic", "icons/Flag"}});
            auto tc =
                res_test::Dictionaries("ChineseTraditional", {{kTitle, "標題"}, {"pic", "icons/Flag_TC"}});
            assets.insert(assets.end(), tc.begin(), tc.end());
            assets.push_back({"icons/Flag", "Sprite", "icons/Flag.png", res_test::Png(2, 2)});
            assets.push_back({"icons/Flag_TC", "Sprite", "icons/Flag_TC.png", res_test::Png(4, 4)});
            Ship(assets);
        }
        auto* go = engine::GameObject::Create("CorvaneFrameworkMain");
        go->AddComponent<SettingComponent>();
        loc = go->AddComponent<LocalizationComponent>();
        CoreMain().InitComponents();
        auto task = loc->Launcher();
        ASSERT_TRUE(PumpUntil([&] { return task.IsCompleted(); }));
    }

    // The switch completes on a later frame, so this pumps until the callback has run; widgets can
    // be checked as soon as it returns.
    void Change(Language language) {
        bool done = false;
        loc->ChangeLanguage(language, [&] { done = true; });
        ASSERT_TRUE(PumpUntil([&] { return done; }));
    }

    // A text made inactive, set up, then woken, as a template builds it.
    LocalizedText* MakeText(const std::string& key, int fontSize) {
        auto* go = engine::GameObject::Create("Label");
        go->SetActive(false);
        auto* text = go->AddComponent<LocalizedText>();
        text->LocalizationKey = key;
        text->SetFontSize(fontSize);
        // Waking performs the lookup, so the key has to be in place before this line.
        go->SetActive(true);
        return text;
    }

    LocalizationComponent* loc = nullptr;
};

TEST_F(LocalizedWidgetsTest, TextTakesItsLanguagesFontSizeAndGetsItsOwnBack) {
    Start();
    auto* text = MakeText(kTitle, 24);
    // The entry gives a language, whether its font size applies, and the size. It is added after
    // the widget woke, so it has to be read when the language changes. Simplified has no entry,
    // and switching back must therefore restore the widget's own 24 instead of leaving 30.
    text->LocalizationData.push_back({Language::ChineseTraditional, true, 30});
    EXPECT_EQ(text->text(), "标题");
    EXPECT_EQ(text->GetContent(), "标题");
    Change(Language::ChineseTraditional);
    EXPECT_EQ(text->text(), "標題");
    EXPECT_EQ(text->fontSize(), 30);
    Change(Language::ChineseSimplified);
    EXPECT_EQ(text->text(), "标题");
    EXPECT_EQ(text->fontSize(), 24);
}

TEST_F(LocalizedWidgetsTest, OverrideWithoutFontSizeChangesNothing) {
    Start();
    auto* text = MakeText(kTitle, 24);
    // The flag is false, so the 30 beside it must be ignored.
    text->LocalizationData.push_back({Language::ChineseTraditional, false, 30});
    Change(Language::ChineseTraditional);
    EXPECT_EQ(text->fontSize(), 24);
}

TEST_F(LocalizedWidgetsTest, TextSwitchedOffKeepsItsTextButTakesFontSizes) {
    Start();
    auto* go = engine::GameObject::Create("Label");
    go->SetActive(false);
    auto* text = go->AddComponent<LocalizedText>();
    // EnableText governs the text alone: the label keeps "fixed" through the language change,
    // while the font size override for the new language still applies.
    text->EnableText = false;
    text->LocalizationKey = kTitle;
    text->SetText("fixed");
    text->LocalizationData.push_back({Language::ChineseTraditional, true, 30});
    go->SetActive(true);
    EXPECT_FALSE(text->EnableLocalization());
    Change(Language::ChineseTraditional);
    EXPECT_EQ(text->text(), "fixed");
    EXPECT_EQ(text->fontSize(), 30);
}

TEST_F(LocalizedWidgetsTest, WidgetWokenBeforeTheDictionaryShowsTheMissingKeyUntilTheNextChange) {
    Start();
    // Setting the language and loading its dictionary by hand skips the step in Change that
    // refreshes widgets already awake, which opens the gap this test needs.
    loc->SetLanguage(Language::ChineseTraditional);
    auto load = loc->LoadLanguageDictionary();  // clears at once, fills on a later frame
    auto* text = MakeText(kTitle, 20);
    EXPECT_EQ(text->text(), "<NoKey>" + kTitle);
    ASSERT_TRUE(PumpUntil([&] { return load.IsCompleted(); }));
    // The key exists by now, yet the widget still shows the marker, because a finished load does
    // not make it look again. The full change below does.
    EXPECT_EQ(text->text(), "<NoKey>" + kTitle);
    Change(Language::ChineseSimplified);
    EXPECT_EQ(text->text(), "标题");
}

TEST_F(LocalizedWidgetsTest, OutsidePlayWidgetsNeitherRegisterNorLocalize) {
    Start();
    // Play is switched off after Start, so the dictionary is loaded and holds the key. Empty text
    // therefore means the lookup was skipped; a failed lookup would have shown the <NoKey> marker.
    engine::Application::SetIsPlaying(false);
    auto* text = MakeText(kTitle, 20);
    EXPECT_EQ(text->text(), "");
    EXPECT_TRUE(loc->LocalizedComs().empty());
}

TEST_F(LocalizedWidgetsTest, KeysFromPathsLeaveTheEnvironmentCanvasOut) {
    auto* env = engine::GameObject::Create("Canvas (Environment)");
    auto* panel = engine::GameObject::Create("Panel", env);
    auto* title = engine::GameObject::Create("Title", panel);
    // With play off, adding the component does not localize it, and the key can be generated as it
    // would be while editing.
    engine::Application::SetIsPlaying(false);
    auto* text = title->AddComponent<LocalizedText>();
    text->GenerateLocalizationKey();
    // The full path is /Canvas (Environment)/Panel/Title; the key drops both that root and the
    // leading slash.
    EXPECT_EQ(text->LocalizationKey, "Panel/Title");
    auto* a = engine::GameObject::Create("A");
    auto* b = engine::GameObject::Create("B", a);
    // GetPath itself keeps the leading slash, unlike a generated key, and returns an empty string
    // for a null transform.
    EXPECT_EQ(LocalizedText::GetPath(b->transform()), "/A/B");
    EXPECT_EQ(LocalizedText::GetPath(nullptr), "");
    auto* image = b->AddComponent<LocalizedImage>();
    image->GenerateLocalizationKey();
    EXPECT_EQ(image->LocalizationKey, "A/B");
}

TEST_F(LocalizedWidgetsTest, ImageShowsThePictureItsKeyNamesInTheLanguage) {
    Start();
    auto* go = engine::GameObject::Create("Flag");
    go->SetActive(false);
    auto* image = go->AddComponent<LocalizedImage>();
    image->LocalizationKey = "pic";
    go->SetActive(true);
    // The sprite arrives some frames after waking, so the test pumps until there is one instead of
    // checking at once.
    ASSERT_TRUE(PumpUntil([&] { return image->sprite() != nullptr; }));
    EXPECT_EQ(image->sprite()->name(), "Flag");
    // GetContent carries text, so it stays empty for an image even though its key was found.
    EXPECT_EQ(image->GetContent(), "");
    Change(Language::ChineseTraditional);
    // The old sprite, or none, may still be showing when the change completes, so the wait is for
    // the new name and allows for null on the way.
    ASSERT_TRUE(PumpUntil([&] { return image->sprite() && image->sprite()->name() == "Flag_TC"; }));
}

TEST_F(LocalizedWidgetsTest, ImageWithAMissingKeyIsLeftWithoutAPicture) {
    Start();
    auto* go = engine::GameObject::Create("Flag");
    go->SetActive(false);
    auto* image = go->AddComponent<LocalizedImage>();
    // A picture is set beforehand so that the null at the end proves the widget cleared it, not
    // that it never had one.
    image->SetSprite(engine::Sprite::FromTexture(std::make_shared<engine::Texture2D>(1, 1)));
    image->LocalizationKey = "nothing";
    // The capture must be open before the object wakes, since the warning comes from the lookup
    // that waking starts.
    engine::LogCapture log;
    go->SetActive(true);
    Frames(3);
    EXPECT_EQ(image->sprite(), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "<NoKey>nothing"));
}

TEST_F(LocalizedWidgetsTest, CreateTransformReusesExistingFolders) {
    auto* root = engine::GameObject::Create("Root");
    auto* ui = engine::GameObject::Create("UI", root);
    auto* tool = root->AddComponent<CreatePrefabFromFolder>();
    EXPECT_EQ(tool->Prefix, "Assets\\");
    // The path is split at backslashes below the given parent. UI already exists and is reused, so
    // only Icons is created.
    tool->CreateTransform(root->transform(), "UI\\Icons");
    ASSERT_EQ(root->childCount(), 1);
    ASSERT_EQ(ui->childCount(), 1);
    EXPECT_EQ(ui->GetChild(0)->name(), "Icons");
    // A null parent stands for the tool's own object: Small ends up below Root/UI/Icons and no
    // second UI appears.
    tool->CreateTransform(nullptr, "UI\\Icons\\Small");
    EXPECT_EQ(root->childCount(), 1);
    EXPECT_NE(root->Find("UI/Icons/Small"), nullptr);
    // An empty path must not create a child without a name.
    tool->CreateTransform(nullptr, "");
    EXPECT_EQ(root->childCount(), 1);
}

TEST_F(LocalizedWidgetsTest, ConvertersSwapPlainWidgetsForLocalizedOnesAndBack) {
    engine::Application::SetIsPlaying(false);
    auto* canvas = engine::GameObject::Create("Canvas (Environment)");
    auto* go = engine::GameObject::Create("Title", engine::GameObject::Create("Panel", canvas));
    auto* plain = go->AddComponent<engine::Text>();
    plain->SetText("Hello");
    plain->SetFontSize(33);
    plain->SetAlignment(engine::TextAnchor::MiddleCenter);
    plain->SetColor(engine::Color{1, 0, 0, 1});
    plain->SetRaycastTarget(false);
    // Conversion replaces the component on the same object, so plain must not be used after this
    // line; the settings are read from the new component instead.
    go->AddComponent<ConvertToLocalizedText>()->Convert();
    auto* text = go->GetComponent<LocalizedText>();
    ASSERT_NE(text, nullptr);
    // A localized text also counts as an engine::Text, so a size of one shows that the plain
    // component is gone.
    EXPECT_EQ(go->GetComponents<engine::Text>().size(), 1u);
    EXPECT_EQ(text->text(), "Hello");
    EXPECT_EQ(text->fontSize(), 33);
    EXPECT_EQ(text->alignment(), engine::TextAnchor::MiddleCenter);
    EXPECT_EQ(text->color(), (engine::Color{1, 0, 0, 1}));
    EXPECT_FALSE(text->raycastTarget());
    EXPECT_EQ(text->LocalizationKey, "Panel/Title");
    // A converter removes itself once it has succeeded, which is why the way back needs a new one.
    EXPECT_EQ(go->GetComponent<ConvertToLocalizedText>(), nullptr);

    go->AddComponent<ConvertToLocalizedText>()->AntiConvert();
    EXPECT_EQ(go->GetComponent<LocalizedText>(), nullptr);
    ASSERT_NE(go->GetComponent<engine::Text>(), nullptr);
    EXPECT_EQ(go->GetComponent<engine::Text>()->fontSize(), 33);

    auto* icon = engine::GameObject::Create("Icon");
    auto* image = icon->AddComponent<engine::Image>();
    image->SetSprite(engine::Sprite::FromTexture(std::make_shared<engine::Texture2D>(8, 4)));
    image->SetType(engine::Image::Type::Sliced);
    icon->AddComponent<ConvertToLocalizedImage>()->Convert();
    auto* localized = icon->GetComponent<LocalizedImage>();
    ASSERT_NE(localized, nullptr);
    EXPECT_EQ(localized->type(), engine::Image::Type::Sliced);
    EXPECT_NE(localized->sprite(), nullptr);
    // An object without a parent gets its bare name as key.
    EXPECT_EQ(localized->LocalizationKey, "Icon");
    icon->AddComponent<ConvertToLocalizedImage>()->AntiConvert();
    auto* back = icon->GetComponent<engine::Image>();
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->type(), engine::Image::Type::Simple);  // not copied back
    EXPECT_NE(back->sprite(), nullptr);

    auto* empty = engine::GameObject::Create("Empty");
    // With no text to convert, nothing is added and the converter stays on the object, in contrast
    // to a successful run.
    empty->AddComponent<ConvertToLocalizedText>()->Convert();
    EXPECT_EQ(empty->GetComponent<LocalizedText>(), nullptr);
    EXPECT_NE(empty->GetComponent<ConvertToLocalizedText>(), nullptr);
}

TEST_F(LocalizedWidgetsTest, TemplatesPlaceLocalizedWidgets) {
    Start();
    // Templates name component types as strings, so the localized widgets must be registered
    // before a template that uses them is parsed.
    LocalizedWidgetTemplates::Register();
    const std::string panelJson =
        R"({"name": "Panel", "children": [{"name": "Title", "components": [{"type": "LocalizedText",
            "LocalizationKey": ")" +
        kTitle + R"(", "fontSize": 26, "LocalizationData": [
            {"Language": "ChineseTraditional", "EnableFontSize": true, "FontSize": 22}]}]}]})";
    auto t = engine::ObjectTemplate::Parse(panelJson, "panel.json");
    ASSERT_NE(t, nullptr);
    auto* panel = t->Instantiate();
    ASSERT_NE(panel, nullptr);
    auto* text = panel->Find("Title")->GetComponent<LocalizedText>();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(), "标题");
    Change(Language::ChineseTraditional);
    // The size is 22 from the override and not the template's own 26, which shows that the nested
    // list reached the widget.
    EXPECT_EQ(text->fontSize(), 22);

    engine::LogCapture log;
    const std::string badJson = R"({"name": "P", "components": [{"type": "LocalizedText",
        "LocalizationData": [{"Language": "Elvish"}]}]})";
    auto bad = engine::ObjectTemplate::Parse(badJson, "bad.json");
    ASSERT_NE(bad, nullptr);  // names are right; the value fails when built
    // One bad value fails the whole instance, so the caller gets null. The logged path leads to
    // the spot: file, object, component index, field.
    EXPECT_EQ(bad->Instantiate(), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "bad.json: P.components[0].LocalizationData"))
        << log.Dump();
}

}  // namespace
