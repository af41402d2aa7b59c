// The game's executable: parses the command line and runs the frame loop,
// headless for tests and tools.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"

namespace {

struct Options {
    bool headless = false;
    int frames = -1;
    std::string dataDir;
    bool hasSeed = false;
    unsigned seed = 0;
};

void Usage() {
    std::fprintf(stderr,
                 "usage: halvoran [--headless] [--frames N] [--data-dir DIR] [--seed N]\n");
}

bool Parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        std::string_view a = argv[i];
        auto next = [&](const char* what) -> const char* {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "halvoran: %s needs a value\n", what);
                return nullptr;
            }
            return argv[++i];
        };
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--frames") {
            const char* v = next("--frames");
            if (!v) return false;
            o.frames = std::atoi(v);
        } else if (a == "--data-dir") {
            const char* v = next("--data-dir");
            if (!v) return false;
            o.dataDir = v;
        } else if (a == "--seed") {
            const char* v = next("--seed");
            if (!v) return false;
            o.hasSeed = true;
            o.seed = static_cast<unsigned>(std::strtoul(v, nullptr, 10));
        } else if (a == "--help" || a == "-h") {
            Usage();
            std::exit(0);
        } else {
            std::fprintf(stderr, "halvoran: unknown option %s\n", argv[i]);
            Usage();
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!Parse(argc, argv, options)) return 2;
    engine::MainThread::BindCurrentThread();

    const double fixedStep = 1.0 / 60.0;
    if (options.frames >= 0) {
        engine::FrameLoop::Run(options.frames, fixedStep);
        engine::Log::Debug("halvoran: ran " + std::to_string(options.frames) + " frames");
        return 0;
    }
    engine::FrameLoop::RunRealtime();
    return 0;
}
