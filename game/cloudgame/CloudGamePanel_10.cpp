/*
 * Runs the heart-ball trial: BeginGame starts the CreateBall routine, which makes balls in groups
 * and enters them in the static list cloudGameBalls. A ball leaves through Tap or HitWall, and
 * both end in Remove, which takes it off the list, destroys it and posts the end message.
 * ShowEndTip answers that message and closes the trial once the planned number is reached and the
 * list is empty. The balls reach the form only through its static members, its messages and Open.
 * The number run_ ties routines and the closing step to one opening.
 */
#include "game/cloudgame/CloudGamePanel_10.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "config/model/ConfigDataMgr.h"
#include "config/model/ConfigEnums.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/io/Random.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/tasks/WaitForSecondsRealtime.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/InputField.h"
#include "framework/audio/LibSounds.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/ui/UIComponent.h"
#include "framework/ui/UIFormType.h"
#include "framework/ui/game/LiveForm.h"
#include "framework/utilities/CoroutineManager.h"
#include "game/cloudgame/CloudGameForm.h"
#include "game/cloudgame/CloudGameResult.h"
#include "game/common/DebugTools.h"
#include "game/common/GameText.h"
#include "game/common/UiPost.h"
#include "game/core/ProfileMgr.h"
#include "game/missions/GuideType.h"

namespace Halvoran {
namespace {

using Corvane::Framework::Runtime::Audio::LibSounds;
using Corvane::Framework::Runtime::HotFix::CoreHotFix;
using Corvane::Framework::Runtime::HotFix::UI::MessageReceiver;
using Corvane::Framework::Runtime::HotFix::UI::UIBase;
using Corvane::Framework::Runtime::HotFix::UI::UIFormType;

constexpr const char* kWho = "CloudGamePanel_10";
constexpr float kPi = 3.14159265358979f;

// A zero vector has no direction, so straight up stands in for it; the result has length 1 in
// either case.
engine::Vector2 Normalized(engine::Vector2 v) {
    const float n = std::sqrt(v.x * v.x + v.y * v.y);
    return n > 0 ? engine::Vector2{v.x / n, v.y / n} : engine::Vector2{0, 1};
}

}  // namespace

// ---- a ball ----

void CloudGameBall::Bind() {
    if (!body_) body_ = gameObject()->GetComponent<engine::Rigidbody2D>();
    if (!collider_) collider_ = gameObject()->GetComponent<engine::CircleCollider2D>();
    if (!group_) group_ = gameObject()->GetComponent<engine::CanvasGroup>();
    if (!image_) image_ = gameObject()->GetComponent<engine::Image>();
}

void CloudGameBall::Init(engine::Vector2 direction, float forceValue, float scale) {
    Bind();
    // BallHit compares object names with kName, so a ball under another name would pass a wall
    // unnoticed.
    gameObject()->SetName(kName);
    canClick = true;
    gone_ = false;
    gameObject()->transform()->SetLocalScale(engine::Vector3{scale, scale, scale});
    if (image_) image_->SetRaycastTarget(true);
    if (collider_) collider_->SetEnabled(true);
    // The direction that CreateBall passes has length 1, so the strength of the push is
    // `forceValue` itself, 90 by default.
    if (body_)
        body_->AddForce({direction.x * forceValue, direction.y * forceValue});
    else
        engine::Log::Error("CloudGameBall: the ball has no body; it stays where it was made");
}

void CloudGameBall::OnPointerDown(engine::PointerEventData&) {
    Tap();
}

void CloudGameBall::Tap() {
    if (!canClick || gone_) return;
    PlaySound(LibSounds::CloudGame10HeartBroken);
    // Cleared before the fade starts, so a second tap or a wall contact during those 0.2 seconds
    // cannot count or remove the ball again.
    canClick = false;
    if (image_) image_->SetRaycastTarget(false);
    if (collider_) collider_->SetEnabled(false);
    engine::Ref<CloudGameBall> self(this);
    auto done = [self] {
        CloudGameBall* ball = self.Get();
        if (!ball) return;
        // The tap counts only when the fade is done, and before Remove: Remove posts the end
        // message, and ShowEndTip takes its final score from winCount.
        ++CloudGamePanel_10::winCount;
        Post(CloudGamePanel_10::kRefreshMessage);
        ball->Remove();
    };
    if (group_)
        engine::DOFade(group_, 0, 0.2f).SetEase(engine::Ease::Linear).OnComplete(done);
    else
        done();
}

void CloudGameBall::HitWall() {
    // A tapped ball no longer meets walls: its collider is off and it cannot be taken twice.
    if (!canClick || gone_) return;
    PlaySound(LibSounds::CloudGame10HeartHitWall);
    canClick = false;
    if (collider_ && collider_->enabled()) collider_->SetEnabled(false);
    if (image_) image_->SetRaycastTarget(false);
    // Stops the ball where it touched, so that it fades in place instead of drifting on through
    // the wall.
    if (body_) body_->SetVelocity({0, 0});
    engine::Ref<CloudGameBall> self(this);
    auto done = [self] {
        if (CloudGameBall* ball = self.Get()) ball->Remove();
    };
    if (group_)
        engine::DOFade(group_, 0, 0.5f).SetEase(engine::Ease::Linear).OnComplete(done);
    else
        done();
}

void CloudGameBall::Remove() {
    if (gone_) return;
    gone_ = true;
    // BeginGame destroys the old balls itself and clears the list. A late fade callback of such a
    // ball ends here, without a second Destroy or an end message for the new round.
    if (!CloudGamePanel_10::IsLive(this)) return;
    // The ball must be off the list before the end message goes out, because ShowEndTip does
    // nothing while the list still has a live ball.
    CloudGamePanel_10::Forget(this);
    engine::GameObject::Destroy(gameObject());
    Post(CloudGamePanel_10::kEndMessage);
}

void CloudGameBall::Update() {
    if (!canClick || gone_) return;
    CloudGamePanel_10* form = CloudGamePanel_10::Open();
    if (form && !form->InsideArea(engine::RectTransform::Of(gameObject()))) {
        engine::Log::Debug(
            "CloudGameBall: a ball left the play area without meeting a wall; taken as a contact");
        HitWall();
    }
}

void BallHit::OnTriggerEnter2D(engine::Collider2D& other) {
    engine::GameObject* object = other.gameObject();
    // The collider may sit on a child of the ball; its rigid body leads to the object that carries
    // the name and the CloudGameBall component.
    if (other.attachedRigidbody()) object = other.attachedRigidbody()->gameObject();
    if (!object || object->name() != CloudGameBall::kName) return;
    if (auto* ball = object->GetComponent<CloudGameBall>()) ball->HitWall();
}

// ---- the form ----

void CloudGamePanel_10::RegisterType() {
    UIFormType::Register<CloudGamePanel_10>();
}

CloudGamePanel_10* CloudGamePanel_10::Open() {
    if (!CoreHotFix::UI || !CoreHotFix::UI->Has<CloudGamePanel_10>()) return nullptr;
    return CoreHotFix::UI->Get<CloudGamePanel_10>();
}

bool CloudGamePanel_10::IsLive(const CloudGameBall* ball) {
    return std::any_of(cloudGameBalls.begin(), cloudGameBalls.end(),
                       [ball](const engine::Ref<CloudGameBall>& b) { return b.Get() == ball; });
}

// References whose ball no longer exists are dropped along with the given one, so Forget(nullptr)
// is a plain sweep, which is how ShowEndTip uses it.
void CloudGamePanel_10::Forget(const CloudGameBall* ball) {
    cloudGameBalls.erase(
        std::remove_if(cloudGameBalls.begin(), cloudGameBalls.end(),
                       [ball](const engine::Ref<CloudGameBall>& b) { return b.Get() == ball || !b.Get(); }),
        cloudGameBalls.end());
}

engine::Vector2 CloudGamePanel_10::GetDirection() {
    const float a = engine::Random::Range(-200.0f, 200.0f);
    const float b = engine::Random::Range(-200.0f, 200.0f);
    const float c = engine::Random::Range(-500.0f, 500.0f);
    const float d = engine::Random::Range(-750.0f, 750.0f);
    // For example a = 100, b = 0, c = -200 and d = 400 give (300, -400), of length 500, and so the
    // direction (0.6, -0.8).
    return Normalized({a - c, b - d});
}

// Each try turns the original `d`, not the last try, by a new draw times `k`. A `d` at 130 degrees
// turned by 50 lies at 180, with y = 0, and is refused; a second draw of 55 doubles to 110, giving
// 240 degrees and y of about -0.87, whose square 0.75 passes. `d` must have length 1: below 0.5 no
// angle could pass and the loop would not end.
engine::Vector2 CloudGamePanel_10::Turn(engine::Vector2 d) {
    for (int k = 1;; ++k) {
        const float angle = engine::Random::Range(50.0f, 60.0f) * static_cast<float>(k) * kPi / 180;
        const engine::Vector2 v{d.x * std::cos(angle) - d.y * std::sin(angle),
                                d.x * std::sin(angle) + d.y * std::cos(angle)};
        if (v.y * v.y >= 0.25f) return v;
    }
}

void CloudGamePanel_10::InstallField() {
    UIFormRoot::InstallField();
    Bind(m_AreaRectTransform, "Area");
    Bind(m_CenterRectTransform, "Area/Center");
    Bind(m_CenterViceRectTransform, "Area/CenterVice");
    Bind(m_StartGameButton, "StartGame");
    Bind(m_CountFillImage, "LeftCount/LeftCountSlider/CountFill");
    BindObject(m_Debug, "Debug");
    Bind(m_DebugCountText, "Debug/GetCount/DebugCount");
    Bind(m_ConfirmForceButton, "Debug/ConfirmForce");
    Bind(m_SetForceInputField, "Debug/ConfirmForce/SetForce");
    Bind(m_SetNumInputField, "Debug/ConfirmForce/SetNum");
    Bind(m_SetIntervalInputField, "Debug/ConfirmForce/SetInterval");
    Bind(m_SetPerNumInputField, "Debug/ConfirmForce/SetPerNum");
    Bind(m_SetBallRadiusInputField, "Debug/ConfirmForce/SetBallRadius");
}

void CloudGamePanel_10::OnInit(const std::any& userData) {
    UIFormRoot::OnInit(userData);
    PinSortingOrder(kSortingOrder);
    IsInCloudGame = false;
    RegisterUIMessageReceiver(kEndMessage, MessageReceiver::Of(this, &CloudGamePanel_10::ShowEndTip));
    RegisterUIMessageReceiver(kRefreshMessage, MessageReceiver::Of(this, &CloudGamePanel_10::RefreshCount));
    // The listeners hold the form weakly, so a button does not keep it alive; LiveForm turns the
    // weak pointer back into a form at the moment of the click.
    std::weak_ptr<UIBase> self = weak_from_this();
    m_StartGameButton->onClick().AddListener([self] {
        auto form = LiveForm<CloudGamePanel_10>(self);
        if (!form) return;
        winCount = 0;
        form->BeginGame();
    });
    // The walls of the play area are the trial's own: each hears the balls that reach it.
    if (engine::GameObject* walls = m_AreaRectTransform->gameObject()->Find("Walls"))
        for (engine::GameObject* wall : walls->Children())
            if (!wall->GetComponent<BallHit>()) wall->AddComponent<BallHit>();
    // The tuning inputs are the testers' only: without the debug tools they are not even made.
    if (!DebugTools::Enabled()) {
        engine::GameObject::Destroy(m_Debug);
        // The pointers led into the branch just destroyed and are cleared with it, so that later
        // code does not reach widgets that are gone.
        m_Debug = nullptr;
        m_DebugCountText = nullptr;
        m_ConfirmForceButton = nullptr;
        m_SetForceInputField = m_SetNumInputField = m_SetIntervalInputField = nullptr;
        m_SetPerNumInputField = m_SetBallRadiusInputField = nullptr;
    } else {
        SetActive(m_Debug, true);
        m_ConfirmForceButton->onClick().AddListener([self] {
            if (auto form = LiveForm<CloudGamePanel_10>(self)) form->ApplyTuning();
        });
    }
}

// The new values hold until the next OnOpen, which puts the defaults back. CreateBall reads them
// from the form as it goes, so a running round takes them up without a restart.
void CloudGamePanel_10::ApplyTuning() {
    using CloudGameForm::Tuned;
    forceValue = Tuned(m_SetForceInputField, kWho, "SetForce", kForce);
    // Balls are counted in whole steps, so an entry of 12.7 plans 12.
    ballNum = std::floor(Tuned(m_SetNumInputField, kWho, "SetNum", kBallNum));
    perInterval = Tuned(m_SetIntervalInputField, kWho, "SetInterval", kPerInterval);
    // The limit itself is not drawn, so the least value 2 means groups of one ball. An empty field
    // gives 6 here, groups of up to five, not the 4 set on opening.
    perNumMax =
        std::max(2, static_cast<int>(Tuned(m_SetPerNumInputField, kWho, "SetPerNum", kTunedPerNumMax)));
    ballScale = Tuned(m_SetBallRadiusInputField, kWho, "SetBallRadius", kBallScale);
}

void CloudGamePanel_10::OnOpen(const std::any& userData) {
    UIFormRoot::OnOpen(userData);
    // A new number for each opening makes a CreateBall routine of an earlier one end at its next
    // check.
    ++run_;
    ending_ = false;
    spawning_ = false;
    CloudGameForm::Opened(kMusic);
    IsInCloudGame = true;
    winCount = 0;
    forceValue = kForce;
    ballNum = kBallNum;
    perInterval = kPerInterval;
    perNumMax = kPerNumMax;
    ballScale = kBallScale;
    hasCreatedBallCount = 0;
    // Comes after winCount and ballNum are set, since the bar is worked out from both and would
    // otherwise show the last round.
    RefreshCount();
    ShowGuide();
}

void CloudGamePanel_10::ShowGuide() {
    balls_.StartFor(*this, GuideType::CloudGame_10, &CloudGamePanel_10::IsSpawning,
                    &CloudGamePanel_10::BeginGame);
}

// Clears the field and starts the making of balls afresh, but keeps hasCreatedBallCount: a new
// start after 20 of 60 makes the remaining 40. The old routine has to be stopped by its group,
// because run_ does not change here and its own check would let it go on beside the new one.
void CloudGamePanel_10::BeginGame() {
    for (const engine::Ref<CloudGameBall>& ball : cloudGameBalls)
        if (CloudGameBall* b = ball.Get()) engine::GameObject::Destroy(b->gameObject());
    cloudGameBalls.clear();
    RefreshCount();
    CoroutineManager::StopSpecificCoroutine(kRoutineGroup);
    spawning_ = true;
    CoroutineManager::Run(kRoutineGroup, CreateBall(weak_from_this(), run_));
    // Once every ball has been made a new start makes none: the end test runs again, so the form never
    // waits for a ball that will not come.
    if (hasCreatedBallCount >= ballNum) ShowEndTip();
}

CloudGameBall* CloudGamePanel_10::MakeBall() {
    engine::RectTransform* parent =
        engine::Random::value() < 0.5f ? m_CenterRectTransform : m_CenterViceRectTransform;
    return balls_.Make(parent->gameObject());
}

engine::Routine CloudGamePanel_10::CreateBall(std::weak_ptr<UIBase> weak, int run) {
    // Gives the form only while it is still live, in the same opening and not ending. It is asked
    // again after every wait, as any of these may have changed meanwhile.
    auto alive = [weak, run]() -> std::shared_ptr<CloudGamePanel_10> {
        auto form = LiveForm<CloudGamePanel_10>(weak);
        return form && form->run_ == run && !form->ending_ ? form : nullptr;
    };
    while (true) {
        auto form = alive();
        if (!form) co_return;
        // The plan is tested between groups only, so a group of three begun at 59 of 60 can bring
        // the count to 62.
        if (form->hasCreatedBallCount >= form->ballNum) break;
        engine::Vector2 d = GetDirection();
        // The upper bound is left out: the default 4 gives one to three balls. Raising it to at
        // least 2 keeps the range from being empty.
        const int group = engine::Random::Range(1, std::max(2, form->perNumMax));
        for (int i = 0; i < group; ++i) {
            form = alive();
            if (!form) co_return;
            form->hasCreatedBallCount += 1;
            if (form->hasCreatedBallCount >= form->ballNum) {
                // The strong pointer is let go before each wait; kept in the suspended routine, it
                // would hold the form in memory.
                form.reset();
                co_yield nullptr;
                form = alive();
                if (!form) co_return;
            }
            const engine::Vector2 v = Turn(d);
            CloudGameBall* ball = form->MakeBall();
            if (!ball) {
                engine::Log::Error("CloudGamePanel_10: a ball could not be made; the balls stop");
                form->spawning_ = false;
                co_return;
            }
            ball->Init(v, form->forceValue, form->ballScale);
            // The next ball turns from this one's direction, so the balls of a group fan out
            // instead of following each other.
            d = v;
            cloudGameBalls.emplace_back(ball);
            form.reset();
            // Game time is paused while the form is open, so the gaps between balls are measured
            // in real time.
            co_yield engine::WaitForSecondsRealtime(engine::Random::Range(0.15f, 0.25f));
        }
        // If the form has gone, the pause is 0 and the check at the top of the loop ends the
        // routine.
        const float pause = alive() ? alive()->perInterval : 0;
        co_yield engine::WaitForSecondsRealtime(pause);
    }
    co_yield nullptr;
    if (auto form = alive()) form->spawning_ = false;
}

void CloudGamePanel_10::RefreshCount() {
    SetText(m_DebugCountText, GameText::GS(kCountKey) + std::to_string(winCount));
    // The bar empties as taps come in: 15 of 60 leave (60 - 15) / 60 = 0.75. The clamp holds it at
    // 0 when more balls than planned are tapped.
    if (m_CountFillImage && ballNum > 0)
        m_CountFillImage->SetFillAmount(
            std::clamp((ballNum - static_cast<float>(winCount)) / ballNum, 0.0f, 1.0f));
}

bool CloudGamePanel_10::InsideArea(const engine::RectTransform* ball) const {
    // Without both rectangles nothing can be measured, and the ball counts as inside so that
    // Update does not take it away.
    if (!ball || !m_AreaRectTransform) return true;
    // The balls hang under other parents than the area, so the position goes through world space
    // into the area's own coordinates before it is compared.
    const engine::Vector3 local =
        m_AreaRectTransform->transform()->InverseTransformPoint(ball->transform()->position());
    const engine::Rect area = m_AreaRectTransform->rect();
    // A little beyond the walls: a ball is taken once it is clearly past them.
    const float margin = 60;
    return local.x >= area.x - margin && local.x <= area.x + area.width + margin &&
           local.y >= area.y - margin && local.y <= area.y + area.height + margin;
}

void CloudGamePanel_10::ShowEndTip() {
    Forget(nullptr);
    // An empty list alone is not the end, since it also occurs between groups when the balls go
    // quickly; the planned number must have been reached too. `ending_` lets the closing run once
    // per opening, although each removed ball asks for it.
    if (ending_ || !cloudGameBalls.empty() || hasCreatedBallCount < ballNum) return;
    ending_ = true;
    CoroutineManager::StopSpecificCoroutine(kRoutineGroup);
    spawning_ = false;
    // Both are copied now because the callback may run later, when a new opening could already
    // have reset winCount and raised run_.
    const int taps = winCount;
    const int run = run_;
    std::weak_ptr<UIBase> self = weak_from_this();
    CloudGameResult::UnderTransition([self, run, taps] {
        CloseOpening<CloudGamePanel_10>(self, run);
        // Each tap is worth one point of both rewards, so 45 taps hand 45 RealLife and 45 Exp to
        // Apply.
        const float score = static_cast<float>(taps);
        CloudGameResult::Apply(kNumber, taps,
                               {{Config::RewardType::RealLife, score}, {Config::RewardType::Exp, score}});
    });
    ProfileMgr::RequestSave();
}

void CloudGamePanel_10::OnClose(const std::any& userData, const std::function<void()>& closeComplete) {
    UIFormRoot::OnClose(userData, closeComplete);
    // Raised on closing as well, so a routine that is still waiting does not find its own number
    // again and make balls for a closed form.
    ++run_;
    spawning_ = false;
    IsInCloudGame = false;
    CloudGameForm::Closed(kRoutineGroup);
}

void CloudGamePanel_10::OnRelease() {
    balls_.Release();
    UIFormRoot::OnRelease();
}

}  // namespace Halvoran
