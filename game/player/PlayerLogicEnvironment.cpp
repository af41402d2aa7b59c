// The player's weather, event and life-flag state.
#include <algorithm>
#include <any>
#include <utility>

#include "config/model/ConfigDataMgr.h"
#include "config/model/ConfigQueryError.h"
#include "config/tables/EnvironmentConfig.h"
#include "config/tables/EnvironmentData.h"
#include "engine/core/Log.h"
#include "engine/save/Archive.h"
#include "engine/save/DateTimeValue.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/ui/UIComponent.h"
#include "game/character/AttrStoreHelp.h"
#include "game/common/TipPara.h"
#include "game/core/GeneralInfoLogic.h"
#include "game/core/ProfileMgr.h"
#include "game/cultivation/TalentItemLogic.h"
#include "game/player/PlayerLogic.h"
#include "game/weather/EnvironmentLogic.h"

// Stored forms of the records the player keeps by value: named fields, so that a record can grow.
namespace Halvoran::Config {

namespace {
// The quoted names are the keys in the save, so members may be renamed freely while the keys must
// stay.
struct StoredPowerPart {
    WeatherType weatherType = WeatherType::Any;
    int32_t power = 0;
    void Serialize(engine::save::Archive& ar) {
        ar.Field("WeatherType", weatherType);
        ar.Field("Power", power);
    }
};
}  // namespace

static void SerializeValue(engine::save::Archive& ar, WeatherPowerPart& part) {
    StoredPowerPart stored{part.WeatherType, part.Power};
    ar.Value(stored);
    // The record is changed only after a successful read; a failed one keeps its old values.
    if (ar.IsReading() && !ar.Failed()) {
        part.WeatherType = stored.weatherType;
        part.Power = stored.power;
    }
}

}  // namespace Halvoran::Config

namespace Halvoran::NodeEditor {

namespace {
struct StoredNode {
    std::string viewId, nodeId;
    void Serialize(engine::save::Archive& ar) {
        ar.Field("ViewId", viewId);
        ar.Field("NodeId", nodeId);
    }
};
struct StoredAfterNode {
    std::string viewId, nodeId;
    float requireYear = 0, year = 0;
    void Serialize(engine::save::Archive& ar) {
        ar.Field("ViewId", viewId);
        ar.Field("NodeId", nodeId);
        ar.Field("RequireYear", requireYear);
        ar.Field("Year", year);
    }
};
}  // namespace

static void SerializeValue(engine::save::Archive& ar, EventNodeId& node) {
    StoredNode stored{node.ViewId, node.NodeId};
    ar.Value(stored);
    // Rebuilt through the constructor from both ids, and only when the read succeeded.
    if (ar.IsReading() && !ar.Failed()) node = EventNodeId(stored.viewId, stored.nodeId);
}

// The whole list: a waiting node is made only with its required years.
static void SerializeValue(engine::save::Archive& ar, std::vector<AfterEventNodeId>& nodes) {
    std::vector<StoredAfterNode> stored;
    // The stored list is filled only when writing; when reading it starts empty and the archive
    // fills it.
    if (ar.IsWriting())
        for (const AfterEventNodeId& node : nodes)
            stored.push_back({node.ViewId, node.NodeId, node.RequireYear, node.Year});
    ar.Value(stored);
    // Returning before the clear keeps the present nodes when reading fails.
    if (!ar.IsReading() || ar.Failed()) return;
    nodes.clear();
    for (const StoredAfterNode& s : stored) {
        nodes.emplace_back(s.viewId, s.nodeId, s.requireYear);
        // The constructor call takes no elapsed years, so they are set afterwards; otherwise each
        // wait would lose its progress on loading.
        nodes.back().Year = s.year;
    }
}

}  // namespace Halvoran::NodeEditor

namespace Halvoran {

namespace {

namespace HotFix = Corvane::Framework::Runtime::HotFix;

constexpr float kArcheryPenaltyYears = 100;
// Taken as a float: the lifetime speed drops by the single-precision 0.2.
constexpr float kArcheryLifeTimeIncSpeedStep = 0.2f;

const char* BoolText(bool v) {
    return v ? "True" : "False";
}

// The row of id; none when it is missing or the table is not loaded (logged).
std::shared_ptr<Config::EnvironmentData> EnvironmentRow(int id, const char* asker) {
    // Only configuration query errors are turned into null; other exceptions pass through. Callers
    // must test the result before using it.
    try {
        return ConfigDataMgr::GetEnvironmentDataById(id);
    } catch (const Config::ConfigQueryError& e) {
        engine::Log::Error(std::string("PlayerLogic.") + asker + ": " + e.what());
        return nullptr;
    }
}

std::shared_ptr<Config::EnvironmentData> RandomEnvironmentRow(bool isDif, const char* asker) {
    try {
        auto row = ConfigDataMgr::GetRandEnvironment(isDif);
        // A draw without a result is a warning, while a failed query is an error; the caller sees
        // null in both cases.
        if (!row) engine::Log::Warning(std::string("PlayerLogic.") + asker + ": no weather can be drawn");
        return row;
    } catch (const Config::ConfigQueryError& e) {
        engine::Log::Error(std::string("PlayerLogic.") + asker + ": " + e.what());
        return nullptr;
    }
}

std::shared_ptr<EnvironmentLogic> MakeEnvironment(const Config::EnvironmentData& row) {
    auto logic = std::make_shared<EnvironmentLogic>();
    logic->Init(row);
    return logic;
}

}  // namespace

// ---- Life flags ----

void PlayerLogic::SetGoodRateTimes(int32_t value) {
    goodRateTimes = std::max(0, value);
    // Listeners receive the clamped value: setting -1 reports 0.
    OnLuckyTimes.Invoke(goodRateTimes);
}

void PlayerLogic::SetCanBlockMadTime(int32_t value) {
    canBlockMadTime = std::max(0, value);
}

void PlayerLogic::SetHasTriggerGreatEvent(bool value) {
    hasTriggerGreatEvent = value;
    engine::Log::Debug(std::string("HasTriggerGreatEvent is ：") + BoolText(value));
}

void PlayerLogic::SetSpWeatherLifeTimeIncCD(float value) {
    spWeatherLifeTimeIncCD = value;
    if (value < kArcheryPenaltyYears) return;
    spWeatherLifeTimeIncCD = 0;
    SetLifeTimeIncSpeed(LifeTimeIncSpeed() - kArcheryLifeTimeIncSpeedStep);
}

void PlayerLogic::RefreshArcheryWeather(float year) {
    // Years gather only between the archery event being triggered and being finished; outside that
    // span the counter stands still.
    if (hasTriggerArchery && !hasFinishedArcheryEvent)
        SetSpWeatherLifeTimeIncCD(spWeatherLifeTimeIncCD + year);
}

void PlayerLogic::ResetEventAttr() {
    // Resets the entry only if it exists, so no entry is added; the save is requested either way.
    if (eventEffectAttr.contains(Config::AttributeType::ExpIncSpeed))
        eventEffectAttr[Config::AttributeType::ExpIncSpeed] = {0, 0};
    ProfileMgr::RequestSave();
}

void PlayerLogic::InitArcheryEventRelative() {
    GeneralInfoLogic& account = *GeneralInfoLogic::Instance();
    int32_t slot = SaveSymbol();
    GeneralInfoLogic::SlotFlags& great = account.PlayerSaveGreaterEventState();
    GeneralInfoLogic::SlotFlags& archery = account.PlayerSaveFinishedArcheryState();
    // A slot seen for the first time gets explicit false entries, which the save at the end then
    // stores.
    if (!great.contains(slot)) great[slot] = false;
    if (!archery.contains(slot)) archery[slot] = false;
    SetHasTriggerGreatEvent(great[slot]);
    hasTriggerArchery = archery[slot];
    account.Save();
}

// One routine both writes and reads, so a field added here is covered in both directions. The keys
// must stay as spelled to match existing saves. Reading fills the members directly, without the
// clamping, logging or event of their setters.
void PlayerLogic::SerializeLifeFlags(engine::save::Archive& ar) {
    ar.Field("hasExtraTalent", hasExtraTalent);
    ar.Field("reLifeCount", reLifeCount);
    ar.Field("goodRate", goodRate);
    ar.Field("goodRateTimes", goodRateTimes);
    ar.Field("watchExpAdCountCurDay", watchExpAdCountCurDay);
    ar.Field("leftWatchExpAdCountCurDay", leftWatchExpAdCountCurDay);
    ar.Field("lastWatchExpAdTime", lastWatchExpAdTime);
    ar.Field("hasAdBag", hasAdBag);
    ar.Field("canBlockMadTime", canBlockMadTime);
    ar.Field("gotBowFragIDList", gotBowFragIDList);
    ar.Field("castArrorCount", castArrorCount);
    ar.Field("openBoxCount", openBoxCount);
    ar.Field("hasTriggerGreatEvent", hasTriggerGreatEvent);
    ar.Field("hasTriggerArchery", hasTriggerArchery);
    ar.Field("spWeatherLifeTimeIncCD", spWeatherLifeTimeIncCD);
    ar.Field("hasFinishedArcheryEvent", hasFinishedArcheryEvent);
    ar.Field("hasShowTriggerGreatEventTip", hasShowTriggerGreatEventTip);
    ar.Field("occuredNormalEventId", occuredNormalEventId);
    ar.Field("m_UntilNodeIds", m_UntilNodeIds);
    ar.Field("m_AfterNodeIds", m_AfterNodeIds);
    ar.Field("mailGotRewardIds", mailGotRewardIds);
    ar.Field("isPayringRole", isPayringRole);
}

// ---- Weather ----

void PlayerLogic::SetEnvDuration(float value) {
    // Tests the current id, so a new weather's id has to be stored before its duration. The
    // lasting weather is held at 1 whatever value is given.
    envDuration = environmentId == kLastingEnvironmentId ? 1 : value;
}

void PlayerLogic::InitEnvPowerList() {
    // A list that already has entries, such as one read from a save, is kept.
    if (!envPowerList.empty()) return;
    // Without the table the list stays empty and the weather draws take the table's weights later.
    std::shared_ptr<Config::EnvironmentConfig> config = ConfigDataMgr::GetEnvironmentConfig();
    if (config) envPowerList = config->WeatherPowerParts;
}

void PlayerLogic::InitPlayerEnvironment() {
    // An id of -1 means no weather has been set yet. With any other id the saved weather is
    // rebuilt, which does not apply its effect again.
    if (environmentId != -1) {
        LoadEnvironment();
        return;
    }
    auto row = EnvironmentRow(kNewLifeEnvironmentId, "InitPlayerEnvironment");
    if (!row) {
        engine::Log::Error("PlayerLogic.InitPlayerEnvironment: the new-life weather " +
                           std::to_string(kNewLifeEnvironmentId) + " is missing");
        return;
    }
    StartEnvironment(MakeEnvironment(*row), false);
}

// Rebuilds the weather object from the saved id. TakeEffect is not called, because the saved
// attributes already include what the weather gave and would gain it twice.
void PlayerLogic::LoadEnvironment() {
    auto row = EnvironmentRow(environmentId, "LoadEnvironment");
    if (!row) {
        // The saved attributes keep whatever the lost weather gave; the id stays for a later table.
        engine::Log::Error("PlayerLogic.LoadEnvironment: no weather row " + std::to_string(environmentId));
        return;
    }
    // The saved years left are the life's own: a rebuilt weather keeps them rather than its fresh roll.
    float left = envDuration;
    // SetEnvironment overwrites envDuration, which is why the years were read first: with 3 saved
    // and a fresh roll of 8, the life goes on with 3.
    SetEnvironment(MakeEnvironment(*row));
    SetEnvDuration(left);
}

void PlayerLogic::SetEnvironment(std::shared_ptr<Halvoran::EnvironmentLogic> logic) {
    if (!logic) return;
    environmentLogic = std::move(logic);
    // The id goes first because SetEnvDuration reads it; the other way round, the duration would
    // be judged by the previous weather.
    environmentId = environmentLogic->Id();
    SetEnvDuration(environmentLogic->Duration());
}

void PlayerLogic::RemoveEnvironment() {
    if (!environmentLogic) return;
    // The effect is taken off while the object still exists. The id and duration keep their
    // values, so only the object is gone afterwards.
    environmentLogic->TakeEffect(*this, false);
    environmentLogic.reset();
}

// Applies the effect, then makes the weather current; logic must not be null. It does not call
// RemoveEnvironment, so taking off the effect of a weather still held is a separate step.
void PlayerLogic::StartEnvironment(std::shared_ptr<Halvoran::EnvironmentLogic> logic, bool showTip) {
    logic->TakeEffect(*this, true);
    SetEnvironment(logic);
    if (!showTip || !HotFix::CoreHotFix::UI) return;
    TipPara tip;
    tip.SetInfo(logic->Desc()).SetTipType(TipType::News).SetNeedNoteYear(false);
    HotFix::CoreHotFix::UI->SendUIMessage("TipPanelShowTip", std::any(tip));
}

void PlayerLogic::SetRandEnvironment(bool isDif, bool showTip) {
    auto row = RandomEnvironmentRow(isDif, "SetRandEnvironment");
    if (!row) return;
    StartEnvironment(MakeEnvironment(*row), showTip);
    // The talent check reads environmentId, so it has to follow StartEnvironment. Draws with isDif
    // false skip it.
    if (isDif) CheckEnvLimitTalent();
}

void PlayerLogic::SetAimEnvironment(int id, bool showTip) {
    auto row = EnvironmentRow(id, "SetAimEnvironment");
    // An unknown id falls back to a random draw with isDif true, and only if that fails too does
    // the weather stay as it is.
    if (!row) row = RandomEnvironmentRow(true, "SetAimEnvironment");
    if (!row) return;
    // The tip depends on the id asked for, not on the row finally used: asking for the lasting
    // weather stays silent even after a fallback.
    StartEnvironment(MakeEnvironment(*row), showTip && id != kLastingEnvironmentId);
}

void PlayerLogic::CheckEnvLimitTalent() {
    // A copy: a talent switching its effect may change the list.
    std::vector<std::shared_ptr<TalentItemLogic>> held(Talents().begin(), Talents().end());
    for (const auto& talent : held)
        if (talent) talent->CheckEnvironment(environmentId, this);
}

// The weather object itself is not stored; InitPlayerEnvironment rebuilds it from the id and puts
// the saved years back.
void PlayerLogic::SerializeWeather(engine::save::Archive& ar) {
    ar.Field("envPowerList", envPowerList);
    ar.Field("environmentId", environmentId);
    ar.Field("envDuration", envDuration);
}

}  // namespace Halvoran
