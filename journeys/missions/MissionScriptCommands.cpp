/*
 * Read-only checks of the player's missions for journey scripts. The three count checks ask the
 * current player, while the time check looks at the cards of the mission board. Each handler first
 * validates its words, then fetches what it reads, and returns an empty string on a match or a
 * text with what it saw. Nothing is kept between commands, so they can be called in any order.
 */
#include "journeys/missions/MissionScriptCommands.h"

#include <cstdlib>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/script/ScriptRunner.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/ui/HandleUIForm.h"
#include "framework/ui/UIComponent.h"
#include "game/missions/MissionLogic.h"
#include "game/missions/MissionUINew.h"
#include "game/missions/MissionWnd.h"
#include "game/player/PlayerLogic.h"
#include "journeys/ScriptCommandSupport.h"

namespace Halvoran::MissionScriptCommands {
namespace {

using Args = std::vector<std::string>;
using Corvane::Framework::Runtime::HotFix::CoreHotFix;
using ScriptCommandSupport::Count;

// The board made with the main screens, shown or not.
MissionWnd* Board() {
    // Looks the form up by its type through the handle. A missing UI, a missing handle, a handle
    // without a form or a form of another type all end as null. The handle keeps the form; callers
    // merely borrow the pointer.
    if (!CoreHotFix::UI) return nullptr;
    const auto* handle = CoreHotFix::UI->FindHandle(std::type_index(typeid(MissionWnd)));
    return handle && handle->UIFormBase ? dynamic_cast<MissionWnd*>(handle->UIFormBase.get()) : nullptr;
}

std::string ExpectMissions(const Args& args) {
    long listed = 0, running = 0;
    if (args.size() != 3 || (args[0] != "normal" && args[0] != "sect") || !Count(args[1], listed) ||
        !Count(args[2], running))
        return "expected normal or sect, the listed count and the running count";
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player) return "there is no current player";
    const bool normal = args[0] == "normal";
    const auto seenListed = (normal ? player->CurNormalMissionIds() : player->CurSectMissionIds()).size();
    const auto seenRunning = (normal ? player->DoingMission() : player->DoingSectMission()).size();
    // Both numbers must match exactly: "normal 3 1" asks for three listed missions and one
    // running, and a fourth listed one fails it.
    if (static_cast<long>(seenListed) == listed && static_cast<long>(seenRunning) == running) return "";
    return "saw " + std::to_string(seenListed) + " listed and " + std::to_string(seenRunning) + " running";
}

std::string ExpectFinishedMissions(const Args& args) {
    long n = 0;
    if (args.size() != 1 || !Count(args[0], n)) return "expected one count";
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player) return "there is no current player";
    // An exact match, not a lower limit: a claim too many fails as well as one too few.
    if (player->FinishMisCount() == n) return "";
    return "saw " + std::to_string(player->FinishMisCount()) + " claimed missions";
}

std::string ExpectFreeHarmonics(const Args& args) {
    long n = 0;
    if (args.size() != 1 || !Count(args[0], n)) return "expected one count";
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player) return "there is no current player";
    // What is free is not stored but worked out: room for 5 missions with 2 under way leaves 3.
    const int free = player->MissionCanDo() - player->CurDoingMissionCount();
    if (free == n) return "";
    return "saw " + std::to_string(free) + " free harmonics";
}

// Time the game was closed counts: a mission comes back with it taken off, not with its full time.
std::string ExpectMissionTimeTaken(const Args& args) {
    long seconds = 0;
    if (args.size() != 2 || (args[0] != "normal" && args[0] != "sect") || !Count(args[1], seconds))
        return "expected normal or sect and a number of seconds";
    MissionWnd* board = Board();
    if (!board) return "there is no mission board";
    for (MissionUINew* card : args[0] == "normal" ? board->normalMissions : board->sectMissions) {
        // Cards that are empty or whose mission is not running are passed over; the first running
        // one decides the result.
        if (!card || !card->Logic() || !card->Logic()->IsDoing()) continue;
        const MissionLogic& m = *card->Logic();
        // CurDuration is the time left, so the time gone is the full time less it: a 600 s mission
        // with 540 s left has 60 s gone, which satisfies any SECONDS up to 60.
        const float taken = m.DurationLimit() - m.CurDuration();
        if (taken >= static_cast<float>(seconds)) return "";
        // The fault returns at once, so a later running card with more time gone does not rescue
        // the check.
        return "the mission has " + std::to_string(m.CurDuration()) + " s of its " +
               std::to_string(m.DurationLimit()) + " s left: only " + std::to_string(taken) + " s are gone";
    }
    return "no " + args[0] + " mission on the board runs";
}

}  // namespace

void Install() {
    engine::ScriptRunner::AddCommand("expect-missions", ExpectMissions);
    engine::ScriptRunner::AddCommand("expect-finished-missions", ExpectFinishedMissions);
    engine::ScriptRunner::AddCommand("expect-free-harmonics", ExpectFreeHarmonics);
    engine::ScriptRunner::AddCommand("expect-mission-time-taken", ExpectMissionTimeTaken);
}

}  // namespace Halvoran::MissionScriptCommands
