#include "game/mainui/ChangePanelForms.h"

#include "engine/core/Log.h"
#include "framework/ui/FormsByName.h"
#include "game/mainui/ChangePanelHooks.h"

namespace Halvoran::ChangePanelForms {
namespace {

constexpr const char* kWho = "ChangePanel";

}  // namespace

bool Open(const std::string& name, const std::any& parameter) {
    return FormsByName::Open(kWho, name, parameter);
}

bool Close(const std::string& name) {
    return FormsByName::Close(kWho, name);
}

void OpenNormalShop() {
    if (ChangePanelHooks::openNormalShop)
        ChangePanelHooks::openNormalShop();
    else
        engine::Log::Warning("ChangePanel: the form ShopPanel is not built yet; skipped");
}

}  // namespace Halvoran::ChangePanelForms
