/*
 * Gathers the registration of the main interface's forms in one call, so that start-up code needs
 * no list of them. The forms are only made known here, not opened. The settings actions are
 * installed last, after the form types.
 */
#include "framework/ui/UIFormType.h"
#include "framework/ui/game/WideScreenMask.h"
#include "game/Features.h"
#include "game/mainui/BeginPage.h"
#include "game/mainui/BeginWnd.h"
#include "game/mainui/ChangePanel.h"
#include "game/mainui/ChooseSavePanel.h"
#include "game/mainui/ConfirmPanel.h"
#include "game/mainui/DialogPanel.h"
#include "game/mainui/DynamicWnd.h"
#include "game/mainui/EffectWnd.h"
#include "game/mainui/IOSMask.h"
#include "game/mainui/Loading.h"
#include "game/mainui/MainWnd.h"
#include "game/mainui/OfflinePanel.h"
#include "game/mainui/PlayerStatusWnd.h"
#include "game/mainui/SettingActions.h"
#include "game/mainui/TipPanel.h"

namespace Halvoran {

void Features::RegisterMainUi() {
    TipPanel::RegisterType();
    ConfirmPanel::RegisterType();
    BeginWnd::RegisterType();
    BeginPage::RegisterType();
    // Also registers the AutoLoadingText template.
    Loading::RegisterType();
    IOSMask::RegisterType();
    // WideScreenMask is registered directly with UIFormType, the same call that forms such as
    // Loading and IOSMask make inside their own RegisterType.
    Corvane::Framework::Runtime::HotFix::UI::UIFormType::Register<WideScreenMask>();
    ChooseSavePanel::RegisterType();
    ChangePanel::RegisterType();
    DynamicWnd::RegisterType();
    EffectWnd::RegisterType();
    MainWnd::RegisterType();
    OfflinePanel::RegisterType();
    PlayerStatusWnd::RegisterType();
    DialogPanel::RegisterType();
    SettingActions::Install();
}

}  // namespace Halvoran
