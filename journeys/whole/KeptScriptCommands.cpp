/*
 * Takes a snapshot of the life and the account as sorted key and value texts, writes it to a file,
 * and later compares a fresh snapshot with that file. Both commands build their snapshot with
 * Collect, so a field added there is written and compared without further work, though files
 * written earlier will then report it as changed. A separate command checks the kind of rush job
 * on the open mission board. An empty return means success, other text is the fault.
 */
#include "journeys/whole/KeptScriptCommands.h"

#include <cmath>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "config/model/ConfigEnums.h"
#include "config/model/EnumNames.h"
#include "config/tables/MissionEnums.h"
#include "engine/io/Paths.h"
#include "engine/script/ScriptRunner.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/ui/UIComponent.h"
#include "game/core/GeneralInfoLogic.h"
#include "game/cultivation/SamsaraLogic.h"
#include "game/items/ItemLogic.h"
#include "game/missions/MissionWnd.h"
#include "game/missions/RushJobUI.h"
#include "game/player/PlayerLogic.h"

namespace Halvoran {
namespace {

using Args = std::vector<std::string>;
using State = std::map<std::string, std::string>;

// Rounds down, so 12.9 becomes "12" and -0.5 becomes "-1".
std::string Whole(double value) {
    return std::to_string(static_cast<long long>(std::floor(value)));
}

// The life and the account as a player would judge them kept: what they own, how far they came, and the
// records the account keeps across lives. Years are whole years: the save is taken at the quit, a moment
// after the check.
std::string Collect(State& state) {
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player) return "there is no current player";
    // HasInstance is asked first so that a missing account is reported before Instance() is used.
    if (!GeneralInfoLogic::HasInstance()) return "there is no account record";
    state["life.name"] = player->Name();
    state["life.money"] = Whole(player->Money());
    state["life.years"] = Whole(player->TotalLifeTime());
    state["life.level"] = std::to_string(player->HighLv());
    // A player without samsara logic is recorded as 0, the same as one whose count is zero.
    state["life.samsara"] =
        std::to_string(player->SamsaraLogic() ? player->SamsaraLogic()->CurSamsaraCount() : 0);
    // Counts are summed by type and id before they are written. Two stacks of 3 and 4 with the
    // same type and id 17 become one entry of 7, so a different split or order of stacks after
    // loading is no change.
    std::map<std::string, int> items;
    for (auto& [type, list] : player->GotItems())
        for (const auto& item : list)
            if (item)
                items[std::string(EnumNamesOf(Config::ItemType{}).NameOf(static_cast<int>(type))) + ":" +
                      std::to_string(item->Id())] += item->Count();
    for (const auto& [name, count] : items) state["item." + name] = std::to_string(count);
    GeneralInfoLogic& account = *GeneralInfoLogic::Instance();
    state["account.years"] = Whole(account.TotalLife());
    state["account.cards"] = std::to_string(account.Cards().size());
    state["account.achieved"] = std::to_string(account.FinishAchieve().size());
    state["account.fish-kinds"] = std::to_string(account.GotFishes().size());
    state["account.equip-kinds"] = std::to_string(account.GotEquips().size());
    state["account.buildings"] = std::to_string(account.RoamBuildingCount());
    state["account.taps"] = std::to_string(account.ClickCount());
    state["account.boxes-used"] = std::to_string(account.UseBoxCount());
    state["account.money-got"] = Whole(account.GotMoney());
    state["account.shop-cost"] = Whole(account.ShopCost());
    state["account.trophies"] = std::to_string(account.TrophyCount());
    state["account.unlocked-equips"] = std::to_string(account.UnlockEquip().size());
    state["account.archery-done"] = std::to_string(account.PlayerSaveFinishedArcheryState().size());
    return "";
}

std::string PathOf(const Args& args, std::string& path) {
    // A forward slash is refused, so the argument names a file directly in the data folder and not
    // in a subfolder.
    if (args.size() != 1 || args[0].empty() || args[0].find('/') != std::string::npos)
        return "expected one file name in the data folder";
    path = engine::Paths::Join(engine::Paths::DataDir(), args[0]);
    return "";
}

std::string WriteKept(const Args& args) {
    std::string path;
    if (auto fault = PathOf(args, path); !fault.empty()) return fault;
    State state;
    // The snapshot is complete before the file is opened, because opening truncates: without a
    // player or an account the earlier file stays as it was.
    if (auto fault = Collect(state); !fault.empty()) return fault;
    std::ofstream out(path, std::ios::trunc);
    for (const auto& [key, value] : state) out << key << ' ' << value << '\n';
    // Closing flushes the buffer, so the test after it catches a failed opening, a failed write
    // and a failed flush alike.
    out.close();
    if (!out) return "could not write " + path;
    return "";
}

std::string ExpectKept(const Args& args) {
    std::string path;
    if (auto fault = PathOf(args, path); !fault.empty()) return fault;
    std::ifstream in(path);
    if (!in) return "could not read " + path;
    State written;
    std::string line;
    while (std::getline(in, line)) {
        // The line is split at its first space only, so a value may contain spaces: "life.name A
        // B" gives the key life.name and the value "A B".
        const auto gap = line.find(' ');
        if (gap == std::string::npos) return "a line of " + path + " without a value: " + line;
        written[line.substr(0, gap)] = line.substr(gap + 1);
    }
    // An empty file would otherwise pass the first loop with nothing compared.
    if (written.empty()) return path + " holds nothing";
    State now;
    if (auto fault = Collect(now); !fault.empty()) return fault;
    std::ostringstream changed;
    // This pass finds values that changed and entries that are gone, such as an item no longer
    // owned, which reads as "none".
    for (const auto& [key, value] : written) {
        auto found = now.find(key);
        const std::string seen = found == now.end() ? "none" : found->second;
        if (seen != value) changed << key << " was " << value << ", is " << seen << "; ";
    }
    // The second pass finds what the file does not know, such as an item gained since; the first
    // pass walks only the written keys.
    for (const auto& [key, value] : now)
        if (!written.count(key)) changed << key << " was none, is " << value << "; ";
    // Nothing collected leaves an empty string, which is the passing result; otherwise all
    // differences are named at once.
    return changed.str();
}

// The rush job the board offers now, as the years drew it: a journey waits for the kind it plays.
std::string ExpectRushJob(const Args& args) {
    // A wrong argument count and an unknown name both end as nullopt and share one message.
    const auto type = args.size() == 1 ? EnumNamesOf(Config::RushJobType{}).Parse(args[0]) : std::nullopt;
    if (!type) return "expected a rush job type";
    auto* ui = Corvane::Framework::Runtime::HotFix::CoreHotFix::UI;
    MissionWnd* board = ui ? ui->Get<MissionWnd>() : nullptr;
    if (!board) return "the board is not open";
    // Only the first rush job of the list is judged.
    if (board->rushJobList.empty() || !board->rushJobList.front()) return "the board has no rush job";
    const auto seen = board->rushJobList.front()->CurType();
    // Here the parsed number is compared with the enum's own value directly, without an offset.
    if (static_cast<int>(seen) == *type) return "";
    return "the board offers a rush job of " +
           std::string(EnumNamesOf(Config::RushJobType{}).NameOf(static_cast<int>(seen)));
}

}  // namespace

void KeptScriptCommands::Install() {
    engine::ScriptRunner::AddCommand("write-kept", WriteKept);
    engine::ScriptRunner::AddCommand("expect-kept", ExpectKept);
    engine::ScriptRunner::AddCommand("expect-rush-job", ExpectRushJob);
}

}  // namespace Halvoran
