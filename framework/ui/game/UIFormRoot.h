#pragma once
// Base of the game's forms. It adds a destroy guard, so that late callbacks
// (timers, tweens, UI messages) reaching a form whose object is gone do
// nothing, and small guarded setters and helpers for texts, sprites, colours,
// visibility, layout and pointer callbacks.
#include <any>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/tasks/Routine.h"
#include "engine/tasks/Task.h"
#include "framework/ui/UIFormBase.h"

namespace engine {
class Button;
class Graphic;
class Image;
class PointerEventData;
class RectTransform;
class Sprite;
class Text;
}  // namespace engine

namespace Halvoran {

class UIFormRoot : public Corvane::Framework::Runtime::HotFix::UI::UIFormBase {
public:
    // The base step, then the destroy guard on the form's object.
    void OnInit(const std::any& userData) override;
    bool IsDestroyed() const { return isDestroyed_ && *isDestroyed_; }

    // Guarded: nothing happens once the form's object is destroyed.
    void SetText(engine::Text* text, const std::string& value);
    void SetText(engine::Text* text, int value);
    void SetText(engine::Transform* target, const std::string& value);
    void SetText(engine::Transform* target, int value);
    using UIFormBase::SetActive;
    void SetActive(engine::GameObject* target, bool active);
    // A transform, rect transform, image, text or button: its object.
    void SetActive(engine::Component* target, bool active);
    void SetSprite(engine::Image* image, std::shared_ptr<engine::Sprite> sprite);
    void SetSprite(engine::Button* button, std::shared_ptr<engine::Sprite> sprite);
    // An image or a text: keeps the colour, sets its alpha.
    void SetAlpha(engine::Graphic* graphic, float alpha);

    // Not guarded.
    void SetSpriteAlpha(engine::Image* image, float alpha);
    bool IsSameContext(engine::Transform* target, const std::string& value) const;
    // Rebuilds the rectangle's layout at the end of the current frame.
    void LayoutUpdate(engine::RectTransform* rect);
    void LayoutUpdateImmediate(engine::RectTransform* rect);
    engine::Color GetColorByHtmlStr(const std::string& html) const;
    // An image or a text; false (logged) and no change when the string is no colour.
    bool SetColorByHtmlStr(engine::Graphic* graphic, const std::string& html);
    // The object is the transform's own or one of its active descendants.
    bool IsChild(engine::GameObject* object, engine::Transform* parent) const;
    // Flips the target loopCount + 1 times, `frequency` seconds apart, ending visible; -1 blinks until
    // stopped.
    engine::Routine BlinkCor(engine::Transform* target, float frequency, int loopCount);
    // Tweens the text's colour back and forth between the two colours, `times` steps of `interval` seconds.
    engine::Task<> ChangeColor(engine::Text* text, engine::Color fCol, engine::Color lCor, float interval,
                               int times);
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

private:
    // Shared with the guard's wait, which may outlive the form object.
    std::shared_ptr<bool> isDestroyed_;
};

}  // namespace Halvoran
