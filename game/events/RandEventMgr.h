#pragma once
// The random-event manager: decides whether and when an event graph starts. Forms that must not be
// interrupted by an event raise its block while they are open.
#include "framework/core/MonoSingleton.h"

namespace Halvoran {

class RandEventMgr : public MonoSingleton<RandEventMgr> {
public:
    // While set no random event starts.
    bool DontTriggerEvent() const { return dontTriggerEvent; }
    void SetDontTriggerEvent(bool value) { dontTriggerEvent = value; }

private:
    bool dontTriggerEvent = false;
};

}  // namespace Halvoran
