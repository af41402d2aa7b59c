/*
 * Registers the widget with the localization component while the game is playing, then sets its
 * text and font size from the current language. The size found at Awake is kept as the fallback
 * for languages without an entry of their own.
 */
#include "framework/localization/LocalizedText.h"

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "framework/localization/LocalizationComponent.h"
#include "framework/localization/LocalizedKeyPath.h"

namespace Corvane::Framework::Runtime::Localization {

void LocalizedText::Awake() {
    engine::Text::Awake();
    // Taken before the first DoLocalize can change the size. EnableFontSize is true here so that
    // switching to a language without an entry restores this size.
    m_OriginalTextData = TextData{Language::Unspecified, true, fontSize()};
    if (!engine::Application::isPlaying()) return;
    auto* loc = CorvaneFrameworkComponent::GetFrameworkComponent<LocalizationComponent>();
    if (!loc) {
        engine::Log::Error("LocalizedText " + gameObject()->GetPath() +
                           ": no localization component is registered");
        return;
    }
    loc->RegisterLocalizedCom(this);
    registered_ = true;
    DoLocalize();
}

void LocalizedText::OnDestroy() {
    if (registered_)
        if (auto* loc = CorvaneFrameworkComponent::GetFrameworkComponent<LocalizationComponent>())
            loc->RemoveLocalizedCom(this);
    registered_ = false;
    engine::Text::OnDestroy();
}

void LocalizedText::DoLocalize() {
    auto* loc = CorvaneFrameworkComponent::GetFrameworkComponent<LocalizationComponent>();
    if (!loc) return;
    // EnableText governs the text alone; the font size below is applied either way.
    if (EnableText) SetText(loc->GS(LocalizationKey));
    const TextData* chosen = &m_OriginalTextData;
    // The first entry for the language wins; later ones for the same language have no effect.
    for (auto& data : LocalizationData)
        if (data.Language == loc->GetLanguage()) {
            chosen = &data;
            break;
        }
    if (chosen->EnableFontSize) SetFontSize(chosen->FontSize);
}

std::string LocalizedText::GetPath(const engine::Transform* transform) {
    return LocalizedKeyPath::GetPath(transform);
}

void LocalizedText::GenerateLocalizationKey() {
    LocalizationKey = LocalizedKeyPath::KeyOf(gameObject());
}

}  // namespace Corvane::Framework::Runtime::Localization
