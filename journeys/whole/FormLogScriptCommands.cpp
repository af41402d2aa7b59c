/*
 * Adds a command that hooks a check into the frame loop, which logs each form key when it is first
 * seen open.
 */
#include "journeys/whole/FormLogScriptCommands.h"

#include <set>
#include <string>
#include <vector>

#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/script/ScriptRunner.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/ui/UIComponent.h"
#include "framework/ui/UIFormBase.h"

namespace Halvoran {
namespace {

using Args = std::vector<std::string>;

std::string LogForms(const Args& args) {
    if (!args.empty()) return "takes no arguments";
    static bool installed = false;
    // A repeated command succeeds without adding a second system.
    if (installed) return "";
    installed = true;
    engine::FrameLoop::AddSystem(engine::FramePhase::PostUpdate, "form-log", [] {
        static std::set<std::string> seen;
        auto* ui = Corvane::Framework::Runtime::HotFix::CoreHotFix::UI;
        if (!ui) return;
        // insert reports true only for a key not yet in the set, so a form that is reopened stays
        // silent.
        for (auto* form : ui->GetAll())
            if (form && seen.insert(form->FormKey).second)
                engine::Log::Debug("form-log: opened " + form->FormKey);
    });
    return "";
}

}  // namespace

void FormLogScriptCommands::Install() {
    engine::ScriptRunner::AddCommand("log-forms", LogForms);
}

}  // namespace Halvoran
