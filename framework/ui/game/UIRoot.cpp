/*
 * Shows, hides and animates a widget, and keeps its UI messages tied to its lifetime. SetWndState
 * drives the cycle: it sets the object's active flag, runs InitUI until that has marked the widget
 * initialised, then calls EnableUI or ClearUI. Blinks and colour steps run across frames, so they
 * hold engine::Ref handles and look their objects up again after a wait. Registered receivers are
 * also recorded here, which is how OnDestroy knows what to take back from the UI component.
 */
#include "framework/ui/game/UIRoot.h"

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tasks/Delay.h"
#include "engine/tasks/Detached.h"
#include "engine/tasks/OperationCanceledException.h"
#include "engine/tasks/Routines.h"
#include "engine/tasks/WaitDestroyed.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/ui/UIComponent.h"
#include "framework/ui/game/UiRoutines.h"

namespace Halvoran {
namespace {

// Tests the whole hierarchy, so a widget under a hidden parent counts as not alive although its
// own flag is on.
bool Alive(const engine::Ref<engine::GameObject>& widget) {
    engine::GameObject* go = widget.Get();
    return go && go->activeInHierarchy();
}

// Waits a full period, then fades out and in over half a period each. With frequency 1 the fade
// starts at second 1, reaches transparent at 1.5 and is opaque again at 2, when the next pass
// begins. A loopCount of -1 has no limit; 0 returns without waiting.
engine::Task<> FadeBlink(engine::Ref<engine::GameObject> widget, engine::Ref<engine::Image> image,
                         engine::CancellationToken token, float frequency, int loopCount) {
    for (int count = 0; loopCount == -1 || count < loopCount; ++count) {
        try {
            // The token interrupts only this wait. A fade already started is not awaited, so
            // nothing here stops it.
            co_await engine::Delay(frequency, token);
        } catch (const engine::OperationCanceledException&) {
            co_return;
        }
        if (!Alive(widget)) co_return;
        engine::Image* img = image.Get();
        if (!img) co_return;
        float half = frequency / 2;
        // The fade can finish after this coroutine has returned, so the callback owns copies of
        // the handle and duration and looks the image up again.
        engine::DOFade(img, 0, half).OnComplete([image, half] {
            if (engine::Image* i = image.Get()) engine::DOFade(i, 1, half);
        });
    }
}

// Waits before a tween, then swaps the colour for the next one: three times gives last, first,
// last, so an odd count ends on last and an even one on first. Zero or less does nothing.
engine::Routine ImageColorSteps(engine::Ref<engine::GameObject> widget, engine::Ref<engine::Image> image,
                                engine::Color first, engine::Color last, float interval, int times) {
    engine::Color next = last;
    for (; times > 0; --times) {
        co_yield engine::WaitForSecondsRealtime(interval);
        if (!Alive(widget)) co_return;
        if (engine::Image* i = image.Get()) engine::DOColor(i, next, interval);
        next = next == last ? first : last;
    }
}

}  // namespace

// The active flag is set before the hooks, so they see the new state; a first call with false
// therefore runs InitUI on a hidden object. Repeating the same state still calls EnableUI or
// ClearUI.
void UIRoot::SetWndState(bool isActive) {
    if (gameObject()->activeSelf() != isActive) gameObject()->SetActive(isActive);
    if (!inited) InitUI();
    if (isActive)
        EnableUI();
    else
        ClearUI();
}

// Overrides need to call this base version: it sets inited, without which SetWndState would
// initialise again, and it arms the destroy guard.
void UIRoot::InitUI() {
    inited = true;
    GuardAgainstDestroy(gameObject());
}

void UIRoot::DestroySelf() {
    if (engine::GameObject* go = gameObject(); go && !go->IsDestroyed()) engine::GameObject::Destroy(go);
}

void UIRoot::SetActive(engine::Transform* target, bool active) {
    // The guard is tested before target is touched, because a late caller may hold a pointer to a
    // child that went with the widget.
    if (IsDestroyed() || !target) return;
    target->gameObject()->SetActive(active);
}

void UIRoot::SetActive(engine::GameObject* target, bool active) {
    if (target) target->SetActive(active);
}

void UIRoot::SetActive(engine::RectTransform* target, bool active) {
    if (target) target->gameObject()->SetActive(active);
}

void UIRoot::SetActive(engine::Component* target, bool active) {
    if (target) target->gameObject()->SetActive(active);
}

void UIRoot::SetText(engine::Text* text, const std::string& value) {
    if (text) text->SetText(value);
}

void UIRoot::SetText(engine::Text* text, int value) {
    SetText(text, std::to_string(value));
}

// A target without a Text component is ignored by the null check in the overload called here.
void UIRoot::SetText(engine::Transform* target, const std::string& value) {
    if (target) SetText(target->gameObject()->GetComponent<engine::Text>(), value);
}

void UIRoot::SetText(engine::Transform* target, int value) {
    SetText(target, std::to_string(value));
}

void UIRoot::SetSprite(engine::Image* image, std::shared_ptr<engine::Sprite> sprite) {
    if (image) image->SetSprite(std::move(sprite));
}

void UIRoot::SetSprite(engine::Button* button, std::shared_ptr<engine::Sprite> sprite) {
    if (button) SetSprite(button->gameObject()->GetComponent<engine::Image>(), std::move(sprite));
}

void UIRoot::SetAlpha(engine::Text* text, float alpha) {
    if (text) text->SetAlpha(alpha);
}

// The rebuild happens later, so the rect is passed as a Ref in case it is destroyed before the
// frame ends.
void UIRoot::LayoutUpdate(engine::RectTransform* rect) {
    engine::Routines::Start(this, UiRoutines::RebuildAtEndOfFrame(engine::Ref<engine::RectTransform>(rect)));
}

// The widget has a single blink handle, so blinking a second target also ends the first one's
// blink.
void UIRoot::BlinkAnim(engine::Transform* target, float frequency, int loopCount) {
    if (blinkcor.IsValid()) engine::Routines::Stop(blinkcor);
    blinkcor = engine::Routines::Start(this, BlinkCor(target, frequency, loopCount));
}

// Hands over the shared destroyed flag and Refs instead of this, so the routine can find the
// widget gone without touching it.
engine::Routine UIRoot::BlinkCor(engine::Transform* target, float frequency, int loopCount) {
    return UiRoutines::Blink(DestroyedFlag(), engine::Ref<engine::GameObject>(gameObject()),
                             engine::Ref<engine::Transform>(target), frequency, loopCount);
}

engine::Task<> UIRoot::BlinkAnim(engine::Image* image, engine::CancellationToken token, float frequency,
                                 int loopCount) {
    return FadeBlink(engine::Ref<engine::GameObject>(gameObject()), engine::Ref<engine::Image>(image),
                     std::move(token), frequency, loopCount);
}

engine::Routine UIRoot::ChangeColor(engine::Image* image, engine::Color fCol, engine::Color lCor,
                                    float interval, int times) {
    return ImageColorSteps(engine::Ref<engine::GameObject>(gameObject()), engine::Ref<engine::Image>(image),
                           fCol, lCor, interval, times);
}

// Unlike the image version this is a task, not a routine to start with Routines::Start.
engine::Task<> UIRoot::ChangeColor(engine::Text* text, engine::Color fCol, engine::Color lCor, float interval,
                                   int times) {
    return UiRoutines::TextColorSteps(engine::Ref<engine::GameObject>(gameObject()),
                                      engine::Ref<engine::Text>(text), fCol, lCor, interval, times);
}

void UIRoot::OnDestroy() {
    // The records move to a local first, so a removal that reaches back into this widget cannot
    // change the map being walked. The clear is needed because a moved-from map has no guaranteed
    // content.
    const auto registered = std::move(m_RegisteredUIMessageReceivers);
    m_RegisteredUIMessageReceivers.clear();
    if (auto* ui = Corvane::Framework::Runtime::HotFix::CoreHotFix::UI)
        for (const auto& [key, receivers] : registered)
            for (const MessageReceiver& receiver : receivers) ui->RemoveUIMessageReceiver(key, receiver);
}

void UIRoot::RegisterUIMessageReceiver(const std::string& key, const MessageReceiver& receiver) {
    if (auto* ui = Corvane::Framework::Runtime::HotFix::CoreHotFix::UI)
        ui->RegisterUIMessageReceiver(key, receiver);
    else
        engine::Log::Error("UIRoot: no UI component to register the UI message \"" + key + "\" with");
    // Recorded even when no UI component took it, and once per call, so registering the same
    // receiver twice leaves two records.
    m_RegisteredUIMessageReceivers[key].push_back(receiver);
}

void UIRoot::RemoveUIMessageReceiver(const std::string& key, const MessageReceiver& receiver) {
    if (auto* ui = Corvane::Framework::Runtime::HotFix::CoreHotFix::UI)
        ui->RemoveUIMessageReceiver(key, receiver);
    // Drops only the first matching record and returns at once, as erase invalidates the iterator.
    // The key stays in the map even when its list becomes empty.
    auto it = m_RegisteredUIMessageReceivers.find(key);
    if (it == m_RegisteredUIMessageReceivers.end()) return;
    for (auto r = it->second.begin(); r != it->second.end(); ++r)
        if (*r == receiver) {
            it->second.erase(r);
            return;
        }
}

}  // namespace Halvoran
