// The player's samsara record: made in the first life, refreshed at every start, counted down yearly.
#include <any>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/ui/UIComponent.h"
#include "game/cultivation/SamsaraLogic.h"
#include "game/player/PlayerLogic.h"

namespace Halvoran {

namespace HotFix = Corvane::Framework::Runtime::HotFix;

void PlayerLogic::SetIsInSamsara(bool v) {
    isInSamsara = v;
    engine::Log::Debug(std::string("IsInSamsara is :") + (v ? "True" : "False"));
}

void PlayerLogic::InitSamsara() {
    if (!isSamsaraInited) {
        SetIsInSamsara(false);
        isSamsaraInited = true;
        samsaraLogic = std::make_shared<Halvoran::SamsaraLogic>();
        samsaraLogic->Init();
    } else if (!samsaraLogic) {
        // A save that lost its record gets a new one rather than a life without it.
        engine::Log::Error("InitSamsara: the saved life has no samsara record; a new one is made");
        samsaraLogic = std::make_shared<Halvoran::SamsaraLogic>();
        samsaraLogic->Init();
    } else {
        samsaraLogic->InitMission();
    }
    AddSamsara();
}

void PlayerLogic::RefreshSamsaraTime(float years) {
    if (samsaraLogic && samsaraLogic->CurSamsaraTime() > 0)
        samsaraLogic->SetCurSamsaraTime(samsaraLogic->CurSamsaraTime() - years);
    if (HotFix::CoreHotFix::UI)
        HotFix::CoreHotFix::UI->SendUIMessage("ItemInfoRefreshSamsaraTime", std::any());
}

}  // namespace Halvoran
