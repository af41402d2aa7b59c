/*
 * Connects the battle code to the rest of the program: it installs the context for event queries,
 * gives the audio controller two questions to ask about the battle, and registers the battle's
 * forms and panels.
 */
#include "framework/audio/AudioController.h"
#include "game/Features.h"
#include "game/battle/ApoBattleEndTip.h"
#include "game/battle/ApoBattleWnd.h"
#include "game/battle/ApoItemPanel.h"
#include "game/battle/BattleEndTip.h"
#include "game/battle/BattleEventQueryContext.h"
#include "game/battle/BattleMgr.h"
#include "game/battle/BattleWnd.h"
#include "game/battle/MonsterFightPanel.h"

namespace Halvoran {

void Features::RegisterBattle() {
    BattleEventQueryContext::Install();
    // The music follows the battle.
    AudioController::InFightHook = [] {
        // HasInstance is asked first, so a music check without a battle manager answers false
        // without calling Instance.
        return BattleMgr::HasInstance() && BattleMgr::Instance()->IsInFight();
    };
    AudioController::InBattleHook = [] { return BattleMgr::InBattleNow(); };
    BattleEndTip::RegisterType();
    BattleWnd::RegisterType();
    ApoBattleWnd::RegisterType();
    ApoItemPanel::RegisterType();
    ApoItemInfo::RegisterType();
    ApoBattleEndTip::RegisterType();
    MonsterFightPanel::RegisterType();
}

}  // namespace Halvoran
