/*
 * Lets journey scripts check what the battle window shows. The handlers change nothing in the
 * battle: they fetch the open window, compare its views, texts and counters with the battle
 * manager or with a least number from the script, and return an empty string or the first mismatch
 * found. Since they look at a single moment, a script has to let the battle run far enough before
 * it asks.
 */
#include "journeys/battle/BattleWndScriptCommands.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/script/ScriptRunner.h"
#include "engine/ui/Text.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/ui/UIComponent.h"
#include "game/battle/BattleMgr.h"
#include "game/battle/BattleWidgets.h"
#include "game/battle/BattleWnd.h"
#include "game/battle/RoleUI.h"
#include "game/character/CharacterLogic.h"

namespace Halvoran {
namespace {

using Args = std::vector<std::string>;
using Corvane::Framework::Runtime::HotFix::CoreHotFix;

// Null while there is no UI or no battle window, so callers test it before they read a widget.
BattleWnd* Window() {
    return CoreHotFix::UI ? CoreHotFix::UI->Get<BattleWnd>() : nullptr;
}

// Accepts exactly one word that is a whole number of 0 or more; "3" gives 3, while "3x", "-1" and
// an empty word are refused. On false, out may already be overwritten and is not to be used.
bool ReadCount(const Args& args, long& out) {
    if (args.size() != 1) return false;
    char* end = nullptr;
    out = std::strtol(args[0].c_str(), &end, 10);
    return end != args[0].c_str() && *end == '\0' && out >= 0;
}

// Each side's view shows its leader, and the hp display that leader's name and hp.
std::string ExpectBattleShown(const Args& args) {
    if (!args.empty()) return "expected no arguments";
    BattleWnd* wnd = Window();
    if (!wnd) return "the battle window is not made";
    BattleMgr* mgr = BattleMgr::Instance();
    if (!mgr->IsInBattle()) return "no battle runs";
    struct Side {
        const char* name;
        RoleUI* view;
        std::shared_ptr<CharacterLogic> leader;
        RoleInfo* info;
    };
    // Left is checked before right, and the first fault ends the check, so a fault on the right is
    // reported only once the left side is in order.
    for (const Side& side :
         {Side{"left", mgr->LeftRole(), mgr->LeftLeader(), wnd->m_LeftRoleBkgRoleInfo},
          Side{"right", mgr->RightRole(), mgr->RightLeader(), wnd->m_RightRoleBkgRoleInfo}}) {
        if (!side.view) return std::string("the ") + side.name + " role view is missing";
        if (side.view->Character() != side.leader)
            return std::string("the ") + side.name + " view shows someone else";
        // This comes after the comparison with the view: when the view's character and the leader
        // are both null they count as equal there, and this line is what turns that into a
        // failure. The reads of the leader's name and hp below depend on it.
        if (!side.leader) return std::string("the ") + side.name + " side has no leader";
        if (side.info->Role() != side.leader)
            return std::string("the ") + side.name + " hp display follows someone else";
        if (side.info->txtName->text() != side.leader->Name())
            return std::string("the ") + side.name + " hp display names " + side.info->txtName->text();
        // The expected text comes from RoleInfo's own formatter, so the comparison is between
        // displayed texts and not between raw hp values.
        const std::string hp = RoleInfo::WholeUp(side.leader->Hp());
        if (side.info->txtHp->text() != hp)
            return std::string("the ") + side.name + " hp display shows " + side.info->txtHp->text() +
                   ", not " + hp;
    }
    return "";
}

std::string ExpectExchanges(const Args& args) {
    long least = 0;
    if (!ReadCount(args, least)) return "expected a least number of exchanges";
    BattleWnd* wnd = Window();
    if (!wnd) return "the battle window is not made";
    if (wnd->Exchanges() < least) return "only " + std::to_string(wnd->Exchanges()) + " exchanges";
    return "";
}

std::string ExpectWallMarks(const Args& args) {
    long least = 0;
    if (!ReadCount(args, least)) return "expected a least number of marks";
    BattleWnd* wnd = Window();
    if (!wnd || !wnd->m_WallPanelWallPanel->downWall) return "the battle window has no wall";
    // Converted to a signed long so that it compares with least without mixing signed and
    // unsigned; a count equal to least passes.
    const auto marks = static_cast<long>(wnd->m_WallPanelWallPanel->downWall->Bloods().size());
    if (marks < least) return "the wall holds " + std::to_string(marks) + " marks";
    return "";
}

// The fight role of the latest battle's opponent after its end action (a partner's is restored).
std::string ExpectOpponentRole(const Args& args) {
    if (args.size() != 1) return "expected LeftLeader or RightLeader";
    auto role = EnumNamesOf(FightRole{}).Parse(args[0]);
    if (!role) return "no fight role " + args[0];
    // Read from the class and not from a window, so this check also works when the battle window
    // is no longer open.
    const auto& opponent = BattleWnd::LastOpponent();
    if (!opponent) return "no battle has been shown";
    if (static_cast<int>(opponent->Role()) == *role) return "";
    return opponent->Name() + " has the fight role " +
           std::string(EnumNamesOf(FightRole{}).NameOf(static_cast<int>(opponent->Role())));
}

}  // namespace

void BattleWndScriptCommands::Install() {
    engine::ScriptRunner::AddCommand("expect-battle-shown", ExpectBattleShown);
    engine::ScriptRunner::AddCommand("expect-battle-exchanges", ExpectExchanges);
    engine::ScriptRunner::AddCommand("expect-wall-marks", ExpectWallMarks);
    engine::ScriptRunner::AddCommand("expect-opponent-role", ExpectOpponentRole);
}

}  // namespace Halvoran
