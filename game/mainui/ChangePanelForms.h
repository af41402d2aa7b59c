#pragma once
// How the navigation bar reaches the forms it switches: by their registered names, so that a window not
// built yet is logged by name and skipped.
#include <any>
#include <string>

namespace Halvoran::ChangePanelForms {

// False (logged with the name) when no form of that name is registered or there is no UI.
bool Open(const std::string& name, const std::any& parameter = {});
bool Close(const std::string& name);
// The shop of type Normal.
void OpenNormalShop();

}  // namespace Halvoran::ChangePanelForms
