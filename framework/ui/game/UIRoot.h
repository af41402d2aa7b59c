#pragma once
// Base of the game's widgets (slots, rims, cells, tips): a component on the
// widget's own object that initialises once on its first show or hide and
// then enables or clears its content on each, with setters, blinking and
// colour animations and UI-message registration; the helpers it shares with
// forms are in UiHelpers. A widget removes its own message receivers.
#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/Routine.h"
#include "engine/tasks/RoutineHandle.h"
#include "engine/tasks/Task.h"
#include "framework/ui/MessageReceiver.h"
#include "framework/ui/game/DestroyGuard.h"
#include "framework/ui/game/UiHelpers.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class Sprite;
class Text;
}  // namespace engine

namespace Halvoran {

class UIRoot : public engine::Component, public DestroyGuard, public UiHelpers {
public:
    using MessageReceiver = Corvane::Framework::Runtime::HotFix::UI::MessageReceiver;

    bool GetInitStatus() const { return inited; }
    // The widget's guard, not the component's own destroyed state.
    using DestroyGuard::IsDestroyed;

    // Shows or hides the widget; the first call initialises it, then EnableUI or ClearUI.
    virtual void SetWndState(bool isActive);
    virtual void InitUI();
    virtual void ClearUI() {}
    virtual void EnableUI() {}
    virtual void DestroySelf();
    // A destroyed widget leaves every UI message it registered, so no later message reaches it.
    void OnDestroy() override;

    // Guarded: nothing once the widget's object is destroyed.
    void SetActive(engine::Transform* target, bool active);
    // Not guarded.
    void SetActive(engine::GameObject* target, bool active);
    void SetActive(engine::RectTransform* target, bool active);
    // An image, text or button: its object.
    void SetActive(engine::Component* target, bool active);
    void SetText(engine::Text* text, const std::string& value);
    void SetText(engine::Text* text, int value);
    void SetText(engine::Transform* target, const std::string& value);
    void SetText(engine::Transform* target, int value);
    void SetSprite(engine::Image* image, std::shared_ptr<engine::Sprite> sprite);
    void SetSprite(engine::Button* button, std::shared_ptr<engine::Sprite> sprite);
    void SetAlpha(engine::Text* text, float alpha);
    // At the end of the frame, by a routine on this widget.
    void LayoutUpdate(engine::RectTransform* rect);

    // Stops the running blink, then blinks the target by a routine on this widget.
    void BlinkAnim(engine::Transform* target, float frequency, int loopCount);
    // As the form's blink, but it also ends (target visible) once this widget's object is hidden.
    engine::Routine BlinkCor(engine::Transform* target, float frequency, int loopCount);
    // Fades the image out and in every `frequency` game seconds; a cancelled token ends it quietly.
    engine::Task<> BlinkAnim(engine::Image* image, engine::CancellationToken token, float frequency,
                             int loopCount);
    // Real-time steps.
    engine::Routine ChangeColor(engine::Image* image, engine::Color fCol, engine::Color lCor, float interval,
                                int times);
    // Game-time steps.
    engine::Task<> ChangeColor(engine::Text* text, engine::Color fCol, engine::Color lCor, float interval,
                               int times);

    void RegisterUIMessageReceiver(const std::string& key, const MessageReceiver& receiver);
    void RemoveUIMessageReceiver(const std::string& key, const MessageReceiver& receiver);
    const std::map<std::string, std::vector<MessageReceiver>>& RegisteredUIMessageReceivers() const {
        return m_RegisteredUIMessageReceivers;
    }

protected:
    bool inited = false;
    engine::RoutineHandle blinkcor;

private:
    std::map<std::string, std::vector<MessageReceiver>> m_RegisteredUIMessageReceivers;
};

}  // namespace Halvoran
