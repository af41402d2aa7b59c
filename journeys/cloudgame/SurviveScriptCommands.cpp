/*
 * Drives a breakthrough and the survive form from a script and checks both. Each command takes its
 * argument words and returns an empty string when the step held, or a sentence saying what was
 * wrong. The practice level is set on the current player, break-through pauses time and posts the
 * advance, and the other commands read the open SurvivePanel, which Trial looks up anew on each
 * call. No state is kept here between commands, so a script has to call them in the order the
 * trial runs: confirm, explain, rounds, then won or closed.
 */
#include "journeys/cloudgame/SurviveScriptCommands.h"

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "config/model/ConfigDataMgr.h"
#include "engine/core/GameObject.h"
#include "engine/script/ScriptRunner.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/ui/UIComponent.h"
#include "framework/ui/game/IGameMgr.h"
#include "game/cloudgame/SurvivePanel.h"
#include "game/common/BagCommon.h"
#include "game/common/GameText.h"
#include "game/core/GameMgr.h"
#include "game/player/PlayerLogic.h"
#include "journeys/ScriptCommandSupport.h"

namespace Halvoran {
namespace {

using ScriptCommandSupport::TextOf;
using Args = std::vector<std::string>;
using Corvane::Framework::Runtime::HotFix::CoreHotFix;
using ScriptCommandSupport::Shown;
using ScriptCommandSupport::WholeNumber;

// Null stands both for a UI component that is not up and for a form that is not open;
// ExpectSurvive takes either as closed.
SurvivePanel* Trial() {
    return CoreHotFix::UI ? CoreHotFix::UI->Get<SurvivePanel>() : nullptr;
}

// The level set as the debug tools set it: the level, then its experience limit.
std::string SetPracticeLevel(const Args& args) {
    // The level is an index into the configured level names, so with 10 names 0 to 9 pass and 10
    // is refused before the player is touched.
    int level = 0;
    if (args.size() != 1 || !WholeNumber(args[0], level) || level < 0 ||
        level >= ConfigDataMgr::GetPracticeLvNameCount())
        return "expected a practice level from 0 to " +
               std::to_string(ConfigDataMgr::GetPracticeLvNameCount() - 1);
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player) return "there is no current player";
    // SetExpLimit is given no level, so it is called once the player already holds the new one.
    player->SetHighLv(level);
    player->SetExpLimit();
    return "";
}

// Reads back HighLv, the value set-practice-level writes. The level is not checked against the
// configured names: one out of range simply fails to match.
std::string ExpectPracticeLevel(const Args& args) {
    int level = 0;
    if (args.size() != 1 || !WholeNumber(args[0], level)) return "expected a practice level";
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player) return "there is no current player";
    if (player->HighLv() != level) return "the practice level is " + std::to_string(player->HighLv());
    return "";
}

// What the breakthrough panel's confirmation does: time stops for the breakthrough, then the advance.
std::string BreakThrough(const Args& args) {
    if (!args.empty()) return "takes no arguments";
    if (!PlayerLogic::Current()) return "there is no current player";
    // Success means only that the message was posted after the pause; expect-survive tells what
    // came of it.
    IGameMgr::Current().ChangeTimePauseState(true);
    BagCommon::Post("PlayerStatusWndPlayerAdvance");
    return "";
}

std::string ExpectSurvive(const Args& args) {
    // -1 stands for no strike count given and switches the comparison below off.
    int struck = -1;
    if (args.empty() || args.size() > 2 || (args.size() == 2 && !WholeNumber(args[1], struck)))
        return "expected confirm, explain, rounds, won or closed and the strikes taken";
    const std::string& stage = args[0];
    SurvivePanel* form = Trial();
    // Has to come before the null check, since a missing form is the success of this stage and the
    // failure of all others. A strike count given with it is not compared.
    if (stage == "closed") return form ? "the survive form is still open" : "";
    if (!form) return "the survive form is not open";
    // Compared before the stage is looked at, so a wrong count is reported even when the stage
    // itself would hold.
    if (struck >= 0 && form->Struck() != struck)
        return std::to_string(form->Struck()) + " bolts struck, " + std::to_string(form->Blocked()) +
               " blocked";
    if (stage == "confirm") {
        if (!Shown(form->m_ConfirmPanel)) return "the confirm dialog is not shown";
        // The strike may stand anywhere in the text, but must be written exactly as this
        // formatting call writes it.
        if (TextOf(form->m_ConfirmInfoText)
                .find(GameMgr::GetValueChineseString(form->CurDamage(), false, 2)) == std::string::npos)
            return "the confirm text \"" + TextOf(form->m_ConfirmInfoText) + "\" does not name the strike";
        return "";
    }
    if (stage == "explain") {
        if (!Shown(form->m_SurviveTipBkgButton)) return "the explanation page is not shown";
        if (TextOf(form->m_SurviveTipText).empty()) return "the explanation page is empty";
        return "";
    }
    if (stage == "rounds") {
        if (!Shown(form->m_HeadBkg) || !Shown(form->m_ClickBkg)) return "the trial part is not shown";
        const std::string life = GameMgr::GetValueChineseString(form->LifeTimeLeft(), false, 2);
        // With a start position of 0, rfind can match only at the beginning, so this is a prefix
        // test: for a life of 12, "12/50" passes and "50/12" does not.
        if (TextOf(form->m_LifeText).rfind(life, 0) != 0)
            return "the lifetime shows \"" + TextOf(form->m_LifeText) + "\" for " + life + " left";
        return "";
    }
    if (stage == "won") {
        // Over alone is not enough, as a trial that ended in death must not count as won.
        if (!form->IsOver() || form->IsDead()) return "the trial is not won";
        if (!Shown(form->m_OverBkgButton)) return "the end screen is not shown";
        const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
        // The player must hold the trial's remaining years rounded up to whole ones: 12.3 left in
        // the trial means 13 on the player. Without a current player this comparison is skipped.
        if (player && player->LifeTime() != std::ceil(form->LifeTimeLeft()))
            return "the player keeps " + std::to_string(player->LifeTime()) + " years of " +
                   std::to_string(form->LifeTimeLeft()) + " left in the trial";
        return "";
    }
    return "no stage " + stage;
}

// Also serves TapBolt as its precondition. The bolt has to be in its window and the button has to
// accept a press; either can fail without the other.
std::string ExpectSurviveBolt(const Args& args) {
    if (!args.empty()) return "takes no arguments";
    SurvivePanel* form = Trial();
    if (!form) return "the survive form is not open";
    if (!form->BoltInWindow())
        return "no bolt can be blocked now (round " + std::to_string(form->CurRound()) + ")";
    if (!form->m_SurviveTipButton->interactable()) return "the block button is resting";
    return "";
}

// Blocks the bolt of the round with the block button, as a player does; a trial over needs no more.
std::string TapBolt(const Args& args) {
    if (!args.empty()) return "takes no arguments";
    SurvivePanel* form = Trial();
    // A closed form counts as done as well, so a script can repeat tap-bolt without knowing how
    // many rounds are left.
    if (!form || form->IsOver()) return "";
    const std::string waiting = ExpectSurviveBolt({});
    if (!waiting.empty()) return waiting;
    // The count is taken before the press and read again right after it, so the block has to
    // register within Press itself: 3 before must be 4 after.
    const int blocked = form->Blocked();
    form->m_SurviveTipButton->Press();
    if (form->Blocked() != blocked + 1) return "the press did not block the bolt";
    return "";
}

}  // namespace

// The strings are the words scripts use, so changing one here breaks the scripts that call it. The
// handlers are local to this file and reachable only through this registration.
void SurviveScriptCommands::Install() {
    engine::ScriptRunner::AddCommand("set-practice-level", SetPracticeLevel);
    engine::ScriptRunner::AddCommand("expect-practice-level", ExpectPracticeLevel);
    engine::ScriptRunner::AddCommand("break-through", BreakThrough);
    engine::ScriptRunner::AddCommand("expect-survive", ExpectSurvive);
    engine::ScriptRunner::AddCommand("expect-survive-bolt", ExpectSurviveBolt);
    engine::ScriptRunner::AddCommand("tap-bolt", TapBolt);
}

}  // namespace Halvoran
