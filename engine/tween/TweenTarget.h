#pragma once
// What a tween animates, seen from the tween: an identity to kill by and a
// liveness check, so that a tween whose object is gone stops without touching it.
#include <functional>
#include <memory>
#include <type_traits>

#include "engine/core/Ref.h"

namespace engine {

class TweenTarget {
public:
    TweenTarget() = default;

    // The identity of an object: its most-derived address, so a base pointer finds the same tweens.
    template <typename T>
    static const void* KeyOf(const T* target) {
        if constexpr (std::is_polymorphic_v<T>)
            return target ? dynamic_cast<const void*>(target) : nullptr;
        else
            return static_cast<const void*>(target);
    }

    // An engine object or component: gone once destroyed, even before its memory is released.
    template <typename T>
    static TweenTarget Of(T* target) {
        TweenTarget t;
        if (!target) return t;
        t.key_ = KeyOf(target);
        if constexpr (requires(T * p) {
                          p->SharedFromThisBase();
                          p->IsDestroyed();
                      }) {
            auto weak = std::weak_ptr(target->SharedFromThisBase());
            t.alive_ = [weak] {
                auto p = weak.lock();
                return p && !p->IsDestroyed();
            };
        }
        return t;
    }
    template <typename T>
    static TweenTarget Of(const Ref<T>& target) {
        return Of(target.Get());
    }
    // A shared object (a material, a model): gone when its last owner lets go.
    template <typename T>
    static TweenTarget Of(const std::weak_ptr<T>& target) {
        TweenTarget t;
        auto p = target.lock();
        if (!p) return t;
        t.key_ = KeyOf(p.get());
        t.alive_ = [target] { return !target.expired(); };
        return t;
    }
    template <typename T>
    static TweenTarget Of(const std::shared_ptr<T>& target) {
        return Of(std::weak_ptr<T>(target));
    }

    const void* key() const { return key_; }
    bool IsSet() const { return key_ != nullptr; }
    // True for no target: a free tween lives until it ends or is killed.
    bool IsAlive() const { return !alive_ || alive_(); }

private:
    const void* key_ = nullptr;
    std::function<bool()> alive_;
};

}  // namespace engine
