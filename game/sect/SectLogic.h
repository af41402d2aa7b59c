#pragma once
// A generated sect that a character can find, join, develop and leave; it shares the item identity and
// naming. It keeps its level, development points (details) with their automatic growth, stand point,
// entries, member counts and named post holders, facilities with build points, donation costs and the
// event record. Joining makes the candidate object itself the member's sect, with facilities and holders.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "config/model/ConfigEnums.h"
#include "config/tables/HomeEnums.h"
#include "config/tables/SectEnums.h"
#include "engine/core/Signal.h"
#include "engine/save/OrderedMap.h"
#include "engine/tasks/Routine.h"
#include "framework/utilities/ObserveList.h"
#include "game/items/ItemEnumTypes.h"
#include "game/items/ItemLogic.h"

namespace Halvoran {

class BuffLogic;
class CharacterLogic;
class EntryLogic;
class PlayerLogic;
class SectEventRecordPara;
class SectFacilityLogic;
class SectFacilityPara;
class SectGongfaLv;
class SectPositionLogic;

class SectLogic : public ItemLogic {
public:
    // The routine host of the post-holder rebuild, shared with the sect window.
    static constexpr const char* kRoutineKey = "SectWnd";
    static constexpr int kEntryLines = 3;

    SectLogic() = default;

    // ---- Properties, in field order ----
    int64_t SectId() const { return sectId; }
    void SetSectId(int64_t v) { sectId = v; }
    Config::SectLv SectLv() const { return sectLv; }
    // Stores the level, re-rolls the entries for it, raises OnSectLv and recomputes the donation costs.
    void SetSectLv(Config::SectLv v);
    double SectDetails() const { return sectDetails; }
    // Keeps whole points: never below the current points while a promotion is pending, else never
    // below 0; raises OnSectDetails with what it kept.
    void SetSectDetails(double value);
    double SectDetailsInc() const { return sectDetailsInc; }
    void SetSectDetailsInc(double v) { sectDetailsInc = v; }
    float SectDetailsIncCd() const { return sectDetailsIncCd; }
    void SetSectDetailsIncCd(float v) { sectDetailsIncCd = v; }
    int32_t SectBuildPoints() const { return sectBuildPoints; }
    void SetSectBuildPoints(int32_t v);
    Config::StandPoint SectStandPoint() const { return sectStandPoint; }
    void SetSectStandPoint(Config::StandPoint v) { sectStandPoint = v; }
    engine::OrderedMap<Config::StandPoint, double>& SectStandPointDic() { return sectStandPointDic; }
    const engine::OrderedMap<Config::StandPoint, double>& SectStandPointDic() const {
        return sectStandPointDic;
    }
    int32_t HighLvNeed() const { return highLvNeed; }
    void SetHighLvNeed(int32_t v) { highLvNeed = v; }
    int32_t BodyLvNeed() const { return bodyLvNeed; }
    void SetBodyLvNeed(int32_t v) { bodyLvNeed = v; }
    std::vector<std::shared_ptr<SectGongfaLv>>& SectGongfaLvs() { return sectGongfaLvs; }
    std::vector<std::shared_ptr<SectPositionLogic>>& SectPositionLogics() { return sectPositionLogics; }
    engine::OrderedMap<Config::SectPosition, int32_t>& SectPositionCountDic() { return sectPositionCountDic; }
    float RecruitTime() const { return recruitTime; }
    void SetRecruitTime(float v) { recruitTime = v; }
    std::vector<Config::ElementType>& SectElementTypes() { return sectElementTypes; }
    std::vector<std::shared_ptr<BuffLogic>>& SectBuffs() { return sectBuffs; }
    bool IsPowerful() const { return isPowerful; }
    void SetIsPowerful(bool v) { isPowerful = v; }
    bool IsDetached() const { return isDetached; }
    void SetIsDetached(bool v) { isDetached = v; }
    std::vector<std::shared_ptr<EntryLogic>>& SectEntries() { return sectEntries; }
    std::vector<std::shared_ptr<SectFacilityPara>>& SectFacilityList() { return sectFacilityList; }
    std::vector<std::shared_ptr<SectFacilityLogic>>& SectFacilities() { return sectFacilities; }
    engine::OrderedMap<SectDonateType, double>& DonateConsume() { return donateConsume; }
    bool SectHallUpgrade() const { return sectHallUpgrade; }
    void SetSectHallUpgrade(bool v) { sectHallUpgrade = v; }
    bool UpGradeStandPointChoosed() const { return upGradeStandPointChoosed; }
    void SetUpGradeStandPointChoosed(bool v) { upGradeStandPointChoosed = v; }
    ObserveList<std::shared_ptr<SectEventRecordPara>>& SectEventRecordList() { return sectEventRecordList; }
    float EventCd() const { return eventCd; }
    void SetEventCd(float v) { eventCd = v; }
    bool CanPromote() const { return canPromote; }
    void SetCanPromote(bool v) { canPromote = v; }
    std::vector<std::string>& SectNoteList() { return sectNoteList; }
    bool IsFirstTriggerSPEvent() const { return isFirstTriggerSPEvent; }
    void SetIsFirstTriggerSPEvent(bool v) { isFirstTriggerSPEvent = v; }
    float PlaceCount() const { return placeCount; }
    void SetPlaceCount(float v) { placeCount = v; }

    // ---- Generation, joining, donations, promotion ----
    void Init(bool isDet);
    // Joins c to this sect (true) or takes it out (false).
    void JoinOrDefect(bool isJoinIn, CharacterLogic& c);
    // The donor's means are checked by the caller.
    void DonateByType(SectDonateType type, CharacterLogic& c);
    void ReCalculateDonateConsume();
    static double GetUpGradeNextLevelDetails(Config::SectLv lv);
    void Promotion(double curDetailsLimit);
    void DevelopStandPoint(Config::StandPoint standPoint);
    void RefreshStandPoint();
    Config::StandPoint CreateRandomStandPoint();
    int GetEntryCountByLv(Config::SectLv lv) const;
    void RefreshSectEntries();
    void SectEntryTakeEffect(bool isOn, CharacterLogic& c);
    void SectBuffTakeEffect(bool isOn, CharacterLogic& c);
    // Three numbered lines, the missing entries as dashes, without a trailing line break.
    std::string GetSectEntryInfo() const;
    static std::string CreateSectEmptyEntry(int i);
    std::string GetSectBuffInfo() const;
    // The automatic growth roll, once its cool-down has run out.
    void GetSectDetailsInc();
    // The member's yearly step: both cool-downs run down, then the sect window hears of the year (it runs
    // the growth roll and the events, then trims the records).
    void RefreshSectEventCd(float year);

    // ---- Events ----
    static constexpr int32_t kPromotionEventId = 50;
    static constexpr std::size_t kNoteLimit = 25;
    static constexpr std::size_t kRecordKeep = 25;
    // The sect window's yearly step, cd being the event cool-down after the year's decrease: the growth
    // roll, then the promotion event once while a promotion is pending, else the running effects and,
    // once the cool-down has run out, a new random event unlike the last one.
    void SectEventTrigger(float cd);
    // A new record gets its years, text, note and place in the list, then every effect applies once; a
    // stored one applies only the effects with years left, counting each down.
    void TakeEffectNewSectEvent(const std::shared_ptr<SectEventRecordPara>& record, bool isNewEffect);
    void TakeEffectHistroySectEvent();
    std::string GetSectEventDesc(const SectEventRecordPara& record) const;
    // Past 25 records, drops the finished ones in front of the first that still runs.
    void DeleteOffSectInRecordDic();
    // Removes by position, from the last index given to the first; listeners are not told.
    void DeleteByRemoveIndex(const std::vector<int>& indices);

    // ---- Posts ----
    // Re-rolls the member counts for a hall level (a new map when isInit or none), then the growth size.
    void RefreshSectPositionCountDic(int level, bool isInit, Config::SectPosition position);
    void ReCalculateSectDetails(Config::SectPosition position);
    // Waits one frame, then rebuilds the holders; runs under kRoutineKey so the sect window can stop it.
    static engine::Routine CreateSectPosition(std::shared_ptr<SectLogic> sect);
    void StartCreateSectPosition();
    // The rebuild itself: one Waimen and one leader, up to two of each other post.
    void RebuildSectPositions();

    // ---- Facilities ----
    // Appends one level-1 facility per facility row, then binds them.
    void SectFacilitiesTakeEffect(bool isOldSave, const std::shared_ptr<PlayerLogic>& player);
    // Binds each facility with its own type and level; a sect with fewer than four is left alone.
    void InitSectFacilitiesLogic(bool isOldSave, const std::shared_ptr<PlayerLogic>& player);
    // Build points and starting levels for a sect level and the member's post.
    void GetSectBuildPointBySectLvAndSetFacilityLv(Config::SectLv lv, Config::SectPosition position);
    std::shared_ptr<SectFacilityLogic> GetSectFacilityInfoByType(Config::SectFacilityType type) const;
    double GetEnterSectetAreaCost() const;

    // ---- Repairs of older saves ----
    void DealSaveAddItem(Config::SectPosition position, const std::shared_ptr<PlayerLogic>& player);
    void DealSectFacilitySave(const std::shared_ptr<PlayerLogic>& player);
    void ResetSectFacilities(const std::shared_ptr<PlayerLogic>& player);
    void RepairSectFacilitiesIsEmpty(const std::shared_ptr<PlayerLogic>& player);

    void Serialize(engine::save::Archive& ar) override;

    engine::Signal<int32_t> OnBuildPoints;
    engine::Signal<Config::SectLv> OnSectLv;
    engine::Signal<double> OnSectDetails;

private:
    void ResetTimersAfterRepair();
    void AddEntryEffects(bool isOn, CharacterLogic& c);

    int64_t sectId = 0;
    Config::SectLv sectLv = Config::SectLv::Five;
    double sectDetails = 0;
    double sectDetailsInc = 0;
    float sectDetailsIncCd = 0;
    int32_t sectBuildPoints = 0;
    Config::StandPoint sectStandPoint = Config::StandPoint::Justice;
    engine::OrderedMap<Config::StandPoint, double> sectStandPointDic;
    int32_t highLvNeed = 0;
    int32_t bodyLvNeed = 0;
    std::vector<std::shared_ptr<SectGongfaLv>> sectGongfaLvs;
    std::vector<std::shared_ptr<SectPositionLogic>> sectPositionLogics;
    engine::OrderedMap<Config::SectPosition, int32_t> sectPositionCountDic;
    float recruitTime = 0;
    std::vector<Config::ElementType> sectElementTypes;
    std::vector<std::shared_ptr<BuffLogic>> sectBuffs;
    bool isPowerful = false;
    bool isDetached = false;
    std::vector<std::shared_ptr<EntryLogic>> sectEntries;
    std::vector<std::shared_ptr<SectFacilityPara>> sectFacilityList;
    std::vector<std::shared_ptr<SectFacilityLogic>> sectFacilities;
    engine::OrderedMap<SectDonateType, double> donateConsume;
    bool sectHallUpgrade = false;
    bool upGradeStandPointChoosed = false;
    ObserveList<std::shared_ptr<SectEventRecordPara>> sectEventRecordList;
    float eventCd = 0;
    bool canPromote = false;
    std::vector<std::string> sectNoteList;
    bool isFirstTriggerSPEvent = false;
    float placeCount = 0;
};

// The current player's sect; null without a player or a sect.
std::shared_ptr<SectLogic> PlayerSect();

}  // namespace Halvoran
