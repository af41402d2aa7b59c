/*
 * Builds the start scene in code and registers it together with what it depends on. Load calls
 * Register, which sets the template resolvers, lists the game-layer types and names Build as the
 * scene's builder, and then loads the scene. Build makes the splash, the object with the main
 * components, the UI canvas with its configuration, and the start-up object whose Launcher drives
 * the rest.
 */
#include "framework/core/StartScene.h"

#include <cstdlib>
#include <memory>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/content/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/templates/TemplateContext.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "framework/ads/AdsComponent.h"
#include "framework/audio/AudioComponent.h"
#include "framework/core/CenterHotFixComponent.h"
#include "framework/core/CorvaneFramework.h"
#include "framework/core/Launcher.h"
#include "framework/localization/LocalizationComponent.h"
#include "framework/resources/ResMgr.h"
#include "framework/save/SaveComponent.h"
#include "framework/setting/SettingComponent.h"
#include "framework/splash/SplashAnimation.h"
#include "framework/splash/SplashComponent.h"
#include "framework/ui/UIComponent.h"
#include "framework/ui/UIConfig.h"

namespace Corvane::Framework::Runtime {
namespace {

std::shared_ptr<engine::AnimatorController> SplashController() {
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->name = "Splash";
    auto& shown = controller->AddState("SplashWithoutAnnouncement", 1.5f, false);
    shown.behaviours.push_back(std::make_shared<Splash::SplashAnimation>());
    controller->AddState("Idle", 1.0f, true);
    auto& leave = controller->AddTransition("SplashWithoutAnnouncement", "Idle");
    leave.hasExitTime = true;
    leave.exitTime = 1.0f;
    // Idle is the default, so the splash does not play until something enters its state; the
    // transition then leads back to Idle.
    controller->SetDefaultState("Idle");
    return controller;
}

void Build(engine::Scene&) {
    // The splash wakes first, as it sits first in the scene.
    auto* splash = engine::GameObject::Create("Splash");
    engine::RectTransform::Ensure(splash);
    auto* canvas = splash->AddComponent<engine::Canvas>();
    // A high order puts the splash above canvases with lower ones. It stays hidden until something
    // enables the canvas.
    canvas->SetSortingOrder(30000);
    canvas->SetEnabled(false);
    splash->AddComponent<engine::Animator>()->SetController(SplashController());
    splash->AddComponent<Splash::SplashComponent>();

    auto* main = engine::GameObject::Create("CorvaneFrameworkMain");
    // Components launch in the order they woke, so moving one of these lines can change which of
    // them starts first.
    main->AddComponent<Setting::SettingComponent>();
    main->AddComponent<Save::SaveComponent>();
    main->AddComponent<Localization::LocalizationComponent>();
    main->AddComponent<Audio::AudioComponent>();
    main->AddComponent<Ads::AdsComponent>();

    // The UI's canvas: open forms live under Root, closed and preloaded ones under the inactive StandBy.
    engine::EventSystem::Ensure();
    auto* ui = engine::CreateUIObject("UI");
    ui->AddComponent<engine::Canvas>();
    ui->AddComponent<engine::CanvasScaler>();
    // Anchors at opposite corners with a zero size delta make the rectangle fill its parent at any
    // size.
    auto stretch = [](engine::GameObject* go) {
        auto* rt = engine::RectTransform::Of(go);
        rt->SetAnchors({0, 0}, {1, 1});
        rt->SetSizeDelta({0, 0});
    };
    auto* root = engine::CreateUIObject("Root", ui);
    stretch(root);
    auto* standBy = engine::CreateUIObject("StandBy", ui);
    stretch(standBy);
    standBy->SetActive(false);
    // Made after Root and StandBy, since it is handed their transforms.
    auto* config = engine::GameObject::Create("UIConfig")->AddComponent<UI::UIConfig>();
    config->SetMaskUiFormTemplate("ui/MaskUIForm.json");
    config->SetRoot(root->transform());
    config->SetStandBy(standBy->transform());
    config->SetTemplatePath("ui");

    auto* startup = engine::GameObject::Create("Launcher");
    auto* launcher = startup->AddComponent<Corvane::Launcher>();
    // Launcher looks for CorvaneFramework on its own object and throws without it, so the two must
    // stay together.
    startup->AddComponent<CorvaneFramework>();
    // Content updates are off unless a content server is named.
    if (const char* server = std::getenv("HALVORAN_CONTENT_SERVER"); server && *server) {
        engine::Content::SetUpdateServer(server);
        launcher->m_CheckUpdates = true;
    }
}

}  // namespace

void StartScene::Register() {
    // Templates name sprites and materials by the names the resource manager cached them under at start.
    engine::TemplateContext::SetSpriteResolver([](const std::string& key) -> std::shared_ptr<engine::Sprite> {
        // Looked up at each call, so sprites cached after Register are found too; an unknown key
        // gives null.
        auto& sprites = Halvoran::ResMgr::Instance()->SpriteDic();
        auto it = sprites.find(key);
        return it == sprites.end() ? nullptr : it->second;
    });
    engine::TemplateContext::SetMaterialResolver(
        [](const std::string& key) { return Halvoran::ResMgr::Instance()->GetMaterial(key); });
    HotFix::UI::UIComponent::RegisterType();
    Halvoran::CenterHotFixComponent::RegisterType();
    // Load calls Register each time, so the scene is added only if its name is not yet known.
    if (!engine::SceneManager::HasScene(kName)) engine::SceneManager::RegisterScene(kName, Build);
}

void StartScene::Load() {
    // The scene name has to be registered before LoadScene can find it.
    Register();
    engine::SceneManager::LoadScene(kName, engine::LoadSceneMode::Single);
}

}  // namespace Corvane::Framework::Runtime
