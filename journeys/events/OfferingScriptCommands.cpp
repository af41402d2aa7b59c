/*
 * Gives the player money and checks offering buffs, their window rows, their toasts and the lucky
 * count against the current player. Only GiveMoney changes the game; the other handlers read it
 * and return an empty string on success or a sentence on what they saw. Offering buffs are picked
 * out of the player's mixed buff list by a cast to SacrificeBuffLogic. YearsLeft serves both the
 * range check and the row check, so the two work from the same remaining time.
 */
#include "journeys/events/OfferingScriptCommands.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/script/ScriptRunner.h"
#include "engine/ui/Text.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/ui/UIComponent.h"
#include "game/common/GameText.h"
#include "game/events/SacrificeBuffLogic.h"
#include "game/events/SacrificeBuffUI.h"
#include "game/events/SacrificeWnd.h"
#include "game/mainui/TipPanel.h"
#include "game/player/PlayerLogic.h"
#include "journeys/ScriptCommandSupport.h"

namespace Halvoran::OfferingScriptCommands {
namespace {

using Args = std::vector<std::string>;
using Corvane::Framework::Runtime::HotFix::CoreHotFix;

// Narrows the shared parser to zero and above, which also rejects a value that is not a number.
// The output may be written even on failure: "-5" leaves -5 in it and returns false, so callers
// must not use it then.
bool ParseNumber(const std::string& word, double& out) {
    return ScriptCommandSupport::Number(word, out) && out >= 0;
}

// The timer counts up towards its maximum: at 3 of 10 years, 7 are left.
double YearsLeft(SacrificeBuffLogic& buff) {
    return buff.BuffTimer().MaxTime() - buff.BuffTimer().CurTime();
}

std::string GiveMoney(const Args& args) {
    double n = 0;
    if (args.size() != 1 || !ParseNumber(args[0], n)) return "expected an amount of money";
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player) return "there is no current player";
    // Adds to the balance instead of replacing it, so 50 given to a player with 100 makes 150.
    player->SetMoney(player->Money() + n);
    return "";
}

std::string ExpectOfferingBuff(const Args& args) {
    double lo = 0, hi = 0;
    if (args.size() != 2 || !ParseNumber(args[0], lo) || !ParseNumber(args[1], hi))
        return "expected the least and the most years left";
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player) return "there is no current player";
    std::string seen;
    for (const auto& buff : player->Buffs()) {
        auto offering = std::dynamic_pointer_cast<SacrificeBuffLogic>(buff);
        // The cast gives null for buffs of other kinds, and a finished offering is passed over
        // because only running ones count.
        if (!offering || offering->IsDone()) continue;
        const double left = YearsLeft(*offering);
        // Both ends are included and one match is enough. For the range 3 to 5, buffs with 8 and 4
        // years left pass: the 8 is noted for the message, then the 4 matches.
        if (left >= lo && left <= hi) return "";
        seen += " " + std::to_string(left);
    }
    return seen.empty() ? "the player holds no running offering buff"
                        : "the offering buffs have years left:" + seen;
}

std::string ExpectOfferingRows(const Args& args) {
    double n = 0;
    if (args.size() != 1 || !ParseNumber(args[0], n)) return "expected a count of rows";
    SacrificeWnd* wnd = CoreHotFix::UI ? CoreHotFix::UI->Get<SacrificeWnd>() : nullptr;
    if (!wnd) return "the offering window is not made";
    // The drawn rows and the window's own buff list are counted separately, so a list that changed
    // without its rows being rebuilt to the same number is caught.
    if (wnd->buffUis.size() != static_cast<std::size_t>(n) || wnd->eventBuffs.size() != wnd->buffUis.size())
        return "the window lists " + std::to_string(wnd->eventBuffs.size()) + " buffs in " +
               std::to_string(wnd->buffUis.size()) + " rows";
    // Not tested for null here because only the rows need a player; an expected count of 0 can
    // pass without one.
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    for (SacrificeBuffUI* row : wnd->buffUis) {
        const auto& buff = row ? row->CurLogic() : nullptr;
        if (!buff || !row->txtEffect || !row->txtYears) return "a row without its buff or texts";
        // Looks for the same buff object, not an equal one, so a row still holding a buff that has
        // left the player's list fails even if its text looks right.
        if (!player ||
            std::find(player->Buffs().begin(), player->Buffs().end(), buff) == player->Buffs().end())
            return "a row shows a buff the player does not hold";
        if (row->txtEffect->text() != buff->Desc()) return "a row shows \"" + row->txtEffect->text() + "\"";
        // Built through the game's own text entry, so the comparison follows its wording and
        // number format instead of a copy kept here.
        const std::string years =
            GameText::Format("SacrificeBuffUI", "[SacrificeBuffUI.f4e92d3ede9abea729b6d971381da58f]",
                             {static_cast<float>(YearsLeft(*buff))});
        if (row->txtYears->text() != years)
            return "a row shows \"" + row->txtYears->text() + "\" where its buff has \"" + years + "\"";
    }
    return "";
}

// A shown offering toast tells of a buff the player now holds: the blessing or curse prefix and the
// offering's description.
std::string ExpectOfferingToast(const Args& args) {
    if (!args.empty()) return "expected nothing after the command";
    TipPanel* tips = CoreHotFix::UI ? CoreHotFix::UI->Get<TipPanel>() : nullptr;
    engine::GameObject* root = tips ? tips->EngineObject() : nullptr;
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!root || !player) return "there is no toast form or no player";
    std::vector<std::string> wanted;
    // Finished offerings are not left out here, unlike in ExpectOfferingBuff; a toast may match
    // any offering still in the player's list.
    for (const auto& buff : player->Buffs())
        if (auto offering = std::dynamic_pointer_cast<SacrificeBuffLogic>(buff))
            wanted.push_back(GameText::GS(offering->SacrificeRewardType() == Config::SacrificeRewardType::Bad
                                              ? "[SacrificeLogic.99ea219f56faefdb57a21853ed2585eb]"
                                              : "[SacrificeLogic.3b949aa7c37f6ffcc8f13eccb08b3184]") +
                             offering->Desc());
    std::string seen;
    for (int i = 0; i < root->childCount(); ++i) {
        engine::GameObject* toast = root->GetChild(i);
        // The form's children can include other objects, so only active ones named NewsTip are
        // read.
        if (!toast || toast->name() != "NewsTip" || !toast->activeInHierarchy()) continue;
        engine::GameObject* tip = toast->Find("Tip");
        auto* text = tip ? tip->GetComponent<engine::Text>() : nullptr;
        if (!text) continue;
        // A match at position 0 means the toast begins with the wanted text. For "AB", the toast
        // "ABC" passes and "XAB" does not, so text added after the description does no harm.
        for (const std::string& w : wanted)
            if (text->text().rfind(w, 0) == 0) return "";
        seen += " \"" + text->text() + "\"";
    }
    // Tells apart a toast that was not there from toasts that were there but spoke of something
    // else.
    return seen.empty() ? "no news toast is shown" : "the news toasts tell of no held offering buff:" + seen;
}

std::string ExpectLuckyTimes(const Args& args) {
    double n = 0;
    if (args.size() != 1 || !ParseNumber(args[0], n)) return "expected a count";
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player) return "there is no current player";
    // The lucky count is an int, so the argument is cut to a whole number first: 3.9 is compared
    // as 3.
    if (player->GoodRateTimes() == static_cast<int>(n)) return "";
    return "the player has " + std::to_string(player->GoodRateTimes()) + " lucky times";
}

}  // namespace

// Scripts depend on these names, so changing one here means changing every script that calls it.
void Install() {
    engine::ScriptRunner::AddCommand("give-money", GiveMoney);
    engine::ScriptRunner::AddCommand("expect-offering-buff", ExpectOfferingBuff);
    engine::ScriptRunner::AddCommand("expect-offering-rows", ExpectOfferingRows);
    engine::ScriptRunner::AddCommand("expect-offering-toast", ExpectOfferingToast);
    engine::ScriptRunner::AddCommand("expect-lucky-times", ExpectLuckyTimes);
}

}  // namespace Halvoran::OfferingScriptCommands
