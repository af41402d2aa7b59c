/*
 * Walks a fixed table of form names and opens or merely loads them through FormsByName, in table
 * order. Without a UI component it logs an error and touches no form.
 */
#include "framework/ui/game/WndMgr.h"

#include <any>
#include <string>

#include "engine/core/Log.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/ui/FormsByName.h"
#include "framework/ui/UIComponent.h"

namespace Halvoran {
namespace {

using Corvane::Framework::Runtime::HotFix::CoreHotFix;

// One table row. An empty parameter means the form is given no value.
struct Step {
    const char* form;
    bool open;  // else load
    std::any parameter;
};

}  // namespace

void WndMgr::InitMgr() {
    auto* ui = CoreHotFix::UI;
    if (!ui) {
        engine::Log::Error("WndMgr: no UI component to open the main-screen forms with");
        return;
    }
    // PracticeWnd and MissionWnd close themselves when opened with false: loaded, initialised and hidden.
    const Step steps[] = {
        {"PracticeWnd", true, std::any(false)},
        {"EnvironmentWnd", true, {}},
        {"MainWnd", true, {}},
        {"PlayerStatusWnd", true, {}},
        {"ChangePanel", true, {}},
        {"DynamicWnd", true, {}},
        {"SectWnd", false, {}},
        {"BattleWnd", false, {}},
        {"AirBag", true, {}},
        {"HangPanel", false, {}},
        {"MissionWnd", true, std::any(false)},
        {"SectFairyland", false, {}},
        {"AchieveTip", false, {}},
    };
    // Rows run strictly from top to bottom, so moving one changes when its form is requested
    // relative to the others.
    for (const Step& step : steps) {
        if (step.open)
            FormsByName::Open("WndMgr", step.form, step.parameter);
        else
            FormsByName::Load("WndMgr", step.form, step.parameter);
    }
}

}  // namespace Halvoran
