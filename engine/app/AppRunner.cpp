#include "engine/app/AppRunner.h"

#include <iostream>
#include <memory>

#include "engine/app/AppOptions.h"
#include "engine/app/Application.h"
#include "engine/app/DumpUiTree.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SdlMixerAudioBackend.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/FontMetrics.h"
#include "engine/input/Input.h"
#include "engine/io/Paths.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/Random.h"
#include "engine/render/HeadlessBackend.h"
#include "engine/render/Renderer.h"
#include "engine/render/SdlWindowBackend.h"
#include "engine/render/TtfFont.h"
#include "engine/render/TtfFontMetrics.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/world2d/World2D.h"

namespace engine {
namespace {

struct Hooks {
    AppRunner::ScriptHook script;
    AppRunner::StartHook start;
    std::vector<int> providers;
};

Hooks& H() {
    static Hooks h;
    return h;
}

// The main camera's view: its background over the whole screen, then the world's renderers.
void DrawWorld(DrawList& out) {
    Camera* camera = Camera::main();
    if (!camera) return;
    float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    DrawQuad background;
    background.corners[0] = {0, h};
    background.corners[1] = {0, 0};
    background.corners[2] = {w, 0};
    background.corners[3] = {w, h};
    background.color = camera->backgroundColor();
    out.AddQuad(background);
    World2D::BuildDrawList(out, World2D::CameraMapping(camera));
}

}  // namespace

void AppRunner::SetScriptHook(ScriptHook hook) {
    H().script = std::move(hook);
}
void AppRunner::SetStartHook(StartHook hook) {
    H().start = std::move(hook);
}

int AppRunner::Run(const AppOptions& options) {
    if (!Start(options)) {
        Shutdown();
        return 1;
    }
    int code = Play(options);
    // Leaving loses the focus, as on a phone, so what guards its data on focus loss runs before the end.
    if (Application::isFocused()) Application::RaiseFocus(false);
    // The preferences set since the focus went are kept too.
    PlayerPrefs::SaveChanges();
    Shutdown();
    return code;
}

bool AppRunner::Start(const AppOptions& o) {
    if (!o.dataDir.empty()) Paths::SetDataDir(o.dataDir);
    if (o.seed) Random::InitState(*o.seed);
    Log::Debug("Random seed: " + std::to_string(Random::Seed()));

    // The game lays out for the reference portrait screen; a window shows it scaled to fit.
    Screen::SetSize(kReferenceWidth, kReferenceHeight);

    // Real glyph metrics headless too, so layout matches what screenshots draw.
    std::shared_ptr<TtfFont> font = TtfFont::Default();
    if (font) FontMetrics::Install(std::make_shared<TtfFontMetrics>(font));

    if (o.headless) {
        Renderer::SetBackend(std::make_unique<HeadlessBackend>(font));
        AudioSystem::SetBackend(nullptr);
    } else {
        auto window = SdlWindowBackend::Create(font);
        if (!window) return false;
        Renderer::SetBackend(std::move(window));
        AudioSystem::SetBackend(SdlMixerAudioBackend::Open());  // null: silent, and the reason is logged
    }
    Input::InstallSystem();
    H().providers.push_back(Renderer::AddProvider(Renderer::kWorldOrder, DrawWorld));
    H().providers.push_back(
        Renderer::AddProvider(Renderer::kUiOrder, [](DrawList& out) { Canvas::BuildDrawList(out); }));
    Application::SetIsPlaying(true);
    if (H().start) H().start();
    return true;
}

int AppRunner::Play(const AppOptions& o) {
    if (!o.script.empty()) {
        if (!H().script) {
            Log::Error("--script " + o.script + ": no script driver in this build");
            return 2;
        }
        return H().script(o);
    }
    if (o.frames >= 0) {
        FrameLoop::Run(o.frames, kFixedStep);
        Log::Debug("halvoran: ran " + std::to_string(o.frames) + " frames");
    } else {
        FrameLoop::RunRealtime();
    }
    int code = 0;
    if (!o.screenshot.empty() && !Renderer::Screenshot(o.screenshot)) code = 1;
    if (o.dumpUi) DumpUiTree(std::cout);
    return code;
}

void AppRunner::Shutdown() {
    for (int id : H().providers) Renderer::RemoveProvider(id);
    H().providers.clear();
    Renderer::SetBackend(nullptr);
    AudioSystem::SetBackend(nullptr);
}

}  // namespace engine
