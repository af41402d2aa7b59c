/*
 * Runs the launch of both layers and relays the per-frame and destroy events through static
 * signals. The start-up object awaits LauncherMain and then LauncherHotFix: the first fills
 * CoreMain, runs its hooks and launches the main components, the second starts the game layer,
 * runs its own hooks and launches the game components. Launcher covers both layers in a single
 * pass. Hooks must be in the static lists before the phase that reads them.
 */
#include "framework/core/CorvaneFramework.h"

#include "engine/core/Log.h"
#include "engine/tasks/EndOfFrame.h"
#include "framework/core/CoreMain.h"
#include "framework/core/CorvaneFrameworkComponent.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/core/hotfix/CorvaneFrameworkHotFixComponent.h"
#include "framework/core/hotfix/HotFixTypes.h"

namespace Corvane::Framework::Runtime {

void CorvaneFramework::Update() {
    OnUpdate.Invoke();
}

void CorvaneFramework::OnDestroy() {
    OnFrameworkDestroy.Invoke();
}

std::vector<std::string> CorvaneFramework::BuildTypeList() const {
    // The game layer always comes from the program itself: its types are the registered list.
    std::vector<std::string> names;
    for (auto& t : HotFix::HotFixTypes::All()) names.push_back(t.fullName);
    return names;
}

engine::Task<> CorvaneFramework::AwaitHooksInTurn(const std::vector<PreStartHook>& hooks) {
    // Works on a copy, so a hook that adds to or clears the static list while being awaited does
    // not upset the loop.
    auto list = hooks;
    for (auto& hook : list)
        if (hook) co_await hook();
}

engine::Task<> CorvaneFramework::LauncherMain() {
    // A local object is enough, as InitComponents writes only static fields.
    CoreMain core;
    core.InitComponents();
    co_await AwaitHooksInTurn(BeforeMainOnLauncher);
    co_await CorvaneFrameworkComponent::OnLauncher();
}

engine::Task<> CorvaneFramework::LauncherHotFix() {
    // Taken before the first wait, so types registered during that wait are not in the list.
    auto types = BuildTypeList();
    co_await engine::EndOfFrame();
    if (Mode == LauncherMode::HotFix) {
        // Downloaded code is never run: the built-in game layer starts instead.
        engine::Log::Warning("HotFix mode is not supported; starting the built-in game layer");
    }
    HotFix::CoreHotFix::StartGame(this, CoreHotFixType, types, types);
    co_await engine::EndOfFrame();
    co_await AwaitHooksInTurn(BeforeHotFixOnLauncher);
    HotFix::CorvaneFrameworkHotFixComponent::OnLauncher();
}

engine::Task<> CorvaneFramework::Launcher() {
    auto types = BuildTypeList();
    CoreMain core;
    core.InitComponents();
    HotFix::CoreHotFix::StartGame(this, CoreHotFixType, types, types);
    // The single pass awaits only the last hook's task of each list.
    if (!BeforeMainOnLauncher.empty()) {
        engine::Task<> last;
        for (auto& hook : BeforeMainOnLauncher)
            if (hook) last = hook();
        co_await last;
    }
    if (!BeforeHotFixOnLauncher.empty()) {
        engine::Task<> last;
        for (auto& hook : BeforeHotFixOnLauncher)
            if (hook) last = hook();
        co_await last;
    }
    // The game components launch before the main ones here, the reverse of LauncherMain followed
    // by LauncherHotFix.
    HotFix::CorvaneFrameworkHotFixComponent::OnLauncher();
    co_await CorvaneFrameworkComponent::OnLauncher();
}

void CorvaneFramework::ResetForTests() {
    OnUpdate.RemoveAllListeners();
    OnFrameworkDestroy.RemoveAllListeners();
    BeforeMainOnLauncher.clear();
    BeforeHotFixOnLauncher.clear();
}

}  // namespace Corvane::Framework::Runtime
