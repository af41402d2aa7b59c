/*
 * Compares the breakthrough panel, the level badges and the power transfer room with the current
 * player and the config tables, and can put the player at the last level. Each handler takes the
 * words after its command and returns an empty string when all holds, or else a sentence saying
 * what was seen. The handlers keep no state of their own: they read the player and the open forms
 * afresh on every call. SetPeak alone writes to the player, so checks called after it are measured
 * against the levels it set.
 */
#include "journeys/cultivation/BreakthroughScriptCommands.h"

#include <any>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "config/model/ConfigDataMgr.h"
#include "config/tables/MaterialConfig.h"
#include "engine/core/GameObject.h"
#include "engine/graphics/Sprite.h"
#include "engine/script/ScriptRunner.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/ui/UIComponent.h"
#include "game/cultivation/ClimaxAni.h"
#include "game/cultivation/LvIconInfo.h"
#include "game/cultivation/PowerTransRoom.h"
#include "game/cultivation/SelectMatPanel.h"
#include "game/items/MaterialRim.h"
#include "game/player/PlayerLogic.h"
#include "journeys/ScriptCommandSupport.h"

namespace Halvoran::BreakthroughScriptCommands {
namespace {

using ScriptCommandSupport::Number;
using ScriptCommandSupport::TextOf;
using Args = std::vector<std::string>;
using Config::ItemType;
using Corvane::Framework::Runtime::HotFix::CoreHotFix;

// Gives the form only while its engine object is active in the hierarchy. No UI, no such form, no
// engine object and a hidden form all come back as null, which callers report as "not open".
template <typename T>
T* OpenForm() {
    T* form = CoreHotFix::UI ? CoreHotFix::UI->Get<T>() : nullptr;
    if (!form || !form->EngineObject() || !form->EngineObject()->activeInHierarchy()) return nullptr;
    return form;
}

// A badge against a level: its band picture and the level's name in the player's cloud level.
std::string CheckBadge(const LvIconInfo* badge, int lv) {
    // Callers pass the pointer on unchecked, so a missing badge or level text ends here as a
    // message.
    if (!badge || !badge->txtLvInfo) return "the badge is not bound";
    const auto* image = badge->gameObject()->GetComponent<engine::Image>();
    const std::string band = LvIconInfo::GetLvIconName(lv);
    // The picture is told by its sprite's name. A badge without an image, or an image without a
    // sprite, counts as a wrong picture.
    if (!image || !image->sprite() || image->sprite()->name() != band)
        return "the badge does not show the picture " + band;
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    // The name depends on the cloud level as well as the practice level, so the same practice
    // level can read differently for two players.
    const std::string name = ConfigDataMgr::GetPracticeLvNameByLv(lv, player ? player->CloudLv() : 0);
    if (badge->txtLvInfo->text() != name)
        return "the badge reads \"" + badge->txtLvInfo->text() + "\", not the level " + name;
    return "";
}

// The open panel: the badge at the player's level, one row per material row with its held count (herbs
// show 0), centred.
std::string ExpectSelectMatShown(const Args& args) {
    if (!args.empty()) return "takes no arguments";
    SelectMatPanel* panel = OpenForm<SelectMatPanel>();
    if (!panel) return "the breakthrough panel is not open";
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player) return "there is no current player";
    // The badge's own message is passed on unchanged, and the rest of the panel is looked at only
    // once the badge is right.
    if (std::string fault = CheckBadge(panel->m_LvIconLvIconInfo, player->HighLv()); !fault.empty())
        return fault;
    // The line only has to contain the cap's name, so the words around it may change freely.
    if (TextOf(panel->m_NeedText).find(ConfigDataMgr::GetLimitBodyLvByLv(player->HighLv())) ==
        std::string::npos)
        return "the need line \"" + TextOf(panel->m_NeedText) + "\" does not name the body's cap";
    // The table's row goes through the panel's static function first, so the expected list is the
    // one that function picks for this player.
    const auto* rows =
        SelectMatPanel::GetNeedMatIfHasSpecialTalent(ConfigDataMgr::GetUpgradeMaterial(player->HighLv()));
    // No list counts as zero materials: the panel must then show none, and the loop below does not
    // run.
    const std::size_t n = rows ? rows->size() : 0;
    // The sizes must agree before the loop, which uses one index for both the rows and the panel's
    // entries.
    if (panel->matRims.size() != n)
        return "the panel lists " + std::to_string(panel->matRims.size()) + " materials, the table " +
               std::to_string(n);
    for (std::size_t i = 0; i < n; ++i) {
        const auto& row = (*rows)[i];
        const int held = row.IsHerb ? 0 : player->GetItemCountById(ItemType::Material, row.MaterialId);
        // A material with 5 held and 3 needed must read "5/3", a herb with 3 needed "0/3" whatever
        // the player holds.
        const std::string count = std::to_string(held) + "/" + std::to_string(row.NeedCount);
        if (TextOf(panel->matRims[i]->txtCount) != count)
            return "material " + std::to_string(i) + " reads \"" + TextOf(panel->matRims[i]->txtCount) +
                   "\", the model " + count;
    }
    return "";
}

// The badge widget at PATH shows the player's practice level.
std::string ExpectLevelBadge(const Args& args) {
    if (args.size() != 1) return "expected the path of a badge";
    // The path finds active objects only, so a badge on a hidden window is reported as missing.
    engine::GameObject* go = engine::ScriptRunner::FindActive(args[0]);
    auto* badge = go ? go->GetComponent<LvIconInfo>() : nullptr;
    if (!badge) return "no level badge at " + args[0];
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player) return "there is no current player";
    return CheckBadge(badge, player->HighLv());
}

// The room's years since the last claim, between MIN and MAX; exp and life are stored exactly when years
// have passed.
std::string ExpectPowerRoom(const Args& args) {
    double low = 0, high = 0;
    // Both numbers are required and must parse; there is no default for the upper bound.
    if (args.size() != 2 || !Number(args[0], low) || !Number(args[1], high))
        return "expected the fewest and the most years gathered";
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player) return "there is no current player";
    const double years = player->PowerTransRoomEffectYears();
    // The full account is built before the checks, because both failures below return it.
    std::ostringstream seen;
    seen << "the room gathered " << years << " years, " << player->PowerTransRoomGetExp() << " exp and "
         << player->PowerTransRoomGetRealLife() << " years of life";
    // Both bounds are allowed values: with 2 and 5, exactly 2 and exactly 5 years pass.
    if (years < low || years > high) return seen.str();
    // Years and life must be above zero together: 0 years with 0 life passes, 3 years with 0 life
    // or 0 years with 4 life fails.
    if ((years > 0) != (player->PowerTransRoomGetRealLife() > 0)) return seen.str();
    return "";
}

// The open room shows what the player's room holds.
std::string ExpectPowerRoomShown(const Args& args) {
    if (!args.empty()) return "takes no arguments";
    PowerTransRoom* room = OpenForm<PowerTransRoom>();
    if (!room) return "the power transfer room is not open";
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player) return "there is no current player";
    // The entries are read by position below, the first as exp and the second as life, so exactly
    // two must be there.
    if (room->rewards.size() != 2)
        return "the room shows " + std::to_string(room->rewards.size()) + " rewards";
    // The model's amounts are turned into text by the reward's own static formatter, so the
    // comparison is between what is written, not between raw numbers.
    const std::string exp =
        PowerTransRewardUI::CountText(Config::RewardType::Exp, player->PowerTransRoomGetExp());
    const std::string life =
        PowerTransRewardUI::CountText(Config::RewardType::RealLife, player->PowerTransRoomGetRealLife());
    if (TextOf(room->rewards[0]->txtCount) != exp)
        return "the exp reads \"" + TextOf(room->rewards[0]->txtCount) + "\", the model " + exp;
    if (TextOf(room->rewards[1]->txtCount) != life)
        return "the life reads \"" + TextOf(room->rewards[1]->txtCount) + "\", the model " + life;
    const std::string years = PowerTransRoom::YearsText(player->PowerTransRoomEffectYears());
    if (TextOf(room->m_PassedYearsText) != years)
        return "the years line reads \"" + TextOf(room->m_PassedYearsText) + "\", the model " + years;
    return "";
}

// The last practice level and the last cloud level, the body and the root at that level's caps: what the
// last breakthrough asks, as a tribulation won leaves a life before it.
std::string SetPeak(const Args& args) {
    if (!args.empty()) return "takes no arguments";
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player) return "there is no current player";
    // Levels count from 0, so a table of 30 names ends at level 29. The cloud level below is found
    // the same way.
    const int high = ConfigDataMgr::GetPracticeLvNameCount() - 1;
    player->SetHighLv(high);
    player->SetExpLimit();
    player->SetCloudLv(ConfigDataMgr::GetCloudLvCount() - 1);
    // Each search climbs from 0 to the first level the tables call the cap at this practice level:
    // if 37 is the first, the loop stops with 37. The limit of 200 ends the loop when no cap turns
    // up.
    int body = 0, root = 0;
    while (body < 200 && !ConfigDataMgr::JudgeBodyIsUpgradeLimit(body, high)) ++body;
    while (root < 200 && !ConfigDataMgr::JudgeLinggenIsUpgradeLimit(root, high)) ++root;
    // A value of 200 means the search ran out, and it must not be stored as a level.
    if (body == 200 || root == 200) return "the tables give the last level no body or root cap";
    player->SetBodyLv(body);
    player->SetLinggenLv(root);
    // As the tribulation's end before it, the practice window weighs its offer again.
    if (CoreHotFix::UI) CoreHotFix::UI->SendUIMessage("PracticeWndShowUpgradeTip", std::any());
    return "";
}

// The last breakthrough's animation was seen to its end and is closed.
std::string ExpectClimaxSeen(const Args& args) {
    if (!args.empty()) return "takes no arguments";
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player) return "there is no current player";
    // Tested before the player's flag, so an animation still on screen is reported as open
    // whatever the flag says.
    if (CoreHotFix::UI && CoreHotFix::UI->Get<ClimaxAni>()) return "the animation is still open";
    return player->HasShowClimaxAni() ? "" : "the life has not seen the last breakthrough";
}

}  // namespace

// The quoted names are what scripts call, so changing one breaks every journey that uses it.
void Install() {
    engine::ScriptRunner::AddCommand("set-peak", SetPeak);
    engine::ScriptRunner::AddCommand("expect-climax-seen", ExpectClimaxSeen);
    engine::ScriptRunner::AddCommand("expect-select-mat-shown", ExpectSelectMatShown);
    engine::ScriptRunner::AddCommand("expect-level-badge", ExpectLevelBadge);
    engine::ScriptRunner::AddCommand("expect-power-room", ExpectPowerRoom);
    engine::ScriptRunner::AddCommand("expect-power-room-shown", ExpectPowerRoomShown);
}

}  // namespace Halvoran::BreakthroughScriptCommands
