/*
 * Runs two cloud games on one form: in mode 4 a figure moves left and right to catch falling
 * clouds, in mode 9 the player sorts each cloud by colour between two marks. OnOpen resets the
 * field and asks for the cloud template; StartGame then runs Waves, which takes clouds from the
 * pool, and clouds report back by messages until GameOver pays out. The clouds read the shared
 * CurGameType, CloudCount and IsCloudCreateOver. run_ changes at each opening and closing, which
 * ends routines and callbacks of an earlier one.
 */
#include "game/cloudgame/CloudGame_4.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <exception>
#include <optional>
#include <string>
#include <utility>

#include "config/model/ConfigDataMgr.h"
#include "config/model/ConfigEnums.h"
#include "config/tables/CloudGameRewardData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/io/Random.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/tasks/WaitForEndOfFrame.h"
#include "engine/tasks/WaitForSecondsRealtime.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/InputField.h"
#include "framework/audio/AudioComponent.h"
#include "framework/audio/LibSounds.h"
#include "framework/core/CoreMain.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/resources/ResMgr.h"
#include "framework/ui/UIComponent.h"
#include "framework/ui/UIFormType.h"
#include "framework/ui/game/IGameMgr.h"
#include "framework/ui/game/LiveForm.h"
#include "framework/utilities/CoroutineManager.h"
#include "game/cloudgame/CloudGameForm.h"
#include "game/cloudgame/CloudGameResult.h"
#include "game/common/DebugTools.h"
#include "game/common/GameText.h"
#include "game/common/UiPost.h"
#include "game/missions/GuideType.h"

namespace Halvoran {
namespace {

using Corvane::Framework::Runtime::CoreMain;
using Corvane::Framework::Runtime::Audio::LibSounds;
using Corvane::Framework::Runtime::HotFix::CoreHotFix;
using Corvane::Framework::Runtime::HotFix::UI::MessageReceiver;
using Corvane::Framework::Runtime::HotFix::UI::UIBase;
using Corvane::Framework::Runtime::HotFix::UI::UIFormType;

// The order matters: ApplyTuning reads these by index, and InstallField binds the input fields in
// the same order by these names.
constexpr std::array<const char*, 7> kTuning = {"SetCloudSpeed", "SetCloudLevel",   "SetIntervalPerLevel",
                                                "SetPerClouds",  "SetChaoRenSpeed", "SetChaoRenScale",
                                                "SetCloudScale"};

bool Mode4() {
    return CloudGame_4::CurGameType == ExtraGameType::CloudGame4;
}

void Music() {
    if (!CoreMain::Audio) return;
    CloudGameForm::EmptyMusic(true);
    // The background tracks take turns, opening and closing alike.
    static int curIndex = 0;
    // Counted across openings: the first call plays track 1, the second track 0, the third track 1
    // again.
    ++curIndex;
    CloudGameForm::PlayMusic(curIndex % 2);
}

// 7.5 gives "7.50"; snprintf cuts a longer text off at the buffer's end.
std::string TwoDecimals(float v) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.2f", static_cast<double>(v));
    return buffer;
}

}  // namespace

// ---- a cloud ----

void CloudGameCloud::Bind() {
    // Done once per object, since a cloud from the pool keeps its picture.
    if (transYun) return;
    const std::vector<engine::GameObject*> children = gameObject()->Children();
    if (children.empty()) {
        engine::Log::Error("CloudGameCloud: the cloud has no picture");
        return;
    }
    // The first child carries the image and the body, so it is the picture that falls while the
    // cloud object stays where Waves put it. Positions of transYun are therefore distances from
    // that starting place.
    transYun = engine::RectTransform::Of(children.front());
    image_ = children.front()->GetComponent<engine::Image>();
    body_ = children.front()->GetComponent<engine::Rigidbody2D>();
}

// Fades and scales run on three different targets, so each is stopped by itself; one left running
// would go on changing a cloud that is back in the pool.
void CloudGameCloud::ResetTween() {
    if (transYun) engine::DOKill(transYun);
    if (image_) engine::DOKill(image_);
    engine::DOKill(gameObject()->transform());
}

// Puts the picture back over its starting place, opaque and at rest, as the next use expects it.
void CloudGameCloud::Settle() {
    if (!transYun) return;
    transYun->SetAnchoredPosition({0, 0});
    if (image_) image_->SetColor(engine::Color{1, 1, 1, 1});
    if (body_) body_->SetVelocity({0, 0});
}

void CloudGameCloud::Init(bool white, int tmpId, engine::Vector2 direction, float speed, float tmpScale) {
    id = tmpId;
    scale = tmpScale;
    isWhite = white;
    const int r = engine::Random::Range(0, 6);
    Bind();
    if (!transYun) return;
    // Makes callbacks of the cloud's earlier use stale; they compare this number before they touch
    // anything.
    const int setUp = ++setUp_;
    ResetTween();
    // CloudHit recognises a cloud by this name, so it is more than a label.
    transYun->gameObject()->SetName(white ? kWhite : kBlack);
    Settle();
    // Outside mode 4 a leaving cloud shrinks this object to nothing; without the reset it would
    // come out of the pool invisible.
    gameObject()->transform()->SetLocalScale(engine::Vector3{1, 1, 1});
    // The picture's scale is a percentage of the sprite's size.
    const float s = scale / 100;
    transYun->SetLocalScale(engine::Vector3{s, s, s});
    isDestroy = false;
    canClickDestroy = false;
    // The old trigger has the last picture's size and may have been switched off by a catch or by
    // the end mark, so `ready` makes a new one.
    if (collider_) {
        engine::GameObject::Destroy(collider_);
        collider_ = nullptr;
    }
    const std::string sprite = "CloudGame_Yun_" + std::to_string(r) + (white ? "" : "_Hei");
    engine::Ref<CloudGameCloud> self(this);
    // Runs when the sprite is set. The native size must come before the trigger, which copies it.
    // The speed is cleared before the push, so a reused cloud does not add to its old motion:
    // direction {0, -1} with speed 150 pushes by {0, -150}.
    auto ready = [self, setUp, direction, speed] {
        CloudGameCloud* c = self.Get();
        if (!c || c->setUp_ != setUp || !c->transYun) return;
        if (c->image_) c->image_->SetNativeSize();
        c->collider_ = c->transYun->gameObject()->AddComponent<engine::BoxCollider2D>();
        c->collider_->SetIsTrigger(true);
        c->collider_->SetSize(c->transYun->sizeDelta());
        if (c->body_) {
            c->body_->SetVelocity({0, 0});
            c->body_->AddForce({direction.x * speed, direction.y * speed});
        }
    };
    // Without a resource manager the cloud keeps its picture but still gets its trigger and its
    // push.
    if (ResMgr* res = ResMgr::Instance())
        res->SetSpriteHelp(sprite, image_, ready);
    else
        ready();
}

// A cloud that falls past the lower line unhandled leaves without a score. The drop is measured
// from its starting place.
void CloudGameCloud::Update() {
    if (isDestroy || !transYun || setUp_ == 0) return;
    if (transYun->anchoredPosition().y < CloudGame_4::kLeaveBelow) DestroySelf(false);
}

void CloudGameCloud::DestroySelf(bool) {
    if (isDestroy) return;
    // Set at once, not after the fade, so Update and AreaHit don't start a second leave during the
    // 0.2 seconds.
    isDestroy = true;
    canClickDestroy = false;
    engine::Ref<CloudGameCloud> self(this);
    const int setUp = setUp_;
    auto back = [self, setUp] {
        CloudGameCloud* c = self.Get();
        if (!c || c->setUp_ != setUp) return;
        Post(CloudGame_4::kRemoveMessage, std::any(c));
        // Ids run from 0, so of 60 clouds the last has 59. The flag is needed as well: while waves
        // still come, the newest cloud so far has that id too.
        if (Mode4() && CloudGame_4::IsCloudCreateOver && c->id == CloudGame_4::CloudCount - 1)
            Post(CloudGame_4::kResultMessage);
    };
    if (!image_) {
        back();
        return;
    }
    engine::DOFade(image_, 0, 0.2f).SetEase(engine::Ease::Linear).OnComplete([self, setUp, back] {
        CloudGameCloud* c = self.Get();
        if (!c || c->setUp_ != setUp) return;
        c->Settle();
        // Outside mode 4 the cloud first shrinks to nothing and goes back after that; Init
        // restores its scale.
        if (!Mode4()) {
            engine::DOScale(c->gameObject()->transform(), 0.0f, 0.1f)
                .SetEase(engine::Ease::Linear)
                .OnComplete(back);
            return;
        }
        back();
    });
}

void CloudGameCloud::Caught() {
    if (isDestroy || !transYun) return;
    // Switched off before the score is posted, so one cloud can't score twice by touching the
    // figure again during its fade.
    if (collider_) collider_->SetEnabled(false);
    Post(CloudGame_4::kScoreMessage, std::any(isWhite));
    engine::Ref<CloudGameCloud> self(this);
    const int setUp = setUp_;
    const float s = scale / 100;
    // Shrinks relative to the cloud's own size: at scale 70, s is 0.7 and the target 0.21.
    engine::DOScale(transYun->transform(), 0.3f * s, 0.2f).SetEase(engine::Ease::Linear);
    engine::DOFade(image_, 0, 0.2f).SetEase(engine::Ease::Linear).OnComplete([self, setUp, s] {
        CloudGameCloud* c = self.Get();
        if (!c || c->setUp_ != setUp) return;
        if (c->body_) c->body_->SetVelocity({0, 0});
        c->isDestroy = true;
        // Worked out before the return, since a cloud back in the pool may get a new id.
        const bool last = CloudGame_4::IsCloudCreateOver && c->id == CloudGame_4::CloudCount - 1;
        // The picture gets its full size back before the cloud is returned, and the checks on
        // setUp_ drop the step if the cloud was set up anew meanwhile.
        engine::DOScale(c->transYun->transform(), s, 0.01f).OnComplete([self, setUp] {
            CloudGameCloud* cloud = self.Get();
            if (!cloud || cloud->setUp_ != setUp) return;
            cloud->Settle();
            cloud->ResetTween();
            Post(CloudGame_4::kRemoveMessage, std::any(cloud));
        });
        if (last) Post(CloudGame_4::kResultMessage);
    });
}

// ---- the figure ----

void CloudGameChaoRen::TiltTo(float angle) {
    tilt_ = angle;
    // The last turn is stopped first, so quick presses on both buttons don't pull the figure two
    // ways.
    engine::DOKill(transform());
    // The picture stands upright at 90.
    engine::DOLocalRotate(transform(), angle - kUpright, 0.1f).SetEase(engine::Ease::Linear);
}

void CloudGameChaoRen::Reset() {
    // Cleared because a button still held when the last game ended would keep the figure walking
    // into the next one.
    IsToLeft = IsToRight = false;
    engine::DOKill(transform());
    tilt_ = kUpright;
    transform()->SetLocalEulerZ(0);
}

// With both buttons held the figure stands upright, which matches Update, where the two steps
// cancel out.
void CloudGameChaoRen::OnClickDown(bool left) {
    (left ? IsToLeft : IsToRight) = true;
    const bool other = left ? IsToRight : IsToLeft;
    TiltTo(other ? kUpright : (left ? kLeftAngle : kRightAngle));
}

// Letting go of one button while the other is held tilts the figure towards the held side:
// releasing left with right still down gives kRightAngle.
void CloudGameChaoRen::OnClickUp(bool left) {
    (left ? IsToLeft : IsToRight) = false;
    const bool other = left ? IsToRight : IsToLeft;
    TiltTo(other ? (left ? kRightAngle : kLeftAngle) : kUpright);
}

void CloudGameChaoRen::Update() {
    if (!IsToLeft && !IsToRight) return;
    float x = transform()->localPosition().x;
    if (IsToLeft) x -= _curMoveSpeed;
    if (IsToRight) x += _curMoveSpeed;
    x = std::clamp(x, -kLimit, kLimit);
    // The whole position is written, so walking also holds the figure at height kY whatever moved
    // it before.
    transform()->SetLocalPosition(engine::Vector3{x, kY, 0});
}

void CloudGameMoveButton::OnPointerDown(engine::PointerEventData&) {
    if (CloudGameChaoRen* f = figure.Get()) f->OnClickDown(left);
}

void CloudGameMoveButton::OnPointerUp(engine::PointerEventData&) {
    if (CloudGameChaoRen* f = figure.Get()) f->OnClickUp(left);
}

// The trigger sits on the cloud's picture and the cloud's own component on the parent, so the hit
// climbs one level. This object's name goes along to tell AreaHit which mark was touched.
void CloudHit::OnTriggerEnter2D(engine::Collider2D& other) {
    engine::GameObject* object = other.gameObject();
    if (!object || (object->name() != CloudGameCloud::kWhite && object->name() != CloudGameCloud::kBlack))
        return;
    engine::GameObject* holder = object->parent();
    auto* cloud = holder ? holder->GetComponent<CloudGameCloud>() : nullptr;
    if (!cloud) return;
    if (CloudGame_4* form = CloudGame_4::Open()) form->AreaHit(gameObject()->name(), cloud);
}

// ---- the form ----

void CloudGame_4::RegisterType() {
    UIFormType::Register<CloudGame_4>();
}

CloudGame_4* CloudGame_4::Open() {
    if (!CoreHotFix::UI || !CoreHotFix::UI->Has<CloudGame_4>()) return nullptr;
    return CoreHotFix::UI->Get<CloudGame_4>();
}

// The score stays within 0 to 100: from 12 a white cloud gives 13 and a black one 11, while a
// black one at 0 leaves 0.
float CloudGame_4::CatchScore(float score, bool white) {
    return std::clamp(score + (white ? 1.0f : -1.0f), 0.0f, 100.0f);
}

// Five points for each catch, cut to a whole number and capped: 13 gives 65, and 20 or more gives
// 100. At 20 the fill in UpdateScore also reaches 0.
int CloudGame_4::EqualScore(float score) {
    return static_cast<int>(std::clamp(score * 5, 0.0f, 100.0f));
}

void CloudGame_4::InstallField() {
    UIFormRoot::InstallField();
    Bind(m_TitleText, "Title");
    Bind(m_CloudArea, "CloudArea");
    BindObject(m_DownPart4, "CloudGame_4DownPart");
    Bind(m_ChaoRenDi, "CloudGame_4DownPart/ChaoRenDi");
    Bind(m_ChaoRenDiImage, "CloudGame_4DownPart/ChaoRenDi");
    Bind(m_ChaoRenUp, "CloudGame_4DownPart/ChaoRenDi/ChaoRenUp");
    Bind(m_LeftMove, "CloudGame_4DownPart/LeftMove");
    Bind(m_RightMove, "CloudGame_4DownPart/RightMove");
    BindObject(m_SpeedLine, "FourSpeedLine_FX");
    BindObject(m_DownPart9, "CloudGame_9DownPart");
    Bind(m_LeftClickTip, "CloudGame_9DownPart/LeftClickTip");
    Bind(m_RightClickTip, "CloudGame_9DownPart/RightClickTip");
    BindObject(m_ProInfo9, "CloudGame_9ProInfoPart");
    Bind(m_ProcessImage, "CloudGame_9ProInfoPart/ProcessBkg/Process");
    Bind(m_FightTimeText, "CloudGame_9ProInfoPart/RimBkg/FightTime");
    Bind(m_TimeProcessImage, "CloudGame_9ProInfoPart/RimBkg/TimeProcess");
    BindObject(m_Debug, "Debug");
    Bind(m_DebugCountText, "Debug/GetCount/DebugCount");
    Bind(m_ApplyButton, "Debug/Apply");
    // Sized before the loop, because Bind is handed the list's own elements.
    m_TuningFields.assign(kTuning.size(), nullptr);
    for (std::size_t i = 0; i < kTuning.size(); ++i)
        Bind(m_TuningFields[i], std::string("Debug/Apply/") + kTuning[i]);
}

void CloudGame_4::OnInit(const std::any& userData) {
    UIFormRoot::OnInit(userData);
    PinSortingOrder(kSortingOrder);
    // Without a game type in the data the mode stays as it was.
    if (const auto* type = std::any_cast<ExtraGameType>(&userData)) CurGameType = *type;
    clouds_.SetParent(m_CloudArea->gameObject());
    RegisterUIMessageReceiver(kScoreMessage, MessageReceiver::Of(this, &CloudGame_4::UpdateScore));
    RegisterUIMessageReceiver(kResultMessage, MessageReceiver::Of(this, &CloudGame_4::CalculateResult));
    RegisterUIMessageReceiver(kRemoveMessage, MessageReceiver::Of(this, &CloudGame_4::RemoveCloud));
    RegisterUIMessageReceiver(kCurrentMessage, MessageReceiver::Of(this, &CloudGame_4::UpdateCurrent));
    RegisterUIMessageReceiver(kMouseMessage, MessageReceiver::Of(this, &CloudGame_4::AsyncMouseDown));
    // Listeners hold the form weakly and look it up at each press, so a button can't keep the form
    // alive or reach one that is gone.
    std::weak_ptr<UIBase> self = weak_from_this();
    m_ChaoRen = m_ChaoRenDi->gameObject()->GetComponent<CloudGameChaoRen>();
    if (!m_ChaoRen) m_ChaoRen = m_ChaoRenDi->gameObject()->AddComponent<CloudGameChaoRen>();
    for (auto [button, left] : {std::pair{m_LeftMove, true}, std::pair{m_RightMove, false}}) {
        auto* move = button->gameObject()->AddComponent<CloudGameMoveButton>();
        move->left = left;
        move->figure = engine::Ref<CloudGameChaoRen>(m_ChaoRen);
    }
    // The trigger areas are the form's own: the figure's catch area and the sorting marks.
    for (const char* path : {"CloudGame_4DownPart/ChaoRenDi", "CloudGame_9DownPart/StartTriggerArea",
                             "CloudGame_9DownPart/EndTriggerArea"})
        if (engine::GameObject* area = EngineObject()->Find(path))
            if (!area->GetComponent<CloudHit>()) area->AddComponent<CloudHit>();
    m_LeftClickTip->onClick().AddListener([self] {
        if (auto form = LiveForm<CloudGame_4>(self)) form->Sort(true);
    });
    m_RightClickTip->onClick().AddListener([self] {
        if (auto form = LiveForm<CloudGame_4>(self)) form->Sort(false);
    });
    // The length of a mode 9 game in seconds; ResetGame copies it into the countdown.
    cdTime = 60;
    // The tuning inputs are the testers' only: without the debug tools they are not even made.
    if (!DebugTools::Enabled()) {
        // The pointers into the destroyed panel are cleared with it, so no later step uses a
        // widget that is gone.
        engine::GameObject::Destroy(m_Debug);
        m_Debug = nullptr;
        m_DebugCountText = nullptr;
        m_ApplyButton = nullptr;
        m_TuningFields.assign(kTuning.size(), nullptr);
    } else {
        SetActive(m_Debug, true);
        m_ApplyButton->onClick().AddListener([self] {
            if (auto form = LiveForm<CloudGame_4>(self)) form->ApplyTuning();
        });
    }
}

// `field` is the index in kTuning; when no fields are listed the shared reader gets a null input.
float CloudGame_4::Tuned(int field, const char* name, float fallback) const {
    const engine::InputField* input =
        m_TuningFields.empty() ? nullptr : m_TuningFields[static_cast<std::size_t>(field)];
    return CloudGameForm::Tuned(input, "CloudGame_4", name, fallback);
}

void CloudGame_4::OnOpen(const std::any& userData) {
    UIFormRoot::OnOpen(userData);
    // Raised before anything else, so routines and callbacks of an earlier opening find another
    // number and stop.
    ++run_;
    playing_ = false;
    ending_ = false;
    if (const auto* type = std::any_cast<ExtraGameType>(&userData)) {
        Music();
        CurGameType = *type;
        if (CurGameType == ExtraGameType::CloudGame4 || CurGameType == ExtraGameType::CloudGame9)
            IsInCloudGame = true;
    }
    // Game time stands still until OnClose, so the waves and the countdown wait in real time.
    IGameMgr::Current().ChangeTimePauseState(true);
    // Both modes share the form; the title is the row's own name.
    const int number = CurGameType == ExtraGameType::CloudGame9 ? 9 : 4;
    // A failed lookup costs only the title; the opening goes on.
    try {
        if (auto row = ConfigDataMgr::GetCloudRewardConfigByCloudLv(number)) SetText(m_TitleText, row->Name);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("CloudGame_4: ") + e.what());
    }
    // The reset must come first: with the template already loaded, StartLoad may begin the game
    // before it returns, and a later reset would take its clouds away.
    ResetGame();
    StartLoad();
}

void CloudGame_4::ResetGame() {
    for (const engine::Ref<CloudGameCloud>& ref : unReturedClouds)
        if (CloudGameCloud* c = ref.Get()) {
            // Tweens stop before the return. The set-up number has not changed, so a fade that
            // still finished would pass its check and report a cloud that is already in the pool.
            c->ResetTween();
            c->SetIsDestroy(false);
            c->Settle();
            clouds_.Return(c);
        }
    unReturedClouds.clear();
    const bool four = Mode4();
    if (four) m_ChaoRen->Reset();
    SetActive(m_DownPart4, four);
    SetActive(m_SpeedLine, four);
    SetActive(m_DownPart9, !four);
    SetActive(m_ProInfo9, !four);
    engine::DOKill(m_TimeProcessImage);
    m_TimeProcessImage->SetFillAmount(1);
    engine::DOKill(m_ProcessImage);
    m_ProcessImage->SetFillAmount(0);
    // Ids start at 0 again; the test for the last cloud compares an id with this count less one.
    CloudCount = 0;
    score = 0;
    endCount = 0;
    IsCloudCreateOver = false;
    CurCloud = {};
    engine::DOKill(m_ChaoRenDi);
    m_ChaoRenDi->SetLocalPosition(engine::Vector3{-20, -600, 0});
    SetAlpha(m_ChaoRenDiImage, 0);
    engine::DOFade(m_ChaoRenDiImage, 1, 0.5f).SetEase(engine::Ease::Linear);
    engine::DOLocalMove(m_ChaoRenDi, engine::Vector3{-20, -600, 0}, 0.5f).SetEase(engine::Ease::Linear);
    // Mode 4's fill starts full and empties as the score rises.
    ShowFill(1);
    cdLeft_ = cdTime;
    SetText(m_FightTimeText, std::to_string(static_cast<int>(cdTime)));
    SetText(m_DebugCountText, GameText::Format("CloudGame_4", kReadOutKey, {TwoDecimals(score)}));
}

void CloudGame_4::ShowFill(float fill) {
    if (m_ChaoRenUp) m_ChaoRenUp->SetFillAmount(std::clamp(fill, 0.0f, 1.0f));
}

void CloudGame_4::StartLoad() {
    // Only the two cloud modes have a guide, and so a game.
    std::optional<GuideType> guide;
    if (CurGameType == ExtraGameType::CloudGame9)
        guide = GuideType::CloudGame_9;
    else if (CurGameType == ExtraGameType::CloudGame4)
        guide = GuideType::CloudGame_4;
    // IsPlaying is the `busy` test: if a tuning restart has already begun play, the opening's own
    // start does not begin it again.
    clouds_.StartFor(*this, guide, &CloudGame_4::IsPlaying, &CloudGame_4::StartGame);
}

void CloudGame_4::StartGame() {
    // Set before the routines run, because Waves gives up at its first check if the form is not
    // playing.
    playing_ = true;
    // A tuning restart keeps run_, so older waves would still pass their check; stopping the group
    // is what ends them.
    CoroutineManager::StopSpecificCoroutine(kRoutineGroup);
    CoroutineManager::Run(kRoutineGroup, Waves(weak_from_this(), run_));
    if (CurGameType == ExtraGameType::CloudGame9)
        CoroutineManager::Run(kRoutineGroup, CountDown(weak_from_this(), run_));
}

void CloudGame_4::ApplyTuning() {
    const bool four = Mode4();
    // Each fallback depends on the mode where the pace differs: mode 4 pushes clouds with 150 and
    // waits 0.2 s between them, while mode 9 takes 75 and 1 s.
    cloudSpeed = Tuned(0, kTuning[0], four ? 150 : 75);
    cloudCount = static_cast<int>(Tuned(1, kTuning[1], 40));
    intervalPerCloud = Tuned(2, kTuning[2], four ? 0.2f : 1);
    intervalClouds = Tuned(3, kTuning[3], four ? 0.6f : 1);
    moveSpeed = Tuned(4, kTuning[4], 15);
    // Entered as a percentage: 90 scales the figure to 0.9. The cloud scale is a percentage too,
    // but stays one until the cloud's Init divides it.
    const float figure = Tuned(5, kTuning[5], 90) / 100;
    engine::DOScale(m_ChaoRenDi, figure, 0.1f).SetEase(engine::Ease::Linear);
    cloudScale = Tuned(6, kTuning[6], 70);
    // Stopped before the reset; waves still running could put new clouds on the cleared field and
    // raise the count.
    CoroutineManager::StopSpecificCoroutine(kRoutineGroup);
    ResetGame();
    // If the template is still loading, the opening's own start begins the game later with the
    // values just set.
    if (!clouds_.ReadyForRestart("the tuning restart")) return;
    StartGame();
}

// Makes the clouds wave by wave. The form is looked up again after each wait and let go before the
// next one, so a sleeping routine doesn't keep a closed form alive; the wait length is copied out
// first for that reason.
engine::Routine CloudGame_4::Waves(std::weak_ptr<UIBase> weak, int run) {
    auto alive = [weak, run]() -> std::shared_ptr<CloudGame_4> {
        auto form = LiveForm<CloudGame_4>(weak);
        return form && form->run_ == run && form->playing_ && !form->ending_ ? form : nullptr;
    };
    int waves = 0;
    {
        auto form = alive();
        if (!form) co_return;
        // cloudCount is the number of waves, read once at the start, while CloudCount counts the
        // single clouds made.
        waves = form->cloudCount;
    }
    for (int wave = 0; wave < waves; ++wave) {
        const int size = engine::Random::Range(1, 3);
        // Only the first side of a wave is drawn by chance; the clouds then change sides in turn.
        bool left = engine::Random::value() < 0.5f;
        for (int i = 0; i < size; ++i) {
            auto form = alive();
            if (!form) co_return;
            // The second cloud of a pair is white, so a pair holds at least one white cloud; the
            // others are white or black by an even chance.
            const bool white = (size == 2 && i == 1) || engine::Random::value() < 0.5f;
            CloudGameCloud* cloud = form->clouds_.Take();
            if (!cloud) {
                engine::Log::Error("CloudGame_4: no cloud could be made; the waves stop");
                co_return;
            }
            cloud->Init(white, CloudCount, {0, -1}, form->cloudSpeed, cloudScale);
            // A cloud is listed once at most, because RemoveCloud takes out a single entry.
            if (std::none_of(form->unReturedClouds.begin(), form->unReturedClouds.end(),
                             [cloud](const engine::Ref<CloudGameCloud>& c) { return c.Get() == cloud; }))
                form->unReturedClouds.emplace_back(cloud);
            ++CloudCount;
            const float x =
                left ? engine::Random::Range(-200.0f, -100.0f) : engine::Random::Range(200.0f, 300.0f);
            // Places the cloud object, not the picture, which Init has centred on it and which
            // falls from here.
            engine::RectTransform::Of(cloud->gameObject())->SetAnchoredPosition({x, 0});
            left = !left;
            const float wait = form->intervalPerCloud;
            form.reset();
            co_yield engine::WaitForSecondsRealtime(wait);
        }
        auto form = alive();
        if (!form) co_return;
        const float wait = form->intervalClouds;
        form.reset();
        co_yield engine::WaitForSecondsRealtime(wait);
    }
    engine::Log::Debug("生成云结束");
    IsCloudCreateOver = true;
    // Every cloud may be gone already (the last one left before the waves were done): end now.
    if (auto form = alive(); form && Mode4() && form->unReturedClouds.empty()) form->CalculateResult();
}

// Mode 9's clock. From 60 it shows 60, waits a second, takes one off and goes round again; at 0 it
// leaves the loop, shows "0" and ends the game. The form is let go during the wait and looked up
// afterwards, as it may have closed.
engine::Routine CloudGame_4::CountDown(std::weak_ptr<UIBase> weak, int run) {
    while (true) {
        auto form = LiveForm<CloudGame_4>(weak);
        if (!form || form->run_ != run || form->ending_) co_return;
        if (form->cdLeft_ <= 0) break;
        form->SetText(form->m_FightTimeText, std::to_string(static_cast<int>(form->cdLeft_)));
        engine::DOKill(form->m_TimeProcessImage);
        engine::Ref<engine::Image> bar(form->m_TimeProcessImage);
        // The time bar runs empty once each second and jumps back to full. SetUpdate(true) lets it
        // run although game time is paused.
        engine::DOFillAmount(form->m_TimeProcessImage, 0, 1)
            .SetEase(engine::Ease::Linear)
            .SetUpdate(true)
            .OnComplete([bar] {
                if (engine::Image* b = bar.Get()) b->SetFillAmount(1);
            });
        form.reset();
        co_yield engine::WaitForSecondsRealtime(1.0f);
        form = LiveForm<CloudGame_4>(weak);
        if (!form || form->run_ != run) co_return;
        form->cdLeft_ -= 1;
    }
    if (auto form = LiveForm<CloudGame_4>(weak); form && form->run_ == run) {
        form->SetText(form->m_FightTimeText, "0");
        form->GameOver();
    }
}

void CloudGame_4::UpdateScore(const std::any& para) {
    const bool* white = std::any_cast<bool>(&para);
    // A cloud caught after the end was settled no longer changes the score.
    if (!white || !playing_ || ending_) return;
    score = CatchScore(score, *white);
    SetText(m_DebugCountText, GameText::Format("CloudGame_4", kReadOutKey, {TwoDecimals(score)}));
    // Each point takes a twentieth off the fill: 5 gives 0.75, and 20 gives 0.
    const float fill = 1 - 0.05f * score;
    if (fill <= 0) {
        if (*white) {
            // With the fill at 0, white catches count towards the end: catches that bring the
            // score to 20, 21 and 22 end the game at 22. A black cloud that still leaves the fill
            // at 0 starts the count again.
            if (++endCount >= 3) CalculateResult();
        } else {
            endCount = 0;
        }
    }
    ShowFill(fill);
}

// One end may be asked for more than once, by the last cloud and by the emptied field; GameOver
// lets the first through.
void CloudGame_4::CalculateResult() {
    if (ending_ || !playing_) return;
    CoroutineManager::Run(kRoutineGroup, EndAfterFrame(weak_from_this(), run_));
}

engine::Routine CloudGame_4::EndAfterFrame(std::weak_ptr<UIBase> weak, int run) {
    // The score is read at the frame's end, so a catch handled later in the same frame still
    // counts.
    co_yield engine::WaitForEndOfFrame();
    auto form = LiveForm<CloudGame_4>(weak);
    if (form && form->run_ == run) form->GameOver();
}

void CloudGame_4::GameOver() {
    if (ending_ || !playing_) return;
    // Set first, as it turns away further scores, hits and a second end.
    ending_ = true;
    // The group may include the routine that is calling, so CountDown and EndAfterFrame make this
    // call their last step.
    CoroutineManager::StopSpecificCoroutine(kRoutineGroup);
    if (Mode4())
        Result4();
    else
        Result9();
}

void CloudGame_4::Result4() {
    // Taken now, because the action runs later and a new opening would have set the score to 0. A
    // score of 13 becomes 65, which chooses the reward part and is the amount of both fixed
    // rewards.
    const int equal = EqualScore(score);
    const int run = run_;
    std::weak_ptr<UIBase> self = weak_from_this();
    CloudGameResult::UnderTransition([self, run, equal] {
        // Closes the form only if this opening is still on; the rewards below are granted either
        // way, as they belong to the game that ended.
        CloseOpening<CloudGame_4>(self, run);
        const float s = static_cast<float>(equal);
        CloudGameResult::Apply(4, equal, {{Config::RewardType::RealLife, s}, {Config::RewardType::Exp, s}});
    });
}

void CloudGame_4::Result9() {
    const float reached = score;
    const int run = run_;
    std::weak_ptr<UIBase> self = weak_from_this();
    CloudGameResult::UnderTransition([self, run, reached] {
        CloseOpening<CloudGame_4>(self, run);
        // The part is chosen by the whole number, while the fixed reward takes the score as it is.
        CloudGameResult::Apply(9, static_cast<int>(reached), {{Config::RewardType::ExpIncSpeed, reached}});
    });
}

void CloudGame_4::RemoveCloud(const std::any& para) {
    const auto* found = std::any_cast<CloudGameCloud*>(&para);
    if (!found || !*found) return;
    CloudGameCloud* cloud = *found;
    auto at = std::find_if(unReturedClouds.begin(), unReturedClouds.end(),
                           [cloud](const engine::Ref<CloudGameCloud>& c) { return c.Get() == cloud; });
    // A cloud no longer listed has already gone back; returning it again would put it into the
    // pool twice.
    if (at == unReturedClouds.end()) return;
    unReturedClouds.erase(at);
    clouds_.Return(cloud);
    // Forgotten here, so Sort can't act on a cloud that lies in the pool.
    if (CurCloud.Get() == cloud) CurCloud = {};
    // The waves are done and the field is empty: mode 4 ends even if the last cloud left early.
    if (Mode4() && IsCloudCreateOver && unReturedClouds.empty()) CalculateResult();
}

void CloudGame_4::AsyncMouseDown(const std::any& para) {
    const bool* left = std::any_cast<bool>(&para);
    if (!left) return;
    CoroutineManager::Run(kRoutineGroup, MoveWhileHeld(weak_from_this(), run_, *left));
}

// Moves the figure for as long as the mouse button is down, one step of moveSpeed every perUpTime
// seconds within the same limits as the move buttons, then turns it upright again. A form that
// closed meanwhile ends the loop at its next step.
engine::Routine CloudGame_4::MoveWhileHeld(std::weak_ptr<UIBase> weak, int run, bool left) {
    auto alive = [weak, run]() -> std::shared_ptr<CloudGame_4> {
        auto form = LiveForm<CloudGame_4>(weak);
        return form && form->run_ == run ? form : nullptr;
    };
    if (auto form = alive())
        engine::DOLocalRotate(form->m_ChaoRenDi,
                              (left ? CloudGameChaoRen::kLeftAngle : CloudGameChaoRen::kRightAngle) -
                                  CloudGameChaoRen::kUpright,
                              0.1f);
    while (engine::Input::GetMouseButton(0)) {
        auto form = alive();
        if (!form) co_return;
        const float x =
            std::clamp(form->m_ChaoRenDi->localPosition().x + (left ? -form->moveSpeed : form->moveSpeed),
                       -CloudGameChaoRen::kLimit, CloudGameChaoRen::kLimit);
        form->m_ChaoRenDi->SetLocalPosition(engine::Vector3{x, CloudGameChaoRen::kY, 0});
        engine::Log::Debug("chaoren localPosition.x is : " + std::to_string(x));
        const float step = form->perUpTime;
        form.reset();
        co_yield engine::WaitForSecondsRealtime(step);
    }
    engine::Log::Debug("超人归位");
    if (auto form = alive()) engine::DOLocalRotate(form->m_ChaoRenDi, 0, 0.1f);
}

// A cloud pointer makes that cloud the one to sort; empty data clears the choice, which is how
// AreaHit uses it.
void CloudGame_4::UpdateCurrent(const std::any& para) {
    const auto* found = std::any_cast<CloudGameCloud*>(&para);
    if (found && *found) {
        CurCloud = engine::Ref<CloudGameCloud>(*found);
        engine::Log::Debug("当前可点击云更新为 name:" + (*found)->gameObject()->name() +
                           " id:" + std::to_string((*found)->Id()));
    } else {
        CurCloud = {};
        engine::Log::Debug("更新当前可点击云为空");
    }
}

void CloudGame_4::AreaHit(const std::string& area, CloudGameCloud* cloud) {
    if (!playing_ || ending_ || !cloud || cloud->IsDestroy()) return;
    // In mode 4 a touch means a catch; which area was hit matters only for the marks of mode 9.
    if (Mode4()) {
        cloud->Caught();
        return;
    }
    // A cloud can be sorted from the start mark to the end mark. The latest to enter replaces the
    // one before it as the current cloud.
    if (area == "StartTriggerArea") {
        cloud->SetCanClickDestroy(true);
        UpdateCurrent(std::any(cloud));
    } else if (area == "EndTriggerArea") {
        if (cloud->Collider()) cloud->Collider()->SetEnabled(false);
        cloud->SetCanClickDestroy(false);
        // A later cloud may be current by now, and its turn must not be cleared by this one
        // leaving.
        if (CurCloud.Get() == cloud) UpdateCurrent({});
        cloud->DestroySelf(false);
    }
}

void CloudGame_4::Sort(bool left) {
    PlaySound(LibSounds::NormalButton);
    if (!playing_ || ending_) return;
    CloudGameCloud* cloud = CurCloud.Get();
    if (!cloud) return;
    // Left stands for white and right for black. A correct press gives 5 points, so 20 of them
    // reach 100; a wrong one gives none and uses up the cloud's only try, and it falls on to the
    // end mark.
    if (cloud->CanClickDestroy()) {
        if (cloud->IsWhite() == left) {
            score += 5;
            ScoreBar();
            cloud->SetCanClickDestroy(false);
            cloud->DestroySelf(true);
            Toast(GameText::GS(kRightKey), false);
        } else {
            cloud->SetCanClickDestroy(false);
            Toast(GameText::GS(left ? kLeftOnBlackKey : kRightOnWhiteKey), false);
        }
        return;
    }
    // Reached when the current cloud was already tried or is fading out; for the right button the
    // hint tells the two cases apart.
    if (left)
        Toast(GameText::GS(kLeftNotSortableKey), false);
    else
        Toast(GameText::GS(cloud->IsDestroy() ? kRightGoneKey : kRightNotYetKey), false);
}

void CloudGame_4::ScoreBar() {
    SetText(m_DebugCountText, GameText::GS(kBarKey) + TwoDecimals(score));
    engine::DOKill(m_ProcessImage);
    const int run = run_;
    std::weak_ptr<UIBase> self = weak_from_this();
    // The bar shows the score out of 100, so 35 fills it to 0.35. The end is tested once the bar
    // has arrived; a newer score stops this tween and brings its own test.
    engine::DOFillAmount(m_ProcessImage, std::min(1.0f, score / 100), 0.2f)
        .SetEase(engine::Ease::Linear)
        .OnComplete([self, run] {
            auto form = LiveForm<CloudGame_4>(self);
            if (form && form->run_ == run && form->score >= 100) form->GameOver();
        });
}

void CloudGame_4::OnClose(const std::any& userData, const std::function<void()>& closeComplete) {
    UIFormRoot::OnClose(userData, closeComplete);
    // Closing raises the number as well, so an end action or bar tween that comes late does not
    // take this form as still open.
    ++run_;
    playing_ = false;
    SetActive(m_SpeedLine, false);
    IGameMgr::Current().ChangeTimePauseState(false);
    CoroutineManager::StopSpecificCoroutine(kRoutineGroup);
    Music();
    if (CurGameType == ExtraGameType::CloudGame4 || CurGameType == ExtraGameType::CloudGame9)
        IsInCloudGame = false;
}

void CloudGame_4::OnRelease() {
    // The pool and the list are emptied before the base class releases the form.
    clouds_.Release();
    unReturedClouds.clear();
    UIFormRoot::OnRelease();
}

// Clouds whose object is gone are left out, so the result may be shorter than the list.
std::vector<CloudGameCloud*> CloudGame_4::CloudsOut() const {
    std::vector<CloudGameCloud*> out;
    for (const engine::Ref<CloudGameCloud>& ref : unReturedClouds)
        if (CloudGameCloud* c = ref.Get()) out.push_back(c);
    return out;
}

}  // namespace Halvoran
