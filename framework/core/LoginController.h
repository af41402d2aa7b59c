#pragma once
// The play-time limit: asks the player to quit at the next full hour. The
// confirm toast belongs to the game's screens, which install how it is shown.
#include <functional>
#include <string>

#include "engine/tasks/Task.h"
#include "framework/core/MonoSingleton.h"

namespace Halvoran {

class LoginController : public MonoSingleton<LoginController> {
public:
    // Shows a confirm toast with the text; `onConfirm` runs when the player confirms.
    using ShowConfirmTip = std::function<void(const std::string& text, std::function<void()> onConfirm)>;
    static void InstallConfirmTip(ShowConfirmTip show);

    // Starts the limit without waiting for it.
    void ExitAfterTime();
    // Minutes to wait from a local minute of the hour: 60 minus the minute.
    static int MinutesToNextHour(int minuteOfHour) { return 60 - minuteOfHour; }

private:
    engine::Task<> ExitAfterTimeRoutine();
};

// Placeholders the framework carries: no fields, no behaviour.
class VuskMgr : public MonoSingleton<VuskMgr> {};
class AuthenticationPanel : public engine::Component {};
class NewBehaviourScript : public engine::Component {
protected:
    void Start() override {}
    void Update() override {}
};

// One shared plain instance, made on first use.
class Common {
public:
    static Common* GetInstance() {
        if (!instance) instance = new Common();
        return instance;
    }

private:
    static inline Common* instance = nullptr;
};

}  // namespace Halvoran
