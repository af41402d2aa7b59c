/*
 * Waits for the next full hour and then asks the player to quit through a toast the game's screens
 * install. Quitting happens only in the confirm callback.
 */
#include "framework/core/LoginController.h"

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/tasks/Delay.h"
#include "engine/time/DateTime.h"
#include "framework/core/CoreMain.h"
#include "framework/localization/LocalizationComponent.h"

namespace Halvoran {
namespace {
LoginController::ShowConfirmTip& ConfirmTip() {
    static LoginController::ShowConfirmTip show;
    return show;
}
}  // namespace

void LoginController::InstallConfirmTip(ShowConfirmTip show) {
    ConfirmTip() = std::move(show);
}

void LoginController::ExitAfterTime() {
    ExitAfterTimeRoutine().Forget();
}

engine::Task<> LoginController::ExitAfterTimeRoutine() {
    // At minute 45 this gives 15, a wait of 900 seconds; at minute 0 it gives 60, a full hour.
    int minutes = MinutesToNextHour(engine::DateTime::Now().Minute());
    co_await engine::Delay(minutes * 60.0);
    std::string key = "[LoginController.970a02778a997034657bcefc89084d01]";
    auto* loc = Corvane::Framework::Runtime::CoreMain::Loc;
    std::string text = loc ? loc->GS(key) : key;
    // Checked after the wait, so a toast installed in the meantime still counts.
    if (!ConfirmTip()) {
        engine::Log::Error("LoginController: no confirm toast installed");
        co_return;
    }
    ConfirmTip()(text, [] { engine::Application::Quit(); });
}

}  // namespace Halvoran
