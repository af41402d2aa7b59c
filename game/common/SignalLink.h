#pragma once
// One listener on a character's signal, removed when the link is dropped, replaced or destroyed; a link
// whose signal is already gone just forgets it.
#include <functional>
#include <memory>
#include <utility>

#include "engine/core/Signal.h"

namespace Halvoran {

class SignalLink {
public:
    SignalLink() = default;
    SignalLink(const SignalLink&) = delete;
    SignalLink& operator=(const SignalLink&) = delete;
    ~SignalLink() { Drop(); }

    template <typename... Args, typename F>
    void Connect(engine::Signal<Args...>& signal, F&& listener) {
        Drop();
        const int id = signal.AddListener(std::forward<F>(listener));
        std::weak_ptr<void> life = signal.lifetime();
        drop_ = [&signal, id, life] {
            if (!life.expired()) signal.RemoveListener(id);
        };
    }
    void Drop() {
        if (!drop_) return;
        auto drop = std::move(drop_);
        drop_ = nullptr;
        drop();
    }
    bool Connected() const { return static_cast<bool>(drop_); }

private:
    std::function<void()> drop_;
};

}  // namespace Halvoran
