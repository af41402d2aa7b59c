/*
 * Drives game time with two endless routines, one waiting a game year and one a short tick, both
 * scaled by the play speed. After each wait GateHolds decides whether the tick counts; if so, the
 * year routine calls PassYear and the other advances the player's timers.
 */
#include "game/core/YearClock.h"

#include <any>
#include <memory>

#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/ui/UIComponent.h"
#include "framework/utilities/CoroutineManager.h"
#include "game/battle/BattleMgr.h"
#include "game/core/GameMgr.h"
#include "game/core/GameMgrHooks.h"
#include "game/core/PlayedTime.h"
#include "game/events/RandEventMgr.h"
#include "game/player/PlayerLogic.h"

namespace Halvoran {

namespace {

constexpr float kSecondsPerYear = 2;
// Both the wait and the amount of time handed to the player: at speed 2 the wait takes half a real
// second but still counts as 1.
constexpr float kSecondsPerShortTick = 1;

}  // namespace

void YearClock::Start() {
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player) return;
    CoroutineManager::Run(kGroup, AutoChangeAttr(player));
    CoroutineManager::Run(kGroup, AutoChangeTime(player));
}

bool YearClock::GateHolds(const PlayerLogic& remembered) {
    // Comes first so that GameMgr::Instance() below is asked only once the game is set up.
    if (GameMgr::IsLoaded || !GameMgr::Inited) return false;
    if (!remembered.IsLifeDone()) return false;
    if (BattleMgr::InBattleNow()) return false;
    return GameMgr::Instance()->GetTimeState() != TimeState::Pause;
}

void YearClock::PassYear(PlayerLogic& remembered) {
    if (remembered.SpeedUpLeftTime() > 0) remembered.SetSpeedUpLeftTime(remembered.SpeedUpLeftTime() - 1);
    // The yearly update goes to the player GameMgr holds now and is skipped if there is none,
    // while the speed-up time above is taken from the remembered one.
    if (const std::shared_ptr<PlayerLogic>& player = GameMgr::Instance()->Player())
        player->RefreshAttrByYear(1, false);
    namespace HotFix = Corvane::Framework::Runtime::HotFix;
    if (HotFix::CoreHotFix::UI)
        HotFix::CoreHotFix::UI->SendUIMessage("RandEventMgrRefreshTriggerCd", std::any());
    RandEventMgr::Instance()->RefreshEventTime();
}

// The shared pointer is held by value in the routine, so the player lives at least as long as the
// loop, which has no exit of its own.
engine::Routine YearClock::AutoChangeAttr(std::shared_ptr<PlayerLogic> remembered) {
    while (true) {
        co_yield WaitPlayed(kSecondsPerYear);
        if (GateHolds(*remembered)) PassYear(*remembered);
    }
}

engine::Routine YearClock::AutoChangeTime(std::shared_ptr<PlayerLogic> remembered) {
    while (true) {
        co_yield WaitPlayed(kSecondsPerShortTick);
        if (GateHolds(*remembered)) remembered->RefreshPlayerTime(kSecondsPerShortTick, false);
    }
}

}  // namespace Halvoran
