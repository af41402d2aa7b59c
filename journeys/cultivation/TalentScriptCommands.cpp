/*
 * Compares the talents shown on screen with the talents in the model, for three script commands.
 * Each handler returns an empty string when its check holds and otherwise a sentence naming the
 * first mismatch. ExpectCreationTalents stores the names it saw in a static list that
 * ExpectTalentTags reads later, so the creation check has to run first for the two to be tied
 * together. With that list still empty, ExpectTalentTags compares only the window with the player.
 */
#include "journeys/cultivation/TalentScriptCommands.h"

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/script/ScriptRunner.h"
#include "engine/ui/Text.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/ui/UIComponent.h"
#include "game/character/AttributeWnd.h"
#include "game/cultivation/TalentInfoPanel.h"
#include "game/cultivation/TalentItemLogic.h"
#include "game/cultivation/TalentTag.h"
#include "game/mainui/BeginTalent.h"
#include "game/mainui/BeginWnd.h"
#include "game/player/PlayerLogic.h"
#include "journeys/ScriptCommandSupport.h"

namespace Halvoran {
namespace {

using ScriptCommandSupport::TextOf;
using Args = std::vector<std::string>;

// Null stands both for a missing UI and for a window the UI does not return; callers report the
// two alike as not open.
AttributeWnd* OpenWindow() {
    auto* ui = Corvane::Framework::Runtime::HotFix::CoreHotFix::UI;
    return ui ? ui->Get<AttributeWnd>() : nullptr;
}

// The names of the talents creation showed last, which the new life must carry.
std::vector<std::string>& CreationTalents() {
    // Lives until the process ends and is not cleared by the tag check, so a later life in the
    // same run is held to these names until another creation check replaces them.
    static std::vector<std::string> names;
    return names;
}

// Creation shows each rolled talent's name; the names are kept for expect-talent-tags.
std::string ExpectCreationTalents(const Args& args) {
    if (!args.empty()) return "takes no arguments";
    auto* ui = Corvane::Framework::Runtime::HotFix::CoreHotFix::UI;
    BeginWnd* wnd = ui ? ui->Get<BeginWnd>() : nullptr;
    if (!wnd) return "character creation is not open";
    if (wnd->curTalents.empty()) return "creation shows no talents";
    // Collected locally and stored only after the whole loop passes, so a failed check leaves the
    // earlier names untouched.
    std::vector<std::string> names;
    for (const BeginTalent* shown : wnd->curTalents) {
        if (!shown->Logic()) return "a creation talent holds no talent";
        if (TextOf(shown->txtTalent) != shown->Logic()->Name())
            return "creation shows \"" + TextOf(shown->txtTalent) + "\" for the talent " +
                   shown->Logic()->Name();
        names.push_back(shown->Logic()->Name());
    }
    CreationTalents() = names;
    return "";
}

// One tag per talent of the player, in order, each naming its talent; after expect-creation-talents
// the names are also the ones creation showed.
std::string ExpectTalentTags(const Args& args) {
    if (!args.empty()) return "takes no arguments";
    AttributeWnd* wnd = OpenWindow();
    if (!wnd) return "the character window is not open";
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player) return "there is no player";
    const auto& talents = player->Talents();
    const auto& tags = wnd->TalentTags();
    if (talents.empty()) return "the player has no talents to show";
    // Equal sizes are what make talents[i] valid in the loop below, which counts over the tags.
    if (tags.size() != talents.size())
        return "the window shows " + std::to_string(tags.size()) + " talent tags for " +
               std::to_string(talents.size()) + " talents";
    for (std::size_t i = 0; i < tags.size(); ++i) {
        const std::string shown = TextOf(tags[i]->txtName);
        const std::string name = talents[i] ? talents[i]->Name() : std::string();
        if (shown != name)
            return "tag " + std::to_string(i) + " shows \"" + shown + "\" for the talent " + name;
        // A tag can hold the right text while inactive, so visibility needs its own test.
        if (!tags[i]->gameObject()->activeInHierarchy()) return "tag " + std::to_string(i) + " is hidden";
    }
    const std::vector<std::string>& rolled = CreationTalents();
    // Compares by position and only as far as the rolled names go. With A, B rolled, a life
    // holding A, B, C passes, while one holding B, A fails at 0.
    for (std::size_t i = 0; i < rolled.size(); ++i)
        if (i >= talents.size() || talents[i]->Name() != rolled[i])
            return "creation showed the talent " + rolled[i] + " that the life does not hold at " +
                   std::to_string(i);
    return "";
}

// The open detail panel shows the player's talent INDEX: its name, description and tag.
std::string ExpectTalentPanel(const Args& args) {
    if (args.size() != 1) return "expected a talent index or none";
    AttributeWnd* wnd = OpenWindow();
    if (!wnd) return "the character window is not open";
    TalentInfoPanel* panel = wnd->DetailInfoPanel();
    // Has to come before the index is parsed: atoi would turn "none" into 0 and the check would
    // look at the first talent.
    if (args[0] == "none") return panel ? "a detail panel is open" : "";
    if (!panel) return "no detail panel is open";
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    // A negative index wraps to a huge unsigned value, so -1 is turned away by the range test
    // below instead of reaching the list.
    const std::size_t index = static_cast<std::size_t>(std::atoi(args[0].c_str()));
    if (!player || index >= player->Talents().size()) return "the player has no talent " + args[0];
    const auto& talent = player->Talents()[index];
    if (TextOf(panel->txtTalentName) != talent->Name())
        return "the panel names \"" + TextOf(panel->txtTalentName) + "\" for the talent " + talent->Name();
    if (TextOf(panel->txtTalentDesc) != talent->Description())
        return "the panel describes \"" + TextOf(panel->txtTalentDesc) + "\" for the talent " +
               talent->Name();
    // The tag inside the panel is an object of its own, so it can be absent, stale or inactive
    // even when the panel's name and description are right.
    if (!panel->talentTag || TextOf(panel->talentTag->txtName) != talent->Name() ||
        !panel->talentTag->gameObject()->activeInHierarchy())
        return "the panel's talent tag does not show " + talent->Name();
    return "";
}

}  // namespace

// The handlers are local to this source file, so scripts reach them through the names registered
// here.
void TalentScriptCommands::Install() {
    engine::ScriptRunner::AddCommand("expect-creation-talents", ExpectCreationTalents);
    engine::ScriptRunner::AddCommand("expect-talent-tags", ExpectTalentTags);
    engine::ScriptRunner::AddCommand("expect-talent-panel", ExpectTalentPanel);
}

}  // namespace Halvoran
