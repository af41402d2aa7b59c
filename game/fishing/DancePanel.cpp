/*
 * Runs a timed arrow-matching game over several rounds. Opening the form leads, after any guide,
 * to StartRound; BeginDance waits, loads a row of arrows and starts the timer, and clicks are
 * checked against the arrows from left to right. A wrong click, a full row or the timer leads to
 * DanceOver, which plays back the correct steps on the character, draws rewards and starts the
 * next round or closes the form. Suspended work compares its saved run_ with the current one, so
 * nothing left from an earlier opening acts on a later one.
 */
#include "game/fishing/DancePanel.h"

#include <algorithm>
#include <string>

#include "config/model/ConfigDataMgr.h"
#include "config/tables/MissionEnums.h"
#include "config/tables/RushJobData.h"
#include "config/tables/RushJobReward.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/io/Random.h"
#include "engine/tasks/DelayRealtime.h"
#include "engine/tasks/WaitForSecondsRealtime.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/resources/ResMgr.h"
#include "framework/ui/MessageReceiver.h"
#include "framework/ui/UIComponent.h"
#include "framework/ui/UIFormType.h"
#include "framework/ui/UITemplateLoader.h"
#include "framework/ui/game/IGameMgr.h"
#include "framework/ui/game/LiveForm.h"
#include "framework/utilities/CoroutineManager.h"
#include "game/battle/FightPara.h"
#include "game/common/GameText.h"
#include "game/common/UiPost.h"
#include "game/core/GameMgr.h"
#include "game/mainui/TransitionsPanel.h"
#include "game/missions/GuidePanel.h"
#include "game/missions/GuideType.h"
#include "game/missions/RushJobRewardInfoPara.h"
#include "game/player/PlayerLogic.h"
#include "game/rewards/RewardLogic.h"

namespace Halvoran {
namespace {

using Corvane::Framework::Runtime::HotFix::CoreHotFix;
using Corvane::Framework::Runtime::HotFix::UI::MessageReceiver;
using Corvane::Framework::Runtime::HotFix::UI::OpenMode;
using Corvane::Framework::Runtime::HotFix::UI::UIBase;
using Corvane::Framework::Runtime::HotFix::UI::UIFormType;
using Corvane::Framework::Runtime::HotFix::UI::UITemplateLoader;

// The panel's coroutines share this group, so OnClose can stop the round start, arrow flashes and
// tip hiding with one call.
constexpr const char* kRoutineGroup = "DancePanel";
const engine::Color kWhite{1, 1, 1, 1};
const engine::Color kGreen{0.35f, 0.85f, 0.4f, 1};
const engine::Color kRed{0.95f, 0.3f, 0.3f, 1};
const engine::Color kYellow{0.98f, 0.85f, 0.3f, 1};

// Matches the exact, case-sensitive child name. When it returns false, out is left untouched.
bool DanceTypeOf(const std::string& name, DanceType& out) {
    static const std::pair<const char*, DanceType> names[] = {{"Up", DanceType::Up},
                                                              {"Left", DanceType::Left},
                                                              {"Down", DanceType::Down},
                                                              {"Right", DanceType::Right}};
    for (const auto& [n, t] : names)
        if (name == n) {
            out = t;
            return true;
        }
    return false;
}

void FadeTo(engine::CanvasGroup* group, float alpha) {
    if (!group) return;
    // Ends a fade still in progress, so that two tweens do not pull the same alpha in opposite
    // directions.
    engine::DOKill(group);
    engine::DOFade(group, alpha, 0.3f).SetUpdate(true);
}

}  // namespace

// ------------------------------------------------------------------ arrow

void DanceInfo::SetType(DanceType t) {
    type = t;
    // Each step of the enum turns the arrow a quarter turn, offset by -90 degrees: value 0 gives
    // -90, value 1 gives 0 and value 2 gives 90.
    if (auto* rect = engine::RectTransform::Of(gameObject()))
        rect->SetLocalEulerZ(90.0f * static_cast<float>(static_cast<int>(t)) - 90.0f);
}

void DanceInfo::RefreshType() {
    // Makes a running Flash stale, so it stops at its next step instead of recolouring the
    // refreshed arrow.
    ++flash_;
    auto* image = gameObject()->GetComponent<engine::Image>();
    if (image) {
        engine::DOKill(image);
        image->SetColor(kWhite);
    }
    SetType(static_cast<DanceType>(engine::Random::Range(0, 4)));
}

bool DanceInfo::CheckClick(DanceType pressed) {
    auto* image = gameObject()->GetComponent<engine::Image>();
    if (pressed == type) {
        if (image) image->SetColor(kGreen);
        return true;
    }
    CoroutineManager::Run(kRoutineGroup, Flash());
    return false;
}

engine::Routine DanceInfo::Flash() {
    // The newest flash owns the arrow. An older one sees a different number after its wait and
    // ends.
    const int mine = ++flash_;
    engine::Ref<DanceInfo> self(this);
    // Eleven steps of 0.1 s last about 1.1 s; even steps are red, so the flash both starts and
    // ends on red.
    for (int i = 0; i < 11; ++i) {
        DanceInfo* arrow = self.Get();
        if (!arrow || arrow->flash_ != mine || !arrow->gameObject()->activeInHierarchy()) co_return;
        if (auto* image = arrow->gameObject()->GetComponent<engine::Image>()) {
            engine::DOKill(image);
            engine::DOColor(image, i % 2 == 0 ? kRed : kYellow, 0.1f).SetUpdate(true);
        }
        co_yield engine::WaitForSecondsRealtime(0.1f);
    }
}

void DanceInfo::Fade(bool isIn) {
    if (auto* image = gameObject()->GetComponent<engine::Image>())
        engine::DOFade(image, isIn ? 1.0f : 0.0f, 0.3f).SetUpdate(true);
}

// ------------------------------------------------------------------ button

void DanceClickUI::Init(DanceType t, std::function<void(DanceType)> action) {
    type = t;
    clickAction = std::move(action);
    if (auto* button = gameObject()->GetComponent<engine::Button>()) {
        engine::Ref<DanceClickUI> self(this);
        // Each call adds another listener, so Init must run once per button or a single press
        // would count several times. The Ref turns a press after the component is gone into a
        // no-op.
        button->onClick().AddListener([self] {
            if (DanceClickUI* b = self.Get()) b->Click();
        });
    }
}

void DanceClickUI::Click() {
    PlaySound(14);
    if (clickAction) clickAction(type);
}

// ------------------------------------------------------------------ character

void DancePlayer::Init() {
    // The current position becomes the home that every dance step returns to, so Init must run
    // while the character is standing still at rest.
    if (auto* rect = engine::RectTransform::Of(gameObject())) prePos = rect->anchoredPosition();
    if (engine::GameObject* tip = gameObject()->Find("Tip")) imgTip = tip->GetComponent<engine::Image>();
    // Closing the panel can stop the coroutine that hides the tip, so it is hidden again here on
    // each opening.
    if (imgTip) imgTip->gameObject()->SetActive(false);
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    auto* image = gameObject()->GetComponent<engine::Image>();
    if (player && image && ResMgr::Instance())
        ResMgr::Instance()->SetSpriteHelp(
            image, "JueSe" + std::to_string(static_cast<int>(player->CharacterSex())) + "_" +
                       std::to_string(player->HeadSymbol()));
}

// Plays the steps one after another and completes when the last has had its time; an empty list
// completes at once, without a tip. The list is taken by value because the task outlives the
// caller's statement.
engine::Task<> DancePlayer::Dance(std::vector<DanceType> steps, bool isPerfect) {
    stepsDanced = 0;
    if (steps.empty()) co_return;
    engine::Ref<DancePlayer> self(this);
    for (DanceType step : steps) {
        if (DancePlayer* p = self.Get()) p->DanceByType(step);
        // A step moves out for 0.3 s and back for 0.15 s, 0.45 s in all, so the character is home
        // before the next step starts.
        co_await engine::DelayRealtime(0.5f);
        // The character may be destroyed during the wait, so members are touched again only after
        // this check.
        if (!self.Get()) co_return;
    }
    if (isPerfect) ShowTip();
}

void DancePlayer::DanceByType(DanceType type) {
    auto* rect = engine::RectTransform::Of(gameObject());
    if (!rect) return;
    ++stepsDanced;
    engine::Vector2 by{};
    switch (type) {
        case DanceType::Up:
            by = {0, 120};
            break;
        case DanceType::Left:
            by = {-120, 0};
            break;
        case DanceType::Down:
            by = {0, -120};
            break;
        case DanceType::Right:
            by = {120, 0};
            break;
    }
    // Stops a move still under way, so that only the new step drives the position.
    engine::DOKill(rect);
    engine::Ref<engine::RectTransform> ref(rect);
    // Home is copied by value, so the completion callback needs only the transform, reached
    // through a Ref, and not this component.
    const engine::Vector2 back = prePos;
    engine::DOAnchorPos(rect, rect->anchoredPosition() + by, 0.3f)
        .SetEase(engine::Ease::Linear)
        .SetUpdate(true)
        .OnComplete([ref, back] {
            if (auto* r = ref.Get())
                engine::DOAnchorPos(r, back, 0.15f).SetEase(engine::Ease::Linear).SetUpdate(true);
        });
}

void DancePlayer::ShowTip() {
    if (!imgTip) return;
    imgTip->gameObject()->SetActive(true);
    auto* rect = engine::RectTransform::Of(imgTip->gameObject());
    engine::DOFade(imgTip, 1, 0.1f).SetUpdate(true);
    engine::Ref<engine::Image> tip(imgTip);
    engine::DOScale(rect, 1.0f, 0.3f).SetEase(engine::Ease::OutBack).SetUpdate(true).OnComplete([tip] {
        // The Ref is passed as a parameter, not captured: a coroutine's parameters are kept in its
        // frame, while captures would die with the temporary lambda at the first suspension.
        CoroutineManager::Run(kRoutineGroup, [](engine::Ref<engine::Image> t) -> engine::Routine {
            co_yield engine::WaitForSecondsRealtime(0.7f);
            engine::Image* i = t.Get();
            if (!i) co_return;
            i->gameObject()->SetActive(false);
            // Scale and alpha go back to small and transparent, so the next ShowTip has something
            // to grow and fade in from.
            if (auto* r = engine::RectTransform::Of(i->gameObject())) r->SetLocalScale({0.6f, 0.6f, 1});
            engine::Color c = i->color();
            c.a = 0;
            i->SetColor(c);
        }(tip));
    });
}

bool DancePlayer::TipShown() const {
    return imgTip && imgTip->gameObject()->activeSelf();
}

// ------------------------------------------------------------------ form

void DancePanel::RegisterType() {
    UIFormType::Register<DancePanel>();
}

void DancePanel::InstallField() {
    UIFormRoot::InstallField();
    Bind(m_TimeFillImage, "TimeBkg/TimeFill");
    Bind(m_TimeBkgGroup, "TimeBkg");
    Bind(m_DanceAreaRect, "DanceAreaBkg/DanceArea");
    BindWidget(m_Player, "Player");
    Bind(m_RoundText, "RoundRim/txtRound");
    Bind(m_RoundRimGroup, "RoundRim");
    BindObject(m_DanceClickArea, "DanceClickArea");
}

void DancePanel::OnInit(const std::any& userData) {
    UIFormRoot::OnInit(userData);
    PinSortingOrder(kSortingOrder);
    SetRound(1);
    isDance = false;
    clickTimes = trueTimes = 0;
    std::weak_ptr<UIBase> self = weak_from_this();
    // Only children named after a direction become buttons; others are skipped. Each button holds
    // a weak reference to the form, so its callback neither keeps the form alive nor uses it once
    // it is gone.
    for (engine::GameObject* child : m_DanceClickArea->Children()) {
        DanceType t{};
        if (!child || !DanceTypeOf(child->name(), t)) continue;
        auto* ui = child->AddComponent<DanceClickUI>();
        ui->Init(t, [self](DanceType pressed) {
            if (auto f = LiveForm<DancePanel>(self)) f->DanceClick(pressed);
        });
        danceClickUis.push_back(ui);
    }
    m_Player->Init();
    RegisterUIMessageReceiver("DancePanelDanceClickByType",
                              MessageReceiver::Of(this, &DancePanel::DanceClickByType));
}

void DancePanel::OnOpen(const std::any& userData) {
    UIFormRoot::OnOpen(userData);
    finishAction = {};
    curGameType = ExtraGameType::Normal;
    // The fight's finish callback arrives either wrapped in an ExtraGameClosePara or directly as a
    // FightPara. With any other data the game is Normal and has no finish callback.
    if (const auto* para = std::any_cast<ExtraGameClosePara>(&userData)) {
        if (const auto* fight = std::any_cast<FightPara>(&para->PrePara())) finishAction = fight->Finish();
        if (para->CloseAc()) {
            auto before = std::move(closeAc);
            auto next = para->CloseAc();
            // Chains the callbacks: a close action already set runs first, then the one from the
            // parameter.
            closeAc = [before, next] {
                if (before) before();
                next();
            };
        }
        curGameType = para->GameType();
    } else if (const auto* fight = std::any_cast<FightPara>(&userData)) {
        finishAction = fight->Finish();
    }
    // Starts a new run before anything is scheduled, so that work begun from here on carries the
    // new number.
    ++run_;
    over_ = false;
    ClearInfo();
    SetRound(1);
    IGameMgr::Current().ChangeTimePauseState(true);
    m_Player->Init();
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    std::weak_ptr<UIBase> self = weak_from_this();
    auto begin = [self] {
        if (auto f = LiveForm<DancePanel>(self)) {
            f->SetInfoState(false);
            f->StartRound();
        }
    };
    // The first round starts at once if the player has finished the Dance guide; otherwise the
    // start is handed to the guide request as its callback.
    if (player && GuidePanel::IsFinished(*player, GuideType::Dance))
        begin();
    else
        GuidePanel::Request(GuideType::Dance, begin);
}

void DancePanel::OnClose(const std::any& userData, const std::function<void()>& closeComplete) {
    // Stopping the coroutine group does not cover tasks such as arrow loading or the dance
    // playback; the changed run number makes those give up when they resume.
    ++run_;
    CoroutineManager::StopSpecificCoroutine(kRoutineGroup);
    UIFormRoot::OnClose(userData, closeComplete);
    // The callback is emptied before it is called, so it runs at most once even if it leads back
    // into closing. closeAc below is treated the same way.
    if (auto f = std::exchange(finishAction, {})) f();
    IGameMgr::Current().ChangeTimePauseState(false);
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    lastGranted_ = 0;
    // Rewards are dealt only in the Normal game type and with a current player; in other cases
    // lastGranted_ stays 0 and the list is simply dropped.
    if (curGameType == ExtraGameType::Normal && player) {
        lastGranted_ = static_cast<int>(rewards.size());
        RushJobRewardInfoPara para(rewards);
        para.SetMissionSuccess(true);
        player->DealRewards(para);
    }
    rewards.clear();
    if (auto c = std::exchange(closeAc, {})) c();
}

void DancePanel::SetRound(int round) {
    danceRound = round;
    SetRoundText();
}

void DancePanel::SetRoundText() {
    SetText(m_RoundText,
            GameText::GS(kRoundHeadKey) + std::to_string(danceRound) + GameText::GS(kRoundTailKey));
}

void DancePanel::ClearInfo() {
    // Both lists describe the same arrows, and danceInfos holds raw pointers to components on
    // these objects, so they must be emptied together.
    for (auto& go : arrowObjects)
        if (engine::GameObject* g = go.Get()) engine::GameObject::Destroy(g);
    arrowObjects.clear();
    danceInfos.clear();
}

void DancePanel::StartRound() {
    CoroutineManager::Run(kRoutineGroup, BeginDance(weak_from_this(), run_));
}

engine::Routine DancePanel::BeginDance(std::weak_ptr<UIBase> weak, int run) {
    {
        // The inner scope releases the form before the wait, so the suspended routine does not
        // hold on to it; it is looked up and checked again afterwards.
        auto form = LiveForm<DancePanel>(weak);
        if (!form || form->run_ != run) co_return;
        form->rewards.clear();
        if (form->isDance) co_return;
    }
    co_yield engine::WaitForSecondsRealtime(kWaitSeconds);
    auto form = LiveForm<DancePanel>(weak);
    if (!form || form->run_ != run) co_return;
    form->RefreshDanceInfo(run).Forget();
    form->SetInfoState(true);
    form->SetActive(form->m_DanceClickArea, true);
    form->finishDance.clear();
    engine::DOKill(form->m_TimeFillImage);
    form->m_TimeFillImage->SetFillAmount(0);
    // Each round's fill gets its own number. DanceOver raises timer_ too, so a completion from a
    // round that has already ended cannot end the next one.
    const int timer = ++form->timer_;
    engine::DOFillAmount(form->m_TimeFillImage, 1, kRoundSeconds)
        .SetEase(engine::Ease::Linear)
        .SetUpdate(true)
        .OnComplete([weak, run, timer] {
            auto f = LiveForm<DancePanel>(weak);
            if (f && f->run_ == run && f->timer_ == timer && f->isDance) f->DanceOver().Forget();
        });
}

engine::Task<> DancePanel::RefreshDanceInfo(int run) {
    ClearInfo();
    const int steps = engine::Random::Range(4, 7);
    std::weak_ptr<UIBase> self = weak_from_this();
    engine::Ref<engine::GameObject> area(m_DanceAreaRect->gameObject());
    for (int i = 0; i < steps; ++i) {
        auto handle = UITemplateLoader::Instantiate(kArrowTemplate, area.Get());
        // Loading suspends here for each arrow, and the form may close or reopen meanwhile. An
        // object that arrives too late has no owner and is destroyed below.
        engine::GameObject* go = co_await handle;
        auto form = LiveForm<DancePanel>(self);
        if (!form || form->run_ != run || !area.Get()) {
            if (go) engine::GameObject::Destroy(go);
            co_return;
        }
        // A failed load leaves a gap, not an error; DanceClick counts danceInfos, so the row is
        // then complete with fewer clicks.
        if (!go) continue;
        auto* arrow = go->AddComponent<DanceInfo>();
        arrow->Init();
        go->SetName("Arrow" + std::to_string(i));
        // Centres the row with 150 units between arrows: four arrows stand at -225, -75, 75 and
        // 225.
        if (auto* rect = engine::RectTransform::Of(go))
            rect->SetAnchoredPosition(
                {(static_cast<float>(i) - (static_cast<float>(steps) - 1) / 2) * 150.0f, 0});
        form->danceInfos.push_back(arrow);
        form->arrowObjects.emplace_back(go);
    }
    // Clicks count only from here, once the whole row is loaded, so a player cannot complete a
    // partly built row.
    if (auto form = LiveForm<DancePanel>(self); form && form->run_ == run) form->isDance = true;
}

void DancePanel::SetInfoState(bool state) {
    const float a = state ? 1.0f : 0.0f;
    FadeTo(m_RoundRimGroup, a);
    FadeTo(m_TimeBkgGroup, a);
    engine::DOFade(m_TimeFillImage, a, 0.3f).SetUpdate(true);
    for (DanceInfo* arrow : danceInfos) arrow->Fade(state);
}

// Lets a UI message stand in for a press: it goes through the button's Click, so the sound and the
// check are the same as for a real one.
void DancePanel::DanceClickByType(const DanceType& type) {
    for (DanceClickUI* ui : danceClickUis)
        if (ui->Type() == type) {
            ui->Click();
            return;
        }
}

void DancePanel::DanceClick(DanceType type) {
    if (!isDance) return;
    if (clickTimes < static_cast<int>(danceInfos.size())) {
        // A wrong press ends the round without being recorded. With four arrows, two right presses
        // and then a wrong one leave two steps in finishDance and trueTimes at 2, so the round is
        // not perfect.
        if (!danceInfos[static_cast<std::size_t>(clickTimes)]->CheckClick(type)) {
            PlaySound(13);
            DanceOver().Forget();
            return;
        }
        ++trueTimes;
        finishDance.push_back(type);
        ++clickTimes;
    }
    if (clickTimes >= static_cast<int>(danceInfos.size())) {
        PlaySound(15);
        DanceOver().Forget();
    }
}

engine::Task<> DancePanel::DanceOver() {
    if (!isDance) co_return;
    SetInfoState(false);
    SetActive(m_DanceClickArea, false);
    // Must be worked out before the counters are reset. It decides only whether the tip appears
    // after the dance; the reward draw does not depend on it.
    const bool perfect = trueTimes >= static_cast<int>(danceInfos.size());
    clickTimes = 0;
    trueTimes = 0;
    // Cleared before the first suspension, so a further click or the timer cannot end the same
    // round twice while the character dances.
    isDance = false;
    ++timer_;
    engine::DOKill(m_TimeFillImage);
    const int run = run_;
    std::weak_ptr<UIBase> self = weak_from_this();
    std::vector<DanceType> steps = finishDance;
    co_await m_Player->Dance(steps, perfect);
    auto form = LiveForm<DancePanel>(self);
    if (!form || form->run_ != run) co_return;
    form->SetRound(form->danceRound + 1);
    form->SetReward();
    // The round number has already moved on: with a total of 3, finishing round 3 makes it 4, and
    // the game ends.
    if (form->danceRound > TotalDanceRound) {
        form->over_ = true;
        // Typed as std::function on purpose, because std::any keeps the exact stored type and a
        // bare lambda would go in under its own unnamed type.
        std::function<void()> covered = [self] {
            if (LiveForm<DancePanel>(self) && CoreHotFix::UI) CoreHotFix::UI->Close<DancePanel>();
        };
        if (CoreHotFix::UI) CoreHotFix::UI->Open<TransitionsPanel>(OpenMode::Cover, std::any(covered));
        co_return;
    }
    form->SetInfoState(false);
    form->StartRound();
}

// Draws in two stages: one tier is picked by weight, then each reward in it is rolled on its own,
// so a round can give several rewards or none.
void DancePanel::SetReward() {
    auto row = ConfigDataMgr::GetRushJobDataByType(Config::RushJobType::Dance);
    if (!row || row->RJRewards.empty()) return;
    std::vector<float> weights;
    for (const auto& tier : row->RJRewards) weights.push_back(tier.Rate);
    const int pick = GameMgr::RandValueBaseWeightHelp(weights);
    // The clamp keeps an out-of-range pick inside the list, for example -1 becomes 0; the
    // emptiness check above ensures there is a last index.
    const auto& tier =
        row->RJRewards[static_cast<std::size_t>(std::clamp(pick, 0, static_cast<int>(weights.size()) - 1))];
    for (const auto& r : tier.Rewards) {
        // Rate is the chance to keep the reward: at 0.3, a roll of 0.25 keeps it and a roll of 0.3
        // skips it.
        if (engine::Random::value() >= r.Rate) continue;
        auto reward = std::make_shared<RewardLogic>();
        reward->Init(r, Config::StandPoint::Normal);
        GetReward(reward);
    }
}

void DancePanel::GetReward(const std::shared_ptr<RewardLogic>& reward) {
    if (!reward) return;
    const auto t = reward->RewardType();
    // Boxes and materials with the same type and level range stack: a match raises the held
    // entry's value by one and adds no new entry. Other types always get their own entry.
    if (t == Config::RewardType::Box || t == Config::RewardType::Material) {
        for (const auto& held : rewards)
            if (held->RewardType() == t && held->MinLv() == reward->MinLv() &&
                held->MaxLv() == reward->MaxLv()) {
                held->SetValue(held->Value() + 1);
                return;
            }
    }
    rewards.push_back(reward);
}

}  // namespace Halvoran
