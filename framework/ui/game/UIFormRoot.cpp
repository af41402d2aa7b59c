/*
 * Ties the destroy guard to the form's object at init, after which the setters test the flag and
 * their target before touching anything. Integer and transform overloads convert their argument
 * and pass it on to the basic text setter. The routines at the end start or return work that
 * outlasts the call, so they hand over weak references or the shared flag instead of relying on
 * the form.
 */
#include "framework/ui/game/UIFormRoot.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tasks/Delay.h"
#include "engine/tasks/Detached.h"
#include "engine/tasks/WaitDestroyed.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ui/game/UiRoutines.h"
#include "framework/utilities/CoroutineManager.h"

namespace Halvoran {
namespace {

std::string Digits(int value) {
    return std::to_string(value);
}

}  // namespace

void UIFormRoot::OnInit(const std::any& userData) {
    UIFormBase::OnInit(userData);
    // This replaces the flag, so a form that overrides this step must call it before starting
    // routines that share the flag. Until then the form counts as not destroyed.
    GuardAgainstDestroy(EngineObject());
}

void UIFormRoot::OnSortOrderChanged(int sortOrder) {
    // The base step runs first, so that the pinned order is written last and wins.
    UIFormBase::OnSortOrderChanged(sortOrder);
    if (!pinnedSortingOrder_) return;
    if (engine::Canvas* canvas = Canvas()) {
        // A nested canvas follows its parent's order unless it overrides sorting, so the number
        // below would otherwise have no effect.
        canvas->SetOverrideSorting(true);
        canvas->SetSortingOrder(*pinnedSortingOrder_);
    }
}

void UIFormRoot::SetText(engine::Text* text, const std::string& value) {
    if (IsDestroyed() || !text) return;
    text->SetText(value);
}

void UIFormRoot::SetText(engine::Text* text, int value) {
    SetText(text, Digits(value));
}

void UIFormRoot::SetText(engine::Transform* target, const std::string& value) {
    if (IsDestroyed() || !target) return;
    // An object without a text component yields null here, which the called overload skips.
    SetText(target->gameObject()->GetComponent<engine::Text>(), value);
}

void UIFormRoot::SetText(engine::Transform* target, int value) {
    SetText(target, Digits(value));
}

void UIFormRoot::SetActive(engine::GameObject* target, bool active) {
    if (IsDestroyed() || !target) return;
    target->SetActive(active);
}

void UIFormRoot::SetActive(engine::Component* target, bool active) {
    if (IsDestroyed() || !target) return;
    target->gameObject()->SetActive(active);
}

void UIFormRoot::SetSprite(engine::Image* image, std::shared_ptr<engine::Sprite> sprite) {
    if (IsDestroyed() || !image) return;
    image->SetSprite(std::move(sprite));
}

void UIFormRoot::SetSprite(engine::Button* button, std::shared_ptr<engine::Sprite> sprite) {
    if (IsDestroyed() || !button) return;
    // Changes the image on the button's own object, not one on a child; without such an image
    // nothing happens.
    SetSprite(button->gameObject()->GetComponent<engine::Image>(), std::move(sprite));
}

void UIFormRoot::SetAlpha(engine::Graphic* graphic, float alpha) {
    if (IsDestroyed() || !graphic) return;
    graphic->SetAlpha(alpha);
}

void UIFormRoot::LayoutUpdate(engine::RectTransform* rect) {
    // The rebuild happens later in the frame, when the rectangle may already be gone, hence a
    // reference instead of the bare pointer.
    CoroutineManager::Run(UiRoutines::RebuildAtEndOfFrame(engine::Ref<engine::RectTransform>(rect)));
}

engine::Routine UIFormRoot::BlinkCor(engine::Transform* target, float frequency, int loopCount) {
    // A form blinks until the count runs out, whether or not it is shown.
    return UiRoutines::Blink(DestroyedFlag(), {}, engine::Ref<engine::Transform>(target), frequency,
                             loopCount);
}

engine::Task<> UIFormRoot::ChangeColor(engine::Text* text, engine::Color fCol, engine::Color lCor,
                                       float interval, int times) {
    // This one follows the form's engine object itself rather than the destroy flag, so it does
    // not depend on the guard being set.
    return UiRoutines::TextColorSteps(engine::Ref<engine::GameObject>(EngineObject()),
                                      engine::Ref<engine::Text>(text), fCol, lCor, interval, times);
}

}  // namespace Halvoran
