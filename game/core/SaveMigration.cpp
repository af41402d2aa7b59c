/*
 * Brings a loaded life and its account record up to date by applying numbered steps from a table
 * ordered by sub version. Run picks the steps above the stored version and hands each the same
 * player and account, so a later step sees what the earlier ones changed. Steps 19 and 20 touch
 * only the account, and step 11 fills the account from the player. Run does not record the version
 * it reached, and step 3 adds to a stored value, so the caller must not apply the same range twice
 * to one save.
 */
#include "game/core/SaveMigration.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "config/model/ConfigDataMgr.h"
#include "config/tables/ProfessionData.h"
#include "engine/core/Log.h"
#include "framework/core/time/NetworkTime.h"
#include "game/character/ProfessionLogic.h"
#include "game/core/GeneralInfoLogic.h"
#include "game/core/ProfileMgr.h"
#include "game/cultivation/SpecialRewardLogic.h"
#include "game/items/EquipItemLogic.h"
#include "game/missions/GuideType.h"
#include "game/player/PlayerLogic.h"

namespace Halvoran {
namespace {

// The super equipment whose special rewards older saves hold in a shape that must be rebuilt.
constexpr int32_t kRepairedSuperEquipId = 37;
constexpr int32_t kRoleCount = 33;
constexpr int32_t kOldSpecialRole = 26;
constexpr int32_t kNewSpecialRole = 31;

bool Contains(const std::vector<int32_t>& list, int32_t id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

void Step2(PlayerLogic& player, GeneralInfoLogic&) {
    player.SetIsAdLearnXinfa(false);
    player.SetSpeedUpLeftTime(0);
}

// Adds to the stored count instead of setting it, so a repeat changes the result: 4 becomes 7, and
// a second run would make it 10.
void Step3(PlayerLogic& player, GeneralInfoLogic&) {
    player.SetGoodRateTimes(player.GoodRateTimes() + 3);
}

void Step4(PlayerLogic& player, GeneralInfoLogic&) {
    player.SetHasAdBag(false);
    player.LoadSuperEquip();
    player.DealBrokenSuperEquip();
    player.DealWrongHome();
}

void Step5(PlayerLogic& player, GeneralInfoLogic&) {
    player.DealSuperEntryId();
}

void Step6(PlayerLogic& player, GeneralInfoLogic&) {
    std::vector<GuideType>& guides = player.FinishGuides();
    if (player.HomeLogic() && std::find(guides.begin(), guides.end(), GuideType::Equip) != guides.end())
        guides.push_back(GuideType::Equip);
}

void Step7(PlayerLogic& player, GeneralInfoLogic&) {
    player.HomeAttrs().clear();
    player.PlayerDealSaveAddItem();
}

void Step8(PlayerLogic& player, GeneralInfoLogic&) {
    player.ReTakeEffectSEquip();
}

void Step9(PlayerLogic& player, GeneralInfoLogic&) {
    player.DealSectFacilitySave();
}

void Step10(PlayerLogic& player, GeneralInfoLogic&) {
    player.ResetSectFacilityLevel();
}

void Step11(PlayerLogic& player, GeneralInfoLogic& account) {
    player.SetCanRoamTime(3);
    // Lives from before the handbook existed enter what they already got.
    auto equips = player.GotItems().find(Config::ItemType::Equip);
    // Using find leaves the map as it is; operator[] would add an empty Equip entry to a life that
    // has none.
    if (equips != player.GotItems().end())
        for (const auto& item : equips->second)
            if (item) account.AddGotEquip(item->Id(), false, true, Config::ItemQuality::White);
    for (const auto& equip : player.SuperEquip())
        if (equip) account.AddGotEquip(equip->Id(), true, true, Config::ItemQuality::White);
}

void Step12(PlayerLogic& player, GeneralInfoLogic&) {
    player.RepairSectFacilities();
}

void Step14(PlayerLogic& player, GeneralInfoLogic&) {
    player.SetShopDiscount(1);
    player.InitFesDBRelative();
}

// Rebuilds the rewards of the first super equipment with the repaired id and then stops; a life
// without that equipment is left untouched.
void Step15(PlayerLogic& player, GeneralInfoLogic&) {
    for (const auto& equip : player.SuperEquip()) {
        if (!equip || equip->Id() != kRepairedSuperEquipId) continue;
        equip->ResetSuperReward();
        // Zeroed before the rewards take effect, because doing it afterwards would wipe out
        // anything they add to this percentage.
        player.SetPetEffectAddValuePercent(0);
        for (const auto& reward : equip->SpecialRewardLogic())
            if (reward) reward->TakeEffect(&player, true);
        return;
    }
}

void Step16(PlayerLogic& player, GeneralInfoLogic&) {
    player.ResetEventAttr();
}

void Step17(PlayerLogic& player, GeneralInfoLogic&) {
    player.SetLeftWatchExpAdCountCurDay(10);
    player.SetLastWatchExpAdTime(NetworkTime::GetInstance()->GetCurrentTime());
}

// The flag sits on the account, so once it is set, another life going through this step leaves the
// slot count alone. The profile is saved at once, with the count and the flag together.
void Step19(PlayerLogic&, GeneralInfoLogic& account) {
    if (account.HasUpdateCardVersion()) return;
    account.SetCardSlotCount(12);
    account.SetHasUpdateCardVersion(true);
    ProfileMgr::Instance()->Save();
}

// Sets the role count whatever the account held. An account that has role 26 unlocked also gets
// role 31, and the second check keeps 31 from being listed twice.
void Step20(PlayerLogic&, GeneralInfoLogic& account) {
    account.SetRoleCount(kRoleCount);
    auto& unlocked = account.UnlockedPayCharacterList();
    if (Contains(unlocked, kOldSpecialRole) && !Contains(unlocked, kNewSpecialRole))
        unlocked.push_back(kNewSpecialRole);
}

void ProfessionStep(PlayerLogic& player, GeneralInfoLogic&) {
    SaveMigration::GiveMissingProfession(player);
}

}  // namespace

// Built on the first call and shared from then on. The reference is to the live table, so a
// swapped step stays in force for later runs until it is put back.
std::map<int, SaveMigration::Step>& SaveMigration::Steps() {
    static std::map<int, Step> steps = {
        {2, Step2},           {3, Step3},   {4, Step4},   {5, Step5},           {6, Step6},
        {7, Step7},           {8, Step8},   {9, Step9},   {10, Step10},         {11, Step11},
        {12, Step12},         {14, Step14}, {15, Step15}, {16, Step16},         {17, Step17},
        {18, ProfessionStep}, {19, Step19}, {20, Step20}, {21, ProfessionStep},
    };
    return steps;
}

void SaveMigration::Run(PlayerLogic& player, GeneralInfoLogic& account, int fromVersion, int toVersion) {
    const auto& steps = Steps();
    // upper_bound skips the stored version itself and copes with gaps: from 12 to 15 it runs 14
    // and 15, as there is no 13. Nothing runs when fromVersion is equal to or above toVersion.
    for (auto it = steps.upper_bound(fromVersion); it != steps.end() && it->first <= toVersion; ++it)
        it->second(player, account);
}

void SaveMigration::GiveMissingProfession(PlayerLogic& player) {
    // Makes the call repeatable: a life that got its profession in step 18 keeps it when step 21
    // comes by in the same run.
    if (player.Profession()) return;
    Config::ProfessionData* row = ConfigDataMgr::GetRandProfessionData();
    if (!row) {
        // Without a profession table the life keeps none rather than failing to load.
        engine::Log::Warning("SaveMigration: no profession row to give the loaded life");
        return;
    }
    auto profession = std::make_shared<ProfessionLogic>();
    profession->SetName(row->Name);
    profession->SetId(row->Id);
    player.SetProfession(std::move(profession));
}

}  // namespace Halvoran
