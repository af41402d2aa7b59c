#pragma once
// The game's central game-layer component: its launch carries the started
// framework to the title page. The steps belong to the game layer above the
// framework, which installs them; a step nobody installed is logged and skipped.
#include <functional>
#include <string>

#include "engine/tasks/Task.h"
#include "framework/core/hotfix/CorvaneFrameworkHotFixComponent.h"

namespace Halvoran {

class CenterHotFixComponent : public Corvane::Framework::Runtime::HotFix::CorvaneFrameworkHotFixComponent {
public:
    struct Steps {
        std::function<engine::Task<>()> initGameManager;   // GameMgr.InitAfterCorvaneFramework
        std::function<void()> initAchieve;                 // GeneralInfoLogic.InitAchieve
        std::function<void(const std::string&)> openForm;  // open a form by name in Cover mode
        std::function<void()> reportLoadingFinished;       // GameMgr.EventLogByEventType(LoadingFi)
        std::function<void()> loadAllSaveSlots;            // ProfileMgr.LoadAllPlayerLogic
    };
    // Puts the class on the game layer's type list.
    static void RegisterType();
    static void InstallSteps(Steps steps);
    static Steps& InstalledSteps();

    void Launcher() override;
    engine::Task<> InitAfterLauncher();
};

}  // namespace Halvoran
