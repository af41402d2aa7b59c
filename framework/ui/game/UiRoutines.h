#pragma once
// Small routines the game's form and widget bases share: a flag that turns true
// when an object is destroyed, blinking, stepped text colours and a layout
// rebuild at the end of the frame.
#include <memory>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Routine.h"
#include "engine/tasks/Task.h"

namespace engine {
class GameObject;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace Halvoran::UiRoutines {

// Set to true once `object` is destroyed; routines hold it instead of the object itself.
void WatchDestroyed(std::shared_ptr<bool> flag, engine::GameObject* object);

// Toggles the target's active flag every `frequency` seconds, `loopCount` times (-1 forever), then shows it.
// With an `owner`, it also stops (showing the target) as soon as the owner is hidden or gone.
engine::Routine Blink(std::shared_ptr<bool> destroyed, engine::Ref<engine::GameObject> owner,
                      engine::Ref<engine::Transform> target, float frequency, int loopCount);

// Tweens the text's colour between `last` and `first`, one step every `interval`, while `owner` is shown.
engine::Task<> TextColorSteps(engine::Ref<engine::GameObject> owner, engine::Ref<engine::Text> text,
                              engine::Color first, engine::Color last, float interval, int times);

engine::Routine RebuildAtEndOfFrame(engine::Ref<engine::RectTransform> rect);

}  // namespace Halvoran::UiRoutines
