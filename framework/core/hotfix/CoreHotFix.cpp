/*
 * Starts the game layer from lists of type names. StartGame looks each name up in HotFixTypes and
 * creates those whose base is the game-layer component, with a configuration where one is found.
 * It then runs the core type's entry, which for CoreHotFix calls InitComponents to fetch the UI
 * component and connect CoreMain's UI messages to it. The core must come last, because that lookup
 * finds only components already registered.
 */
#include "framework/core/hotfix/CoreHotFix.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "framework/core/ComponentConfig.h"
#include "framework/core/CoreMain.h"
#include "framework/core/hotfix/CorvaneFrameworkHotFixComponent.h"
#include "framework/core/hotfix/HotFixTypes.h"
#include "framework/ui/UIComponent.h"

namespace Corvane::Framework::Runtime::HotFix {
namespace {

// "Corvane.Framework.Runtime.HotFix.CoreHotFix" becomes "CoreHotFix"; a name without a dot is
// returned whole.
std::string ShortName(const std::string& fullName) {
    auto dot = fullName.rfind('.');
    return dot == std::string::npos ? fullName : fullName.substr(dot + 1);
}

// The core class registers itself like the game-layer classes, so StartGame can find it by name.
const bool kCoreRegistered = [] {
    HotFixTypes::Register(
        {"Corvane.Framework.Runtime.HotFix.CoreHotFix", "System.Object", "", nullptr, nullptr, [] {
             // A temporary object is enough here, since InitComponents keeps its result in the
             // static UI pointer.
             CoreHotFix core;
             core.InitComponents();
         }});
    return true;
}();

}  // namespace

void CoreHotFix::StartGame(CorvaneFramework*, const std::string& coreType, const std::vector<std::string>&,
                           const std::vector<std::string>& hotfixTypes) {
    (void)kCoreRegistered;
    engine::Log::Debug("StartGame");
    // Looked up before the loop so that the core type is found even when the list does not name
    // it.
    const HotFixTypeInfo* core = HotFixTypes::Find(coreType);
    for (const auto& name : hotfixTypes) {
        const HotFixTypeInfo* type = HotFixTypes::Find(name);
        // Names without a registration are skipped silently; only a missing core type is an error.
        if (!type) continue;
        if (type->baseFullName.find(".CorvaneFrameworkHotFixComponent") != std::string::npos) {
            ComponentConfig* config = nullptr;
            if (!type->configTypeName.empty()) {
                engine::Log::Debug("找到ComponentConfig特性，获取配置" + type->configTypeName);
                config = ComponentConfig::GetComponentConfig(type->configTypeName);
            }
            // Both the configuration and a constructor taking it are needed; lacking either, the
            // parameterless one is used, and its absence ends the start with an exception.
            if (config && type->createWithConfig) {
                engine::Log::Debug("创建带参组件" + type->fullName);
                type->createWithConfig(*config);
            } else {
                engine::Log::Debug("创建无参组件" + type->fullName);
                if (!type->createWithoutArgs)
                    throw std::runtime_error("No parameterless constructor defined for type '" +
                                             type->fullName + "'.");
                type->createWithoutArgs();
            }
        }
        if (type->fullName == coreType) core = type;
    }
    engine::Log::Debug(ShortName(coreType));
    if (!core || !core->createCoreAndInit)
        throw std::runtime_error("core type '" + coreType + "' is not registered");
    core->createCoreAndInit();
}

void CoreHotFix::InitComponents() {
    using ::Corvane::Framework::Runtime::HotFix::UI::UIComponent;
    CoreHotFix::UI = CorvaneFrameworkHotFixComponent::GetFrameworkComponent<UIComponent>();
    // Without a UI component no sender is registered.
    if (auto* ui = CoreHotFix::UI)
        CoreMain::RegisterSendUIMessage(
            [ui](const std::string& key, const std::any& parameter) { ui->SendUIMessage(key, parameter); });
}

}  // namespace Corvane::Framework::Runtime::HotFix
