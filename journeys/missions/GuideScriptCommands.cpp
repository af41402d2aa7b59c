/*
 * Checks the guides for journey scripts: which are finished, which one is on screen and whether
 * game time is paused. Guide names are turned into GuideType values by Parse, which both guide
 * checks share. Finished guides are looked up for the current player, while the shown guide is
 * read from the open form. An empty result means the check held.
 */
#include "journeys/missions/GuideScriptCommands.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/script/ScriptRunner.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/ui/UIComponent.h"
#include "game/core/GameMgr.h"
#include "game/missions/GuidePanel.h"
#include "game/player/PlayerLogic.h"
#include "journeys/ScriptCommandSupport.h"

namespace Halvoran::GuideScriptCommands {
namespace {

using Args = std::vector<std::string>;
using Corvane::Framework::Runtime::HotFix::CoreHotFix;
using ScriptCommandSupport::Shown;

// An unknown word gives no value, so callers can report a bad name apart from a failed check.
std::optional<GuideType> Parse(const std::string& word) {
    const std::optional<int> value = EnumNamesOf(GuideType{}).Parse(word);
    if (!value) return std::nullopt;
    return static_cast<GuideType>(*value);
}

// Takes one or more names and stops at the first that is unknown or unfinished, so names after it
// are not looked at.
std::string ExpectFinished(const Args& args) {
    if (args.empty()) return "expected guide names";
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player) return "there is no current player";
    for (const std::string& word : args) {
        const std::optional<GuideType> type = Parse(word);
        if (!type) return "no guide is named " + word;
        if (!GuidePanel::IsFinished(*player, *type)) return "the guide " + word + " is not finished";
    }
    return "";
}

std::string ExpectShown(const Args& args) {
    if (args.size() != 1) return "expected a guide name or none";
    GuidePanel* form = CoreHotFix::UI ? CoreHotFix::UI->Get<GuidePanel>() : nullptr;
    // Handled before Parse because none is not looked up as a guide name; it passes only when
    // there is no form at all.
    if (args[0] == "none") return form ? "a guide form is open" : "";
    const std::optional<GuideType> type = Parse(args[0]);
    if (!type) return "no guide is named " + args[0];
    if (!form) return "no guide form is open";
    if (form->CurGuideType() != *type) return "the form holds another guide";
    // Exactly the parent of the current guide may be showing. The loop casts 0 to kGuideCount - 1
    // to GuideType, so the enum's values have to match that range.
    for (int i = 0; i < GuidePanel::kGuideCount; ++i) {
        const bool shown = Shown(form->GetTransParentByType(static_cast<GuideType>(i)));
        if (shown != (i == static_cast<int>(*type)))
            return "the guide " + std::to_string(i) + " is shown wrongly";
    }
    // Only the page at CurStep may be showing: with 3 pages and step 1, page 1 is visible and
    // pages 0 and 2 are hidden. A step outside the list requires all pages to be hidden.
    const auto& pages = form->CurGuideTrans();
    for (std::size_t i = 0; i < pages.size(); ++i)
        if (Shown(pages[i].Trans()) != (static_cast<int>(i) == form->CurStep()))
            return "page " + std::to_string(i) + " does not match the form's step " +
                   std::to_string(form->CurStep());
    return "";
}

// Whether game time holds: the guides pause it and hand it back.
std::string ExpectTimePaused(const Args& args) {
    if (args.size() != 1 || (args[0] != "on" && args[0] != "off")) return "expected on or off";
    if (!GameMgr::HasInstance()) return "there is no game manager";
    // Any state other than Pause is treated as running.
    const bool paused = GameMgr::Instance()->GetTimeState() == TimeState::Pause;
    if (paused != (args[0] == "on")) return std::string("time is ") + (paused ? "paused" : "running");
    return "";
}

}  // namespace

void Install() {
    engine::ScriptRunner::AddCommand("expect-time-paused", ExpectTimePaused);
    engine::ScriptRunner::AddCommand("expect-guide-finished", ExpectFinished);
    engine::ScriptRunner::AddCommand("expect-guide-shown", ExpectShown);
}

}  // namespace Halvoran::GuideScriptCommands
