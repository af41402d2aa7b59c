#include "game/mainui/ChangePanelForms.h"

#include "engine/core/Log.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/ui/UIComponent.h"
#include "framework/ui/UIFormType.h"
#include "game/mainui/ChangePanelHooks.h"

namespace Halvoran::ChangePanelForms {
namespace {

using Corvane::Framework::Runtime::HotFix::CoreHotFix;
using Corvane::Framework::Runtime::HotFix::UI::OpenMode;
using Corvane::Framework::Runtime::HotFix::UI::UIFormType;

const UIFormType* Find(const std::string& name) {
    if (!CoreHotFix::UI) {
        engine::Log::Error("ChangePanel: no UI to reach the form " + name);
        return nullptr;
    }
    const UIFormType* type = UIFormType::Find(name);
    if (!type) engine::Log::Warning("ChangePanel: the form " + name + " is not built yet; skipped");
    return type;
}

}  // namespace

bool Open(const std::string& name, const std::any& parameter) {
    const UIFormType* type = Find(name);
    if (!type) return false;
    CoreHotFix::UI->Open(*type, OpenMode::Cover, parameter);
    return true;
}

bool Close(const std::string& name) {
    const UIFormType* type = Find(name);
    if (!type) return false;
    CoreHotFix::UI->Close(type->type);
    return true;
}

void OpenNormalShop() {
    if (ChangePanelHooks::openNormalShop)
        ChangePanelHooks::openNormalShop();
    else
        engine::Log::Warning("ChangePanel: the form ShopPanel is not built yet; skipped");
}

}  // namespace Halvoran::ChangePanelForms
