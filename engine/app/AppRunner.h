#pragma once
// What the game executable does with its options: set up the data folder,
// seed, font, drawing and sound for window or headless mode, start the game,
// run the frames, then write the screenshot or UI dump asked for. Kept out of
// main so tests drive the same path.
#include <functional>
#include <string>

namespace engine {

struct AppOptions;

class AppRunner {
public:
    static constexpr int kReferenceWidth = 1080;
    static constexpr int kReferenceHeight = 1920;
    static constexpr double kFixedStep = 1.0 / 60.0;

    // The script driver: plays the options' script file and returns the exit code.
    using ScriptHook = std::function<int(const AppOptions&)>;
    // The game's start, run once everything is set up and before the first frame.
    using StartHook = std::function<void()>;
    static void SetScriptHook(ScriptHook hook);
    static void SetStartHook(StartHook hook);

    // Start, Play, Shutdown; returns the process exit code (0 ok, 1 failure, 2 bad use).
    static int Run(const AppOptions& options);
    // False (logged) when the window cannot be opened.
    static bool Start(const AppOptions& options);
    static int Play(const AppOptions& options);
    // Removes the backends and the drawing hooks.
    static void Shutdown();
};

}  // namespace engine
