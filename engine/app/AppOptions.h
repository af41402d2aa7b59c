#pragma once
// The command line of the game executable.
#include <cstdint>
#include <optional>
#include <string>

namespace engine {

struct AppOptions {
    bool headless = false;
    // Frames to run at a fixed 1/60 s step before exiting; -1 runs in real time until quit.
    int frames = -1;
    std::string screenshot;
    bool dumpUi = false;
    std::string dataDir;
    std::optional<uint32_t> seed;
    std::string script;
    // Shows the engine's demo screen in place of the game.
    bool demo = false;
    // Loads and checks all content, prints every error and exits non-zero on any.
    bool checkContent = false;
    // The testers' tools; a build without them refuses the option (the executable decides).
    bool debugTools = false;
    bool help = false;

    // False, with `error` saying why, on an unknown option or a bad value.
    static bool Parse(int argc, const char* const* argv, AppOptions& out, std::string& error);
    static const char* Usage();
};

}  // namespace engine
