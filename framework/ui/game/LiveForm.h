#pragma once
// A form or group held weakly by a callback, a listener or a coroutine: it is
// handed back only while it still exists and has not been destroyed, so the
// caller acts on it or drops the work.
#include <functional>
#include <memory>
#include <utility>

#include "framework/ui/UIBase.h"

namespace Halvoran {

template <class T>
std::shared_ptr<T> LiveForm(const std::weak_ptr<Corvane::Framework::Runtime::HotFix::UI::UIBase>& weak) {
    auto form = std::static_pointer_cast<T>(weak.lock());
    return form && !form->IsDestroyed() ? form : nullptr;
}

// A callback that runs the action on the form only while the form is live.
template <class T>
std::function<void()> WhileLive(std::weak_ptr<Corvane::Framework::Runtime::HotFix::UI::UIBase> weak,
                                std::function<void(T&)> action) {
    return [weak = std::move(weak), action = std::move(action)] {
        if (auto form = LiveForm<T>(weak)) action(*form);
    };
}

}  // namespace Halvoran
