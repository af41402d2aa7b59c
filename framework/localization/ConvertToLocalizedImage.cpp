/*
 * Swaps an object's image widget between the plain and the localized class. Both directions follow
 * the same order: find the widget, copy its settings, destroy it, add the other kind, apply the
 * copy, then remove this component. If the wanted widget is not there, nothing changes and this
 * component stays.
 */
#include "framework/localization/ConvertToLocalizedImage.h"

#include <memory>
#include <typeinfo>

#include "engine/core/GameObject.h"
#include "framework/localization/LocalizedImage.h"

namespace Corvane::Framework::Runtime::Localization {
namespace {

// A LocalizedImage is also an engine::Image, so the exact type is compared; otherwise Convert
// could take an already localized widget for a plain one.
template <typename Exact>
Exact* ExactComponent(engine::GameObject* go) {
    for (auto* c : go->GetComponents<Exact>())
        if (typeid(*c) == typeid(Exact)) return c;
    return nullptr;
}

// The settings read before the old widget goes; type and aspect travel only towards the localized one.
struct ImageSettings {
    // Shared ownership keeps the sprite and material alive after the widget they came from is
    // destroyed.
    std::shared_ptr<engine::Sprite> sprite;
    engine::Color color;
    std::shared_ptr<engine::Material> material;
    bool raycastTarget = true;
    engine::Image::Type type = engine::Image::Type::Simple;
    bool preserveAspect = false;

    // The values must follow the order of the members; swapping the two bools would still compile.
    static ImageSettings Of(const engine::Image& i) {
        return {i.sprite(), i.color(), i.material(), i.raycastTarget(), i.type(), i.preserveAspect()};
    }
    void ApplyCommon(engine::Image& i) const {
        i.SetSprite(sprite);
        i.SetColor(color);
        i.SetMaterial(material);
        i.SetRaycastTarget(raycastTarget);
    }
};

}  // namespace

void ConvertToLocalizedImage::Convert() {
    auto* go = gameObject();
    auto* plain = ExactComponent<engine::Image>(go);
    if (!plain) return;
    ImageSettings settings = ImageSettings::Of(*plain);
    engine::GameObject::Destroy(plain);
    auto* localized = go->AddComponent<LocalizedImage>();
    settings.ApplyCommon(*localized);
    localized->SetType(settings.type);
    localized->SetPreserveAspect(settings.preserveAspect);
    localized->GenerateLocalizationKey();
    // Comes after the sprite has been set, here and in AntiConvert.
    localized->SetNativeSize();
    engine::GameObject::Destroy(this);
}

void ConvertToLocalizedImage::AntiConvert() {
    auto* go = gameObject();
    auto* localized = ExactComponent<LocalizedImage>(go);
    if (!localized) return;
    ImageSettings settings = ImageSettings::Of(*localized);
    engine::GameObject::Destroy(localized);
    auto* plain = go->AddComponent<engine::Image>();
    settings.ApplyCommon(*plain);
    plain->SetNativeSize();
    engine::GameObject::Destroy(this);
}

}  // namespace Corvane::Framework::Runtime::Localization
