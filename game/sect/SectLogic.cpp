/*
 * Rolls a random sect, then carries it through joining, donations, yearly growth, promotion,
 * leaving and the repair of saved data. Level, points and build points go through setters that
 * raise signals, and a level change also refreshes the entries and donation costs. The hall, first
 * in the facility list, drives the rest: build points raise it first, its level sets the member
 * counts, and those set the size of automatic growth and the named holders. Facilities must
 * therefore exist before build points are spread, and counts before holders are built. Effects on
 * a member are undone by applying the same values negated, so values may change only between
 * taking off and putting on.
 */
#include "game/sect/SectLogic.h"

#include <algorithm>
#include <any>
#include <cmath>

#include "config/model/ConfigDataMgr.h"
#include "config/model/EntryData.h"
#include "config/tables/DetachedSectData.h"
#include "config/tables/SectFacilityConfig.h"
#include "engine/core/Log.h"
#include "engine/io/Random.h"
#include "engine/save/Archive.h"
#include "engine/save/TypeRegistry.h"
#include "engine/time/DateTime.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/ui/FormsByName.h"
#include "framework/ui/UIComponent.h"
#include "framework/utilities/CoroutineManager.h"
#include "framework/utilities/RuntimeUtilities/Text.h"
#include "game/archery/BowFragEventController.h"
#include "game/character/AttributePara.h"
#include "game/character/BuffLogic.h"
#include "game/character/CharacterLogic.h"
#include "game/common/GameText.h"
#include "game/common/TipPara.h"
#include "game/common/UiPost.h"
#include "game/core/GameMgr.h"
#include "game/core/ProfileMgr.h"
#include "game/cultivation/EntryLogic.h"
#include "game/events/RandEventMgr.h"
#include "game/items/ItemEnum.h"
#include "game/player/PlayerLogic.h"
#include "game/sect/SectEventRecordPara.h"
#include "game/sect/SectFacilityLogic.h"
#include "game/sect/SectFacilityPara.h"
#include "game/sect/SectGongfaLv.h"
#include "game/sect/SectPositionLogic.h"

namespace Halvoran {
namespace {

using Config::AttributeType;
using Config::CharacterAttrType;
using Config::SectFacilityType;
using Config::SectPosition;
using Config::StandPoint;
using Text = CorvaneUtility::Runtime::RuntimeUtilities::Text;

constexpr const char* kDonateHeadKey = "[SectLogic.Donate.6f0797cfe9111abdf1c11e01f370f12e]";
constexpr const char* kDonateQiKey = "[SectLogic.Donate.f84aefdbd799bffeaf0965cd172d2b56]";
constexpr const char* kDonateLeftRenownKey = "[SectLogic.Donate.6476121d78e6663b2bd584b9f74a8bd6]";
constexpr const char* kDonateLeftLifeKey = "[SectLogic.Donate.bf4b2bad3227701eb834538186b2f541]";
constexpr const char* kDonateLeftMoneyKey = "[SectLogic.Donate.a8922cc7cf11172955fedcaeaccd5570]";

constexpr float kPowerfulChance = 0.33f;
// The three stand point weights of a new sect add up to this number.
constexpr int kStandPointTotal = 301;
constexpr double kLeaveRenownCost = 5000;
constexpr int kBuildPointsPerLevel = 3;
constexpr int kPromotionBuildPoints = 3;
constexpr double kSecretAreaBaseCost = 1000;
// Caps the named holders of the middle posts; the member counts themselves can be much larger.
constexpr int kMaxHoldersPerPost = 2;
constexpr int kSectLvCount = 5;
constexpr int kElementCount = 5;
constexpr int kFairylandCount = 4;

// A whole number in lo..hi, both ends included.
int Between(int lo, int hi) {
    // Range leaves out its upper bound for whole numbers, hence the + 1.
    return engine::Random::Range(lo, hi + 1);
}

// 40..80 years: the cool-down of the automatic growth roll.
float DetailsIncCd() {
    return 60.0f + static_cast<float>(Between(-20, 20));
}

// 40..79 years: the cool-down of the random sect events.
float EventCdRoll() {
    return 60.0f + static_cast<float>(Between(-20, 19));
}

// The dominant stand point of a set of weights, by the character rule the player follows.
StandPoint DominantStandPoint(const engine::OrderedMap<StandPoint, double>& weights) {
    // Without a player, as may happen when a sect is rolled early, a throwaway character lends the
    // same rule, so both paths judge the weights alike.
    if (const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current())
        return player->GetCurStandPoint(&weights);
    CharacterLogic scratch;
    return scratch.GetCurStandPoint(&weights);
}

// Rolls the members of one post for a hall level that starts at 1. Level 1 gives the bare roll;
// level 3 gives Waimen 9 * 2 + 15..20, so 33..38. The leader is one at any level, and an unknown
// post gets 0.
int32_t MemberCount(SectPosition post, int level) {
    int step = level - 1;
    switch (post) {
        case SectPosition::Waimen:
            return 9 * step + Between(15, 20);
        case SectPosition::NeiMen:
            return 5 * step + Between(5, 7);
        case SectPosition::QinChuan:
            return 3 * step + Between(1, 3);
        case SectPosition::Elder:
            return step + Between(1, 2);
        case SectPosition::SectLeader:
            return 1;
    }
    return 0;
}

std::string Money(double value) {
    return GameMgr::GetValueChineseString(value, false, 0);
}

}  // namespace

// ---------------------------------------------------------------- properties

void SectLogic::SetSectLv(Config::SectLv v) {
    // The level is stored first because both the entry refresh and the cost formula read sectLv.
    sectLv = v;
    RefreshSectEntries();
    OnSectLv.Invoke(sectLv);
    ReCalculateDonateConsume();
}

void SectLogic::SetSectDetails(double value) {
    // A pending promotion holds the points it reached.
    double lowest = canPromote ? sectDetails : 0.0;
    // Rounding down comes before the limit: -0.5 becomes -1 and then 0. With 500 points held by a
    // pending promotion, 300 leaves 500, while 620.7 gives 620.
    sectDetails = std::max(lowest, std::floor(value));
    OnSectDetails.Invoke(sectDetails);
}

void SectLogic::SetSectBuildPoints(int32_t v) {
    sectBuildPoints = v;
    OnBuildPoints.Invoke(sectBuildPoints);
}

// ---------------------------------------------------------------- generation

void SectLogic::Init(bool isDet) {
    // Set before anything else is rolled, since the entry count below depends on it. Init appends
    // elements and entries without clearing them, so it expects a newly made sect.
    isDetached = isDet;
    isPowerful = engine::Random::Range(0.0f, 1.0f) < kPowerfulChance;

    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    Config::SectLv lv;
    // At the configured rate the level is picked to suit the player's own level, with 0 standing
    // in when there is no player; otherwise the five levels are equally likely.
    if (engine::Random::Range(0.0f, 1.0f) < ConfigDataMgr::GetSectCompensationRate())
        lv = ConfigDataMgr::GetConpensationSectLvByLv(player ? player->HighLv() : 0);
    else
        lv = static_cast<Config::SectLv>(engine::Random::Range(0, kSectLvCount));
    // On a new sect the entry list is still empty, so the entry refresh inside returns at once and
    // the entries are created below.
    SetSectLv(lv);

    int lvNumber = static_cast<int>(lv);
    // Level value 0 asks for 1 and value 4 for 9. A result above the number of level names is
    // replaced by that number less one: with 8 names, 9 becomes 7.
    highLvNeed = 2 * lvNumber + 1;
    int names = ConfigDataMgr::GetPracticeLvNameCount();
    if (highLvNeed > names) highLvNeed = names - 1;

    // Must come before the entries, whose data is looked up by stand point as well as by level.
    sectStandPoint = CreateRandomStandPoint();
    sectElementTypes.push_back(static_cast<Config::ElementType>(engine::Random::Range(0, kElementCount)));

    std::vector<std::string> nameParts;
    for (AttributeType type : ConfigDataMgr::GetRandSectEntryTypes(GetEntryCountByLv(lv))) {
        Config::EntryData data = ConfigDataMgr::GetSectEntryDataByAttrType(type, lvNumber, sectStandPoint);
        sectEntries.push_back(std::make_shared<EntryLogic>(data));
        // One name part per entry, drawn for the same attribute, so an ordinary sect's name hints
        // at its entries.
        nameParts.push_back(ConfigDataMgr::GetRandSectNameByAttr(type, lv));
    }

    if (isDetached) {
        Config::DetachedSectData detached = ConfigDataMgr::GetRandDetachedSectData();
        SetName(detached.Name);
        SetDescription(detached.Desc);
    } else {
        // At most two parts are used, followed by a random ending: a sect with one entry gets one
        // part, a sect with three ignores the third.
        std::string sectName;
        if (!nameParts.empty()) sectName += nameParts[0];
        if (nameParts.size() > 1) sectName += nameParts[1];
        sectName += ConfigDataMgr::GetRandLaseSectName();
        SetName(sectName);
    }

    sectNoteList.clear();
    // Cleared before the points are set to 0 below, because a pending promotion would hold the old
    // points.
    canPromote = false;
    isFirstTriggerSPEvent = true;
    sectHallUpgrade = false;
    SetSectBuildPoints(0);
    ReCalculateDonateConsume();
    SetSectDetails(0);
    // True means no stand point choice is outstanding; Promotion opens one and DevelopStandPoint
    // closes it.
    upGradeStandPointChoosed = true;

    eventCd = EventCdRoll();
    sectDetailsIncCd = DetailsIncCd();
    recruitTime = engine::Random::Range(30.0f, 80.0f);
    placeCount = static_cast<float>(Between(50, 119));
    sectId = engine::DateTime::Now().Ticks();
}

// ---------------------------------------------------------------- stand point

StandPoint SectLogic::CreateRandomStandPoint() {
    // Splits the total in three: with a = 100 and b = 50, Evil gets the remaining 151. Justice is
    // drawn first from the whole range, so on average it gets about half and the other two about a
    // quarter each. The weights are stored here, but the dominant stand point is only returned,
    // and the caller has to keep it.
    int a = Between(0, kStandPointTotal);
    int b = Between(0, kStandPointTotal - a);
    sectStandPointDic.clear();
    sectStandPointDic[StandPoint::Evil] = kStandPointTotal - a - b;
    sectStandPointDic[StandPoint::Normal] = b;
    sectStandPointDic[StandPoint::Justice] = a;
    return DominantStandPoint(sectStandPointDic);
}

void SectLogic::DevelopStandPoint(StandPoint standPoint) {
    // Raises one weight by half, 100 to 150, so the weights no longer add up to the starting
    // total; a weight of 0 stays 0. The dominant stand point is judged again afterwards, but the
    // entries keep their values until RefreshSectEntries next runs.
    sectStandPointDic[standPoint] *= 1.5;
    upGradeStandPointChoosed = true;
    RefreshStandPoint();
}

void SectLogic::RefreshStandPoint() {
    sectStandPoint = DominantStandPoint(sectStandPointDic);
}

// ---------------------------------------------------------------- entries and buffs

int SectLogic::GetEntryCountByLv(Config::SectLv lv) const {
    // A detached sect has a full set of entries whatever its level.
    if (isDetached) return kEntryLines;
    switch (lv) {
        case Config::SectLv::Five:
        case Config::SectLv::Four:
            return 1;
        case Config::SectLv::Three:
        case Config::SectLv::Two:
            return 2;
        case Config::SectLv::One:
            return 3;
    }
    return 1;
}

// Gives the existing entries the values for the current level and stand point. Their number and
// attribute types stay, so a sect promoted from Four to Three still has its one entry.
void SectLogic::RefreshSectEntries() {
    if (sectEntries.empty()) return;
    // Only a member carries the entries' effects; anybody else has nothing to take back.
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    bool member = player && player->SectLogic().get() == this;
    // Taken off while the entries still hold their old values. If a value went from 10 to 15
    // first, -15 and +15 would cancel out and the member would stay at 10.
    if (member) SectEntryTakeEffect(false, *player);
    for (const auto& entry : sectEntries) {
        if (!entry) continue;
        Config::EntryData data = ConfigDataMgr::GetSectEntryDataByAttrType(
            entry->AttrType(), static_cast<int>(sectLv), sectStandPoint);
        entry->SetValue(data.Value);
    }
    if (member) SectEntryTakeEffect(true, *player);
}

// Adds or takes back the entries on a character. Taking back subtracts the current value, so it is
// exact only if the entries have not changed since they were added.
void SectLogic::SectEntryTakeEffect(bool isOn, CharacterLogic& c) {
    for (const auto& entry : sectEntries) {
        if (!entry) continue;
        AttributePara para;
        double value = entry->GetRealValue();
        // Life time is booked under the initial attributes, every other type under the entry
        // share; both directions use the same rule, so they meet in the same place.
        para.SetAttrType(entry->AttrType())
            .SetCharacterAttrType(entry->AttrType() == AttributeType::LifeTime ? CharacterAttrType::Initial
                                                                               : CharacterAttrType::Entry)
            .SetValue(isOn ? value : -value)
            .SetIsPer(entry->IsPercent());
        c.SetAttrByType(para);
    }
}

// Works like SectEntryTakeEffect, but books the values under the buff share.
void SectLogic::SectBuffTakeEffect(bool isOn, CharacterLogic& c) {
    for (const auto& buff : sectBuffs) {
        if (!buff) continue;
        AttributePara para;
        para.SetAttrType(buff->AttrType())
            .SetCharacterAttrType(CharacterAttrType::Buff)
            .SetValue(isOn ? buff->Value() : -buff->Value())
            .SetIsPer(buff->IsPercent());
        c.SetAttrByType(para);
    }
}

std::string SectLogic::GetSectEntryInfo() const {
    std::string text;
    int number = 0;
    for (const auto& entry : sectEntries) {
        if (!entry) continue;
        ++number;
        text += Text::Format("{0}.", number) + entry->GetEntryDesc() + "\n";
    }
    // Numbering goes on from the last real entry: with one entry, i runs over 2 and 3. With three
    // or more entries no dashes are added.
    for (int i = number + 1; i <= kEntryLines; ++i) text += CreateSectEmptyEntry(i);
    if (!text.empty()) text.pop_back();
    return text;
}

std::string SectLogic::CreateSectEmptyEntry(int i) {
    return Text::Format("{0}.——————————————\n", i);
}

std::string SectLogic::GetSectBuffInfo() const {
    std::string text;
    for (const auto& buff : sectBuffs) {
        if (!buff) continue;
        if (!text.empty()) text += ",";
        text += buff->GetDesc(true);
    }
    return text;
}

// ---------------------------------------------------------------- joining and leaving

void SectLogic::JoinOrDefect(bool isJoinIn, CharacterLogic& c) {
    // Held here, since the character may hold the only other reference.
    auto self = std::static_pointer_cast<SectLogic>(weak_from_this().lock());
    // Without a shared owner nothing has been changed yet, so the character stays as it was.
    if (!self) {
        engine::Log::Error("SectLogic: a sect must be shared to be joined or left");
        return;
    }
    // Null when the character is not a player; the steps that need a player's own data are then
    // skipped, and the facilities are bound without one.
    std::shared_ptr<PlayerLogic> player = std::dynamic_pointer_cast<PlayerLogic>(c.weak_from_this().lock());
    if (isJoinIn) {
        c.SetJoinNewSect(true);
        c.SetSectLogic(self);
        // The post is set before the build points are spread, because the growth size depends on
        // it.
        c.SetSectPosition(SectPosition::Waimen);
        SectBuffTakeEffect(true, c);
        SectEntryTakeEffect(true, c);
        c.SetCurFairylandType(static_cast<SectFairylandType>(engine::Random::Range(0, kFairylandCount)));
        c.ResethSectSalaryTime();
        // Creates the facilities first: the next call needs the hall at the front of the list, and
        // its member counts in turn feed the holder rebuild.
        SectFacilitiesTakeEffect(false, player);
        GetSectBuildPointBySectLvAndSetFacilityLv(sectLv, c.SectPosition());
        StartCreateSectPosition();
        FormsByName::Load("SectLogic", "FindPetPanel");
        // The windows are told once facilities and build points are in place; the holders follow a
        // frame later.
        Post("SectWndSectRefreshRefreshSectFacilityLv");
        Post("SectBuildPanelInitNotePad", std::any(true));
        Post("SectBuildPanelResetPanelUI");
        if (player) player->SectUIParams().clear();
        Post("SectFacilityPanelRefreshSectFacility", std::any(sectFacilities));
        Post("SectFacilityPanelSetOnBuildPoints");
    } else {
        // This may drop the character's reference to the sect; self keeps the object alive while
        // its buffs and entries are taken back below.
        c.SetSectLogic(nullptr);
        c.SetSectContribution(0);
        c.SetRenown(c.Renown() - kLeaveRenownCost);
        c.ResethSectSalaryTime();
        if (player) player->SetShtmHerb(nullptr);
        SectBuffTakeEffect(false, c);
        SectEntryTakeEffect(false, c);
        Post("MissionWndHideSectBtnOnDefect");
        Post("SectWndResetSectHarmonic");
        // Not awaited, so the save below does not wait for the event to finish.
        RandEventMgr::Instance()->OccurEvent("LeaveSect").Forget();
    }
    ProfileMgr::Instance()->Save();
}

// ---------------------------------------------------------------- donations and promotion

void SectLogic::ReCalculateDonateConsume() {
    if (donateConsume.empty()) {
        donateConsume[SectDonateType::Coin] = 0;
        donateConsume[SectDonateType::Qi] = 0;
        donateConsume[SectDonateType::Renown] = 0;
    }
    // Coin and Qi costs grow with the square of the level value plus one: value 0 gives 200 Coin
    // and 100 Qi, value 4 gives 3080 and 1540. Renown costs the same at every level.
    double l = static_cast<int>(sectLv) + 1;
    donateConsume[SectDonateType::Coin] = 120 * l * l + 80;
    donateConsume[SectDonateType::Qi] = 60 * l * l + 40;
    donateConsume[SectDonateType::Renown] = 100;
}

// Takes the cost from the donor, credits the sect and shows one message with the cost and what is
// left. A type without a stored cost counts as 0.
void SectLogic::DonateByType(SectDonateType type, CharacterLogic& c) {
    BowFragEventController::Raise(BowFragEventController::kSectDonateFrag);
    auto found = donateConsume.find(type);
    double cost = found == donateConsume.end() ? 0 : found->second;
    std::string info =
        Text::Format(GameText::GS(kDonateHeadKey), ItemEnum::GetSectDonateTypeName(type), Money(cost));
    const char* leftKey = nullptr;
    double left = 0;
    switch (type) {
        case SectDonateType::Renown:
            c.SetRenown(c.Renown() - cost);
            leftKey = kDonateLeftRenownKey;
            // Read back after the deduction, so the message shows what the character really holds
            // now.
            left = c.Renown();
            break;
        case SectDonateType::Qi:
            c.SetLifeTime(c.LifeTime() - cost);
            info += Text::Format(GameText::GS(kDonateQiKey), Money(cost));
            leftKey = kDonateLeftLifeKey;
            left = c.LifeTime();
            break;
        case SectDonateType::Coin:
            c.SetMoney(c.Money() - cost);
            leftKey = kDonateLeftMoneyKey;
            left = c.Money();
            break;
    }
    if (leftKey) {
        // One point is credited per unit paid, whatever the kind. The points go to the donor's own
        // sect, while the cost comes from this object. An unknown type leaves leftKey null and
        // credits nothing.
        if (const std::shared_ptr<SectLogic>& sect = c.SectLogic())
            sect->SetSectDetails(sect->SectDetails() + cost);
        info += "\n" + Text::Format(GameText::GS(leftKey), Money(cost), Money(left));
    }
    Toast(info, true);
}

double SectLogic::GetUpGradeNextLevelDetails(Config::SectLv lv) {
    // The need grows exponentially and is rounded up to a multiple of 10000: level value 0 gives 2
    // * e^1.34, about 7.64, so 80000; value 1 gives about 29.2, so 300000.
    float grade = 2.0f * std::exp(1.34f * static_cast<float>(static_cast<int>(lv) + 1));
    return static_cast<double>(std::ceil(grade)) * 10000.0;
}

// Moves the sect up one level, stopping at One, and pays with curDetailsLimit. The caller passes
// the limit of the old level, since sectLv has changed by the time it is subtracted.
void SectLogic::Promotion(double curDetailsLimit) {
    upGradeStandPointChoosed = false;
    int next = std::min(static_cast<int>(sectLv) + 1, static_cast<int>(Config::SectLv::One));
    SetSectLv(static_cast<Config::SectLv>(next));
    // Must be cleared before the subtraction, or SetSectDetails would refuse to go below the held
    // points. With 95000 points and a limit of 80000, 15000 carry over.
    canPromote = false;
    SetSectDetails(sectDetails - curDetailsLimit);
    SetSectBuildPoints(sectBuildPoints + kPromotionBuildPoints);
    isFirstTriggerSPEvent = true;
}

void SectLogic::GetSectDetailsInc() {
    // The chance is 25 percent plus 0.28 for each named holder, not each member: 8 holders give
    // 27.24 percent. The cool-down starts again whether or not the roll succeeds.
    if (sectDetailsIncCd > 0) return;
    float chance = static_cast<float>(sectPositionLogics.size()) * 0.28f + 25.0f;
    if (chance > engine::Random::Range(0.0f, 100.0f)) SetSectDetails(sectDetails + sectDetailsInc);
    sectDetailsIncCd = DetailsIncCd();
}

void SectLogic::RefreshSectEventCd(float year) {
    // The cool-downs may run below zero; GetSectDetailsInc treats zero and less alike as run out.
    eventCd -= year;
    sectDetailsIncCd -= year;
    Post("SectWndSectEventTrigger", std::any(eventCd));
    Post("SectWndSectDeleteOffSectInRecordDic");
}

// ---------------------------------------------------------------- posts

void SectLogic::RefreshSectPositionCountDic(int level, bool isInit, SectPosition position) {
    // A new map gets the five posts in a fixed order. Otherwise the posts already there are kept
    // and only their numbers are rolled again.
    if (isInit || sectPositionCountDic.empty()) {
        sectPositionCountDic.clear();
        for (SectPosition post : {SectPosition::Waimen, SectPosition::NeiMen, SectPosition::QinChuan,
                                  SectPosition::Elder, SectPosition::SectLeader})
            sectPositionCountDic[post] = 0;
    }
    for (auto& [post, count] : sectPositionCountDic) count = MemberCount(post, level);
    ReCalculateSectDetails(position);
}

void SectLogic::ReCalculateSectDetails(SectPosition position) {
    // Growth is members times a level factor, plus 5 percent per step of the member's post. With
    // 30 members, level value 1 and post value 2 this is 1.1 * 30 * 75 = 2475. The growth
    // cool-down restarts here too.
    double members = 0;
    for (const auto& [post, count] : sectPositionCountDic) members += count;
    sectDetailsIncCd = DetailsIncCd();
    double level = static_cast<int>(sectLv);
    sectDetailsInc = (1 + 0.05 * static_cast<int>(position)) * members * (50 * level + 25);
}

// The sect is taken by value, so the waiting routine keeps it alive until the rebuild.
engine::Routine SectLogic::CreateSectPosition(std::shared_ptr<SectLogic> sect) {
    co_yield nullptr;
    if (sect) sect->RebuildSectPositions();
}

void SectLogic::StartCreateSectPosition() {
    auto self = std::static_pointer_cast<SectLogic>(weak_from_this().lock());
    if (!self) return;
    CoroutineManager::Run(kRoutineKey, CreateSectPosition(std::move(self)));
}

void SectLogic::RebuildSectPositions() {
    std::vector<std::shared_ptr<SectPositionLogic>> holders;
    for (const auto& [post, count] : sectPositionCountDic) {
        bool single = post == SectPosition::Waimen || post == SectPosition::SectLeader;
        // Waimen and the leader get one holder even at a count of 0; the other posts follow their
        // count up to the cap, so 6 members give 2 holders and 0 gives none.
        int n = single ? 1 : std::clamp(count, 0, kMaxHoldersPerPost);
        for (int i = 0; i < n; ++i) {
            auto holder = std::make_shared<SectPositionLogic>();
            holder->Init(post, highLvNeed);
            holders.push_back(std::move(holder));
        }
    }
    // The new holders are built aside and replace the old list in one step.
    sectPositionLogics = std::move(holders);
}

// ---------------------------------------------------------------- facilities

void SectLogic::SectFacilitiesTakeEffect(bool isOldSave, const std::shared_ptr<PlayerLogic>& player) {
    // Rows are appended to what is there, so callers that want a fresh set start from an empty
    // list. Table order matters: other methods take the first facility as the hall and the fourth
    // for the secret area cost.
    if (auto table = ConfigDataMgr::GetSectFacilityConfig())
        for (const auto& row : table->BaseItemList)
            if (row) sectFacilities.push_back(std::make_shared<SectFacilityLogic>(1, row->Type));
    InitSectFacilitiesLogic(isOldSave, player);
}

void SectLogic::InitSectFacilitiesLogic(bool isOldSave, const std::shared_ptr<PlayerLogic>& player) {
    if (sectFacilities.size() < 4) return;
    // A copy: a facility's effect may reach back into this sect.
    auto facilities = sectFacilities;
    for (const auto& facility : facilities)
        if (facility) facility->Init(facility->Type(), facility->Level(), isOldSave, player);
}

// Resets the build points to three per level value, spends some on the hall, then scatters the
// rest at random. With value 2 there are 6 points: the hall goes to level 3 for 2 of them, and 4
// remain for the others.
void SectLogic::GetSectBuildPointBySectLvAndSetFacilityLv(Config::SectLv sectLevel, SectPosition position) {
    int lv = static_cast<int>(sectLevel);
    SetSectBuildPoints(kBuildPointsPerLevel * lv);
    if (sectFacilities.empty() || !sectFacilities.front()) {
        engine::Log::Error("SectLogic: no sect hall to spread the build points over");
        return;
    }
    std::shared_ptr<SectFacilityLogic> hall = sectFacilities.front();
    // Level value 0 gives no points and leaves at the next check, so the member counts are filled
    // here.
    if (lv == 0) RefreshSectPositionCountDic(hall->Level(), true, position);
    if (sectBuildPoints < 1) return;

    hall->SetLevel(std::min(lv + 1, SectFacilityLogic::kMaxLevel));
    // The hall costs one point per level gained, but no more than 3: value 4 spends 3 of 12 and
    // leaves 9.
    SetSectBuildPoints(sectBuildPoints - std::min(lv, 3));
    RefreshSectPositionCountDic(hall->Level(), true, position);
    if (sectBuildPoints < 1) return;

    bool anyBelow = true;
    // A roll may be 0, so a pass can place nothing; the loop repeats until the points run out or
    // no facility is below the hall.
    while (anyBelow) {
        anyBelow = false;
        for (std::size_t i = 1; i < sectFacilities.size(); ++i) {
            const std::shared_ptr<SectFacilityLogic>& facility = sectFacilities[i];
            if (!facility || facility->Level() >= hall->Level()) continue;
            anyBelow = true;
            // The upper bound keeps the points from going negative and the facility from passing
            // the hall: with hall 3, facility 1 and 4 points, b is 0..2.
            int b = Between(0, std::min(sectBuildPoints, hall->Level() - facility->Level()));
            SetSectBuildPoints(sectBuildPoints - b);
            facility->SetLevel(facility->Level() + b);
            if (sectBuildPoints < 1) return;
        }
    }
}

std::shared_ptr<SectFacilityLogic> SectLogic::GetSectFacilityInfoByType(SectFacilityType type) const {
    for (const auto& facility : sectFacilities)
        if (facility && facility->Type() == type) return facility;
    return nullptr;
}

double SectLogic::GetEnterSectetAreaCost() const {
    // The cost is 1000 times the square of the fourth facility's level, so level 3 costs 9000;
    // without that facility the base cost applies.
    if (sectFacilities.size() <= 3 || !sectFacilities[3]) return kSecretAreaBaseCost;
    double level = sectFacilities[3]->Level();
    return kSecretAreaBaseCost * level * level;
}

// ---------------------------------------------------------------- repairs of older saves

void SectLogic::ResetTimersAfterRepair() {
    sectDetailsIncCd = DetailsIncCd();
    eventCd = EventCdRoll();
}

// Fills in what the save lacks, with a new id. The spread replaces the build points and, through
// the member counts, the growth size; the timers are rolled last.
void SectLogic::DealSaveAddItem(SectPosition position, const std::shared_ptr<PlayerLogic>& player) {
    sectId = engine::DateTime::Now().Ticks();
    isFirstTriggerSPEvent = true;
    upGradeStandPointChoosed = true;
    // An empty list is treated as a missing one: the distribution needs the hall.
    if (sectFacilities.empty()) SectFacilitiesTakeEffect(true, player);
    GetSectBuildPointBySectLvAndSetFacilityLv(sectLv, position);
    ReCalculateDonateConsume();
    ResetTimersAfterRepair();
}

void SectLogic::DealSectFacilitySave(const std::shared_ptr<PlayerLogic>& player) {
    // Facilities in the current form win; the old records are read only when there are none.
    if (!sectFacilities.empty()) return;
    sectFacilities.clear();
    if (sectFacilityList.empty()) {
        // The migrated life owns these facilities, not whichever life is current while it loads.
        SectFacilitiesTakeEffect(true, player);
        return;
    }
    for (const auto& old : sectFacilityList) {
        if (!old) continue;
        // The old id is used directly as the facility type, so one outside the enum's range is
        // logged and dropped, and the remaining records still load.
        if (old->Id() < 0 || old->Id() > static_cast<int>(SectFacilityType::SectSecretArea)) {
            engine::Log::Error("SectLogic: an old facility record has no facility type " +
                               std::to_string(old->Id()) + "; dropped");
            continue;
        }
        auto type = static_cast<SectFacilityType>(old->Id());
        auto facility = std::make_shared<SectFacilityLogic>(old->Level(), type);
        // Listed before it is bound, so an effect that reaches back into the sect can find it. The
        // old level is kept and no build points are spread.
        sectFacilities.push_back(facility);
        facility->Init(type, old->Level(), true, player);
    }
}

void SectLogic::ResetSectFacilities(const std::shared_ptr<PlayerLogic>& player) {
    // Goes on with more than four facilities, or at level One whatever their number. The list is
    // cleared first because creation appends, and the levels are then rolled anew.
    if (sectFacilities.size() <= 4 && sectLv != Config::SectLv::One) return;
    sectFacilities.clear();
    SectFacilitiesTakeEffect(true, player);
    GetSectBuildPointBySectLvAndSetFacilityLv(sectLv, player ? player->SectPosition() : SectPosition::Waimen);
}

// Creates new facilities and ignores the old records. If it ran before DealSectFacilitySave, that
// method would find a filled list and leave those records unread.
void SectLogic::RepairSectFacilitiesIsEmpty(const std::shared_ptr<PlayerLogic>& player) {
    if (!sectFacilities.empty()) return;
    SectFacilitiesTakeEffect(true, player);
    GetSectBuildPointBySectLvAndSetFacilityLv(sectLv, player ? player->SectPosition() : SectPosition::Waimen);
}

// ---------------------------------------------------------------- save

void SectLogic::Serialize(engine::save::Archive& ar) {
    // The strings are the names the values are stored under, so renaming one would cut it off from
    // existing saves. The signals are not stored, so listeners have to subscribe again after
    // loading.
    ItemLogic::Serialize(ar);
    ar.Field("sectId", sectId);
    ar.Field("sectLv", sectLv);
    ar.Field("sectDetails", sectDetails);
    ar.Field("sectDetailsInc", sectDetailsInc);
    ar.Field("sectDetailsIncCd", sectDetailsIncCd);
    ar.Field("sectBuildPoints", sectBuildPoints);
    ar.Field("sectStandPoint", sectStandPoint);
    ar.Field("sectStandPointDic", sectStandPointDic);
    ar.Field("highLvNeed", highLvNeed);
    ar.Field("bodyLvNeed", bodyLvNeed);
    ar.Field("sectGongfaLvs", sectGongfaLvs);
    ar.Field("sectPositionLogics", sectPositionLogics);
    ar.Field("sectPositionCountDic", sectPositionCountDic);
    ar.Field("recruitTime", recruitTime);
    ar.Field("sectElementTypes", sectElementTypes);
    ar.Field("sectBuffs", sectBuffs);
    ar.Field("isPowerful", isPowerful);
    ar.Field("isDetached", isDetached);
    ar.Field("sectEntries", sectEntries);
    // The old facility records are still stored beside the current list, as DealSectFacilitySave
    // reads them.
    ar.Field("sectFacilityList", sectFacilityList);
    ar.Field("sectFacilities", sectFacilities);
    ar.Field("donateConsume", donateConsume);
    ar.Field("sectHallUpgrade", sectHallUpgrade);
    ar.Field("upGradeStandPointChoosed", upGradeStandPointChoosed);
    ar.Field("sectEventRecordList", sectEventRecordList);
    ar.Field("eventCd", eventCd);
    ar.Field("canPromote", canPromote);
    ar.Field("sectNoteList", sectNoteList);
    ar.Field("isFirstTriggerSPEvent", isFirstTriggerSPEvent);
    ar.Field("placeCount", placeCount);
}

std::shared_ptr<SectLogic> PlayerSect() {
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    return player ? player->SectLogic() : nullptr;
}

}  // namespace Halvoran

// Stands outside the namespace, hence the qualified type; the quoted name should stay as stable as
// the field names.
ENGINE_SAVE_REGISTER(Halvoran::SectLogic, "SectLogic")
