#pragma once
// The start scene: the main-layer components (splash, settings, save,
// localization, audio, advertising) and the start-up object with the launcher
// and the framework. Loading it begins the whole start-up road.
namespace Corvane::Framework::Runtime {

class StartScene {
public:
    static constexpr const char* kName = "Start";
    // Registers the scene builder and the framework's game-layer types (idempotent).
    static void Register();
    // Loads the start scene, replacing whatever is loaded.
    static void Load();
};

}  // namespace Corvane::Framework::Runtime
