#include "game/mainui/SettingActions.h"

#include <any>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/ui/UIComponent.h"
#include "framework/ui/setting/SettingHooks.h"
#include "game/common/GameText.h"
#include "game/common/TipPara.h"
#include "game/core/GeneralInfoLogic.h"
#include "game/core/ProfileMgr.h"
#include "game/mainui/BeginPage.h"
#include "game/mainui/Loading.h"
#include "game/platform/CorvaneMarketsManager.h"
#include "game/player/PlayerLogic.h"

namespace Halvoran {
namespace {

// Desktop has no store kit, so no feedback page to open.
constexpr const char* kNoFeedbackKey = "[SettingActions.6f1d2c9a8b7e4f3a5d0c1b2e9a8f7d64]";

using Corvane::Framework::Runtime::HotFix::CoreHotFix;
using Corvane::Framework::Runtime::HotFix::UI::OpenMode;

void ShowTip(const std::string& key) {
    if (!CoreHotFix::UI) return;
    TipPara tip;
    // Settings belong to the account, not to the life: they stay out of its notes.
    tip.SetInfo(GameText::GS(key)).SetNeedNote(false);
    CoreHotFix::UI->SendUIMessage("TipPanelShowTip", std::any(tip));
}

// The life goes back to the title page; there the chosen slot is forgotten and the slots are read again,
// so the chooser shows what was just saved.
void ReturnToTitle(bool isSwitchLanguage) {
    engine::Log::Debug("Setting: no advertising offer count-downs yet to reset");
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player) {
        engine::Log::Error("Setting: there is no current life to leave for the title page");
        return;
    }
    player->ChangeToBegin([isSwitchLanguage] {
        ProfileMgr* profiles = ProfileMgr::Instance();
        profiles->SetPlayerSave(nullptr);
        profiles->LoadAllPlayerLogic();
        if (!CoreHotFix::UI) return;
        CoreHotFix::UI->Open<BeginPage>(OpenMode::Cover, std::any(isSwitchLanguage));
        // The title page keeps the loading flag set, so the loading screen would never close by itself and
        // would cover the page: the scenes are in, it goes now.
        CoreHotFix::UI->Close<Loading>();
    });
}

}  // namespace

void SettingActions::Install() {
    SettingHooks::SaveGame = [] { ProfileMgr::Instance()->Save(); };
    SettingHooks::ShowTip = ShowTip;
    SettingHooks::VuskUserId = [] { return GeneralInfoLogic::Instance()->VuskUserId(); };
    SettingHooks::OpenFeedBack = [] {
        CorvaneMarkets::Runtime::Market::CorvaneMarketsManager::Instance().OpenFeedBack();
        ShowTip(kNoFeedbackKey);
    };
    SettingHooks::ReturnToTitle = ReturnToTitle;
}

}  // namespace Halvoran
