/*
 * Checks the account's achievements for journey scripts, both in the record and in the achievement
 * window. The record comes from GeneralInfoLogic, so no current player is needed. The window
 * checks go through the list view: its items give the full order, while its visible cells give
 * what is on screen. Each handler returns an empty string when the check holds, or a message about
 * the first mismatch.
 */
#include "journeys/missions/AchieveScriptCommands.h"

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "config/model/ConfigDataMgr.h"
#include "config/tables/AchieveData.h"
#include "engine/core/GameObject.h"
#include "engine/script/ScriptRunner.h"
#include "engine/ui/Text.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/ui/UIComponent.h"
#include "game/core/GeneralInfoLogic.h"
#include "game/missions/AchieveLogic.h"
#include "game/missions/AchieveWnd.h"
#include "journeys/ScriptCommandSupport.h"

namespace Halvoran::AchieveScriptCommands {
namespace {

using Args = std::vector<std::string>;
using Corvane::Framework::Runtime::HotFix::CoreHotFix;
using ScriptCommandSupport::Count;

// Searches the account's achievements by id, skipping null entries; the first match decides. The
// state rests on HasGotReward: true counts as reached, false as open. An id the account does not
// hold fails for either word.
std::string ExpectAchieve(const Args& args) {
    long id = 0;
    if (args.size() != 2 || !Count(args[0], id) || (args[1] != "reached" && args[1] != "open"))
        return "expected an achievement id and reached or open";
    for (const auto& achieve : GeneralInfoLogic::Instance()->Achieves()) {
        if (!achieve || achieve->Id() != id) continue;
        if (achieve->HasGotReward() == (args[1] == "reached")) return "";
        return "achievement " + args[0] + " is " + (achieve->HasGotReward() ? "reached" : "open");
    }
    return "the account holds no achievement " + args[0];
}

std::string ExpectTrophies(const Args& args) {
    long n = 0;
    if (args.size() != 1 || !Count(args[0], n)) return "expected one count";
    const int32_t seen = GeneralInfoLogic::Instance()->TrophyCount();
    if (seen == n) return "";
    return "saw " + std::to_string(seen) + " trophies";
}

// Works from the whole list down to the cells: first the same entries in the same order, then open
// before reached, then the contents of each visible cell. The later steps rely on the earlier
// ones.
std::string ExpectAchieveShown(const Args& args) {
    if (!args.empty()) return "expected no arguments";
    AchieveWnd* wnd = CoreHotFix::UI ? CoreHotFix::UI->Get<AchieveWnd>() : nullptr;
    if (!wnd) return "the achievement window is not open";
    std::vector<std::shared_ptr<AchieveLogic>> held;
    for (const auto& achieve : GeneralInfoLogic::Instance()->Achieves())
        if (achieve) held.push_back(achieve);
    const auto& listed = wnd->m_ItemPartAchieveSView->items();
    // Compares the pointers in order, so the window must list the very objects of the account,
    // null entries left out. Equal lengths can still fail here when the order differs.
    if (listed != held)
        return "the list holds " + std::to_string(listed.size()) + " entries, the account " +
               std::to_string(held.size()) + " in another order";
    // Testing neighbours is enough to prove that open ones all come first: open, open, reached
    // passes, while open, reached, open fails at the last pair. Starting at 1 also covers lists of
    // none or one.
    for (std::size_t i = 1; i < held.size(); ++i)
        if (held[i - 1]->HasGotReward() && !held[i]->HasGotReward())
            return "reached achievement " + std::to_string(held[i - 1]->Id()) + " is listed before open " +
                   std::to_string(held[i]->Id());
    const auto cells = wnd->m_ItemPartAchieveSView->visibleCells();
    // An empty account may show no cells; with entries held, no cells would let the loop below
    // pass without checking anything.
    if (cells.empty() && !held.empty()) return "no cell is shown";
    for (engine::ListViewCellBase* base : cells) {
        auto* cell = static_cast<AchieveCell*>(base);
        // The cell's index is valid for held because the list was found equal to it above; at()
        // throws should an index still be out of range.
        const AchieveLogic& achieve = *held.at(static_cast<std::size_t>(cell->Index()));
        const auto row = ConfigDataMgr::GetAchieveDataById(achieve.Id());
        const std::string where =
            "cell " + std::to_string(cell->Index()) + " (achievement " + std::to_string(achieve.Id()) + ")";
        // An achievement without a table row is expected to show an empty name.
        if (cell->m_NameText->text() != (row ? row->Name : ""))
            return where + " shows " + cell->m_NameText->text();
        if (cell->m_InfoText->text() != AchieveCell::InfoText(achieve))
            return where + " shows the info " + cell->m_InfoText->text();
        // A cell without a mask object skips this test; otherwise the mask must be active exactly
        // when the reward has been got.
        if (cell->m_FinishMask && cell->m_FinishMask->activeSelf() != achieve.HasGotReward())
            return where + " shows the finish mask " + (achieve.HasGotReward() ? "hidden" : "over it");
    }
    return "";
}

// Asks only whether the achievement is scrolled into view, without checking the cell's texts or
// the list's order.
std::string ExpectAchieveCellShown(const Args& args) {
    long id = 0;
    if (args.size() != 1 || !Count(args[0], id)) return "expected an achievement id";
    AchieveWnd* wnd = CoreHotFix::UI ? CoreHotFix::UI->Get<AchieveWnd>() : nullptr;
    if (!wnd) return "the achievement window is not open";
    const auto& listed = wnd->m_ItemPartAchieveSView->items();
    for (engine::ListViewCellBase* cell : wnd->m_ItemPartAchieveSView->visibleCells()) {
        const auto index = static_cast<std::size_t>(cell->Index());
        // A negative cell index becomes a huge value in the cast to size_t, so this one bound
        // turns away both ends.
        if (index < listed.size() && listed[index]->Id() == id) return "";
    }
    return "no cell in view shows achievement " + args[0];
}

}  // namespace

// The names given here are those a script calls, so this has to run before the first of them is
// used.
void Install() {
    engine::ScriptRunner::AddCommand("expect-achieve", ExpectAchieve);
    engine::ScriptRunner::AddCommand("expect-trophies", ExpectTrophies);
    engine::ScriptRunner::AddCommand("expect-achieve-shown", ExpectAchieveShown);
    engine::ScriptRunner::AddCommand("expect-achieve-cell-shown", ExpectAchieveCellShown);
}

}  // namespace Halvoran::AchieveScriptCommands
