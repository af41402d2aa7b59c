#include "game/battle/MonsterFightPanel.h"

#include <charconv>
#include <cmath>
#include <string>
#include <utility>

#include "config/model/ConfigDataMgr.h"
#include "config/model/RewardData.h"
#include "config/tables/CloudGameRewardPart.h"
#include "config/tables/PetItemData.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/Random.h"
#include "engine/tasks/WaitForSecondsRealtime.h"
#include "engine/tasks/WaitUntil.h"
#include "engine/templates/ObjectTemplate.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/InputField.h"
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
#include "framework/utilities/CoroutineManager.h"
#include "game/battle/FightAni.h"
#include "game/battle/FightPara.h"
#include "game/battle/RoleUI.h"
#include "game/cloudgame/CloudGameDaoGuangEffect.h"
#include "game/cloudgame/CloudGamePowerBall.h"
#include "game/cloudgame/CloudGameResult.h"
#include "game/cloudgame/Lightning.h"
#include "game/common/BagCommon.h"
#include "game/common/DebugTools.h"
#include "game/common/GameText.h"
#include "game/core/GameMgr.h"
#include "game/core/ProfileMgr.h"
#include "game/events/RandEventMgr.h"
#include "game/mainui/TransitionsPanel.h"
#include "game/mainui/TransitionsPara.h"
#include "game/missions/GuidePanel.h"
#include "game/missions/GuideType.h"
#include "game/missions/RushJobRewardInfoPara.h"
#include "game/player/PlayerLogic.h"
#include "game/rewards/RewardLogic.h"

namespace Halvoran {
namespace {

using BagCommon::PlaySound;
using Corvane::Framework::Runtime::CoreMain;
using Corvane::Framework::Runtime::Audio::LibSounds;
using Corvane::Framework::Runtime::HotFix::CoreHotFix;
using Corvane::Framework::Runtime::HotFix::UI::MessageReceiver;
using Corvane::Framework::Runtime::HotFix::UI::OpenMode;
using Corvane::Framework::Runtime::HotFix::UI::UIFormType;

constexpr const char* kWho = "MonsterFightPanel";
constexpr const char* kTitleCloud3 = "[MonsterFightPanelLogic.f95bf8910ecbdd077ed89e5ac6f07748]";
constexpr const char* kHintCloud3 = "[MonsterFightPanelLogic.ac7dd88d1a6512c4df3f29c439055a1d]";
constexpr const char* kTitleCloud7 = "[MonsterFightPanelLogic.e605c3f5bae29714df001676e058165d]";
constexpr const char* kHintCloud7 = "[MonsterFightPanelLogic.a93e4f5e86792f80c994050800067ba6]";
constexpr const char* kTitleCloud8 = "[MonsterFightPanelLogic.a05bda1ee8aa5a5af8abdf74f8a78e87]";
constexpr const char* kHintCloud8 = "[MonsterFightPanelLogic.bd8bee01468f47b124026339972eea1a]";
constexpr const char* kTitleFight = "[MonsterFightPanelLogic.3f15a251de55a3cd061ca441467e0200]";
constexpr const char* kHintFight = "[MonsterFightPanelLogic.05adb2fa8f3db23b93dfce4e728fa5ec]";
constexpr const char* kWonNormal = "[MonsterFightPanel.97070841e2168289fd3675d78c83d4df]";
constexpr const char* kWonOther = "[MonsterFightPanel.72fe6fd0235fe7c70cb35ded7871a47b]";
constexpr const char* kLostOther = "[MonsterFightPanel.40a7e99c854d4ffb1a5bb2c159559650]";
constexpr const char* kLostNormal = "[MonsterFightPanel.fbbb1150263962781a37915b034e4e59]";
constexpr const char* kLifeCost = "[MonsterFightPanel.74b4832cbe8b590437cb3b962691d779]";
constexpr float kMusicFade = 0.5f;

bool IsCloud(ExtraGameType t) {
    return t == ExtraGameType::CloudGame3 || t == ExtraGameType::CloudGame7 || t == ExtraGameType::CloudGame8;
}

bool IsFightType(ExtraGameType t) {
    return t == ExtraGameType::Normal || t == ExtraGameType::Apotheosis;
}

GuideType GuideOf(ExtraGameType t) {
    switch (t) {
        case ExtraGameType::CloudGame3:
            return GuideType::CloudGame_3;
        case ExtraGameType::CloudGame7:
            return GuideType::CloudGame_7;
        case ExtraGameType::CloudGame8:
            return GuideType::CloudGame_8;
        default:
            return GuideType::MonsterFight;
    }
}

int TapTarget(int level) {
    return engine::Random::Range(30, 50) * (level + 1);
}

void PlayMusic(int id) {
    if (CoreMain::Audio) CoreMain::Audio->PlayMusic(id, kMusicFade, kMusicFade, 0);
}

engine::AudioSource* MusicSource() {
    if (!CoreMain::Audio) return nullptr;
    engine::GameObject* music = CoreMain::Audio->gameObject()->Find("MusicSource");
    return music ? music->GetComponent<engine::AudioSource>() : nullptr;
}

std::string Whole(float v) {
    return std::to_string(static_cast<long>(std::lround(v)));
}

}  // namespace

bool MonsterFightPanel::IsInCloudGame = false;

void MonsterFightPanel::RegisterType() {
    UIFormType::Register<MonsterFightPanel>();
}

std::optional<int> MonsterFightPanel::DurationOf(ExtraGameType type) {
    const int index = static_cast<int>(type);
    if (index < 0 || index >= static_cast<int>(kDurations.size())) return std::nullopt;
    if (type != ExtraGameType::Normal && type != ExtraGameType::Apotheosis &&
        type != ExtraGameType::CloudGame3 && type != ExtraGameType::CloudGame7)
        return std::nullopt;
    return kDurations[static_cast<size_t>(index)];
}

std::optional<int> MonsterFightPanel::ParseDebugNumber(const std::string& text, const char* field) {
    if (text.empty()) return std::nullopt;
    int value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end || value < 1) {
        engine::Log::Error(std::string("MonsterFightPanel: the test field \"") + field + "\" holds \"" +
                           text + "\", not a whole number of at least 1; it is ignored");
        return std::nullopt;
    }
    return value;
}

float MonsterFightPanel::CloudScoreStep(ExtraGameType type, float s) {
    if (type == ExtraGameType::CloudGame8) return -(1.0f - 0.4f * std::floor((100.0f - s) / 40.0f));
    return 1.0f - 0.4f * std::floor(s / 40.0f);
}

int MonsterFightPanel::CloudLvOf(ExtraGameType type) {
    switch (type) {
        case ExtraGameType::CloudGame3:
            return 3;
        case ExtraGameType::CloudGame7:
            return 7;
        case ExtraGameType::CloudGame8:
            return 8;
        default:
            return 0;
    }
}

void MonsterFightPanel::InstallField() {
    UIFormRoot::InstallField();
    BindObject(m_FightInfo, "FightInfo");
    Bind(m_ProcessImage, "FightInfo/InfoBkg/ProcessBkg/Process");
    Bind(m_ProcessBackImage, "FightInfo/InfoBkg/ProcessBkg/ProcessBack");
    Bind(m_ProcessTitleText, "FightInfo/InfoBkg/ProcessBkg/ProcessTitle");
    Bind(m_FightTimeText, "FightInfo/InfoBkg/RimBkg/FightTime");
    Bind(m_TimeProcessImage, "FightInfo/InfoBkg/RimBkg/TimeProcess");
    Bind(m_LeftClickTipButton, "FightInfo/LeftClickTip");
    Bind(m_RightClickTipButton, "FightInfo/RightClickTip");
    Bind(m_LeftHandTipText, "FightInfo/LeftClickTip/LeftHandTip");
    Bind(m_RightHandTipText, "FightInfo/RightClickTip/RightHandTip");
    BindWidget(m_FightAni, "FightAni");
    Bind(m_PlayerImage, "FightAni/Player");
    Bind(m_MonsterImage, "FightAni/Monster");
    Bind(m_FightOverInfoCanvasGroup, "FightOverInfo");
    Bind(m_OverTitleImage, "FightOverInfo/Rim/OverTitle");
    Bind(m_OverInfoText, "FightOverInfo/Rim/OverInfo");
    Bind(m_ConfirmButton, "FightOverInfo/Rim/Confirm");
    BindObject(m_BattleBkg, "BattleBkg");
    BindObject(m_CloudGameEnemy, "CloudGameEnemy");
    Bind(m_CloudGameEnemyImage, "CloudGameEnemy");
    BindObject(m_CloudGameEnemyFx, "CloudGameEnemy/ThreeDays_FX");
    BindObject(m_CloudGame7RolePart, "CloudGame_7RolePart");
    Bind(m_CloudGame7RoleImage, "CloudGame_7RolePart/CloudGame_7Role");
    Bind(m_XuanWoImage, "CloudGame_7RolePart/XuanWo");
    BindObject(m_CloudGame8RolePart, "CloudGame_8RolePart");
    BindObject(m_CloudGame8Role, "CloudGame_8RolePart/CloudGame_8Role");
    BindObject(m_CloudGame8RoleAni, "CloudGame_8RolePart/CloudGame_8RoleAni");
    Bind(m_PowerBallArea, "CloudGame_7RolePart/PowerBallArea");
    Bind(m_LightningArea, "CloudGame_8RolePart/LightningArea");
    Bind(m_DaoGuangArea, "CloudGame_8RolePart/DaoGuangArea");
    Bind(m_CloudGame8DaoImage, "FightInfo/CloudGame_8Dao");
    BindObject(m_Debug, "Debug");
    Bind(m_SetTimeInput, "Debug/SetTime");
    Bind(m_SetOverCountInput, "Debug/SetOverCount");
    Bind(m_SetBornPowerBallScoreInput, "Debug/SetBornPowerBallScore");
}

void MonsterFightPanel::OnInit(const std::any& userData) {
    UIFormRoot::OnInit(userData);
    PinSortingOrder(kSortingOrder);
    isFight = false;
    m_FightAni->Init();
    SetCdTime(6);
    clickCount = 0;
    debugTime = kFirstDebugTime;
    debugScoreLimit = kCloudTarget;
    curCloudGameScoreLv = 1;
    SetOverCountValue(static_cast<float>(engine::Random::Range(90, 150)));
    RegisterUIMessageReceiver("MonsterFightPanelBeginFight",
                              MessageReceiver::Of(this, &MonsterFightPanel::BeginFight));
    RegisterUIMessageReceiver("MonsterFightClickHelp",
                              MessageReceiver::Of(this, &MonsterFightPanel::ClickHelp));
    RegisterUIMessageReceiver(CloudGamePowerBall::kReturnMessage,
                              MessageReceiver::Of(this, &MonsterFightPanel::ReturnPowerBallToPool));
    RegisterUIMessageReceiver("MonsterFightPanelReturnLightToPool",
                              MessageReceiver::Of(this, &MonsterFightPanel::ReturnLightToPool));
    RegisterUIMessageReceiver(CloudGameDaoGuangEffect::kReturnMessage,
                              MessageReceiver::Of(this, &MonsterFightPanel::ReturnDaoGuangToPool));
    RegisterUIMessageReceiver(CloudGameDaoGuangEffect::kSwingMessage,
                              MessageReceiver::Of(this, &MonsterFightPanel::OnSetHuiDaoAction));
    std::weak_ptr<UIBase> self = weak_from_this();
    auto on = [self](engine::Button* button, std::function<void(MonsterFightPanel&)> action) {
        button->onClick().AddListener([self, action] {
            if (auto form = LiveForm<MonsterFightPanel>(self)) action(*form);
        });
    };
    on(m_ConfirmButton, [](MonsterFightPanel&) {
        PlaySound(LibSounds::NormalButton);
        if (CoreHotFix::UI) CoreHotFix::UI->Close<MonsterFightPanel>();
    });
    on(m_LeftClickTipButton, [](MonsterFightPanel& f) { f.ClickHelp(); });
    on(m_RightClickTipButton, [](MonsterFightPanel& f) { f.ClickHelp(); });
    ShowPortrait();
    // The test overrides are the testers' only: without the debug tools they are not even made.
    if (!DebugTools::Enabled()) {
        engine::GameObject::Destroy(m_Debug);
        m_Debug = nullptr;
        m_SetTimeInput = m_SetOverCountInput = m_SetBornPowerBallScoreInput = nullptr;
        return;
    }
    SetActive(m_Debug, true);
    if (engine::GameObject* restart = m_Debug->Find("Restart"))
        if (auto* button = restart->GetComponent<engine::Button>())
            on(button, [](MonsterFightPanel& f) {
                f.ResetGame();
                f.BeginFight({});
            });
}

void MonsterFightPanel::OnRelease() {
    DestroyCreatedPowerBalls();
    for (auto& handle : templateLoads_)
        if (handle.IsValid()) handle.Release();
    templateLoads_.clear();
    powerBallTemplate_.reset();
    lightningTemplate_.reset();
    daoGuangTemplate_.reset();
    powerBallLoading_ = lightningLoading_ = daoGuangLoading_ = false;
    UIFormRoot::OnRelease();
}

void MonsterFightPanel::SetCdTime(float v) {
    cdTime = v;
    engine::Log::Debug("cur cdTime is :" + std::to_string(v));
}

void MonsterFightPanel::SetOverCountValue(float v) {
    overCount = v;
    engine::Log::Debug("overCount : " + std::to_string(v));
}

void MonsterFightPanel::SetScore(float v) {
    score = v < 0 ? 0 : (v > 100 ? 100 : v);
}

void MonsterFightPanel::SetCurLightCount(int v) {
    curLightCount = v < 0 ? 0 : (v > cloudGameLightMaxCount ? cloudGameLightMaxCount : v);
}

int MonsterFightPanel::BoltsInFlight() const {
    int n = 0;
    if (m_LightningArea)
        for (engine::GameObject* child : m_LightningArea->gameObject()->Children())
            n += child->activeSelf() && child->GetComponent<Lightning>();
    return n;
}

void MonsterFightPanel::SetCloudGameLightMaxCount(int v) {
    cloudGameLightMaxCount = v < 0 ? 0 : v;
    // The count stays within the new maximum.
    SetCurLightCount(curLightCount);
}

void MonsterFightPanel::SetClickCount(float v) {
    clickCount = v;
    if (gameType != ExtraGameType::Normal && OnClickCount) OnClickCount(v);
}

void MonsterFightPanel::ShowPortrait() {
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player || !ResMgr::HasInstance()) return;
    ResMgr::Instance()->SetSpriteHelp(m_PlayerImage, RoleUI::RolePicture(*player));
}

void MonsterFightPanel::ShowTime(float seconds) {
    timeLeft_ = seconds;
    SetText(m_FightTimeText, Whole(seconds));
}

std::string MonsterFightPanel::TimeLeft() const {
    return Whole(timeLeft_);
}

std::string MonsterFightPanel::TimeShown() const {
    return m_FightTimeText ? m_FightTimeText->text() : std::string();
}

void MonsterFightPanel::OnOpen(const std::any& userData) {
    UIFormRoot::OnOpen(userData);
    ++run_;
    begun_ = false;
    resultShown_ = false;
    IGameMgr::Current().ChangeTimePauseState(true);
    m_TimeProcessImage->SetFillAmount(1);
    gameType = ExtraGameType::Normal;
    closeAc = {};
    OnClickCount = {};
    if (const auto* para = std::any_cast<ExtraGameClosePara>(&userData)) {
        closeAc = para->CloseAc();
        gameType = para->GameType();
    } else if (const auto* base = std::any_cast<BaseUICloseFinishAcPara>(&userData)) {
        closeAc = base->CloseAc();
    } else if (const auto* boxed = std::any_cast<ExtraGameType>(&userData)) {
        gameType = *boxed;
        std::weak_ptr<UIBase> self = weak_from_this();
        OnClickCount = [self](float count) {
            if (auto form = LiveForm<MonsterFightPanel>(self)) form->CloudClick(count);
        };
        IsInCloudGame = true;
        if (gameType == ExtraGameType::CloudGame3 || gameType == ExtraGameType::CloudGame8 ||
            gameType == ExtraGameType::CloudGame7) {
            if (engine::AudioSource* music = MusicSource()) {
                music->SetClip(nullptr);
                music->SetLoop(true);
            }
            PlayMusic(gameType == ExtraGameType::CloudGame7 ? 2 : 3);
            if (gameType == ExtraGameType::CloudGame7)
                LoadEffectTemplate(kPowerBallKey, powerBallTemplate_, powerBallLoading_);
            if (gameType == ExtraGameType::CloudGame8) {
                LoadEffectTemplate(kLightningKey, lightningTemplate_, lightningLoading_);
                LoadEffectTemplate(kDaoGuangKey, daoGuangTemplate_, daoGuangLoading_);
            }
        } else {
            IsInCloudGame = false;
        }
    }
    if (!IsFightType(gameType) && !IsCloud(gameType)) {
        engine::Log::Error("MonsterFightPanel: opened for a bout it does not play (type " +
                           std::to_string(static_cast<int>(gameType)) +
                           "); a monster fight is played instead");
        gameType = ExtraGameType::Normal;
    }
    ResetGame();
    ResetUIRelative();
    StartBout();
    IGameMgr::Current().SetCanExitGame(true);
}

void MonsterFightPanel::StartBout() {
    const int run = run_;
    std::weak_ptr<UIBase> self = weak_from_this();
    auto begin = [self, run] {
        auto form = LiveForm<MonsterFightPanel>(self);
        if (form && form->run_ == run && !form->begun_) form->BeginFight({});
    };
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    const GuideType guide = GuideOf(gameType);
    if (player && GuidePanel::IsFinished(*player, guide)) {
        begin();
        return;
    }
    // A guide that cannot come up is passed over, so the bout never waits with nothing to press.
    GuidePanel::Request(guide, begin);
}

void MonsterFightPanel::GameSetting() {
    const char* title = kTitleFight;
    const char* hint = kHintFight;
    if (gameType == ExtraGameType::CloudGame3) title = kTitleCloud3, hint = kHintCloud3;
    if (gameType == ExtraGameType::CloudGame7) title = kTitleCloud7, hint = kHintCloud7;
    if (gameType == ExtraGameType::CloudGame8) title = kTitleCloud8, hint = kHintCloud8;
    SetText(m_ProcessTitleText, GameText::GS(title));
    SetText(m_LeftHandTipText, GameText::GS(hint));
    SetText(m_RightHandTipText, GameText::GS(hint));
    SetActive(m_CloudGameEnemy, gameType == ExtraGameType::CloudGame3);
}

void MonsterFightPanel::ResetGame() {
    GameSetting();
    CoroutineManager::StopSpecificCoroutine(kRoutineGroup);
    SetActive(m_LeftClickTipButton, true);
    SetActive(m_RightClickTipButton, true);
    m_LeftClickTipButton->SetInteractable(true);
    m_RightClickTipButton->SetInteractable(false);
    isLeft = true;
    auto field = [](engine::InputField* input, const char* name) -> std::optional<int> {
        return input ? ParseDebugNumber(input->text(), name) : std::nullopt;
    };
    if (auto typed = field(m_SetTimeInput, "SetTime"))
        debugTime = *typed;
    else if (auto table = DurationOf(gameType))
        debugTime = *table;
    if (auto typed = field(m_SetOverCountInput, "SetOverCount"))
        debugScoreLimit = *typed;
    else if (gameType == ExtraGameType::CloudGame7 || gameType == ExtraGameType::CloudGame3)
        debugScoreLimit = kCloudTarget;
    bornPowerBallScore =
        field(m_SetBornPowerBallScoreInput, "SetBornPowerBallScore").value_or(kBornPowerBallScore);
    SetCdTime(static_cast<float>(debugTime));
    SetOverCountValue(static_cast<float>(debugScoreLimit));
    DestroyCreatedPowerBalls();
}

void MonsterFightPanel::ResetUIRelative() {
    SetActive(m_BattleBkg, true);
    SetActive(m_FightInfo, true);
    SetActive(m_FightOverInfoCanvasGroup, false);
    SetActive(m_CloudGameEnemy, false);
    SetActive(m_CloudGame7RolePart, false);
    SetActive(m_CloudGame8RolePart, false);
    IGameMgr::Current().SetCanGetPracticeInc(false);
    isFight = true;
    ShowTime(cdTime);
    curCloudGameScoreLv = 1;
    hasShowXuanWo = false;
    triggerThirdLevel = false;
    createPowerBallPos.clear();
    SetActive(m_CloudGame8DaoImage, false);
    if (IsFightType(gameType)) {
        isMinus = true;
        SetScore(0);
        SetOverCountValue(static_cast<float>(TapTarget(level)));
        SetActive(m_FightAni, true);
        m_FightAni->StartAni();
        m_ProcessImage->SetFillAmount(1);
        m_ProcessBackImage->SetFillAmount(1);
        return;
    }
    SetActive(m_FightAni, false);
    SetOverCountValue(static_cast<float>(debugScoreLimit));
    if (gameType == ExtraGameType::CloudGame8) {
        isMinus = true;
        SetScore(100);
        addScore = 0;
        SetCloudGameLightMaxCount(kLightMaxCount);
        SetCurLightCount(BoltsInFlight());
        engine::Tween::Kill(m_CloudGame8DaoImage);
        m_CloudGame8DaoImage->transform()->SetLocalScale(engine::Vector3{0, 0, 0});
        m_CloudGame8DaoImage->SetColor(engine::Color{0, 0, 0, 0});
        SetActive(m_CloudGame8DaoImage, true);
        SetActive(m_BattleBkg, false);
        SetActive(m_CloudGame8RolePart, true);
        SetHuiDaoAction(false);
        m_ProcessImage->SetFillAmount(1);
        m_ProcessBackImage->SetFillAmount(1);
        CoroutineManager::Run(kRoutineGroup, LightningRoutine(weak_from_this(), run_));
        return;
    }
    isMinus = false;
    SetScore(0);
    m_ProcessImage->SetFillAmount(0);
    m_ProcessBackImage->SetFillAmount(0);
    if (gameType == ExtraGameType::CloudGame3) {
        SetActive(m_CloudGameEnemy, true);
        SetActive(m_CloudGameEnemyFx, false);
        if (ResMgr::HasInstance())
            ResMgr::Instance()->SetSpriteHelp(m_CloudGameEnemyImage, std::string("SaiYaRen_00"));
    } else {
        SetActive(m_CloudGame7RolePart, true);
        SetActive(m_XuanWoImage, false);
        m_XuanWoImage->SetColor(engine::Color{1, 1, 1, 0});
        if (ResMgr::HasInstance())
            ResMgr::Instance()->SetSpriteHelp(m_CloudGame7RoleImage, std::string("LaoTou_0"));
    }
}

void MonsterFightPanel::BeginFight(const std::any&) {
    CoroutineManager::StopSpecificCoroutine(kRoutineGroup);
    begun_ = true;
    info.clear();
    rewards.clear();
    // A pooled form must not carry the last bout's result into this one.
    battleWin = false;
    resultShown_ = false;
    ShowPortrait();
    IGameMgr::Current().ChangeTimeState(TimeState::Pause);
    if (RandEventMgr::HasInstance()) RandEventMgr::Instance()->SetDontTriggerEvent(true);
    SetClickCount(0);
    level = 0;
    try {
        level = static_cast<int>(ConfigDataMgr::GetRandMonsterFightLv());
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("MonsterFightPanel: no level drawn: ") + e.what());
    }
    SetOverCountValue(static_cast<float>(TapTarget(level)));
    ResetUIRelative();
    SetMonsterInfo();
    SetRewards();
    std::weak_ptr<UIBase> self = weak_from_this();
    CoroutineManager::Run(kRoutineGroup, CountDown(self, run_));
    if (IsFightType(gameType)) CoroutineManager::Run(kRoutineGroup, StartFightAni(self, run_));
}

void MonsterFightPanel::SetMonsterInfo() {
    std::shared_ptr<Config::PetItemData> row;
    try {
        row = ConfigDataMgr::GetRandomPet();
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("MonsterFightPanel: no monster picture: ") + e.what());
    }
    if (row && ResMgr::HasInstance() && !row->IconAsset.AssetGUID().empty())
        ResMgr::Instance()->SetSpriteHelp(m_MonsterImage, &row->IconAsset, {});
}

void MonsterFightPanel::SetRewards() {
    std::vector<Config::RewardData>* rows = nullptr;
    try {
        rows = ConfigDataMgr::GetMonsterFightRewardsByQua(static_cast<Config::ThreeQuality>(level));
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("MonsterFightPanel: no rewards: ") + e.what());
    }
    if (!rows) return;
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    const Config::StandPoint sp = player ? player->GetCurStandPoint(nullptr) : Config::StandPoint::Normal;
    for (const Config::RewardData& row : *rows) {
        auto reward = std::make_shared<RewardLogic>();
        reward->Init(row, sp);
        rewards.push_back(std::move(reward));
    }
}

std::shared_ptr<MonsterFightPanel> MonsterFightPanel::Alive(const std::weak_ptr<UIBase>& weak, int run) {
    auto form = LiveForm<MonsterFightPanel>(weak);
    return form && form->run_ == run ? form : nullptr;
}

engine::Routine MonsterFightPanel::CountDown(std::weak_ptr<UIBase> weak, int run) {
    auto alive = [weak, run] { return Alive(weak, run); };
    auto form = alive();
    if (!form) co_return;
    float left = form->cdTime;
    form.reset();
    while (left > 0) {
        if (auto f = alive()) {
            engine::Image* bar = f->m_TimeProcessImage;
            engine::DOFillAmount(bar, 0, 1.0f)
                .SetEase(engine::Ease::Linear)
                .SetUpdate(true)
                .OnComplete([bar] { bar->SetFillAmount(1); });
        }
        co_yield engine::WaitForSecondsRealtime(1.0f);
        auto f = alive();
        if (!f) co_return;
        left -= 1;
        f->ShowTime(left);
    }
    if (auto f = alive()) f->FightEnd(false);
}

engine::Routine MonsterFightPanel::StartFightAni(std::weak_ptr<UIBase> weak, int run) {
    while (true) {
        auto form = LiveForm<MonsterFightPanel>(weak);
        if (!form || form->run_ != run || !form->isFight) co_return;
        form->m_FightAni->RotateAni();
        const float speed = GameMgr::HasInstance() ? GameMgr::Instance()->CurSpeedUp() : 1.0f;
        form.reset();
        co_yield engine::WaitForSecondsRealtime(kSwingSeconds / (speed > 0 ? speed : 1.0f));
    }
}

void MonsterFightPanel::ClickHelp() {
    PlaySound(LibSounds::NormalButton);
    if (!isFight || !begun_) return;
    SetClickCount(clickCount + 1);
    if (IsFightType(gameType) && clickCount >= overCount) FightEnd(true);
    const float share =
        IsFightType(gameType) ? (overCount > 0 ? (overCount - clickCount) / overCount : 0) : score / 100.0f;
    engine::DOFillAmount(m_ProcessImage, share, isMinus ? 0.05f : 0.2f);
    engine::DOFillAmount(m_ProcessBackImage, share, isMinus ? 0.2f : 0.05f);
    ChangeClickTip();
}

void MonsterFightPanel::ChangeClickTip() {
    isLeft = !isLeft;
    m_LeftClickTipButton->SetInteractable(isLeft);
    m_RightClickTipButton->SetInteractable(!isLeft);
}

void MonsterFightPanel::CloudClick(float count) {
    if (count <= 0 || !isFight) return;
    const float before = score;
    SetScore(score + CloudScoreStep(gameType, before));
    if (gameType == ExtraGameType::CloudGame3) {
        const char* sprite = "SaiYaRen_0";
        if (score > 80)
            curCloudGameScoreLv = 3, sprite = "SaiYaRen_2";
        else if (score > 40)
            curCloudGameScoreLv = 2, sprite = "SaiYaRen_1";
        SetActive(m_CloudGameEnemyFx, false);
        SetActive(m_CloudGameEnemyFx, true);
        engine::Tween::Kill(m_CloudGameEnemyImage);
        m_CloudGameEnemyImage->SetColor(engine::Color{1, 1, 1, 0.5f});
        if (ResMgr::HasInstance())
            ResMgr::Instance()->SetSpriteHelp(m_CloudGameEnemyImage, std::string(sprite));
        engine::Ref<engine::Image> enemy(m_CloudGameEnemyImage);
        engine::DOFade(m_CloudGameEnemyImage, 1, 0.2f).OnComplete([enemy] {
            if (enemy.Get() && ResMgr::HasInstance())
                ResMgr::Instance()->SetSpriteHelp(enemy.Get(), std::string("SaiYaRen_00"));
        });
        if (score >= 100) FightEnd(true);
    } else if (gameType == ExtraGameType::CloudGame7) {
        CloudGame7Click();
    } else if (gameType == ExtraGameType::CloudGame8) {
        CloudGame8Click(before - score);
    }
}

void MonsterFightPanel::CloudGame7Click() {
    // One more ball for every step of the score, at most one a tap.
    if (bornPowerBallScore > 0 && std::floor(score / static_cast<float>(bornPowerBallScore)) >
                                      static_cast<float>(createdPowerBallList.size()))
        CreatePowerBall();
    if (score > 80 && curCloudGameScoreLv != 3) {
        curCloudGameScoreLv = 3;
        if (!hasShowXuanWo) {
            hasShowXuanWo = true;
            SetActive(m_XuanWoImage, true);
            engine::DOFade(m_XuanWoImage, 1, 0.2f).SetEase(engine::Ease::Linear);
        }
    } else if (score > 40 && score <= 80 && curCloudGameScoreLv != 2) {
        curCloudGameScoreLv = 2;
        engine::Ref<engine::Image> master(m_CloudGame7RoleImage);
        engine::DOFade(m_CloudGame7RoleImage, 0, 0.2f).SetEase(engine::Ease::Linear).OnComplete([master] {
            if (!master.Get()) return;
            if (ResMgr::HasInstance())
                ResMgr::Instance()->SetSpriteHelp(master.Get(), std::string("LaoTou_1"));
            engine::DOFade(master.Get(), 1, 0.2f).SetEase(engine::Ease::Linear);
        });
    }
    if (score >= 100) FightEnd(true);
}

void MonsterFightPanel::CloudGame8Click(float step) {
    if (score >= 20 && score <= 60) {
        addScore += step;
        if (addScore > 5) {
            addScore -= 5;
            ShowBladeLight();
            SetCloudGameLightMaxCount(cloudGameLightMaxCount - 1);
        }
    }
    if (score < 20 && !triggerThirdLevel) {
        triggerThirdLevel = true;
        SetHuiDaoAction(false);
        engine::Tween::Kill(m_CloudGame8DaoImage);
        m_CloudGame8DaoImage->SetColor(engine::Color{1, 1, 1, 0});
        m_CloudGame8DaoImage->transform()->SetLocalScale(engine::Vector3{0, 0, 0});
        CoroutineManager::Run(kRoutineGroup, BladeRoutine(weak_from_this(), run_));
    }
    if (score <= 0) FightEnd(true);
}

void MonsterFightPanel::CreatePowerBall() {
    const float y = engine::Random::Range(-390.0f, 250.0f);
    float x = 0;
    if (y > -340) {
        // Beside the old master, on either side.
        x = engine::Random::Range(350.0f, 450.0f);
        if (engine::Random::Range(-1.0f, 1.0f) <= 0) x = -x;
    } else {
        x = engine::Random::Range(-450.0f, 450.0f);
    }
    CloudGamePowerBall* ball = nullptr;
    while (auto entry = cloudGamePowerBallPool.Get())
        if ((ball = entry->Get())) break;
    if (!ball) return;
    createPowerBallPos.push_back({x, y});
    createdPowerBallList.emplace_back(ball);
    ball->aimReturnPos = kPowerBallReturnPos;
    ball->Init(kPowerBallTwinkle, kPowerBallMinAlpha, x, y,
               static_cast<int>(createdPowerBallList.size()) - 1);
}

void MonsterFightPanel::DestroyCreatedPowerBalls() {
    for (const engine::Ref<CloudGamePowerBall>& ref : createdPowerBallList)
        if (CloudGamePowerBall* ball = ref.Get()) {
            CoroutineManager::StopSpecificCoroutine(ball->RoutineGroup());
            ball->gameObject()->SetActive(false);
            engine::GameObject::Destroy(ball->gameObject());
        }
    createdPowerBallList.clear();
}

void MonsterFightPanel::ShowBladeLight() {
    CloudGameDaoGuangEffect* effect = nullptr;
    while (auto entry = cloudGameDGPool.Get())
        if ((effect = entry->Get())) break;
    // Without its effect the swing would never end.
    if (!effect) return;
    SetHuiDaoAction(true);
    effect->Init(engine::Random::Range(0, CloudGameDaoGuangEffect::kVariants));
    effect->Show();
}

void MonsterFightPanel::SetHuiDaoAction(bool swinging) {
    SetActive(m_CloudGame8Role, !swinging);
    SetActive(m_CloudGame8RoleAni, swinging);
}

void MonsterFightPanel::LoadEffectTemplate(const char* key, std::shared_ptr<engine::ObjectTemplate>& slot,
                                           bool& started) {
    if (started) return;
    started = true;
    auto handle = engine::Content::LoadAssetAsync<engine::ObjectTemplate>(key);
    templateLoads_.push_back(handle);
    std::weak_ptr<UIBase> self = weak_from_this();
    std::shared_ptr<engine::ObjectTemplate>* target = &slot;
    std::string name = key;
    handle.OnCompleted([self, target, name](const auto& done) {
        auto form = self.lock();
        if (!form) return;
        if (done.Status() != engine::AsyncOperationStatus::Succeeded || !done.Result()) {
            engine::Log::Error("MonsterFightPanel: the effect template \"" + name +
                               "\" could not be loaded: " + done.OperationException());
            return;
        }
        *target = done.Result();
    });
}

template <typename W>
std::shared_ptr<engine::Ref<W>> MonsterFightPanel::CopyEffect(
    const std::shared_ptr<engine::ObjectTemplate>& templ, engine::RectTransform* area, const char* key) {
    if (!templ || !area) {
        engine::Log::Warning(std::string("MonsterFightPanel: the effect template \"") + key +
                             "\" is not loaded yet; the effect is skipped");
        return nullptr;
    }
    engine::GameObject* made = templ->Instantiate(area->gameObject());
    if (!made) return nullptr;
    W* widget = made->GetComponent<W>();
    if (!widget) widget = made->AddComponent<W>();
    return std::make_shared<engine::Ref<W>>(widget);
}

MonsterFightPanel::MonsterFightPanel() = default;

void MonsterFightPanel::ReturnPowerBallToPool(const std::any& para) {
    // The ball stays in the created list: it still counts for the next ball.
    if (const auto* ball = std::any_cast<CloudGamePowerBall*>(&para); ball && *ball)
        cloudGamePowerBallPool.Return(std::make_shared<engine::Ref<CloudGamePowerBall>>(*ball));
}

void MonsterFightPanel::ReturnLightToPool(const std::any& para) {
    if (const auto* bolt = std::any_cast<Lightning*>(&para); bolt && *bolt) {
        cloudGameLightPool.Return(std::make_shared<engine::Ref<Lightning>>(*bolt));
        SetCurLightCount(curLightCount - 1);
    }
}

void MonsterFightPanel::ReturnDaoGuangToPool(const std::any& para) {
    if (const auto* effect = std::any_cast<CloudGameDaoGuangEffect*>(&para); effect && *effect)
        cloudGameDGPool.Return(std::make_shared<engine::Ref<CloudGameDaoGuangEffect>>(*effect));
}

void MonsterFightPanel::OnSetHuiDaoAction(const std::any& para) {
    if (const auto* swinging = std::any_cast<bool>(&para)) SetHuiDaoAction(*swinging);
}

engine::Routine MonsterFightPanel::LightningRoutine(std::weak_ptr<UIBase> weak, int run) {
    auto alive = [weak, run] { return Alive(weak, run); };
    // Bolts of an earlier start still on screen count: they report when they go back to the pool.
    if (auto form = alive()) form->SetCurLightCount(form->BoltsInFlight());
    while (true) {
        auto form = alive();
        if (!form || form->curLightCount >= form->cloudGameLightMaxCount) co_return;
        Lightning* bolt = nullptr;
        while (auto entry = form->cloudGameLightPool.Get())
            if ((bolt = entry->Get())) break;
        if (bolt) {
            bolt->Init(engine::Random::Range(-450.0f, 450.0f), 0);
            form->SetCurLightCount(form->curLightCount + 1);
            bolt->Show({}, {}, true);
        }
        form.reset();
        co_yield engine::WaitForSecondsRealtime(1.0f);
    }
}

engine::Routine MonsterFightPanel::BladeRoutine(std::weak_ptr<UIBase> weak, int run) {
    auto alive = [weak, run] { return Alive(weak, run); };
    // The blade over the bar grows and shows more as the score nears 0.
    auto share = [](const MonsterFightPanel& f) { return (20.0f - f.score) / 20.0f; };
    while (true) {
        if (auto form = alive(); !form || form->score <= 0) co_return;
        co_yield engine::WaitForSecondsRealtime(0.2f);
        if (auto form = alive()) {
            engine::DOScale(form->m_CloudGame8DaoImage->transform(), share(*form), 0.2f)
                .SetEase(engine::Ease::Linear);
        } else {
            co_return;
        }
        co_yield engine::WaitForSecondsRealtime(0.2f);
        if (auto form = alive()) {
            engine::Image* dao = form->m_CloudGame8DaoImage;
            engine::Tween::Sequence()
                .Append(engine::DOFade(dao, 0, 0.5f).SetEase(engine::Ease::Linear))
                .AppendInterval(0.2f)
                .Append(engine::DOFade(dao, share(*form), 0.5f).SetEase(engine::Ease::Linear));
        } else {
            co_return;
        }
        co_yield engine::WaitForSecondsRealtime(1.0f);
    }
}

void MonsterFightPanel::FightEnd(bool isWin) {
    if (!isFight) return;
    isFight = false;
    CoroutineManager::StopSpecificCoroutine(kRoutineGroup);
    if (IsCloud(gameType)) {
        if (gameType != ExtraGameType::CloudGame3) {
            SetActive(m_LeftClickTipButton, false);
            SetActive(m_RightClickTipButton, false);
        }
        CloudGameEnd(CloudLvOf(gameType));
        return;
    }
    std::weak_ptr<UIBase> self = weak_from_this();
    const int run = run_;
    m_FightAni->EndAni(isWin, [self, run, isWin](engine::RectTransform* winner) {
        auto form = LiveForm<MonsterFightPanel>(self);
        if (!form || form->run_ != run) return;
        form->FinishAni(isWin);
        if (winner) engine::DOAnchorPosX(winner, 0, 0.1f);
    });
    SetActive(m_LeftClickTipButton, false);
    SetActive(m_RightClickTipButton, false);
}

void MonsterFightPanel::FinishAni(bool isWin) {
    battleWin = isWin;
    resultShown_ = true;
    m_FightOverInfoCanvasGroup->SetAlpha(0);
    SetActive(m_FightOverInfoCanvasGroup, true);
    SetActive(m_FightInfo, false);
    if (ResMgr::HasInstance())
        ResMgr::Instance()->SetSpriteHelp(m_OverTitleImage, std::string(isWin ? "WinTitle" : "LoseTitle"));
    const bool normal = gameType == ExtraGameType::Normal;
    SetText(m_OverInfoText,
            GameText::GS(isWin ? (normal ? kWonNormal : kWonOther) : (normal ? kLostNormal : kLostOther)));
    if (!isWin && normal)
        if (const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current()) {
            const double cost = std::ceil(player->LifeTime() * 0.2);
            player->SetLifeTime(player->LifeTime() - cost);
            BagCommon::Toast(GameText::Format(kWho, kLifeCost, {Whole(static_cast<float>(cost))}));
        }
    engine::DOFade(m_FightOverInfoCanvasGroup, 1, kResultFadeSeconds).SetEase(engine::Ease::Linear);
}

void MonsterFightPanel::CloudGameEnd(int cloudLv) {
    const int run = run_;
    std::weak_ptr<UIBase> self = weak_from_this();
    const float reached = score;
    auto mid = [self, run, cloudLv, reached] {
        auto form = LiveForm<MonsterFightPanel>(self);
        if (form && form->run_ == run && CoreHotFix::UI) CoreHotFix::UI->Close<MonsterFightPanel>();
        const int progress = cloudLv == 8 ? 100 - static_cast<int>(reached) : static_cast<int>(reached);
        CloudGameResult::Apply(cloudLv, progress, {{Config::RewardType::ExpIncSpeed, reached}}, true);
    };
    CloudGameResult::UnderTransition(mid);
}

void MonsterFightPanel::OnClose(const std::any& userData, const std::function<void()>& closeComplete) {
    UIFormRoot::OnClose(userData, closeComplete);
    ++run_;
    CoroutineManager::StopSpecificCoroutine(kRoutineGroup);
    isFight = false;
    IGameMgr::Current().ChangeTimePauseState(false);
    if (gameType == ExtraGameType::Normal && begun_) {
        RushJobRewardInfoPara para(rewards);
        para.SetMissionSuccess(battleWin && resultShown_);
        if (const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current()) player->DealRewards(para);
    }
    if (IsCloud(gameType)) {
        IsInCloudGame = false;
        PlayMusic(engine::Random::Range(0, 2));
    }
    if (gameType == ExtraGameType::CloudGame7) DestroyCreatedPowerBalls();
    std::function<void()> action = std::move(closeAc);
    closeAc = {};
    OnClickCount = {};
    if (action) action();
}

}  // namespace Halvoran
