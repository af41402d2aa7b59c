#include "journeys/events/EventScriptCommands.h"

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/script/ScriptRunner.h"
#include "game/player/PlayerLogic.h"

namespace Halvoran {
namespace {

using Args = std::vector<std::string>;

// The until nodes of one graph that wait on the current life for their conditions: a node that fired has
// left the list.
std::string ExpectPendingUntil(const Args& args) {
    if (args.size() != 2) return "expected a graph GUID and a count";
    char* end = nullptr;
    const long wanted = std::strtol(args[1].c_str(), &end, 10);
    if (end == args[1].c_str() || *end != '\0' || wanted < 0) return "expected a count of 0 or more";
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player) return "there is no current player";
    long count = 0;
    for (auto& id : player->UntilNodeIds())
        if (id.ViewId == args[0]) ++count;
    if (count == wanted) return "";
    return "saw " + std::to_string(count) + " until nodes of " + args[0] + " waiting";
}

}  // namespace

void EventScriptCommands::Install() {
    engine::ScriptRunner::AddCommand("expect-pending-until", ExpectPendingUntil);
}

}  // namespace Halvoran
