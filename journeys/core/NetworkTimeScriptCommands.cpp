#include "journeys/core/NetworkTimeScriptCommands.h"

#include <string>
#include <vector>

#include "engine/script/ScriptRunner.h"
#include "framework/core/time/NetworkTime.h"

namespace Halvoran {
namespace {

using Args = std::vector<std::string>;

std::string NoTimeServers(const Args& args) {
    if (!args.empty()) return "takes no arguments";
    NetworkTime::Servers none = NetworkTime::DefaultServers();
    none.domestic.clear();
    none.foreign.clear();
    NetworkTime::SetServers(none);
    return "";
}

// Frames run far faster than the clock here: a query's end is waited for in real time.
std::string WaitNetworkTime(const Args& args) {
    if (!args.empty()) return "takes no arguments";
    NetworkTime::GetInstance()->WaitForQuery();
    return "";
}

}  // namespace

void NetworkTimeScriptCommands::Install() {
    engine::ScriptRunner::AddCommand("no-time-servers", NoTimeServers);
    engine::ScriptRunner::AddCommand("wait-network-time", WaitNetworkTime);
}

}  // namespace Halvoran
