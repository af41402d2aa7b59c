#pragma once
// Picks one graph of a named event library for a new run: never a normal event the player has seen, the
// level's own entry for a level library, and only a graph whose entry conditions hold.
#include <string>

#include "engine/tasks/Task.h"
#include "framework/resources/EventLibrary.h"
#include "framework/resources/IEventRuntime.h"

namespace Halvoran::NodeEditor {

class EventLibraryPick {
public:
    struct Picked {
        // Owned by the caller, who releases it when done; invalid when nothing was picked.
        IEventRuntime::AssetHandle handle;
        // The library entry's GUID.
        std::string guid;
    };

    static engine::Task<Picked> RandomEvent(EventLibrary library);
    // One of the nine level keys "PlayerLvTrigger\Cloud_0" .. "_8".
    static bool IsPlayerLvTrigger(const std::string& name);
};

}  // namespace Halvoran::NodeEditor
