#pragma once
// The player's character with its life state. One per save slot; the game manager keeps the current
// one (Current), and it is written whole into its slot.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "config/model/WeatherPowerPart.h"
#include "config/tables/CardEnums.h"
#include "config/tables/PetEnums.h"
#include "engine/core/Signal.h"
#include "engine/time/DateTime.h"
#include "game/character/CharacterLogic.h"
#include "game/events/AfterEventNodeId.h"
#include "game/events/EventNodeId.h"
#include "game/home/TreeSlotPos.h"
#include "game/missions/GuideType.h"
#include "game/platform/ADType.h"
#include "game/roam/SalePara.h"

namespace Halvoran {

class CardLogic;
class EnvironmentLogic;
class FesDBMissionItemLogic;
class FesDBMissionProcessPara;
class FishLogic;
class HerbLogic;
class HomeBuffLogic;
class ItemLogic;
class LakePearlLogic;
class RewardLogic;
class RoamBuildingLogic;
class RushJobRewardInfoPara;
class SectUIParam;
class TreeLogic;
class SamsaraLogic;
enum class UnlockItemType : int;
namespace Config {
enum class SEEntryConditionType : int;
enum class AchieveType : int;
enum class TreeEventDatabaseType : int;
enum class TreeEventPreCondition : int;
struct TreeEventData;
}  // namespace Config

class PlayerLogic : public CharacterLogic {
    // Common life: PlayerLogic.cpp
public:
    // A new life with every default of a first start.
    PlayerLogic();

    // The player of the running life; null before one is made.
    static const std::shared_ptr<PlayerLogic>& Current();
    static void SetCurrent(std::shared_ptr<PlayerLogic> player);

    // Completes a new or reborn life.
    void Init();

    void Serialize(engine::save::Archive& ar) override;
    // The duel's unsaved counters read as nothing until the next duel resets them.
    void OnAfterLoad();

    bool IsLockLife() const { return isLockLife; }
    void SetIsLockLife(bool v) { isLockLife = v; }
    bool CantDeadOneThouandYears() const { return cantDeadOneThouandYears; }
    void SetCantDeadOneThouandYears(bool v) { cantDeadOneThouandYears = v; }
    bool IsShowSurvive() const { return isShowSurvive; }
    void SetIsShowSurvive(bool v) { isShowSurvive = v; }
    bool CanGetSuperBow() const { return canGetSuperBow; }
    void SetCanGetSuperBow(bool v) { canGetSuperBow = v; }
    bool HasGotSuperBow() const { return hasGotSuperBow; }
    void SetHasGotSuperBow(bool v) { hasGotSuperBow = v; }
    bool HasDoubleEdge() const { return hasDoubleEdge; }
    void SetHasDoubleEdge(bool v) { hasDoubleEdge = v; }
    bool HasTriggeredIncarnationEffect() const { return hasTriggeredIncarnationEffect; }
    void SetHasTriggeredIncarnationEffect(bool v) { hasTriggeredIncarnationEffect = v; }
    float LeftTimeInfluencedByCangEr() const { return leftTimeInfluencedByCangEr; }
    // Not below 0; reaching exactly 0 tells the forms the lifetime speed changed back.
    void SetLeftTimeInfluencedByCangEr(float v);
    bool Missed() const { return missed; }
    void SetMissed(bool v) { missed = v; }

    // Life record.
    std::vector<std::string>& Notes() { return notes; }
    // Appends one line; the notes have no limit.
    void AddNote(const std::string& info);
    // The save slot of this life (0 to 2); the setter logs it.
    int32_t SaveSymbol() const { return saveSymbol; }
    void SetSaveSymbol(int32_t v);

    // Experience, money, buffs.
    // Experience gained over rate years.
    double GetTotalExp(float rate) const;
    void AutoGetExp(float rate) { AddExp(GetTotalExp(rate)); }
    // One practice click; with the click-with-money effect it also pays the money speed.
    void PracticeAddExp(double value);
    void LoadBuff();
    // Switches off every timed buff that ran out while the game was closed.
    void DealFinishBuff();
    bool JudgeIsNextSectPosition(Config::SectPosition position) const;
    static int CompareSectPosition(Config::SectPosition a, Config::SectPosition b);

    void AddMoney(double value) override;
    void ClearAction() override;
    void ResetApoAttr() override;
    void AddApoItem(int id, int count, bool showTip) override;

    // Advertising, speed-up and clicks.
    bool IsAdLearnXinfa() const { return isAdLearnXinfa; }
    void SetIsAdLearnXinfa(bool v) { isAdLearnXinfa = v; }
    engine::OrderedMap<ADType, int32_t>& ShowAdTimes() { return showAdTimes; }
    void AddAdTimes(ADType type);
    // One debug line with every type's count.
    void DebugShowAdTimes() const;
    float SpeedUpLeftTime() const { return speedUpLeftTime; }
    // Below 1 is none; OnSpeedUp fires with what is stored.
    void SetSpeedUpLeftTime(float v) {
        speedUpLeftTime = v < 1 ? 0 : v;
        OnSpeedUp.Invoke(speedUpLeftTime);
    }
    int32_t ClickCount() const { return clickCount; }
    // Fires OnClickCount, then passes an increase on to the super entries' click conditions.
    void SetClickCount(int32_t v);

    // Card battle and card tickets.
    float BFCD() const { return bFCD; }
    // Running out while no window is open opens the card-battle window.
    void SetBFCD(float value);
    float BFLastTime() const { return bFLastTime; }
    // The window closing starts a new count-down of 100 to 299 years.
    void SetBFLastTime(float value);
    engine::OrderedMap<Config::BFLevelType, std::vector<std::shared_ptr<RewardLogic>>>& CurBFRewardDic() {
        return curBFRewardDic;
    }
    engine::OrderedMap<Config::BFLevelType, int32_t>& DaySuccessiveCountDic() {
        return daySuccessiveCountDic;
    }
    engine::OrderedMap<Config::BFLevelType, int32_t>& SessionSuccessiveCountDic() {
        return sessionSuccessiveCountDic;
    }
    engine::OrderedMap<Config::CardPackType, int32_t>& LeftLimitBuyCountDic() { return leftLimitBuyCountDic; }
    engine::DateTime LastRefreshWinCountTime() const { return lastRefreshWinCountTime; }
    void SetLastRefreshWinCountTime(engine::DateTime v) { lastRefreshWinCountTime = v; }
    bool HasGetFreeCardPackDaily() const { return hasGetFreeCardPackDaily; }
    void SetHasGetFreeCardPackDaily(bool v) { hasGetFreeCardPackDaily = v; }
    int32_t LeftDailyCanGetFreeCardCountByAd() const { return leftDailyCanGetFreeCardCountByAd; }
    void SetLeftDailyCanGetFreeCardCountByAd(int32_t v) { leftDailyCanGetFreeCardCountByAd = v; }
    // Card tickets held; card-ticket rewards add to it.
    int32_t LeftCardTicketCount() const { return leftCardTicketCount; }
    void SetLeftCardTicketCount(int32_t v) { leftCardTicketCount = v; }

    // The idle timer (its rewards: PlayerLogicHang.cpp).
    float CurHangTime() const { return curHangTime; }
    // Raises OnHangTime.
    void SetCurHangTime(float v);
    float TotalHangTime() const { return totalHangTime; }

    // Roaming and the duel.
    static constexpr int32_t kMaxRoamPoints = 4;
    static constexpr int32_t kRoamChanceYears = 500;
    static constexpr std::size_t kMaxFoundApoEvents = 10;
    // Created on first use.
    std::vector<std::shared_ptr<RoamBuildingLogic>>& RoamBuildings() { return roamBuildings; }
    void AddRoamBuilding(std::shared_ptr<RoamBuildingLogic> logic);
    void ClearRoamBuilding();
    int32_t RoamPoints() const { return roamPoints; }
    // Clamped to 0..4 (a negative cost refills up to 4).
    void SetRoamPoints(int32_t v);
    // The yearly step: long offline spans bring whole chances at once, then the cool-down runs.
    void RefreshRoamRelativeCD(float year);
    int32_t CanRoamTime() const { return canRoamTime; }
    // Clamped to the account's roam limit; below it the cool-down runs, at it the cool-down restarts.
    void SetCanRoamTime(int32_t value);
    float CanRoamTimeCD() const { return canRoamTimeCD; }
    void SetCanRoamTimeCD(float v);
    bool IsInCanRoamTimeCD() const { return isInCanRoamTimeCD; }
    // Not saved: a loaded life starts with none.
    std::vector<int32_t>& FoundApoEvent() { return foundApoEvent; }
    // Adds an id once; past 10 ids the list starts over.
    void AddFoundApoEvent(int32_t id);
    int32_t AdGetPropCount() const { return adGetPropCount; }
    void SetAdGetPropCount(int32_t v) { adGetPropCount = v; }

    // Shop, sale and auction.
    using OnSaleList = std::vector<std::pair<std::shared_ptr<ItemLogic>, std::shared_ptr<SalePara>>>;
    // Items on sale with their terms, keyed by the item object itself.
    OnSaleList& OnSaleItems() { return onSaleItems; }
    // Items bought from the shop.
    int32_t CurBuyCount() const { return curBuyCount; }
    void SetCurBuyCount(int32_t v) { curBuyCount = v; }
    // Items bought per type since the shop last opened.
    const engine::OrderedMap<Config::ItemType, int32_t>& BuyItemDic() const { return buyItemDic; }
    void AddBuyItem(Config::ItemType type, int32_t count);
    // The shop calls it when it opens: both the counts per type and the purchases.
    void ClearBuyItemDic();
    // False without any count.
    bool JudgeBuyItemCount(Config::ItemType type, int32_t count) const;
    // The listed types' counts summed; false without any count (an empty list sums to 0).
    bool JudgeBuyItemCount(const std::vector<Config::ItemType>& types, int32_t count) const;
    // Clears the fresh-from-auction mark of every bag item, then saves.
    void ResetAuctionItemIsNewGetFromAuction();
    float AuctionCD() const { return auctionCD; }
    void SetAuctionCD(float v) { auctionCD = v; }
    // Counts the auction cool-down down while it runs.
    void RefreshAuctionCD(float tmpTime);
    // On: the item goes on the shelf with its terms, out of the bag (a fish out of the fishes). Off: its
    // entry goes and the item comes back unchanged.
    void DealSaleItem(const std::shared_ptr<ItemLogic>& l, bool isOn, const SalePara& para = {});
    // The terms an item is on sale with; none when it is not on sale.
    std::shared_ptr<SalePara> SaleParaOf(const std::shared_ptr<ItemLogic>& l) const;
    // One sold item leaves the shelf; equipment is abandoned (a refined one takes the home with it).
    void SaledItem(const std::shared_ptr<ItemLogic>& l);
    float SaleCheckYear() const { return saleCheckYear; }
    // Below 0 it starts over at 30 and the sales are settled at once.
    void SetSaleCheckYear(float v);
    // With items on sale the count-down runs; its end settles the sales.
    void RefreshSaleCheckYear(float y);
    // Sells every item whose asked price a buyer pays, less the credit level's fee, and tells the player.
    // Answers the toast's text (empty when nothing sold).
    std::string CheckItemSaleState();
    static std::string GetSaledItemInfoHelp(const std::string& n, double value);
    bool JudgeItemHasGot(Config::ItemType type, int32_t id) const;
    // An event takes one or two of the items won at the last auction away. Answers the toast's text.
    std::string LoseItemFromAuctionItems();

    // The new life takes over the tree, its slots, a new map of its buried items and its notes.
    void SetTreeOverSamsara(std::shared_ptr<Halvoran::TreeLogic> tree, std::vector<TreeSlotPos> slots,
                            const engine::OrderedMap<TreeSlotPos, std::shared_ptr<ItemLogic>>& items,
                            std::vector<std::string> preNotes);

protected:
    bool CanMeetTribulation() const override { return isShowSurvive; }

    // Bag: PlayerLogicBag.cpp
public:
    using ItemList = std::vector<std::shared_ptr<ItemLogic>>;

    int32_t BagSlotCount() const { return bagSlotCount; }
    void SetBagSlotCount(int32_t v) { bagSlotCount = v; }
    // One list per item type that ever held an item, entries in the order they came.
    engine::OrderedMap<Config::ItemType, ItemList>& GotItems() { return gotItems; }
    bool HasDDBox() const { return hasDDBox; }
    void SetHasDDBox(bool v) { hasDDBox = v; }
    engine::OrderedMap<TreeSlotPos, std::shared_ptr<ItemLogic>>& TreeItems() { return treeItems; }
    // Every id ever got, per type (arts by quality).
    engine::OrderedMap<Config::ItemType, std::vector<int32_t>>& HasGotItems() { return hasGotItems; }
    std::vector<GuideType>& FinishGuides() { return finishGuides; }
    const std::shared_ptr<LakePearlLogic>& LakePearl() const { return lakePearl; }
    void SetLakePearl(std::shared_ptr<LakePearlLogic> v) { lakePearl = std::move(v); }

    // False (nothing stored) while loading, for a missing item and when the bag is full; a full bag
    // still takes a Box or Material whose id it holds, without saving or redrawing.
    bool AddItem(std::shared_ptr<ItemLogic> logic, bool isLoad, bool needSave, bool isNew);
    // A full bag first asks for the extra-bag offer.
    bool JudgeHasEnoughSlot(int count);
    bool JudgeCanAddToBag(const std::shared_ptr<ItemLogic>& logic);
    bool JudgeCanAddToBag(TreeSlotPos pos);
    bool JudgeAirBagHasAimTypeItem(const ItemLogic& logic) const;
    // A Box or Material joins the held entry of its id; anything else is appended.
    void AddItemToAirBag(std::shared_ptr<ItemLogic> logic);
    void RefreshGotItem(Config::ItemType type, int32_t id);
    // Removes this very object; a stack of more than one is left alone.
    void RemoveItem(const std::shared_ptr<ItemLogic>& logic);
    void RemoveItemByCount(Config::ItemType type, int32_t id, int32_t count);
    int32_t GetItemCountById(Config::ItemType type, int32_t id) const;
    int32_t GetUsedCount() const;
    // Negative when more items lie in the bag than it has slots.
    int32_t GetFreeAirBagCount() const { return bagSlotCount - GetUsedCount(); }
    bool JudgeAirBagHasCanTransactionItem() const;
    void ClearBag();
    void AddSamsara();
    // The type from the item's class; other classes keep theirs.
    static void SetItemTypeHelp(ItemLogic* l);
    void LoadItems();
    // Files items an older save kept under None by their real type.
    void DealGotItems();
    void ResetBoxRealRewards();
    void SetOldSaveHasGotDDBoxItem();
    void GetRewardsNeedAirBagCount(RushJobRewardInfoPara& p) const;
    // Grants every reward of a job and shows one toast with what they gave.
    void DealRewards(RushJobRewardInfoPara& p);

private:
    // The first entry of the type with the id; null when absent.
    std::shared_ptr<ItemLogic> FindById(Config::ItemType type, int32_t id) const;

    // Cloud game: PlayerLogicCloudGame.cpp
public:
    bool HasFinishCloudGame() const { return hasFinishCloudGame; }
    void SetHasFinishCloudGame(bool v) { hasFinishCloudGame = v; }
    float CloudGameCd() const { return cloudGameCd; }
    void SetCloudGameCd(float v) { cloudGameCd = v; }
    bool HasTriggerCloudGameEvent() const { return hasTriggerCloudGameEvent; }
    void SetHasTriggerCloudGameEvent(bool v) { hasTriggerCloudGameEvent = v; }
    // The cloud trial of this practice level may start: a cloud level above 0, its trial not won yet,
    // practice level above 2 and the body at 2 x practice level + 2.
    bool JudgeCanTriggerCloudGame() const;
    // Starts the cloud game of the player's cloud level.
    void TriggerCloudGame();
    // Grants the fixed reward of a finished cloud game of a kind for its score and cloud level.
    void GetCloudGameFixedReward(Config::RewardType type, float score, int cloudLv);
    // Its value; 0 for a combination without one.
    double CloudGameFixedRewardValue(Config::RewardType type, float score, int cloudLv) const;

    // Death, rebirth and samsara: PlayerLogicDeath.cpp
public:
    bool IsAscension() const { return isAscension; }
    // Also logs the new value.
    void SetIsAscension(bool v);
    bool IsReSamsara() const { return isReSamsara; }
    void SetIsReSamsara(bool v) { isReSamsara = v; }
    int32_t PreHighestLv() const { return preHighestLv; }
    float SummaryNum() const { return summaryNum; }
    void SetSummaryNum(float v) { summaryNum = v; }
    const std::string& PreFirstName() const { return preFirstName; }
    const std::string& PreLastName() const { return preLastName; }
    bool HasSummary() const { return hasSummary; }
    void SetHasSummary(bool v) { hasSummary = v; }
    bool HasShowClimaxAni() const { return hasShowClimaxAni; }
    void SetHasShowClimaxAni(bool v) { hasShowClimaxAni = v; }
    float ClickRate() const { return clickRate; }
    void SetClickRate(float v) { clickRate = v; }
    float PracticeRate() const { return practiceRate; }
    void SetPracticeRate(float v) { practiceRate = v; }
    int32_t PhoenixNirvanaCount() const { return phoenixNirvanaCount; }
    // Never below 0.
    void SetPhoenixNirvanaCount(int32_t v) { phoenixNirvanaCount = v < 0 ? 0 : v; }

    void Dead() override;
    void NaturalDead(bool isInitiative) override;
    // Ends the life (plain death or ascension): prepares the next life, saves and returns to the title.
    void BeginSamsara(bool isAsc, bool showTip, const std::string& tipInfo);
    void Ascension();
    // Ends the life through the samsara item, which keeps progress but costs a cloud level.
    void ReSamsara();
    // Death in the archery game; a revival is offered while revivals are left.
    void DeadBySunBird(ADType aDType, bool isInitiative, const std::string& tip);
    // Closes the forms and reloads the title scene behind the loading form; extraAc runs at the end.
    void ChangeToBegin(std::function<void()> extraAc);
    // The phoenix revival; the lifetime setter then sets the life to 100000.
    void Nirvana();
    void BlockMadOnce();
    bool JudgeCanTriggerGreatEvent() const;
    static int GetSummaryNumByQua(int qua);
    // The next life of this ended one: a new player holding what a rebirth carries over, made current and
    // initialised.
    std::shared_ptr<PlayerLogic> CreateNextLife();
    // The ended life's own card for the account: its level drawn from 6 to 11, its cloud level one below
    // the life's; empty when the card tables cannot make it.
    std::vector<std::shared_ptr<CardLogic>> GetLastCloudSelfCards() const;

    // Life flags and weather: PlayerLogicEnvironment.cpp
public:
    // Character creation offers one more talent (its talent advertisement was watched).
    bool HasExtraTalent() const { return hasExtraTalent; }
    void SetHasExtraTalent(bool v) { hasExtraTalent = v; }
    // Revivals left after death in this life.
    int32_t ReLifeCount() const { return reLifeCount; }
    void SetReLifeCount(int32_t v) { reLifeCount = v; }
    // The temple luck rate counts only while lucky offerings are left.
    float GoodRate() const { return goodRateTimes > 0 ? goodRate : 0; }
    void SetGoodRate(float v) { goodRate = v; }
    int32_t GoodRateTimes() const { return goodRateTimes; }
    // Never below 0; raises OnLuckyTimes.
    void SetGoodRateTimes(int32_t value);
    int32_t WatchExpAdCountCurDay() const { return watchExpAdCountCurDay; }
    void SetWatchExpAdCountCurDay(int32_t v) { watchExpAdCountCurDay = v; }
    // Experience-elixir advertisements still offered today.
    int32_t LeftWatchExpAdCountCurDay() const { return leftWatchExpAdCountCurDay; }
    void SetLeftWatchExpAdCountCurDay(int32_t v) { leftWatchExpAdCountCurDay = v; }
    engine::DateTime LastWatchExpAdTime() const { return lastWatchExpAdTime; }
    void SetLastWatchExpAdTime(engine::DateTime v) { lastWatchExpAdTime = v; }
    // The extra bag of 12 slots has been taken.
    bool HasAdBag() const { return hasAdBag; }
    void SetHasAdBag(bool v) { hasAdBag = v; }
    // Madness outcomes still blocked when an art advances; never below 0.
    int32_t CanBlockMadTime() const { return canBlockMadTime; }
    void SetCanBlockMadTime(int32_t value);
    std::vector<int32_t>& GotBowFragIDList() { return gotBowFragIDList; }
    // Arrows cast in the altitude shooting game.
    float CastArrorCount() const { return castArrorCount; }
    void SetCastArrorCount(float v) { castArrorCount = v; }
    int32_t OpenBoxCount() const { return openBoxCount; }
    void SetOpenBoxCount(int32_t v) { openBoxCount = v; }
    bool HasTriggerGreatEvent() const { return hasTriggerGreatEvent; }
    // Also logs the new value.
    void SetHasTriggerGreatEvent(bool value);
    bool HasTriggerArchery() const { return hasTriggerArchery; }
    void SetHasTriggerArchery(bool v) { hasTriggerArchery = v; }
    // Years counted towards the next lifetime-growth penalty of the archery weather.
    float SpWeatherLifeTimeIncCD() const { return spWeatherLifeTimeIncCD; }
    // Reaching 100 starts the count again and lowers the lifetime growth speed by 0.2.
    void SetSpWeatherLifeTimeIncCD(float value);
    bool HasFinishedArcheryEvent() const { return hasFinishedArcheryEvent; }
    void SetHasFinishedArcheryEvent(bool v) { hasFinishedArcheryEvent = v; }
    bool HasShowTriggerGreatEventTip() const { return hasShowTriggerGreatEventTip; }
    void SetHasShowTriggerGreatEventTip(bool v) { hasShowTriggerGreatEventTip = v; }
    // Graph ids of the ordinary random events already seen; the event draw skips them.
    std::vector<std::string>& OccuredNormalEventId() { return occuredNormalEventId; }
    // Event-graph nodes waiting for a condition and for a number of years; they last as long as the life.
    std::vector<NodeEditor::EventNodeId>& UntilNodeIds() { return m_UntilNodeIds; }
    std::vector<NodeEditor::AfterEventNodeId>& AfterNodeIds() { return m_AfterNodeIds; }
    // Mails whose attachment has been taken.
    std::vector<int64_t>& MailGotRewardIds() { return mailGotRewardIds; }
    // The character was created from a special role.
    bool IsPayringRole() const { return isPayringRole; }
    void SetIsPayringRole(bool v) { isPayringRole = v; }

    // Clears what events put into the experience speed, then saves the slot.
    void ResetEventAttr();
    // Takes this slot's great-event and archery flags from the account record (made false when new).
    void InitArcheryEventRelative();
    // Yearly step: while the archery event runs, its weather counts the years towards the next penalty.
    void RefreshArcheryWeather(float year);

    // Weather.
    static constexpr int32_t kNewLifeEnvironmentId = 1;
    // The weather that always shows one year left.
    static constexpr int32_t kLastingEnvironmentId = 4;

    // The current weather (an environment row's id); -1 before the first one.
    int32_t EnvironmentId() const { return environmentId; }
    void SetEnvironmentId(int32_t v) { environmentId = v; }
    // Game years the current weather still lasts.
    float EnvDuration() const { return envDuration; }
    // The lasting weather keeps 1 whatever is given.
    void SetEnvDuration(float value);
    // Weights of the weather kinds in this life's weather draws.
    std::vector<Config::WeatherPowerPart>& EnvPowerList() { return envPowerList; }
    // The current weather; none before the first one and until a loaded life rebuilds it.
    const std::shared_ptr<Halvoran::EnvironmentLogic>& EnvironmentLogic() const { return environmentLogic; }

    // An empty list takes the environment table's starting weights.
    void InitEnvPowerList();
    // A loaded life rebuilds its weather; a new one starts in the new-life weather with its effect on.
    void InitPlayerEnvironment();
    // Rebuilds the current weather object without switching its effect on: the saved attributes hold it.
    void LoadEnvironment();
    // Makes the weather current (its id and its years) without switching effects.
    void SetEnvironment(std::shared_ptr<Halvoran::EnvironmentLogic> logic);
    // Switches the current weather's effect off and forgets it; the id stays.
    void RemoveEnvironment();
    // A weather drawn by this life's weights (with isDif one other than the current), effect on.
    void SetRandEnvironment(bool isDif, bool showTip);
    // The weather of row id, or a random other one when there is no such row; effect on.
    void SetAimEnvironment(int id, bool showTip);
    // Lets every talent follow the new weather.
    void CheckEnvLimitTalent();

private:
    void SerializeLifeFlags(engine::save::Archive& ar);
    void SerializeWeather(engine::save::Archive& ar);
    // Switches the weather's effect on, makes it current and, with showTip, posts its description.
    void StartEnvironment(std::shared_ptr<Halvoran::EnvironmentLogic> logic, bool showTip);

    // Festival: PlayerLogicFestival.cpp
public:
    std::vector<std::shared_ptr<FesDBMissionItemLogic>>& FesDBMission() { return fesDBMission; }
    int32_t GotZongZiCount() const { return gotZongZiCount; }
    int32_t GotMakeZongZiCount() const { return gotMakeZongZiCount; }
    engine::DateTime FesDBMisLastRefreshTime() const { return fesDBMisLastRefreshTime; }
    // Never below 0; kept on the account for this slot, unlocking the reward rows it reaches.
    void SetGotZongZiCount(int32_t value);
    // Never below 0; kept on the account for this slot.
    void SetGotMakeZongZiCount(int32_t value);
    // Each reward row reached for the first time unlocks its talents and equipment on the account.
    void CheckDBRewardCondition();
    // Today's festival missions: at most one of them grants more than one making.
    void CreateOrRefreshDBMissionDaily();
    // Binds this slot's festival counts, missions and draw time kept on the account.
    void InitFesDBRelative();
    // Draws the day's missions again when the network day differs from that of the last draw; a kept
    // mission whose row is gone (or was never named) also asks for today's draw.
    void RefreshFesDailyMission();
    // Counts while the festival is on and once the player has a major or cloud level.
    void RefreshFesDBDailyMission(Config::AchieveType missionType, double processValue);
    // Adds the report to every unfinished mission of its kind, then gives it back to the pool.
    void RefreshDBMissionProcess(Config::AchieveType missionType,
                                 const std::shared_ptr<FesDBMissionProcessPara>& processPara);
    void UnlockItem(UnlockItemType type, int32_t id);

    // Fishing: PlayerLogicFishing.cpp
public:
    std::vector<std::shared_ptr<FishLogic>>& Fishes() { return fishes; }
    int32_t PoleLv() const { return poleLv; }
    void SetPoleLv(int32_t v) { poleLv = v; }
    int32_t LineLv() const { return lineLv; }
    void SetLineLv(int32_t v) { lineLv = v; }
    float FishCoin() const { return fishCoin; }
    void SetFishCoin(float v) { fishCoin = v; }
    // Keeps the fish best first; needRefreshGotFish records it on the account.
    void GetFish(std::shared_ptr<FishLogic> l, bool needSave, bool needRefreshGotFish);
    // Best quality first; fish of one quality keep their order.
    void SortFish();
    // Saves whether or not the fish was held.
    void RemoveFish(const std::shared_ptr<FishLogic>& l);
    void AddFishCoin(float value);
    // The lake pearl of the tool table's first level, when none is held.
    void SetLakePearl();

    // Idle rewards: PlayerLogicHang.cpp
public:
    std::vector<std::shared_ptr<RewardLogic>>& HangRewards() { return hangRewards; }
    void AddHangReward(std::shared_ptr<RewardLogic> logic);
    // Idle years reward nothing by themselves: the idle form's boxes do.
    void AddRandHangRewardByYear(float year);
    // Room in the bag for every gathered reward that arrives as an item; a toast says how many otherwise.
    bool JudgeGetHangRewardSlot();
    // Grants every gathered reward, rounded up and times rate, and empties the list.
    void GetHangReward(int rate);

    // Home: PlayerLogicHome.cpp
public:
    std::vector<std::shared_ptr<HerbLogic>>& HomeHerbs() { return homeHerbs; }
    engine::OrderedMap<Config::HomeBuffType, std::vector<float>>& HomeAttrs() { return homeAttrs; }
    std::vector<std::shared_ptr<HomeBuffLogic>>& HomeBuffs() { return homeBuffs; }
    void AddHomeHerb(std::shared_ptr<HerbLogic> herb);
    void RemoveHomeHerb(const std::shared_ptr<HerbLogic>& herb);
    // Adds (isOn) or takes back value in the percent or the flat cell of the type's entry.
    void SetHomeBuffAttr(Config::HomeBuffType type, float value, bool isPercent, bool isOn);
    // base with the type's flat cell (not for herb growth, whose flat bonus is added apart), then its
    // percent.
    float GetHomeBuffValue(Config::HomeBuffType type, float base) const;
    float GetStaticHomeGrowSpeed() const;
    void CheckHomeBuffEffect();
    void HomeHerbGrow(float years);
    // With a free bag slot, asks the home window to harvest a random plot.
    void RandHarvest();
    // The home's yearly reiki step: pay the cost and grow the herbs faster for the years it covers.
    void ReduceReiki(float years);

    // Xinfa learning: PlayerLogicLearn.cpp
public:
    bool IsLearnCD() const { return isLearnCD; }
    void SetIsLearnCD(bool v) { isLearnCD = v; }
    float LearnCD() const { return learnCD; }
    void SetLearnCD(float v) { learnCD = v; }
    float LearnCdLimit() const { return learnCdLimit; }
    void SetLearnCdLimit(float v) { learnCdLimit = v; }
    int32_t CompensationCount() const { return compensationCount; }
    void SetCompensationCount(int32_t v) { compensationCount = v; }
    int32_t CompensationLimit() const { return compensationLimit; }
    void SetCompensationLimit(int32_t v) { compensationLimit = v; }
    double LearnCost() const { return learnCost; }
    void SetLearnCost(double v) { learnCost = v; }
    double LearnCostLife() const { return learnCostLife; }
    void SetLearnCostLife(double v) { learnCostLife = v; }
    // A paid study: not cooling down, room for one more, the lifetime and the exp of the price; the first
    // failure decides and shows its toast when needTip.
    bool JudgeCanLearnXinfa(bool needTip);
    // Room for one more art at the spiritual-root level.
    bool JudgeCanLearnMore();
    // The whole years a study costs.
    double GetLearnXinfaCostLife() const;
    std::string GetLearnCostExp() const;
    std::string GetLearnCostLife() const;
    bool IsTrigerCompensation() const { return compensationCount <= 0; }
    // After a paid study: the exp price five times over (at most half the exp limit), the life price a
    // tenth of the lifetime limit.
    void RefreshLearnXinfaCost();
    // After any study through the study form: the cool-down starts and the compensation count moves on.
    void StartLearnCooldown();
    // Loads every learnt art and switches its entries on in the record of what learnt arts add.
    void UpdateLearnXinfaEntried();
    engine::OrderedMap<Config::AttributeType, std::vector<double>>& AttrXinfaEntries() {
        return attrXinfaEntries;
    }

    // Loading and save repairs: PlayerLogicLoad.cpp
public:
    // One operation a loaded life runs before play, with its name for logs and tests.
    struct LoadStep {
        const char* name;
        std::function<void(PlayerLogic&)> run;
    };
    // What a saved life runs when it is loaded, in order; tests may swap a step for one that records.
    static std::vector<LoadStep>& LoadSteps();
    void RunLoadSteps();

    // Home attributes are summed again when the home buffs take effect.
    void LoadHomeAttr();
    void LoadHome();
    // A home with no refined equipment in the bag came from a fault in older saves: it goes.
    void DealWrongHome();
    void LoadSuperEquip();
    // Off, rebuilt from the table row when one is left, on again.
    void ReTakeEffectSEquip();
    // Older saves lost the effects of their super equipment: every piece switches them on.
    void DealBrokenSuperEquip();
    void LoadOnSaleItem();
    void LoadFish();

    // Missions and short timer: PlayerLogicMissions.cpp
public:
    static constexpr float kMissionRefreshSeconds = 600;

    int32_t CurDoingMissionCount() const { return curDoingMissionCount; }
    // Tells the mission window to redraw its free workers.
    void SetCurDoingMissionCount(int32_t v);
    engine::OrderedMap<int32_t, engine::DateTime>& DoingMission() { return doingMission; }
    engine::OrderedMap<int32_t, engine::DateTime>& DoingSectMission() { return doingSectMission; }
    int32_t MissionReserve() const { return missionReserve; }
    void SetMissionReserve(int32_t v) { missionReserve = v; }
    int32_t SectMissionReserve() const { return sectMissionReserve; }
    void SetSectMissionReserve(int32_t v) { sectMissionReserve = v; }
    // The life's own workers plus the account's extra ones.
    int32_t MissionCanDo() const;
    // Stores the life's own count.
    void SetMissionCanDo(int32_t v);
    std::vector<int32_t>& CurNormalMissionIds() { return curNormalMissionIds; }
    std::vector<int32_t>& CurSectMissionIds() { return curSectMissionIds; }
    bool NeedLoadMission() const { return needLoadMission; }
    void SetNeedLoadMission(bool v) { needLoadMission = v; }
    float CurRefreshMissionTime() const { return curRefreshMissionTime; }
    void SetCurRefreshMissionTime(float v);
    bool NeedRefreshMission() const { return needRefreshMission; }
    void SetNeedRefreshMission(bool v) { needRefreshMission = v; }

    // An id already under way keeps its first start time, stamped by the network clock; the workers are
    // taken either way. Removing drops the id's first place in the offer list.
    void DoMission(int missionId, bool isNormal, int cost);
    void RemoveMission(int missionId, bool isNormal, int cost);
    void AddMission(int id, bool isNormal);
    void LoadMission();
    // Ids without a mission row count no workers.
    void RefreshCurDoingMissionCount();
    // Counts down the offer's renewal; one call renews it at most once, however large time is.
    void RefreshPlayerTime(float time, bool isLoad);

    // Offline reward: PlayerLogicOffline.cpp
public:
    engine::DateTime LeftTime() const { return leftTime; }
    void SetLeftTime(engine::DateTime v) { leftTime = v; }
    float CanGetOfflineTime() const { return canGetOfflineTime; }
    void SetCanGetOfflineTime(float v) { canGetOfflineTime = v; }
    // Offline years since the last save (one a two real seconds, capped at 21600), times rate.
    float GetOfflineTime(float rate) const;
    // Grants the stored offline years times rate in one yearly update that never ends the life.
    void GetOfflineReward(float rate);
    // What the offline panel shows for that many offline years.
    std::string GetOfflineInfo(float year) const;

    // Pets: PlayerLogicPets.cpp
public:
    int32_t GetNewPetCounts() const { return getNewPetCounts; }
    // Every sixth new pet resets the count and brings a Super reward box into the bag.
    void SetGetNewPetCounts(int32_t v);
    engine::OrderedMap<Config::AttributeType, std::vector<double>>& AttrPetEntries() {
        return attrPetEntries;
    }
    float FindPetCd() const { return findPetCd; }
    void SetFindPetCd(float v) { findPetCd = v; }
    float FindPetCdLimit() const { return findPetCdLimit; }
    void SetFindPetCdLimit(float v) { findPetCdLimit = v; }
    // Carries the pet (putting down the one carried before and moving the new one to the front) or
    // puts it down, with a toast; nothing without pets or for a pet not in the list.
    void ChangePetCarriedState(const std::shared_ptr<PetLogic>& pet);
    // Carried pets first, then heart-marked ones, then the rest.
    void SortPets();
    // The yearly mood drift of every pet, once per update whatever the years.
    void RefreshPetMood();
    // Fills an empty pet-entry table from the entries of the carried pets.
    void UpdateIsOnPetEntries();
    // Puts the pet at the front of the list (taking it out first when it is there).
    void SortCarriedPet(const std::shared_ptr<PetLogic>& pet);
    // The order of SortPets: true when p0 goes before p1.
    static bool ComparePet(const std::shared_ptr<PetLogic>& p0, const std::shared_ptr<PetLogic>& p1);
    // An unhappy first pet at home counts years; at 50 it takes a harvest and starts again.
    void RefreshPetAngryYear();
    float PetAngryYear() const { return petAngryYear; }
    void SetPetAngryYear(float v) { petAngryYear = v; }

    // Power transfer room: PlayerLogicPowerRoom.cpp
public:
    double PowerTransRoomGetExp() const { return powerTransRoomGetExp; }
    void SetPowerTransRoomGetExp(double v);
    double PowerTransRoomGetRealLife() const { return powerTransRoomGetRealLife; }
    void SetPowerTransRoomGetRealLife(double v);
    float PowerTransRoomEffectYears() const { return powerTransRoomEffectYears; }
    void SetPowerTransRoomEffectYears(float v);
    // The room fills with the years: exp from the practice gain and the yearly exp gain, two years of life
    // a year; then the life is saved.
    void PowerTransRoomAutoGetReward(float tmpYears);
    // Moves what the room holds to the player (the exp and life caps apply) and empties it.
    void GetPowerTransRommRewards();

    // Relationships: PlayerLogicRelationships.cpp
public:
    using CharacterLogic::AddRelationship;

    // Years since each relationship kind was first got.
    engine::OrderedMap<Config::RelationshipType, float>& GotRelationship() { return gotRelationship; }
    float ShuangXiuCd() const { return shuangXiuCd; }
    void SetShuangXiuCd(float v) { shuangXiuCd = v; }
    float ShareLifeTimeEventCd() const { return shareLifeTimeEventCd; }
    void SetShareLifeTimeEventCd(float v) { shareLifeTimeEventCd = v; }
    bool HasTriggerLifeTimeEvent() const { return hasTriggerLifeTimeEvent; }
    void SetHasTriggerLifeTimeEvent(bool v) { hasTriggerLifeTimeEvent = v; }

    // A new related character of the type, made from its template and joined to the player.
    void AddRelationship(Config::RelationshipType type, bool isNewSave);
    void AddGotRelationship(Config::RelationshipType type);
    // Also forgets the kind's years once the player has none of it left.
    void RemoveRelationship(const std::shared_ptr<CharacterLogic>& logic,
                            Config::RelationshipType type) override;
    // A living character of the given kinds drawn uniformly; null when there is none.
    std::shared_ptr<CharacterLogic> GetRandRelativeOrFriend(
        const std::vector<Config::RelationshipType>* types);
    // Ages every related character by year; each is aged once even when deaths or changes of kind
    // reorder the lists meanwhile.
    void RefreshRelationshipAttr(float year);
    void RefreshPartnerTransactionItem(float year);
    bool JudgeHasCanTransactionPartner();
    void LoadTransactionItem();
    void TriggerShareLifeTimeEvent();

    // Samsara record: PlayerLogicSamsara.cpp
public:
    const std::shared_ptr<Halvoran::SamsaraLogic>& SamsaraLogic() const { return samsaraLogic; }
    void SetSamsaraLogic(std::shared_ptr<Halvoran::SamsaraLogic> v) { samsaraLogic = std::move(v); }
    bool IsSamsaraInited() const { return isSamsaraInited; }
    void SetIsSamsaraInited(bool v) { isSamsaraInited = v; }
    // The saved life has ended and waits to be reborn; setting it logs the value.
    bool IsInSamsara() const { return isInSamsara; }
    void SetIsInSamsara(bool v);

    // The first time makes the record; later refreshes it from the table. Then puts it into the bag.
    void InitSamsara();
    // The yearly countdown of the record's cool-down; it stops once it is no longer above 0.
    void RefreshSamsaraTime(float years);

    // Sect: PlayerLogicSect.cpp
public:
    float FindSectCd() const { return findSectCd; }
    // Below 1 the cool-down ends and starts over at its limit.
    void SetFindSectCd(float v);
    float FindSectCdLimit() const { return findSectCdLimit; }
    void SetFindSectCdLimit(float v) { findSectCdLimit = v; }
    bool IsFindSectCd() const { return isFindSectCd; }
    void SetIsFindSectCd(bool v) { isFindSectCd = v; }
    float SacrificeCd() const { return sacrificeCd; }
    // Below 1 the cool-down ends and starts over at 100.
    void SetSacrificeCd(float v);
    bool IsSacrificeCd() const { return isSacrificeCd; }
    void SetIsSacrificeCd(bool v) { isSacrificeCd = v; }
    const std::shared_ptr<HerbLogic>& ShtmHerb() const { return shtmHerb; }
    void SetShtmHerb(std::shared_ptr<HerbLogic> v) { shtmHerb = std::move(v); }
    // The fairyland herb grows ten times the years while the fairyland is of its kind.
    void RefreshShtmHerb(float year);
    // The candidate sects shown to the player.
    std::vector<std::shared_ptr<SectUIParam>>& SectUIParams() { return sectUIParams; }
    // Repairs of the sect of an older save; each does nothing outside a sect.
    void PlayerDealSaveAddItem();
    void DealSectFacilitySave();
    void ResetSectFacilityLevel();
    void RepairSectFacilities();

    // Special effects: PlayerLogicSpecialEffects.cpp
public:
    float CPYMultiplicity() const { return cPYMultiplicity; }
    void SetCPYMultiplicity(float v) { cPYMultiplicity = v; }
    bool DontNeedMat() const { return dontNeedMat; }
    void SetDontNeedMat(bool v) { dontNeedMat = v; }
    // Percent; read clamped to 0..100 whatever is stored.
    float ExtraSacrificeRate() const;
    void SetExtraSacrificeRate(float v) { extraSacrificeRate = v; }
    float ReduceSacrificeCost() const;
    void SetReduceSacrificeCost(float v) { reduceSacrificeCost = v; }
    float ClickWithMoney() const { return clickWithMoney; }
    void SetClickWithMoney(float v) { clickWithMoney = v; }
    float SpTalentGetFishCount() const { return spTalentGetFishCount; }
    void SetSpTalentGetFishCount(float v) { spTalentGetFishCount = v; }
    float SpTalentGetXianFishCount() const { return spTalentGetXianFishCount; }
    void SetSpTalentGetXianFishCount(float v) { spTalentGetXianFishCount = v; }
    // Shop prices are multiplied by it.
    float ShopDiscount() const { return shopDiscount; }
    void SetShopDiscount(float v) { shopDiscount = v; }
    bool BlockMadForever() const { return blockMadForever; }
    void SetBlockMadForever(bool v) { blockMadForever = v; }
    // The two counts never go under 0.
    int32_t HasLeftIncarnationTalentCount() const { return hasLeftIncarnationTalentCount; }
    void SetHasLeftIncarnationTalentCount(int32_t v);
    int32_t HasRightIncarnationTalentCount() const { return hasRightIncarnationTalentCount; }
    void SetHasRightIncarnationTalentCount(int32_t v);
    // Coins paid for each new ordinary equipment, by its quality.
    engine::OrderedMap<Config::ItemQuality, int32_t>& GetEquipRewardMoneyDic() {
        return getEquipRewardMoneyDic;
    }
    bool CanTamePetDirect() const { return canTamePetDirect; }
    void SetCanTamePetDirect(bool v) { canTamePetDirect = v; }
    float PetEffectAddValuePercent() const { return petEffectAddValuePercent; }
    void SetPetEffectAddValuePercent(float v) { petEffectAddValuePercent = v; }
    bool CanGetSuperBoxWithCatchPet() const { return canGetSuperBoxWithCatchPet; }
    void SetCanGetSuperBoxWithCatchPet(bool v) { canGetSuperBoxWithCatchPet = v; }
    // Years the player cannot die; reaching 0 ends that protection.
    float LeftTimeInfluencedByBuMieZhu() const { return leftTimeInfluencedByBuMieZhu; }
    void SetLeftTimeInfluencedByBuMieZhu(float v);

    // Super equipment: PlayerLogicSuperEquip.cpp
public:
    std::vector<std::shared_ptr<EquipItemLogic>>& SuperEquip() { return superEquip; }
    std::vector<int32_t>& AppearSEquipId() { return appearSEquipId; }
    bool HasGotSEquip() const { return hasGotSEquip; }
    void SetHasGotSEquip(bool v) { hasGotSEquip = v; }
    int32_t RefreshSEquipCount() const { return refreshSEquipCount; }
    void SetRefreshSEquipCount(int32_t v) { refreshSEquipCount = v; }
    bool HasGotFreeEquip() const { return hasGotFreeEquip; }
    void SetHasGotFreeEquip(bool v) { hasGotFreeEquip = v; }
    int32_t LearnCount() const { return learnCount; }
    // Fires OnLearnCount, then feeds the increase to the super entries.
    void SetLearnCount(int32_t v);
    int32_t FinishMisCount() const { return finishMisCount; }
    // Fires OnFinishMisCount, then feeds the increase to the super entries.
    void SetFinishMisCount(int32_t v);
    // Keeps the piece on the list and records it on the account.
    void GetSuperEquip(std::shared_ptr<EquipItemLogic> logic);
    // Draws up to 3 super equipment the player may get and does not hold, for the next life's offer.
    void RefreshAppearSEquipId();
    // Loads every held piece whose row still exists; one whose row is gone is logged and skipped.
    void InitSuperEquip();
    // Older saves gave entries ids of another scheme: each takes the id of its row's entry of its kind.
    void DealSuperEntryId();
    // Passes an increase of progress to every held piece and saves when one paid out.
    void RefreshSuperEquipCondition(double v, Config::SEEntryConditionType type);
    void RefreshSuperEquipDuraYears(float y);

    // Spirit tree: PlayerLogicTree.cpp
public:
    const std::shared_ptr<Halvoran::TreeLogic>& TreeLogic() const { return treeLogic; }
    void SetTreeLogic(std::shared_ptr<Halvoran::TreeLogic> v) { treeLogic = std::move(v); }
    // Created on first use.
    std::vector<TreeSlotPos>& UnLockedTreeSlot() { return unLockedTreeSlot; }
    std::vector<std::string>& TreeNotes() { return treeNotes; }
    float TreeEventTime() const { return treeEventTime; }
    void SetTreeEventTime(float v) { treeEventTime = v; }
    // What special effects do to the tree.
    // The spirit tree's health never falls below it.
    float TreeLowLimit() const { return treeLowLimit; }
    // Raises the tree's health to a floor above it.
    void SetTreeLowLimit(float v);
    float TreeCultivateAdd() const { return treeCultivateAdd; }
    void SetTreeCultivateAdd(float v) { treeCultivateAdd = v; }
    bool IsAutoPestAndWater() const { return isAutoPestAndWater; }
    void SetIsAutoPestAndWater(bool v) { isAutoPestAndWater = v; }
    // Not above 0: the years between tree events are drawn.
    float TreeEventTriYear() const { return treeEventTriYear; }
    void SetTreeEventTriYear(float v) { treeEventTriYear = v; }
    // The spirit tree's target taboo value; -1 when none is set.
    float AimTabuLimit() const { return aimTabuLimit; }
    // A value above 0 is also set as the tree's taboo value.
    void SetAimTabuLimit(float v);

    // Buries a bag item in an empty slot; a stacked box or material gives up one unit.
    void SetTreeItem(TreeSlotPos pos, const std::shared_ptr<ItemLogic>& item);
    // Back into the bag (saving); the slot is emptied whatever the bag answers.
    void TakeOutTreeItem(TreeSlotPos pos);
    std::shared_ptr<ItemLogic> GetItemBySlot(TreeSlotPos pos) const;
    bool JudgeHasTreeItem(TreeSlotPos pos) const;
    void UnlockTreeSlot(TreeSlotPos pos);
    void LockTreeSlot(TreeSlotPos pos);
    // The first two slots by the tree's slot count; the third is bought apart and never changes here.
    void RefreshTreeSlot();
    bool JudgeTreeSlotCanChoose(TreeSlotPos pos) const;
    bool JudgeCanBuryIn() const;
    bool JudgeOverSlot() const;
    // The first unlocked empty slot; First when there is none.
    TreeSlotPos GetEmptyTreeSlot() const;
    // Keeps the newest 25.
    void AddTreeNote(const std::string& info);
    void StartTreeGuide();
    // Leads to the offerings once the player knows more than two arts: the main window, then the guide.
    void StartSacrificeGuide();
    // The tree's yearly work: health, event timer, timed states and, past the first level, the reward cycle.
    void RefreshTree(float years);
    void RefreshTreeEventTime(float years);
    void RefreshTreeDuration(float years);
    // A load step.
    void LoadTree();

    // Tree events: PlayerLogicTreeEvents.cpp
public:
    // What the tree offers to the draw, the draw with its note, and the event's effects.
    std::vector<Config::TreeEventDatabaseType> GetTreeEventDatabaseType() const;
    std::vector<Config::TreeEventPreCondition> GetTreeCurCondtion() const;
    // A reunion event comes from the reunion table; no matching event writes no note.
    void TriggerTreeEvent(bool isReunion);
    static bool JudgeEffectElixirOrHerb(const Config::TreeEventData& data);
    void TreeEventTakeEffect(const Config::TreeEventData& data);

    // Yearly update: PlayerLogicYear.cpp
public:
    // The yearly update: every feature's per-life timers advance here. isLoad: offline years in one call,
    // which never end the life.
    void RefreshAttrByYear(float year, bool isLoad);

    // Data members, in the order they are built and destroyed: keep it. The saved fields are listed by
    // name in Serialize (PlayerLogic.cpp), which hands the life flags and the weather to
    // SerializeLifeFlags and SerializeWeather (PlayerLogicEnvironment.cpp).
public:
    // Change events of the player (never saved).
    engine::Signal<int> OnGotZongZiCount;
    engine::Signal<int> OnGotMakeZongZiCount;
    engine::Signal<float> OnHangTime;
    engine::Signal<float> OnPowerTransRoomEffectYears;
    engine::Signal<double> OnPowerTransRoomGetExp;
    engine::Signal<double> OnPowerTransRoomGetRealLife;
    engine::Signal<int> OnRoamPoints;
    engine::Signal<float> OnCanRoamTime;
    engine::Signal<float> OnCanRoamTimeCD;
    engine::Signal<int> OnFinishMisCount;
    engine::Signal<int> OnClickCount;
    engine::Signal<int> OnLearnCount;

private:
    // Common life.
    bool isLockLife = false;
    bool cantDeadOneThouandYears = false;
    int32_t phoenixNirvanaCount = 0;
    bool isShowSurvive = true;
    bool canGetSuperBow = false;
    bool hasGotSuperBow = false;
    float shareLifeTimeEventCd = 0;
    bool hasTriggerLifeTimeEvent = false;
    bool hasFinishCloudGame = false;
    int32_t getNewPetCounts = 0;
    bool hasDoubleEdge = false;
    bool hasTriggeredIncarnationEffect = false;
    float leftTimeInfluencedByCangEr = 0;
    bool missed = false;
    float practiceRate = 0;

    // Life record.
    std::vector<std::string> notes;
    engine::DateTime leftTime = engine::DateTime::MinValue();
    float canGetOfflineTime = 0;
    int32_t saveSymbol = 0;

    // Death, rebirth and samsara.
    bool isReSamsara = false;
    bool isAscension = false;
    int32_t preHighestLv = 0;
    float summaryNum = 0;
    std::string preFirstName, preLastName;
    bool hasSummary = false;
    bool hasShowClimaxAni = false;
    float clickRate = 1;

    // Advertising and speed-up.
    bool isAdLearnXinfa = false;
    engine::OrderedMap<ADType, int32_t> showAdTimes;
    float speedUpLeftTime = 0;

    // Card battle and the cloud game.
    engine::DateTime lastUpdatCardRelativeTime = engine::DateTime::MinValue();
    engine::DateTime lastRefreshWinCountTime = engine::DateTime::MinValue();
    bool hasGetFreeCardPackDaily = false;
    int32_t leftDailyCanGetFreeCardCountByAd = 3;
    engine::OrderedMap<Config::CardPackType, int32_t> leftLimitBuyCountDic;
    engine::OrderedMap<Config::BFLevelType, std::vector<std::shared_ptr<RewardLogic>>> curBFRewardDic;
    engine::OrderedMap<Config::BFLevelType, int32_t> daySuccessiveCountDic;
    engine::OrderedMap<Config::BFLevelType, int32_t> sessionSuccessiveCountDic;
    float bFCD = 0;
    float bFLastTime = 0;
    float cloudGameCd = 0;
    bool hasTriggerCloudGameEvent = false;

    // Festival.
    engine::DateTime fesDBMisLastRefreshTime = engine::DateTime::MinValue();
    std::vector<std::shared_ptr<FesDBMissionItemLogic>> fesDBMission;
    int32_t gotMakeZongZiCount = 0;
    int32_t gotZongZiCount = 0;

    // Fishing and idle rewards.
    std::vector<std::shared_ptr<FishLogic>> fishes;
    int32_t poleLv = 0;
    int32_t lineLv = 0;
    float fishCoin = 0;
    float curHangTime = 0;
    float totalHangTime = 3600;
    std::vector<std::shared_ptr<RewardLogic>> hangRewards;

    // Home and the power transfer room.
    std::vector<std::shared_ptr<HerbLogic>> homeHerbs;
    engine::OrderedMap<Config::HomeBuffType, std::vector<float>> homeAttrs;
    std::vector<std::shared_ptr<HomeBuffLogic>> homeBuffs;
    double powerTransRoomGetExp = 0;
    double powerTransRoomGetRealLife = 0;
    float powerTransRoomEffectYears = 0;

    // Cultivation-art learning.
    int32_t compensationCount = 5;
    int32_t compensationLimit = 5;
    float learnCD = 100;
    float learnCdLimit = 100;
    bool isLearnCD = false;
    engine::OrderedMap<Config::AttributeType, std::vector<double>> attrXinfaEntries;
    double learnCost = 10;
    double learnCostLife = 10;
    int32_t learnCount = 0;

    // Pets.
    float petAngryYear = 0;
    engine::OrderedMap<Config::AttributeType, std::vector<double>> attrPetEntries;
    float findPetCd = 100;
    float findPetCdLimit = 100;

    // Missions.
    int32_t finishMisCount = 0;

    // Roaming and the duel.
    std::vector<std::shared_ptr<RoamBuildingLogic>> roamBuildings;
    int32_t roamPoints = 0;
    int32_t canRoamTime = 0;
    float canRoamTimeCD = 500;
    bool isInCanRoamTimeCD = false;
    // Not saved.
    std::vector<int32_t> foundApoEvent;
    int32_t adGetPropCount = 2;

    // Super equipment.
    std::vector<std::shared_ptr<EquipItemLogic>> superEquip;
    std::vector<int32_t> appearSEquipId;
    int32_t refreshSEquipCount = 1;
    bool hasGotSEquip = true;
    bool hasGotFreeEquip = false;
    int32_t clickCount = 0;

    // Sect and sacrifice.
    float findSectCdLimit = 100;
    float findSectCd = 100;
    bool isFindSectCd = false;
    float sacrificeCd = 100;
    bool isSacrificeCd = false;
    std::shared_ptr<HerbLogic> shtmHerb;
    std::vector<std::shared_ptr<SectUIParam>> sectUIParams;

    // Shop, sale and auction.
    OnSaleList onSaleItems;
    int32_t curBuyCount = 0;
    engine::OrderedMap<Config::ItemType, int32_t> buyItemDic;
    float auctionCD = 0;
    float saleCheckYear = 30;

    // Spirit tree.
    std::shared_ptr<Halvoran::TreeLogic> treeLogic;
    float tabuChangeSpeed = 0;
    std::vector<TreeSlotPos> unLockedTreeSlot;
    std::vector<std::string> treeNotes;
    float treeEventTime = 55;

    // Bag.
    int32_t bagSlotCount = 12;
    engine::OrderedMap<Config::ItemType, ItemList> gotItems;
    bool hasDDBox = false;
    engine::OrderedMap<TreeSlotPos, std::shared_ptr<ItemLogic>> treeItems;
    engine::OrderedMap<Config::ItemType, std::vector<int32_t>> hasGotItems;
    std::vector<GuideType> finishGuides;
    std::shared_ptr<LakePearlLogic> lakePearl;

    // Relationships.
    engine::OrderedMap<Config::RelationshipType, float> gotRelationship;
    float shuangXiuCd = 100;

    // Card tickets.
    int32_t leftCardTicketCount = 0;

public:
    // Change events of the life flags and the speed-up (never saved).
    engine::Signal<int> OnLuckyTimes;
    engine::Signal<float> OnSpeedUp;

private:
    // Life flags.
    bool hasExtraTalent = false;
    int32_t reLifeCount = 1;
    float goodRate = 100;
    int32_t goodRateTimes = 3;
    int32_t watchExpAdCountCurDay = 0;
    int32_t leftWatchExpAdCountCurDay = 10;
    engine::DateTime lastWatchExpAdTime = engine::DateTime::MinValue();
    bool hasAdBag = false;
    int32_t canBlockMadTime = 0;
    std::vector<int32_t> gotBowFragIDList;
    float castArrorCount = 0;
    int32_t openBoxCount = 0;
    bool hasTriggerGreatEvent = false;
    bool hasTriggerArchery = false;
    float spWeatherLifeTimeIncCD = 0;
    bool hasFinishedArcheryEvent = false;
    bool hasShowTriggerGreatEventTip = false;
    std::vector<std::string> occuredNormalEventId;
    std::vector<NodeEditor::EventNodeId> m_UntilNodeIds;
    std::vector<NodeEditor::AfterEventNodeId> m_AfterNodeIds;
    std::vector<int64_t> mailGotRewardIds;
    bool isPayringRole = false;

    // Weather.
    std::vector<Config::WeatherPowerPart> envPowerList;
    int32_t environmentId = -1;
    float envDuration = 0;
    // Not saved: rebuilt from environmentId after a load.
    std::shared_ptr<Halvoran::EnvironmentLogic> environmentLogic;

    // Samsara record.
    std::shared_ptr<Halvoran::SamsaraLogic> samsaraLogic;
    bool isSamsaraInited = false;
    bool isInSamsara = false;

    // Special effects.
    float cPYMultiplicity = 0;
    bool dontNeedMat = false;
    float treeLowLimit = 0;
    float treeCultivateAdd = 0;
    bool isAutoPestAndWater = false;
    float treeEventTriYear = -1;
    float aimTabuLimit = -1;
    float extraSacrificeRate = 0;
    float reduceSacrificeCost = 0;
    float clickWithMoney = 0;
    float spTalentGetFishCount = 0;
    float spTalentGetXianFishCount = 0;
    float shopDiscount = 1;
    bool blockMadForever = false;
    int32_t hasLeftIncarnationTalentCount = 0;
    int32_t hasRightIncarnationTalentCount = 0;
    engine::OrderedMap<Config::ItemQuality, int32_t> getEquipRewardMoneyDic;
    bool canTamePetDirect = false;
    float petEffectAddValuePercent = 0;
    bool canGetSuperBoxWithCatchPet = false;
    float leftTimeInfluencedByBuMieZhu = 0;

public:
    // Change events of the missions (never saved).
    engine::Signal<> OnRefreshTime;
    engine::Signal<> OnMissionCanDo;

private:
    // Missions and short timer.
    int32_t curDoingMissionCount = 0;
    engine::OrderedMap<int32_t, engine::DateTime> doingMission;
    int32_t missionReserve = 2;
    int32_t sectMissionReserve = 2;
    int32_t missionCanDo = 2;
    engine::OrderedMap<int32_t, engine::DateTime> doingSectMission;
    std::vector<int32_t> curNormalMissionIds;
    std::vector<int32_t> curSectMissionIds;
    bool needLoadMission = false;
    float curRefreshMissionTime = kMissionRefreshSeconds;
    bool needRefreshMission = false;
};

}  // namespace Halvoran
