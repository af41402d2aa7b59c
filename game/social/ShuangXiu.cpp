/*
 * Plays a short scene as a chain of tweens, each one started when the one before completes. OnOpen
 * clears the two flags, resets the widgets and calls StartAni, which enables the dialog button
 * once the first line is typed. A click then runs ShuangXiuEnd: isOver sends it to the picture
 * change first and to the reward step afterwards. The reward step opens a transition whose middle
 * action grants the rewards and closes the form. Tween callbacks reach the form through a weak
 * pointer, because they can fire after it has gone.
 */
#include "game/social/ShuangXiu.h"

#include <memory>

#include "config/model/ConfigDataMgr.h"
#include "config/model/ConfigEnums.h"
#include "config/model/ConfigQueryError.h"
#include "config/model/RewardData.h"
#include "engine/core/Log.h"
#include "engine/io/Random.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/audio/LibSounds.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/resources/ResMgr.h"
#include "framework/ui/UIComponent.h"
#include "framework/ui/UIFormType.h"
#include "framework/ui/game/IGameMgr.h"
#include "framework/ui/game/LiveForm.h"
#include "game/common/BagCommon.h"
#include "game/common/GameText.h"
#include "game/mainui/ArrowTipAni.h"
#include "game/mainui/TransitionsPanel.h"
#include "game/mainui/TransitionsPara.h"
#include "game/player/PlayerLogic.h"
#include "game/rewards/RewardLogic.h"

namespace Halvoran {
namespace {

using Corvane::Framework::Runtime::Audio::LibSounds;
using Corvane::Framework::Runtime::HotFix::CoreHotFix;
using Corvane::Framework::Runtime::HotFix::UI::OpenMode;
using Corvane::Framework::Runtime::HotFix::UI::UIFormType;
using namespace BagCommon;

// Text keys in the order they are used: the typed tip, the line under each picture, and the start
// of the reward toast.
constexpr const char* kTipKey = "[ShuangXiuLogic.ffca7bf1d1894f45a38c23e11299c14d]";
constexpr const char* kFirstKey = "[ShuangXiuLogic.75cd002f7f0f816709c1046f299b610a]";
constexpr const char* kSecondKey = "[ShuangXiuLogic.a1753d8143947b5dedde906af24dc99e]";
constexpr const char* kRewardKey = "[ShuangXiuLogic.b22f3e02b1ca12a24818636ac57de9e7]";

// The grant runs on after the caller; the reward lives as long as it does.
engine::Task<> GrantKept(std::shared_ptr<RewardLogic> reward, std::shared_ptr<PlayerLogic> player) {
    // Both shared pointers are taken by value, so they sit in the coroutine's frame and the raw
    // player pointer stays valid across the wait.
    co_await reward->GetReward(player.get(), false, false, true, nullptr);
}

}  // namespace

void ShuangXiu::RegisterType() {
    UIFormType::Register<ShuangXiu>();
}

void ShuangXiu::InstallField() {
    UIFormRoot::InstallField();
    Bind(m_TipText, "Tip");
    Bind(m_ShuangXiuGroup, "");
    // Group and image come from the same object: StartAni fades the whole group in, while
    // ShuangXiuEnd fades the image alone to change the picture.
    Bind(m_ScenePageGroup, "ScenePage");
    Bind(m_ScenePageImage, "ScenePage");
    Bind(m_DialogInfoText, "DialogInfoPart/DialogInfo");
    Bind(m_DialogInfoPartButton, "DialogInfoPart");
    BindWidget(m_ArrowArrowTipAni, "DialogInfoPart/Arrow");
}

void ShuangXiu::OnInit(const std::any& userData) {
    UIFormRoot::OnInit(userData);
    PinSortingOrder(kSortingOrder);
    m_ArrowArrowTipAni->Init(kArrowDistance);
    // The listener holds a weak pointer, so the button does not keep its own form alive.
    std::weak_ptr<UIBase> self = weak_from_this();
    // Bound once: one click runs the step once.
    m_DialogInfoPartButton->onClick().AddListener([self] {
        auto form = LiveForm<ShuangXiu>(self);
        if (!form) return;
        PlaySound(LibSounds::NormalButton);
        form->ShuangXiuEnd();
    });
}

// The flags are cleared here and not in OnInit, so a reopened form plays from its start and can
// grant again. ResetUIRelative has to come before StartAni, which counts on a hidden page and a
// disabled button.
void ShuangXiu::OnOpen(const std::any& userData) {
    UIFormRoot::OnOpen(userData);
    isOver = false;
    rewarded = false;
    m_ArrowArrowTipAni->ArrowMove();
    ResetUIRelative();
    StartAni();
    IGameMgr::Current().SetCanExitGame(true);
}

void ShuangXiu::OnClose(const std::any& userData, const std::function<void()>& closeComplete) {
    UIFormRoot::OnClose(userData, closeComplete);
    m_ArrowArrowTipAni->StopMove();
}

void ShuangXiu::ResetUIRelative() {
    // Stays disabled until the first line is typed; an earlier click would start the picture
    // change in the middle of the opening chain.
    m_DialogInfoPartButton->SetInteractable(false);
    m_ScenePageGroup->SetAlpha(0);
    SetText(m_DialogInfoText, std::string());
    // ShuangXiuEnd leaves the second picture on the image, so each opening puts the first one
    // back.
    if (ResMgr* res = ResMgr::Instance()) res->SetSpriteHelp(m_ScenePageImage, std::string("ShuangXiuImg1"));
    SetActive(m_TipText, true);
}

void ShuangXiu::StartAni() {
    std::weak_ptr<UIBase> self = weak_from_this();
    // Wraps a step so that it runs on a form that is still live. The nested callbacks copy this
    // helper, since they run after StartAni has returned.
    auto with = [self](std::function<void(ShuangXiu&)> step) {
        return WhileLive<ShuangXiu>(self, std::move(step));
    };
    // Emptied first so the tip types onto a blank line. Tip, page fade and first line take 1.0,
    // 0.5 and 1.0 seconds, so the button answers about 2.5 seconds after opening.
    SetText(m_TipText, std::string());
    engine::DOText(m_TipText, GameText::GS(kTipKey), 1.0f, true)
        .SetEase(engine::Ease::Linear)
        .OnComplete(with([with](ShuangXiu& f) {
            f.SetActive(f.m_TipText, false);
            engine::DOFade(f.m_ScenePageGroup, 1, 0.5f)
                .SetEase(engine::Ease::Linear)
                .OnComplete(with([with](ShuangXiu& g) {
                    engine::DOText(g.m_DialogInfoText, GameText::GS(kFirstKey), 1.0f, true)
                        .SetEase(engine::Ease::Linear)
                        .OnComplete(
                            with([](ShuangXiu& h) { h.m_DialogInfoPartButton->SetInteractable(true); }));
                }));
        }));
}

// Does one of two things by isOver. While it is false, the image fades out, takes the second
// picture, fades in and the second line is typed, about 1.5 seconds in all. Once it is true, a
// click asks for the rewards.
void ShuangXiu::ShuangXiuEnd() {
    std::weak_ptr<UIBase> self = weak_from_this();
    auto with = [self](std::function<void(ShuangXiu&)> step) {
        return WhileLive<ShuangXiu>(self, std::move(step));
    };
    if (!isOver) {
        engine::DOFade(m_ScenePageImage, 0, 0.5f)
            .SetEase(engine::Ease::Linear)
            .OnComplete(with([with](ShuangXiu& f) {
                f.isOver = true;
                // The sprite is replaced while the image is fully faded out, so the change itself
                // is not seen.
                if (ResMgr* res = ResMgr::Instance())
                    res->SetSpriteHelp(f.m_ScenePageImage, std::string("ShuangXiuImg2"));
                engine::DOFade(f.m_ScenePageImage, 1, 0.5f)
                    .SetEase(engine::Ease::Linear)
                    .OnComplete(with([](ShuangXiu& g) {
                        g.SetText(g.m_DialogInfoText, std::string());
                        engine::DOText(g.m_DialogInfoText, GameText::GS(kSecondKey), 0.5f, true)
                            .SetEase(engine::Ease::Linear);
                    }));
            }));
        return;
    }
    // Without a UI manager this returns before rewarded is set, so a later click can still claim
    // the rewards.
    if (rewarded || !CoreHotFix::UI) return;
    rewarded = true;
    TransitionsPara para;
    // Captures nothing and calls a static method, so the grant does not depend on this form's
    // lifetime. No toast appears when no reward was rolled, but the form closes either way.
    para.SetMidAction([] {
        const std::string got = GrantRewards();
        if (!got.empty()) Toast(GameText::GS(kRewardKey) + got);
        if (CoreHotFix::UI) CoreHotFix::UI->Close<ShuangXiu>();
    });
    CoreHotFix::UI->Open<TransitionsPanel>(OpenMode::Cover, std::any(para));
}

// Rolls each configured row on its own, so one call can grant several rewards or none. A failed
// config query is logged and, like a missing player, gives an empty text and no grants.
std::string ShuangXiu::GrantRewards() {
    std::vector<Config::RewardData> rows;
    try {
        rows = ConfigDataMgr::GetShuangXiuRewards();
    } catch (const Config::ConfigQueryError& e) {
        engine::Log::Error(std::string("ShuangXiu: ") + e.what());
        return {};
    }
    const std::shared_ptr<PlayerLogic> player = PlayerLogic::Current();
    if (!player) return {};
    std::string text;
    for (const Config::RewardData& row : rows) {
        // A row is skipped when the roll is above its Rate: with Rate 0.3, a roll of 0.3 grants
        // and 0.31 does not.
        const float r = engine::Random::value();
        if (r > row.Rate) continue;
        auto reward = std::make_shared<RewardLogic>();
        reward->Init(row, Config::StandPoint::Normal);
        const std::string desc = reward->GetRewardDesc(false, 0);
        // Not awaited, so the returned text names the rewards that were rolled, whether or not
        // their grants have finished.
        GrantKept(reward, player).Forget();
        text += desc + ",";
    }
    // Drops the last comma, turning "A,B," into "A,B". The check matters because pop_back on an
    // empty string is undefined.
    if (!text.empty()) text.pop_back();
    return text;
}

}  // namespace Halvoran
