/*
 * Null-tolerant operations on engine objects that keep no state of their own. Colour strings go
 * through HtmlColor, while pointer callbacks are stored on an EventListener component found on, or
 * added to, the target. A callback kind has one slot there, so setting it again replaces the
 * earlier one.
 */
#include "framework/ui/game/UiHelpers.h"

#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/LayoutRebuilder.h"
#include "framework/ui/game/EventListener.h"
#include "framework/ui/game/HtmlColor.h"

namespace Halvoran {

void UiHelpers::SetSpriteAlpha(engine::Image* image, float alpha) {
    if (image) image->SetAlpha(alpha);
}

// A null target, or one without a Text component, counts as different whatever the value.
bool UiHelpers::IsSameContext(engine::Transform* target, const std::string& value) const {
    engine::Text* text = target ? target->gameObject()->GetComponent<engine::Text>() : nullptr;
    return text && text->text() == value;
}

void UiHelpers::LayoutUpdateImmediate(engine::RectTransform* rect) {
    if (rect) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
}

engine::Color UiHelpers::GetColorByHtmlStr(const std::string& html) const {
    return HtmlColor::Get(html);
}

// The result speaks for the string alone: a valid colour with a null graphic still returns true.
bool UiHelpers::SetColorByHtmlStr(engine::Graphic* graphic, const std::string& html) {
    engine::Color c;
    if (!HtmlColor::Parse(html, c)) return false;
    if (graphic) graphic->SetColor(c);
    return true;
}

bool UiHelpers::IsChild(engine::GameObject* object, engine::Transform* parent) const {
    if (!object || !parent) return false;
    bool found = false;
    // The callback overwrites found at each visited object, so it has to end the walk at the
    // match; going on would reset it to false.
    parent->gameObject()->Walk(false, [&](const engine::GameObject& go) {
        found = &go == object;
        return !found;
    });
    return found;
}

// Callback and argument are replaced together, so a second call leaves nothing of the first.
void UiHelpers::OnClick(engine::GameObject* target, std::function<void(const std::any&)> callback,
                        std::any argument) {
    auto* listener = GetOrAddComponect<EventListener>(target);
    if (!listener) return;
    listener->onClick = std::move(callback);
    listener->args = std::move(argument);
}

void UiHelpers::OnClickDown(engine::GameObject* target,
                            std::function<void(engine::PointerEventData&)> callback) {
    if (auto* listener = GetOrAddComponect<EventListener>(target))
        listener->onClickDown = std::move(callback);
}

void UiHelpers::OnClickUp(engine::GameObject* target,
                          std::function<void(engine::PointerEventData&)> callback) {
    if (auto* listener = GetOrAddComponect<EventListener>(target)) listener->onClickUp = std::move(callback);
}

void UiHelpers::OnDrag(engine::GameObject* target, std::function<void(engine::PointerEventData&)> callback) {
    if (auto* listener = GetOrAddComponect<EventListener>(target)) listener->onDrag = std::move(callback);
}

}  // namespace Halvoran
