/*
 * Keeps the account's record in one shared slot: running totals, achievements, unlocks, collected
 * ids and cards. The counting methods that feed achievements take the same path: raise the total,
 * let the held achievements of that type check themselves, then pass the added amount to the
 * current player's festival missions. The total goes first, so a check that asks
 * GetValueByAchieveType() gets the new figure. Trophies take another path, from GetTrophy()
 * through CheckAchieve() to the unlock lists. Serialize() reads and writes the fields,
 * OnAfterLoad() completes old cards, and Save() hands the record to ProfileMgr.
 */
#include "game/core/GeneralInfoLogic.h"

#include <algorithm>
#include <any>
#include <exception>
#include <optional>
#include <string>
#include <utility>

#include "config/model/ConfigDataMgr.h"
#include "config/tables/AchieveConfig.h"
#include "config/tables/PayingRoleConfig.h"
#include "config/tables/SacrificeConfig.h"
#include "engine/core/Log.h"
#include "engine/io/Random.h"
#include "engine/save/Archive.h"
#include "engine/save/DateTimeValue.h"
#include "engine/save/TypeRegistry.h"
#include "framework/core/build/ChannelSetting.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/ui/UIComponent.h"
#include "framework/utilities/RuntimeUtilities/Text.h"
#include "game/cards/CardLogic.h"
#include "game/common/GameText.h"
#include "game/common/TipPara.h"
#include "game/common/UiPost.h"
#include "game/core/ProfileMgr.h"
#include "game/items/ItemEnum.h"
#include "game/missions/AchieveLogic.h"
#include "game/missions/FesDBMissionItemLogic.h"
#include "game/player/PlayerLogic.h"

namespace Halvoran::Config {

// Offering rates are table rows; the record keeps its own copy of them.
static void SerializeValue(engine::save::Archive& ar, SacrificeRewardRate& rate) {
    // The rate is stored as a pair of number and type. On reading, the row is filled only after
    // the pair came through whole, so a failed read leaves it as it was.
    std::pair<float, SacrificeRewardType> stored{rate.Rate, rate.Type};
    ar.Value(stored);
    if (ar.IsReading() && !ar.Failed()) {
        rate.Rate = stored.first;
        rate.Type = stored.second;
    }
}

}  // namespace Halvoran::Config

namespace Halvoran {

namespace {

using Text = CorvaneUtility::Runtime::RuntimeUtilities::Text;
namespace HotFix = Corvane::Framework::Runtime::HotFix;

// Ticks from 0001-01-01 to 1601-01-01, where file times start.
constexpr int64_t kFileTimeEpochTicks = 504'911'232'000'000'000;

// A static inside the function exists from the first call on, whoever makes it; Instance(),
// HasInstance() and SetInstance() share it.
std::shared_ptr<GeneralInfoLogic>& InstanceSlot() {
    static std::shared_ptr<GeneralInfoLogic> instance;
    return instance;
}

bool Contains(const std::vector<int32_t>& list, int32_t id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

// The festival's missions count the same actions as the account's statistics.
void ReportFestival(Config::AchieveType type, double amount) {
    // Without a player the amount is lost to the festival, while the account's own total has
    // already counted it.
    if (const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current())
        player->RefreshFesDBDailyMission(type, amount);
}

// Appends the id unless the list holds it; true when it was new.
bool AddOnce(std::vector<int32_t>& list, int32_t id) {
    // Keeps the id lists free of duplicates: 9 added to {4, 9} changes nothing and gives false,
    // which lets callers save only when something is new.
    if (Contains(list, id)) return false;
    list.push_back(id);
    return true;
}

}  // namespace

GeneralInfoLogic::GeneralInfoLogic() : sId(NewSId()), sName(NewSName()), role(NewRole()) {}

// The reference is to the slot, not to a copy, so after SetInstance() it shows the new record.
// Copy the pointer to hold on to one record.
const std::shared_ptr<GeneralInfoLogic>& GeneralInfoLogic::Instance() {
    std::shared_ptr<GeneralInfoLogic>& instance = InstanceSlot();
    // The first use reads the account file; nothing read makes a new record.
    if (!instance) instance = ProfileMgr::ReadRecord();
    if (!instance) instance = std::make_shared<GeneralInfoLogic>();
    return instance;
}

bool GeneralInfoLogic::HasInstance() {
    return InstanceSlot() != nullptr;
}

// An empty pointer clears the slot, and the next Instance() reads the account file again.
void GeneralInfoLogic::SetInstance(std::shared_ptr<GeneralInfoLogic> record) {
    InstanceSlot() = std::move(record);
}

void GeneralInfoLogic::SetCardSlotCount(int32_t value) {
    cardSlotCount = std::min(value, kMaxCardSlotCount);
}

// An empty id is made on first request and a save is asked for at once, so that the next start
// finds the same one. SName() and Role() work the same way.
const std::string& GeneralInfoLogic::SId() {
    if (sId.empty()) {
        sId = NewSId();
        Save();
    }
    return sId;
}

const std::string& GeneralInfoLogic::SName() {
    if (sName.empty()) {
        sName = NewSName();
        Save();
    }
    return sName;
}

const std::string& GeneralInfoLogic::Role() {
    if (role.empty()) {
        role = NewRole();
        Save();
    }
    return role;
}

int32_t GeneralInfoLogic::CanRoamTimeLimit() const {
    // The minimum is applied on reading too, because Serialize() fills the field without going
    // through the setter.
    return std::max(kMinRoamTimeLimit, canRoamTimeLimit);
}

void GeneralInfoLogic::SetCanRoamTimeLimit(int32_t value) {
    canRoamTimeLimit = std::max(kMinRoamTimeLimit, value);
}

// Makes sure both sexes have an entry before handing out the map; indexing a missing one adds an
// empty list, and lists already there stay as they are.
engine::OrderedMap<Config::SexType, GeneralInfoLogic::IdList>& GeneralInfoLogic::UnlockedPayCharacterDic() {
    for (Config::SexType sex : {Config::SexType::Female, Config::SexType::Male})
        if (unlockedPayCharacterDic.find(sex) == unlockedPayCharacterDic.end()) unlockedPayCharacterDic[sex];
    return unlockedPayCharacterDic;
}

engine::OrderedMap<SacrificeEnterType, std::vector<Config::SacrificeRewardRate>>&
GeneralInfoLogic::SacrificeRewardRatesDic() {
    // Two entries, one per offering place, mean the rates have been taken over; from then on the
    // record's own copy counts and later table changes do not reach it. With fewer, both are
    // written anew, including one already held.
    if (sacrificeRewardRatesDic.size() < 2) {
        std::shared_ptr<Config::SacrificeConfig> temple = ConfigDataMgr::GetSacrificeConfig();
        std::shared_ptr<Config::SacrificeConfig> sect = ConfigDataMgr::GetSectSacrificeConfig();
        // Without both tables the rates stay as they are, to be taken over once the tables are there.
        if (temple && sect) {
            sacrificeRewardRatesDic[SacrificeEnterType::Normal] = temple->TempleRewardRate;
            sacrificeRewardRatesDic[SacrificeEnterType::Sect] = sect->TempleRewardRate;
        } else {
            engine::Log::Warning("GeneralInfoLogic: offering tables missing, reward rates not taken over");
        }
    }
    return sacrificeRewardRatesDic;
}

GeneralInfoLogic::IdList& GeneralInfoLogic::AllPayCharacterList() {
    // Taken from the table only while empty. Roles numbered 3, 5, 3 give {3, 5}.
    if (allPayCharacterList.empty()) {
        if (std::shared_ptr<Config::PayingRoleConfig> roles = ConfigDataMgr::GetPayingRoleConfig()) {
            for (const auto& row : roles->BaseItemList)
                if (row) AddOnce(allPayCharacterList, row->RoleNum);
        }
    }
    return allPayCharacterList;
}

// Works in three steps whose order matters: update the needs of held achievements, add those the
// table gives without a lock and that are not held yet, then check them all, so the check covers
// current needs and new entries. The id test keeps a repeated call from adding one twice.
void GeneralInfoLogic::InitAchieve() {
    // Without the achievement table the held states keep their needs and are only checked.
    if (ConfigDataMgr::GetAchieveConfig()) {
        // A changed table applies to the achievements already held.
        for (const auto& achieve : achieves)
            if (achieve)
                if (std::shared_ptr<Config::AchieveData> row =
                        ConfigDataMgr::GetAchieveDataById(achieve->Id()))
                    achieve->RefreshNeed(*row);
        for (const auto& head : ConfigDataMgr::GetAchieveWithoutLock()) {
            bool held = std::any_of(achieves.begin(), achieves.end(), [&head](const auto& achieve) {
                return achieve && achieve->Id() == head->Id;
            });
            if (held) continue;
            auto achieve = std::make_shared<AchieveLogic>();
            achieve->Init(*head);
            achieves.push_back(std::move(achieve));
        }
    }
    CheckAllAchieve();
}

void GeneralInfoLogic::RefreshAchieveByType(Config::AchieveType type, bool showTip) {
    try {
        // The checks run over a copy, so the loop holds even if one of them changes achieves, and
        // the copied pointers keep each achievement alive meanwhile.
        std::vector<std::shared_ptr<AchieveLogic>> snapshot;
        for (const auto& achieve : achieves)
            if (achieve && achieve->Type() == type) snapshot.push_back(achieve);
        for (const auto& achieve : snapshot) achieve->CheckCondition(showTip);
    } catch (const std::exception& e) {
        // An exception ends the checks of this type only; CheckAllAchieve() goes on with the next.
        engine::Log::Error(std::string("GeneralInfoLogic.RefreshAchieveByType ") +
                           std::string(EnumNamesOf(type).NameOf(static_cast<int>(type))) + ": " + e.what());
    }
}

void GeneralInfoLogic::CheckAllAchieve() {
    for (Config::AchieveType type : ItemEnum::GetFullEnum<Config::AchieveType>())
        RefreshAchieveByType(type, false);
}

double GeneralInfoLogic::GetValueByAchieveType(Config::AchieveType type) const {
    using Config::AchieveType;
    switch (type) {
        case AchieveType::ClickCount:
            return clickCount;
        case AchieveType::OpenBox:
            return useBoxCount;
        case AchieveType::GotEquip:
            return gotEquipCount;
        case AchieveType::GotMoney:
            return gotMoney;
        case AchieveType::TotalLife:
            return totalLife;
        case AchieveType::HarvestHerb:
            return harvestCount;
        case AchieveType::FurnaceCount:
            return furnaceCount;
        case AchieveType::UseRenown:
            return refreshSectByRenown;
        case AchieveType::NormalBuilding:
            return roamBuildingCount;
        case AchieveType::GotFish:
            return GetFullGotFishCount();
        case AchieveType::GotHalvoranFish:
            return GotFishCountByQua(Config::FishQuality::Halvoran);
        case AchieveType::Details:
            return sectDetails;
        case AchieveType::CostMoneyInShop:
            return shopCost;
    }
    // Types without a total here answer 0.
    return 0;
}

int32_t GeneralInfoLogic::GetFullGotFishCount() const {
    int32_t total = 0;
    for (const auto& [quality, count] : fishesCount) total += count;
    return total;
}

int32_t GeneralInfoLogic::GotFishCountByQua(Config::FishQuality quality) const {
    // find() instead of [], which would add an entry and is not allowed on a const record.
    auto it = fishesCount.find(quality);
    return it == fishesCount.end() ? 0 : it->second;
}

void GeneralInfoLogic::GetTrophy(int32_t count) {
    trophyCount += count;
    CheckAchieve();
}

// Turns the trophy total into unlocks. A level that comes up again changes nothing, because
// AddOnce() keeps its ids from being entered twice, so this can run after every trophy.
void GeneralInfoLogic::CheckAchieve() {
    // Without the achievement table there are no levels to reach.
    if (!ConfigDataMgr::GetAchieveConfig()) return;
    std::optional<std::vector<Config::AchieveLvData*>> reached = ConfigDataMgr::GetUnlockData(trophyCount);
    if (!reached) return;
    for (const Config::AchieveLvData* level : *reached) {
        AddOnce(finishAchieve, level->Id);
        for (int32_t id : level->UnlockTalent) UnlockItem(UnlockItemType::Talent, id);
        for (int32_t id : level->UnlockEquip) UnlockItem(UnlockItemType::Equip, id);
        for (int32_t id : level->UnlockSuperEquip) UnlockItem(UnlockItemType::SuperEquip, id);
    }
}

void GeneralInfoLogic::UnlockItem(UnlockItemType type, int32_t id) {
    switch (type) {
        case UnlockItemType::Talent:
            AddOnce(unlockTalent, id);
            break;
        case UnlockItemType::Equip:
            AddOnce(unlockEquip, id);
            break;
        case UnlockItemType::SuperEquip:
            AddOnce(unlockSuperEquip, id);
            break;
    }
}

bool GeneralInfoLogic::HasEmptyCardSlot() const {
    // The size is cast to signed so that a negative slot count means no room; compared as unsigned
    // it would become a huge number.
    return static_cast<int32_t>(cards.size()) < cardSlotCount;
}

// Takes over the card when there is room; when the slots are full the card is not added and
// nothing is saved. The message goes into tip when the caller passes one and is shown as a toast
// otherwise.
void GeneralInfoLogic::AddCard(std::shared_ptr<CardLogic> tmpCard, std::string* tip) {
    if (!tmpCard) return;
    auto show = [tip](std::string text) {
        if (tip)
            *tip = std::move(text);
        else
            Toast(text);
    };
    if (!HasEmptyCardSlot()) {
        show(GameText::GS("[GeneralInfoLogic.Card.3e4f4d8564bea7084d45bb26341e4670]"));
        return;
    }
    // Read before the move, which leaves tmpCard null.
    std::string name = tmpCard->Name();
    cards.push_back(std::move(tmpCard));
    show(Text::Format(GameText::GS("[GeneralInfoLogic.Card.7cc5ce28e197dd3c2c692ab886409b12]"),
                      Text::Arg(name)));
    Save();
}

void GeneralInfoLogic::AddGotFish(int32_t id) {
    if (AddOnce(gotFishes, id)) Save();
}

void GeneralInfoLogic::AddGotEquip(int32_t id, bool isSuper, bool isNewGet,
                                   Config::ItemQuality /*itemQuality*/) {
    // Super equipment is only recorded by id; it touches neither the count nor the achievements.
    if (isSuper) {
        if (AddOnce(gotSuperEquips, id)) Save();
        return;
    }
    // The money per new equipment of a quality comes from the player's super-equipment state, which the
    // player does not keep yet; no bonus is paid until it does.
    if (isNewGet) ++gotEquipCount;
    // gotEquips holds each id once while gotEquipCount counts new pieces, so another piece of a
    // known id can raise the count without asking for a save.
    if (AddOnce(gotEquips, id)) Save();
    RefreshAchieveByType(Config::AchieveType::GotEquip, true);
    ReportFestival(Config::AchieveType::GotEquip, 1);
}

// A Halvoran fish counts under two types. With 4 fish caught, 1 of them Halvoran, another gives
// GotFish 5 and GotHalvoranFish 2, and the festival missions receive 1 for each.
void GeneralInfoLogic::AddFish(Config::FishQuality quality) {
    ++fishesCount[quality];
    RefreshAchieveByType(Config::AchieveType::GotFish, true);
    ReportFestival(Config::AchieveType::GotFish, 1);
    if (quality == Config::FishQuality::Halvoran) {
        RefreshAchieveByType(Config::AchieveType::GotHalvoranFish, true);
        ReportFestival(Config::AchieveType::GotHalvoranFish, 1);
    }
}

void GeneralInfoLogic::AddAdTimes(ADType type) {
    ++showAdTimes[type];
}

void GeneralInfoLogic::AddDetails(double val) {
    sectDetails += val;
    RefreshAchieveByType(Config::AchieveType::Details, true);
    ReportFestival(Config::AchieveType::Details, val);
}

// The total and the reported amount differ: 10 clicks on top of 95 make clickCount 105, while the
// festival missions get 10.
void GeneralInfoLogic::AddClickCount(int32_t count) {
    clickCount += count;
    RefreshAchieveByType(Config::AchieveType::ClickCount, true);
    ReportFestival(Config::AchieveType::ClickCount, count);
}

void GeneralInfoLogic::AddUseBoxCount(int32_t count) {
    useBoxCount += count;
    RefreshAchieveByType(Config::AchieveType::OpenBox, true);
    ReportFestival(Config::AchieveType::OpenBox, count);
}

void GeneralInfoLogic::AddGotMoney(float value) {
    gotMoney += value;
    RefreshAchieveByType(Config::AchieveType::GotMoney, true);
    ReportFestival(Config::AchieveType::GotMoney, value);
}

void GeneralInfoLogic::AddHarvestCount() {
    ++harvestCount;
    RefreshAchieveByType(Config::AchieveType::HarvestHerb, true);
    ReportFestival(Config::AchieveType::HarvestHerb, 1);
}

void GeneralInfoLogic::AddTotalLife(double life) {
    totalLife += life;
    RefreshAchieveByType(Config::AchieveType::TotalLife, true);
    ReportFestival(Config::AchieveType::TotalLife, life);
}

void GeneralInfoLogic::AddFurnaceCount() {
    ++furnaceCount;
    RefreshAchieveByType(Config::AchieveType::FurnaceCount, true);
    ReportFestival(Config::AchieveType::FurnaceCount, 1);
}

void GeneralInfoLogic::AddBuildingCount() {
    ++roamBuildingCount;
    RefreshAchieveByType(Config::AchieveType::NormalBuilding, true);
    ReportFestival(Config::AchieveType::NormalBuilding, 1);
}

// Negative values are stored as 0. The listener, if set, gets the stored value rather than the
// argument, and is called even when nothing changed: -3 reports 0.
void GeneralInfoLogic::SetXianShiCount(int32_t value) {
    xianShiCount = value < 0 ? 0 : value;
    if (OnXianShiCount) OnXianShiCount(xianShiCount);
}

void GeneralInfoLogic::AddShopCost(double cost) {
    shopCost += cost;
    RefreshAchieveByType(Config::AchieveType::CostMoneyInShop, true);
    ReportFestival(Config::AchieveType::CostMoneyInShop, cost);
}

void GeneralInfoLogic::AddRefreshSectByRenown() {
    ++refreshSectByRenown;
    RefreshAchieveByType(Config::AchieveType::UseRenown, true);
    ReportFestival(Config::AchieveType::UseRenown, 1);
}

// One routine serves both directions, so a field added here is read and written alike. The names
// are the keys in the save: changing one cuts it off from what existing files hold. Values go
// straight into the members, past the limits and the listener of the setters.
void GeneralInfoLogic::Serialize(engine::save::Archive& ar) {
    ar.Field("unlockTalent", unlockTalent);
    ar.Field("unlockEquip", unlockEquip);
    ar.Field("unlockSuperEquip", unlockSuperEquip);
    ar.Field("finishAchieve", finishAchieve);
    ar.Field("trophyCount", trophyCount);
    ar.Field("sectDetails", sectDetails);
    ar.Field("achieves", achieves);
    ar.Field("cards", cards);
    ar.Field("cardSlotCount", cardSlotCount);
    ar.Field("hasUpdateCardVersion", hasUpdateCardVersion);
    ar.Field("playerSaveGreaterEventState", playerSaveGreaterEventState);
    ar.Field("playerSaveFinishedArcheryState", playerSaveFinishedArcheryState);
    ar.Field("sId", sId);
    ar.Field("sName", sName);
    ar.Field("role", role);
    ar.Field("vuskUserId", vuskUserId);
    ar.Field("canRoamTimeLimit", canRoamTimeLimit);
    ar.Field("extraMisCanDoCount", extraMisCanDoCount);
    ar.Field("extraReLifeCount", extraReLifeCount);
    ar.Field("unlockedPayCharacterDic", unlockedPayCharacterDic);
    ar.Field("sacrificeRewardRatesDic", sacrificeRewardRatesDic);
    ar.Field("allPayCharacterList", allPayCharacterList);
    ar.Field("unlockedPayCharacterList", unlockedPayCharacterList);
    ar.Field("gotFishes", gotFishes);
    ar.Field("gotEquips", gotEquips);
    ar.Field("gotSuperEquips", gotSuperEquips);
    ar.Field("showAdTimes", showAdTimes);
    ar.Field("clickCount", clickCount);
    ar.Field("useBoxCount", useBoxCount);
    ar.Field("gotMoney", gotMoney);
    ar.Field("harvestCount", harvestCount);
    ar.Field("furnaceCount", furnaceCount);
    ar.Field("roamBuildingCount", roamBuildingCount);
    ar.Field("fishesCount", fishesCount);
    ar.Field("shopCost", shopCost);
    ar.Field("gotEquipCount", gotEquipCount);
    ar.Field("totalLife", totalLife);
    ar.Field("refreshSectByRenown", refreshSectByRenown);
    ar.Field("maxSaveGotZZCount", maxSaveGotZZCount);
    ar.Field("playersGotZZCount", playersGotZZCount);
    ar.Field("playersGotMakeZZCount", playersGotMakeZZCount);
    ar.Field("hasGotDBRewardId", hasGotDBRewardId);
    ar.Field("playersFesDBMission", playersFesDBMission);
    ar.Field("playersFesDBMisRefreshTimeDic", playersFesDBMisRefreshTimeDic);
    ar.Field("notFesSuperEquipRepair", notFesSuperEquipRepair);
    ar.Field("roleCount", roleCount);
    ar.Field("xianShiCount", xianShiCount);
}

void GeneralInfoLogic::OnAfterLoad() {
    // Cards of older saves had no skill, level or power: completed once, then saved.
    bool completed = false;
    for (const auto& card : cards) {
        if (!card) continue;
        // CompleteOldCard() stands left of the || so that it runs for each card that needs it; the
        // other way round, the first completed card would stop the rest. Load() follows, so it
        // runs on the completed card.
        if (card->NeedsCompletion()) completed = card->CompleteOldCard() || completed;
        card->Load();
    }
    if (completed) Save();
}

void GeneralInfoLogic::Save() {
    // The record passes itself, so the request is for this object even when it is not the one in
    // the slot.
    ProfileMgr::RequestRecordSave(*this);
}

std::string GeneralInfoLogic::NewSId() {
    return std::to_string(engine::Random::Range(0, 99));
}

std::string GeneralInfoLogic::NewSName() {
    CorvaneBuild::Runtime::ChannelSetting* channel = CorvaneBuild::Runtime::ChannelSetting::Instance();
    // Empty without a channel setting; SName() then tries again at its next call.
    return channel ? channel->Config.ApplicationIdentifier : std::string();
}

std::string GeneralInfoLogic::NewRole() {
    // The present moment in ticks of 100 nanoseconds counted from 1601: one second after that
    // start gives 10000000.
    return std::to_string(engine::DateTime::UtcNow().Ticks() - kFileTimeEpochTicks);
}

}  // namespace Halvoran

// Registered under a fixed string, which stays the same if the class or its namespace is renamed.
ENGINE_SAVE_REGISTER(Halvoran::GeneralInfoLogic, "GeneralInfoLogic")
