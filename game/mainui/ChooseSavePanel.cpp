/*
 * Lets the player pick a save slot and start it. The chosen slot number lives in ProfileMgr, not
 * here: the arrows change it there, and RefreshChooseSave reads it back to redraw the tiles and
 * the summary. The offline line is filled in later by a coroutine that waits for network time,
 * with refreshRun_ deciding whether it may still write. Beginning commits the choice and hands the
 * actual start to the loading form as a callback. Mailing the saves is a separate path behind a
 * typed phrase.
 */
#include "game/mainui/ChooseSavePanel.h"

#include <exception>
#include <vector>

#include "config/model/ConfigDataMgr.h"
#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/tasks/NextFrame.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/core/time/NetworkTime.h"
#include "framework/resources/ResMgr.h"
#include "framework/ui/MessageReceiver.h"
#include "framework/ui/UIComponent.h"
#include "framework/ui/UIFormType.h"
#include "framework/ui/game/LiveForm.h"
#include "framework/utilities/RuntimeUtilities/Path.h"
#include "framework/utilities/RuntimeUtilities/Text.h"
#include "game/common/GameText.h"
#include "game/common/TipPara.h"
#include "game/common/UiPost.h"
#include "game/core/GameMgr.h"
#include "game/core/GameMgrHooks.h"
#include "game/core/GeneralInfoLogic.h"
#include "game/core/ProfileMgr.h"
#include "game/cultivation/SamsaraLogic.h"
#include "game/mainui/BeginPage.h"
#include "game/mainui/ConfirmInputPanel.h"
#include "game/mainui/ConfirmInputPara.h"
#include "game/mainui/HeadSlot.h"
#include "game/mainui/Loading.h"
#include "game/platform/ADMgr.h"
#include "game/platform/Mail.h"
#include "game/platform/SupportMailSettings.h"
#include "game/player/PlayerLogic.h"
#include "game/sect/SectLogic.h"

namespace Halvoran {
namespace {

using Corvane::Framework::Runtime::HotFix::CoreHotFix;
using Corvane::Framework::Runtime::HotFix::UI::MessageReceiver;
using Corvane::Framework::Runtime::HotFix::UI::OpenMode;
using Corvane::Framework::Runtime::HotFix::UI::UIFormType;
using CorvaneUtility::Runtime::RuntimeUtilities;

std::string GS(const char* key) {
    return GameText::GS(key);
}

std::string Fill(const char* key, const RuntimeUtilities::Text::Arg& arg) {
    return GameText::Format("ChooseSavePanel", key, {arg});
}

// A hook that is set replaces NetworkTime's answer entirely.
bool HasInternet() {
    return GameMgrHooks::hasInternet ? GameMgrHooks::hasInternet()
                                     : NetworkTime::GetInstance()->HasInternet();
}

}  // namespace

void ChooseSavePanel::RegisterType() {
    UIFormType::Register<ChooseSavePanel>();
    HeadSlot::RegisterTemplate();
}

// The paths must match the form's object tree: OnInit uses the tiles and buttons bound here
// without null checks.
void ChooseSavePanel::InstallField() {
    UIFormRoot::InstallField();
    BindWidget(m_ThirdSlotHeadSlot, "Rim/ThirdSlot");
    BindWidget(m_SecondSlotHeadSlot, "Rim/SecondSlot");
    BindWidget(m_FirstSlotHeadSlot, "Rim/FirstSlot");
    Bind(m_ContentRect, "Rim/ScrollView/Viewport/Content");
    Bind(m_RightButton, "Rim/Right");
    Bind(m_LeftButton, "Rim/Left");
    Bind(m_BeginButton, "Rim/Begin");
    Bind(m_NameText, "Rim/Name");
    Bind(m_SamsaraTimesText, "Rim/SamsaraTimes");
    Bind(m_CloudText, "Rim/Cloud");
    Bind(m_LvText, "Rim/Lv");
    Bind(m_SectText, "Rim/Sect");
    Bind(m_ExpText, "Rim/Exp");
    Bind(m_LeftTimeText, "Rim/LeftTime");
    Bind(m_RimGroup, "Rim");
    Bind(m_TitleImage, "Rim/Title");
    Bind(m_SpFuncButton, "Rim/SpFunc");
}

void ChooseSavePanel::OnInit(const std::any& userData) {
    UIFormRoot::OnInit(userData);
    PinSortingOrder(kSortingOrder);
    m_FirstSlotHeadSlot->Init(0);
    m_SecondSlotHeadSlot->Init(1);
    m_ThirdSlotHeadSlot->Init(2);
    m_BeginButton->onClick().AddListener([this] { OnBegin(); });
    m_SpFuncButton->onClick().AddListener([this] { CheckThenSendSave(); });
    m_LeftButton->onClick().AddListener([this] { ChangeSave(true); });
    m_RightButton->onClick().AddListener([this] { ChangeSave(false); });
    RegisterUIMessageReceiver("ChooseSavePanelRefreshChooseSave",
                              MessageReceiver::Of(this, &ChooseSavePanel::RefreshChooseSave));
    ResMgr::Instance()->SetLocalizedSprite(m_TitleImage, "BiaoTi_ChooseSave", true);
    // The flag is static, so ads are set up once per run of the app even if this form is created
    // again.
    if (!adInited) {
        ADMgr::Instance()->InitAds();
        adInited = true;
    }
}

void ChooseSavePanel::OnOpen(const std::any& userData) {
    UIFormRoot::OnOpen(userData);
    // The tiles get their lives before the refresh, which then redraws them for the chosen slot.
    SetPlayerSave();
    RefreshChooseSave();
    Post("BeginPageHideInfo", std::any());
}

void ChooseSavePanel::SetPlayerSave() {
    m_FirstSlotHeadSlot->SetCurPlayer(0);
    m_SecondSlotHeadSlot->SetCurPlayer(1);
    m_ThirdSlotHeadSlot->SetCurPlayer(2);
}

void ChooseSavePanel::RefreshChooseSave() {
    ProfileMgr* profiles = ProfileMgr::Instance();
    const int32_t n = profiles->CurSaveSymbol();
    for (HeadSlot* slot : {m_FirstSlotHeadSlot, m_SecondSlotHeadSlot, m_ThirdSlotHeadSlot})
        if (slot) slot->RefreshInfo(n);
    auto& saves = profiles->PlayerSaveDic();
    // Looked up with find so that an empty slot is not inserted: OnSendSaveText attaches one file
    // per entry of this map. A missing entry becomes null and shows the empty summary.
    auto it = saves.find(n);
    RefreshInfo(it == saves.end() ? nullptr : it->second);
}

// Shows one of three states: no life or a dead one leaves every line empty, a life in samsara
// shows name, count and cloud but empty progress, and any other life shows everything.
void ChooseSavePanel::RefreshInfo(const std::shared_ptr<PlayerLogic>& p) {
    // Raised ahead of the early returns so that a wait begun for the previous slot loses its right
    // to write. If slot A started its wait as run 1 and the player steps to an empty slot, the
    // count is 2 and run 1 leaves the line alone.
    ++refreshRun_;
    auto emptyProgress = [this] {
        SetText(m_LvText, GS(kEmptyLvKey));
        SetText(m_SectText, GS(kNoSectKey));
        SetText(m_ExpText, GS(kEmptyExpKey));
    };
    if (!p || p->IsDead()) {
        SetText(m_NameText, GS(kEmptyNameKey));
        SetText(m_SamsaraTimesText, GS(kEmptySamsaraKey));
        SetText(m_CloudText, GS(kEmptyCloudKey));
        emptyProgress();
        SetText(m_LeftTimeText, GS(kOfflineWaitKey));
        return;
    }
    SetText(m_NameText, p->Name());
    SetText(m_SamsaraTimesText,
            Fill(kSamsaraKey, p->SamsaraLogic() ? p->SamsaraLogic()->CurSamsaraCount() : 0));
    // Cloud levels count from 0 but are shown from 1: CloudLv 0 displays 1, while its name is
    // looked up with the raw 0.
    std::vector<RuntimeUtilities::Text::Arg> cloud{p->CloudLv() + 1,
                                                   ConfigDataMgr::GetCloudLvNameByLv(p->CloudLv())};
    SetText(m_CloudText, GameText::Format("ChooseSavePanel", kCloudKey, cloud));
    // A placeholder until RefreshLeftTime replaces it; for a life in samsara no wait is started
    // and it stays.
    SetText(m_LeftTimeText, GS(kOfflineWaitKey));
    if (p->IsInSamsara()) {
        emptyProgress();
        return;
    }
    SetText(m_LvText, Fill(kLvKey, ConfigDataMgr::GetPracticeLvNameByLv(p->HighLv(), p->CloudLv())));
    if (p->SectLogic())
        SetText(m_SectText, Fill(kSectKey, p->SectLogic()->Name()));
    else
        SetText(m_SectText, GS(kNoSectKey));
    SetText(m_ExpText, Fill(kExpKey, GameMgr::GetValueChineseString(p->Exp(), true, 2)));
    RefreshLeftTime(p).Forget();
}

// Holding p by shared pointer keeps the life valid across the frames waited, while the form is
// held only weakly so that the wait does not keep it alive.
engine::Task<> ChooseSavePanel::RefreshLeftTime(std::shared_ptr<PlayerLogic> p) {
    std::weak_ptr<UIBase> self = weak_from_this();
    const int run = refreshRun_;
    // A later refresh shows another slot: its own wait writes the line.
    auto shown = [self, run]() -> std::shared_ptr<ChooseSavePanel> {
        auto form = LiveForm<ChooseSavePanel>(self);
        return form && form->refreshRun_ == run ? form : nullptr;
    };
    // The caller forgets the task, so failures are logged here rather than left for someone to
    // await.
    try {
        bool fellBack = false;
        while (!HasInternet()) {
            // The flag limits the fallback figure to one write per wait instead of one each frame.
            if (!fellBack && NetworkTime::GetInstance()->GaveUp()) {
                // No server answered: network time runs on the device clock, which gives the figure. Only an
                // answered time is kept for the reward, and an answer later replaces the line.
                fellBack = true;
                if (auto form = shown())
                    form->SetText(form->m_LeftTimeText, Fill(kOfflineKey, p->GetOfflineTime(1)));
            }
            co_await engine::NextFrame();
            // Only the loss of the form ends the wait. A run replaced by a newer refresh goes on,
            // because its life must still receive its offline time below.
            auto form = LiveForm<ChooseSavePanel>(self);
            if (!form) co_return;
        }
        const float t = p->GetOfflineTime(1);
        // Done whether or not this run may still write the line: the life gets its figure even
        // when another slot is on screen.
        p->SetCanGetOfflineTime(t);
        if (auto form = shown()) form->SetText(form->m_LeftTimeText, Fill(kOfflineKey, t));
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("ChooseSavePanel: the offline time could not be shown: ") + e.what());
    }
}

// No range check is made here: stepping left from 0 passes -1 to SetCurSaveSymbol. The refresh
// then reads back whatever number was stored.
void ChooseSavePanel::ChangeSave(bool isLeft) {
    ProfileMgr* profiles = ProfileMgr::Instance();
    profiles->SetCurSaveSymbol(profiles->CurSaveSymbol() + (isLeft ? -1 : 1));
    RefreshChooseSave();
}

void ChooseSavePanel::OnBegin() {
    ProfileMgr::Instance()->ChooseCurSave();
    if (!CoreHotFix::UI) return;
    // Captures nothing, so it does not depend on this panel when the loading form runs it. The UI
    // is checked again because that happens later, and the panel and title page are closed only
    // after the game has been started.
    std::function<void()> start = [] {
        GameMgr::Instance()->StartGameAfterChooseSave();
        if (!CoreHotFix::UI) return;
        CoreHotFix::UI->Close<ChooseSavePanel>();
        CoreHotFix::UI->Close<BeginPage>();
    };
    CoreHotFix::UI->Open<Loading>(OpenMode::Cover, std::any(start));
}

void ChooseSavePanel::CheckThenSendSave() {
    if (!CoreHotFix::UI) return;
    // The dialog's callback can fire after this form is gone, so it looks the form up instead of
    // capturing this.
    std::weak_ptr<UIBase> self = weak_from_this();
    ConfirmInputPara para;
    para.SetType(ConfirmInputType::Str)
        .SetInfo(GS(kSendPromptKey))
        .SetStrAction([self](const std::string& text) {
            if (auto form = LiveForm<ChooseSavePanel>(self)) form->OnSendSaveText(text);
        });
    CoreHotFix::UI->Open<ConfirmInputPanel>(OpenMode::Cover, std::any(para));
}

void ChooseSavePanel::OnSendSaveText(const std::string& text) {
    const SupportMailSettings settings = SupportMailSettings::Load();
    // A wrong phrase ends silently, and so does a second request while one send is running.
    // Because the phrase comes first, the notice about the missing mailbox appears only to someone
    // who typed it.
    if (!settings.Unlocks(text) || isSendEmail) return;
    if (!settings.IsConfigured()) {
        engine::Log::Warning("ChooseSavePanel: the support mailbox is not configured");
        Toast(GS(kMailNotConfiguredKey));
        return;
    }
    // Set only after the configuration check, since nothing on that early exit would clear it;
    // from here both mail callbacks do.
    isSendEmail = true;
    const std::string saveDir = RuntimeUtilities::Path::GetProtectPath() + "/Save/";
    std::vector<std::string> files;
    // One file for each life in the map, dead ones included, plus the general record: two lives
    // make three attachments.
    for (const auto& [slot, life] : ProfileMgr::Instance()->PlayerSaveDic())
        files.push_back(saveDir + ProfileMgr::SlotFileName(slot));
    files.push_back(saveDir + ProfileMgr::kGeneralInfoName);

    // One recipient a send: the list is the mailer's for the whole app.
    Mail::SetUserName(settings.account);
    Mail::SetPassword(settings.password);
    Mail::ClearAddAddressee();
    Mail::AddAddressee(settings.recipient);
    const auto& record = GeneralInfoLogic::Instance();
    // With user id "42" and version "1.3" the body reads "42 v.1.3"; without a record it is just "
    // v.1.3".
    std::string body = record ? record->VuskUserId() : std::string();
    body += RuntimeUtilities::Text::Format(" v.{0}", engine::Application::version());
    std::weak_ptr<UIBase> self = weak_from_this();
    // Only the flag depends on the form; the toasts are outside this check, so the result is
    // reported even after the panel has closed.
    auto done = [self] {
        auto form = LiveForm<ChooseSavePanel>(self);
        if (form) form->isSendEmail = false;
    };
    // A failed send lets the player try again instead of locking the function for the form's life.
    Mail::SendEmail(
        GS(kMailSubjectKey), files, body,
        [done] {
            Toast(GS(kMailSentKey));
            done();
        },
        [done] {
            Toast(GS(kMailFailedKey));
            done();
        });
}

}  // namespace Halvoran
