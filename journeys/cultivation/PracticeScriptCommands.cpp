/*
 * Checks the player's experience and levels, and whether the open practice window shows them. The
 * first three handlers compare the player with numbers from the script. ExpectPracticeShown
 * gathers the window's widgets and the model's values for the body and the spiritual root and
 * hands each set to CheckLadder, which knows nothing of the player. An empty string means a match;
 * otherwise the first mismatch found comes back as a sentence.
 */
#include "journeys/cultivation/PracticeScriptCommands.h"

#include <cmath>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "config/model/ConfigDataMgr.h"
#include "engine/core/GameObject.h"
#include "engine/script/ScriptRunner.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/ui/UIComponent.h"
#include "game/cultivation/PracticeWnd.h"
#include "game/player/PlayerLogic.h"
#include "journeys/ScriptCommandSupport.h"

namespace Halvoran::PracticeScriptCommands {
namespace {

using ScriptCommandSupport::Number;
using ScriptCommandSupport::TextOf;
using Args = std::vector<std::string>;

// A text that is not bound counts as not containing the part, so callers need no null check of
// their own.
bool Contains(const engine::Text* text, const std::string& part) {
    return text && text->text().find(part) != std::string::npos;
}

// The player's experience now, at least MIN.
std::string ExpectPlayerExp(const Args& args) {
    double low = 0;
    if (args.size() != 1 || !Number(args[0], low)) return "expected the least experience";
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player) return "there is no current player";
    // Reaching the minimum exactly is enough.
    if (player->Exp() >= low) return "";
    std::ostringstream seen;
    seen << "the player holds " << player->Exp() << " experience";
    return seen.str();
}

// The practice level, at least MIN.
std::string ExpectPlayerLevel(const Args& args) {
    double low = 0;
    if (args.size() != 1 || !Number(args[0], low)) return "expected the least practice level";
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player) return "there is no current player";
    // The level is compared as a number with a fraction: a minimum of 2.5 is met from level 3 on.
    if (player->HighLv() >= low) return "";
    return "the player stands at practice level " + std::to_string(player->HighLv());
}

// The body and spiritual-root levels, exactly.
std::string ExpectPlayerLadders(const Args& args) {
    double body = 0, linggen = 0;
    if (args.size() != 2 || !Number(args[0], body) || !Number(args[1], linggen))
        return "expected the body level and the spiritual-root level";
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player) return "there is no current player";
    // The arguments are parsed as doubles but must equal whole levels, so 3 and 3.0 match level 3
    // and 3.5 matches none.
    if (player->BodyLv() == body && player->LinggenLv() == linggen) return "";
    return "the body stands at " + std::to_string(player->BodyLv()) + " and the spiritual root at " +
           std::to_string(player->LinggenLv());
}

// One ladder of the open practice window against the model: the level's name, the bar's fill at the
// player's experience, and the progress line (the experience over the cost, or what comes next).
std::string CheckLadder(const char* what, const engine::Text* lvText, const engine::Image* bar,
                        const engine::Text* next, const std::string& name, const std::string& nextName,
                        bool limited, double exp, double need, bool capped) {
    // Both ladders share this function, so each message begins with the ladder it is about.
    const std::string at = std::string(what) + ": ";
    if (!Contains(lvText, name))
        return at + "the level line \"" + TextOf(lvText) + "\" does not name " + name;
    // At the cap set by the practice level only the level's name is checked; the bar and the
    // progress line are left alone.
    if (capped) return "";
    const float fill = PracticeWnd::BarFill(exp, need);
    // The fill may be off by up to 0.01: against 0.50 a bar at 0.505 passes and one at 0.52 fails.
    // A missing bar fails as well and is reported as -1.
    if (!bar || std::fabs(bar->fillAmount() - fill) > 0.01f) {
        std::ostringstream seen;
        seen << at << "the bar is filled to " << (bar ? bar->fillAmount() : -1.0f) << ", the model to "
             << fill;
        return seen.str();
    }
    // With the cost covered, say 120 experience against 100, the line must name the next level. A
    // limited ladder is excused from that.
    if (exp >= need) {
        if (!limited && !Contains(next, nextName))
            return at + "the progress line \"" + TextOf(next) + "\" does not name the next level " + nextName;
        return "";
    }
    const std::string line = PracticeWnd::ProgressLine(exp, need, "");
    // Searching backwards from position 0 can only match at the very start, so this is a prefix
    // test and more text may follow the progress.
    if (!next || next->text().rfind(line, 0) != 0)
        return at + "the progress line \"" + TextOf(next) + "\" does not start with " + line;
    return "";
}

std::string ExpectPracticeShown(const Args& args) {
    if (!args.empty()) return "takes no arguments";
    auto* ui = Corvane::Framework::Runtime::HotFix::CoreHotFix::UI;
    PracticeWnd* wnd = ui ? ui->Get<PracticeWnd>() : nullptr;
    // The window may exist while hidden, so its object must also be active for its texts to count
    // as shown.
    if (!wnd || !wnd->EngineObject() || !wnd->EngineObject()->activeInHierarchy())
        return "the practice window is not open";
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player) return "there is no current player";
    const int body = player->BodyLv(), lg = player->LinggenLv(), high = player->HighLv();
    const double exp = player->Exp();
    // Two different limits go in: JudgeBodyIsLimited looks at the body level alone,
    // JudgeBodyIsUpgradeLimit weighs it against the practice level. The next level's name is
    // simply that of body + 1.
    std::string fault =
        CheckLadder("body", wnd->m_BodyLvText, wnd->m_BodyProcessImage, wnd->m_BodyNextText,
                    ConfigDataMgr::GetBodyLvName(body), ConfigDataMgr::GetBodyLvName(body + 1),
                    ConfigDataMgr::JudgeBodyIsLimited(body), exp, ConfigDataMgr::GetBodyLvUpgradeNeed(body),
                    ConfigDataMgr::JudgeBodyIsUpgradeLimit(body, high));
    if (!fault.empty()) return fault;
    // The same check with the root's widgets and tables, reached only when the body passed. Both
    // ladders are measured against the same experience, read once above.
    fault =
        CheckLadder("spiritual root", wnd->m_LgLvText, wnd->m_LgProcessImage, wnd->m_LgNextText,
                    ConfigDataMgr::GetLinggenLvName(lg), ConfigDataMgr::GetLinggenLvName(lg + 1),
                    ConfigDataMgr::JudgeLinggenIsLimited(lg), exp, ConfigDataMgr::GetLinggenUpgradeNeed(lg),
                    ConfigDataMgr::JudgeLinggenIsUpgradeLimit(lg, high));
    if (!fault.empty()) return fault;
    // The line only has to contain the number of arts, so its wording is free.
    if (!Contains(wnd->m_LgEffectText, std::to_string(player->GetCanLearnXinfaCount())))
        return "the spiritual-root effect line \"" + TextOf(wnd->m_LgEffectText) + "\" does not give " +
               std::to_string(player->GetCanLearnXinfaCount()) + " arts";
    return "";
}

}  // namespace

// Adds the handlers under the names scripts call, which must stay in step with the journeys that
// use them.
void Install() {
    engine::ScriptRunner::AddCommand("expect-player-exp", ExpectPlayerExp);
    engine::ScriptRunner::AddCommand("expect-player-level", ExpectPlayerLevel);
    engine::ScriptRunner::AddCommand("expect-player-ladders", ExpectPlayerLadders);
    engine::ScriptRunner::AddCommand("expect-practice-shown", ExpectPracticeShown);
}

}  // namespace Halvoran::PracticeScriptCommands
