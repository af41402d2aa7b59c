#pragma once
// The account-wide record that outlasts every life and every save slot: achievements and the statistics
// they measure, trophies and what they unlock, the card collection, the handbook's lists, advertising
// counts, the special roles, per-slot festival and event flags (keyed by the slot symbol 0 to 2) and the
// identity values of the store's account bridge. There is one per installation (Instance), saved whole
// in its own file.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "config/model/ConfigEnums.h"
#include "config/tables/AchieveType.h"
#include "config/tables/SacrificeRewardRate.h"
#include "engine/save/OrderedMap.h"
#include "engine/time/DateTime.h"
#include "game/platform/ADType.h"

namespace engine::save {
class Archive;
}

namespace Halvoran {

class AchieveLogic;
class CardLogic;
class FesDBMissionItemLogic;

HALVORAN_CONFIG_ENUM(UnlockItemType, Talent, Equip, SuperEquip)
HALVORAN_CONFIG_ENUM(SacrificeEnterType, Normal, Sect)

class GeneralInfoLogic {
public:
    using IdList = std::vector<int32_t>;
    using SlotFlags = engine::OrderedMap<int32_t, bool>;
    using SlotCounts = engine::OrderedMap<int32_t, int32_t>;

    static constexpr int32_t kMaxCardSlotCount = 60;
    static constexpr int32_t kMinRoamTimeLimit = 3;

    GeneralInfoLogic();

    // The record, made on first use when none was set.
    static const std::shared_ptr<GeneralInfoLogic>& Instance();
    // Whether a record stands, without making one.
    static bool HasInstance();
    // The account file's loader hands the loaded record over; null makes the next Instance a new one.
    static void SetInstance(std::shared_ptr<GeneralInfoLogic> record);

    IdList& UnlockTalent() { return unlockTalent; }
    IdList& UnlockEquip() { return unlockEquip; }
    IdList& UnlockSuperEquip() { return unlockSuperEquip; }
    IdList& FinishAchieve() { return finishAchieve; }
    int32_t TrophyCount() const { return trophyCount; }
    void SetTrophyCount(int32_t value) { trophyCount = value; }
    double SectDetails() const { return sectDetails; }
    void SetSectDetails(double value) { sectDetails = value; }
    std::vector<std::shared_ptr<AchieveLogic>>& Achieves() { return achieves; }
    std::vector<std::shared_ptr<CardLogic>>& Cards() { return cards; }
    int32_t CardSlotCount() const { return cardSlotCount; }
    void SetCardSlotCount(int32_t value);
    bool HasUpdateCardVersion() const { return hasUpdateCardVersion; }
    void SetHasUpdateCardVersion(bool value) { hasUpdateCardVersion = value; }
    SlotFlags& PlayerSaveGreaterEventState() { return playerSaveGreaterEventState; }
    SlotFlags& PlayerSaveFinishedArcheryState() { return playerSaveFinishedArcheryState; }
    // An identity value found empty (a file from before it existed) is made anew and the record saved.
    const std::string& SId();
    void SetSId(std::string value) { sId = std::move(value); }
    const std::string& SName();
    void SetSName(std::string value) { sName = std::move(value); }
    const std::string& Role();
    void SetRole(std::string value) { role = std::move(value); }
    const std::string& VuskUserId() const { return vuskUserId; }
    void SetVuskUserId(std::string value) { vuskUserId = std::move(value); }
    int32_t CanRoamTimeLimit() const;
    void SetCanRoamTimeLimit(int32_t value);
    int32_t ExtraMisCanDoCount() const { return extraMisCanDoCount; }
    void SetExtraMisCanDoCount(int32_t value) { extraMisCanDoCount = value; }
    int32_t ExtraReLifeCount() const { return extraReLifeCount; }
    void SetExtraReLifeCount(int32_t value) { extraReLifeCount = value; }
    // Always holds a list for Female and one for Male.
    engine::OrderedMap<Config::SexType, IdList>& UnlockedPayCharacterDic();
    // Holding fewer than both kinds, it takes both from the temple and sect offering tables.
    engine::OrderedMap<SacrificeEnterType, std::vector<Config::SacrificeRewardRate>>&
    SacrificeRewardRatesDic();
    // Found empty, it is filled with every role number of the special-role table, each once.
    IdList& AllPayCharacterList();
    IdList& UnlockedPayCharacterList() { return unlockedPayCharacterList; }
    IdList& GotFishes() { return gotFishes; }
    IdList& GotEquips() { return gotEquips; }
    IdList& GotSuperEquips() { return gotSuperEquips; }
    engine::OrderedMap<ADType, int32_t>& ShowAdTimes() { return showAdTimes; }
    int32_t ClickCount() const { return clickCount; }
    void SetClickCount(int32_t value) { clickCount = value; }
    int32_t UseBoxCount() const { return useBoxCount; }
    void SetUseBoxCount(int32_t value) { useBoxCount = value; }
    float GotMoney() const { return gotMoney; }
    void SetGotMoney(float value) { gotMoney = value; }
    int32_t HarvestCount() const { return harvestCount; }
    void SetHarvestCount(int32_t value) { harvestCount = value; }
    int32_t FurnaceCount() const { return furnaceCount; }
    void SetFurnaceCount(int32_t value) { furnaceCount = value; }
    int32_t RoamBuildingCount() const { return roamBuildingCount; }
    void SetRoamBuildingCount(int32_t value) { roamBuildingCount = value; }
    engine::OrderedMap<Config::FishQuality, int32_t>& FishesCount() { return fishesCount; }
    double ShopCost() const { return shopCost; }
    void SetShopCost(double value) { shopCost = value; }
    int32_t GotEquipCount() const { return gotEquipCount; }
    void SetGotEquipCount(int32_t value) { gotEquipCount = value; }
    double TotalLife() const { return totalLife; }
    void SetTotalLife(double value) { totalLife = value; }
    int32_t RefreshSectByRenown() const { return refreshSectByRenown; }
    void SetRefreshSectByRenown(int32_t value) { refreshSectByRenown = value; }
    int32_t MaxSaveGotZZCount() const { return maxSaveGotZZCount; }
    void SetMaxSaveGotZZCount(int32_t value) { maxSaveGotZZCount = value; }
    SlotCounts& PlayersGotZZCount() { return playersGotZZCount; }
    SlotCounts& PlayersGotMakeZZCount() { return playersGotMakeZZCount; }
    IdList& HasGotDBRewardId() { return hasGotDBRewardId; }
    engine::OrderedMap<int32_t, std::vector<std::shared_ptr<FesDBMissionItemLogic>>>& PlayersFesDBMission() {
        return playersFesDBMission;
    }
    engine::OrderedMap<int32_t, engine::DateTime>& PlayersFesDBMisRefreshTimeDic() {
        return playersFesDBMisRefreshTimeDic;
    }
    bool NotFesSuperEquipRepair() const { return notFesSuperEquipRepair; }
    void SetNotFesSuperEquipRepair(bool value) { notFesSuperEquipRepair = value; }
    int32_t RoleCount() const { return roleCount; }
    void SetRoleCount(int32_t value) { roleCount = value; }
    // Premium stones, never below 0; every new balance is told to OnXianShiCount.
    int32_t XianShiCount() const { return xianShiCount; }
    void SetXianShiCount(int32_t value);
    std::function<void(int32_t)> OnXianShiCount;

    // Achievements.
    void InitAchieve();
    // Checks the held achievements of that type in list order; a failure is logged, never thrown.
    void RefreshAchieveByType(Config::AchieveType type, bool showTip);
    void CheckAllAchieve();
    double GetValueByAchieveType(Config::AchieveType type) const;
    int32_t GetFullGotFishCount() const;
    int32_t GotFishCountByQua(Config::FishQuality quality) const;
    void GetTrophy(int32_t count);
    // Applies the trophy levels reached: each level's id is listed once and its items unlocked.
    void CheckAchieve();
    void UnlockItem(UnlockItemType type, int32_t id);

    // Cards and handbook.
    bool HasEmptyCardSlot() const;
    // With `tip` given, the toast's text is written there for the caller to show instead of shown.
    void AddCard(std::shared_ptr<CardLogic> tmpCard, std::string* tip = nullptr);
    void AddGotFish(int32_t id);
    void AddGotEquip(int32_t id, bool isSuper, bool isNewGet, Config::ItemQuality itemQuality);

    // Statistics; each raise checks the achievements of its type with the tip on. None saves the record.
    void AddFish(Config::FishQuality quality);
    void AddAdTimes(ADType type);
    void AddDetails(double val);
    void AddClickCount(int32_t count);
    void AddUseBoxCount(int32_t count);
    void AddGotMoney(float value);
    void AddHarvestCount();
    void AddTotalLife(double life);
    void AddFurnaceCount();
    void AddBuildingCount();
    void AddShopCost(double cost);
    void AddRefreshSectByRenown();

    void Serialize(engine::save::Archive& ar);
    // Cards take back what their rows give.
    void OnAfterLoad();
    // Writes the record to the account file through the running profile manager (none: nothing written).
    void Save();

private:
    static std::string NewSId();
    static std::string NewSName();
    static std::string NewRole();

    IdList unlockTalent;
    IdList unlockEquip;
    IdList unlockSuperEquip;
    IdList finishAchieve;
    int32_t trophyCount = 0;
    double sectDetails = 0;
    std::vector<std::shared_ptr<AchieveLogic>> achieves;
    std::vector<std::shared_ptr<CardLogic>> cards;
    int32_t cardSlotCount = 12;
    bool hasUpdateCardVersion = false;
    SlotFlags playerSaveGreaterEventState;
    SlotFlags playerSaveFinishedArcheryState;
    std::string sId;
    std::string sName;
    std::string role;
    std::string vuskUserId;
    int32_t canRoamTimeLimit = kMinRoamTimeLimit;
    int32_t extraMisCanDoCount = 0;
    int32_t extraReLifeCount = 0;
    engine::OrderedMap<Config::SexType, IdList> unlockedPayCharacterDic;
    engine::OrderedMap<SacrificeEnterType, std::vector<Config::SacrificeRewardRate>> sacrificeRewardRatesDic;
    IdList allPayCharacterList;
    IdList unlockedPayCharacterList;
    IdList gotFishes;
    IdList gotEquips;
    IdList gotSuperEquips;
    engine::OrderedMap<ADType, int32_t> showAdTimes;
    int32_t clickCount = 0;
    int32_t useBoxCount = 0;
    float gotMoney = 0;
    int32_t harvestCount = 0;
    int32_t furnaceCount = 0;
    int32_t roamBuildingCount = 0;
    engine::OrderedMap<Config::FishQuality, int32_t> fishesCount;
    double shopCost = 0;
    int32_t gotEquipCount = 0;
    double totalLife = 0;
    int32_t refreshSectByRenown = 0;
    int32_t maxSaveGotZZCount = 0;
    SlotCounts playersGotZZCount;
    SlotCounts playersGotMakeZZCount;
    IdList hasGotDBRewardId;
    engine::OrderedMap<int32_t, std::vector<std::shared_ptr<FesDBMissionItemLogic>>> playersFesDBMission;
    engine::OrderedMap<int32_t, engine::DateTime> playersFesDBMisRefreshTimeDic;
    bool notFesSuperEquipRepair = false;
    int32_t roleCount = 33;
    int32_t xianShiCount = 0;
};

}  // namespace Halvoran
