/*
 * Decides when random events start and sees them through to their end. Countdowns and the player's
 * advances lead to OccurEvent, which takes the single event slot hasOccurEvent, waits for an open
 * guide and runs a graph drawn from a library. Nodes such a run leaves pending are stored on the
 * player, and each change of the life time asks for one pass that tries them again. The tasks
 * outlive frames, so after a wait they fetch the manager again through a Ref and compare the
 * player with the one they began with. Init must run to subscribe to the current player.
 */
#include "game/events/RandEventMgr.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/io/Random.h"
#include "engine/tasks/NextFrame.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/resources/EventDataBase.h"
#include "framework/resources/ResMgr.h"
#include "framework/ui/MessageReceiver.h"
#include "framework/ui/UIComponent.h"
#include "game/common/TipPara.h"
#include "game/common/UiPost.h"
#include "game/core/ProfileMgr.h"
#include "game/events/Event.h"
#include "game/events/EventItemLogic.h"
#include "game/events/EventLibraryPick.h"
#include "game/events/EventRuntime.h"
#include "game/events/nodegraph/Guid.h"
#include "game/missions/GuidePanel.h"
#include "game/player/PlayerLogic.h"

namespace Halvoran {
namespace {

namespace HotFix = Corvane::Framework::Runtime::HotFix;
using NodeEditor::Event;
using NodeEditor::EventLibrary;
using NodeEditor::EventLibraryPick;

// While an event shows, a countdown that runs out is set to these values instead of starting a
// second event.
constexpr float kNormalCdWhileShowing = 50;
constexpr float kFavorabilityCdWhileShowing = 70;
constexpr int kNormalCdMin = 50;
constexpr int kNormalCdMax = 99;
constexpr float kNormalChance = 0.8f;

// The library of that key, copied: the database may be replaced while a start waits.
bool FindLibrary(const std::string& key, EventLibrary& out) {
    // On failure out is left untouched, so callers must test the result before using it.
    if (!ResMgr::HasInstance() || !ResMgr::Instance()->EventDatabase()) return false;
    const auto& values = ResMgr::Instance()->EventDatabase()->Values;
    auto it = values.find(key);
    if (it == values.end()) return false;
    out = it->second;
    return true;
}

// Gives callers a list to refer to while there is no player. It is one shared list, emptied on
// each call, so whatever was added to it is lost by the next one.
std::vector<NodeEditor::EventNodeId>& NoUntil() {
    static std::vector<NodeEditor::EventNodeId> none;
    none.clear();
    return none;
}

std::vector<NodeEditor::AfterEventNodeId>& NoAfter() {
    static std::vector<NodeEditor::AfterEventNodeId> none;
    none.clear();
    return none;
}

}  // namespace

std::vector<NodeEditor::EventNodeId>& RandEventMgr::UntilNodeIds() {
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    return player ? player->UntilNodeIds() : NoUntil();
}

std::vector<NodeEditor::AfterEventNodeId>& RandEventMgr::AfterNodeIds() {
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    return player ? player->AfterNodeIds() : NoAfter();
}

// Going below 1 starts an event on the spot: 1.5 lowered to 0.5 fires. OccurNormalEvent then
// writes the field directly and does not come back through this setter.
void RandEventMgr::SetNormalCd(float value) {
    normalCd = value;
    if (value < 1) OccurNormalEvent();
}

void RandEventMgr::Init() {
    hasOccurEvent = false;
    dontTriggerEvent = false;
    // Rebinds to the current player, so a repeated Init moves the listeners along, while the UI
    // receiver below is registered once.
    Subscribe(PlayerLogic::Current());
    normalCd = kNormalCdAtStart;
    favorabilityCd = kFavorabilityCdAtStart;
    // Each pair holds the full length and the remaining count. Starting with 0 remaining, both
    // kinds may trigger at once.
    triggerCd = {{EventType::BuyTrigger, {10, 0}}, {EventType::Favorability, {15, 0}}};
    if (!receiverRegistered && HotFix::CoreHotFix::UI) {
        HotFix::CoreHotFix::UI->RegisterUIMessageReceiver(
            "RandEventMgrRefreshTriggerCd",
            HotFix::UI::MessageReceiver::Of(this, &RandEventMgr::RefreshTriggerCd));
        receiverRegistered = true;
    }
}

void RandEventMgr::Subscribe(const std::shared_ptr<PlayerLogic>& player) {
    // Dropping first keeps a second call from leaving two sets of listeners, which would run each
    // event and pass twice.
    DropSubscriptions();
    if (!player) return;
    // The listeners hold neither the manager nor the player alive, and do nothing once their
    // target has gone.
    engine::Ref<RandEventMgr> self(this);
    std::weak_ptr<PlayerLogic> weak = player;
    advanceListener = player->OnAdvance.AddListener([self, weak] {
        RandEventMgr* mgr = self.Get();
        auto p = weak.lock();
        if (!mgr || !p) return;
        mgr->OccurEvent(std::string(kLevelKey) + std::to_string(p->CloudLv())).Forget();
    });
    totalLifeListener = player->OnTotalLifeTime.AddListener([self](double) {
        RandEventMgr* mgr = self.Get();
        if (!mgr) return;
        // Counted before the check, so a change that arrives during a walk is picked up by the
        // running loop instead of being lost.
        ++mgr->passesAsked;
        if (!mgr->walking) mgr->RunPendingPasses().Forget();
    });
    subscribed = player;
}

void RandEventMgr::DropSubscriptions() {
    // If the old player is already gone, its listener lists went with it and there is nothing to
    // remove from.
    if (auto old = subscribed.lock()) {
        old->OnAdvance.RemoveListener(advanceListener);
        old->OnTotalLifeTime.RemoveListener(totalLifeListener);
    }
    subscribed.reset();
    advanceListener = totalLifeListener = 0;
}

void RandEventMgr::OnDestroy() {
    DropSubscriptions();
    if (receiverRegistered && HotFix::CoreHotFix::UI)
        HotFix::CoreHotFix::UI->RemoveUIMessageReceiver(
            "RandEventMgrRefreshTriggerCd",
            HotFix::UI::MessageReceiver::Of(this, &RandEventMgr::RefreshTriggerCd));
    MonoSingleton<RandEventMgr>::OnDestroy();
}

void RandEventMgr::RefreshEventTime() {
    // Through the setter, which starts the normal event when the count runs out.
    SetNormalCd(normalCd - 1);
    favorabilityCd -= 1;
    // Favour events fire once their countdown has run out, as normal events do.
    if (favorabilityCd < 1) OccurFavorability();
}

void RandEventMgr::OccurNormalEvent() {
    if (hasOccurEvent) {
        normalCd = kNormalCdWhileShowing;
        return;
    }
    // A draw of 0.5 picks "Normal" and one of 0.85 picks "NormalFriends".
    const bool normal = engine::Random::Range(0.0f, 1.0f) < kNormalChance;
    OccurEvent(normal ? "Normal" : "NormalFriends").Forget();
    // The upper bound of a whole-number draw is excluded, hence the + 1 to make 99 possible. The
    // countdown restarts even if OccurEvent turned the start down.
    normalCd = static_cast<float>(engine::Random::Range(kNormalCdMin, kNormalCdMax + 1));
}

void RandEventMgr::OccurFavorability() {
    if (hasOccurEvent) {
        favorabilityCd = kFavorabilityCdWhileShowing;
        return;
    }
    OccurEvent("Favorability").Forget();
    favorabilityCd = kFavorabilityCdAtStart;
}

// True means the event may go on. Without a guide that is immediate; otherwise it polls once per
// frame and gives false if the player was replaced meanwhile, since the event belonged to the
// earlier one.
engine::Task<bool> RandEventMgr::HoldForGuide() {
    if (!GuidePanel::Shows()) co_return true;
    // Held weakly, so that waiting does not keep a finished life in memory.
    std::weak_ptr<PlayerLogic> owner = PlayerLogic::Current();
    engine::Log::Debug("RandEventMgr: an event waits for the guide to close");
    // And then while events stay blocked: a guide may close into a form that blocks them (a fight).
    auto waits = [] { return GuidePanel::Shows() || (HasInstance() && Instance()->DontTriggerEvent()); };
    while (waits()) {
        if (owner.lock() != PlayerLogic::Current()) co_return false;
        co_await engine::NextFrame();
    }
    const std::shared_ptr<PlayerLogic> player = owner.lock();
    // The state is read again because it may have changed during the wait.
    const bool wanted = player && player == PlayerLogic::Current() && player->IsLifeDone();
    co_return wanted;
}

// A start that is turned down is dropped, not queued. The type is taken by value because the task
// still needs it after its waits, when the caller's string may be gone.
engine::Task<> RandEventMgr::OccurEvent(std::string type) {
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    // A guide pauses time, which would drop the event: it waits for the guide instead.
    const bool blocked = dontTriggerEvent && !GuidePanel::Shows();
    if (!player || !player->IsLifeDone() || blocked || hasOccurEvent) co_return;
    // Claimed before the first wait, so a second start in the meantime finds it taken.
    hasOccurEvent = true;
    engine::Ref<RandEventMgr> self(this);
    auto hold = HoldForGuide();
    const bool wanted = co_await hold;
    RandEventMgr* mgr = self.Get();
    if (!mgr) co_return;
    if (!wanted) {
        // The slot was taken above, so leaving without a run has to give it back or later events
        // would be refused.
        mgr->hasOccurEvent = false;
        co_return;
    }
    // Only the "Normal" library keeps a record of the events already seen.
    auto start = mgr->StartFromLibrary(type, type == "Normal");
    const bool started = co_await start;
    // A start counts even if the run ended in an exception, so the buying cool-down restarts then
    // as well.
    if (mgr = self.Get(); mgr && started) mgr->ResetTriggerCd(EventType::BuyTrigger);
}

engine::Task<> RandEventMgr::OccurGiveEquipEvent() {
    // A copy, not a reference: the player is used again after the waits, and the flag must land on
    // the one the event began for.
    const std::shared_ptr<PlayerLogic> player = PlayerLogic::Current();
    if (!player || !player->IsLifeDone() || hasOccurEvent) co_return;
    EventLibrary library;
    // Looked up ahead of StartFromLibrary to log a missing library and leave before the slot is
    // taken.
    if (!FindLibrary(kEquipKey, library)) {
        engine::Log::Error("RandEventMgr: no event library \"Equip\" for the first roam's equipment");
        co_return;
    }
    hasOccurEvent = true;
    engine::Ref<RandEventMgr> self(this);
    auto hold = HoldForGuide();
    const bool wanted = co_await hold;
    RandEventMgr* mgr = self.Get();
    if (!mgr) co_return;
    if (!wanted) {
        mgr->hasOccurEvent = false;
        co_return;
    }
    auto start = mgr->StartFromLibrary(kEquipKey, false);
    const bool started = co_await start;
    mgr = self.Get();
    if (!mgr || !started) co_return;
    mgr->ResetTriggerCd(EventType::BuyTrigger);
    // Set only after a start, so a failed one can be tried again.
    player->SetHasGotFreeEquip(true);
}

// Expects the caller to have taken the slot. A false result means nothing ran and the slot has
// been given back; true means the event was triggered, whether or not it ended in an error.
engine::Task<bool> RandEventMgr::StartFromLibrary(std::string key, bool recordSeen) {
    engine::Ref<RandEventMgr> self(this);
    std::weak_ptr<PlayerLogic> owner = PlayerLogic::Current();
    EventLibrary library;
    if (!FindLibrary(key, library) || library.EventNodeViewAssets.empty()) {
        hasOccurEvent = false;
        co_return false;
    }
    auto pick = EventLibraryPick::RandomEvent(library);
    EventLibraryPick::Picked picked = co_await pick;
    // The picked asset stays loaded until the run is over, so both ways out after the pick must
    // call this.
    auto release = [&picked] {
        if (picked.handle.IsValid()) picked.handle.Release();
    };
    RandEventMgr* mgr = self.Get();
    std::shared_ptr<NodeEditor::EventNodeViewAsset> asset = picked.handle.Result();
    std::shared_ptr<Event> event;
    // An exception leaves the event null, and the check below then handles it like an asset that
    // did not load.
    try {
        if (asset) event = Event::Create(asset);
    } catch (const std::exception& e) {
        engine::Log::Error("RandEventMgr: the event " + picked.guid + " of \"" + key +
                           "\" cannot start: " + e.what());
    }
    if (!mgr || !event || !event->IsValid()) {
        release();
        if (mgr) mgr->hasOccurEvent = false;
        co_return false;
    }
    std::shared_ptr<PlayerLogic> player = owner.lock();
    // Recorded and saved before the run, so an event that breaks off still counts as seen.
    if (recordSeen && player) {
        player->OccuredNormalEventId().push_back(picked.guid);
        ProfileMgr::Instance()->Save();
    }
    try {
        auto run = event->Trigger();
        co_await run;
    } catch (const std::exception& e) {
        Event::LogEnded("RandEventMgr: the event " + picked.guid + " of \"" + key + "\"", e);
        if (RandEventMgr* m = self.Get()) m->hasOccurEvent = false;
    }
    mgr = self.Get();
    // Pending nodes go to the player the event started with, not to a successor. The expired test
    // matters when there is no player at all, as two null pointers would compare equal.
    if (mgr && !owner.expired() && owner.lock() == PlayerLogic::Current()) mgr->AddPendingEventNode(*event);
    release();
    co_return true;
}

// Runs an event that was built elsewhere, so there is no library to search, no asset to release
// and no record of it as seen. Its entry check must pass before the slot is taken.
engine::Task<> RandEventMgr::OccurEventByEvent(std::shared_ptr<Event> e) {
    if (!e || !e->IsValid() || !e->CheckEntry()) co_return;
    hasOccurEvent = true;
    engine::Ref<RandEventMgr> self(this);
    std::weak_ptr<PlayerLogic> owner = PlayerLogic::Current();
    auto hold = HoldForGuide();
    if (!co_await hold) {
        if (RandEventMgr* m = self.Get()) m->hasOccurEvent = false;
        co_return;
    }
    try {
        auto run = e->Trigger();
        co_await run;
    } catch (const std::exception& error) {
        Event::LogEnded("RandEventMgr: a built event", error);
        if (RandEventMgr* m = self.Get()) m->hasOccurEvent = false;
    }
    RandEventMgr* mgr = self.Get();
    // Reached after an error too: nodes the event had already left pending are kept.
    if (mgr && owner.lock() == PlayerLogic::Current()) mgr->AddPendingEventNode(*e);
}

void RandEventMgr::ShowEvent(std::shared_ptr<EventItemLogic> logic) {
    if (!logic) return;
    hasOccurEvent = true;
    engine::Ref<RandEventMgr> self(this);
    TipPara para;
    // The description is read before the logic is moved into the tip, so SetEventLogic has to stay
    // last in the chain.
    para.SetTipType(TipType::Choose)
        .SetInfo(logic->Description())
        .SetFinishAction([self] {
            // The slot stays taken for as long as the tip is open, and the tip's finish action
            // frees it.
            if (RandEventMgr* mgr = self.Get()) mgr->hasOccurEvent = false;
        })
        .SetEventLogic(std::move(logic));
    Post("TipPanelShowTip", std::any(para));
}

void RandEventMgr::AddNoShowType(EventType type) {
    // Each type is kept at most once, so the single erase in RemoveNoShowType is enough.
    if (std::find(dontShowEventType.begin(), dontShowEventType.end(), type) == dontShowEventType.end())
        dontShowEventType.push_back(type);
}

void RandEventMgr::RemoveNoShowType(EventType type) {
    auto it = std::find(dontShowEventType.begin(), dontShowEventType.end(), type);
    if (it != dontShowEventType.end()) dontShowEventType.erase(it);
}

void RandEventMgr::AddPendingEventNode(Event& e) {
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    // With no player there is nowhere to keep the nodes, and they are dropped.
    if (!player) return;
    auto& until = player->UntilNodeIds();
    until.insert(until.end(), e.UntilNodeIds().begin(), e.UntilNodeIds().end());
    auto& after = player->AfterNodeIds();
    after.insert(after.end(), e.AfterNodeIds().begin(), e.AfterNodeIds().end());
}

// The one loop that walks the pending nodes. If three life time changes arrive while an event
// shows, three passes follow one after another, so the yearly counts in CheckAfterEvent do not
// fall behind.
engine::Task<> RandEventMgr::RunPendingPasses() {
    walking = true;
    engine::Ref<RandEventMgr> self(this);
    while (true) {
        RandEventMgr* mgr = self.Get();
        if (!mgr || mgr->passesAsked <= 0) break;
        // Taken off before the pass runs, so a failing pass is not repeated forever.
        --mgr->passesAsked;
        // An exception ends this pass only, and the loop goes on to the next one. If the first
        // walk throws, the second is skipped for that pass.
        try {
            auto until = mgr->CheckUntilEvent();
            co_await until;
            mgr = self.Get();
            if (!mgr) co_return;
            auto after = mgr->CheckAfterEvent();
            co_await after;
        } catch (const std::exception& e) {
            engine::Log::Error(std::string("RandEventMgr: a pass over the pending nodes failed: ") +
                               e.what());
        }
    }
    if (RandEventMgr* mgr = self.Get()) mgr->walking = false;
}

engine::Task<> RandEventMgr::CheckUntilEvent() {
    // The copy keeps the player alive, and with it the list that is referred to across the waits.
    std::shared_ptr<PlayerLogic> player = PlayerLogic::Current();
    if (!player) co_return;
    engine::Ref<RandEventMgr> self(this);
    auto& list = player->UntilNodeIds();
    // Walks backwards, so nodes appended meanwhile are left for the next pass. With [a, b, c] and
    // b firing, the list becomes [a, c], then perhaps [a, c, d], and the walk goes on at a.
    for (std::size_t i = list.size(); i-- > 0;) {
        // The list may have shrunk during a wait, which would leave this index past its end.
        if (i >= list.size()) continue;
        // Out of the list while it may show, so that what the walk adds or fires meanwhile cannot shift it.
        NodeEditor::EventNodeId entry = list[i];
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
        RandEventMgr* mgr = self.Get();
        if (!mgr) co_return;
        auto check = mgr->CheckEventNode(entry);
        const bool fired = co_await check;
        // A node that did not fire returns to its old place, or to the end if the list has become
        // shorter.
        if (!fired) list.insert(list.begin() + static_cast<std::ptrdiff_t>(std::min(i, list.size())), entry);
    }
}

engine::Task<> RandEventMgr::CheckAfterEvent() {
    std::shared_ptr<PlayerLogic> player = PlayerLogic::Current();
    if (!player) co_return;
    engine::Ref<RandEventMgr> self(this);
    auto& list = player->AfterNodeIds();
    for (std::size_t i = list.size(); i-- > 0;) {
        if (i >= list.size()) continue;
        // One pass counts as one year. With RequireYear 3 and Year 0, the first two passes skip
        // the node and the third tries it.
        list[i].Year += 1;
        if (list[i].RequireYear > list[i].Year) continue;
        // Copied after the count went up, so a node that is put back keeps its years and is tried
        // again on each later pass.
        NodeEditor::AfterEventNodeId entry = list[i];
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
        RandEventMgr* mgr = self.Get();
        if (!mgr) co_return;
        auto check = mgr->CheckEventNode(entry);
        const bool fired = co_await check;
        if (!fired) list.insert(list.begin() + static_cast<std::ptrdiff_t>(std::min(i, list.size())), entry);
    }
}

// Finds the graph by its view id in the libraries, then the node inside it, and runs the event
// from that node if its conditions hold. True takes the node off the pending list for good; false
// makes the caller put it back.
engine::Task<bool> RandEventMgr::CheckEventNode(NodeEditor::EventNodeId eventNodeId) {
    if (!ResMgr::HasInstance() || !ResMgr::Instance()->EventDatabase()) co_return false;
    // A copy: the database may be replaced while a graph loads or shows.
    auto database = ResMgr::Instance()->EventDatabase();
    engine::Ref<RandEventMgr> self(this);
    // Library rows may name a graph by its bare 32 digits while the pending id holds the hyphenated form.
    using Corvane::NodeEditor::Runtime::Guid;
    const std::string viewId = Guid::Normalized(eventNodeId.ViewId);
    const std::string nodeId = Guid::Normalized(eventNodeId.NodeId);
    for (auto& [key, library] : database->Values) {
        for (auto& entry : library.EventNodeViewAssets) {
            if (!entry || Guid::Normalized(entry->Guid) != viewId) continue;
            auto handle = NodeEditor::EventRuntime::LoadShared(entry->Asset);
            co_await handle;
            std::shared_ptr<NodeEditor::EventNodeViewAsset> asset = handle.Result();
            std::shared_ptr<Event> fired;
            std::shared_ptr<NodeEditor::EventNode> node;
            try {
                if (asset)
                    for (auto& candidate : asset->SmartView()->TotalNodeBases()) {
                        auto eventNode = std::dynamic_pointer_cast<NodeEditor::EventNode>(candidate);
                        if (!eventNode || eventNode->GetGuid().ToString() != nodeId) continue;
                        // The conditions are tested against the graph's own variables, and the
                        // event is built only once they hold.
                        if (!NodeEditor::ConditionBase::CheckCondition(
                                eventNode->m_Conditions,
                                &asset->SmartView()->GetVariableView()->VariableBases()))
                            continue;
                        fired = Event::Create(asset);
                        node = eventNode;
                        break;
                    }
                if (fired) {
                    auto hold = HoldForGuide();
                    if (co_await hold) {
                        // Starts at the pending node rather than at the graph's entry.
                        auto run = fired->Trigger(node);
                        co_await run;
                    } else {
                        // The life it was pending for has gone meanwhile, and the node with it.
                        fired.reset();
                    }
                }
            } catch (const std::exception& e) {
                Event::LogEnded("RandEventMgr: the pending node " + eventNodeId.NodeId + " of graph " +
                                    eventNodeId.ViewId,
                                e);
                // It fired: an error does not make it pending again.
            }
            // Adds the nodes this run left pending in turn, so a chain of events can go on over
            // several passes.
            if (fired)
                if (RandEventMgr* mgr = self.Get()) mgr->AddPendingEventNode(*fired);
            // Released only now, because the asset's nodes are in use until the run has ended.
            if (handle.IsValid()) handle.Release();
            if (fired) co_return true;
        }
    }
    co_return false;
}

bool RandEventMgr::JudgeCanTriggerByType(EventType type) const {
    auto it = triggerCd.find(type);
    // A type without an entry has no cool-down and may trigger at any time.
    return it == triggerCd.end() || it->second[1] < 1;
}

void RandEventMgr::ResetTriggerCd(EventType type) {
    auto it = triggerCd.find(type);
    // Puts the remaining count back to the full length, 10 for buying and 15 for favour; types
    // without an entry are ignored.
    if (it != triggerCd.end()) it->second[1] = it->second[0];
}

// Called by the UI message registered in Init. Each message takes one off, so a buying cool-down
// just restarted at 10 is over after ten messages.
void RandEventMgr::RefreshTriggerCd() {
    for (auto& [type, cd] : triggerCd)
        if (cd[1] > 0) --cd[1];
}

}  // namespace Halvoran
