#pragma once
// The main layer's text lookup: it picks the language at first start, loads the
// language's dictionary texts from content, answers lookups by key, switches the
// language on request and then re-localizes the registered widgets.
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Signal.h"
#include "framework/core/CorvaneFrameworkComponent.h"
#include "framework/localization/Language.h"
#include "framework/utilities/RuntimeUtilities/Text.h"

namespace Corvane::Framework::Runtime::Localization {

class ILocalizedCom;

class LocalizationComponent : public CorvaneFrameworkComponent {
public:
    using FlowTask = std::function<engine::Task<>()>;
    using Arg = CorvaneUtility::Runtime::RuntimeUtilities::Text::Arg;

    static constexpr const char* kSceneDictionary = "LocalizationSceneDictionary";
    static constexpr const char* kScriptDictionary = "LocalizationScriptDictionary";
    static constexpr const char* kDictionaryLabel = "LocalizationXml";

    // The languages the game ships dictionaries, tables and pictures for.
    static std::vector<Language> GameLanguages() {
        return {Language::ChineseSimplified, Language::ChineseTraditional};
    }

    // Set on the component in the scene; the game supports the two Chinese scripts.
    bool UseSystemLanguageForFirstLaunch = true;
    Language DefaultSupportLanguage = Language::ChineseSimplified;
    std::vector<Language> SupportLanguages = GameLanguages();

    Language GetLanguage() const { return m_Language; }
    // Unspecified is stored all the same, with the error "Language is invalid.".
    void SetLanguage(Language language);
    // The device's language as a Language; Unspecified when it has no counterpart.
    static Language SystemLanguage();
    // "简体中文", "繁體中文", "English" or "Unspecified"; std::out_of_range for any other language.
    static std::string GetLanguageLabel(Language language);

    // The text of the key, or "<NoKey>" followed by the key (logged as a warning on every miss).
    std::string GS(std::string_view key) const;
    std::string GS(std::string_view formatKey, const std::vector<Arg>& args) const;

    // Detached: the caller goes on at once and onFinish runs when the change has been carried out.
    void ChangeLanguage(Language language, std::function<void()> onFinish = {});
    // Content keys of the current language's dictionaries: the language's name and "LocalizationXml".
    virtual std::vector<std::string> GetLoadLanguageDictionaryKeys() const;
    virtual engine::Task<> LoadLanguageDictionary();

    bool AddRawString(const std::string& key, const std::string& value);
    bool HasRawString(std::string_view key) const;
    bool ParseDictionary(const std::string& text);
    std::size_t DictionarySize() const { return m_Dictionary.size(); }

    void RegisterLocalizedCom(ILocalizedCom* com);
    void RemoveLocalizedCom(ILocalizedCom* com);
    const std::vector<ILocalizedCom*>& LocalizedComs() const { return m_LocalizedComList; }
    int RegisterOnLanguageChangedCallback(std::function<void(Language)> callback);
    void RemoveOnLanguageChangedCallback(int id);
    // Awaited in registration order after every language change.
    void RegisterChangeLanguageFlowTask(FlowTask task);

    engine::Task<> Launcher() override;

protected:
    void Awake() override;

private:
    engine::Task<> ChangeLanguageFlow(Language language, std::function<void()> onFinish);

    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };

    std::unordered_map<std::string, std::string, Hash, std::equal_to<>> m_Dictionary;
    Language m_Language = Language::Unspecified;
    std::vector<FlowTask> m_ChangeLanguageTask;
    engine::Signal<Language> OnLanguageChanged;
    std::vector<ILocalizedCom*> m_LocalizedComList;
};

}  // namespace Corvane::Framework::Runtime::Localization
