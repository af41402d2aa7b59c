#pragma once
// What the game's forms (UIFormRoot) and widgets (UIRoot) share that needs nothing of its owner: text and
// child checks, layout, colours and pointer callbacks. None of it is guarded against a destroyed owner.
#include <any>
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine {
class Graphic;
class Image;
class PointerEventData;
class RectTransform;
class Transform;
}  // namespace engine

namespace Halvoran {

class UiHelpers {
public:
    void SetSpriteAlpha(engine::Image* image, float alpha);
    bool IsSameContext(engine::Transform* target, const std::string& value) const;
    void LayoutUpdateImmediate(engine::RectTransform* rect);
    engine::Color GetColorByHtmlStr(const std::string& html) const;
    // An image or a text; false (logged) and no change when the string is no colour.
    bool SetColorByHtmlStr(engine::Graphic* graphic, const std::string& html);
    // The object is the transform's own or one of its active descendants.
    bool IsChild(engine::GameObject* object, engine::Transform* parent) const;

    // The target's event listener (added when missing) takes the callback.
    void OnClick(engine::GameObject* target, std::function<void(const std::any&)> callback,
                 std::any argument);
    void OnClickDown(engine::GameObject* target, std::function<void(engine::PointerEventData&)> callback);
    void OnClickUp(engine::GameObject* target, std::function<void(engine::PointerEventData&)> callback);
    void OnDrag(engine::GameObject* target, std::function<void(engine::PointerEventData&)> callback);
    template <typename T>
    T* GetOrAddComponect(engine::GameObject* target) {
        if (!target) return nullptr;
        if (T* found = target->GetComponent<T>()) return found;
        return target->AddComponent<T>();
    }
};

}  // namespace Halvoran
