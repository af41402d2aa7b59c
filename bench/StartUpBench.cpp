// Start-up of the game, headless, as a player meets it: from the start of the program to the title page
// drawn (the frame that shows it), beside the floor of reading every content file that start read into
// memory (timed in the same run, once the road is over), and the resident memory at the title page and at
// the main screen (a new life, reached through the slot chooser and character creation, drawn once two
// seconds in), with how many of the game's pictures are decoded at either screen.
//
// A start happens once per process, so the program runs itself once per start (five by default, or the
// count given) from a fresh data folder each, and prints every run and the median of each column.
//   StartUpBench [RUNS]   (options of Google Benchmark are let pass)
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "bench/PlayRoad.h"
#include "engine/app/AppOptions.h"
#include "engine/app/AppRunner.h"
#include "engine/content/Content.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/Scene.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture2D.h"
#include "engine/io/File.h"
#include "engine/render/FrameImage.h"
#include "engine/render/Renderer.h"
#include "engine/render/TtfFont.h"
#include "engine/script/ScriptRunner.h"
#include "framework/core/StartScene.h"
#include "framework/resources/ResMgr.h"
#include "framework/utilities/game/FilterHelp.h"
#include "game/core/GameMgr.h"

extern char** environ;

namespace {

using namespace engine;
namespace fs = std::filesystem;

constexpr const char* kChildFlag = "--start-up-child";
constexpr int kDefaultRuns = 5;

// The title page as soon as it is there; then the way a new player goes to the main screen.
constexpr const char* kRoad = R"(wait-active UI/Root/BeginPage 5
call bench-title
seconds 1
click UI/Root/BeginPage/ForeignLoading/ForeignBkgMask
wait-active UI/Root/ChooseSavePanel 5
seconds 0.5
click UI/Root/ChooseSavePanel/Rim/FirstSlot
click UI/Root/ChooseSavePanel/Rim/Begin
wait-active UI/Root/BeginWnd 5
seconds 1
click UI/Root/BeginWnd/Info/Born
wait-active UI/Root/MainWnd 10
seconds 2
call bench-main
quit
)";

int64_t NowNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Resident memory of this process in MB (10^6 bytes).
double ResidentMb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::atof(line.c_str() + 6) * 1024 / 1e6;
    return 0;
}

// Draws the present screen once, as the first frame that shows it.
void DrawFrame() {
    static FrameImage frame(TtfFont::Default());
    DrawList list;
    Renderer::BuildDrawList(list);
    frame.Render(list);
}

// Pictures of the sprite cache with their pixels in memory, and all of them.
void CountPictures(int& decoded, int& all) {
    std::set<const Texture2D*> textures;
    for (auto& [name, sprite] : Halvoran::ResMgr::Instance()->SpriteDic())
        if (sprite && sprite->texture()) textures.insert(sprite->texture().get());
    decoded = 0;
    all = static_cast<int>(textures.size());
    for (const Texture2D* t : textures) decoded += t->IsDecoded();
}

struct Figures {
    double titleSeconds = 0, floorSeconds = 0, titleMb = 0, mainMb = 0;
    int files = 0;
    double readMb = 0;
    int titlePictures = 0, mainPictures = 0, pictures = 0;
};

// One start, played in this process; `spawnNs` is when the parent started it (steady clock).
int Child(int64_t spawnNs) {
    Log::SetEchoToStderr(false);
    MainThread::BindCurrentThread();
    fs::path dir = fs::temp_directory_path() / ("halvoran-startbench-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::ofstream(dir / "road.script") << kRoad;

    static std::vector<std::string> read;
    static bool atTitle = false;
    static Figures figures;
    Content::SetReadObserver([](const std::string& path) {
        if (!atTitle) read.push_back(path);
    });
    ScriptRunner::AddCommand("bench-title", [spawnNs](const std::vector<std::string>&) {
        DrawFrame();
        figures.titleSeconds = static_cast<double>(NowNs() - spawnNs) / 1e9;
        figures.titleMb = ResidentMb();
        CountPictures(figures.titlePictures, figures.pictures);
        atTitle = true;
        return std::string();
    });
    ScriptRunner::AddCommand("bench-main", [](const std::vector<std::string>&) {
        DrawFrame();
        figures.mainMb = ResidentMb();
        CountPictures(figures.mainPictures, figures.pictures);
        return std::string();
    });
    if (!bench_support::PlayRoad(dir, "StartUpBench")) return 1;
    if (!atTitle) {
        std::fprintf(stderr, "StartUpBench: the road never reached the title page\n");
        return 1;
    }

    // The floor: the same files (each once) read into memory again, all of them now in the page cache.
    std::set<std::string> unique(read.begin(), read.end());
    size_t bytes = 0;
    int64_t floorStart = NowNs();
    for (const std::string& path : unique) {
        std::vector<uint8_t> data;
        if (File::ReadAll(path, data)) bytes += data.size();
    }
    figures.floorSeconds = static_cast<double>(NowNs() - floorStart) / 1e9;
    figures.files = static_cast<int>(unique.size());
    figures.readMb = static_cast<double>(bytes) / 1e6;
    std::printf("%.6f %.6f %.3f %.3f %d %.3f %d %d %d\n", figures.titleSeconds, figures.floorSeconds,
                figures.titleMb, figures.mainMb, figures.files, figures.readMb, figures.titlePictures,
                figures.mainPictures, figures.pictures);
    return 0;
}

// Starts this program as one child run and reads its figures; false when it failed.
bool RunOnce(Figures& f) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    posix_spawn_file_actions_addclose(&actions, pipeFds[1]);
    std::string exe = fs::read_symlink("/proc/self/exe").string();
    int64_t spawnNs = NowNs();
    std::string stamp = std::to_string(spawnNs);
    char* args[] = {exe.data(), const_cast<char*>(kChildFlag), stamp.data(), nullptr};
    pid_t pid = 0;
    int rc = posix_spawn(&pid, exe.c_str(), &actions, nullptr, args, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeFds[1]);
    std::string text;
    if (rc == 0) {
        char buf[256];
        ssize_t n;
        while ((n = read(pipeFds[0], buf, sizeof buf)) > 0) text.append(buf, static_cast<size_t>(n));
    }
    close(pipeFds[0]);
    if (rc != 0) return false;
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return false;
    std::istringstream in(text);
    return static_cast<bool>(in >> f.titleSeconds >> f.floorSeconds >> f.titleMb >> f.mainMb >> f.files >>
                             f.readMb >> f.titlePictures >> f.mainPictures >> f.pictures);
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

void PrintRow(const char* label, double title, double floor, double titleMb, double mainMb) {
    std::printf("%-8s %9.3f %9.3f %10.1f %10.1f\n", label, title, floor, titleMb, mainMb);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], kChildFlag) == 0) return Child(std::atoll(argv[2]));
    int runs = kDefaultRuns;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // `./dev bench` hands every benchmark the same options, those of Google Benchmark among them.
        if (arg.rfind("--benchmark_", 0) == 0) continue;
        runs =
            arg.find_first_not_of("0123456789") == std::string::npos && arg.size() < 4 ? std::stoi(arg) : 0;
        if (runs < 1) {
            std::fprintf(stderr, "StartUpBench: \"%s\" is no count of runs\nusage: StartUpBench [RUNS]\n",
                         arg.c_str());
            return 2;
        }
    }
    std::printf("%-8s %9s %9s %10s %10s\n", "run", "title s", "floor s", "title MB", "main MB");
    std::vector<double> title, floor, titleMb, mainMb;
    Figures f;
    for (int i = 1; i <= runs; ++i) {
        if (!RunOnce(f)) {
            std::fprintf(stderr, "StartUpBench: run %d failed\n", i);
            return 1;
        }
        title.push_back(f.titleSeconds);
        floor.push_back(f.floorSeconds);
        titleMb.push_back(f.titleMb);
        mainMb.push_back(f.mainMb);
        PrintRow(std::to_string(i).c_str(), f.titleSeconds, f.floorSeconds, f.titleMb, f.mainMb);
    }
    PrintRow("median", Median(title), Median(floor), Median(titleMb), Median(mainMb));
    std::printf(
        "the start read %d content files, %.1f MB; pictures decoded: %d at the title page, %d at the "
        "main screen, of %d\n",
        f.files, f.readMb, f.titlePictures, f.mainPictures, f.pictures);
    std::printf("goal: the title page within 0.4 s and 120 MB, the main screen within 150 MB\n");
    return 0;
}
