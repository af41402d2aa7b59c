/*
 * Script commands that preset the idle time, check what the player has gathered and compare the
 * idle form with it. A handler gets the words after the command name and returns an empty string
 * when it is content, or a text that tells the fault. Three things outlive a single command: the
 * marked box positions and the noted bag use, held in function statics, and the reward note, a
 * file in the data folder that outlasts the process. So mark-hang-boxes has to run before
 * expect-hang-boxes-unmoved, note-bag-used before expect-bag-grown, and note-hang-rewards before
 * expect-hang-note.
 */
#include "journeys/missions/HangScriptCommands.h"

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/io/Paths.h"
#include "engine/script/ScriptRunner.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/ui/UIComponent.h"
#include "game/items/AirBag.h"
#include "game/items/ItemEnum.h"
#include "game/missions/HangPanel.h"
#include "game/player/PlayerLogic.h"
#include "game/rewards/RewardLogic.h"
#include "journeys/ScriptCommandSupport.h"

namespace Halvoran::HangScriptCommands {
namespace {

using ScriptCommandSupport::Number;
using Args = std::vector<std::string>;
using Corvane::Framework::Runtime::HotFix::CoreHotFix;

constexpr const char* kNoteFile = "hang-note.txt";

// MIN [MAX] of a command; false with the fault when the words are no numbers.
bool ParseRange(const Args& args, double& lo, double& hi, std::string& fault) {
    // The empty test comes first so that args[0] is not read from an empty list, and args[1] is
    // parsed when there are exactly two words. "3 5" gives lo 3 and hi 5.
    if (args.empty() || args.size() > 2 || !Number(args[0], lo) ||
        (args.size() == 2 && !Number(args[1], hi))) {
        fault = "takes MIN [MAX]";
        return false;
    }
    // A lone MIN leaves the top open: 1e300 lies above any finite float, so "3" accepts 3, 40 or a
    // million.
    if (args.size() == 1) hi = 1e300;
    return true;
}

// Stream formatting keeps fault texts short: 2.5 is written "2.5", where std::to_string would give
// "2.500000". Six significant digits are kept, so close values can read alike.
std::string Written(double v) {
    std::ostringstream out;
    out << v;
    return out.str();
}

// Loaded with the main screens, open or not.
HangPanel* Panel() {
    // Null, here or after the loop, means that no idle form is loaded. A form that is found may
    // still be closed, so a caller that needs it open must check that itself.
    if (!CoreHotFix::UI) return nullptr;
    for (auto* form : CoreHotFix::UI->GetAll())
        if (auto* panel = dynamic_cast<HangPanel*>(form)) return panel;
    return nullptr;
}

// Box positions taken by mark-hang-boxes, keyed by the box's address. The keys are compared but
// not followed, since a box may have left the lane after it was marked.
std::map<const MovingRewardUi*, float>& Marks() {
    static std::map<const MovingRewardUi*, float> marks;
    return marks;
}

// The horizontal anchored position of a box, or 0 when it has no RectTransform.
float XOf(const MovingRewardUi* box) {
    const auto* rt = box->gameObject()->GetComponent<engine::RectTransform>();
    return rt ? rt->anchoredPosition().x : 0;
}

// One line per gathered reward, in order: its kind and value.
std::string Listing(PlayerLogic& player) {
    // Both the note and the later comparison are made by this function, so a change of format
    // makes notes already on disk differ. Kind number 3 with value 50 becomes the line "3 50";
    // empty entries leave no line.
    std::ostringstream out;
    for (const auto& reward : player.HangRewards())
        if (reward) out << static_cast<int>(reward->RewardType()) << ' ' << reward->Value() << '\n';
    return out.str();
}

// Writer and reader share this path, which keeps note-hang-rewards and expect-hang-note on the
// same file.
std::string NotePath() {
    return engine::Paths::Join(engine::Paths::DataDir(), kNoteFile);
}

std::string SetHangTime(const Args& args) {
    double years = 0;
    if (args.size() != 1 || !Number(args[0], years)) return "takes YEARS";
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player) return "there is no current player";
    // The years are parsed as double but handed over as float: 0.1 arrives as about 0.1000000015.
    // A later expect-hang-years needs a range with a little room, not 0.1 as both ends.
    player->SetCurHangTime(static_cast<float>(years));
    return "";
}

std::string ExpectHangYears(const Args& args) {
    double lo = 0, hi = 0;
    std::string fault;
    if (!ParseRange(args, lo, hi, fault)) return fault;
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player) return "there is no current player";
    const double years = player->CurHangTime();
    // Both ends belong to the range: "2 5" accepts exactly 2 and exactly 5. The fault also gives
    // the cap, which tells a full idle time from one that has not grown enough.
    if (years < lo || years > hi)
        return "the idle years are " + Written(years) + " (cap " + Written(player->TotalHangTime()) + ")";
    return "";
}

std::string ExpectHangRewards(const Args& args) {
    double lo = 0, hi = 0;
    std::string fault;
    if (!ParseRange(args, lo, hi, fault)) return fault;
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player) return "there is no current player";
    // Counts the entries of the list as they are, an empty one included, whereas Listing leaves
    // empty ones out.
    const double n = static_cast<double>(player->HangRewards().size());
    if (n < lo || n > hi) return "the player has gathered " + Written(n) + " idle rewards";
    return "";
}

std::string ExpectHangItemPending(const Args& args) {
    if (!args.empty()) return "takes no arguments";
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player) return "there is no current player";
    // One gathered reward of a kind that AirBag counts as a real item is enough; the rest of the
    // list is then not looked at.
    for (const auto& reward : player->HangRewards())
        if (reward && AirBag::IsRealItem(reward->RewardType())) return "";
    return "no gathered idle reward arrives as a bag item";
}

std::string ExpectHangBoxes(const Args& args) {
    double least = 0, moved = 0;
    if (args.size() != 2 || !Number(args[0], least) || !Number(args[1], moved)) return "takes MIN MOVED";
    HangPanel* panel = Panel();
    if (!panel) return "the idle form is not loaded";
    int movedCount = 0;
    // Boxes move towards smaller x. The one unit of slack keeps a box that still stands at its
    // start from counting: with a start of 500, 499.5 is unmoved and 498.9 is moved.
    for (const MovingRewardUi* box : panel->movingUis)
        if (box && XOf(box) < MovingRewardUi::kStartX - 1) ++movedCount;
    // Both numbers are lower limits, so "3 1" also holds for five boxes of which four have moved.
    if (static_cast<double>(panel->movingUis.size()) < least || movedCount < moved)
        return std::to_string(panel->movingUis.size()) + " boxes on the lane, " + std::to_string(movedCount) +
               " of them moved";
    return "";
}

std::string MarkHangBoxes(const Args& args) {
    if (!args.empty()) return "takes no arguments";
    HangPanel* panel = Panel();
    if (!panel) return "the idle form is not loaded";
    // A new marking replaces the former one; without this, boxes long gone would stay marked and
    // fail the next comparison.
    Marks().clear();
    for (const MovingRewardUi* box : panel->movingUis)
        if (box) Marks()[box] = XOf(box);
    // Refused because expect-hang-boxes-unmoved would pass with no marks, having compared nothing.
    if (Marks().empty()) return "no box on the lane to mark";
    return "";
}

std::string ExpectHangBoxesUnmoved(const Args& args) {
    if (!args.empty()) return "takes no arguments";
    HangPanel* panel = Panel();
    if (!panel) return "the idle form is not loaded";
    for (const MovingRewardUi* box : panel->movingUis) {
        auto mark = Marks().find(box);
        // A box that came onto the lane after the marking has no mark and is left out, so
        // newcomers do not fail the check.
        if (mark == Marks().end()) continue;
        // Half a unit of drift is allowed: a box marked at 300 passes at 300.4 and fails at 299.4.
        if (std::fabs(XOf(box) - mark->second) > 0.5f)
            return "a box moved from x " + Written(mark->second) + " to " + Written(XOf(box));
    }
    // The first loop sees just the boxes still on the lane. This one goes the other way, from the
    // marks to the lane, and catches a marked box that was taken off it.
    for (const auto& [box, x] : Marks()) {
        bool there = false;
        for (const MovingRewardUi* kept : panel->movingUis) there = there || kept == box;
        if (!there) return "a marked box left the lane";
    }
    return "";
}

// The open form: the years line and one row per gathered reward, showing its name and count.
std::string ExpectHangShown(const Args& args) {
    if (!args.empty()) return "takes no arguments";
    HangPanel* panel = Panel();
    // Panel() also finds a closed form, so the object must be active together with its parents
    // before its texts are compared.
    if (!panel || !panel->EngineObject() || !panel->EngineObject()->activeInHierarchy())
        return "the idle form is not open";
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player) return "there is no current player";
    // The expected line comes from the form's own formatter, so this tests that the text is up to
    // date with the model, not how years are worded.
    const std::string years = HangPanel::YearsText(player->CurHangTime());
    if (!panel->m_PassedYearsText || panel->m_PassedYearsText->text() != years)
        return "the years line reads \"" +
               (panel->m_PassedYearsText ? panel->m_PassedYearsText->text() : "") + "\", not \"" + years +
               "\"";
    const auto& pending = player->HangRewards();
    // Equal sizes are settled first because the loop below uses one index for both lists.
    if (panel->rewardUis.size() != pending.size())
        return "the form shows " + std::to_string(panel->rewardUis.size()) + " rows for " +
               std::to_string(pending.size()) + " gathered rewards";
    for (std::size_t i = 0; i < pending.size(); ++i) {
        HangRewardUI* row = panel->rewardUis[i];
        // The row must hold the very reward object at this place in the player's list; an equal
        // reward in another object, or the right rows in another order, fails.
        if (!row || row->CurLogic() != pending[i])
            return "row " + std::to_string(i) + " is not the gathered reward";
        const std::string name = ItemEnum::GetRewardName(pending[i]->RewardType());
        const std::string count = pending[i]->GetHangRewardDesc();
        if (!row->txtName || row->txtName->text() != name || !row->txtCount || row->txtCount->text() != count)
            return "row " + std::to_string(i) + " reads \"" + (row->txtName ? row->txtName->text() : "") +
                   "\" \"" + (row->txtCount ? row->txtCount->text() : "") + "\", not \"" + name + "\" \"" +
                   count + "\"";
    }
    return "";
}

// -1 stands for "nothing noted yet", which leaves 0 free as the valid note of an empty bag.
int& NotedBagUse() {
    static int used = -1;
    return used;
}

std::string NoteBagUsed(const Args& args) {
    if (!args.empty()) return "takes no arguments";
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player) return "there is no current player";
    NotedBagUse() = player->GetUsedCount();
    return "";
}

std::string ExpectBagGrown(const Args& args) {
    if (!args.empty()) return "takes no arguments";
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player) return "there is no current player";
    if (NotedBagUse() < 0) return "no bag use was noted";
    // The use must rise above the note: after a note of 4, a count of 4 fails and 5 passes.
    if (player->GetUsedCount() <= NotedBagUse())
        return "the bag holds " + std::to_string(player->GetUsedCount()) + " items, as many as noted";
    return "";
}

std::string NoteHangRewards(const Args& args) {
    if (!args.empty()) return "takes no arguments";
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player) return "there is no current player";
    // An empty list is refused, as a note without lines would match any later start that has
    // gathered nothing.
    if (player->HangRewards().empty()) return "nothing gathered to note";
    // Opening the file this way empties it, so the latest note replaces the one before. If it
    // cannot be opened, the stream turns false and the path is reported.
    std::ofstream out(NotePath());
    out << Listing(*player);
    return out ? "" : "cannot write " + NotePath();
}

std::string ExpectHangNote(const Args& args) {
    if (!args.empty()) return "takes no arguments";
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player) return "there is no current player";
    std::ifstream in(NotePath());
    if (!in) return "no note at " + NotePath();
    std::stringstream noted;
    noted << in.rdbuf();
    const std::string now = Listing(*player);
    // The whole text is compared, so a reward added, lost, changed in value or put in another
    // order fails, and the fault prints both listings.
    if (noted.str() != now) return "gathered now:\n" + now + "noted:\n" + noted.str();
    return "";
}

}  // namespace

// The words registered here are the ones journey scripts write, so renaming one breaks the scripts
// that call it.
void Install() {
    engine::ScriptRunner::AddCommand("set-hang-time", SetHangTime);
    engine::ScriptRunner::AddCommand("expect-hang-years", ExpectHangYears);
    engine::ScriptRunner::AddCommand("expect-hang-rewards", ExpectHangRewards);
    engine::ScriptRunner::AddCommand("expect-hang-item-pending", ExpectHangItemPending);
    engine::ScriptRunner::AddCommand("expect-hang-boxes", ExpectHangBoxes);
    engine::ScriptRunner::AddCommand("mark-hang-boxes", MarkHangBoxes);
    engine::ScriptRunner::AddCommand("expect-hang-boxes-unmoved", ExpectHangBoxesUnmoved);
    engine::ScriptRunner::AddCommand("expect-hang-shown", ExpectHangShown);
    engine::ScriptRunner::AddCommand("note-bag-used", NoteBagUsed);
    engine::ScriptRunner::AddCommand("expect-bag-grown", ExpectBagGrown);
    engine::ScriptRunner::AddCommand("note-hang-rewards", NoteHangRewards);
    engine::ScriptRunner::AddCommand("expect-hang-note", ExpectHangNote);
}

}  // namespace Halvoran::HangScriptCommands
