/*
 * Coroutines that outlive the call that starts them, so they keep Refs or a shared flag and check
 * these after waiting. WatchDestroyed starts a detached wait that sets the flag, and Blink reads
 * that flag before touching its target.
 */
#include "framework/ui/game/UiRoutines.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tasks/Delay.h"
#include "engine/tasks/Detached.h"
#include "engine/tasks/WaitDestroyed.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/LayoutRebuilder.h"

namespace Halvoran::UiRoutines {
namespace {

// Nothing awaits this coroutine; its own share of the flag keeps the bool valid until the write.
engine::Detached SetDestroySymbol(std::shared_ptr<bool> flag, engine::GameObject* object) {
    co_await engine::WaitDestroyed(object);
    *flag = true;
}

bool Shown(const engine::Ref<engine::GameObject>& owner) {
    engine::GameObject* go = owner.Get();
    return go && go->activeInHierarchy();
}

}  // namespace

void WatchDestroyed(std::shared_ptr<bool> flag, engine::GameObject* object) {
    SetDestroySymbol(std::move(flag), object);
}

engine::Routine Blink(std::shared_ptr<bool> destroyed, engine::Ref<engine::GameObject> owner,
                      engine::Ref<engine::Transform> target, float frequency, int loopCount) {
    // Decided once at the start: an owner empty from the beginning means none was given, while one
    // that dies later must end the blink.
    bool watchOwner = owner.Weak().lock() != nullptr;
    auto flip = [&] {
        if (*destroyed) return;
        if (engine::Transform* t = target.Get()) t->gameObject()->SetActive(!t->gameObject()->activeSelf());
    };
    auto show = [&] {
        if (*destroyed) return;
        if (engine::Transform* t = target.Get()) t->gameObject()->SetActive(true);
    };
    // With loopCount 2 and a visible target: hide, wait, show, wait, then a last flip that show()
    // overrides in the same step, so the target ends visible.
    for (int count = 0;; ++count) {
        flip();
        if (loopCount != -1 && count >= loopCount) {
            show();
            co_return;
        }
        co_yield engine::WaitForSeconds(frequency);
        if (watchOwner && !Shown(owner)) {
            show();
            co_return;
        }
    }
}

// A text destroyed on its own does not end the loop; the remaining steps just pass without a
// tween.
engine::Task<> TextColorSteps(engine::Ref<engine::GameObject> owner, engine::Ref<engine::Text> text,
                              engine::Color first, engine::Color last, float interval, int times) {
    engine::Color next = last;
    for (; times > 0; --times) {
        co_await engine::Delay(interval);
        if (!Shown(owner)) co_return;
        if (engine::Text* t = text.Get()) engine::DOColor(t, next, interval);
        next = next == last ? first : last;
    }
}

engine::Routine RebuildAtEndOfFrame(engine::Ref<engine::RectTransform> rect) {
    co_yield engine::WaitForEndOfFrame();
    if (engine::RectTransform* rt = rect.Get()) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rt);
}

}  // namespace Halvoran::UiRoutines
