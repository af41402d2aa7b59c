/*
 * Plays a dialogue between a left and a right speaker, typing out one line at a time and lighting
 * whoever talks. OnOpen takes the speakers from the DialogPara, SetInfo picks the lines from the
 * config and starts the first, and taps drive the rest through ContinueDialog until the finish
 * action runs and the form closes. curIndex and isShowInfoAni carry the progress: while a line is
 * typed curIndex points at it, and once it is complete, at the next one.
 */
#include "game/mainui/DialogPanel.h"

#include <exception>
#include <memory>
#include <string>

#include "config/model/ConfigDataMgr.h"
#include "config/tables/SEquipDialogWords.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tasks/NextFrame.h"
#include "engine/tasks/Task.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/audio/AudioComponent.h"
#include "framework/audio/LibSounds.h"
#include "framework/core/CoreMain.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/resources/ResMgr.h"
#include "framework/ui/MessageReceiver.h"
#include "framework/ui/UIComponent.h"
#include "framework/ui/UIFormType.h"
#include "framework/ui/game/IGameMgr.h"
#include "framework/ui/game/LiveForm.h"
#include "game/common/UiPost.h"
#include "game/cultivation/SamsaraLogic.h"
#include "game/items/GotSEquipPanel.h"
#include "game/mainui/ArrowTipAni.h"
#include "game/mainui/Loading.h"
#include "game/player/PlayerLogic.h"

namespace Halvoran {
namespace {

using Corvane::Framework::Runtime::CoreMain;
using Corvane::Framework::Runtime::Audio::LibSounds;
using Corvane::Framework::Runtime::HotFix::CoreHotFix;
using Corvane::Framework::Runtime::HotFix::UI::MessageReceiver;
using Corvane::Framework::Runtime::HotFix::UI::OpenMode;
using Corvane::Framework::Runtime::HotFix::UI::UIFormType;

// What a tap shows when it cuts short a line past the end.
constexpr const char* kNoMoreWords = "……";
// Rebirths below this hear the first-ascension scene whatever the cloud level.
constexpr int kFirstScenesSamsara = 3;

constexpr engine::Color kSpeaking = engine::Color::White();
constexpr engine::Color kSilent{DialogPanel::kSilentGrey, DialogPanel::kSilentGrey, DialogPanel::kSilentGrey,
                                1};

}  // namespace

void DialogPanel::RegisterType() {
    UIFormType::Register<DialogPanel>();
}

// Below the rebirth limit the result is 0. After that the cloud level decides: with 10 levels, 0
// to 7 give dialogue 1, 8 gives 2, and 9 or more gives 3.
int DialogPanel::DialogId(int samsaraCount, int cloudLv, int cloudLvCount) {
    if (samsaraCount < kFirstScenesSamsara) return 0;
    if (cloudLv < cloudLvCount - 2) return 1;
    if (cloudLv == cloudLvCount - 2) return 2;
    return 3;
}

void DialogPanel::InstallField() {
    UIFormRoot::InstallField();
    Bind(m_LeftRoleImage, "LeftRole");
    Bind(m_LeftRoleRectTransform, "LeftRole");
    Bind(m_RightRoleImage, "RightRole");
    Bind(m_RightRoleRectTransform, "RightRole");
    Bind(m_InfoText, "InfoBkg/Info");
    BindWidget(m_ArrowArrowTipAni, "InfoBkg/Arrow");
    Bind(m_InfoBkgButton, "InfoBkg");
    Bind(m_NameText, "InfoBkg/NameRim/Name");
}

void DialogPanel::OnInit(const std::any& userData) {
    UIFormRoot::OnInit(userData);
    PinSortingOrder(kSortingOrder);
    m_ArrowArrowTipAni->Init(kArrowDistance);
    isLeft = false;
    curIndex = 0;
    isShowInfoAni = false;
    // The listener holds a weak pointer, so it does not keep the form alive and does nothing once
    // the form is gone.
    std::weak_ptr<UIBase> self = weak_from_this();
    m_InfoBkgButton->onClick().AddListener([self] {
        if (auto form = LiveForm<DialogPanel>(self)) form->OnTap();
    });
    // Lets code without a pointer to this form replace the shown text by message name.
    RegisterUIMessageReceiver("DialogPanelRefreshInfo", MessageReceiver::Of(this, &DialogPanel::RefreshInfo));
    isChooseSEquip = false;
}

void DialogPanel::OnOpen(const std::any& userData) {
    IGameMgr::Current().ChangeTimePauseState(true);
    UIFormRoot::OnOpen(userData);
    // Gives this opening a number of its own. OnClose raises it too, so work put off to a later
    // frame can tell that its opening is over.
    ++run_;
    const auto* para = std::any_cast<DialogPara>(&userData);
    if (!para) engine::Log::Error("DialogPanel: opened without a DialogPara; it shows nameless speakers");
    // Without a record the dialogue still plays, with default speakers and no finish action.
    left = para ? para->LeftRole() : DialogRole();
    right = para ? para->RightRole() : DialogRole();
    finishAc = para ? para->Finish() : std::function<void()>();
    if (ResMgr::HasInstance()) {
        ResMgr::Instance()->SetSpriteHelp(m_LeftRoleImage, left.PortraitName());
        ResMgr::Instance()->SetSpriteHelp(m_RightRoleImage, right.PortraitName());
    }
    // The speakers are set above because SpeakWords reads their names, and the reset comes before
    // SetInfo because it would otherwise kill the animation the first line starts.
    ResetRole();
    SetInfo();
    m_ArrowArrowTipAni->ArrowMove();
    // The loading form goes away only after the portraits and the first line have been set up.
    if (CoreHotFix::UI) CoreHotFix::UI->Close<Loading>();
    IGameMgr::Current().SetCanExitGame(true);
}

void DialogPanel::OnClose(const std::any& userData, const std::function<void()>& closeComplete) {
    UIFormRoot::OnClose(userData, closeComplete);
    ++run_;
    // Stopped before curIndex is reset, as a typing tween left running would advance it on
    // completion and make the next opening skip a line.
    infoTween.Kill();
    isShowInfoAni = false;
    m_ArrowArrowTipAni->StopMove();
    IGameMgr::Current().ChangeTimePauseState(false);
    curIndex = 0;
    left = DialogRole();
    right = DialogRole();
    finishAc = {};
    isChooseSEquip = false;
}

// Sets one portrait to its speaking or silent look, at once or over kRoleSeconds. A mirrored
// portrait gets a negative x scale, so growing it to kSpeakingScale means x = -kSpeakingScale with
// y and z positive; a positive x would turn it round.
void DialogPanel::SetRole(engine::Image* image, engine::RectTransform* rect, bool speaking, bool mirrored,
                          bool animate) {
    const float size = speaking ? kSpeakingScale : 1.0f;
    const engine::Vector3 scale{mirrored ? -size : size, size, size};
    const engine::Color color = speaking ? kSpeaking : kSilent;
    // Colour and scale are tweened on two different targets, so both are stopped; an earlier fade
    // would otherwise overwrite the new values.
    engine::DOKill(image);
    engine::DOKill(rect);
    if (!animate) {
        image->SetColor(color);
        rect->SetLocalScale(scale);
        return;
    }
    engine::DOColor(image, color, kRoleSeconds).SetEase(engine::Ease::Linear);
    engine::DOScale(rect, scale, kRoleSeconds).SetEase(engine::Ease::Linear);
}

void DialogPanel::ResetRole() {
    isLeft = false;
    SetRole(m_RightRoleImage, m_RightRoleRectTransform, false, true, false);
    SetRole(m_LeftRoleImage, m_LeftRoleRectTransform, false, false, false);
    // The right side starts lit but at its plain mirrored size; the first line settles both.
    m_RightRoleImage->SetColor(kSpeaking);
}

void DialogPanel::CreateDialogLogic(const std::string& text, bool left, bool startChoose) {
    DialogLogic line;
    line.Init(text, left, startChoose);
    dialogs.push_back(std::move(line));
}

void DialogPanel::SetInfo() {
    // The form may be opened again, and lines from the last dialogue would play first.
    dialogs.clear();
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    // Without a player the count is 0, which selects dialogue 0.
    const int samsara = player && player->SamsaraLogic() ? player->SamsaraLogic()->CurSamsaraCount() : 0;
    int id = 0;
    try {
        id = DialogId(samsara, player ? player->CloudLv() : 0, ConfigDataMgr::GetCloudLvCount());
        for (const Config::SEquipDialogWords& words : ConfigDataMgr::GetSEquipDialogWordsById(id))
            CreateDialogLogic(words.Words, words.IsLeftRole, words.BeginChooseSEquip);
    } catch (const std::exception& e) {
        // A failed config lookup must not break the opening. Lines added before the failure are
        // still played; with none, the dialogue ends below.
        engine::Log::Error(std::string("DialogPanel: ") + e.what());
    }
    if (dialogs.empty()) {
        engine::Log::Error("DialogPanel: the super-equipment dialogue " + std::to_string(id) +
                           " has no lines; it ends at once");
        EndWithoutLines();
        return;
    }
    SpeakWords(dialogs.front());
    // Forced, because ResetRole left isLeft false: for a first line on the right the call inside
    // SpeakWords sees no change of side, and the portrait would stay at its plain size.
    ChangeRoleAni(dialogs.front().IsLeft(), false);
}

void DialogPanel::EndWithoutLines() {
    const int run = run_;
    std::weak_ptr<UIBase> self = weak_from_this();
    // Closing a form from inside its own opening would cut the opening short.
    [](std::weak_ptr<UIBase> self, int run) -> engine::Task<> {
        // self and run are parameters and not captures: a coroutine keeps its parameters across
        // the wait, while the closure object is gone by then.
        co_await engine::NextFrame();
        auto form = LiveForm<DialogPanel>(self);
        // If the form was closed in that frame, run_ has moved on, say from 5 to 6, and a dialogue
        // opened since then must not be ended by this task.
        if (!form || form->run_ != run) co_return;
        // A copy, since the action may close the form and OnClose empties finishAc.
        std::function<void()> finish = form->finishAc;
        if (finish) finish();
        if (CoreHotFix::UI) CoreHotFix::UI->Close<DialogPanel>();
    }(self, run)
                                                   .Forget();
}

// Starts typing a line, with its speaker's name and light. It leaves curIndex alone: the
// completion callback raises it when the typing runs out, or ContinueDialog does when a tap cuts
// it short, so a line is counted once.
void DialogPanel::SpeakWords(const DialogLogic& line) {
    isShowInfoAni = true;
    SetText(m_InfoText, std::string());
    infoTween.Kill();
    std::weak_ptr<UIBase> self = weak_from_this();
    const bool lineLeft = line.IsLeft();
    infoTween = engine::DOText(m_InfoText, line.Info(), kTypeSeconds, true).SetEase(engine::Ease::Linear);
    infoTween.OnComplete([self] {
        auto form = LiveForm<DialogPanel>(self);
        if (!form) return;
        // Drops the handle of the finished tween, so a later Kill has nothing old to act on.
        form->infoTween = engine::Tweener();
        form->isShowInfoAni = false;
        ++form->curIndex;
    });
    SetText(m_NameText, lineLeft ? left.Name() : right.Name());
    ChangeRoleAni(lineLeft, true);
}

void DialogPanel::OnTap() {
    PlaySound(LibSounds::NormalButton);
    if (!isChooseSEquip) ContinueDialog();
}

void DialogPanel::OpenChoice() {
    if (CoreHotFix::UI) CoreHotFix::UI->Open<GotSEquipPanel>(OpenMode::Cover);
}

void DialogPanel::ContinueDialog() {
    const int count = static_cast<int>(dialogs.size());
    if (isShowInfoAni) {
        infoTween.Kill();
        infoTween = engine::Tweener();
        isShowInfoAni = false;
        if (curIndex < count) {
            const DialogLogic& line = dialogs[static_cast<std::size_t>(curIndex)];
            SetText(m_InfoText, line.Info());
            if (line.StartChooseSEquip()) OpenChoice();
        } else {
            SetText(m_InfoText, kNoMoreWords);
        }
        // Killing the tween skips its completion callback, so the line is counted here instead.
        ++curIndex;
        return;
    }
    if (curIndex >= count) {
        // A copy: the action may close this form or open another over it.
        std::function<void()> finish = finishAc;
        if (finish) finish();
        if (CoreHotFix::UI) CoreHotFix::UI->Close<DialogPanel>();
        return;
    }
    const DialogLogic& line = dialogs[static_cast<std::size_t>(curIndex)];
    SpeakWords(line);
    if (line.StartChooseSEquip()) OpenChoice();
}

// The text appears whole and counts as the right side's; curIndex is untouched, so the dialogue
// later goes on from where it was.
void DialogPanel::RefreshInfo(const std::string& text) {
    SetText(m_InfoText, text);
    ChangeRoleAni(false, true);
}

// With needJudge a line from the side already lit changes nothing, which spares restarting both
// tweens. needJudge false applies the look regardless.
void DialogPanel::ChangeRoleAni(bool toLeft, bool needJudge) {
    if (needJudge && toLeft == isLeft) return;
    isLeft = toLeft;
    // The two calls take opposite speaking flags, so exactly one side is lit; the right portrait
    // is the mirrored one.
    SetRole(m_LeftRoleImage, m_LeftRoleRectTransform, toLeft, false, true);
    SetRole(m_RightRoleImage, m_RightRoleRectTransform, !toLeft, true, true);
}

}  // namespace Halvoran
