#include "framework/ui/game/WndMgr.h"

#include <any>
#include <string>

#include "engine/core/Log.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/ui/UIComponent.h"
#include "framework/ui/UIFormType.h"

namespace Halvoran {
namespace {

using Corvane::Framework::Runtime::HotFix::CoreHotFix;
using Corvane::Framework::Runtime::HotFix::UI::OpenMode;
using Corvane::Framework::Runtime::HotFix::UI::UIFormType;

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
    for (const Step& step : steps) {
        const UIFormType* type = UIFormType::Find(step.form);
        if (!type) {
            engine::Log::Warning(std::string("WndMgr: the form ") + step.form + " is not built yet; skipped");
            continue;
        }
        if (step.open)
            ui->Open(*type, OpenMode::Cover, step.parameter);
        else
            ui->Load(*type, step.parameter);
    }
}

}  // namespace Halvoran
