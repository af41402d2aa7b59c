/*
 * Checks learnt arts, practice speed and the study cool-down by setting the player's model against
 * the text in the practice window and the status rim. Panel finds the learnt-arts panel and TextAt
 * reads labels by object path; most of the checks are built on these two. The handlers keep
 * nothing between calls, so they can run in any order. An empty result means the check holds, and
 * any other text says what was seen instead.
 */
#include "journeys/cultivation/XinfaScriptCommands.h"

#include <cmath>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "config/model/ConfigEnums.h"
#include "engine/core/GameObject.h"
#include "engine/script/ScriptRunner.h"
#include "engine/ui/Text.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/ui/UIComponent.h"
#include "game/character/AttrGroupInfoType.h"
#include "game/character/AttributeInfo.h"
#include "game/core/GameMgr.h"
#include "game/cultivation/GotXinfaPanel.h"
#include "game/cultivation/PracticeWnd.h"
#include "game/cultivation/XinfaLogic.h"
#include "game/cultivation/XinfaViews.h"
#include "game/mainui/PlayerStatusWnd.h"
#include "game/player/PlayerLogic.h"
#include "journeys/ScriptCommandSupport.h"

namespace Halvoran {

namespace {

using ScriptCommandSupport::Number;
using Args = std::vector<std::string>;
using Corvane::Framework::Runtime::HotFix::CoreHotFix;

std::string TextAt(engine::GameObject* root, const std::string& path) {
    engine::GameObject* at = root ? root->Find(path) : nullptr;
    engine::Text* text = at ? at->GetComponent<engine::Text>() : nullptr;
    return text ? text->text() : std::string("<none>");
}

// Walks from the UI to the window, its root object, the child and then its component. Null at any
// of these steps ends in null here, so callers need a single test.
GotXinfaPanel* Panel() {
    if (!CoreHotFix::UI) return nullptr;
    auto wnd = CoreHotFix::UI->Get<PracticeWnd>();
    if (!wnd) return nullptr;
    engine::GameObject* root = wnd->EngineObject();
    engine::GameObject* at = root ? root->Find("GotXinfaPanel") : nullptr;
    return at ? at->GetComponent<GotXinfaPanel>() : nullptr;
}

// The player holds N arts, and the open panel has a row for each, named as the art, and counts them.
std::string ExpectLearntXinfas(const Args& args) {
    double n = 0;
    if (args.size() != 1 || !Number(args[0], n)) return "expected the number of learnt arts";
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player) return "there is no current player";
    auto& arts = player->LearntXinfas();
    // The size is compared as a double, so an argument such as 2.5 matches no count instead of
    // being cut to 2.
    if (static_cast<double>(arts.size()) != n)
        return "the player holds " + std::to_string(arts.size()) + " arts";
    GotXinfaPanel* panel = Panel();
    if (!panel) return "the practice window has no learnt-arts panel";
    // Together with the search below this leaves no stray rows: if 3 different arts each find a
    // row among 3 rows, none is blank or shows something else.
    if (panel->LearntXinfaUis().size() != arts.size())
        return "the panel shows " + std::to_string(panel->LearntXinfaUis().size()) + " rows";
    for (const auto& art : arts) {
        bool found = false;
        for (LearntXinfaUI* row : panel->LearntXinfaUis()) {
            // Matches on the art object itself, not on its name, so a row holding another art with
            // the same name does not count.
            if (!row || row->XinfaLogic() != art) continue;
            found = true;
            const std::string name = TextAt(row->gameObject(), "Name");
            // The extra name goes directly before the name with no separator, and the whole label
            // must match. The loop runs on after a match, so a second row for the same art would
            // be checked too.
            if (name != art->ExtraName() + art->GetName())
                return "the row of " + art->GetName() + " reads \"" + name + "\"";
        }
        if (!found) return "no row shows " + art->GetName();
        if (art->State() != ItemState::Carried) return art->GetName() + " is learnt but not carried";
    }
    const std::string count = TextAt(panel->gameObject(), "Left/Count");
    // With 3 arts held and room for 8 the label has to read exactly "3/8".
    const std::string want =
        std::to_string(arts.size()) + "/" + std::to_string(player->GetCanLearnXinfaCount());
    if (count != want) return "the count reads \"" + count + "\", not \"" + want + "\"";
    return "";
}

// The art view shows the art it holds: its name and level, the advance need.
std::string ExpectXinfaShown(const Args&) {
    GotXinfaPanel* panel = Panel();
    if (!panel || !panel->InfoArea()) return "the practice window has no art view";
    const auto& art = panel->InfoArea()->CurLogic();
    if (!art) return "the art view shows nothing";
    engine::GameObject* view = panel->InfoArea()->gameObject();
    if (!view->activeInHierarchy()) return "the art view is hidden";
    const std::string name = TextAt(view, "Name");
    // Searches within the line instead of comparing all of it, since name and level may have other
    // text around them.
    if (name.find(art->GetName()) == std::string::npos ||
        name.find(std::to_string(art->HighLv())) == std::string::npos)
        return "the art view's name line reads \"" + name + "\"";
    // The view offers only text, so the need is formatted here first and then looked for inside
    // the cost line.
    const std::string need = GameMgr::GetValueChineseString(art->GetHighAdvanceNeed(), true, 2);
    const std::string cost = TextAt(view, "Upgrade/Cost");
    if (cost.find(need) == std::string::npos) return "the need line reads \"" + cost + "\", not " + need;
    // An art without a base entry may leave this line blank; the text is required only when there
    // is one.
    if (TextAt(view, "Main").empty() && art->BaseEntryLogic()) return "the main line is empty";
    return "";
}

// The practice speed is above V a year, and the status rim shows it.
std::string ExpectExpSpeedAbove(const Args& args) {
    double low = 0;
    if (args.size() != 1 || !Number(args[0], low)) return "expected the least practice speed";
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player) return "there is no current player";
    // What the rim is told, before any rounding.
    const double speed = player->GetCurExpIncSpeed();
    // A stream prints 12.5 as "12.5", where std::to_string would give "12.500000".
    std::ostringstream seen;
    seen << speed;
    // The limit itself does not pass, and written this way the test also fails for a speed that is
    // not a number.
    if (!(speed > low)) return "the practice speed is " + seen.str() + " a year";
    auto rim = CoreHotFix::UI ? CoreHotFix::UI->Get<PlayerStatusWnd>() : nullptr;
    AttributeInfo* row = rim ? rim->Row(static_cast<int>(AttrGroupInfoType::ExpInc)) : nullptr;
    if (!row || !row->txtValue) return "the status rim has no practice-speed row";
    // The rim shows whole years, rounded either way depending on which change it heard last.
    const std::string& shown = row->txtValue->text();
    // Reads the leading number and stops at the first character that does not belong to it; text
    // that starts with no number gives 0.
    const double onRim = std::strtod(shown.c_str(), nullptr);
    // A speed of 12.6 may show as 12 or 13, both less than 1 away, but not as 11. The rim must
    // also be above the limit by itself: with a limit of 12, a rim showing 12 fails although the
    // speed is 12.6. Scripts should therefore leave some room below the expected speed.
    if (!(onRim > low) || std::fabs(onRim - speed) >= 1)
        return "the status rim shows \"" + shown + "\" for a speed of " + seen.str();
    return "";
}

// The study cool-down runs (on) or not (off), and the study button says so.
std::string ExpectLearnCooldown(const Args& args) {
    if (args.size() != 1 || (args[0] != "on" && args[0] != "off")) return "expected on or off";
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player) return "there is no current player";
    const bool on = args[0] == "on";
    // The model is tested before the button, so a message about the button means the model already
    // had the expected state.
    if (player->IsLearnCD() != on)
        return std::string("the cool-down is ") + (player->IsLearnCD() ? "on" : "off");
    GotXinfaPanel* panel = Panel();
    if (!panel) return "the practice window has no learnt-arts panel";
    const std::string label = TextAt(panel->gameObject(), "BtnLearnXinfa/CostRim/LearnCost");
    // Any digit in the label is taken as a number of years, which has to be there during the
    // cool-down and absent outside it. The wording around it is not checked.
    const bool showsYears = label.find_first_of("0123456789") != std::string::npos;
    if (showsYears != on) return "the study button reads \"" + label + "\"";
    return "";
}

}  // namespace

// These names are the only link between scripts and the handlers above, which are local to this
// source file.
void XinfaScriptCommands::Install() {
    engine::ScriptRunner::AddCommand("expect-learnt-xinfas", ExpectLearntXinfas);
    engine::ScriptRunner::AddCommand("expect-xinfa-shown", ExpectXinfaShown);
    engine::ScriptRunner::AddCommand("expect-exp-speed-above", ExpectExpSpeedAbove);
    engine::ScriptRunner::AddCommand("expect-learn-cooldown", ExpectLearnCooldown);
}

}  // namespace Halvoran
