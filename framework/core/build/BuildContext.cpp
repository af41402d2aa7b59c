/*
 * Runs one build step as a coroutine: take a parameter, do the synchronous part, start the
 * asynchronous part, then yield until its callback arrives. The step succeeds only if both parts
 * do, yet a false from SyncExecute does not stop AsyncExecute from running. An AsyncExecute
 * override must call its callback eventually, or the routine keeps yielding.
 */
#include "framework/core/build/BuildContext.h"

#include <memory>
#include <stdexcept>

#include "engine/core/Log.h"
#include "framework/utilities/RuntimeUtilities/Text.h"

namespace CorvaneBuild::Runtime {

void BuildContext::PopPara() {
    if (Paras.empty()) throw std::out_of_range("BuildContext.PopPara: no parameter left");
    CurrentPara = std::move(Paras.front());
    Paras.pop_front();
}

engine::Routine BuildConfigBase::Execute(BuildContext& context, std::function<void(bool)> result) {
    auto report = [&](bool ok) {
        if (result) result(ok);
    };
    bool syncOk = false;
    try {
        // Taken before the Enable test, so a disabled step still uses up its parameter and later
        // steps get their own.
        context.PopPara();
        ExecuteWhateverEnable(context);
        if (!Enable) {
            report(true);
            engine::Log::Debug(CorvaneUtility::Runtime::RuntimeUtilities::Text::Format("跳过{0}", Label()));
            co_return;
        }
        syncOk = SyncExecute(context);
    } catch (const std::exception& e) {
        engine::Log::Error(e.what());
        report(false);
        co_return;
    }
    // Shared so that a callback arriving after the routine was stopped still writes somewhere valid.
    auto running = std::make_shared<std::atomic<bool>>(true);
    auto asyncOk = std::make_shared<std::atomic<bool>>(false);
    try {
        AsyncExecute(context, [running, asyncOk](bool ok) {
            // The result is stored before the flag drops, so the loop below cannot end with a
            // stale value.
            asyncOk->store(ok);
            running->store(false);
        });
    } catch (const std::exception& e) {
        engine::Log::Error(e.what());
        report(false);
        co_return;
    }
    while (running->load()) co_yield nullptr;
    report(syncOk && asyncOk->load());
}

}  // namespace CorvaneBuild::Runtime
