/*
 * Holds one player's life on top of CharacterLogic: its starting values, its setters, its saved
 * fields and the core operations on experience, money and buffs. The constructor sets plain
 * values, and Init then does what needs the finished object, such as relationships and samsara.
 * Many setters store or clamp a value and then tell listeners, so writing a member directly skips
 * those effects. Serialize does write members directly, and OnAfterLoad tidies up after a load.
 * The current player sits in a single shared slot.
 */
#include "game/player/PlayerLogic.h"

#include <algorithm>
#include <any>
#include <cmath>
#include <string>

#include "config/model/ConfigDataMgr.h"
#include "config/tables/EquipEnums.h"
#include "engine/core/Log.h"
#include "engine/io/Random.h"
#include "engine/save/Archive.h"
#include "engine/save/DateTimeValue.h"
#include "engine/save/TypeRegistry.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/ui/UIComponent.h"
#include "game/character/BuffLogic.h"
#include "game/character/CharacterMgr.h"
#include "game/common/GameText.h"
#include "game/core/GeneralInfoLogic.h"
#include "game/core/ProfileMgr.h"
#include "game/cultivation/SamsaraLogic.h"
#include "game/fishing/FishLogic.h"
#include "game/fishing/LakePearlLogic.h"
#include "game/home/HerbLogic.h"
#include "game/home/HomeBuffLogic.h"
#include "game/home/TreeLogic.h"
#include "game/items/EquipItemLogic.h"
#include "game/items/ItemLogic.h"
#include "game/missions/FesDBMissionItemLogic.h"
#include "game/player/PlayerCardBattle.h"
#include "game/rewards/RewardLogic.h"
#include "game/roam/RoamBuildingLogic.h"
#include "game/roam/SalePara.h"
#include "game/sect/SectUIParam.h"

namespace Halvoran {

namespace {
// The card-battle count-down is a whole number of years from 100 to 299.
float DrawBFCD() {
    return static_cast<float>(engine::Random::Range(100, 300));
}

// Null until SetCurrent is called, so users of Current have to expect a null pointer.
std::shared_ptr<PlayerLogic>& CurrentSlot() {
    static std::shared_ptr<PlayerLogic> current;
    return current;
}
}  // namespace

const std::shared_ptr<PlayerLogic>& PlayerLogic::Current() {
    return CurrentSlot();
}

void PlayerLogic::SetCurrent(std::shared_ptr<PlayerLogic> player) {
    CurrentSlot() = std::move(player);
}

PlayerLogic::PlayerLogic() {
    lastName = GameText::GS("[PlayerLogic.cd17386891c87617df85a271259e297a]");
    firstName = GameText::GS("[PlayerLogic.427034659a1ba05f529b72e639b4481f]");
    hpLimit = 5000;
    // Runs before the card-battle count-down is set below, so the maps are whole by the time
    // anything here touches the window.
    PlayerCardBattle::RepairMaps(*this);
    hp = hpLimit;
    lifeTimeLimit = 100;
    lifeTime = lifeTimeLimit;
    highLv = 0;
    money = 100;
    charm = 0;
    mp = 100;
    mpLimit = 100;
    expIncSpeed = 0;
    practiceInc = 0;
    atk = 100;
    def = 10;
    role = static_cast<FightRole>(0);
    canLearnSkill = 5;
    sectPosition = Config::SectPosition::Waimen;
    sectContribution = 0;
    bodyLv = 0;
    linggenlv = 0;
    // One year of life is lost per year before attributes.
    lifeTimeIncSpeed = -1;
    renown = 0;
    totalLifeTime = 0;
    cloudLv = 0;
    characterSex = Config::SexType::Female;
    headSymbol = 0;
    lvRank = 0;
    standPointDic.clear();
    standPointDic[Config::StandPoint::Evil] = 0;
    standPointDic[Config::StandPoint::Justice] = 10;
    standPointDic[Config::StandPoint::Normal] = 20;
    buffEffectAttr = {};
    entryEffectAttr = {};
    equipEffectAttr = {};
    eventEffectAttr = {};
    hasExpLimit = true;
    learnXinfaMaxCount = 0;

    // The draw is at least 100, so this cannot open the card-battle window while the object is
    // still being built.
    SetBFCD(DrawBFCD());
    SetCurHangTime(0);
    // Needs GeneralInfoLogic for the limit. It resets the count-down only when 3 reaches that
    // limit; the next line sets 500 for the other case too.
    SetCanRoamTime(3);
    SetCanRoamTimeCD(500);
    SetRoamPoints(0);
    SetIsInSamsara(false);
    SetSaveSymbol(0);
    InitEnvPowerList();
}

void PlayerLogic::SetClickCount(int32_t v) {
    // The old value is kept so that only the gain counts towards the super equip condition: 7 to
    // 10 reports 3, while a reset from 10 to 0 reports 0 instead of a negative number.
    const int32_t old = clickCount;
    clickCount = v;
    OnClickCount.Invoke(clickCount);
    RefreshSuperEquipCondition(std::max(0, v - old), Config::SEEntryConditionType::ClickCount);
}

void PlayerLogic::AddNote(const std::string& info) {
    notes.push_back(info);
}

// Meant to follow a load: the found events start empty, adGetPropCount starts at 0 and short
// card-battle maps from older saves are filled up.
void PlayerLogic::OnAfterLoad() {
    foundApoEvent.clear();
    adGetPropCount = 0;
    PlayerCardBattle::RepairMaps(*this);
}

void PlayerLogic::SetSaveSymbol(int32_t v) {
    saveSymbol = v;
    engine::Log::Debug("player saveSymbol is :" + std::to_string(v));
}

// The window opens only when both count-downs have run out. With bFLastTime at 30, a value of 0 is
// just stored. Every further call with both at or below 0 tries to open it again.
void PlayerLogic::SetBFCD(float value) {
    bFCD = value;
    if (value <= 0 && bFLastTime <= 0) PlayerCardBattle::OpenWindow(*this);
}

// The end of the window starts the next wait. With bFCD at 0, a value of 0 draws a new count-down
// of, say, 250 and asks for a save; a value above 0, or a wait already running, is only stored.
void PlayerLogic::SetBFLastTime(float value) {
    bFLastTime = value;
    if (value > 0 || bFCD > 0) return;
    // bFLastTime is already at or below 0 here, so only the draw being at least 100 keeps SetBFCD
    // from opening the window again at once.
    SetBFCD(DrawBFCD());
    ProfileMgr::RequestSave();
}

void PlayerLogic::SetCurHangTime(float v) {
    curHangTime = v;
    OnHangTime.Invoke(v);
}

void PlayerLogic::SetRoamPoints(int32_t v) {
    // Out-of-range values are cut, not refused, and listeners get the cut value: -5 arrives as 0.
    roamPoints = std::clamp(v, 0, kMaxRoamPoints);
    OnRoamPoints.Invoke(roamPoints);
}

void PlayerLogic::AddRoamBuilding(std::shared_ptr<RoamBuildingLogic> logic) {
    roamBuildings.push_back(std::move(logic));
}

void PlayerLogic::ClearRoamBuilding() {
    roamBuildings.clear();
}

// An id already listed is not added again, so repeats do not use up room.
void PlayerLogic::AddFoundApoEvent(int32_t id) {
    if (std::find(foundApoEvent.begin(), foundApoEvent.end(), id) == foundApoEvent.end())
        foundApoEvent.push_back(id);
    // Passing the limit empties the whole list, the id just added included, so after a call it
    // holds at most kMaxFoundApoEvents and old events count as not found again.
    if (foundApoEvent.size() > kMaxFoundApoEvents) foundApoEvent.clear();
}

void PlayerLogic::AddAdTimes(ADType type) {
    ++showAdTimes[type];
}

// Writes one log entry for all types together, and none when no ad has been counted.
void PlayerLogic::DebugShowAdTimes() const {
    if (showAdTimes.empty()) return;
    std::string line;
    for (const auto& [type, count] : showAdTimes)
        line += "\nAdType : " + std::string(EnumNamesOf(type).NameOf(static_cast<int>(type))) +
                "\nCount : " + std::to_string(count);
    engine::Log::Debug(line);
}

// Keeps the count, the flag that says its count-down is running and the count-down itself in step.
// With a limit of 5, a value of 7 is cut to 5, the flag goes off and the count-down returns to
// 500; a value of 4 switches the flag on.
void PlayerLogic::SetCanRoamTime(int32_t value) {
    // Asked for on every call, so a changed limit counts from the next call on. It must not be
    // negative, because std::clamp needs its lower bound to be no greater than its upper one.
    const int32_t limit = GeneralInfoLogic::Instance()->CanRoamTimeLimit();
    canRoamTime = std::clamp(value, 0, limit);
    if (canRoamTime < limit) {
        // The count-down is left as it is, so using another roam while it runs does not start the
        // wait afresh.
        isInCanRoamTimeCD = true;
    } else {
        isInCanRoamTimeCD = false;
        SetCanRoamTimeCD(500);
    }
    OnCanRoamTime.Invoke(static_cast<float>(canRoamTime));
}

void PlayerLogic::SetCanRoamTimeCD(float v) {
    canRoamTimeCD = v;
    OnCanRoamTimeCD.Invoke(v);
}

// Replaces the tree, its open slots, its items and its notes together, so nothing of the former
// tree is left beside the new one.
void PlayerLogic::SetTreeOverSamsara(std::shared_ptr<Halvoran::TreeLogic> tree,
                                     std::vector<TreeSlotPos> slots,
                                     const engine::OrderedMap<TreeSlotPos, std::shared_ptr<ItemLogic>>& items,
                                     std::vector<std::string> preNotes) {
    treeLogic = std::move(tree);
    unLockedTreeSlot = std::move(slots);
    // The map is emptied before `items` is read, so `items` must not be this player's own map. The
    // pointers are copied, which means both maps then share the same items.
    TreeItems().clear();
    for (const auto& [pos, item] : items) TreeItems()[pos] = item;
    treeNotes = std::move(preNotes);
}

// The base class goes first, and the life flags and the weather have their own functions. The
// strings name the fields in the save, odd spellings included, so keep them when a member is
// renamed. foundApoEvent and adGetPropCount are not listed; OnAfterLoad resets both.
void PlayerLogic::Serialize(engine::save::Archive& ar) {
    CharacterLogic::Serialize(ar);
    ar.Field("isLockLife", isLockLife);
    ar.Field("cantDeadOneThouandYears", cantDeadOneThouandYears);
    ar.Field("phoenixNirvanaCount", phoenixNirvanaCount);
    ar.Field("isShowSurvive", isShowSurvive);
    ar.Field("canGetSuperBow", canGetSuperBow);
    ar.Field("hasGotSuperBow", hasGotSuperBow);
    ar.Field("shareLifeTimeEventCd", shareLifeTimeEventCd);
    ar.Field("hasTriggerLifeTimeEvent", hasTriggerLifeTimeEvent);
    ar.Field("hasFinishCloudGame", hasFinishCloudGame);
    ar.Field("getNewPetCounts", getNewPetCounts);
    ar.Field("hasDoubleEdge", hasDoubleEdge);
    ar.Field("hasTriggeredIncarnationEffect", hasTriggeredIncarnationEffect);
    ar.Field("leftTimeInfluencedByCangEr", leftTimeInfluencedByCangEr);
    ar.Field("missed", missed);
    ar.Field("practiceRate", practiceRate);
    ar.Field("notes", notes);
    ar.Field("leftTime", leftTime);
    ar.Field("canGetOfflineTime", canGetOfflineTime);
    ar.Field("saveSymbol", saveSymbol);
    ar.Field("isReSamsara", isReSamsara);
    ar.Field("isAscension", isAscension);
    ar.Field("preHighestLv", preHighestLv);
    ar.Field("summaryNum", summaryNum);
    ar.Field("preFirstName", preFirstName);
    ar.Field("preLastName", preLastName);
    ar.Field("hasSummary", hasSummary);
    ar.Field("hasShowClimaxAni", hasShowClimaxAni);
    ar.Field("clickRate", clickRate);
    ar.Field("isAdLearnXinfa", isAdLearnXinfa);
    ar.Field("showAdTimes", showAdTimes);
    ar.Field("speedUpLeftTime", speedUpLeftTime);
    ar.Field("lastUpdatCardRelativeTime", lastUpdatCardRelativeTime);
    ar.Field("lastRefreshWinCountTime", lastRefreshWinCountTime);
    ar.Field("hasGetFreeCardPackDaily", hasGetFreeCardPackDaily);
    ar.Field("leftDailyCanGetFreeCardCountByAd", leftDailyCanGetFreeCardCountByAd);
    ar.Field("leftLimitBuyCountDic", leftLimitBuyCountDic);
    ar.Field("curBFRewardDic", curBFRewardDic);
    ar.Field("daySuccessiveCountDic", daySuccessiveCountDic);
    ar.Field("sessionSuccessiveCountDic", sessionSuccessiveCountDic);
    // Both count-downs go straight to their members, past SetBFCD and SetBFLastTime, so reading a
    // save opens no window and draws no new wait.
    ar.Field("bFCD", bFCD);
    ar.Field("bFLastTime", bFLastTime);
    ar.Field("cloudGameCd", cloudGameCd);
    ar.Field("hasTriggerCloudGameEvent", hasTriggerCloudGameEvent);
    ar.Field("fesDBMisLastRefreshTime", fesDBMisLastRefreshTime);
    ar.Field("fesDBMission", fesDBMission);
    ar.Field("gotMakeZongZiCount", gotMakeZongZiCount);
    ar.Field("gotZongZiCount", gotZongZiCount);
    ar.Field("fishes", fishes);
    ar.Field("poleLv", poleLv);
    ar.Field("lineLv", lineLv);
    ar.Field("fishCoin", fishCoin);
    ar.Field("curHangTime", curHangTime);
    ar.Field("totalHangTime", totalHangTime);
    ar.Field("hangRewards", hangRewards);
    ar.Field("homeHerbs", homeHerbs);
    ar.Field("homeAttrs", homeAttrs);
    ar.Field("homeBuffs", homeBuffs);
    ar.Field("powerTransRoomGetExp", powerTransRoomGetExp);
    ar.Field("powerTransRoomGetRealLife", powerTransRoomGetRealLife);
    ar.Field("powerTransRoomEffectYears", powerTransRoomEffectYears);
    ar.Field("compensationCount", compensationCount);
    ar.Field("compensationLimit", compensationLimit);
    ar.Field("learnCD", learnCD);
    ar.Field("learnCdLimit", learnCdLimit);
    ar.Field("isLearnCD", isLearnCD);
    ar.Field("attrXinfaEntries", attrXinfaEntries);
    ar.Field("learnCost", learnCost);
    ar.Field("learnCostLife", learnCostLife);
    ar.Field("learnCount", learnCount);
    ar.Field("finishMisCount", finishMisCount);
    ar.Field("petAngryYear", petAngryYear);
    ar.Field("attrPetEntries", attrPetEntries);
    ar.Field("findPetCd", findPetCd);
    ar.Field("findPetCdLimit", findPetCdLimit);
    ar.Field("roamBuildings", roamBuildings);
    ar.Field("roamPoints", roamPoints);
    // The count, its count-down and its flag are saved together, because a load does not pass
    // through SetCanRoamTime, which would otherwise work out the flag.
    ar.Field("canRoamTime", canRoamTime);
    ar.Field("canRoamTimeCD", canRoamTimeCD);
    ar.Field("isInCanRoamTimeCD", isInCanRoamTimeCD);
    ar.Field("superEquip", superEquip);
    ar.Field("appearSEquipId", appearSEquipId);
    ar.Field("refreshSEquipCount", refreshSEquipCount);
    ar.Field("hasGotSEquip", hasGotSEquip);
    ar.Field("hasGotFreeEquip", hasGotFreeEquip);
    // Bypasses SetClickCount, so loaded clicks are not reported as new ones to the super equip
    // condition.
    ar.Field("clickCount", clickCount);
    ar.Field("findSectCdLimit", findSectCdLimit);
    ar.Field("findSectCd", findSectCd);
    ar.Field("isFindSectCd", isFindSectCd);
    ar.Field("sacrificeCd", sacrificeCd);
    ar.Field("isSacrificeCd", isSacrificeCd);
    ar.Field("shtmHerb", shtmHerb);
    ar.Field("sectUIParams", sectUIParams);
    ar.Field("onSaleItems", onSaleItems);
    ar.Field("curBuyCount", curBuyCount);
    ar.Field("buyItemDic", buyItemDic);
    ar.Field("auctionCD", auctionCD);
    ar.Field("saleCheckYear", saleCheckYear);
    // The tree's state is spread over this field, the open slots, the notes and treeItems in the
    // bag group; SetTreeOverSamsara replaces the same four.
    ar.Field("treeLogic", treeLogic);
    ar.Field("tabuChangeSpeed", tabuChangeSpeed);
    ar.Field("unLockedTreeSlot", unLockedTreeSlot);
    ar.Field("treeNotes", treeNotes);
    ar.Field("treeEventTime", treeEventTime);
    // --- bag ---
    ar.Field("bagSlotCount", bagSlotCount);
    ar.Field("gotItems", gotItems);
    ar.Field("hasDDBox", hasDDBox);
    ar.Field("treeItems", treeItems);
    ar.Field("hasGotItems", hasGotItems);
    ar.Field("finishGuides", finishGuides);
    ar.Field("lakePearl", lakePearl);
    // --- end bag ---
    // --- relationships ---
    ar.Field("gotRelationship", gotRelationship);
    ar.Field("shuangXiuCd", shuangXiuCd);
    // --- end relationships ---
    // --- rewards ---
    ar.Field("leftCardTicketCount", leftCardTicketCount);
    // --- end rewards ---
    // --- environment and life flags ---
    SerializeLifeFlags(ar);
    // --- end environment and life flags ---
    // --- weather ---
    SerializeWeather(ar);
    // --- end weather ---
    // --- samsara ---
    ar.Field("samsaraLogic", samsaraLogic);
    ar.Field("isSamsaraInited", isSamsaraInited);
    ar.Field("isInSamsara", isInSamsara);
    // --- end samsara ---
    // --- special effects ---
    ar.Field("cPYMultiplicity", cPYMultiplicity);
    ar.Field("dontNeedMat", dontNeedMat);
    ar.Field("treeLowLimit", treeLowLimit);
    ar.Field("treeCultivateAdd", treeCultivateAdd);
    ar.Field("isAutoPestAndWater", isAutoPestAndWater);
    ar.Field("treeEventTriYear", treeEventTriYear);
    ar.Field("aimTabuLimit", aimTabuLimit);
    ar.Field("extraSacrificeRate", extraSacrificeRate);
    ar.Field("reduceSacrificeCost", reduceSacrificeCost);
    ar.Field("clickWithMoney", clickWithMoney);
    ar.Field("spTalentGetFishCount", spTalentGetFishCount);
    ar.Field("spTalentGetXianFishCount", spTalentGetXianFishCount);
    ar.Field("shopDiscount", shopDiscount);
    ar.Field("blockMadForever", blockMadForever);
    ar.Field("hasLeftIncarnationTalentCount", hasLeftIncarnationTalentCount);
    ar.Field("hasRightIncarnationTalentCount", hasRightIncarnationTalentCount);
    ar.Field("getEquipRewardMoneyDic", getEquipRewardMoneyDic);
    ar.Field("canTamePetDirect", canTamePetDirect);
    ar.Field("petEffectAddValuePercent", petEffectAddValuePercent);
    ar.Field("canGetSuperBoxWithCatchPet", canGetSuperBoxWithCatchPet);
    ar.Field("leftTimeInfluencedByBuMieZhu", leftTimeInfluencedByBuMieZhu);
    // --- end special effects ---
    // --- missions and short timer ---
    ar.Field("curDoingMissionCount", curDoingMissionCount);
    ar.Field("doingMission", doingMission);
    ar.Field("missionReserve", missionReserve);
    ar.Field("sectMissionReserve", sectMissionReserve);
    ar.Field("missionCanDo", missionCanDo);
    ar.Field("doingSectMission", doingSectMission);
    ar.Field("curNormalMissionIds", curNormalMissionIds);
    ar.Field("curSectMissionIds", curSectMissionIds);
    ar.Field("needLoadMission", needLoadMission);
    ar.Field("curRefreshMissionTime", curRefreshMissionTime);
    ar.Field("needRefreshMission", needRefreshMission);
    // --- end missions and short timer ---
}

}  // namespace Halvoran

ENGINE_SAVE_REGISTER(Halvoran::PlayerLogic, "PlayerLogic")

// ---- Core operations of the life ----
namespace Halvoran {

namespace {

// Without a UI component the message is dropped, so the rules can run with no screen present.
void PostMessage(const std::string& key) {
    if (Corvane::Framework::Runtime::HotFix::CoreHotFix::UI)
        Corvane::Framework::Runtime::HotFix::CoreHotFix::UI->SendUIMessage(key, std::any());
}

}  // namespace

// Second stage of making a player, to be called once a shared_ptr owns it. The experience limit
// and rank come first, then the effect sets, the relationships, samsara and the environment.
void PlayerLogic::Init() {
    SetExpLimit();
    SetLvRank(static_cast<float>(ConfigDataMgr::GetLvRankIncByLv(HighLv())));
    InitEffectAttr(buffEffectAttr);
    InitEffectAttr(entryEffectAttr);
    InitEffectAttr(equipEffectAttr);
    // The lock gives null when no shared_ptr owns the object, as is still the case inside the
    // constructor; BeginCreation is then skipped and the rest goes on.
    if (auto self = weak_from_this().lock()) CharacterMgr::BeginCreation(self);
    AddRelationship(Config::RelationshipType::Father, false);
    AddRelationship(Config::RelationshipType::Mother, false);
    AddRelationship(Config::RelationshipType::Friend, false);
    InitSamsara();
    InitPlayerEnvironment();
}

// Adds two bonuses to the base speed, rounding up after each. Speed 10.2, practice 3 and
// multiplicity 2 give ceil(16.2) = 17; 5 tenths of an Exp() of 100 add 50, making 67; a rate of 2
// returns 134.
double PlayerLogic::GetTotalExp(float rate) const {
    double s = GetCurExpIncSpeed();
    const double p = GetCurPracticeInc() * CPYMultiplicity();
    // A bonus of zero or less is skipped, so it can neither lower the speed nor round it. With no
    // bonus at all the speed keeps its fraction.
    if (p > 0) s = std::ceil(s + p);
    const double t = GetCurIncTenths() / 10.0 * Exp();
    if (t > 0) s = std::ceil(s + t);
    // The rate comes after the rounding, so a rate such as 0.5 can still give a fraction.
    return s * rate;
}

void PlayerLogic::PracticeAddExp(double value) {
    AddExp(value);
    // Pays one helping of the current money speed per call, however large `value` is. It goes
    // through this class's AddMoney, so a gain is counted in the general total too.
    if (ClickWithMoney() > 0) AddMoney(GetCurMoneyIncSpeed());
}

void PlayerLogic::AddMoney(double value) {
    CharacterLogic::AddMoney(value);
    // Only gains reach the running total of money got; spending, a negative value, changes just
    // the player's own money.
    if (value > 0) GeneralInfoLogic::Instance()->AddGotMoney(static_cast<float>(value));
}

// The base drops its own listeners first, then the three events named here lose theirs.
void PlayerLogic::ClearAction() {
    CharacterLogic::ClearAction();
    OnRefreshTime.RemoveAllListeners();
    OnSpeedUp.RemoveAllListeners();
    OnLuckyTimes.RemoveAllListeners();
}

void PlayerLogic::ResetApoAttr() {
    CharacterLogic::ResetApoAttr();
    // Set to 2 here, unlike the 0 it gets after a load.
    adGetPropCount = 2;
}

void PlayerLogic::AddApoItem(int id, int count, bool showTip) {
    CharacterLogic::AddApoItem(id, count, showTip);
    // Sent after the base class has dealt with the item, so a panel that refreshes on the message
    // reads the new state.
    PostMessage("ApoItemPanelRefreshItem");
}

void PlayerLogic::LoadBuff() {
    // Goes by index and asks for the size each time, so the loop stays within the list even if a
    // Load changes its length.
    for (std::size_t i = 0; i < buffs.size(); ++i)
        if (buffs[i]) buffs[i]->Load();
}

void PlayerLogic::DealFinishBuff() {
    // Last to first: switching a buff off may take it out of the list.
    for (std::size_t i = buffs.size(); i-- > 0;) {
        // One TakeEffect may remove several buffs. If five shrink to two at index 4, indexes 3 and
        // 2 no longer exist and are passed over.
        if (i >= buffs.size()) continue;
        // Held in a local because the list entry may go away while the buff is still switching
        // itself off.
        auto buff = buffs[i];
        // Buffs of any other duration type stay, whatever their timer says.
        if (buff && buff->BuffDuraType() == Config::DurationType::FixedTime && buff->BuffTimer().IsFinished())
            buff->TakeEffect(this, false);
    }
}

// Negative time is stored as 0. Each call that ends at 0 sends listeners the current life speed,
// as the influence on it is over; a time above 0 is stored without notice.
void PlayerLogic::SetLeftTimeInfluencedByCangEr(float v) {
    leftTimeInfluencedByCangEr = std::max(0.0f, v);
    if (leftTimeInfluencedByCangEr == 0) OnLifeTimeIncSpeed.Invoke(GetCurLifeIncSpeed());
}

// True for exactly one step up; the present position, a lower one or a jump of two gives false.
// This relies on the enum values rising by one per rank.
bool PlayerLogic::JudgeIsNextSectPosition(Config::SectPosition position) const {
    return static_cast<int>(position) == static_cast<int>(SectPosition()) + 1;
}

// Positive when `a` has the higher enum value, 0 when both are equal, negative otherwise; the size
// is the number of steps between them.
int PlayerLogic::CompareSectPosition(Config::SectPosition a, Config::SectPosition b) {
    return static_cast<int>(a) - static_cast<int>(b);
}

}  // namespace Halvoran
