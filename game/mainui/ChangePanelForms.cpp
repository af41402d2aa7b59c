/*
 * Forwards form requests to FormsByName under one shared caller name and returns its result
 * unchanged; OpenNormalShop goes through Open as well but drops that result.
 */
#include "game/mainui/ChangePanelForms.h"

#include "config/tables/ShopEnums.h"
#include "framework/ui/FormsByName.h"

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
    Open("ShopPanel", std::any(Config::ShopType::Normal));
}

}  // namespace Halvoran::ChangePanelForms
