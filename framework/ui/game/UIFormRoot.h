#pragma once
// Base of the game's forms. It adds a destroy guard, so that late callbacks
// (timers, tweens, UI messages) reaching a form whose object is gone do
// nothing, and small guarded setters for texts, sprites, colours and
// visibility; the helpers it shares with widgets are in UiHelpers.
#include <any>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "engine/tasks/Routine.h"
#include "engine/tasks/Task.h"
#include "framework/ui/UIFormBase.h"
#include "framework/ui/game/DestroyGuard.h"
#include "framework/ui/game/UiHelpers.h"

namespace engine {
class Button;
class Graphic;
class Image;
class RectTransform;
class Sprite;
class Text;
}  // namespace engine

namespace Halvoran {

class UIFormRoot : public Corvane::Framework::Runtime::HotFix::UI::UIFormBase,
                   public DestroyGuard,
                   public UiHelpers {
public:
    // The base step, then the destroy guard on the form's object.
    void OnInit(const std::any& userData) override;
    // A pinned form puts its canvas back at its own order whatever place it is sorted to.
    void OnSortOrderChanged(int sortOrder) override;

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

    // Not guarded from here on.
    // Rebuilds the rectangle's layout at the end of the current frame.
    void LayoutUpdate(engine::RectTransform* rect);
    // Flips the target loopCount + 1 times, `frequency` seconds apart, ending visible; -1 blinks until
    // stopped.
    engine::Routine BlinkCor(engine::Transform* target, float frequency, int loopCount);
    // Tweens the text's colour back and forth between the two colours, `times` steps of `interval` seconds.
    engine::Task<> ChangeColor(engine::Text* text, engine::Color fCol, engine::Color lCor, float interval,
                               int times);

protected:
    // From OnInit: the form's canvas always sorts at `order`, above or below the others by that alone.
    void PinSortingOrder(int order) { pinnedSortingOrder_ = order; }

private:
    std::optional<int> pinnedSortingOrder_;
};

}  // namespace Halvoran
