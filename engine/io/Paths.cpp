#include "engine/io/Paths.h"

#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

struct PathState {
    std::mutex mutex;
    std::string dataOverride;
    std::string dataDir;  // resolved and created; empty until first use
    std::string contentOverride;
    std::string contentDir;  // resolved default; empty until first use
};

PathState& State() {
    static PathState state;
    return state;
}

std::string XdgDataDir() {
    // The XDG rules ignore a relative XDG_DATA_HOME.
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && xdg[0] == '/') return Paths::Join(xdg, "halvoran");
    const char* home = std::getenv("HOME");
    if (home && home[0] != '\0') return Paths::Join(home, ".local/share/halvoran");
    // No home at all (a bare service account): keep the data beside the working folder.
    std::error_code ec;
    return Paths::Join(fs::current_path(ec).string(), "halvoran-data");
}

std::string Absolute(const std::string& dir) {
    std::error_code ec;
    fs::path p = fs::absolute(dir, ec);
    return ec ? dir : p.lexically_normal().string();
}

bool IsSourceRoot(const fs::path& dir) {
    std::error_code ec;
    return fs::is_directory(dir / "content", ec) && fs::is_regular_file(dir / "CMakeLists.txt", ec);
}

std::string FindContentDir() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        for (fs::path dir = exe.parent_path(); !dir.empty(); dir = dir.parent_path()) {
            if (IsSourceRoot(dir)) return (dir / "content").string();
            if (dir == dir.root_path()) break;
        }
    }
    // This file sits at engine/io/ of the tree it was built from.
    fs::path built = fs::path(__FILE__).parent_path().parent_path().parent_path() / "content";
    if (!fs::is_directory(built, ec)) Log::Warning("Content folder not found; using " + built.string());
    return built.lexically_normal().string();
}

}  // namespace

void Paths::SetDataDir(const std::string& dir) {
    std::lock_guard<std::mutex> lock(State().mutex);
    State().dataOverride = dir.empty() ? std::string() : Absolute(dir);
    State().dataDir.clear();
}

std::string Paths::DataDir() {
    std::lock_guard<std::mutex> lock(State().mutex);
    auto& s = State();
    if (s.dataDir.empty()) {
        std::string dir = s.dataOverride.empty() ? XdgDataDir() : s.dataOverride;
        std::error_code ec;
        fs::create_directories(dir, ec);
        if (ec) {
            // Keep answering with the folder so that later writes fail with their own clear errors.
            Log::Error("Cannot create data folder " + dir + ": " + ec.message());
            return dir;
        }
        s.dataDir = dir;
    }
    return s.dataDir;
}

void Paths::SetContentDir(const std::string& dir) {
    std::lock_guard<std::mutex> lock(State().mutex);
    State().contentOverride = dir.empty() ? std::string() : Absolute(dir);
}

std::string Paths::ContentDir() {
    std::lock_guard<std::mutex> lock(State().mutex);
    auto& s = State();
    if (!s.contentOverride.empty()) return s.contentOverride;
    if (s.contentDir.empty()) s.contentDir = FindContentDir();
    return s.contentDir;
}

std::string Paths::Join(std::string_view a, std::string_view b) {
    if (a.empty()) return std::string(b);
    if (b.empty()) return std::string(a);
    while (a.size() > 1 && a.back() == '/') a.remove_suffix(1);
    while (!b.empty() && b.front() == '/') b.remove_prefix(1);
    std::string out(a);
    if (out.back() != '/') out += '/';
    out += b;
    return out;
}

}  // namespace engine
