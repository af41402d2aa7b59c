#include "debug/DebugFeature.h"

#include <string>
#include <utility>

#include "debug/DebugHelp.h"
#include "framework/core/CenterHotFixComponent.h"

namespace Halvoran::Debug {

void RegisterAll() {
    DebugHelp::RegisterType();
    // The panel opens after the start's last framework form, so its toggle lies over the title page and
    // every form after it; no screen of the game opens it.
    CenterHotFixComponent::Steps& steps = CenterHotFixComponent::InstalledSteps();
    auto open = steps.openForm;
    if (!open) return;
    steps.openForm = [open = std::move(open)](const std::string& name) {
        open(name);
        if (name == "WideScreenMask") open("DebugHelp");
    };
}

}  // namespace Halvoran::Debug
