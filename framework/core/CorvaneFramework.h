#pragma once
// The engine component that drives both layers: it fills CoreMain, launches
// the main components, and starts the game layer from the built-in type list.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Signal.h"
#include "engine/tasks/Task.h"

namespace Corvane::Framework::Runtime {

enum class LauncherMode { Editor = 0, HotFix = 1 };

class CorvaneFramework : public engine::Component {
public:
    using PreStartHook = std::function<engine::Task<>()>;

    // Full name of the core class the game layer is started with.
    std::string CoreHotFixType = "Corvane.Framework.Runtime.HotFix.CoreHotFix";
    LauncherMode Mode = LauncherMode::Editor;
    // With the built-in type list there are no assemblies to choose between; kept for the start object's
    // settings.
    bool AutoRegisterAssembly = true;
    std::vector<std::string> RegisterAssemblyList;

    static inline engine::Signal<> OnUpdate;
    static inline engine::Signal<> OnFrameworkDestroy;
    static inline std::vector<PreStartHook> BeforeMainOnLauncher;
    static inline std::vector<PreStartHook> BeforeHotFixOnLauncher;

    engine::Task<> LauncherMain();
    engine::Task<> LauncherHotFix();
    engine::Task<> Launcher();

    static void ResetForTests();

protected:
    void Update() override;
    void OnDestroy() override;

private:
    std::vector<std::string> BuildTypeList() const;
    static engine::Task<> AwaitHooksInTurn(const std::vector<PreStartHook>& hooks);
};

}  // namespace Corvane::Framework::Runtime
