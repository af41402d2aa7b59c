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
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/LayoutRebuilder.h"
#include "framework/ui/game/EventListener.h"
#include "framework/ui/game/HtmlColor.h"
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
    isDestroyed_ = std::make_shared<bool>(false);
    UiRoutines::WatchDestroyed(isDestroyed_, EngineObject());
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
    SetSprite(button->gameObject()->GetComponent<engine::Image>(), std::move(sprite));
}

void UIFormRoot::SetAlpha(engine::Graphic* graphic, float alpha) {
    if (IsDestroyed() || !graphic) return;
    graphic->SetAlpha(alpha);
}

void UIFormRoot::SetSpriteAlpha(engine::Image* image, float alpha) {
    if (image) image->SetAlpha(alpha);
}

bool UIFormRoot::IsSameContext(engine::Transform* target, const std::string& value) const {
    engine::Text* text = target ? target->gameObject()->GetComponent<engine::Text>() : nullptr;
    return text && text->text() == value;
}

void UIFormRoot::LayoutUpdate(engine::RectTransform* rect) {
    CoroutineManager::Run(UiRoutines::RebuildAtEndOfFrame(engine::Ref<engine::RectTransform>(rect)));
}

void UIFormRoot::LayoutUpdateImmediate(engine::RectTransform* rect) {
    if (rect) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
}

engine::Color UIFormRoot::GetColorByHtmlStr(const std::string& html) const {
    return HtmlColor::Get(html);
}

bool UIFormRoot::SetColorByHtmlStr(engine::Graphic* graphic, const std::string& html) {
    engine::Color c;
    if (!HtmlColor::Parse(html, c)) return false;
    if (graphic) graphic->SetColor(c);
    return true;
}

bool UIFormRoot::IsChild(engine::GameObject* object, engine::Transform* parent) const {
    if (!object || !parent) return false;
    bool found = false;
    parent->gameObject()->Walk(false, [&](const engine::GameObject& go) {
        found = &go == object;
        return !found;
    });
    return found;
}

engine::Routine UIFormRoot::BlinkCor(engine::Transform* target, float frequency, int loopCount) {
    if (!isDestroyed_) isDestroyed_ = std::make_shared<bool>(false);
    // A form blinks until the count runs out, whether or not it is shown.
    return UiRoutines::Blink(isDestroyed_, {}, engine::Ref<engine::Transform>(target), frequency, loopCount);
}

engine::Task<> UIFormRoot::ChangeColor(engine::Text* text, engine::Color fCol, engine::Color lCor,
                                       float interval, int times) {
    return UiRoutines::TextColorSteps(engine::Ref<engine::GameObject>(EngineObject()),
                                      engine::Ref<engine::Text>(text), fCol, lCor, interval, times);
}

void UIFormRoot::OnClick(engine::GameObject* target, std::function<void(const std::any&)> callback,
                         std::any argument) {
    auto* listener = GetOrAddComponect<EventListener>(target);
    if (!listener) return;
    listener->onClick = std::move(callback);
    listener->args = std::move(argument);
}

void UIFormRoot::OnClickDown(engine::GameObject* target,
                             std::function<void(engine::PointerEventData&)> callback) {
    if (auto* listener = GetOrAddComponect<EventListener>(target))
        listener->onClickDown = std::move(callback);
}

void UIFormRoot::OnClickUp(engine::GameObject* target,
                           std::function<void(engine::PointerEventData&)> callback) {
    if (auto* listener = GetOrAddComponect<EventListener>(target)) listener->onClickUp = std::move(callback);
}

void UIFormRoot::OnDrag(engine::GameObject* target, std::function<void(engine::PointerEventData&)> callback) {
    if (auto* listener = GetOrAddComponect<EventListener>(target)) listener->onDrag = std::move(callback);
}

}  // namespace Halvoran
