/*
 * Runs one mission token from creation to claim. Spawn builds it from a template and Init starts a
 * clock routine, which in turn starts a drifting routine and ticks the mission until it reports
 * itself finished. The token then stops drifting, becomes pressable and posts an event so that its
 * window can place it, for which FlyToReady picks a free slot. A press posts a claim event, while
 * TakeOut removes the token and the player's running mission. Routines and callbacks hold a Ref to
 * the token and look it up again after each wait, because it may be destroyed in between.
 */
#include "game/missions/HarmonicsUI.h"

#include <algorithm>
#include <any>
#include <cmath>
#include <utility>

#include "config/tables/MissionEnums.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/Random.h"
#include "engine/tasks/WaitForSecondsRealtime.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/audio/LibSounds.h"
#include "framework/resources/ResMgr.h"
#include "framework/ui/UITemplateLoader.h"
#include "framework/utilities/CoroutineManager.h"
#include "game/common/BagCommon.h"
#include "game/common/GameText.h"
#include "game/common/WidgetChild.h"
#include "game/core/GameMgr.h"
#include "game/core/PlayedTime.h"
#include "game/mainui/WndName.h"
#include "game/missions/GetMissionRewardPara.h"
#include "game/missions/MissionLogic.h"
#include "game/player/PlayerLogic.h"

namespace Halvoran {
namespace {

using Corvane::Framework::Runtime::Audio::LibSounds;

constexpr const char* kBagFullKey = "[HarmonicsUI.c5cc5e9959673f107bd1d459ded45fac]";

// Every type other than Sect goes down the normal mission path, both for the events posted and for
// the claim.
bool IsSect(const MissionLogic& mission) {
    return mission.MissionType() == Config::MissionType::Sect;
}

void ShowFinishedSprite(engine::Image* image, const char* name) {
    ResMgr* res = ResMgr::Instance();
    if (!res || !image) return;
    engine::Ref<engine::Image> target(image);
    // The native size comes from the sprite, so it is applied in the callback, once the sprite is
    // set. The Ref covers an image destroyed before then.
    res->SetSpriteHelp(name, image, [target] {
        if (engine::Image* shown = target.Get()) shown->SetNativeSize();
    });
}

}  // namespace

void HarmonicsUI::Init(std::shared_ptr<MissionLogic> logic) {
    // The button is bound last and doubles as the bound flag, so a second Init on the same token
    // does not add a second click listener and post each claim twice.
    if (!button) {
        txtTime = WidgetChild<engine::Text>(this, "Time");
        imgProcess = WidgetChild<engine::Image>(this, "Process");
        if (engine::GameObject* tip = gameObject()->Find("RewardTip"))
            rewardTip = tip;
        else
            WidgetChild<engine::RectTransform>(this, "RewardTip");  // logs the missing child
        sword = WidgetChild<engine::Image>(this, "Sword");
        personRim = WidgetChild<engine::Image>(this, "PersonRim");
        button = WidgetChild<engine::Button>(this, "");
        if (button) {
            // Stays unpressable until ShowFinished, so a running mission cannot be claimed.
            button->SetInteractable(false);
            engine::Ref<HarmonicsUI> self(this);
            button->onClick().AddListener([self] {
                if (HarmonicsUI* token = self.Get()) token->Claim();
            });
        }
    }
    missionLogic = std::move(logic);
    stopFly = false;
    if (!missionLogic) return;
    CoroutineManager::Run(std::string(kRoutineKey) + std::to_string(missionLogic->Id()),
                          Domission(engine::Ref<HarmonicsUI>(this), missionLogic));
}

engine::Routine HarmonicsUI::Domission(engine::Ref<HarmonicsUI> token,
                                       std::shared_ptr<MissionLogic> mission) {
    HarmonicsUI* self = token.Get();
    if (!self || !mission) co_return;
    mission->SetIsDoing(true);
    // The loop below runs only while this flag is clear, so a mission still marked finished would
    // skip its clock altogether.
    mission->SetIsFinished(false);
    CoroutineManager::Run(std::string(kRoutineKey) + std::to_string(mission->Id()), Fly(token));
    self->RefreshProcess();
    while (!mission->IsFinished()) {
        co_yield WaitPlayed(1);
        // A token gone meanwhile leaves its mission untouched.
        self = token.Get();
        if (!self) co_return;
        mission->RefreshTime(1);
        self->RefreshProcess();
    }
    self = token.Get();
    if (self) self->ShowFinished();
}

void HarmonicsUI::ShowFinished() {
    ShowFinishedSprite(personRim, kFinishSprite);
    ShowFinishedSprite(imgProcess, kFinishBarSprite);
    SetActive(txtTime, false);
    if (rewardTip) rewardTip->SetActive(true);
    ReadyToGetReward();
    if (button) button->SetInteractable(true);
}

void HarmonicsUI::RefreshProcess() {
    if (!missionLogic) return;
    const float limit = missionLogic->DurationLimit();
    // CurDuration counts as time left, so the bar grows as it falls: with a limit of 60 and 45
    // left, (60 - 45) / 60 fills a quarter. A limit of zero or less shows a full bar instead of
    // dividing by it.
    const float value = limit > 0 ? (limit - missionLogic->CurDuration()) / limit : 1;
    if (imgProcess) {
        // The fill takes a second, but at higher speeds ticks come sooner than that, so the
        // previous tween is ended before a new one drives the same bar.
        fill.Kill();
        fill = engine::DOFillAmount(imgProcess, value, 1).SetEase(engine::Ease::Linear).SetUpdate(true);
    }
    SetText(txtTime, GameMgr::Sec_to_hms(missionLogic->CurDuration()));
}

void HarmonicsUI::Face(float x) {
    transform()->SetLocalScale({x, 1, 1});
    // The label is mirrored together with its parent; the same factor again cancels that (-1 * -1
    // = 1), so the time stays readable whichever way the figure faces.
    if (txtTime) txtTime->transform()->SetLocalScale({x, 1, 1});
}

engine::Routine HarmonicsUI::Fly(engine::Ref<HarmonicsUI> token) {
    if (HarmonicsUI* self = token.Get()) self->Face(1);
    while (true) {
        // One leg to the right edge, then one to the left, each with a new duration and height.
        // stopFly is read only between legs, so stopping at once also needs the tweens killed.
        for (const float x : {kFlyX, -kFlyX}) {
            HarmonicsUI* self = token.Get();
            if (!self || self->stopFly) co_return;
            auto* rect = dynamic_cast<engine::RectTransform*>(self->transform());
            if (!rect) co_return;
            const float d = engine::Random::Range(kFlyMinSeconds, kFlyMaxSeconds);
            const float y = engine::Random::Range(kFlyMinY, kFlyMaxY);
            // Facing back the way it came once it arrives.
            const float face = x > 0 ? -1.0f : 1.0f;
            engine::TweenHandle leg = engine::DOAnchorPos(rect, {x, y}, d)
                                          .SetEase(engine::Ease::Linear)
                                          .SetUpdate(true)
                                          .OnComplete([token, face] {
                                              if (HarmonicsUI* t = token.Get()) t->Face(face);
                                          });
            (x > 0 ? self->fly_0 : self->fly_1) = leg;
            // Waits exactly as long as the leg lasts, so the next one starts where this one ends.
            co_yield engine::WaitForSecondsRealtime(d);
        }
    }
}

void HarmonicsUI::ReadyToGetReward() {
    if (!missionLogic) return;
    const bool sect = IsSect(*missionLogic);
    BagCommon::Post("ChangePanelShowTip", std::any(sect ? WndName::SectWnd : WndName::MissionWnd));
    // The drift has to end before the event below is posted, since the window's answer may move
    // the same rect, and two tweens would then fight over its position.
    fly_0.Kill();
    fly_1.Kill();
    stopFly = true;
    Face(1);
    if (imgProcess) {
        fill.Kill();
        fill = engine::DOFillAmount(imgProcess, 1, 1).SetEase(engine::Ease::Linear).SetUpdate(true);
    }
    BagCommon::Post(sect ? "SectWndFlyToReadyArea" : "MissionWndFlyToReadyArea", std::any(this));
}

void HarmonicsUI::Claim() {
    BagCommon::PlaySound(LibSounds::NormalButton);
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!missionLogic || !player) return;
    // One free slot is required before the claim goes out; otherwise the player gets a toast and
    // the token stays claimable.
    if (!player->JudgeHasEnoughSlot(1)) {
        BagCommon::Toast(GameText::GS(kBagFullKey));
        return;
    }
    BagCommon::Post("MissionWndGetMissionReward",
                    std::any(GetMissionRewardPara()
                                 .SetLogic(missionLogic)
                                 .SetType(IsSect(*missionLogic) ? Config::MissionType::Sect
                                                                : Config::MissionType::Normal)));
}

// Only the tweens are ended here; the clock and drift routines end by themselves when their next
// lookup of the token comes back null.
void HarmonicsUI::OnDestroy() {
    isDestroy = true;
    fly_0.Kill();
    fly_1.Kill();
    fill.Kill();
    UIRoot::OnDestroy();
}

// The arguments other than the area are taken by value because they must outlive the caller's
// expression while the template loads. The area is watched through a Ref instead.
engine::Task<HarmonicsUI*> HarmonicsUI::Spawn(engine::GameObject* area, std::function<bool()> alive,
                                              std::string owner, float x, float minY, float maxY,
                                              std::shared_ptr<MissionLogic> mission) {
    using Corvane::Framework::Runtime::HotFix::UI::UITemplateLoader;
    engine::Ref<engine::GameObject> where(area);
    auto handle = UITemplateLoader::Instantiate(std::string("ui/") + kTemplateName + ".json", area);
    engine::GameObject* go = co_await handle;
    // The area or the window may have gone during the wait, so both are checked again and the
    // handle is released rather than leaving a token nobody owns.
    if (!go || !where.Get() || !alive()) {
        if (!go)
            engine::Log::Error(owner + ": the token template \"" + kTemplateName + "\" could not be made");
        if (handle.IsValid()) handle.Release();
        co_return nullptr;
    }
    if (auto* rect = engine::RectTransform::Of(go))
        rect->SetAnchoredPosition({x, engine::Random::Range(minY, maxY)});
    auto* token = go->AddComponent<HarmonicsUI>();
    token->Init(std::move(mission));
    co_return token;
}

void HarmonicsUI::TakeOut(std::vector<HarmonicsUI*>& tokens, const std::shared_ptr<MissionLogic>& mission,
                          bool isNormal) {
    auto at = std::find_if(tokens.begin(), tokens.end(),
                           [&](HarmonicsUI* t) { return t && mission && t->Logic() == mission; });
    if (at == tokens.end()) return;
    HarmonicsUI* token = *at;
    tokens.erase(at);
    if (const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current())
        player->RemoveMission(mission->Id(), isNormal, mission->NeedHarmonicCount());
    // A token in the ready row bobs in an endless loop, which must be killed by its target before
    // the object goes.
    engine::Tween::Kill(token->transform());
    engine::GameObject::Destroy(token->gameObject());
}

float HarmonicsUI::FreeReadyX(float startX, float step, const std::vector<float>& finishedXs) {
    std::vector<float> xs = finishedXs;
    // One pass is enough only in ascending order. With start 100, step 50 and tokens at 150, 100
    // and 250, x moves to 150, then 200, and 250 leaves it there. Unsorted, 150 would be passed
    // before x reached it, and the result would collide with it.
    std::sort(xs.begin(), xs.end());
    float x = startX;
    for (float other : xs)
        if (std::fabs(other - x) < 1) x += step;
    return x;
}

bool HarmonicsUI::FlyToReady(HarmonicsUI* token, const std::vector<HarmonicsUI*>& tokens,
                             engine::RectTransform* readyArea, float startX, float step) {
    auto at = std::find(tokens.begin(), tokens.end(), token);
    if (!token || at == tokens.end() || !readyArea) return false;
    auto* rect = engine::RectTransform::Of(token->gameObject());
    if (!rect) return false;
    token->gameObject()->SetParent(readyArea->gameObject());
    std::vector<float> xs;
    for (HarmonicsUI* other : tokens)
        if (other && other != token && other->Logic() && other->Logic()->IsFinished())
            xs.push_back(other->AimReadyPos().x);
    const float x = FreeReadyX(startX, step, xs);
    // Recorded before the slide starts, so a token finishing in the meantime sees this slot as
    // taken.
    token->SetAimReadyPos({x, 0, 0});
    engine::Ref<engine::RectTransform> target(rect);
    // Slides in over 1.5 seconds, then bobs between heights 0 and 10, 1.6 seconds a cycle. The
    // rect is looked up again because the token may be claimed during the slide.
    engine::DOAnchorPos(rect, {x, 0}, 1.5f).OnComplete([target] {
        engine::RectTransform* r = target.Get();
        if (!r) return;
        engine::Tween::Sequence()
            .Append(engine::DOAnchorPosY(r, 10, 0.8f))
            .Append(engine::DOAnchorPosY(r, 0, 0.8f))
            .SetLoops(-1)
            .SetTarget(r);
    });
    return true;
}

}  // namespace Halvoran
