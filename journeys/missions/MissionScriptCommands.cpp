#include "journeys/missions/MissionScriptCommands.h"

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/script/ScriptRunner.h"
#include "game/player/PlayerLogic.h"
#include "journeys/ScriptCommandSupport.h"

namespace Halvoran::MissionScriptCommands {
namespace {

using Args = std::vector<std::string>;
using ScriptCommandSupport::Count;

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
    if (static_cast<long>(seenListed) == listed && static_cast<long>(seenRunning) == running) return "";
    return "saw " + std::to_string(seenListed) + " listed and " + std::to_string(seenRunning) + " running";
}

std::string ExpectFinishedMissions(const Args& args) {
    long n = 0;
    if (args.size() != 1 || !Count(args[0], n)) return "expected one count";
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player) return "there is no current player";
    if (player->FinishMisCount() == n) return "";
    return "saw " + std::to_string(player->FinishMisCount()) + " claimed missions";
}

std::string ExpectFreeHarmonics(const Args& args) {
    long n = 0;
    if (args.size() != 1 || !Count(args[0], n)) return "expected one count";
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player) return "there is no current player";
    const int free = player->MissionCanDo() - player->CurDoingMissionCount();
    if (free == n) return "";
    return "saw " + std::to_string(free) + " free harmonics";
}

}  // namespace

void Install() {
    engine::ScriptRunner::AddCommand("expect-missions", ExpectMissions);
    engine::ScriptRunner::AddCommand("expect-finished-missions", ExpectFinishedMissions);
    engine::ScriptRunner::AddCommand("expect-free-harmonics", ExpectFreeHarmonics);
}

}  // namespace Halvoran::MissionScriptCommands
