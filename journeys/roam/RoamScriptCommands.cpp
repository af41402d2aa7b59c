/*
 * Journey commands for the roaming map and the duel map, which share one panel. The player holds
 * the stored trip, the roam points and the chances; the panel holds what is shown. Some commands
 * set or advance the player's values, one logs them, and the others compare the player or the
 * panel with the script's words. A handler returns an empty string when content and a fault text
 * otherwise. No handler keeps state of its own, so each check sees the player and the panel as
 * they are at that moment.
 */
#include "journeys/roam/RoamScriptCommands.h"

#include <memory>
#include <string>
#include <vector>

#include "config/tables/RoamEventData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/graphics/Material.h"
#include "engine/script/ScriptRunner.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/ui/UIComponent.h"
#include "game/player/PlayerLogic.h"
#include "game/roam/RoamBuildingLogic.h"
#include "game/roam/RoamPanel.h"
#include "journeys/ScriptCommandSupport.h"

namespace Halvoran {
namespace {

using Args = std::vector<std::string>;
using Corvane::Framework::Runtime::HotFix::CoreHotFix;
using ScriptCommandSupport::WholeNumber;

// Null stands for "no map open". Checks of the map itself report it as a fault, ExpectRoamClosed
// passes on it, and ExpectRoamPoints and RoamDescribe carry on with the player's data alone.
RoamPanel* OpenMap() {
    return CoreHotFix::UI ? CoreHotFix::UI->Get<RoamPanel>() : nullptr;
}

// Exactly "yes" or "no" is accepted. Another word, "Yes" or "true" included, returns false and
// leaves out untouched, so a typing slip becomes a fault and not a silent no.
bool YesNo(const std::string& word, bool& out) {
    if (word != "yes" && word != "no") return false;
    out = word == "yes";
    return true;
}

// The map open with n buildings, each showing the stored building of its place: its name, and grey
// exactly when visited.
std::string ExpectRoamMap(const Args& args) {
    int n = 0;
    if (args.size() != 1 || !WholeNumber(args[0], n)) return "expected N";
    RoamPanel* map = OpenMap();
    if (!map) return "the roaming map is not open";
    // While the map is being built its lists may be incomplete, so this is reported by itself and
    // not as a wrong count.
    if (map->IsBuilding()) return "the map is still being built";
    const auto& player = PlayerLogic::Current();
    if (!player) return "there is no current player";
    const auto& stored = player->RoamBuildings();
    const auto& shown = map->Buildings();
    // Both lists are held to n, which lets the loop use one index for the two of them.
    if (static_cast<int>(shown.size()) != n || static_cast<int>(stored.size()) != n)
        return "the map shows " + std::to_string(shown.size()) + " buildings and the player holds " +
               std::to_string(stored.size()) + ", expected " + std::to_string(n);
    for (int i = 0; i < n; ++i) {
        const RoamBuilding* b = shown[i];
        // The shown building must refer to the stored object at the same place, so the order on
        // the map is checked along with the content.
        if (b->Logic() != stored[i]) return "building " + std::to_string(i) + " is not the stored one";
        if (!b->m_NameText || b->m_NameText->text() != stored[i]->Name())
            return "building " + std::to_string(i) + " shows another name than " + stored[i]->Name();
        const auto& material = b->m_IconImage->material();
        // Grey is recognised by the name of the icon's material; an icon without a material counts
        // as not grey.
        const bool grey = material && material->name() == "Gray";
        // The two flags must be equal, so a visited building left in colour fails just as an
        // unvisited grey one does.
        if (grey != stored[i]->HasRoamed())
            return "building " + std::to_string(i) +
                   (grey ? " is grey but not visited" : " is visited but not grey");
    }
    // There is one path for each building, the first included: three buildings need three paths,
    // not two.
    if (map->PathCount() != static_cast<std::size_t>(n))
        return "the map has " + std::to_string(map->PathCount()) + " paths";
    return {};
}

std::string ExpectRoamVisited(const Args& args) {
    int i = 0;
    bool visited = false;
    if (args.size() != 2 || !WholeNumber(args[0], i) || !YesNo(args[1], visited)) return "expected I yes|no";
    const auto& player = PlayerLogic::Current();
    if (!player) return "there is no current player";
    const auto& stored = player->RoamBuildings();
    if (i < 0 || i >= static_cast<int>(stored.size()))
        return "the player holds no building " + std::to_string(i);
    if (stored[i]->HasRoamed() != visited)
        return "building " + std::to_string(i) + (visited ? " is not visited" : " is visited");
    return {};
}

std::string ExpectRoamPoints(const Args& args) {
    int n = 0;
    if (args.size() != 1 || !WholeNumber(args[0], n)) return "expected N";
    const auto& player = PlayerLogic::Current();
    if (!player) return "there is no current player";
    if (player->RoamPoints() != n)
        return "the player has " + std::to_string(player->RoamPoints()) + " roam points";
    RoamPanel* map = OpenMap();
    // The shown text is tested when the map is open; a closed map does not fail the command. The
    // number may stand anywhere in the line, so 5 is found in "5/20".
    if (map && map->m_StepText->text().find(std::to_string(n)) == std::string::npos)
        return "the map shows \"" + map->m_StepText->text() + "\"";
    return {};
}

std::string ExpectRoamChances(const Args& args) {
    int n = 0;
    if (args.size() != 1 || !WholeNumber(args[0], n)) return "expected N";
    const auto& player = PlayerLogic::Current();
    if (!player) return "there is no current player";
    // Compares the player's stored chances alone, so it works with the map open or closed.
    if (player->CanRoamTime() != n)
        return "the player has " + std::to_string(player->CanRoamTime()) + " roam chances";
    return {};
}

std::string SetRoamChances(const Args& args) {
    int n = 0;
    if (args.size() != 1 || !WholeNumber(args[0], n)) return "expected N";
    const auto& player = PlayerLogic::Current();
    if (!player) return "there is no current player";
    player->SetCanRoamTime(n);
    return {};
}

// The player's yearly roam step over N game years, one year at a time.
std::string RoamYears(const Args& args) {
    int n = 0;
    if (args.size() != 1 || !WholeNumber(args[0], n)) return "expected N";
    const auto& player = PlayerLogic::Current();
    if (!player) return "there is no current player";
    // The step is called N times with one year instead of once with N, so what a single call does
    // takes place year by year. An N of 0 makes no call and passes.
    for (int i = 0; i < n; ++i) player->RefreshRoamRelativeCD(1);
    return {};
}

std::string ExpectInRoam(const Args& args) {
    bool in = false;
    if (args.size() != 1 || !YesNo(args[0], in)) return "expected yes|no";
    // The flag belongs to the class and not to a panel, so it can be read while no map is open.
    if (RoamPanel::IsInRoam != in)
        return std::string("the roam flag is ") + (RoamPanel::IsInRoam ? "set" : "clear");
    return {};
}

// Passes when no map is found; words after the command are ignored.
std::string ExpectRoamClosed(const Args&) {
    if (OpenMap()) return "the roaming map is open";
    return {};
}

// The duel map open at that step with n buildings.
std::string ExpectApoMap(const Args& args) {
    int steps = 0, n = 0;
    if (args.size() != 2 || !WholeNumber(args[0], steps) || !WholeNumber(args[1], n))
        return "expected STEPS N";
    RoamPanel* map = OpenMap();
    if (!map) return "the roaming map is not open";
    // The same panel serves both kinds of map, so the kind is settled before the duel's steps and
    // buildings are compared.
    if (map->CurRoamType() != RoamType::Apotheosis) return "the map is not the duel map";
    if (map->ApoSteps() != steps) return "the duel map is at step " + std::to_string(map->ApoSteps());
    if (static_cast<int>(map->ApoBuildings().size()) != n)
        return "the duel map shows " + std::to_string(map->ApoBuildings().size()) + " buildings";
    return {};
}

// The stored trip's first rows, in order.
std::string ExpectRoamRows(const Args& args) {
    if (args.empty()) return "expected ID...";
    const auto& player = PlayerLogic::Current();
    if (!player) return "there is no current player";
    const auto& trip = player->RoamBuildings();
    std::string held;
    // The held ids are gathered before the comparison because two of the faults below print them.
    for (const auto& b : trip) held += (held.empty() ? "" : " ") + std::to_string(b->Id());
    // The trip may be longer than the words but not shorter, which also keeps the index below in
    // range. A trip 4 7 9 passes for "4 7" and fails for "7 4".
    if (trip.size() < args.size()) return "the trip holds the rows " + held;
    for (std::size_t i = 0; i < args.size(); ++i) {
        int id = 0;
        if (!WholeNumber(args[i], id)) return "expected ID...";
        if (trip[i]->Id() != id) return "the trip holds the rows " + held;
    }
    return {};
}

// The event the choice group shows, by id.
std::string ExpectRoamEvent(const Args& args) {
    int id = 0;
    if (args.size() != 1 || !WholeNumber(args[0], id)) return "expected ID";
    RoamPanel* map = OpenMap();
    if (!map) return "the roaming map is not open";
    const auto& event = map->m_RoamChoosePanelUIGroup->CurEventData();
    // With the map open but no event up for choice there is no id to compare, which is a fault of
    // its own.
    if (!event) return "the choice group shows no event";
    if (event->Id != id) return "the choice group shows the event " + std::to_string(event->Id);
    return {};
}

// A test preset: the roam points, as the refill would set them.
std::string SetRoamPoints(const Args& args) {
    int n = 0;
    if (args.size() != 1 || !WholeNumber(args[0], n)) return "expected N";
    const auto& player = PlayerLogic::Current();
    if (!player) return "there is no current player";
    player->SetRoamPoints(n);
    return {};
}

// Logs the trip (rows, visited flags, points) and the event shown, for writing journeys.
std::string RoamDescribe(const Args&) {
    const auto& player = PlayerLogic::Current();
    if (!player) return "there is no current player";
    std::string line = "roam-describe: points " + std::to_string(player->RoamPoints()) + ", rows";
    // A star marks a visited building: "rows 4* 7 9" means that the first was visited. For
    // expect-roam-rows the ids are written without the star.
    for (const auto& b : player->RoamBuildings())
        line += " " + std::to_string(b->Id()) + (b->HasRoamed() ? "*" : "");
    RoamPanel* map = OpenMap();
    // The event is added to the line if the map is open and shows one; otherwise the line ends
    // after the rows, and the command still passes.
    if (map && map->m_RoamChoosePanelUIGroup->CurEventData())
        line += ", event " + std::to_string(map->m_RoamChoosePanelUIGroup->CurEventData()->Id);
    engine::Log::Debug(line);
    return {};
}

// The duel map's buildings' rows, in order.
std::string ExpectApoRows(const Args& args) {
    RoamPanel* map = OpenMap();
    if (!map) return "the roaming map is not open";
    std::string shown;
    // A building without a logic is written "-", so empty places keep their position and can be
    // asked for: "4 - 9".
    for (const RoamBuilding* b : map->ApoBuildings())
        shown +=
            (shown.empty() ? "" : " ") + (b->Logic() ? std::to_string(b->Logic()->Id()) : std::string("-"));
    std::string asked;
    for (const auto& a : args) asked += (asked.empty() ? "" : " ") + a;
    // The lists are compared as joined text and in full. Unlike expect-roam-rows, a leading part
    // is not enough, "07" does not match 7, and a call without words asks for a duel map with no
    // buildings.
    if (shown != asked) return "the duel map shows the rows " + shown;
    return {};
}

}  // namespace

// Scripts reach the handlers by these words, so a handler added above stays out of their reach
// until it has a line here.
void RoamScriptCommands::Install() {
    engine::ScriptRunner::AddCommand("expect-roam-map", ExpectRoamMap);
    engine::ScriptRunner::AddCommand("expect-roam-visited", ExpectRoamVisited);
    engine::ScriptRunner::AddCommand("expect-roam-points", ExpectRoamPoints);
    engine::ScriptRunner::AddCommand("expect-roam-chances", ExpectRoamChances);
    engine::ScriptRunner::AddCommand("set-roam-chances", SetRoamChances);
    engine::ScriptRunner::AddCommand("roam-years", RoamYears);
    engine::ScriptRunner::AddCommand("expect-in-roam", ExpectInRoam);
    engine::ScriptRunner::AddCommand("expect-roam-closed", ExpectRoamClosed);
    engine::ScriptRunner::AddCommand("expect-apo-map", ExpectApoMap);
    engine::ScriptRunner::AddCommand("expect-roam-rows", ExpectRoamRows);
    engine::ScriptRunner::AddCommand("expect-roam-event", ExpectRoamEvent);
    engine::ScriptRunner::AddCommand("set-roam-points", SetRoamPoints);
    engine::ScriptRunner::AddCommand("roam-describe", RoamDescribe);
    engine::ScriptRunner::AddCommand("expect-apo-rows", ExpectApoRows);
}

}  // namespace Halvoran
