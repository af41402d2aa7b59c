/*
 * Lets journey scripts start and end a battle and check how it went. Each handler gets the words
 * after the command name, validates them, then acts on the battle manager or reads it; an empty
 * string means success and any other string is the reason for the failure. The result check also
 * looks at the end tip while that is open, so the model and the screen have to agree.
 */
#include "journeys/battle/BattleScriptCommands.h"

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/script/ScriptRunner.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/ui/UIComponent.h"
#include "game/battle/BattleEndTip.h"
#include "game/battle/BattleMgr.h"
#include "game/character/AttributeWnd.h"
#include "game/character/CharacterLogic.h"
#include "game/player/PlayerLogic.h"

namespace Halvoran {
namespace {

using Args = std::vector<std::string>;
using Corvane::Framework::Runtime::HotFix::CoreHotFix;

// E{} only picks the name table by its type; its value is not used. An unknown name gives nullopt,
// so a misspelt word does not turn into a default enum value.
template <typename E>
std::optional<E> ParseEnum(const std::string& text) {
    if (auto value = EnumNamesOf(E{}).Parse(text)) return static_cast<E>(*value);
    return std::nullopt;
}

template <typename E>
std::string NameOf(E value) {
    return std::string(EnumNamesOf(E{}).NameOf(static_cast<int>(value)));
}

// A battle against a random enemy of that practice level, with no end action, as the debug tools begin one.
std::string StartBattle(const Args& args) {
    if (args.size() != 2) return "expected a help type (Combo, Press, Dance, Click) and a practice level";
    auto type = ParseEnum<BattleHelpType>(args[0]);
    if (!type) return "no help type " + args[0];
    char* end = nullptr;
    // The whole word has to be a number: for "12x" the parse stops at the x, and for an empty word
    // it does not move at all, so both are refused.
    const long level = std::strtol(args[1].c_str(), &end, 10);
    if (end == args[1].c_str() || *end != '\0' || level < 0) return "expected a practice level of 0 or more";
    if (!PlayerLogic::Current()) return "there is no current player";
    BattleMgr* battles = BattleMgr::Instance();
    if (!battles->CanBeginBattle()) return "a battle is already open";
    battles->BeginBattleByTypeAndLv(*type, static_cast<int>(level));
    return "";
}

// Ends the fight as a battle event's result does.
std::string EndBattle(const Args& args) {
    if (args.size() != 1) return "expected Win, Lose or Draw";
    auto type = ParseEnum<BattleEndType>(args[0]);
    if (!type) return "no end type " + args[0];
    BattleMgr* battles = BattleMgr::Instance();
    if (!battles->IsInFight()) return "no fight is on";
    battles->BattleEnd(*type);
    return "";
}

std::string ExpectInBattle(const Args& args) {
    if (args.size() != 1 || (args[0] != "yes" && args[0] != "no")) return "expected yes or no";
    const bool running = BattleMgr::InBattleNow();
    // With a battle running, "yes" compares true with true and passes, while "no" compares true
    // with false and fails with "a battle runs".
    if (running == (args[0] == "yes")) return "";
    return running ? "a battle runs" : "no battle runs";
}

// The manager's last end, and the page of the end tip when it is open.
std::string ExpectBattleResult(const Args& args) {
    if (args.size() != 1) return "expected Win, Lose or Draw";
    auto type = ParseEnum<BattleEndType>(args[0]);
    if (!type) return "no end type " + args[0];
    if (!BattleMgr::HasInstance()) return "no battle has been fought";
    const BattleEndType last = BattleMgr::Instance()->LastEndType();
    if (last != *type) return "the last battle ended as " + NameOf(last);
    // Without a UI or an open end tip the manager's last end alone decides.
    if (CoreHotFix::UI)
        if (auto* tip = CoreHotFix::UI->Get<BattleEndTip>())
            if (tip->ShownPage() != *type) return "the end tip shows the page " + NameOf(tip->ShownPage());
    return "";
}

// The fight role of the character the character window shows, or last showed while the battle covers or
// has closed it.
std::string ExpectShownCharacterRole(const Args& args) {
    static std::weak_ptr<CharacterLogic> lastShown;
    if (args.size() != 1) return "expected LeftLeader or RightLeader";
    auto role = ParseEnum<FightRole>(args[0]);
    if (!role) return "no fight role " + args[0];
    AttributeWnd* wnd = CoreHotFix::UI ? CoreHotFix::UI->Get<AttributeWnd>() : nullptr;
    // The memory changes only when this command runs while the window has a character, so a script
    // has to call it once then before it can ask during the battle. The weak pointer does not keep
    // the character alive; once it is gone, lock() gives null and the check fails.
    if (wnd && wnd->CurCharacter()) lastShown = wnd->CurCharacter();
    auto shown = lastShown.lock();
    if (!shown) return "the character window has shown nobody";
    const FightRole seen = shown->Role();
    if (seen == *role) return "";
    return shown->Name() + " has the fight role " + NameOf(seen);
}

}  // namespace

void BattleScriptCommands::Install() {
    engine::ScriptRunner::AddCommand("start-battle", StartBattle);
    engine::ScriptRunner::AddCommand("end-battle", EndBattle);
    engine::ScriptRunner::AddCommand("expect-in-battle", ExpectInBattle);
    engine::ScriptRunner::AddCommand("expect-battle-result", ExpectBattleResult);
    engine::ScriptRunner::AddCommand("expect-shown-character-role", ExpectShownCharacterRole);
}

}  // namespace Halvoran
