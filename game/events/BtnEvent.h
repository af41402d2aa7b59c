#pragma once
// The main window's button of a timed event: it counts the years until the event begins, then the years
// it stays open, one game year per tick of real time (so it goes on while game time is paused). While
// open a tap shows the event as a choice; when the open time runs out it announces the end, frees its
// slot and goes away.
#include <functional>
#include <memory>

#include "engine/tasks/Routine.h"
#include "framework/ui/game/UIRoot.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace Halvoran {

class EventItemLogic;

class BtnEvent : public UIRoot {
public:
    static constexpr const char* kTemplate = "ui/BtnEvent.json";
    static constexpr const char* kCountdownKey = "[BtnEvent.0e6ddcc79b2fa523fc0bb7d0c12806e8]";
    static constexpr const char* kBegunKey = "[BtnEvent.1d6650ceff9ee4101fd73e8462e5a552]";
    static constexpr const char* kNotYetKey = "[BtnEvent.bc94422759b518d6dc3a6058cb0a2abd]";
    static constexpr const char* kEndedKey = "[BtnEvent.195358ff33278908f7f52ddd82683e27]";

    const std::shared_ptr<EventItemLogic>& Logic() const { return logic; }
    double Duration() const { return duration; }
    void SetDuration(double v) { duration = v; }
    double PreDura() const { return preDura; }
    void SetPreDura(double v) { preDura = v; }
    bool IsGone() const { return isDestroy; }

    void Init(std::shared_ptr<EventItemLogic> l, std::function<void()> removeAc);
    engine::Routine EventPreDuration();
    engine::Routine EventDuration();
    // The real seconds of one game year at the current speed.
    static float TickSeconds();

private:
    void OnTap();
    // Stops this button's countdowns and destroys it.
    void Leave();

    std::shared_ptr<EventItemLogic> logic;
    engine::Text* txtName = nullptr;
    double duration = 0;
    double preDura = 0;
    engine::Text* txtPreTime = nullptr;
    bool isDestroy = false;
    std::function<void()> RemoveAction;
    engine::Button* button = nullptr;
};

}  // namespace Halvoran
