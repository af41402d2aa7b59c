/*
 * Gives main-layer code one static place to reach the components and send UI messages, so no
 * CoreMain object has to be kept. The launch code makes a short-lived CoreMain just to call
 * InitComponents, and what that stores outlives the object. The raw pointers do not own the
 * components.
 */
#pragma once
// The main layer's locator: the six framework components, filled once by the
// launcher from the component registry, and the bridge for UI messages posted
// by main-layer code.
#include <any>
#include <functional>
#include <string>

#include "engine/core/Signal.h"

namespace Corvane::Framework::Runtime::Ads {
// Forward declarations keep the component headers out of the files that include this one; code
// that calls through a pointer includes the component's own header.
class AdsComponent;
}
namespace Corvane::Framework::Runtime::Audio {
class AudioComponent;
}
namespace Corvane::Framework::Runtime::Splash {
class SplashComponent;
}
namespace Corvane::Framework::Runtime::Localization {
class LocalizationComponent;
}
namespace Corvane::Framework::Runtime::Save {
class SaveComponent;
}
namespace Corvane::Framework::Runtime::Setting {
class SettingComponent;
}

namespace Corvane::Framework::Runtime {

class CoreMain {
public:
    static inline ::Corvane::Framework::Runtime::Ads::AdsComponent* Ads = nullptr;
    static inline ::Corvane::Framework::Runtime::Audio::AudioComponent* Audio = nullptr;
    static inline ::Corvane::Framework::Runtime::Splash::SplashComponent* Splash = nullptr;
    static inline ::Corvane::Framework::Runtime::Localization::LocalizationComponent* Loc = nullptr;
    static inline ::Corvane::Framework::Runtime::Save::SaveComponent* Save = nullptr;
    static inline ::Corvane::Framework::Runtime::Setting::SettingComponent* Setting = nullptr;
    // Sender and listener must agree on the type inside the std::any, as any_cast needs the exact
    // one.
    static inline engine::Signal<const std::string&, const std::any&> m_SendUIMessage;

    virtual ~CoreMain() = default;
    virtual void InitComponents();

    static void RegisterSendUIMessage(std::function<void(const std::string&, const std::any&)> action);
    static void SendUIMessage(const std::string& key, const std::any& parameter);
    static void ResetForTests();
};

}  // namespace Corvane::Framework::Runtime
