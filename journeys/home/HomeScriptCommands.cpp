/*
 * Lets a journey script set up and check the player's home, sect, bag and pets. Install binds the
 * handlers to their command names; a handler gets the words after the name and returns an empty
 * string on success, or else a message with what was wrong or seen. The setup commands act on the
 * current player, and the expect commands compare the player's data or an open window with the
 * script's words or with the model. The handlers keep no state of their own, so one command's
 * effect reaches the next only through the player and the windows.
 */
#include "journeys/home/HomeScriptCommands.h"

#include <algorithm>
#include <any>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "config/model/ConfigDataMgr.h"
#include "config/model/ConfigEnums.h"
#include "config/tables/EquipItemData.h"
#include "engine/core/GameObject.h"
#include "engine/script/ScriptRunner.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/ui/UIComponent.h"
#include "game/common/GameText.h"
#include "game/home/FindPetPanel.h"
#include "game/home/FurnacePanel.h"
#include "game/home/FurnaceWidgets.h"
#include "game/home/HerbLogic.h"
#include "game/home/PetInfoPanel.h"
#include "game/home/PetLogic.h"
#include "game/items/EquipItemLogic.h"
#include "game/player/PlayerLogic.h"
#include "game/sect/SectLogic.h"
#include "journeys/ScriptCommandSupport.h"

namespace Halvoran {
namespace {

using ScriptCommandSupport::Number;
using ScriptCommandSupport::TextOf;
using Args = std::vector<std::string>;
using Corvane::Framework::Runtime::HotFix::CoreHotFix;
using ScriptCommandSupport::Shown;

// A home refined from the first piece of the equipment table, as the bag's refine does.
std::string GiveHome(const Args& args) {
    if (!args.empty()) return "takes no arguments";
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player) return "there is no current player";
    auto row = ConfigDataMgr::GetEquipDataById(1);
    if (!row) return "the equipment table has no row 1";
    auto equip = std::make_shared<EquipItemLogic>();
    equip->Init(*row);
    // Init must come first, since it gives the piece the table row it is refined from. Success is
    // then read from the player's home, not from anything this call returns.
    equip->DirectRefine();
    return player->HomeLogic() ? "" : "no home was made";
}

// A new sect joined as the sect window's join does.
std::string JoinSect(const Args& args) {
    if (!args.empty()) return "takes no arguments";
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player) return "there is no current player";
    // Refused before a new sect is made, so the check after joining shows that this call put the
    // player in one.
    if (player->SectLogic()) return "the player is in a sect already";
    auto sect = std::make_shared<SectLogic>();
    sect->Init(false);
    sect->JoinOrDefect(true, *player);
    if (!player->SectLogic()) return "the sect did not take the player";
    // The windows hear of it as they do when a candidate is joined.
    if (CoreHotFix::UI) {
        // Without a UI both messages are skipped and the join still counts as done.
        CoreHotFix::UI->SendUIMessage("SectWndChangeInfo", std::any(true));
        CoreHotFix::UI->SendUIMessage("SectWndRefreshInfo", {});
    }
    return "";
}

// Sets the secret area's cool-down on the current player, in years. The number is narrowed to
// float, so fractions of a year are kept only to that precision.
std::string SetFindPetCd(const Args& args) {
    double years = 0;
    if (args.size() != 1 || !Number(args[0], years))
        return "expected the years of the secret area's cool-down";
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player) return "there is no current player";
    player->SetFindPetCd(static_cast<float>(years));
    return "";
}

// Compares the length of the pet list with the argument, which is first cut to a whole number, so
// 2.9 asks for 2. On a mismatch the message gives the number held.
std::string ExpectPets(const Args& args) {
    double count = 0;
    if (args.size() != 1 || !Number(args[0], count)) return "expected a pet count";
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player) return "there is no current player";
    const auto held = player->Pets().size();
    return held == static_cast<std::size_t>(count) ? "" : "the player has " + std::to_string(held) + " pets";
}

// The first pet has gained at least MIN experience or a level.
std::string ExpectPetExp(const Args& args) {
    double least = 0;
    if (args.size() != 1 || !Number(args[0], least)) return "expected the least experience of the first pet";
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    // The empty test has to come before front(), which is undefined on an empty container.
    if (!player || player->Pets().empty() || !player->Pets().front()) return "the player has no pet";
    const auto& pet = player->Pets().front();
    // A level above 0 passes whatever the experience reads; a pet still at level 0 is held to the
    // minimum. With a least of 50, level 1 with 3 experience passes and level 0 with 49 fails.
    if (pet->Lv() > 0 || pet->Exp() >= least) return "";
    return "the first pet has " + std::to_string(pet->Exp()) + " experience at level " +
           std::to_string(pet->Lv());
}

// How many items of a kind the bag holds, counting stacks.
std::string ExpectKindCount(const Args& args) {
    double count = 0;
    if (args.size() != 2 || !Number(args[1], count)) return "expected an item kind and a count";
    // The kind is given by its enum name, and an unknown name is reported as such instead of being
    // counted as zero items.
    const auto kind = Config::EnumNamesOf(Config::ItemType{}).Parse(args[0]);
    if (!kind) return "no item kind " + args[0];
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player) return "there is no current player";
    int held = 0;
    // A kind with no list in the bag leaves the count at 0, so expecting 0 of it passes. Otherwise
    // stack sizes are added up: stacks of 3 and 4 count as 7.
    auto list = player->GotItems().find(static_cast<Config::ItemType>(*kind));
    if (list != player->GotItems().end())
        for (const auto& item : list->second)
            if (item) held += item->Count();
    if (held == static_cast<int>(count)) return "";
    return "saw " + std::to_string(held) + " of kind " + args[0] + " in the bag";
}

// The furnace lists every herb of the bag and its years text sums the slots' herbs.
std::string ExpectFurnaceShown(const Args& args) {
    if (!args.empty()) return "takes no arguments";
    FurnacePanel* furnace = CoreHotFix::UI ? CoreHotFix::UI->Get<FurnacePanel>() : nullptr;
    // A panel object alone is not enough: its back button must be showing too before the furnace
    // counts as open.
    if (!furnace || !Shown(furnace->m_BackButton)) return "the furnace is not open";
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    std::size_t herbs = 0;
    auto list = player->GotItems().find(Config::ItemType::Herb);
    // Counts entries of the herb list, not the items stacked in them: a stack of 5 is one herb
    // here, unlike in ExpectKindCount.
    if (list != player->GotItems().end()) herbs = list->second.size();
    if (furnace->chooseHerbs.size() != herbs)
        return "the furnace lists " + std::to_string(furnace->chooseHerbs.size()) + " herbs of " +
               std::to_string(herbs);
    double years = 0;
    // A slot without a herb adds nothing, so two empty slots give 0 years.
    for (const auto* slot : {furnace->m_LeftSlotReadyHerbSlot, furnace->m_RightSlotReadyHerbSlot})
        if (slot && slot->curLogic) years += slot->curLogic->CurLv();
    // The expected text is built from the localised entry, so the check follows the language in
    // use. The sum is floored once, after adding, so a total of 16.3 is passed on as 16.
    const std::string want = GameText::Format(
        "FurnacePanel", "[FurnacePanelLogic.ea81a5cabb4a7e310fd64e4f40818dab]", {std::floor(years)});
    if (TextOf(furnace->m_YearsText) != want)
        return "the years read \"" + TextOf(furnace->m_YearsText) + "\"";
    return "";
}

// The pet window shows the first pet: its level, experience and personality.
std::string ExpectPetShown(const Args& args) {
    if (!args.empty()) return "takes no arguments";
    PetInfoPanel* panel = CoreHotFix::UI ? CoreHotFix::UI->Get<PetInfoPanel>() : nullptr;
    if (!panel || !Shown(panel->m_ReturnButton)) return "the pet window is not open";
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!panel->curPetLogic) return "the pet window shows no pet";
    // Looks for the same pet object by pointer, so a copy with equal values would be turned down.
    if (std::find(player->Pets().begin(), player->Pets().end(), panel->curPetLogic) == player->Pets().end())
        return "the pet window shows a pet that is not the player's";
    const auto& pet = *panel->curPetLogic;
    // The model counts levels from 0 and the window from 1, so a pet at level 0 must read 1 after
    // the label.
    const std::string lv =
        GameText::GS("[PetInfoPanelLogic.922092c3910f287c3ff8f9a6575519cc]") + std::to_string(pet.Lv() + 1);
    if (TextOf(panel->m_LvText) != lv) return "the level reads \"" + TextOf(panel->m_LvText) + "\"";
    // The cap is compared with the model's level, not with the shown one that is 1 higher. Below
    // the cap both figures are rounded to the nearest whole number, so 12.5 of 100 must read
    // 13/100.
    const std::string progress =
        pet.Lv() >= PetInfoPanel::kMaxFeedLv
            ? std::string("MAX")
            : std::to_string(std::llround(pet.Exp())) + "/" + std::to_string(std::llround(pet.ExpLimit()));
    if (TextOf(panel->m_ProgressText) != progress)
        return "the experience reads \"" + TextOf(panel->m_ProgressText) + "\"";
    if (TextOf(panel->m_PersonalityText) != pet.PersonalityName())
        return "the personality reads \"" + TextOf(panel->m_PersonalityText) + "\"";
    return "";
}

// The find-pet form's state: entry, searching, pet (a wild one shown) or closed.
std::string ExpectFindPet(const Args& args) {
    if (args.size() != 1) return "expected entry, searching, pet or closed";
    FindPetPanel* panel = CoreHotFix::UI ? CoreHotFix::UI->Get<FindPetPanel>() : nullptr;
    // Either part showing makes the form open; a panel object with neither part showing is
    // reported as closed, just as if there were no panel.
    const bool open = panel && (Shown(panel->m_EntryRectTransform) || Shown(panel->m_FindPartRectTransform));
    std::string seen = "closed";
    if (open) {
        // The order decides: a showing entry wins over the other states, and a pet is reported
        // only if the panel both holds one and shows its part. What remains is searching, even
        // when a pet is held but its part is still hidden.
        if (Shown(panel->m_EntryRectTransform))
            seen = "entry";
        else if (panel->curPetLogic && Shown(panel->m_PetPartRectTransform))
            seen = "pet";
        else
            seen = "searching";
    }
    // The argument is not checked against the four words; an unknown one simply fails with the
    // state seen.
    return seen == args[0] ? "" : "the find-pet form is " + seen;
}

}  // namespace

// Must run before a script uses these commands. The handlers are local to this file, so a new one
// can be called from a script only once it is registered here.
void HomeScriptCommands::Install() {
    engine::ScriptRunner::AddCommand("give-home", GiveHome);
    engine::ScriptRunner::AddCommand("join-sect", JoinSect);
    engine::ScriptRunner::AddCommand("set-find-pet-cd", SetFindPetCd);
    engine::ScriptRunner::AddCommand("expect-pets", ExpectPets);
    engine::ScriptRunner::AddCommand("expect-pet-exp", ExpectPetExp);
    engine::ScriptRunner::AddCommand("expect-kind-count", ExpectKindCount);
    engine::ScriptRunner::AddCommand("expect-furnace-shown", ExpectFurnaceShown);
    engine::ScriptRunner::AddCommand("expect-pet-shown", ExpectPetShown);
    engine::ScriptRunner::AddCommand("expect-find-pet", ExpectFindPet);
}

}  // namespace Halvoran
