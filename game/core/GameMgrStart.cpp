// The game manager's start-up, the start of play from the chosen slot, the scene flow, focus and the save
// guard.
#include <algorithm>
#include <any>
#include <cstdlib>
#include <functional>
#include <nlohmann/json.hpp>
#include <vector>

#include "config/model/ConfigDataMgr.h"
#include "config/tables/IMissionQueryContext.h"
#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/tasks/Routines.h"
#include "engine/tasks/WhenAll.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "framework/audio/AudioController.h"
#include "framework/core/CenterHotFixComponent.h"
#include "framework/core/CorvaneFramework.h"
#include "framework/core/build/BuildConfiguration.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/core/time/NetworkTime.h"
#include "framework/resources/ResMgr.h"
#include "framework/ui/FormsByName.h"
#include "framework/ui/UIComponent.h"
#include "framework/ui/game/WndMgr.h"
#include "framework/utilities/GameSpeed.h"
#include "game/Features.h"
#include "game/battle/BattleMgr.h"
#include "game/core/CardMakerContext.h"
#include "game/core/GameMgr.h"
#include "game/core/GameMgrHooks.h"
#include "game/core/GameQueryContext.h"
#include "game/core/GeneralInfoLogic.h"
#include "game/core/ProfileMgr.h"
#include "game/events/EventGraphCheck.h"
#include "game/events/RandEventMgr.h"
#include "game/mainui/BeginWnd.h"
#include "game/mainui/DialogPanel.h"
#include "game/mainui/DialogPara.h"
#include "game/mainui/TipPanel.h"
#include "game/missions/FesDBMissionProcessPara.h"
#include "game/missions/GuidePanel.h"
#include "game/platform/ADMgr.h"
#include "game/platform/CorvaneMarketsManager.h"
#include "game/player/PlayerLogic.h"

namespace Halvoran {
namespace {

namespace HotFix = Corvane::Framework::Runtime::HotFix;

bool InBattle() {
    return BattleMgr::InBattleNow();
}

engine::Task<> LoadEvents(ResMgr* res) {
    auto load = res->LoadEvent();
    // The libraries are requested by key only after this load has ended, so the await must stay
    // ahead of LoadEventByKeys.
    co_await load;
    engine::Log::Debug("Load Event Over");
    res->LoadEventByKeys(NodeEditor::EventGraphCheck::StartUpLibraryKeys());
}

}  // namespace

GameMgr::GameMgr() : fesDBMissionParaPool([] { return std::make_shared<FesDBMissionProcessPara>(); }) {
    // The buffer is static and shared; reserving raises its capacity and leaves its text alone.
    stringBuilder.reserve(1024);
}

void GameMgr::RegisterScenes() {
    // The scenes' own objects come with the title page and the main screens; the flow needs only the names.
    for (const char* name : {kBeginScene, kMainScene})
        if (!engine::SceneManager::HasScene(name))
            engine::SceneManager::RegisterScene(name, [](engine::Scene&) {});
}

void GameMgr::RegisterStartUp() {
    RegisterScenes();
    GameQueryContext::Install();
    CardMakerContext::Install();
    Features::RegisterAll();

    CenterHotFixComponent::Steps steps;
    // Each step looks up its singleton when it runs, not here, so registering the steps does not
    // depend on the managers being there yet.
    steps.initGameManager = [] { return GameMgr::Instance()->InitAfterCorvaneFramework(); };
    steps.initAchieve = [] { GeneralInfoLogic::Instance()->InitAchieve(); };
    steps.openForm = [](const std::string& name) { FormsByName::Open("GameMgr", name); };
    steps.reportLoadingFinished = [] { EventLogByEventType(EventLogType::LoadingFi); };
    steps.loadAllSaveSlots = [] { ProfileMgr::Instance()->LoadAllPlayerLogic(); };
    CenterHotFixComponent::InstallSteps(std::move(steps));

    // HasInstance is asked first, so a speed query before the manager exists, or after it is gone,
    // gets the normal speed of 1.
    GameSpeed::SetProvider([] { return GameMgr::HasInstance() ? GameMgr::Instance()->CurSpeedUp() : 1.0f; });
}

void GameMgr::Awake() {
    IGameMgr::Install(this);
    // The listener captures this, so its handle is kept and OnDestroy must remove it; -1 means
    // that none is registered.
    focusListener =
        engine::Application::onApplicationFocus().AddListener([this](bool f) { OnApplicationFocus(f); });
}

void GameMgr::Start() {
    // Both times start from the same reading, so the first interval measured between them is zero.
    preTime = curTime = NetworkNow();
    timeStarted = true;
}

void GameMgr::OnDestroy() {
    if (focusListener >= 0) engine::Application::onApplicationFocus().RemoveListener(focusListener);
    focusListener = -1;
    // Uninstalls only itself: if another manager has been installed in the meantime, that one
    // stays in place.
    if (&IGameMgr::Current() == this) IGameMgr::Install(nullptr);
    MonoSingleton<GameMgr>::OnDestroy();
}

engine::Task<> GameMgr::InitAfterCorvaneFramework() {
    // The manager can be destroyed while the tables load, so after the await it is reached through
    // this reference and not through this.
    engine::Ref<GameMgr> self(this);
    ResMgr* res = ResMgr::Instance();
    // Installed before LoadConfig is called, so the filter is already in place when the config
    // load begins.
    ConfigDataMgr::InstallResFilter();
    auto config = res->LoadConfig();
    co_await config;
    std::vector<std::string> errors;
    // Each bad table is logged by the load; the tables that fit are kept and the game goes on.
    if (!ConfigDataMgr::LoadAll(errors))
        engine::Log::Error("GameMgr: " + std::to_string(errors.size()) + " table errors at start-up");
    // The account outlasts every slot: it is read before anything uses it, whatever the slots hold.
    ProfileMgr::Instance()->ReadGeneralInfo();
    // Runs after the tables and the account are read, because it creates a player and starts the
    // store login, whose callback writes to the account record. If the manager is gone, this step
    // is skipped and the loads below still run, since they need only res.
    if (GameMgr* mgr = self.Get()) mgr->InitMgr();
    std::vector<engine::Task<>> loads;
    loads.push_back(LoadEvents(res));
    loads.push_back(res->LoadAudio());
    loads.push_back(res->LoadMaterial());
    // Templates name their pictures by the names cached here.
    loads.push_back(res->LoadSprite());
    // The four loads are awaited as one, so this task, and the start-up step built on it, ends
    // only when events, audio, materials and sprites are all done.
    auto all = engine::WhenAll(std::move(loads));
    co_await all;
}

void GameMgr::InitMgr() {
    // A blank player becomes current first, so code that asks for the player before a slot is
    // chosen finds one.
    SetPlayer(std::make_shared<PlayerLogic>());
    InitMath();
    timeState = TimeState::Normal;
    curSpeedUp = 1;
    canGetPracticeInc = true;
    // Stays set through the title; the callback in StartGame clears it once the main scene is
    // ready. Until then FrameStep does nothing.
    IsLoaded = true;
    InitCorvaneGame();
    // Clearing Inited and gotOfflineOver also closes JudgeCanSave, so the blank player cannot be
    // saved over a slot through it.
    Inited = false;
    gotOfflineOver = false;
}

// Works as a chain of callbacks: a successful Init starts the login, and a successful login stores
// the user name and asks for the record to be saved. A failure at either link ends the chain
// quietly and the game goes on without a store user. The callbacks capture only the platform, by
// value, so they do not depend on this manager still being alive.
void GameMgr::InitCorvaneGame() {
    using namespace CorvaneMarkets::Runtime::Market;
    const auto* build = CorvaneBuild::Runtime::BuildConfiguration::Instance();
    const MarketPlatform platform = build ? build->MarketPlatform : MarketPlatform::None;
    auto init = std::make_shared<CorvaneGameInit>();
    init->InitResult = [platform](bool ok) {
        if (!ok) return;
        auto login = std::make_shared<CorvaneGameCallBackPara>();
        login->LoginResultWithInfo = [](bool success, const std::vector<std::string>& info) {
            if (!success) return;
            // The login info is the account's: it is read, never logged.
            const nlohmann::json j =
                info.empty() ? nlohmann::json() : nlohmann::json::parse(info[0], nullptr, false);
            auto name = j.is_object() ? j.find("username") : j.end();
            if (!j.is_object() || name == j.end() || !name->is_string()) {
                engine::Log::Error("GameMgr: the store login info holds no user name; the login is dropped");
                return;
            }
            std::shared_ptr<GeneralInfoLogic> record = GeneralInfoLogic::Instance();
            record->SetVuskUserId(name->get<std::string>());
            CorvaneMarketsManager::Instance().UpdateUserInfo(MarketPlatform::Tolvek, "server id",
                                                             "server name", record->Role());
            // Comes after SetVuskUserId, so that the saved record already holds the new user name.
            ProfileMgr::RequestRecordSave(*record);
        };
        CorvaneMarketsManager::Instance().LoginWithCallBack(login, platform);
    };
    CorvaneMarketsManager::Instance().Init(platform, "", "", init);
}

void GameMgr::SetCorvaneFramework(engine::GameObject* frameworkObject) {
    using Corvane::Framework::Runtime::CorvaneFramework;
    // A null object or one without the component leaves the reference empty; SetCorvaneFrameworkUI
    // then logs a warning and changes nothing.
    corvaneFramework = engine::Ref<CorvaneFramework>(
        frameworkObject ? frameworkObject->GetComponent<CorvaneFramework>() : nullptr);
}

std::shared_ptr<PlayerLogic> GameMgr::Player() const {
    return PlayerLogic::Current();
}

void GameMgr::SetPlayer(std::shared_ptr<PlayerLogic> value) {
    PlayerLogic::SetCurrent(std::move(value));
}

void GameMgr::StartGameAfterChooseSave() {
    // The order matters: StartGame compares the current player with the saved one and reads the
    // current player, both of which LoadPlayer settles.
    LoadPlayer();
    StartGame();
    // Choosing a slot can happen more than once per run, so the controller is added and
    // initialised only when the object has none.
    if (!gameObject()->GetComponent<AudioController>()) gameObject()->AddComponent<AudioController>()->Init();
}

// Three cases: an empty slot gets a new player, a life that ended gets its next life, and a
// running life is made current and put through its load steps.
void GameMgr::LoadPlayer() {
    const std::shared_ptr<PlayerLogic> saved = ProfileMgr::Instance()->PlayerSave();
    if (!saved) {
        auto player = std::make_shared<PlayerLogic>();
        // Made current before Init, so that anything Init reaches through PlayerLogic::Current
        // finds this player and not the previous one. The loaded life below keeps the same order.
        SetPlayer(player);
        player->Init();
        return;
    }
    if (saved->IsInSamsara()) {
        // The rebirth rules live with the ended life.
        saved->CreateNextLife();
        return;
    }
    SetPlayer(saved);
    saved->RunLoadSteps();
}

// A running life goes to the main scene; an ended life or an empty slot goes to the begin window.
// LoadPlayer must have run first when coming from the slot chooser.
void GameMgr::StartGame() {
    ProfileMgr* profiles = ProfileMgr::Instance();
    const std::shared_ptr<PlayerLogic> saved = profiles->PlayerSave();
    engine::Ref<GameMgr> self(this);
    if (saved && !saved->IsInSamsara()) {
        engine::Routines::Start(
            this, LoadScene(kBeginScene, kMainScene, [self] {
                GameMgr* mgr = self.Get();
                if (!mgr) return;
                // The order counts: the UI looks for a camera that must already be in a loaded
                // scene, the managers come before the guide, and IsLoaded falls last, so that no
                // frame step runs on a half-built game.
                mgr->SetCorvaneFrameworkUI(true);
                mgr->InitOtherMgr();
                const auto& guides = mgr->Player()->FinishGuides();
                if (std::find(guides.begin(), guides.end(), GuideType::MainFunc) == guides.end()) {
                    GuidePanel::Show(GuidePara().SetType(GuideType::MainFunc));
                    EventLogByEventType(EventLogType::GuideSt);
                }
                IsLoaded = false;
            }));
    } else if (saved) {
        // The slot chooser's road rebuilt the life already in LoadPlayer, and a second rebuild would carry
        // cards and analytics over twice; the end of a life comes here with the ended life still current.
        if (Player() == saved) saved->CreateNextLife();
        // Fetched again because the rebuild may have put a new player in place of the ended life.
        const std::shared_ptr<PlayerLogic> player = Player();
        if (player && player->IsAscension() && !player->AppearSEquipId().empty()) {
            DialogRole mystery;
            // The upper bound is excluded, so the head symbol is 0, 1 or 2 and the sex 0 or 1.
            mystery.SetName("？？？").SetHeadSymbol(RandRange(0, 3)).SetSex(RandRange(0, 2));
            DialogRole former;
            former.SetName(player->PreLastName() + player->PreFirstName())
                .SetSex(static_cast<int>(player->CharacterSex()))
                .SetHeadSymbol(player->HeadSymbol());
            DialogPara para;
            // The begin window opens when the dialogue finishes; without a UI it is opened
            // directly, so the player reaches it either way.
            para.SetLeftRole(mystery).SetRightRole(former).SetFinish(BeginWnd::Open);
            if (HotFix::CoreHotFix::UI)
                HotFix::CoreHotFix::UI->Open<DialogPanel>(HotFix::UI::OpenMode::Cover, std::any(para));
            else
                BeginWnd::Open();
        } else {
            BeginWnd::Open();
        }
    } else {
        // The new player takes the symbol of the chosen slot, which ties it to that slot.
        if (Player()) Player()->SetSaveSymbol(profiles->CurSaveSymbol());
        BeginWnd::Open();
    }
    // Runs on all three roads and does not wait for the scene switch, which goes on as a routine.
    ADMgr::Instance()->RestartAimAdCD();
}

void GameMgr::InitOtherMgr() {
    WndMgr::Instance()->InitMgr();
    BattleMgr::Instance()->InitMgr();
    AdaptDeviceScreen();
    RandEventMgr::Instance()->Init();
    if (const std::shared_ptr<PlayerLogic> player = Player()) {
        player->InvokeActionOnStart();
        if (player->OnSpeedUp.listenerCount() > 0) player->OnSpeedUp.Invoke(player->SpeedUpLeftTime());
    }
    // Set last: FrameStep and JudgeCanSave both test it, so neither acts before the managers and
    // the player's start actions are done.
    Inited = true;
}

float GameMgr::TopMargin() {
    const int w = engine::Screen::width();
    const int h = engine::Screen::height();
    if ((w == 720 && h == 1520) || (w == 1080 && h == 2280)) return 100;
    // A screen 2400 high with a safe area 2310 high gives 90; a safe area as high as the screen
    // gives 0.
    return static_cast<float>(h) - engine::Screen::safeArea().height;
}

void GameMgr::AdaptDeviceScreen() {
    if (HotFix::CoreHotFix::UI) HotFix::CoreHotFix::UI->SetRectMargin(TopMargin(), 0, 0, 0);
}

void GameMgr::SetCorvaneFrameworkUI(bool isMain) {
    auto* framework = corvaneFramework.Get();
    if (!framework) {
        engine::Log::Warning("GameMgr: no framework object set");
        return;
    }
    engine::GameObject* ui = framework->gameObject()->Find("UI");
    engine::Canvas* canvas = ui ? ui->GetComponent<engine::Canvas>() : nullptr;
    if (!canvas) {
        engine::Log::Warning("GameMgr: the framework object has no UI canvas");
        return;
    }
    if (!isMain) {
        // Overlay mode draws without a camera, so the title needs no lookup.
        canvas->SetRenderMode(engine::RenderMode::ScreenSpaceOverlay);
        return;
    }
    canvas->SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
    // The first camera tagged UICamera is taken; with none found, the canvas keeps the camera it
    // had.
    for (engine::Camera* camera : engine::GameObject::FindObjectsOfType<engine::Camera>())
        if (camera->gameObject()->tag() == "UICamera") {
            canvas->SetWorldCamera(camera);
            break;
        }
}

void GameMgr::ReloadScene(const std::string& unload, const std::string& load, Action finishAction) {
    engine::Routines::Start(this, LoadScene(unload, load, std::move(finishAction)));
}

void GameMgr::ShowTitleUI() {
    SetCorvaneFrameworkUI(false);
    if (HotFix::CoreHotFix::UI) HotFix::CoreHotFix::UI->Open<TipPanel>();
}

namespace {

// False both for a name without a scene and for a scene that has not finished loading.
bool SceneLoaded(const std::string& name) {
    engine::Scene* scene = engine::SceneManager::GetSceneByName(name);
    return scene && scene->isLoaded();
}

}  // namespace

// The texts and the action are taken by value because the routine lives on across its yields, when
// the caller's own may be gone. The action runs only after a full switch: if load is already there
// or unload is not, the routine logs that and ends without it.
engine::Routine GameMgr::LoadScene(std::string unload, std::string load, Action finishAction) {
    if (SceneLoaded(load)) {
        engine::Log::Debug(load + " is Loaded");
        co_return;
    }
    // Additive, so the old scene stays until the new one is in and there is no moment without a
    // scene; the yield gives the load a turn before the unload.
    engine::SceneManager::LoadScene(load, engine::LoadSceneMode::Additive);
    co_yield nullptr;
    if (!SceneLoaded(unload)) {
        engine::Log::Debug(unload + " is not Loaded");
        co_return;
    }
    engine::SceneManager::UnloadScene(unload);
    co_yield nullptr;
    if (finishAction) finishAction();
}

// Adds a scene and leaves the others loaded. As in the switch above, the action is not run when
// the scene was already there.
engine::Routine GameMgr::LoadScene(std::string load, Action finishAction) {
    if (SceneLoaded(load)) {
        engine::Log::Debug(load + " is Loaded");
        co_return;
    }
    engine::SceneManager::LoadScene(load, engine::LoadSceneMode::Additive);
    co_yield nullptr;
    if (finishAction) finishAction();
}

engine::Routine GameMgr::UnloadScene(std::string unload, Action) {
    if (!SceneLoaded(unload)) {
        engine::Log::Debug(unload + " is not Loaded");
        co_return;
    }
    engine::SceneManager::UnloadScene(unload);
    co_yield nullptr;
}

void GameMgr::OnApplicationFocus(bool hasFocus) {
    if (hasFocus) {
        // The clock is refreshed before the time away is worked out below; a hook, when set,
        // replaces the network service.
        if (GameMgrHooks::refreshNetworkTime)
            GameMgrHooks::refreshNetworkTime();
        else
            NetworkTime::GetInstance()->RefreshTime();
        const bool online = GameMgrHooks::hasInternet ? GameMgrHooks::hasInternet()
                                                      : NetworkTime::GetInstance()->HasInternet();
        // The time away is paid only when the game is not paused, the network can be reached and
        // saving is allowed. The last also rules out a dead player, a battle and a start whose
        // offline reward is still open.
        if (timeState != TimeState::Pause && online && JudgeCanSave()) {
            if (const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current()) {
                // The years set by the slot chooser were paid at the start; a return measures the time away.
                player->SetCanGetOfflineTime(player->GetOfflineTime(1));
                player->GetOfflineReward(1);
            }
        }
        return;
    }
    // Losing focus may be the last chance to save, as a mobile system can end an app in the
    // background without notice.
    if (JudgeCanSave()) ProfileMgr::Instance()->Save();
}

// Every condition must hold: managers ready, a living player, no battle, no character creation and
// the offline step settled. InitMgr clears two of them, so saving stays shut until a life has been
// started again.
bool GameMgr::JudgeCanSave() const {
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    return Inited && player && !player->IsDead() && !InBattle() && !isCreatePlayer && gotOfflineOver;
}

void GameMgr::Jump2Google() {
    // The store page is a setting of the build.
    const char* url = std::getenv("HALVORAN_STORE_PAGE");
    // An empty setting counts as none, so OpenURL is not called with an empty text.
    if (!url || !*url) {
        engine::Log::Debug("GameMgr: no store page set");
        return;
    }
    engine::Application::OpenURL(url);
}

}  // namespace Halvoran
