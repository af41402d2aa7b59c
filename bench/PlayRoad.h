#pragma once
// A road script played headless through the game's own start, as the program plays one: what the frame and
// start-up benchmarks share. Commands the road calls are added to engine::ScriptRunner before.
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>

#include "engine/app/AppOptions.h"
#include "engine/app/AppRunner.h"
#include "engine/core/Scene.h"
#include "engine/script/ScriptRunner.h"
#include "framework/core/StartScene.h"
#include "framework/utilities/game/FilterHelp.h"
#include "game/core/GameMgr.h"
#include "services/ServicesFeature.h"

namespace bench_support {

// Plays DIR/road.script on the data folder DIR/data under a fixed seed, then removes DIR. False, with the
// runner's failure printed under BENCH, when the road failed.
inline bool PlayRoad(const std::filesystem::path& dir, const char* bench) {
    static std::ostringstream out;
    static engine::ScriptRunner runner(out);
    engine::AppRunner::SetScriptHook([](const engine::AppOptions& o) { return runner.RunFile(o.script); });
    engine::AppRunner::SetStartHook([] {
        Halvoran::FilterHelp::LoadSensitiveWords();
        Halvoran::GameMgr::RegisterStartUp();
        Halvoran::Services::RegisterAll();
        Corvane::Framework::Runtime::StartScene::Load();
        engine::SceneManager::LoadScene(Halvoran::GameMgr::kBeginScene, engine::LoadSceneMode::Additive);
    });
    engine::AppOptions options;
    options.headless = true;
    options.seed = 20261227;
    options.dataDir = (dir / "data").string();
    options.script = (dir / "road.script").string();
    const int code = engine::AppRunner::Run(options);
    std::filesystem::remove_all(dir);
    if (code == 0) return true;
    std::fprintf(stderr, "%s: the road failed:\n%s\n", bench, runner.failure().c_str());
    return false;
}

}  // namespace bench_support
