/*
 * Runs the tribulation trial: a confirm dialog, two pages of tips and a tutorial, then a random
 * number of rounds that each send one bolt, which the player blocks with a button or pays for in
 * lifetime. The loss is kept in lifeTime and reaches the player only when the trial is survived.
 * Rounds paces the bolts, HurtPlayer takes the damage, and SurviveOver ends the trial once, from
 * the last round or from the death count-down. run_ changes on each open and close, and delayed
 * work compares it with the value it started with, so leftovers of an earlier opening do nothing.
 */
#include "game/cloudgame/SurvivePanel.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "config/model/ConfigDataMgr.h"
#include "engine/content/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/Random.h"
#include "engine/tasks/Delay.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/audio/LibSounds.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/resources/ResMgr.h"
#include "framework/ui/FormsByName.h"
#include "framework/ui/UIComponent.h"
#include "framework/ui/UIFormType.h"
#include "framework/ui/game/IGameMgr.h"
#include "framework/ui/game/LiveForm.h"
#include "game/character/CharacterLogic.h"
#include "game/cloudgame/CloudGameForm.h"
#include "game/cloudgame/SurviveWidgets.h"
#include "game/common/BagCommon.h"
#include "game/common/GameText.h"
#include "game/core/GameMgr.h"
#include "game/mainui/PanelStatePara.h"
#include "game/mainui/TransitionsPanel.h"
#include "game/mainui/TransitionsPara.h"
#include "game/mainui/WndName.h"
#include "game/missions/GuidePanel.h"
#include "game/missions/GuideType.h"
#include "game/player/PlayerLogic.h"

namespace Halvoran {
namespace {

using BagCommon::PlaySound;
using BagCommon::Post;
using Corvane::Framework::Runtime::Audio::LibSounds;
using Corvane::Framework::Runtime::HotFix::CoreHotFix;
using Corvane::Framework::Runtime::HotFix::UI::OpenMode;
using Corvane::Framework::Runtime::HotFix::UI::UIFormType;

constexpr const char* kWho = "SurvivePanel";
// Pieces of one text, joined in this order by ConfirmText before its values are filled in.
constexpr const char* kConfirmKeys[] = {"[SurvivePanelLogic.b7b25478d9d794d68526d9fbab23e754]",
                                        "[SurvivePanelLogic.f6d4841e529e9617556f1147f0942729]",
                                        "[SurvivePanelLogic.845323642b9091b5fddd98253b12059e]",
                                        "[SurvivePanelLogic.117e2688ddb6aacfb167a3ff801fd94d]",
                                        "[SurvivePanelLogic.f03f80f2b0df72d97d4fb674a8f8ca84]"};
constexpr const char* kCancelKey = "[SurvivePanelLogic.f6c7ce218538aaff50aafd45979ac6b7]";
constexpr const char* kFirstPageKey = "[SurvivePanelLogic.473b3ad18ef34ce3ad1d95c94e2981d2]";
constexpr const char* kSecondPageKey = "[SurvivePanelLogic.5183a1ef1bf13fe189cbef2147653a89]";
constexpr const char* kYearsKey = "[SurvivePanelLogic.465260fe80b0c3338d06194bb7a94446]";
constexpr const char* kBlockedKey = "[SurvivePanelLogic.5f9d68c5aaaf20c4e6ed306ddf1e4293]";
constexpr const char* kMissedKey = "[SurvivePanelLogic.1afa6f3a51a7ba80cb6da15027bbb49c]";
constexpr const char* kRestKey = "[SurvivePanelLogic.d1db68597718485045718c8e8e3c9a76]";
constexpr const char* kReadyKey = "[SurvivePanelLogic.3eaa510d2e5902d5dd58d4e4260004a4]";
constexpr const char* kSurvivedKey = "[SurvivePanelLogic.bd5562172556b132de34a4d56f6a2c11]";

std::string Big(double value) {
    return GameMgr::GetValueChineseString(value, false, 2);
}

// Changes the alpha alone and keeps the colour; a null graphic is skipped.
void Alpha(engine::Graphic* g, float a) {
    if (!g) return;
    engine::Color c = g->color();
    c.a = a;
    g->SetColor(c);
}

}  // namespace

void SurvivePanel::RegisterType() {
    UIFormType::Register<SurvivePanel>();
}

// A tenth of the limit, rounded up: a limit of 95 gives 10. Rounding up means ten strikes always
// empty a full life, here 95 to 5 after nine and to 0 with the tenth.
double SurvivePanel::StrikeOf(double limit) {
    return std::ceil(limit / 10);
}

// The paths name objects in the form's hierarchy, so moving or renaming one there needs the same
// change here.
void SurvivePanel::InstallField() {
    UIFormRoot::InstallField();
    Bind(m_BkgImage, "Bkg");
    BindObject(m_BeginPart, "BeginPart");
    BindObject(m_ConfirmPanel, "BeginPart/ConfirmPanel");
    Bind(m_ConfirmInfoText, "BeginPart/ConfirmPanel/Rim/ConfirmInfo");
    Bind(m_ConfirmButton, "BeginPart/ConfirmPanel/Rim/Confirm");
    Bind(m_CancelButton, "BeginPart/ConfirmPanel/Rim/Cancel");
    Bind(m_SurviveTipBkgButton, "SurviveTipBkg");
    Bind(m_TipRimImage, "SurviveTipBkg/TipRim");
    Bind(m_SurviveTipText, "SurviveTipBkg/TipRim/SurviveTip");
    BindObject(m_SurvivePart, "SurvivePart");
    BindObject(m_HeadBkg, "SurvivePart/HeadBkg");
    Bind(m_IconImage, "SurvivePart/HeadBkg/Icon");
    Bind(m_LifeText, "SurvivePart/HeadBkg/Life");
    Bind(m_LifeProcessImage, "SurvivePart/HeadBkg/LifeProcessBkg/LifeProcess");
    Bind(m_LifeProcessAfterImage, "SurvivePart/HeadBkg/LifeProcessBkg/LifeProcessAfter");
    BindObject(m_ClickBkg, "SurvivePart/ClickBkg");
    Bind(m_SurviveTipButton, "SurvivePart/ClickBkg/SurviveTip");
    Bind(m_SurviveInfoText, "SurvivePart/ClickBkg/SurviveTip/SurviveInfo");
    BindWidget(m_CurRoundTip, "SurvivePart/CurRoundTip");
    BindWidget(m_SurviveClickInfo, "SurvivePart/SurviveClickInfo");
    Bind(m_OverBkgButton, "SurvivePart/OverBkg");
    Bind(m_OverInfoText, "SurvivePart/OverBkg/OverInfo");
    Bind(m_LightningAreaRect, "LightningArea");
}

void SurvivePanel::OnInit(const std::any& userData) {
    UIFormRoot::OnInit(userData);
    m_CurRoundTip->Init();
    m_SurviveClickInfo->Init();
    // The listeners hold the form weakly, so a button event that arrives after the form is gone
    // does nothing and the buttons do not keep it alive.
    auto on = [this](engine::Button* button, void (SurvivePanel::*action)()) {
        std::weak_ptr<UIBase> self = weak_from_this();
        button->onClick().AddListener([self, action] {
            if (auto form = LiveForm<SurvivePanel>(self)) (form.get()->*action)();
        });
    };
    on(m_ConfirmButton, &SurvivePanel::Confirm);
    on(m_CancelButton, &SurvivePanel::Cancel);
    on(m_SurviveTipBkgButton, &SurvivePanel::ClickTip);
    on(m_SurviveTipButton, &SurvivePanel::ClickSurviveTip);
    std::weak_ptr<UIBase> self = weak_from_this();
    m_OverBkgButton->onClick().AddListener([self] {
        auto form = LiveForm<SurvivePanel>(self);
        if (!form) return;
        PlaySound(LibSounds::NormalButton);
        // Hidden before the close is requested, so a second tap cannot request it again.
        form->SetActive(form->m_OverBkgButton, false);
        if (CoreHotFix::UI) CoreHotFix::UI->Close<SurvivePanel>();
    });
}

void SurvivePanel::OnOpen(const std::any& userData) {
    UIFormRoot::OnOpen(userData);
    // From here on, callbacks started in an earlier opening see a different number and drop out.
    ++run_;
    // The tribulation's source keeps its own looping.
    CloudGameForm::EmptyMusic(false);
    CloudGameForm::PlayMusic(kMusic);
    curLighrning = nullptr;
    // OnClose undoes this pause, as it does the closing of PlayerStatusWnd below.
    IGameMgr::Current().ChangeTimePauseState(true);
    Post("ChangePanelSetPanelState",
         std::any(PanelStatePara().SetBtnPanelState(false).SetNotePanelState(false).SetUpBtnState(false)));
    FormsByName::Close(kWho, "PlayerStatusWnd");

    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    // The trial runs on the player's lifetime, copied here, while ConfirmText takes its numbers
    // from the character in SurviveInfo.
    lifeTime = player ? player->LifeTime() : 0;
    lifeTimeLimit = player ? player->LifeTimeLimit() : 0;
    // A limit of 0 gives an empty bar instead of a division by zero; 60 of 80 gives 0.75.
    const float share = lifeTimeLimit > 0 ? static_cast<float>(lifeTime / lifeTimeLimit) : 0.0f;
    m_LifeProcessImage->SetFillAmount(share);
    m_LifeProcessAfterImage->SetFillAmount(share);
    tipTimes = 0;
    // Fixed for the whole trial: with a limit of 80 each strike costs 8, however much life is
    // left.
    curDamage = StrikeOf(lifeTimeLimit);
    isDead = false;
    roundCount_ = curRound_ = blocked_ = struck_ = 0;
    over_ = false;

    // The pointer form of any_cast gives null for a wrong type instead of throwing, so the form
    // still opens, with empty endings.
    const auto* info = std::any_cast<SurviveInfo>(&userData);
    if (!info) engine::Log::Error("SurvivePanel: opened without a SurviveInfo; neither ending does anything");
    curCharacter = info ? info->curCharacter : nullptr;
    success = info ? info->SuccessAction : std::function<void()>();
    fail = info ? info->FailAction : std::function<void()>();

    ConfirmText();
    SetActive(m_BeginPart, true);
    SetActive(m_ConfirmPanel, false);
    SetActive(m_SurviveTipBkgButton, false);
    SetActive(m_SurvivePart, false);
    SetActive(m_OverBkgButton, false);
    SetActive(m_BkgImage, true);
    Alpha(m_BkgImage, 0);
    const int run = run_;
    std::weak_ptr<UIBase> self = weak_from_this();
    // The confirm dialog waits for the background to fade in, and stays hidden if the form was
    // closed or opened anew meanwhile.
    engine::DOFade(m_BkgImage, 1, kFadeSeconds).OnComplete([self, run] {
        auto form = LiveForm<SurvivePanel>(self);
        if (form && form->run_ == run) form->SetActive(form->m_ConfirmPanel, true);
    });
    IGameMgr::Current().SetCanGetPracticeInc(false);
    Post("SpeedUpPanelCloseAndReset");
}

void SurvivePanel::OnClose(const std::any& userData, const std::function<void()>& closeComplete) {
    UIFormRoot::OnClose(userData, closeComplete);
    // Stops the round loop, the button's rest and pending spawns of this opening at their next
    // check.
    ++run_;
    // Destroyed directly, not through Click or the strike, so neither the block nor the damage
    // action runs.
    if (Lightning* bolt = curLighrning.Get()) engine::GameObject::Destroy(bolt->gameObject());
    curLighrning = nullptr;
    // Whatever was left of this trial has no ending any more.
    success = {};
    fail = {};
    curCharacter = nullptr;
    IGameMgr::Current().ChangeTimePauseState(false);
    Post("ChangePanelShowSpecificWnd", std::any(WndName::MainWnd));
    Post("ChangePanelSetPanelState", std::any(PanelStatePara()));
    FormsByName::Open(kWho, "PlayerStatusWnd");
    Post("PracticeWndShowUpgradeTip");
    Post("ChangePanelRefreshNotePanel");
    CloudGameForm::PlayBackgroundMusic();
}

// The level named is the one after the character's present HighLv: at 3 it is the name for 4. The
// values are passed in the order level name, lifetime, limit, cost of a strike. Without a
// character the numbers count as 0.
void SurvivePanel::ConfirmText() {
    std::string format;
    for (const char* key : kConfirmKeys) format += GameText::GS(key);
    const int cloudLv = curCharacter ? curCharacter->CloudLv() : 0;
    const int highLv = curCharacter ? curCharacter->HighLv() : 0;
    const double life = curCharacter ? curCharacter->LifeTime() : 0;
    const double limit = curCharacter ? curCharacter->LifeTimeLimit() : 0;
    SetText(m_ConfirmInfoText, BagCommon::FillText(kWho, format,
                                                   {ConfigDataMgr::GetPracticeLvNameByLv(highLv + 1, cloudLv),
                                                    Big(life), Big(limit), Big(StrikeOf(limit))}));
}

// Leaves without running either ending; OnClose then drops both actions. The fade-out, the toast
// and the close are handed to the transition as its middle action, or run directly when there is
// no UI component or a transition is already up.
void SurvivePanel::Cancel() {
    PlaySound(LibSounds::NormalButton);
    SetActive(m_ConfirmPanel, false);
    const int run = run_;
    std::weak_ptr<UIBase> self = weak_from_this();
    auto leave = [self, run] {
        auto form = LiveForm<SurvivePanel>(self);
        // The transition may reach its middle after this opening has ended, hence the check here
        // and again after the fade.
        if (!form || form->run_ != run) return;
        engine::DOFade(form->m_BkgImage, 0, kFadeSeconds).OnComplete([self, run] {
            auto f = LiveForm<SurvivePanel>(self);
            if (!f || f->run_ != run) return;
            BagCommon::Toast(GameText::GS(kCancelKey), true);
            if (CoreHotFix::UI) CoreHotFix::UI->Close<SurvivePanel>();
        });
    };
    if (!CoreHotFix::UI || CoreHotFix::UI->Has<TransitionsPanel>()) {
        leave();
        return;
    }
    CoreHotFix::UI->Open<TransitionsPanel>(OpenMode::Cover, std::any(TransitionsPara().SetMidAction(leave)));
}

void SurvivePanel::Confirm() {
    PlaySound(LibSounds::NormalButton);
    PlaySound(LibSounds::NormalButton);
    SetActive(m_ConfirmPanel, false);
    SetActive(m_SurviveTipBkgButton, true);
    Alpha(m_TipRimImage, 0);
    Alpha(m_SurviveTipText, 0);
    engine::DOFade(m_TipRimImage, 1, kFadeSeconds);
    engine::DOFade(m_SurviveTipText, 1, kFadeSeconds);
    RefreshTipInfo();
}

// tipTimes counts the pages shown since OnOpen set it to 0. Confirm shows the first (0 to 1), the
// first tap the second (1 to 2), and with 2 reached ClickTip moves on to the tutorial.
void SurvivePanel::RefreshTipInfo() {
    if (tipTimes == 0) SetText(m_SurviveTipText, GameText::GS(kFirstPageKey));
    if (tipTimes == 1) SetText(m_SurviveTipText, GameText::GS(kSecondPageKey));
    ++tipTimes;
}

void SurvivePanel::ClickTip() {
    PlaySound(LibSounds::NormalButton);
    if (tipTimes < 2) {
        RefreshTipInfo();
        return;
    }
    // The first time through, the tutorial comes first and its end starts the trial.
    std::weak_ptr<UIBase> self = weak_from_this();
    GuidePanel::Request(GuideType::Survive, [self] {
        if (auto form = LiveForm<SurvivePanel>(self)) form->StartSurvive();
    });
}

void SurvivePanel::StartSurvive() {
    SetActive(m_BeginPart, false);
    SetActive(m_SurviveTipBkgButton, false);
    SetActive(m_SurvivePart, true);
    SetActive(m_HeadBkg, true);
    SetActive(m_ClickBkg, true);
    SetActive(m_CurRoundTip, false);
    SetActive(m_SurviveClickInfo, false);
    SetText(m_SurviveInfoText, GameText::GS(kReadyKey));
    // A trial that was closed while the button rested leaves it disabled, since RestButton gives
    // up once run_ has changed.
    m_SurviveTipButton->SetInteractable(true);
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (player && ResMgr::HasInstance())
        ResMgr::Instance()->SetSpriteHelp(
            m_IconImage, "HeadPicture_" + std::to_string(static_cast<int>(player->CharacterSex())) + "_" +
                             std::to_string(player->HeadSymbol()));
    ShowLife(player ? player->LifeTime() : lifeTime);
    // The upper bound is exclusive, so the + 1 lets kMostRounds itself come up.
    roundCount_ = engine::Random::Range(kFewestRounds, kMostRounds + 1);
    Rounds(run_).Forget();
}

// Paces the trial by a fixed time per round and does not wait for what became of the bolt. It is
// started without anyone awaiting it, so it has to notice by itself that the form was closed or
// the player died.
engine::Task<> SurvivePanel::Rounds(int run) {
    std::weak_ptr<UIBase> self = weak_from_this();
    // The form may go away during any wait, so the pointer is good only until the next co_await
    // and is fetched anew after it.
    auto alive = [self, run]() -> SurvivePanel* {
        auto form = LiveForm<SurvivePanel>(self);
        return form && form->run_ == run ? form.get() : nullptr;
    };
    // The end is tested after the wait, so the last round gets its full time too. With three
    // rounds, passes 1 to 3 each show a tip and wait, and the fourth breaks out and ends the trial
    // as survived.
    for (int i = 1;; ++i) {
        SurvivePanel* form = alive();
        if (!form || form->isDead) co_return;
        if (i > form->roundCount_) break;
        form->curRound_ = i;
        form->m_CurRoundTip->ShowTip(i, [self, run] {
            // The bolt comes from the tip's callback, by which time the form may have closed or
            // the player died.
            auto f = LiveForm<SurvivePanel>(self);
            if (f && f->run_ == run && !f->isDead) f->SpawnLightning(run);
        });
        co_await engine::Delay(kRoundSeconds);
    }
    // A player killed by the last bolt may still be watching the life count down; the end then
    // comes from RefreshLife, and success must not get in first.
    if (SurvivePanel* form = alive())
        if (!form->isDead) form->SurviveOver(true);
}

// The bolt is made asynchronously, so the trial may be over by the time it arrives. Once shown, it
// reports back through two actions: the click action tells whether it was blocked, and the finish
// action, which a blocked bolt never runs, takes the damage.
void SurvivePanel::SpawnLightning(int run) {
    std::weak_ptr<UIBase> self = weak_from_this();
    engine::Content::InstantiateAsync(kLightningKey, m_LightningAreaRect->gameObject())
        .OnCompleted([self, run](const auto& handle) {
            engine::GameObject* made =
                handle.Status() == engine::AsyncOperationStatus::Succeeded ? handle.Result() : nullptr;
            auto form = LiveForm<SurvivePanel>(self);
            if (!made) {
                engine::Log::Error(std::string("SurvivePanel: the bolt template \"") + kLightningKey +
                                   "\" could not be made: " + handle.OperationException());
                return;
            }
            if (!form || form->run_ != run || form->over_) {
                // No one else holds the new object, so a bolt that comes too late is destroyed
                // here or it would stay in the scene.
                engine::GameObject::Destroy(made);
                return;
            }
            auto* bolt = made->GetComponent<Lightning>();
            // The template may come without the component; it is added then.
            if (!bolt) bolt = made->AddComponent<Lightning>();
            bolt->Init(0, 0);
            bolt->Show(
                [self, run] {
                    auto f = LiveForm<SurvivePanel>(self);
                    if (!f || f->run_ != run) return;
                    f->HurtPlayer();
                    // The bolt removes itself after this action, so from here the button has
                    // nothing to hit and OnClose nothing to destroy.
                    f->curLighrning = nullptr;
                },
                [self, run](bool blocked) {
                    auto f = LiveForm<SurvivePanel>(self);
                    if (!f || f->run_ != run) return;
                    if (blocked) {
                        ++f->blocked_;
                        PlaySound(LibSounds::DiDangTianJieSucess);
                    }
                    f->m_SurviveClickInfo->ShowTip(GameText::GS(blocked ? kBlockedKey : kMissedKey));
                },
                false);
            form->curLighrning = bolt;
        });
}

// Gives the current bolt only while it can still be blocked; during its strike or fade-out the
// answer is null.
Lightning* SurvivePanel::BoltInWindow() const {
    Lightning* bolt = curLighrning.Get();
    return bolt && bolt->CanClick() ? bolt : nullptr;
}

// A press starts the rest whether or not it meets a bolt, so pressing too early costs the player
// the block. A bolt already striking ignores the click by itself.
void SurvivePanel::ClickSurviveTip() {
    PlaySound(LibSounds::NormalButton);
    m_SurviveTipButton->SetInteractable(false);
    if (Lightning* bolt = curLighrning.Get()) bolt->Click();
    RestButton(run_).Forget();
}

// Counts the rest down in the button's text and then enables it again. Were kRestSeconds 3, it
// would show 3, 2, 1 and 0 with three waits of a second, because the loop leaves at 0 before
// waiting again.
engine::Task<> SurvivePanel::RestButton(int run) {
    std::weak_ptr<UIBase> self = weak_from_this();
    auto alive = [self, run]() -> SurvivePanel* {
        auto form = LiveForm<SurvivePanel>(self);
        return form && form->run_ == run ? form.get() : nullptr;
    };
    for (int left = kRestSeconds;; --left) {
        SurvivePanel* form = alive();
        if (!form) co_return;
        form->SetText(form->m_SurviveInfoText,
                      GameText::Format(kWho, kRestKey, {GameMgr::Sec_to_ms(static_cast<float>(left))}));
        if (left == 0) break;
        co_await engine::Delay(1.0);
    }
    if (SurvivePanel* form = alive()) {
        form->SetText(form->m_SurviveInfoText, GameText::GS(kReadyKey));
        form->m_SurviveTipButton->SetInteractable(true);
    }
}

// Takes one strike off the trial's own copy of the lifetime, never below 0. With 12 left and a
// strike of 10, the first leaves 2 and the second sets 0 and isDead; strikes after that are
// ignored. The old value goes along so the display can count down from it.
void SurvivePanel::HurtPlayer() {
    if (isDead) return;
    ++struck_;
    const double pre = lifeTime;
    lifeTime -= curDamage;
    if (lifeTime <= 0) {
        lifeTime = 0;
        isDead = true;
    }
    RefreshLife(pre, lifeTime);
}

void SurvivePanel::ShowLife(double value) {
    SetText(m_LifeText, Big(value) + GameText::GS(kYearsKey));
}

// Both bars head for the same share, each over its own duration, while the number counts down
// beside them. The death ending hangs on the end of that count, so the player sees the life reach
// 0 before the form closes.
void SurvivePanel::RefreshLife(double pre, double now) {
    const float share = lifeTimeLimit > 0 ? static_cast<float>(now / lifeTimeLimit) : 0.0f;
    engine::DOFillAmount(m_LifeProcessImage, share, kFrontBarSeconds);
    engine::DOFillAmount(m_LifeProcessAfterImage, share, kRearBarSeconds);
    const int run = run_;
    std::weak_ptr<UIBase> self = weak_from_this();
    engine::Tween::ToFloat(static_cast<float>(pre), static_cast<float>(now), kLifeCountSeconds,
                           [self, run](float v) {
                               auto f = LiveForm<SurvivePanel>(self);
                               if (f && f->run_ == run) f->ShowLife(v);
                           })
        .SetTarget(m_LifeText)
        .OnComplete([self, run, now] {
            auto f = LiveForm<SurvivePanel>(self);
            if (!f || f->run_ != run) return;
            // The tween counts in float, which can be off for large lifetimes, so the exact value
            // is written at the end.
            f->ShowLife(now);
            if (f->isDead) f->SurviveOver(false);
        });
}

// Ends the trial once; later calls return, and over_ also turns away bolts still being made. A
// defeat runs its action and closes the form at once, while a success leaves it open until the
// over button is tapped. The lifetime left after a success goes to the player rounded up, 41.2 as
// 42.
void SurvivePanel::SurviveOver(bool suc) {
    if (over_) return;
    over_ = true;
    SetActive(m_HeadBkg, false);
    SetActive(m_ClickBkg, false);
    // Moved out before either is called: an action that closes the form would make OnClose clear
    // the members while one of them is still running.
    std::function<void()> won = std::move(success);
    std::function<void()> lost = std::move(fail);
    success = {};
    fail = {};
    if (!suc) {
        if (lost) lost();
        if (CoreHotFix::UI) CoreHotFix::UI->Close<SurvivePanel>();
        return;
    }
    if (won) won();
    SetActive(m_OverBkgButton, true);
    SetActive(m_BkgImage, false);
    SetText(m_SurviveTipText, GameText::GS(kSurvivedKey));
    SetText(m_OverInfoText, GameText::GS(kSurvivedKey));
    // After the success action: the trial's lifetime stands whatever that action did to it.
    if (const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current())
        player->SetLifeTime(std::ceil(lifeTime));
}

}  // namespace Halvoran
