// The balance check's commands: a life played by the headless player, its figures written for the table,
// and the life as saved written out for the replay test.
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/save/SaveGraph.h"
#include "engine/script/ScriptRunner.h"
#include "game/player/PlayerLogic.h"
#include "journeys/JourneyCommands.h"
#include "journeys/ScriptCommandSupport.h"
#include "journeys/balance/BalancePlayer.h"

namespace Halvoran {
namespace {

using Args = std::vector<std::string>;

// Keeps the figures of the latest balance-play between commands, so that balance-report can write
// them later. Empty until a life has been played.
std::optional<Balance::Figures>& Last() {
    static std::optional<Balance::Figures> figures;
    return figures;
}

// balance-play YEARS engaged|waiting [TAPS_A_YEAR]
std::string BalancePlay(const Args& args) {
    double years = 0, taps = Balance::Rhythm{}.tapsPerYear;
    // The number of words is tested first, so args[0] and args[1] exist when read, and args[2] is
    // read only when there are three. The years must be above 0, while 0 taps are allowed.
    if (args.size() < 2 || args.size() > 3 || !ScriptCommandSupport::Number(args[0], years) || years <= 0 ||
        (args[1] != "engaged" && args[1] != "waiting") ||
        (args.size() == 3 && (!ScriptCommandSupport::Number(args[2], taps) || taps < 0)))
        return "expected the years to play, engaged or waiting, and optionally the taps a year";
    Balance::Rhythm rhythm;
    // A fraction is dropped, so 12.9 taps a year become 12.
    rhythm.tapsPerYear = static_cast<int>(taps);
    Balance::Player player(args[1] == "engaged" ? Balance::Style::Engaged : Balance::Style::Waiting, rhythm,
                           years);
    const std::string stopped = player.Play();
    // Stored even when Play returns a message, so the figures of a life that stopped early can
    // still be reported.
    Last() = player.Result();
    return stopped;
}

std::string BalanceReport(const Args& args) {
    if (args.size() != 1) return "expected one file";
    if (!Last()) return "no life has been played (balance-play)";
    // Truncation replaces an earlier report of the same name instead of adding to it.
    std::ofstream out(args[0], std::ios::binary | std::ios::trunc);
    if (!out) return "cannot write " + args[0];
    out << Balance::Player::ToJson(*Last()) << '\n';
    return out.good() ? "" : "cannot write " + args[0];
}

// The current life as its save graph holds it, as JSON: what two replays of one run must share.
std::string WriteLife(const Args& args) {
    if (args.size() != 1) return "expected one file";
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player) return "there is no current player";
    std::string error;
    const std::vector<std::uint8_t> bytes = engine::save::Write(player, &error);
    if (bytes.empty()) return "the life could not be written: " + error;
    // The whole input must be one CBOR value. Exceptions are off, so bad bytes give a discarded
    // value, which is tested next, and tags are accepted instead of counting as errors.
    const nlohmann::json tree =
        nlohmann::json::from_cbor(bytes, true, false, nlohmann::json::cbor_tag_handler_t::store);
    if (tree.is_discarded()) return "the life's save graph is no CBOR the reader knows";
    std::ofstream out(args[0], std::ios::binary | std::ios::trunc);
    if (!out) return "cannot write " + args[0];
    // The library's default object type keeps its keys sorted, so equal lives give equal text that
    // can be compared line by line.
    out << tree.dump(1) << '\n';
    return out.good() ? "" : "cannot write " + args[0];
}

}  // namespace

void Journeys::InstallBalance() {
    engine::ScriptRunner::AddCommand("balance-play", BalancePlay);
    engine::ScriptRunner::AddCommand("balance-report", BalanceReport);
    engine::ScriptRunner::AddCommand("write-life", WriteLife);
}

}  // namespace Halvoran
