/*
 * Fills the static component pointers from the component registry and passes UI messages to
 * whoever listens. InitComponents has to run after the components have woken, because it copies
 * the pointers once and does not follow later registrations. A message reaches the listeners
 * present at that moment; without one it is dropped, not queued.
 */
#include "framework/core/CoreMain.h"

#include "framework/ads/AdsComponent.h"
#include "framework/audio/AudioComponent.h"
#include "framework/core/CorvaneFrameworkComponent.h"
#include "framework/localization/LocalizationComponent.h"
#include "framework/save/SaveComponent.h"
#include "framework/setting/SettingComponent.h"
#include "framework/splash/SplashComponent.h"

namespace Corvane::Framework::Runtime {

// A component type that is not registered leaves its pointer null, so callers test for null, as
// Launcher does with Loc.
void CoreMain::InitComponents() {
    Ads =
        CorvaneFrameworkComponent::GetFrameworkComponent<::Corvane::Framework::Runtime::Ads::AdsComponent>();
    Audio = CorvaneFrameworkComponent::GetFrameworkComponent<
        ::Corvane::Framework::Runtime::Audio::AudioComponent>();
    Splash = CorvaneFrameworkComponent::GetFrameworkComponent<
        ::Corvane::Framework::Runtime::Splash::SplashComponent>();
    Loc = CorvaneFrameworkComponent::GetFrameworkComponent<
        ::Corvane::Framework::Runtime::Localization::LocalizationComponent>();
    Save = CorvaneFrameworkComponent::GetFrameworkComponent<
        ::Corvane::Framework::Runtime::Save::SaveComponent>();
    Setting = CorvaneFrameworkComponent::GetFrameworkComponent<
        ::Corvane::Framework::Runtime::Setting::SettingComponent>();
}

void CoreMain::RegisterSendUIMessage(std::function<void(const std::string&, const std::any&)> action) {
    // An empty function is dropped here, since invoking one would throw std::bad_function_call.
    if (action) m_SendUIMessage.AddListener(std::move(action));
}

void CoreMain::SendUIMessage(const std::string& key, const std::any& parameter) {
    if (m_SendUIMessage.listenerCount() > 0) m_SendUIMessage.Invoke(key, parameter);
}

void CoreMain::ResetForTests() {
    Ads = nullptr;
    Audio = nullptr;
    Splash = nullptr;
    Loc = nullptr;
    Save = nullptr;
    Setting = nullptr;
    m_SendUIMessage.RemoveAllListeners();
}

}  // namespace Corvane::Framework::Runtime
