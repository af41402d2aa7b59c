#include "journeys/debug/DebugScriptCommands.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/script/ScriptRunner.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "game/player/PlayerLogic.h"

namespace Halvoran {
namespace {

using Args = std::vector<std::string>;

// expect-card-window open|closed: whether the life's card-battle window runs (years of it left).
std::string ExpectCardWindow(const Args& args) {
    if (args.size() != 1 || (args[0] != "open" && args[0] != "closed")) return "expected open or closed";
    const auto& player = PlayerLogic::Current();
    if (!player) return "there is no current player";
    const bool open = player->BFLastTime() > 0;
    if (open == (args[0] == "open")) return "";
    return "the card-battle window has " + std::to_string(player->BFLastTime()) + " years left";
}

// expect-panel-control NAME: the panel's control lies in the visible part of its scrolling list, so that
// a click aimed at it lands on it and not on what the list hides it under.
std::string ExpectPanelControl(const Args& args) {
    if (args.size() != 1) return "expected a control name";
    engine::GameObject* form = engine::GameObject::FindByName("DebugHelp");
    engine::GameObject* list = form ? form->Find("DebugPanel/ScrollView") : nullptr;
    engine::GameObject* control = list ? list->Find("Viewport/Content/" + args[0]) : nullptr;
    if (!control || !control->activeInHierarchy()) return "the panel shows no control " + args[0];
    const engine::Vector2 centre =
        engine::RectTransformUtility::ScreenCenter(engine::RectTransform::Of(control));
    const engine::RectTransform* shown = engine::RectTransform::Of(list);
    if (engine::RectTransformUtility::RectangleContainsScreenPoint(
            shown, centre, engine::RectTransformUtility::CameraFor(shown)))
        return "";
    return args[0] + " is scrolled out of the panel's list";
}

}  // namespace

void DebugScriptCommands::Install() {
    engine::ScriptRunner::AddCommand("expect-panel-control", ExpectPanelControl);
    engine::ScriptRunner::AddCommand("expect-card-window", ExpectCardWindow);
}

}  // namespace Halvoran
