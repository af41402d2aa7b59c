/*
 * Draws one entry from a library, loads its graph and tests the entry conditions. There is a
 * single draw: when the conditions fail, the result is empty and no other candidate is tried.
 */
#include "game/events/EventLibraryPick.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"
#include "engine/io/Random.h"
#include "game/events/ConditionBase.h"
#include "game/events/EventNodeViewAsset.h"
#include "game/events/EventRuntime.h"
#include "game/events/RandEventMgr.h"
#include "game/player/PlayerLogic.h"

namespace Halvoran::NodeEditor {

bool EventLibraryPick::IsPlayerLvTrigger(const std::string& name) {
    const std::string prefix = RandEventMgr::kLevelKey;
    // Exactly one digit may follow the prefix: "_8" passes, while "_9" and "_10" do not.
    return name.size() == prefix.size() + 1 && name.compare(0, prefix.size(), prefix) == 0 &&
           name.back() >= '0' && name.back() <= '8';
}

// The library is taken by value so that it lives in the coroutine frame across the await.
engine::Task<EventLibraryPick::Picked> EventLibraryPick::RandomEvent(EventLibrary library) {
    std::vector<std::shared_ptr<EventNodeViewData>> candidates;
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    for (auto& entry : library.EventNodeViewAssets) {
        if (!entry) continue;
        if (library.Name == "Normal" && player) {
            const auto& seen = player->OccuredNormalEventId();
            if (std::find(seen.begin(), seen.end(), entry->Guid) != seen.end()) continue;
        }
        candidates.push_back(entry);
    }
    // Also keeps the draw below from running on an empty list.
    if (candidates.empty()) co_return Picked{};
    int at = engine::Random::Range(0, static_cast<int>(candidates.size()));
    // Level 1 takes candidate 0. With three candidates, level 5 gives position 4, which is out of
    // range, so the random index stays. Positions are counted after null entries are dropped.
    if (IsPlayerLvTrigger(library.Name) && player) {
        const int position = player->HighLv() - 1;
        if (position >= 0 && position < static_cast<int>(candidates.size())) at = position;
    }
    std::shared_ptr<EventNodeViewData> entry = candidates[static_cast<std::size_t>(at)];
    Picked picked{EventRuntime::LoadShared(entry->Asset), entry->Guid};
    co_await picked.handle;
    std::shared_ptr<EventNodeViewAsset> asset = picked.handle.Result();
    bool holds = false;
    if (asset) {
        try {
            const auto& entryNode = asset->SmartView()->GetEntryEventNode();
            // A graph without an entry node has no conditions to fail.
            holds = !entryNode ||
                    ConditionBase::CheckCondition(entryNode->m_Conditions,
                                                  &asset->SmartView()->GetVariableView()->VariableBases());
        } catch (const std::exception& e) {
            engine::Log::Error("EventLibraryPick: the entry of " + entry->Guid + " in \"" + library.Name +
                               "\" cannot be checked: " + e.what());
        }
    }
    // The loaded asset passes to the caller here; on the other path it must be released, since the
    // caller gets an empty result.
    if (holds) co_return picked;
    if (picked.handle.IsValid()) picked.handle.Release();
    co_return Picked{};
}

}  // namespace Halvoran::NodeEditor
