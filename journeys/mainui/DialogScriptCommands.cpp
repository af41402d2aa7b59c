/*
 * Lets a journey script end the current life by ascension and check the story dialogue on screen.
 * The check picks the last line reached from the panel's own list, then compares the text box, the
 * speaker's name and the highlighted side with it. An empty result means success; otherwise the
 * first difference found is returned as the message.
 */
#include "journeys/mainui/DialogScriptCommands.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/script/ScriptRunner.h"
#include "engine/ui/Text.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/ui/UIComponent.h"
#include "game/mainui/DialogPanel.h"
#include "game/player/PlayerLogic.h"
#include "journeys/ScriptCommandSupport.h"

namespace Halvoran {
namespace {

using ScriptCommandSupport::TextOf;
using Args = std::vector<std::string>;

// Refuses when the life is already over, so Ascension is not called a second time on the same
// ended life.
std::string Ascend(const Args& args) {
    if (!args.empty()) return "takes no arguments";
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player) return "there is no player";
    if (player->IsInSamsara()) return "the life has ended already";
    player->Ascension();
    return "";
}

// The line last reached, typed out in full, under its speaker's name.
std::string ExpectDialogShown(const Args& args) {
    if (!args.empty()) return "takes no arguments";
    auto* ui = Corvane::Framework::Runtime::HotFix::CoreHotFix::UI;
    DialogPanel* panel = ui ? ui->Get<DialogPanel>() : nullptr;
    if (!panel) return "the story dialogue is not open";
    // While a line is being typed the text box may hold just part of it, so the comparison below
    // would fail; the script has to wait first.
    if (panel->IsShowInfoAni()) return "a line is still being typed";
    // CurIndex is one past the line on screen: at 3 the line checked is Dialogs()[2]. At 0 no line
    // has been reached yet, and the range test turns that away.
    const int index = panel->CurIndex() - 1;
    if (index < 0 || index >= static_cast<int>(panel->Dialogs().size()))
        return "the dialogue is at line " + std::to_string(panel->CurIndex()) + " of " +
               std::to_string(panel->Dialogs().size());
    const DialogLogic& line = panel->Dialogs()[static_cast<std::size_t>(index)];
    if (TextOf(panel->m_InfoText) != line.Info())
        return "the text box shows \"" + TextOf(panel->m_InfoText) + "\" for the line \"" + line.Info() +
               "\"";
    const std::string& speaker = line.IsLeft() ? panel->LeftRole().Name() : panel->RightRole().Name();
    if (TextOf(panel->m_NameText) != speaker)
        return "the name shows \"" + TextOf(panel->m_NameText) + "\" for the speaker " + speaker;
    if (panel->IsLeft() != line.IsLeft()) return "the other speaker is highlighted";
    return "";
}

}  // namespace

void DialogScriptCommands::Install() {
    engine::ScriptRunner::AddCommand("ascend", Ascend);
    engine::ScriptRunner::AddCommand("expect-dialog-shown", ExpectDialogShown);
}

}  // namespace Halvoran
