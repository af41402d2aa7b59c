/*
 * Holds the current language and its dictionary of keys and texts, answers lookups and carries a
 * language change through the game. Launcher picks the language at the start and loads its
 * dictionary; ChangeLanguage does the same for a new choice, then updates the registered widgets,
 * runs the flow tasks and tells the listeners, in that order. Lookups made while a dictionary is
 * loading can miss, since the old one is emptied first. Work that resumes after a wait first
 * checks that the component still exists.
 */
#include "framework/localization/LocalizationComponent.h"

#include <algorithm>
#include <stdexcept>

#include "engine/app/Application.h"
#include "engine/content/Content.h"
#include "engine/content/TextAsset.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "framework/core/CoreMain.h"
#include "framework/localization/ILocalizedCom.h"
#include "framework/localization/LocalizedWidgetTemplates.h"
#include "framework/localization/RegexUnescape.h"
#include "framework/localization/XmlLocalizationHelper.h"
#include "framework/setting/SettingComponent.h"

namespace Corvane::Framework::Runtime::Localization {
namespace {

using Text = CorvaneUtility::Runtime::RuntimeUtilities::Text;
// Launcher reads this entry and ChangeLanguageFlow writes it, as a name from LanguageName.
// Changing the key would lose the saved choice.
constexpr const char* kLanguageSetting = "Setting.Language";

// Makes a missing text visible on screen: the key Menu.Start gives "<NoKey>Menu.Start".
std::string NoKey(std::string_view key) {
    return Text::Format("<NoKey>{0}", std::string(key));
}

}  // namespace

// Widgets and flow tasks must register after this has run, because earlier registrations are
// dropped here.
void LocalizationComponent::Awake() {
    CorvaneFrameworkComponent::Awake();
    m_ChangeLanguageTask.clear();
    m_LocalizedComList.clear();
    m_Dictionary.clear();
    // Templates placed after start may hold localized widgets.
    LocalizedWidgetTemplates::Register();
}

// Changes the value alone; loading the dictionary, saving the choice and updating widgets are left
// to the caller, as in ChangeLanguageFlow.
void LocalizationComponent::SetLanguage(Language language) {
    if (language == Language::Unspecified) engine::Log::Error("Language is invalid.");
    m_Language = language;
}

// Translates the engine's language list into ours by name, because the two enums are separate
// types and need not share numbers. Unspecified means that no match exists, and Launcher then
// normally falls back to DefaultSupportLanguage.
Language LocalizationComponent::SystemLanguage() {
    using engine::SystemLanguage;
    switch (engine::Application::systemLanguage()) {
        case SystemLanguage::Afrikaans:
            return Language::Afrikaans;
        case SystemLanguage::Arabic:
            return Language::Arabic;
        case SystemLanguage::Basque:
            return Language::Basque;
        case SystemLanguage::Belarusian:
            return Language::Belarusian;
        case SystemLanguage::Bulgarian:
            return Language::Bulgarian;
        case SystemLanguage::Catalan:
            return Language::Catalan;
        // The engine value does not tell the script, so Simplified is taken.
        case SystemLanguage::Chinese:
            return Language::ChineseSimplified;
        case SystemLanguage::Czech:
            return Language::Czech;
        case SystemLanguage::Danish:
            return Language::Danish;
        case SystemLanguage::Dutch:
            return Language::Dutch;
        case SystemLanguage::English:
            return Language::English;
        case SystemLanguage::Estonian:
            return Language::Estonian;
        case SystemLanguage::Faroese:
            return Language::Faroese;
        case SystemLanguage::Finnish:
            return Language::Finnish;
        case SystemLanguage::French:
            return Language::French;
        case SystemLanguage::German:
            return Language::German;
        case SystemLanguage::Greek:
            return Language::Greek;
        case SystemLanguage::Hebrew:
            return Language::Hebrew;
        case SystemLanguage::Hungarian:
            return Language::Hungarian;
        case SystemLanguage::Icelandic:
            return Language::Icelandic;
        case SystemLanguage::Indonesian:
            return Language::Indonesian;
        case SystemLanguage::Italian:
            return Language::Italian;
        case SystemLanguage::Japanese:
            return Language::Japanese;
        case SystemLanguage::Korean:
            return Language::Korean;
        case SystemLanguage::Latvian:
            return Language::Latvian;
        case SystemLanguage::Lithuanian:
            return Language::Lithuanian;
        case SystemLanguage::Norwegian:
            return Language::Norwegian;
        case SystemLanguage::Polish:
            return Language::Polish;
        // The engine has one value for Portuguese where ours has two; the European one is taken.
        case SystemLanguage::Portuguese:
            return Language::PortuguesePortugal;
        case SystemLanguage::Romanian:
            return Language::Romanian;
        case SystemLanguage::Russian:
            return Language::Russian;
        case SystemLanguage::SerboCroatian:
            return Language::SerboCroatian;
        case SystemLanguage::Slovak:
            return Language::Slovak;
        case SystemLanguage::Slovenian:
            return Language::Slovenian;
        case SystemLanguage::Spanish:
            return Language::Spanish;
        case SystemLanguage::Swedish:
            return Language::Swedish;
        case SystemLanguage::Thai:
            return Language::Thai;
        case SystemLanguage::Turkish:
            return Language::Turkish;
        case SystemLanguage::Ukrainian:
            return Language::Ukrainian;
        case SystemLanguage::Vietnamese:
            return Language::Vietnamese;
        case SystemLanguage::ChineseSimplified:
            return Language::ChineseSimplified;
        case SystemLanguage::ChineseTraditional:
            return Language::ChineseTraditional;
        case SystemLanguage::Unknown:
            return Language::Unspecified;
    }
    return Language::Unspecified;
}

// Labels are written in their own language. Other languages throw, French for example, so a
// language that is offered for choice by label needs a case here first.
std::string LocalizationComponent::GetLanguageLabel(Language language) {
    switch (language) {
        case Language::Unspecified:
            return "Unspecified";
        case Language::ChineseSimplified:
            return "简体中文";
        case Language::ChineseTraditional:
            return "繁體中文";
        case Language::English:
            return "English";
        default:
            throw std::out_of_range("language");
    }
}

// Returns a copy, so the text stays valid when a language change empties the dictionary. A missing
// key gives the marker and a warning, not an exception.
std::string LocalizationComponent::GS(std::string_view key) const {
    auto it = m_Dictionary.find(key);
    if (it != m_Dictionary.end()) return it->second;
    std::string missing = NoKey(key);
    engine::Log::Warning(missing);
    return missing;
}

std::string LocalizationComponent::GS(std::string_view formatKey, const std::vector<Arg>& args) const {
    auto it = m_Dictionary.find(formatKey);
    // The plain overload builds the marker and logs the warning; the arguments are not used.
    if (it == m_Dictionary.end()) return GS(formatKey);
    return Text::Format(it->second, args);
}

// The labels are combined by intersection when loading, so an asset must carry both the language
// name and the dictionary label to be found.
std::vector<std::string> LocalizationComponent::GetLoadLanguageDictionaryKeys() const {
    return {std::string(LanguageName(m_Language)), kDictionaryLabel};
}

// Needs CoreMain::Setting to be ready; without it no language is chosen and no dictionary is
// loaded.
engine::Task<> LocalizationComponent::Launcher() {
    auto* setting = CoreMain::Setting;
    if (!setting) co_return;
    Language language = Language::Unspecified;
    // Unreadable saved text is treated like a first launch, where the system language is
    // considered.
    if (!TryParseLanguage(setting->GetString(kLanguageSetting, "Unspecified"), language))
        language = Language::Unspecified;
    if (language == Language::Unspecified) {
        language = SystemLanguage();
        bool supported =
            std::find(SupportLanguages.begin(), SupportLanguages.end(), language) != SupportLanguages.end();
        // The system language is used only if it is supported and the flag allows it. On a French
        // device with no French in SupportLanguages, the default is taken.
        if (!supported || !UseSystemLanguageForFirstLaunch) language = DefaultSupportLanguage;
    }
    SetLanguage(language);
    // Saved even when it was just worked out, so the next launch takes it from the settings and
    // does not ask the system again.
    setting->SetString(kLanguageSetting, std::string(LanguageName(language)));
    engine::Log::Debug(Text::Format("Init language settings complete, current language is '{0}'.",
                                    std::string(LanguageName(language))));
    co_await LoadLanguageDictionary();
}

engine::Task<> LocalizationComponent::LoadLanguageDictionary() {
    // Must be emptied before parsing, because AddRawString refuses keys that already exist and the
    // old language's texts would stay.
    m_Dictionary.clear();
    // The component can be destroyed while the load is running, so self is tested after the wait,
    // before any member is used.
    engine::Ref<LocalizationComponent> self(this);
    auto load = engine::Content::LoadAssetsAsync<engine::TextAsset>(GetLoadLanguageDictionaryKeys(),
                                                                    engine::MergeMode::Intersection);
    std::vector<std::shared_ptr<engine::TextAsset>> assets = co_await load;
    if (!self) co_return;
    if (load.Status() != engine::AsyncOperationStatus::Succeeded) {
        engine::Log::Warning("未配置本地化数据");
    } else {
        for (auto& asset : assets) {
            if (!asset) continue;
            // Other assets that carry both labels are ignored.
            if (asset->name() == kSceneDictionary || asset->name() == kScriptDictionary)
                XmlLocalizationHelper::ParseDictionary(asset->text());
        }
    }
    // Comes after parsing, because the texts are read from the loaded assets.
    if (load.IsValid()) load.Release();
}

// An empty key is reported as present, which makes AddRawString refuse it.
bool LocalizationComponent::HasRawString(std::string_view key) const {
    if (key.empty()) {
        engine::Log::Error("Key is invalid.");
        return true;
    }
    return m_Dictionary.find(key) != m_Dictionary.end();
}

// The first value for a key wins; a repeated key returns false and changes nothing. Unescaping
// happens before the insert, so when it throws the dictionary is as it was.
bool LocalizationComponent::AddRawString(const std::string& key, const std::string& value) {
    if (HasRawString(key)) return false;
    // Throws for an escape that cannot be resolved; the reader reports it.
    std::string stored = value.find('\\') == std::string::npos ? value : RegexUnescape::Unescape(value);
    m_Dictionary.emplace(key, std::move(stored));
    return true;
}

bool LocalizationComponent::ParseDictionary(const std::string& text) {
    return XmlLocalizationHelper::ParseDictionary(text);
}

// Keeps a bare pointer and does not own the widget, which must be removed before it is destroyed.
// Duplicates are not filtered: a widget registered twice is localized twice.
void LocalizationComponent::RegisterLocalizedCom(ILocalizedCom* com) {
    m_LocalizedComList.push_back(com);
}

// Takes out one entry per call and does nothing for an unknown widget.
void LocalizationComponent::RemoveLocalizedCom(ILocalizedCom* com) {
    auto it = std::find(m_LocalizedComList.begin(), m_LocalizedComList.end(), com);
    if (it != m_LocalizedComList.end()) m_LocalizedComList.erase(it);
}

// Keep the returned id, as it is what removes the callback again.
int LocalizationComponent::RegisterOnLanguageChangedCallback(std::function<void(Language)> callback) {
    return OnLanguageChanged.AddListener(std::move(callback));
}

void LocalizationComponent::RemoveOnLanguageChangedCallback(int id) {
    OnLanguageChanged.RemoveListener(id);
}

// Empty functions are dropped here, because calling one during a language change would throw.
void LocalizationComponent::RegisterChangeLanguageFlowTask(FlowTask task) {
    if (task) m_ChangeLanguageTask.push_back(std::move(task));
}

// Does not wait for the change to complete; onFinish is how the caller learns of the end.
void LocalizationComponent::ChangeLanguage(Language language, std::function<void()> onFinish) {
    ChangeLanguageFlow(language, std::move(onFinish)).Forget();
}

// Both early exits still call onFinish, so a caller waiting on it is not left hanging. It is not
// called if the component is destroyed during the change.
engine::Task<> LocalizationComponent::ChangeLanguageFlow(Language language, std::function<void()> onFinish) {
    if (language == m_Language) {
        engine::Log::Warning("当前已是该语言");
        if (onFinish) onFinish();
        co_return;
    }
    if (std::find(SupportLanguages.begin(), SupportLanguages.end(), language) == SupportLanguages.end()) {
        engine::Log::Error("当前并不支持该语言，若要支持，将语言加入SupportLanguages List中");
        if (onFinish) onFinish();
        co_return;
    }
    engine::Ref<LocalizationComponent> self(this);
    // Must precede the load, since the labels to load are built from m_Language.
    SetLanguage(language);
    if (auto* setting = CoreMain::Setting)
        setting->SetString(kLanguageSetting, std::string(LanguageName(language)));
    co_await LoadLanguageDictionary();
    if (!self) co_return;
    // Last to first, so a widget that unregisters itself while localizing does not skip another.
    for (std::size_t i = m_LocalizedComList.size(); i-- > 0;) {
        // One widget may remove several. If the entry at 4 of five removes itself and two others,
        // two remain, so 3 and 2 are skipped and the loop goes on at 1.
        if (i >= m_LocalizedComList.size()) continue;
        if (ILocalizedCom* com = m_LocalizedComList[i])
            com->DoLocalize();
        else
            m_LocalizedComList.erase(m_LocalizedComList.begin() + static_cast<std::ptrdiff_t>(i));
    }
    // Works on a copy, because a task may register another while it is awaited, and growing the
    // vector would break this loop. The new task first runs at the next change.
    std::vector<FlowTask> flows = m_ChangeLanguageTask;
    for (auto& flow : flows) {
        co_await flow();
        if (!self) co_return;
    }
    // Comes last so that listeners find the new dictionary loaded, the widgets updated and the
    // flow tasks done.
    OnLanguageChanged.Invoke(language);
    if (onFinish) onFinish();
}

}  // namespace Corvane::Framework::Runtime::Localization
