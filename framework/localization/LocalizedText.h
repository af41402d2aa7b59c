#pragma once
// A text widget that shows the dictionary text of its key and takes per-language
// font sizes; it re-localizes itself whenever the language changes.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "framework/localization/ILocalizedCom.h"
#include "framework/localization/Language.h"

namespace engine {
class Transform;
}

namespace Corvane::Framework::Runtime::Localization {

class LocalizedText : public engine::Text, public ILocalizedCom {
public:
    struct TextData {
        Localization::Language Language = Localization::Language::Unspecified;
        bool EnableFontSize = false;
        int32_t FontSize = 0;
    };

    bool EnableText = true;
    std::string LocalizationKey;
    Language m_SelectDisplayLanguage = Language::Unspecified;
    TextData m_OriginalTextData;
    std::vector<TextData> LocalizationData;

    bool EnableLocalization() const override { return EnableText; }
    std::string GetLocalizationKey() const override { return LocalizationKey; }
    std::string GetContent() const override { return text(); }
    void DoLocalize() override;

    // "/A/B" for an object B under a top-level object A; "" for none.
    static std::string GetPath(const engine::Transform* transform);
    // The key from the object's path, without any "/Canvas (Environment)" and without leading "/".
    void GenerateLocalizationKey();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    bool registered_ = false;
};

}  // namespace Corvane::Framework::Runtime::Localization
