#pragma once
// An image widget whose sprite is the content address its key looks up in the
// dictionary; it loads that sprite again whenever the language changes.
#include <memory>
#include <string>
#include <vector>

#include "engine/content/AsyncOperationHandle.h"
#include "engine/core/Math.h"
#include "engine/ui/Image.h"
#include "framework/localization/ILocalizedCom.h"
#include "framework/localization/Language.h"

namespace engine {
class Sprite;
class Transform;
}  // namespace engine

namespace Corvane::Framework::Runtime::Localization {

class LocalizedImage : public engine::Image, public ILocalizedCom {
public:
    struct ImageData {
        Localization::Language Language = Localization::Language::Unspecified;
        engine::Color Color = engine::Color::White();
    };

    bool EnableImage = true;
    std::string LocalizationKey;
    Language m_SelectDisplayLanguage = Language::Unspecified;
    ImageData m_OriginalImageData;
    // Kept for authoring; the running game does not apply them.
    std::vector<ImageData> LocalizationData;

    bool EnableLocalization() const override { return EnableImage; }
    std::string GetLocalizationKey() const override { return LocalizationKey; }
    std::string GetContent() const override { return {}; }
    void DoLocalize() override;

    static std::string GetPath(const engine::Transform* transform);
    void GenerateLocalizationKey();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    using SpriteLoad = engine::AsyncOperationHandle<std::shared_ptr<engine::Sprite>>;
    void ReleaseLoad();

    bool registered_ = false;
    SpriteLoad load_;
};

}  // namespace Corvane::Framework::Runtime::Localization
