/*
 * Gives scripts commands for steering the running game and checking its state. Install() registers
 * the handlers by name; each takes the words after the command and returns an empty string on
 * success, or a sentence saying what was wrong or what was seen instead. They check the arguments
 * first and then that the player, manager or save component they need exists, so a script that
 * asks too early gets a message. game-speed and lock-life change the game; the others compare.
 */
#include "game/core/GameScriptCommands.h"

#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/script/ScriptRunner.h"
#include "framework/core/CoreMain.h"
#include "framework/save/SaveComponent.h"
#include "game/core/GameMgr.h"
#include "game/core/GeneralInfoLogic.h"
#include "game/core/ProfileMgr.h"
#include "game/cultivation/SamsaraLogic.h"
#include "game/player/PlayerLogic.h"

namespace Halvoran {
namespace {

using Args = std::vector<std::string>;

// The whole word must be a number: 12.5 passes, while 12x fails because strtod stops at the x. An
// empty word is refused first, since strtod would leave end on the closing null and the word would
// pass as 0. out may be changed even when the answer is false.
bool ParseNumber(const std::string& word, double& out) {
    if (word.empty()) return false;
    char* end = nullptr;
    out = std::strtod(word.c_str(), &end);
    return end && *end == '\0';
}

std::string GameSpeed(const Args& args) {
    double v = 0;
    if (args.size() != 1 || !ParseNumber(args[0], v) || v < 0) return "expected one speed (0 or more)";
    if (!GameMgr::HasInstance()) return "the game manager is not up yet";
    GameMgr::Instance()->ChangeSpeedUp(static_cast<float>(v));
    return "";
}

std::string ExpectPlayerName(const Args& args) {
    if (args.size() != 1) return "expected one name";
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player) return "there is no current player";
    if (player->Name() != args[0]) return "saw the player named \"" + player->Name() + "\"";
    return "";
}

std::string ExpectPlayerYears(const Args& args) {
    double low = 0, high = 0;
    const bool bounded = args.size() == 2;
    // The size tests come first, so args[0] and args[1] are read only when they are there.
    if ((args.size() != 1 && !bounded) || !ParseNumber(args[0], low) || (bounded && !ParseNumber(args[1], high)))
        return "expected the fewest years and optionally the most";
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player) return "there is no current player";
    const double years = player->TotalLifeTime();
    // Both bounds are inclusive: 20 60 accepts 20 and 60 and reports 61. With one argument high is
    // still 0, so it is tested only when bounded.
    if (years >= low && (!bounded || years <= high)) return "";
    std::ostringstream seen;
    seen << "saw a life of " << years << " years";
    return seen.str();
}

// The debug tools' life lock: while it is set the lifetime stays at its limit.
std::string LockLife(const Args& args) {
    if (!args.empty()) return "takes no arguments";
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player) return "there is no current player";
    // A toggle: a second call undoes the first.
    player->SetIsLockLife(!player->IsLockLife());
    return "";
}

// What a new life carries from the one before it.
std::string ExpectPlayerSamsara(const Args& args) {
    double count = 0;
    if (args.size() != 2 || !ParseNumber(args[0], count)) return "expected the lives begun and the former name";
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player) return "there is no current player";
    const int lives = player->SamsaraLogic() ? player->SamsaraLogic()->CurSamsaraCount() : 0;
    // Last name and first name are joined without a space, and the script must write them that
    // way.
    const std::string former = player->PreLastName() + player->PreFirstName();
    if (lives == static_cast<int>(count) && former == args[1]) return "";
    return "saw " + std::to_string(lives) + " lives begun, the former life named \"" + former + "\"";
}

// What the account file on disk holds, read apart from the running record: the years of every life.
std::string ExpectAccountFileYears(const Args& args) {
    double low = 0;
    if (args.size() != 1 || !ParseNumber(args[0], low)) return "expected the fewest years";
    auto* save = Corvane::Framework::Runtime::CoreMain::Save;
    if (!save) return "there is no save component";
    // A separate record is read from disk, so years added since the last save are not in it.
    const auto record = save->BinaryLoad<GeneralInfoLogic>(ProfileMgr::kGeneralInfoName);
    if (!record)
        return "the account file " + save->DirPath() + ProfileMgr::kGeneralInfoName + " could not be read";
    if (record->TotalLife() >= low) return "";
    std::ostringstream seen;
    seen << "the account file holds " << record->TotalLife() << " years of lives";
    return seen.str();
}

// A loaded life saves only once the offline reward of its start is settled.
std::string ExpectOfflineSettled(const Args& args) {
    if (!args.empty()) return "takes no arguments";
    if (!GameMgr::HasInstance()) return "the game manager is not up yet";
    return GameMgr::Instance()->GotOfflineOver() ? "" : "the offline reward of this start is not settled yet";
}

// The frame rate the engine runs at.
std::string ExpectFrameRate(const Args& args) {
    double rate = 0;
    if (args.size() != 1 || !ParseNumber(args[0], rate)) return "expected a frame rate";
    // This is the target rate set on the engine, not a measured one.
    const int running = engine::Application::targetFrameRate();
    if (running == static_cast<int>(rate)) return "";
    return "the engine runs at " + std::to_string(running) + " frames a second";
}

}  // namespace

// The handlers look up the player and the manager when they run, so registering them needs
// neither.
void GameScriptCommands::Install() {
    engine::ScriptRunner::AddCommand("game-speed", GameSpeed);
    engine::ScriptRunner::AddCommand("expect-player-name", ExpectPlayerName);
    engine::ScriptRunner::AddCommand("expect-player-years", ExpectPlayerYears);
    engine::ScriptRunner::AddCommand("expect-player-samsara", ExpectPlayerSamsara);
    engine::ScriptRunner::AddCommand("lock-life", LockLife);
    engine::ScriptRunner::AddCommand("expect-account-file-years", ExpectAccountFileYears);
    engine::ScriptRunner::AddCommand("expect-offline-settled", ExpectOfflineSettled);
    engine::ScriptRunner::AddCommand("expect-frame-rate", ExpectFrameRate);
}

}  // namespace Halvoran
