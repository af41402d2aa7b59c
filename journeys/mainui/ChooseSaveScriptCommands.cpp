/*
 * Checks the offline line of the save chooser by taking the number out of the shown text and
 * comparing it with a minimum. The localised template is split at its placeholder, and the two
 * halves must frame the number exactly.
 */
#include "journeys/mainui/ChooseSaveScriptCommands.h"

#include <string>
#include <vector>

#include "engine/script/ScriptRunner.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/ui/UIComponent.h"
#include "game/common/GameText.h"
#include "game/mainui/ChooseSavePanel.h"
#include "journeys/ScriptCommandSupport.h"

namespace Halvoran {
namespace {

using Args = std::vector<std::string>;
using ScriptCommandSupport::Count;
using ScriptCommandSupport::TextOf;

std::string ExpectChooserOffline(const Args& args) {
    long least = 0;
    if (args.size() != 1 || !Count(args[0], least)) return "expected the least number of years";
    auto* ui = Corvane::Framework::Runtime::HotFix::CoreHotFix::UI;
    ChooseSavePanel* chooser = ui ? ui->Get<ChooseSavePanel>() : nullptr;
    if (!chooser) return "the chooser is not open";
    const std::string shown = TextOf(chooser->m_LeftTimeText);
    // The line's own text around its number, in whatever language it is shown.
    const std::string line = GameText::GS(ChooseSavePanel::kOfflineKey);
    // With a template "Away {0} years" and the text "Away 12 years", the halves are 5 and 6
    // characters long, which leaves the 2 characters "12" to be read as the number.
    const std::size_t at = line.find("{0}");
    if (at == std::string::npos) return "the offline line's text has no place for the years: " + line;
    const std::string before = line.substr(0, at), after = line.substr(at + 3);
    long years = 0;
    // The length test must come first: it keeps the two halves from overlapping in a short text
    // and the unsigned subtractions below from wrapping around.
    if (shown.size() < before.size() + after.size() || shown.compare(0, before.size(), before) != 0 ||
        shown.compare(shown.size() - after.size(), after.size(), after) != 0 ||
        !Count(shown.substr(before.size(), shown.size() - before.size() - after.size()), years))
        return "the offline line shows " + shown;
    if (years < least) return "the offline line shows " + std::to_string(years) + " years";
    return "";
}

}  // namespace

void ChooseSaveScriptCommands::Install() {
    engine::ScriptRunner::AddCommand("expect-chooser-offline", ExpectChooserOffline);
}

}  // namespace Halvoran
