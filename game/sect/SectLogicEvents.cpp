// The sect's random events: the yearly trigger, the effects on the development points, the event texts
// and notes, and the trimming of finished records.
#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "config/model/ConfigDataMgr.h"
#include "config/tables/SectEventConfig.h"
#include "engine/core/Log.h"
#include "engine/io/Random.h"
#include "framework/utilities/RuntimeUtilities/Text.h"
#include "game/common/GameText.h"
#include "game/core/GameMgr.h"
#include "game/player/PlayerLogic.h"
#include "game/sect/SectEventRecordPara.h"
#include "game/sect/SectLogic.h"

namespace Halvoran {
namespace {

using Config::SectEffect;
using Config::SectEventEffectType;
using Text = CorvaneUtility::Runtime::RuntimeUtilities::Text;

constexpr const char* kYearPrefixKey = "[SectLogic.Event.ff0f972ab5278275df68c8ffbfbdaf79]";
constexpr const char* kLastingClauseKey = "[SectLogic.Event.34bcda22199d749b8f6a156fa174e177]";
constexpr const char* kInstantClauseKey = "[SectLogic.Event.9cd6e213eb4a4bd2dfc4c677ed5f924e]";

// 40..79 years until the next random event.
float NextEventCd() {
    // The upper bound of Range is exclusive, so the roll is -20..19, which gives 40 at the lowest
    // and 79 at the highest.
    return 60.0f + static_cast<float>(engine::Random::Range(-20, 20));
}

// The event row, or null (logged) when the table or the row is missing.
std::shared_ptr<Config::SectEventData> EventRow(int32_t id) {
    std::shared_ptr<Config::SectEventConfig> table = ConfigDataMgr::GetSectEventConfig();
    if (!table) {
        engine::Log::Error("SectLogic: the sect event table is not loaded");
        return nullptr;
    }
    for (const auto& row : table->BaseItemList)
        if (row && row->Id == id) return row;
    engine::Log::Error("SectLogic: no sect event row " + std::to_string(id));
    return nullptr;
}

std::string FormatOrKeep(const char* key, const std::vector<Text::Arg>& args) {
    return GameText::Format("SectLogic", key, args);
}

// A percent effect works on the current points, not on a fixed base: 200 points with a value of 10
// become 220, and with -10 they become 180. Effects applied in a row therefore build on each
// other, and their order in the event row matters.
void ApplyEffect(SectLogic& sect, const SectEffect& effect) {
    double d = sect.SectDetails();
    if (effect.IsPercent)
        d += d * static_cast<double>(static_cast<float>(effect.Value) / 100.0f);
    else
        d += effect.Value;
    sect.SetSectDetails(d);
}

}  // namespace

// A promotion event is made once, guarded by isFirstTriggerSPEvent. Otherwise the running effects
// of older events advance on each call, even while cd is above zero, and a new event is drawn only
// when cd has run out. While canPromote holds, older effects stand still and keep their years.
void SectLogic::SectEventTrigger(float cd) {
    GetSectDetailsInc();
    std::shared_ptr<SectEventRecordPara> record;
    if (canPromote) {
        if (!isFirstTriggerSPEvent) return;
        isFirstTriggerSPEvent = false;
        record = std::make_shared<SectEventRecordPara>(kPromotionEventId);
    } else {
        // Older records go first. The new record joins the list later and applies its first year
        // by itself, so running this afterwards would count that year twice.
        TakeEffectHistroySectEvent();
        if (cd > 0) return;
        // The next wait is set before the table is checked, so it is renewed even when no event
        // follows.
        eventCd = NextEventCd();
        if (!ConfigDataMgr::GetSectEventConfig()) {
            engine::Log::Error("SectLogic: the sect event table is not loaded");
            return;
        }
        int32_t id = ConfigDataMgr::GetRandomSectEventId(-1);
        // Never the same event twice in a row.
        if (!sectEventRecordList.empty() && sectEventRecordList.back() &&
            sectEventRecordList.back()->ID() == id)
            id = ConfigDataMgr::GetRandomSectEventId(id);
        record = std::make_shared<SectEventRecordPara>(id);
    }
    TakeEffectNewSectEvent(record, true);
}

// With isNewEffect set, the record is filled in, stored and applied once; without it, an already
// stored record is advanced by one year. The list of years left runs parallel to the row's
// SectEffects, index by index.
void SectLogic::TakeEffectNewSectEvent(const std::shared_ptr<SectEventRecordPara>& record, bool isNewEffect) {
    if (!record) return;
    std::shared_ptr<Config::SectEventData> row = EventRow(record->ID());
    if (!row) return;
    const std::vector<SectEffect>& effects = row->SectEffects;
    if (isNewEffect) {
        std::vector<int32_t> years;
        years.reserve(effects.size());
        // One year is taken off because the effect is applied at once below. A duration of 3
        // stores 2, and two later calls bring it to 0, so the effect acts three times in all. An
        // instant effect stores 0 and acts just this once.
        for (const SectEffect& effect : effects)
            years.push_back(effect.Type == SectEventEffectType::ValueChangedByTime ? effect.DurationYears - 1
                                                                                   : 0);
        record->SetEventEffect(std::move(years));
        record->SetEventDesc(GetSectEventDesc(*record));
        // An older save may hold more than the limit; it comes down to it here.
        while (sectNoteList.size() >= kNoteLimit) sectNoteList.erase(sectNoteList.begin());
        sectNoteList.push_back(record->EventDesc());
        sectEventRecordList.Add(record);
        for (const SectEffect& effect : effects) ApplyEffect(*this, effect);
        return;
    }
    // This is a reference, so the countdown below changes the record itself. The loop stops at the
    // shorter list, because the row comes from the table and the years from the record, and their
    // lengths may differ.
    std::vector<int32_t>& years = record->EffectLeftTimeList();
    for (std::size_t i = 0; i < effects.size() && i < years.size(); ++i) {
        // Zero means an instant effect or one that has run out.
        if (years[i] <= 0) continue;
        --years[i];
        ApplyEffect(*this, effects[i]);
    }
}

// The copy shares its records with the list, so years counted down here are counted down there
// too.
void SectLogic::TakeEffectHistroySectEvent() {
    // A copy: the list is not to change under the loop, whatever the setters' listeners do.
    std::vector<std::shared_ptr<SectEventRecordPara>> records(sectEventRecordList.begin(),
                                                              sectEventRecordList.end());
    for (const auto& record : records) TakeEffectNewSectEvent(record, false);
}

// Gives an empty text without a row and the bare description for the promotion event. Other events
// get the year prefix, the description and then one clause for each effect.
std::string SectLogic::GetSectEventDesc(const SectEventRecordPara& record) const {
    std::shared_ptr<Config::SectEventData> row = EventRow(record.ID());
    if (!row) return {};
    if (record.ID() == kPromotionEventId) return row->Desc;
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    std::string text = FormatOrKeep(kYearPrefixKey, {player ? player->TotalLifeTime() : 0.0});
    text += row->Desc;
    for (const SectEffect& effect : row->SectEffects) {
        std::string sign = effect.Value >= 0 ? "+" : "";
        std::string value = GameMgr::GetValueChineseString(effect.Value, false, 0);
        std::string percent = effect.IsPercent ? "%" : "";
        // The lasting clause takes the years as its first argument, so sign, value and percent sit
        // one place later than in the instant clause.
        if (effect.Type == SectEventEffectType::ValueChangedByTime)
            text += FormatOrKeep(kLastingClauseKey, {effect.DurationYears, sign, value, percent});
        else
            text += FormatOrKeep(kInstantClauseKey, {sign, value, percent});
    }
    return text;
}

// Does nothing until the list is longer than kRecordKeep. Then finished records are collected from
// the front up to the first running one: with years left of {0}, {0,0}, {1}, {0}, the first two go
// and the last stays. Null records and records without effects are passed over and remain.
void SectLogic::DeleteOffSectInRecordDic() {
    if (sectEventRecordList.size() <= kRecordKeep) return;
    std::vector<int> finished;
    for (std::size_t i = 0; i < sectEventRecordList.size(); ++i) {
        const auto& record = sectEventRecordList[i];
        if (!record || record->EffectLeftTimeList().empty()) continue;
        const std::vector<int32_t>& years = record->EffectLeftTimeList();
        // A running effect keeps this record and every later one.
        if (std::any_of(years.begin(), years.end(), [](int32_t y) { return y > 0; })) break;
        finished.push_back(static_cast<int>(i));
    }
    DeleteByRemoveIndex(finished);
}

// Expects ascending indices and erases from the back, as each erase shifts the later records down.
// For {0, 2}, erasing 0 first would make index 2 name the record that was at 3.
void SectLogic::DeleteByRemoveIndex(const std::vector<int>& indices) {
    for (auto it = indices.rbegin(); it != indices.rend(); ++it) {
        if (*it < 0 || static_cast<std::size_t>(*it) >= sectEventRecordList.size()) {
            engine::Log::Error("SectLogic: no sect event record at " + std::to_string(*it));
            continue;
        }
        sectEventRecordList.erase(sectEventRecordList.begin() + *it);
    }
}

}  // namespace Halvoran
