/*
 * Starts the game layer in a fixed order once the framework's own launch has run. Launcher calls
 * the base launch and then starts InitAfterLauncher detached, which works through the steps held
 * in one static Steps set. InstallSteps has to come before that, since a step still empty when its
 * turn comes is only logged.
 */
#include "framework/core/CenterHotFixComponent.h"

#include "engine/core/Log.h"
#include "engine/io/PlayerPrefs.h"
#include "framework/core/hotfix/HotFixTypes.h"

namespace Halvoran {
namespace {

void Missing(const char* step) {
    engine::Log::Warning(std::string("start sequence: no ") + step + " installed");
}

}  // namespace

void CenterHotFixComponent::RegisterType() {
    using namespace Corvane::Framework::Runtime::HotFix;
    // Both names are written by hand, so renaming or moving either class means changing them here
    // too.
    HotFixTypes::Register({"Halvoran.CenterHotFixComponent",
                           "Corvane.Framework.Runtime.HotFix.CorvaneFrameworkHotFixComponent", "",
                           [] { return CorvaneFrameworkHotFixComponent::Create<CenterHotFixComponent>(); },
                           nullptr, nullptr});
}

void CenterHotFixComponent::InstallSteps(Steps steps) {
    InstalledSteps() = std::move(steps);
}

CenterHotFixComponent::Steps& CenterHotFixComponent::InstalledSteps() {
    static Steps steps;
    return steps;
}

void CenterHotFixComponent::Launcher() {
    CorvaneFrameworkHotFixComponent::Launcher();
    engine::Log::Debug("LoadCorvaneFramework Over");
    InitAfterLauncher().Forget();
}

engine::Task<> CenterHotFixComponent::InitAfterLauncher() {
    Steps& s = InstalledSteps();
    if (s.initGameManager)
        co_await s.initGameManager();
    else
        Missing("game manager start-up");
    if (s.initAchieve)
        s.initAchieve();
    else
        Missing("achievement start-up");
    // Both flags go back to 0 and are saved before BeginPage opens, so values from an earlier run
    // do not carry over.
    engine::PlayerPrefs::SetInt("HYKBInited", 0);
    engine::PlayerPrefs::SetInt("AntiAddictionPass", 0);
    engine::PlayerPrefs::Save();
    auto open = [&](const char* form) {
        if (s.openForm)
            s.openForm(form);
        else
            Missing((std::string("form opener for ") + form).c_str());
    };
    open("BeginPage");
    if (s.reportLoadingFinished)
        s.reportLoadingFinished();
    else
        Missing("analytics report");
    if (s.loadAllSaveSlots)
        s.loadAllSaveSlots();
    else
        Missing("save-slot reader");
    open("TipPanel");
    open("IOSMask");
    open("WideScreenMask");
    // A missing step was already logged above, so this second call stays silent.
    if (s.initAchieve) s.initAchieve();
}

}  // namespace Halvoran
