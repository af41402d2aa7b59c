#include "framework/ui/UIComponent.h"

#include <algorithm>

#include "framework/core/hotfix/HotFixTypes.h"

namespace Corvane::Framework::Runtime::HotFix::UI {
namespace {
const bool kRegistered = [] {
    HotFixTypes::Register({"Corvane.Framework.Runtime.HotFix.UI.UIComponent",
                           "Corvane.Framework.Runtime.HotFix.CorvaneFrameworkHotFixComponent", "",
                           [] { return CorvaneFrameworkHotFixComponent::Create<UIComponent>(); }, nullptr, nullptr});
    return true;
}();
}  // namespace

void UIComponent::SendUIMessage(const std::string& key, const std::any& parameter) {
    (void)kRegistered;
    auto snapshot = receivers_;
    for (auto& e : snapshot)
        if (e.key == key) e.receiver(parameter);
}

int UIComponent::RegisterUIMessage(const std::string& key, Receiver receiver) {
    int id = nextId_++;
    receivers_.push_back({id, key, std::move(receiver)});
    return id;
}

void UIComponent::UnregisterUIMessage(int id) {
    std::erase_if(receivers_, [id](auto& e) { return e.id == id; });
}

}  // namespace Corvane::Framework::Runtime::HotFix::UI
