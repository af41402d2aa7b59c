/*
 * Repeats a three-leg tween from a routine started on enable: Loop begins a round with Swing,
 * waits as long as the round lasts and begins the next.
 */
#include "game/items/EquipMove.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tasks/Routines.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenShortcuts.h"
#include "framework/utilities/GameSpeed.h"

namespace Halvoran {

void EquipMove::OnEnable() {
    engine::Routines::Start(this, Loop());
}

void EquipMove::OnDisable() {
    engine::Tween::Kill(transform());
}

engine::Routine EquipMove::Loop() {
    while (true) {
        Swing();
        // The legs last 0.5 + 1 + 0.5 = 2 s, so at game speed 2 the wait is 1 real second.
        co_yield engine::WaitForSecondsRealtime(2 / GameSpeed::Current());
    }
}

void EquipMove::Swing() {
    engine::Transform* t = transform();
    // A round still finishing its last frame lands where it ends before the next begins.
    engine::Tween::Kill(t, true);
    gameObject()->SetAsLastSibling();
    // The whole sequence has the transform as its target, which is how the Kill calls here and in
    // OnDisable find it.
    engine::Tween::Sequence()
        .Append(engine::DOLocalMove(t, {120, 60, 0}, 0.5f).SetEase(engine::Ease::Linear))
        .AppendCallback([this] { gameObject()->SetAsFirstSibling(); })
        .Append(engine::DOLocalMove(t, {-120, 0, 0}, 1).SetEase(engine::Ease::Linear))
        .AppendCallback([this] { gameObject()->SetAsLastSibling(); })
        .Append(engine::DOLocalMove(t, {0, 30, 0}, 0.5f).SetEase(engine::Ease::Linear))
        .SetTarget(t);
}

}  // namespace Halvoran
