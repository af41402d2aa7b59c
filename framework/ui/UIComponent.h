#pragma once
// The game layer's UI component: owner of the forms and of the UI messages
// they receive. Forms register receivers under a message key; senders post a
// key and one parameter object.
#include <any>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "framework/core/hotfix/CorvaneFrameworkHotFixComponent.h"

namespace Corvane::Framework::Runtime::HotFix::UI {

class UIComponent : public CorvaneFrameworkHotFixComponent {
public:
    using Receiver = std::function<void(const std::any&)>;

    // Receivers of one key run synchronously in registration order.
    void SendUIMessage(const std::string& key, const std::any& parameter);
    int RegisterUIMessage(const std::string& key, Receiver receiver);
    void UnregisterUIMessage(int id);

private:
    struct Entry {
        int id;
        std::string key;
        Receiver receiver;
    };
    std::vector<Entry> receivers_;
    int nextId_ = 1;
};

}  // namespace Corvane::Framework::Runtime::HotFix::UI
