#pragma once
// The random-event manager: decides whether and when an event graph starts, one event at a time. It
// counts the normal and favour events down once per game year, starts level, shop, battle and sect
// events on their notifications and keeps the pending nodes that finished events left behind; those
// live on the current player, so they are saved with the life and end with it.
#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/tasks/Task.h"
#include "framework/core/MonoSingleton.h"
#include "framework/resources/IEventRuntime.h"
#include "game/events/AfterEventNodeId.h"
#include "game/events/EventNodeId.h"
#include "game/events/EventType.h"

namespace Halvoran {

class EventItemLogic;
class PlayerLogic;

namespace NodeEditor {
class Event;
struct EventLibrary;
}  // namespace NodeEditor

class RandEventMgr : public MonoSingleton<RandEventMgr> {
public:
    using EventType = NodeEditor::EventType;
    static constexpr const char* kLevelKey = "PlayerLvTrigger\\Cloud_";
    static constexpr const char* kEquipKey = "Equip";

    // An event is being started or is showing; while set no random event starts.
    bool HasOccurEvent() const { return hasOccurEvent; }
    void SetHasOccurEvent(bool value) { hasOccurEvent = value; }
    // While set no random event starts.
    bool DontTriggerEvent() const { return dontTriggerEvent; }
    void SetDontTriggerEvent(bool value) { dontTriggerEvent = value; }
    std::map<EventType, int>& AppearEvent() { return appearEvent; }
    std::vector<EventType>& DontShowEventType() { return dontShowEventType; }
    // Per type: the maximum and the current value, in game years.
    std::map<EventType, std::array<int, 2>>& TriggerCd() { return triggerCd; }
    float NormalCd() const { return normalCd; }
    // Below 1 draws a normal event at once.
    void SetNormalCd(float value);
    float FavorabilityCd() const { return favorabilityCd; }
    void SetFavorabilityCd(float value) { favorabilityCd = value; }
    // The current player's pending nodes; empty without a player.
    std::vector<NodeEditor::EventNodeId>& UntilNodeIds();
    std::vector<NodeEditor::AfterEventNodeId>& AfterNodeIds();

    // Prepares the manager for the life just entered.
    void Init();
    // One game year of the normal and favour countdowns.
    void RefreshEventTime();
    void OccurNormalEvent();
    void OccurFavorability();
    // A random graph of the library of that key, when the player lives and no event shows or is blocked;
    // asked for while a guide shows, it waits for the guide to close (the guide's pause blocks nothing).
    engine::Task<> OccurEvent(std::string type);
    engine::Task<> OccurGiveEquipEvent();
    // An event the caller built, whatever shows or is blocked, when its entry holds; after any guide.
    engine::Task<> OccurEventByEvent(std::shared_ptr<NodeEditor::Event> e);
    // Every start waits here while a guide shows (an event over it would take the guide's taps) and goes on
    // once the guide has closed and events are not blocked. True when the life it was meant for is still
    // the current one and alive.
    static engine::Task<bool> HoldForGuide();
    // Shows a ready event item as a choice.
    void ShowEvent(std::shared_ptr<EventItemLogic> logic);
    void AddNoShowType(EventType type);
    void RemoveNoShowType(EventType type);
    // Takes over the pending nodes a finished event collected, onto the current player.
    void AddPendingEventNode(NodeEditor::Event& e);
    // One yearly pass over each pending list; the passes never overlap: a pass asked for while one runs
    // follows it.
    engine::Task<> CheckUntilEvent();
    engine::Task<> CheckAfterEvent();
    // Fires one pending node when its conditions hold.
    engine::Task<bool> CheckEventNode(NodeEditor::EventNodeId eventNodeId);
    bool JudgeCanTriggerByType(EventType type) const;
    void ResetTriggerCd(EventType type);
    void RefreshTriggerCd();

    // The normal event's draw in the year the countdown runs out, and the favour event's too.
    static constexpr float kNormalCdAtStart = 100;
    static constexpr float kFavorabilityCdAtStart = 150;

protected:
    void OnDestroy() override;

private:
    struct Pending;
    // Starts a random graph of the library and hands its pending nodes over; the flag is claimed by the
    // caller and given back when nothing shows.
    engine::Task<bool> StartFromLibrary(std::string key, bool recordSeen);
    engine::Task<> RunPendingPasses();
    void Subscribe(const std::shared_ptr<PlayerLogic>& player);
    void DropSubscriptions();

    bool hasOccurEvent = false;
    std::map<EventType, int> appearEvent;
    std::vector<EventType> dontShowEventType;
    bool dontTriggerEvent = false;
    std::map<EventType, std::array<int, 2>> triggerCd;
    float normalCd = 100;
    float favorabilityCd = 170;

    bool receiverRegistered = false;
    bool walking = false;
    int passesAsked = 0;
    std::weak_ptr<PlayerLogic> subscribed;
    int advanceListener = 0;
    int totalLifeListener = 0;
};

}  // namespace Halvoran
