/*
 * Swaps an object's text widget between the plain and the localized class. Each direction copies
 * the settings into a TextSettings value, destroys the old widget, adds the new one and applies
 * the copy, then removes this component. If the wanted widget is missing, the object is left as it
 * is and this component stays.
 */
#include "framework/localization/ConvertToLocalizedText.h"

#include <typeinfo>

#include "engine/core/GameObject.h"
#include "framework/localization/LocalizedText.h"

namespace Corvane::Framework::Runtime::Localization {
namespace {

// The settings both widgets share, read before the old one goes.
struct TextSettings {
    std::string text;
    bool bold = false;
    int fontSize = 14;
    float lineSpacing = 1;
    bool richText = true;
    engine::TextAnchor alignment = engine::TextAnchor::UpperLeft;
    engine::HorizontalWrapMode horizontal = engine::HorizontalWrapMode::Wrap;
    engine::VerticalWrapMode vertical = engine::VerticalWrapMode::Truncate;
    engine::Color color;
    std::shared_ptr<engine::Material> material;
    bool raycastTarget = true;

    // Fills the members by position, so this list must keep their order. The three bools could be
    // swapped without a compile error. A new setting has to be added in three places: the members,
    // this list and ApplyTo.
    static TextSettings Of(const engine::Text& t) {
        return {t.text(),
                t.bold(),
                t.fontSize(),
                t.lineSpacing(),
                t.supportRichText(),
                t.alignment(),
                t.horizontalOverflow(),
                t.verticalOverflow(),
                t.color(),
                t.material(),
                t.raycastTarget()};
    }
    void ApplyTo(engine::Text& t) const {
        t.SetText(text);
        t.SetBold(bold);
        t.SetFontSize(fontSize);
        t.SetLineSpacing(lineSpacing);
        t.SetSupportRichText(richText);
        t.SetAlignment(alignment);
        t.SetHorizontalOverflow(horizontal);
        t.SetVerticalOverflow(vertical);
        t.SetColor(color);
        t.SetMaterial(material);
        t.SetRaycastTarget(raycastTarget);
    }
};

// LocalizedText also counts as an engine::Text, so comparing the exact type stops Convert from
// replacing a widget that is already localized.
template <typename Exact>
Exact* ExactComponent(engine::GameObject* go) {
    for (auto* c : go->GetComponents<Exact>())
        if (typeid(*c) == typeid(Exact)) return c;
    return nullptr;
}

}  // namespace

void ConvertToLocalizedText::Convert() {
    auto* go = gameObject();
    auto* plain = ExactComponent<engine::Text>(go);
    if (!plain) return;
    // The copy must be complete before Destroy, because nothing may be read from the old widget
    // afterwards.
    TextSettings settings = TextSettings::Of(*plain);
    engine::GameObject::Destroy(plain);
    auto* localized = go->AddComponent<LocalizedText>();
    settings.ApplyTo(*localized);
    // Runs once the text and the other settings are in place on the new widget.
    localized->GenerateLocalizationKey();
    engine::GameObject::Destroy(this);
}

void ConvertToLocalizedText::AntiConvert() {
    auto* go = gameObject();
    auto* localized = ExactComponent<LocalizedText>(go);
    if (!localized) return;
    TextSettings settings = TextSettings::Of(*localized);
    engine::GameObject::Destroy(localized);
    settings.ApplyTo(*go->AddComponent<engine::Text>());
    engine::GameObject::Destroy(this);
}

}  // namespace Corvane::Framework::Runtime::Localization
