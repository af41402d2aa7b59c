/*
 * Checks the player's manuals and learnt skills, first as bare numbers and then as the open gongfa
 * bag shows them. Both handlers count manuals through GongfaPanel::BagGongfa, so they agree on
 * what the bag holds. They change nothing, and return an empty string on a match or a sentence
 * with the counts seen.
 */
#include "journeys/cultivation/GongfaScriptCommands.h"

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/script/ScriptRunner.h"
#include "engine/ui/Text.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/ui/UIComponent.h"
#include "game/cultivation/GongfaBagWnd.h"
#include "game/cultivation/GongfaPanel.h"
#include "game/player/PlayerLogic.h"
#include "journeys/ScriptCommandSupport.h"

namespace Halvoran::GongfaScriptCommands {
namespace {

using Args = std::vector<std::string>;
using ScriptCommandSupport::Count;

// Both counts must match exactly, so a journey has to allow for manuals and skills the player
// already had.
std::string ExpectGongfa(const Args& args) {
    long bag = 0, learnt = 0;
    if (args.size() != 2 || !Count(args[0], bag) || !Count(args[1], learnt))
        return "expected the manuals in the bag and the skills learnt";
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player) return "there is no current player";
    const auto seenBag = GongfaPanel::BagGongfa().size();
    const auto seenLearnt = player->LearntSkills().size();
    // The sizes are unsigned, so they are cast to the arguments' type before comparing.
    if (static_cast<long>(seenBag) == bag && static_cast<long>(seenLearnt) == learnt) return "";
    return "saw " + std::to_string(seenBag) + " manuals in the bag and " + std::to_string(seenLearnt) +
           " skills learnt";
}

std::string ExpectGongfaWindow(const Args& args) {
    if (!args.empty()) return "expected no arguments";
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player) return "there is no current player";
    auto* ui = Corvane::Framework::Runtime::HotFix::CoreHotFix::UI;
    GongfaPanel* panel = ui ? ui->Get<GongfaPanel>() : nullptr;
    // Without a UI the panel is null too, so both cases end in this message.
    if (!panel || !panel->m_GongfaBagWnd) return "the gongfa bag is not open";
    GongfaBagWnd& bag = *panel->m_GongfaBagWnd;
    const auto books = GongfaPanel::BagGongfa().size();
    if (panel->GongfaUis().size() != books)
        return "the bag shows " + std::to_string(panel->GongfaUis().size()) + " manuals, the player holds " +
               std::to_string(books);
    // Counted from GotGongfaLogics, not from the LearntSkills that expect-gongfa counts.
    const auto learnt = player->GotGongfaLogics().size();
    if (bag.LearntGongfaUis().size() != learnt)
        return "the bag shows " + std::to_string(bag.LearntGongfaUis().size()) +
               " learnt rows, the player learnt " + std::to_string(learnt);
    // The count line is checked only while the bag stands on the gongfa type and has that text;
    // otherwise it is passed over. With 3 learnt and room for 8 it must read "3/8".
    if (bag.CurBagType() == Config::ItemType::Gongfa && bag.txtLeftNum) {
        const std::string want = std::to_string(learnt) + "/" + std::to_string(player->CanLearnSkill());
        if (bag.txtLeftNum->text() != want)
            return "the count reads " + bag.txtLeftNum->text() + ", not " + want;
    }
    return "";
}

}  // namespace

void Install() {
    engine::ScriptRunner::AddCommand("expect-gongfa", ExpectGongfa);
    engine::ScriptRunner::AddCommand("expect-gongfa-window", ExpectGongfaWindow);
}

}  // namespace Halvoran::GongfaScriptCommands
