/*
 * Ties the widget to the localization component for its lifetime: Awake registers it and starts
 * the first sprite load, and OnDestroy undoes both. load_ holds the newest load, and each
 * completion callback carries the load it replaces, so the old handle is released only once the
 * new one has finished.
 */
#include "framework/localization/LocalizedImage.h"

#include "engine/app/Application.h"
#include "engine/content/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/graphics/Sprite.h"
#include "framework/localization/LocalizationComponent.h"
#include "framework/localization/LocalizedKeyPath.h"

namespace Corvane::Framework::Runtime::Localization {

void LocalizedImage::Awake() {
    engine::Image::Awake();
    m_OriginalImageData = ImageData{Language::Unspecified, color()};
    if (!engine::Application::isPlaying()) return;
    auto* loc = CorvaneFrameworkComponent::GetFrameworkComponent<LocalizationComponent>();
    if (!loc) {
        engine::Log::Error("LocalizedImage " + gameObject()->GetPath() +
                           ": no localization component is registered");
        return;
    }
    loc->RegisterLocalizedCom(this);
    registered_ = true;
    DoLocalize();
}

void LocalizedImage::OnDestroy() {
    // The component keeps a raw pointer to this widget, so it must be taken off the list before
    // the widget goes. The component is looked up again and may be gone by now.
    if (registered_)
        if (auto* loc = CorvaneFrameworkComponent::GetFrameworkComponent<LocalizationComponent>())
            loc->RemoveLocalizedCom(this);
    registered_ = false;
    ReleaseLoad();
    engine::Image::OnDestroy();
}

void LocalizedImage::ReleaseLoad() {
    if (load_.IsValid()) load_.Release();
    load_ = {};
}

void LocalizedImage::DoLocalize() {
    if (!EnableImage) return;
    auto* loc = CorvaneFrameworkComponent::GetFrameworkComponent<LocalizationComponent>();
    if (!loc) return;
    // The previous picture stays held until the new one replaces it.
    SpriteLoad previous = load_;
    load_ = engine::Content::LoadAssetAsync<engine::Sprite>(loc->GS(LocalizationKey));
    // The load can finish after the widget is destroyed, so the callback goes through a Ref and
    // checks it for null.
    engine::Ref<LocalizedImage> self(this);
    load_.OnCompleted([self, previous](const SpriteLoad& done) mutable {
        LocalizedImage* image = self.Get();
        // After two quick language changes load_ is already the second load, so the first one's
        // late result is not shown.
        if (image && image->load_ == done) image->SetSprite(done.Result());
        if (previous.IsValid()) previous.Release();
    });
}

std::string LocalizedImage::GetPath(const engine::Transform* transform) {
    return LocalizedKeyPath::GetPath(transform);
}

void LocalizedImage::GenerateLocalizationKey() {
    LocalizationKey = LocalizedKeyPath::KeyOf(gameObject());
}

}  // namespace Corvane::Framework::Runtime::Localization
