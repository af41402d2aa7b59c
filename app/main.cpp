// The game's executable: window by default, headless for tests and tools.
// Everything but option parsing lives in engine::AppRunner.
#include <cstdio>
#include <string>

#include "config/model/ConfigDataMgr.h"
#ifdef HALVORAN_DEBUG_TOOLS
#include "debug/DebugFeature.h"
#endif
#include "engine/app/AppOptions.h"
#include "engine/app/AppRunner.h"
#include "engine/core/MainThread.h"
#include "engine/core/Scene.h"
#include "engine/script/Demo.h"
#include "engine/script/ScriptRunner.h"
#include "framework/core/StartScene.h"
#include "framework/core/time/NetworkTime.h"
#include "framework/resources/ContentCheck.h"
#include "framework/utilities/RuntimeUtilities/Random.h"
#include "framework/utilities/game/FilterHelp.h"
#include "game/common/DebugTools.h"
#include "game/core/GameMgr.h"
#include "game/events/EventGraphCheck.h"
#include "game/events/EventGuidCheck.h"
#include "journeys/JourneyCommands.h"
#include "services/ServicesFeature.h"

int main(int argc, char** argv) {
    engine::AppOptions options;
    std::string error;
    if (!engine::AppOptions::Parse(argc, argv, options, error)) {
        std::fprintf(stderr, "halvoran: %s\n%s", error.c_str(), engine::AppOptions::Usage());
        return 2;
    }
    if (options.help) {
        std::fputs(engine::AppOptions::Usage(), stdout);
        return 0;
    }
#ifndef HALVORAN_DEBUG_TOOLS
    if (options.debugTools) {
        std::fprintf(stderr,
                     "halvoran: unknown option --debug-tools: this build leaves the debug tools out\n");
        return 2;
    }
#endif
    Halvoran::DebugTools::SetEnabled(options.debugTools);
    engine::MainThread::BindCurrentThread();
    // A seed replays a run: the framework's own generator (event conditions draw from it) follows it too.
    if (options.seed) CorvaneUtility::Runtime::RuntimeUtilities::Random::InitState(*options.seed);
    // Headless, no time server is asked, so no answer arriving at a different frame from run to run
    // changes a life: each query gives up at once and the clock is the device's, as on a device offline.
    if (options.headless) {
        Halvoran::NetworkTime::Servers none = Halvoran::NetworkTime::DefaultServers();
        none.domestic.clear();
        none.foreign.clear();
        Halvoran::NetworkTime::SetServers(none);
    }
    if (options.checkContent) {
        Halvoran::ContentCheck::AddCheck(&Halvoran::ConfigDataMgr::CheckContent);
        Halvoran::NodeEditor::EventGraphCheck::Install();
        Halvoran::NodeEditor::EventGuidCheck::Install();
        return Halvoran::ContentCheck::Main(options);
    }
    // Before the start, so that expect-log sees every line the run writes.
    if (!options.script.empty()) {
        engine::ScriptRunner::Install();
        Halvoran::Journeys::InstallAll();
    }
    if (options.demo)
        engine::AppRunner::SetStartHook([] { engine::Demo::Show(); });
    else
        engine::AppRunner::SetStartHook([] {
            Halvoran::FilterHelp::LoadSensitiveWords();
            Halvoran::GameMgr::RegisterStartUp();
            Halvoran::Services::RegisterAll();
#ifdef HALVORAN_DEBUG_TOOLS
            if (Halvoran::DebugTools::Enabled()) Halvoran::Debug::RegisterAll();
#endif
            Corvane::Framework::Runtime::StartScene::Load();
            // The title scene stands beside the start scene, whose framework objects live for the whole run.
            engine::SceneManager::LoadScene(Halvoran::GameMgr::kBeginScene, engine::LoadSceneMode::Additive);
        });
    return engine::AppRunner::Run(options);
}
