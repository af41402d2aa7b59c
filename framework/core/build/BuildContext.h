#pragma once
// The build tooling's model: a context of parameters passed from step to step,
// and the base of a build step that runs frame by frame.
#include <any>
#include <atomic>
#include <deque>
#include <functional>
#include <string>

#include "engine/core/Signal.h"
#include "engine/tasks/Routine.h"

namespace CorvaneBuild::Runtime {

enum class BuildMode { Local = 0, Remote = 1, Apply = 2 };

class BuildContext {
public:
    BuildMode Mode = BuildMode::Local;
    std::any CurrentPara;
    std::deque<std::any> Paras;

    void PushPara(std::any para) { Paras.push_back(std::move(para)); }
    // Moves the first parameter into CurrentPara; throws std::out_of_range when there is none.
    void PopPara();
    const std::any& GetPara() const { return CurrentPara; }
};

class BuildConfigBase {
public:
    virtual ~BuildConfigBase() = default;
    bool Enable = true;
    bool Visible = true;

    virtual std::string GetPara(const BuildContext&) { return GetPara(); }
    virtual std::string GetPara() { return ""; }
    virtual void ExecuteWhateverEnable(BuildContext&) {}
    virtual bool SyncExecute(BuildContext&) { return true; }
    virtual void AsyncExecute(BuildContext&, std::function<void(bool)> result) { result(true); }
    // The step's display name in the tooling.
    virtual std::string Label() const { return "BuildConfig"; }

    // The step as a routine the tooling runs frame by frame; `result` hears whether it succeeded.
    engine::Routine Execute(BuildContext& context, std::function<void(bool)> result);
};

class ScriptingDefineSymbolsConfig : public BuildConfigBase {
public:
    std::string Value;
    std::string Label() const override { return "ScriptingDefineSymbols"; }
};

class BuildEvent {
public:
    virtual ~BuildEvent() = default;
    engine::Signal<> Success;
    engine::Signal<> Failed;
    virtual void OnSuccess() {
        if (Success.listenerCount() > 0) Success.Invoke();
    }
    virtual void OnFailed() {
        if (Failed.listenerCount() > 0) Failed.Invoke();
    }
};

}  // namespace CorvaneBuild::Runtime
