/*
 * Drives the main scene's weather, its mountain backdrop and the places where event buttons
 * appear. The weather runs in a circle: SetEnvironmentInfo shows it and starts a countdown, the
 * countdown lowers the player's remaining duration step by step, and at zero it calls ChangeEnv,
 * which sets a new weather and comes back to SetEnvironmentInfo. The weather state itself lives in
 * PlayerLogic; the form keeps just the cancellation source, the loaded effect and its generation
 * number. Coroutines and callbacks that outlast a call hold weak references and look the form up
 * again after waiting.
 */
#include "game/mainui/MainWnd.h"

#include <exception>
#include <memory>
#include <string>

#include "config/model/ConfigDataMgr.h"
#include "config/model/ConfigQueryError.h"
#include "config/tables/EnvironmentData.h"
#include "config/tables/RoamEventConfig.h"
#include "engine/content/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/Random.h"
#include "engine/tasks/Delay.h"
#include "engine/tasks/DelayRealtime.h"
#include "engine/tasks/Detached.h"
#include "engine/tasks/OperationCanceledException.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/audio/AudioComponent.h"
#include "framework/audio/LibSounds.h"
#include "framework/core/CoreMain.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/localization/LocalizationComponent.h"
#include "framework/resources/ResMgr.h"
#include "framework/ui/MessageReceiver.h"
#include "framework/ui/UIComponent.h"
#include "framework/ui/UIFormType.h"
#include "framework/ui/game/LiveForm.h"
#include "framework/utilities/RuntimeUtilities/Text.h"
#include "game/common/TipPara.h"
#include "game/common/UiPost.h"
#include "game/core/GameMgr.h"
#include "game/core/ProfileMgr.h"
#include "game/cultivation/PowerTransRoom.h"
#include "game/events/EventItemLogic.h"
#include "game/events/EventSpawnArea.h"
#include "game/events/SpawnEventBtnPara.h"
#include "game/items/ItemEnum.h"
#include "game/mainui/PlayerPracticeAni.h"
#include "game/player/PlayerLogic.h"
#include "game/weather/EnvironmentLogic.h"

namespace Halvoran {

namespace {

using Corvane::Framework::Runtime::CoreMain;
using Corvane::Framework::Runtime::Audio::LibSounds;
using Corvane::Framework::Runtime::HotFix::CoreHotFix;
using Corvane::Framework::Runtime::HotFix::UI::MessageReceiver;
using Corvane::Framework::Runtime::HotFix::UI::OpenMode;
using Corvane::Framework::Runtime::HotFix::UI::UIFormType;
using Text = CorvaneUtility::Runtime::RuntimeUtilities::Text;

constexpr const char* kPowerTransRoomSprite = "Btn_ChuanGongShi";
constexpr int kRestartMinDuration = 30;
constexpr int kRestartMaxDuration = 120;  // excluded
// A layer moves for 0.5 seconds while the next starts after 0.3, so neighbours overlap by 0.2. The
// low wait must stay longer than one move, or the pictures would change while the front layer is
// still sinking.
constexpr float kMountainSeconds = 0.5f;
constexpr float kMountainStepWait = 0.3f;
constexpr float kMountainLowWait = 1;

// Without a localization component the key itself is returned, so callers still have a text to
// show.
std::string GS(const char* key) {
    if (CoreMain::Loc) return CoreMain::Loc->GS(key);
    return key;
}

std::string WeatherSprite(int id) {
    return "TianQi_" + std::to_string(id);
}

// The countdown keeps the form and the player it started with; the form gone, a cancelled or failed wait
// or a life that is over end it without a change.
engine::Detached EnvironmentCountdown(std::weak_ptr<Corvane::Framework::Runtime::HotFix::UI::UIBase> self,
                                      engine::CancellationToken token, std::shared_ptr<PlayerLogic> player) {
    if (!player) co_return;
    while (player->EnvDuration() > 0) {
        try {
            // The step is divided by the current speed, so at speed 2 it takes half of
            // kEnvStepSeconds. The speed is read anew for each step, and a change therefore counts
            // from the next one.
            co_await engine::DelayRealtime(MainWnd::kEnvStepSeconds / GameMgr::Instance()->CurSpeedUp(),
                                           token);
        } catch (const engine::OperationCanceledException&) {
            co_return;
        } catch (const std::exception& e) {
            engine::Log::Debug(std::string("MainWnd: the weather countdown's wait failed: ") + e.what());
            co_return;
        }
        auto form = LiveForm<MainWnd>(self);
        // A wait can also end normally after the form has gone or the token was cancelled, so both
        // are tested again before the player or the form is touched.
        if (!form || token.IsCancellationRequested()) co_return;
        if (GameMgr::IsLoaded || player->IsInSamsara()) co_return;
        // During a pause the loop keeps waiting but takes nothing off, so the count goes on from
        // where it stood.
        if (GameMgr::Instance()->GetTimeState() != TimeState::Pause) {
            player->SetEnvDuration(player->EnvDuration() - 1);
            form->RefreshEnvironmentInfo(player->EnvironmentLogic(), player->EnvDuration());
        }
    }
    // The duration has run out. A negative id makes ChangeEnv draw a random weather, and the
    // countdown for that weather is a new coroutine, so this one ends here.
    if (auto form = LiveForm<MainWnd>(self)) form->ChangeEnv(-1);
}

// Moves the layer's anchored height and its vertical scale together.
void MoveLayer(const engine::Ref<engine::RectTransform>& layer, float scale, float y,
               engine::Ease scaleEase) {
    engine::RectTransform* rt = layer.Get();
    if (!rt) return;
    engine::DOAnchorPosY(rt, y, kMountainSeconds).SetEase(engine::Ease::Linear);
    // Getter and setter go through the Ref because the layer can disappear while the tween runs.
    // The setter reads the whole scale back and replaces y alone, leaving x and z as they are.
    engine::Tween::To([layer] { return layer ? layer->localScale().y : 0.0f; },
                      [layer](float v) {
                          if (!layer) return;
                          engine::Vector3 s = layer->localScale();
                          s.y = v;
                          layer->SetLocalScale(s);
                      },
                      scale, kMountainSeconds)
        .SetEase(scaleEase)
        .SetTarget(rt);
}

// Sinks the layers from back to front, changes their pictures while they are down and raises them
// from front to back. Counted from the start, the sinking begins at 0, 0.3 and 0.6 seconds, the
// pictures change at 1.6, the rising begins at 1.6, 1.9 and 2.2, and the last layer stands at 2.7.
engine::Detached MountainSequence(std::weak_ptr<Corvane::Framework::Runtime::HotFix::UI::UIBase> self,
                                  engine::Ref<engine::RectTransform> back,
                                  engine::Ref<engine::RectTransform> middle,
                                  engine::Ref<engine::RectTransform> front) {
    using engine::Ease;
    MoveLayer(back, 0, MainWnd::kMountainBackY - MainWnd::kMountainSink, Ease::InBack);
    co_await engine::Delay(kMountainStepWait);
    MoveLayer(middle, 0, MainWnd::kMountainMiddleY - MainWnd::kMountainSink, Ease::InBack);
    co_await engine::Delay(kMountainStepWait);
    MoveLayer(front, 0, MainWnd::kMountainFrontY - MainWnd::kMountainSink, Ease::InBack);
    co_await engine::Delay(kMountainLowWait);
    // The form is needed just for the new pictures. The layers are guarded by their own Refs
    // inside MoveLayer.
    auto form = LiveForm<MainWnd>(self);
    if (!form) co_return;
    form->RefreshMountain();
    // Released before the next wait, otherwise this coroutine would keep the form alive until it
    // ends.
    form.reset();
    MoveLayer(front, 1, MainWnd::kMountainFrontY, Ease::OutBack);
    co_await engine::Delay(kMountainStepWait);
    MoveLayer(middle, 1, MainWnd::kMountainMiddleY, Ease::OutBack);
    co_await engine::Delay(kMountainStepWait);
    MoveLayer(back, 1, MainWnd::kMountainBackY, Ease::OutBack);
}

}  // namespace

void MainWnd::RegisterType() {
    UIFormType::Register<MainWnd>();
}

// Has to run before OnInit, which collects the EventSpawnArea components added at the end of this
// method.
void MainWnd::InstallField() {
    UIFormRoot::InstallField();
    BindWidget(m_PlayerPlayerPracticeAni, "Player");
    Bind(m_EventAreaRectTransform, "EventArea");
    Bind(m_MountainBackRectTransform, "MountainBack");
    Bind(m_MountainFrontRectTransform, "MountainFront");
    Bind(m_MountainMiddleRectTransform, "MountainMiddle");
    // The mountain children are bound twice: as RectTransform for the movement and as Image for
    // the picture.
    Bind(m_MountainMiddleImage, "MountainMiddle");
    Bind(m_MountainFrontImage, "MountainFront");
    Bind(m_MountainBackImage, "MountainBack");
    Bind(m_CurEnvironmentImage, "Environment/Viewport/CurEnvironment");
    Bind(m_NextEnvironmentImage, "Environment/Viewport/NextEnvironment");
    Bind(m_DescTxtText, "Environment/EnvironmentDesc/DescTxt");
    Bind(m_PowerTransRoomEnterButton, "PowerTransRoomEnter");
    // Templates name engine components only: the slots are the children called "EventSpawnArea".
    for (engine::GameObject* child : m_EventAreaRectTransform->gameObject()->Children())
        if (child->name() == "EventSpawnArea" && !child->GetComponent<EventSpawnArea>())
            child->AddComponent<EventSpawnArea>();
}

void MainWnd::OnInit(const std::any& userData) {
    UIFormRoot::OnInit(userData);
    InitEnvironment();
    if (const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current()) player->CheckEnvLimitTalent();
    // The order in which the areas are found here is the order in which CreateBtnEvent later fills
    // them.
    for (EventSpawnArea* area :
         m_EventAreaRectTransform->gameObject()->GetComponentsInChildren<EventSpawnArea>(true))
        eventSpawnAreas.emplace_back(area);
    RegisterUIMessageReceiver("MainWndCreateBtnEvent", MessageReceiver::Of(this, &MainWnd::CreateBtnEvent));
    RegisterUIMessageReceiver("MainWndMountainAni", MessageReceiver::Of(this, &MainWnd::MountainAni));
    m_PlayerPlayerPracticeAni->Init();
    curMountainType = MountainType::Normal;
    m_PowerTransRoomEnterButton->onClick().AddListener([this] { OpenPowerTransRoom(); });
    ResMgr::Instance()->SetLocalizedSprite(
        m_PowerTransRoomEnterButton->gameObject()->GetComponent<engine::Image>(), kPowerTransRoomSprite,
        true);
    SetActive(m_PowerTransRoomEnterButton, true);
}

void MainWnd::OnOpen(const std::any& userData) {
    UIFormRoot::OnOpen(userData);
    if (const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current()) RollGreatEvent(*player);
}

// Called on each opening, but it goes past the first test at most once per life. A player who does
// not yet meet the condition keeps the chance for a later opening.
void MainWnd::RollGreatEvent(PlayerLogic& player) {
    if (player.HasTriggerGreatEvent() || !player.JudgeCanTriggerGreatEvent()) return;
    // The life's one chance is used up even when the graph does not start.
    player.SetHasTriggerGreatEvent(true);
    try {
        std::shared_ptr<Config::RoamEventConfig> table = ConfigDataMgr::GetApoEventConfig();
        if (!table || table->TriggerGreatEventGuid.empty())
            engine::Log::Error("MainWnd: no great event in ApoEventConfig");
        else
            ResMgr::Instance()->TriggerEventByGuid(table->TriggerGreatEventGuid, false);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("MainWnd: the great event failed: ") + e.what());
    }
    // Also reached after a logged failure, so the used-up chance is stored in that case too.
    ProfileMgr::Instance()->Save();
}

void MainWnd::OpenPowerTransRoom() {
    PlaySound(LibSounds::NormalButton);
    if (CoreHotFix::UI) CoreHotFix::UI->Open<PowerTransRoom>(OpenMode::Cover);
}

// Takes over the weather the player already has: its remaining duration goes on counting, and the
// current icon is set directly, without the turn that SetMainWndIcon plays.
void MainWnd::InitEnvironment() {
    _changeTokenSource = engine::CancellationTokenSource();
    if (const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current()) {
        // Comes before the table lookup, so text, countdown and effect work even when the icon's
        // row is missing.
        SetEnvironmentInfo(player->EnvironmentLogic(), player->EnvDuration());
        try {
            std::shared_ptr<Config::EnvironmentData> row =
                ConfigDataMgr::GetEnvironmentDataById(player->EnvironmentId());
            if (row)
                ResMgr::Instance()->SetSpriteHelp(m_CurEnvironmentImage, row->Icon);
            else
                engine::Log::Error("MainWnd: no weather row " + std::to_string(player->EnvironmentId()));
        } catch (const Config::ConfigQueryError& e) {
            engine::Log::Error(std::string("MainWnd: ") + e.what());
        }
    } else {
        engine::Log::Error("MainWnd: no player whose weather to show");
    }
    // Registered even when there is no player, since ChangeEnv looks for one on each call.
    RegisterUIMessageReceiver("MainWndChangeEnv", MessageReceiver::Of(this, &MainWnd::OnChangeEnv));
}

void MainWnd::OnChangeEnv(const int& id) {
    ChangeEnv(id);
}

std::string MainWnd::EnvironmentText(const EnvironmentLogic& logic, float dura) {
    // The lasting weather gets a fixed text without a number; the others show their effect and the
    // duration passed in.
    if (logic.Id() == kLastingEnvironmentId) return GS(kEnvLastingText);
    return Text::Format(GS(kEnvPatternText), Text::Arg(logic.GetEffectDesc()), Text::Arg(dura));
}

// Used when a weather begins or restarts. The countdown's own steps call RefreshEnvironmentInfo
// alone, because coming through here would start another countdown and load the effect again on
// each step.
void MainWnd::SetEnvironmentInfo(const std::shared_ptr<EnvironmentLogic>& logic, float dura) {
    RefreshEnvironmentInfo(logic, dura);
    AutoChangeEnvironment();
    ReplaceEnvEffect(logic);
}

void MainWnd::RefreshEnvironmentInfo(const std::shared_ptr<EnvironmentLogic>& logic, float dura) {
    if (!logic) {
        engine::Log::Error("MainWnd: the player has no weather to show");
        return;
    }
    try {
        // Formatting can throw on a pattern that does not fit its arguments. The error is logged
        // and the previous text stays, so the countdown calling this is not broken off.
        SetText(m_DescTxtText, EnvironmentText(*logic, dura));
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("MainWnd: the weather text does not format: ") + e.what());
    }
}

void MainWnd::ReplaceEnvEffect(const std::shared_ptr<EnvironmentLogic>& logic) {
    // Raised even when the new weather has no effect, so that a load still under way for the old
    // weather is thrown away when it arrives.
    ++envEffectGeneration;
    // An instance that Content does not take back is destroyed directly.
    if (engine::GameObject* old = envEffect.Get())
        if (!engine::Content::ReleaseInstance(old)) engine::GameObject::Destroy(old);
    envEffect = nullptr;
    if (!logic || logic->Transitions().empty()) return;
    const int generation = envEffectGeneration;
    std::weak_ptr<Corvane::Framework::Runtime::HotFix::UI::UIBase> self = weak_from_this();
    engine::Content::InstantiateAsync(logic->Transitions(), EngineObject())
        .OnCompleted([self, generation](const auto& handle) {
            if (handle.Status() != engine::AsyncOperationStatus::Succeeded) {
                engine::Log::Error("MainWnd: the weather effect did not load: " +
                                   handle.OperationException());
                return;
            }
            engine::GameObject* made = handle.Result();
            auto form = LiveForm<MainWnd>(self);
            // A weather that changed while its effect loaded keeps only the newer one.
            if (!form || form->envEffectGeneration != generation) {
                // An instance that arrives too late has no other holder, so it must be released
                // here or it would stay in the scene.
                if (made) engine::Content::ReleaseInstance(made);
                return;
            }
            form->envEffect = made;
        });
}

// ChangeEnv cancels the old source before a new one takes its place here. Without that cancel two
// countdowns would run side by side and the duration would fall twice as fast.
void MainWnd::AutoChangeEnvironment() {
    _changeTokenSource = engine::CancellationTokenSource();
    EnvironmentCountdown(weak_from_this(), _changeTokenSource.Token(), PlayerLogic::Current());
}

// A negative id asks for a random weather, the current id restarts the duration and another id
// switches to that weather. With weather 3 in force, 3 renews its time, 5 replaces it and -1 draws
// at random.
void MainWnd::ChangeEnv(int id) {
    std::shared_ptr<PlayerLogic> player = PlayerLogic::Current();
    if (!player) {
        engine::Log::Error("MainWnd: no player whose weather to change");
        return;
    }
    // While a triggered archery event is unfinished the change is refused with a tip. This return
    // stands before the cancel, so a countdown that is waiting goes on undisturbed.
    if (player->HasTriggerArchery() && !player->HasFinishedArcheryEvent()) {
        Post("TipPanelShowTip", std::any(TipPara().SetInfo(GS(kArcheryRefusalText)).SetNeedNote(false)));
        return;
    }
    // Cancelled before the player's weather is touched, so the old countdown cannot take a step
    // off the new duration.
    _changeTokenSource.Cancel();
    if (id == player->EnvironmentId()) {
        float dura = 0;
        // The id can match while the logic object is missing. The weather is then set again and
        // given a random whole duration from 30 to 119.
        if (!player->EnvironmentLogic()) {
            player->SetAimEnvironment(id, true);
            dura = static_cast<float>(engine::Random::Range(kRestartMinDuration, kRestartMaxDuration));
        } else {
            dura = player->EnvironmentLogic()->Duration();
        }
        // The new duration replaces what was left and is not added to it.
        player->SetEnvDuration(dura);
        SetEnvironmentInfo(player->EnvironmentLogic(), player->EnvDuration());
    } else {
        // The old weather goes before the new one is set, and the test further down finds out
        // whether the new one took hold.
        player->RemoveEnvironment();
        if (id < 0)
            player->SetRandEnvironment(true, true);
        else
            player->SetAimEnvironment(id, true);
        if (!player->EnvironmentLogic()) {
            // Restarting the countdown on nothing would ask again at once, without end.
            engine::Log::Error(
                "MainWnd: no weather could be set; the countdown stands until the next change");
            return;
        }
        // The id is read back from the player because a random draw came in as a negative number.
        // The icon turns in this branch alone, since a restarted weather keeps its picture.
        SetMainWndIcon(player->EnvironmentId());
        SetEnvironmentInfo(player->EnvironmentLogic(), player->EnvDuration());
        Post("EnvironmentWndSetNextEnvBkg", std::any(player->EnvironmentId()));
    }
    // Super equipment switches its weather-bound effects to the new weather.
    player->ReTakeEffectSEquip();
}

// The next icon gets the new picture and turns by half a circle. At the end the current icon takes
// the same picture and the next one goes back to angle zero, ready for another change.
void MainWnd::SetMainWndIcon(int envId) {
    ResMgr::Instance()->SetSpriteHelp(m_NextEnvironmentImage, WeatherSprite(envId));
    // The layout keeps it hidden until the first turn: without a picture it would cover the current icon.
    m_NextEnvironmentImage->gameObject()->SetActive(true);
    engine::Transform* next = m_NextEnvironmentImage->transform();
    // Stops a turn still under way, so that two tweens do not drive the same rotation.
    engine::Tween::Kill(next);
    std::weak_ptr<Corvane::Framework::Runtime::HotFix::UI::UIBase> self = weak_from_this();
    engine::DOLocalRotate(next, -180, kIconTurnSeconds).OnComplete([self, envId] {
        auto form = LiveForm<MainWnd>(self);
        if (!form) return;
        ResMgr::Instance()->SetSpriteHelp(form->m_CurEnvironmentImage, WeatherSprite(envId));
        engine::Log::Debug("设置当前天气图标为：" + std::to_string(envId));
        form->m_NextEnvironmentImage->transform()->SetLocalEulerZ(0);
    });
}

// Puts one event button into the first empty area. When none is empty the request is dropped and
// its success action does not run.
void MainWnd::CreateBtnEvent(const SpawnEventBtnPara& para) {
    if (!JudgeCanSpawnEvent()) return;
    // Runs once a free area is known to exist but before the button is made, so it cannot count on
    // finding the button.
    if (para.SuccessAc()) para.SuccessAc()();
    for (const engine::Ref<EventSpawnArea>& area : eventSpawnAreas) {
        if (area && area->IsEmpty()) {
            area->SpawnEventBtn(para.Logic());
            return;
        }
    }
}

bool MainWnd::JudgeCanSpawnEvent() const {
    // An area whose Ref is no longer valid counts as unavailable, here as in CreateBtnEvent.
    for (const engine::Ref<EventSpawnArea>& area : eventSpawnAreas)
        if (area && area->IsEmpty()) return true;
    return false;
}

// Starts the sequence and returns without waiting for it; the pictures change midway through
// RefreshMountain.
void MainWnd::MountainAni() {
    MountainSequence(weak_from_this(), m_MountainBackRectTransform, m_MountainMiddleRectTransform,
                     m_MountainFrontRectTransform);
}

void MainWnd::RefreshMountain() {
    const MountainType kind = ItemEnum::GetRandomEnum<MountainType>(curMountainType);
    // The kind's name is the sprite suffix shared by the three layers: a name X gives shan1_X in
    // front, shan2_X in the middle and shan3_X at the back.
    const std::string name(EnumNamesOf(kind).NameOf(static_cast<int>(kind)));
    ResMgr::Instance()->SetSpriteHelp(m_MountainFrontImage, "shan1_" + name);
    ResMgr::Instance()->SetSpriteHelp(m_MountainMiddleImage, "shan2_" + name);
    ResMgr::Instance()->SetSpriteHelp(m_MountainBackImage, "shan3_" + name);
    // Passes the drawn kind on, so the receiver can use the same mountains without a draw of its
    // own.
    Post("ChangePanelChangeMountain", std::any(kind));
}

}  // namespace Halvoran
