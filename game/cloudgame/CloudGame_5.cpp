/*
 * Runs a timed tapping game as a UI form: one coroutine hands out pooled balls at random places,
 * another counts the seconds down, and both reach the form through a weak pointer. Balls come back
 * through a UI message, which is where points are given. Opening resets the state and lets the
 * ball pool start the game; the last ball or the end of the clock leads to GameOver, which settles
 * the score behind a transition. run_, playing_ and ending_ tell a coroutine whether its game is
 * still the current one.
 */
#include "game/cloudgame/CloudGame_5.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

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
#include "engine/ui/widgets/InputField.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/ui/UIComponent.h"
#include "framework/ui/UIFormType.h"
#include "framework/ui/game/LiveForm.h"
#include "framework/utilities/CoroutineManager.h"
#include "game/cloudgame/CloudGameForm.h"
#include "game/cloudgame/CloudGameGuangQiu.h"
#include "game/cloudgame/CloudGameResult.h"
#include "game/common/DebugTools.h"
#include "game/common/GameText.h"
#include "game/common/UiPost.h"
#include "game/missions/GuideType.h"

namespace Halvoran {
namespace {

using Corvane::Framework::Runtime::HotFix::CoreHotFix;
using Corvane::Framework::Runtime::HotFix::UI::MessageReceiver;
using Corvane::Framework::Runtime::HotFix::UI::UIBase;
using Corvane::Framework::Runtime::HotFix::UI::UIFormType;

constexpr const char* kWho = "CloudGame_5";
// 0.38 of 255 is about 97, hex 61, so this tint matches the FF6161 that TimeText writes; change
// the two together.
const engine::Color kRed{1, 0.38f, 0.38f, 1};

// The form while the opening `run` still plays.
std::shared_ptr<CloudGame_5> Alive(const std::weak_ptr<UIBase>& weak, int run) {
    auto form = LiveForm<CloudGame_5>(weak);
    // A different run number means the form was closed or opened again since the coroutine began,
    // so the coroutine must stop even though the form object still lives.
    return form && form->Run() == run && form->IsPlaying() && !form->IsEnding() ? form : nullptr;
}

}  // namespace

void CloudGame_5::RegisterType() {
    UIFormType::Register<CloudGame_5>();
}

float CloudGame_5::HalfWidthAt(float y) {
    // The bounds are strict, so an edge belongs to the band below it: y = 650 gives 188, not 20,
    // and y = -700 gives 0.
    if (y > 650) return 20;
    if (y > 288) return 188;
    if (y > 170) return 123;
    if (y > -256) return 260;
    if (y > -700) return 190;
    return 0;
}

engine::Vector2 CloudGame_5::GetRandPos() {
    // The height is drawn first because it sets the width: y = 200 allows x from -123 to 123,
    // while the strip from 650 to 666 allows only 20 to either side.
    const float y = engine::Random::Range(-700.0f, 666.0f);
    const float w = HalfWidthAt(y);
    return {w > 0 ? engine::Random::Range(-w, w) : 0.0f, y};
}

std::string CloudGame_5::TimeText(float secondsLeft) {
    const std::string whole = std::to_string(static_cast<int>(std::lround(secondsLeft)));
    // The test uses the unrounded value: 5.4 shows as a plain 5, while 5.0 is already red.
    if (secondsLeft <= kRedFrom) return "<color=#FF6161>" + whole + "</color>";
    return whole;
}

void CloudGame_5::InstallField() {
    UIFormRoot::InstallField();
    Bind(m_GuangQiuAreaRect, "Rim/GuangQiuArea");
    Bind(m_ProcessImage, "Rim/InfoBkg/ProcessBkg/Process");
    Bind(m_LeftTimeText, "Rim/InfoBkg/RimBkg/LeftTime");
    Bind(m_TimeProcessImage, "Rim/InfoBkg/RimBkg/TimeProcess");
    BindObject(m_Debug, "Debug");
    Bind(m_ApplyButton, "Debug/Apply");
    Bind(m_SetCountInput, "Debug/Apply/SetCount");
    Bind(m_SetTimeSpanInput, "Debug/Apply/SetTimeSpan");
    Bind(m_SetExitTimeInput, "Debug/Apply/SetExitTime");
    Bind(m_SetClickedFadeTimeInput, "Debug/Apply/SetClickedFadeTime");
    Bind(m_SetNotClickedFadeTimeInput, "Debug/Apply/SetNotClickedFadeTime");
}

void CloudGame_5::OnInit(const std::any& userData) {
    UIFormRoot::OnInit(userData);
    PinSortingOrder(kSortingOrder);
    RegisterUIMessageReceiver("CloudGame_5ReturnGQToPool",
                              MessageReceiver::Of(this, &CloudGame_5::ReturnGQToPool));
    AimReturnPos = {80, 800};
    balls_.SetParent(m_GuangQiuAreaRect->gameObject());
    // The tuning panel is the testers' only: without the debug tools it is not even made.
    if (!DebugTools::Enabled()) {
        // ResetGame passes the input pointers to Tuned at each opening, so they are nulled
        // together with the panel rather than left pointing into a destroyed object.
        engine::GameObject::Destroy(m_Debug);
        m_Debug = nullptr;
        m_ApplyButton = nullptr;
        m_SetCountInput = m_SetTimeSpanInput = m_SetExitTimeInput = nullptr;
        m_SetClickedFadeTimeInput = m_SetNotClickedFadeTimeInput = nullptr;
    } else {
        SetActive(m_Debug, true);
        // The listener holds a weak pointer, so the button does not keep the form alive.
        std::weak_ptr<UIBase> self = weak_from_this();
        m_ApplyButton->onClick().AddListener([self] {
            if (auto form = LiveForm<CloudGame_5>(self)) form->ApplyTuning();
        });
    }
}

void CloudGame_5::OnOpen(const std::any& userData) {
    UIFormRoot::OnOpen(userData);
    // A new number cuts off coroutines of an earlier opening, since Alive compares it with the one
    // they were started with.
    ++run_;
    playing_ = false;
    ending_ = false;
    CloudGameForm::Opened(kMusic);
    // SetScore moves the bar only while this is set, so it comes before ResetGame.
    scoreSubscribed_ = true;
    ResetGame();
    StartLoad();
    IsInCloudGame = true;
}

void CloudGame_5::OnClose(const std::any& userData, const std::function<void()>& closeComplete) {
    UIFormRoot::OnClose(userData, closeComplete);
    // Raised on closing too, so a coroutine that wakes after the close no longer matches in Alive.
    ++run_;
    playing_ = false;
    CloudGameForm::Closed(kRoutineGroup);
    scoreSubscribed_ = false;
    IsInCloudGame = false;
}

void CloudGame_5::OnRelease() {
    balls_.Release();
    UIFormRoot::OnRelease();
}

void CloudGame_5::ResetGame() {
    using CloudGameForm::Tuned;
    // The fraction is cut off, so 12.9 gives 12 balls; zero or less gives none, and then the clock
    // alone ends the game.
    count = static_cast<int>(Tuned(m_SetCountInput, kWho, "SetCount", static_cast<float>(kDefaultCount)));
    timeSpan = Tuned(m_SetTimeSpanInput, kWho, "SetTimeSpan", kDefaultTimeSpan);
    exitTime = Tuned(m_SetExitTimeInput, kWho, "SetExitTime", kDefaultExitTime);
    clickedFadeTime = Tuned(m_SetClickedFadeTimeInput, kWho, "SetClickedFadeTime", kDefaultClickedFadeTime);
    notClickedFadeTime =
        Tuned(m_SetNotClickedFadeTimeInput, kWho, "SetNotClickedFadeTime", kDefaultNotClickedFadeTime);
    cdTime = kSeconds;
    left_ = cdTime;
    setUp_ = 0;
    SetText(m_LeftTimeText, TimeText(cdTime));
    SetScore(0);
    // SetScore(0) may have just started a tween towards zero; killing it lets the bar be empty at
    // once with nothing moving it afterwards.
    engine::DOKill(m_ProcessImage);
    m_ProcessImage->SetFillAmount(0);
    m_TimeProcessImage->SetColor(engine::Color{1, 1, 1, 1});
}

void CloudGame_5::StartLoad() {
    balls_.StartFor(*this, GuideType::CloudGame_5, &CloudGame_5::IsPlaying, &CloudGame_5::StartGame);
}

// Both flags are set before the coroutines run, because CountDown asks Alive before its first wait
// and would end at once if playing_ were still false. Stopping the group first keeps a second
// start from running two spawners and two clocks.
void CloudGame_5::StartGame() {
    GameTimeIsOver = false;
    playing_ = true;
    ending_ = false;
    CoroutineManager::StopSpecificCoroutine(kRoutineGroup);
    CoroutineManager::Run(kRoutineGroup, Spawner(weak_from_this(), run_));
    CoroutineManager::Run(kRoutineGroup, CountDown(weak_from_this(), run_));
}

// run_ stays the same on a tuning restart, so Alive would still accept the old coroutines;
// stopping the group is what ends them.
void CloudGame_5::ApplyTuning() {
    ResetGame();
    CoroutineManager::StopSpecificCoroutine(kRoutineGroup);
    if (!balls_.ReadyForRestart("the tuning restart")) return;
    StartGame();
}

// With the defaults the first ball comes after 0.5 seconds and another every 0.5, so about 59 are
// out before the 30 seconds end and the hundredth is not reached. The last-ball flag therefore
// matters for smaller counts or shorter gaps.
engine::Routine CloudGame_5::Spawner(std::weak_ptr<UIBase> weak, int run) {
    auto alive = [weak, run] { return Alive(weak, run); };
    co_yield engine::WaitForSecondsRealtime(kFirstBallDelay);
    for (int i = 0;; ++i) {
        auto form = alive();
        if (!form || i >= form->count) co_return;
        const engine::Vector2 place = GetRandPos();
        CloudGameGuangQiu* ball = form->balls_.Take();
        if (!ball) {
            engine::Log::Error("CloudGame_5: no light ball could be made; the balls stop");
            co_return;
        }
        ball->Init(i == form->count - 1, form->exitTime, form->clickedFadeTime, form->notClickedFadeTime);
        if (ball->Rect()) ball->Rect()->SetAnchoredPosition(place);
        ++form->setUp_;
        const float wait = form->timeSpan;
        // The strong pointer is dropped before the wait, so a sleeping coroutine does not keep the
        // form alive.
        form.reset();
        co_yield engine::WaitForSecondsRealtime(wait);
    }
}

engine::Routine CloudGame_5::CountDown(std::weak_ptr<UIBase> weak, int run) {
    auto alive = [weak, run] { return Alive(weak, run); };
    while (true) {
        auto form = alive();
        if (!form) co_return;
        if (form->left_ <= 0) break;
        form.reset();
        co_yield engine::WaitForSecondsRealtime(1.0f);
        // The form may have closed during the second just waited, so it is looked up again before
        // the time is taken off.
        form = alive();
        if (!form) co_return;
        form->left_ -= 1;
        form->SetText(form->m_LeftTimeText, TimeText(form->left_));
        if (form->left_ <= kRedFrom) form->m_TimeProcessImage->SetColor(kRed);
    }
    // From here ReturnGQToPool gives no points, even for a ball tapped before the end but handed
    // back after it.
    GameTimeIsOver = true;
    if (auto form = alive()) form->GameOver();
}

void CloudGame_5::SetScore(int value) {
    score = std::min(value, kMaxScore);
    if (scoreSubscribed_) ScoreBar(score);
}

void CloudGame_5::ScoreBar(int value) {
    // The bar moves in fiftieths: 2 points make one step of 0.02, 37 points make 18 steps or 0.36,
    // and 100 points fill it. The integer division drops an odd point.
    const float fill = std::clamp(static_cast<float>(value / 2) / 50.0f, 0.0f, 1.0f);
    if (!m_ProcessImage) return;
    engine::DOKill(m_ProcessImage);
    engine::DOFillAmount(m_ProcessImage, fill, kScoreBarSeconds)
        .SetEase(engine::Ease::Linear)
        .SetUpdate(true);
}

// The message must carry exactly a ball pointer; another type or a null pointer is ignored. The
// ball's flags are read after it went back, so they have to outlast Return.
void CloudGame_5::ReturnGQToPool(const std::any& para) {
    const auto* found = std::any_cast<CloudGameGuangQiu*>(&para);
    if (!found || !*found) return;
    CloudGameGuangQiu* ball = *found;
    balls_.Return(ball);
    if (ball->IsClicked() && !GameTimeIsOver && playing_ && !ending_) SetScore(score + kTapScore);
    // The last ball ends the game whether it was tapped or faded; GameOver ignores the call if the
    // clock came first.
    if (ball->IsLast()) GameOver();
}

void CloudGame_5::GameOver() {
    if (ending_ || !playing_) return;
    ending_ = true;
    CoroutineManager::StopSpecificCoroutine(kRoutineGroup);
    // Score and run number are copied because the callbacks below run later, when the form may be
    // gone or opened again.
    const int reached = score;
    const int run = run_;
    std::weak_ptr<UIBase> self = weak_from_this();
    auto close = [self, run] { CloseOpening<CloudGame_5>(self, run); };
    const std::optional<float> least = CloudGameResult::MinWinScore(kNumber, kWho);
    // Without a winning score to compare with, the form closes and no result is applied.
    if (!least) {
        CloudGameResult::UnderTransition(close);
        return;
    }
    // Reaching the winning score exactly is enough; only a lower score takes this branch.
    if (static_cast<float>(reached) < *least) {
        CloudGameResult::UnderTransition([close] {
            Toast(GameText::GS(kTooLowKey), false);
            close();
        });
        return;
    }
    CloudGameResult::UnderTransition([close, reached] {
        close();
        CloudGameResult::Apply(kNumber, reached, {});
    });
}

// The references may have outlived their balls, so each is resolved and tested before its state is
// read.
std::vector<CloudGameGuangQiu*> CloudGame_5::BallsOut() const {
    std::vector<CloudGameGuangQiu*> out;
    for (const engine::Ref<CloudGameGuangQiu>& ball : balls_.Made())
        if (CloudGameGuangQiu* b = ball.Get(); b && b->IsOut()) out.push_back(b);
    return out;
}

}  // namespace Halvoran
