#include "engine/core/FrameLoop.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/tasks/Scheduler.h"

namespace engine {
namespace {

struct SystemEntry {
    int id;
    FramePhase phase;
    std::string name;
    FrameLoop::System fn;
};

std::vector<SystemEntry>& Systems() {
    static std::vector<SystemEntry> systems;
    return systems;
}

int gNextSystem = 1;
int gTargetFrameRate = 60;
bool gQuit = false;
double gFixedAccumulator = 0;

void RunPhase(FramePhase phase) {
    // Copy: a system may add or remove systems while it runs.
    std::vector<SystemEntry> list;
    for (auto& s : Systems())
        if (s.phase == phase) list.push_back(s);
    for (auto& s : list) {
        try {
            s.fn();
        } catch (const std::exception& e) {
            Log::Error("system " + s.name + ": " + e.what());
        }
    }
}

}  // namespace

int FrameLoop::AddSystem(FramePhase phase, std::string name, System system) {
    int id = gNextSystem++;
    Systems().push_back({id, phase, std::move(name), std::move(system)});
    return id;
}

void FrameLoop::RemoveSystem(int id) {
    std::erase_if(Systems(), [id](auto& s) { return s.id == id; });
}

void FrameLoop::Tick(double realDeltaSeconds) {
    World& world = World::Instance();
    if (realDeltaSeconds < 0) realDeltaSeconds = 0;
    double unscaled = realDeltaSeconds;
    Time::unscaledDeltaTime_ = static_cast<float>(unscaled);
    Time::unscaledTime_ += unscaled;
    Time::deltaTime_ = static_cast<float>(unscaled * Time::timeScale_);
    Time::time_ += Time::deltaTime_;

    MainThread::Drain();
    RunPhase(FramePhase::Input);

    gFixedAccumulator += Time::deltaTime_;
    if (Time::fixedDeltaTime_ > 0) {
        int guard = 0;
        while (gFixedAccumulator + 1e-9 >= Time::fixedDeltaTime_ && guard++ < 50) {
            gFixedAccumulator -= Time::fixedDeltaTime_;
            Time::fixedTime_ += Time::fixedDeltaTime_;
            Time::inFixed_ = true;
            world.RunFixedUpdate();
            RunPhase(FramePhase::FixedStep);
            Time::inFixed_ = false;
        }
        if (guard >= 50) gFixedAccumulator = 0;  // too far behind: drop the backlog
    }

    world.RunPendingStarts();
    world.RunUpdate();
    Scheduler::StepAfterUpdate();
    RunPhase(FramePhase::PostUpdate);
    world.RunLateUpdate();
    RunPhase(FramePhase::Animation);
    RunPhase(FramePhase::Tween);
    RunPhase(FramePhase::Layout);
    world.FlushDestroyed();
    RunPhase(FramePhase::Render);
    Scheduler::StepEndOfFrame();
    RunPhase(FramePhase::EndOfFrame);
    world.FlushDestroyed();
    ++Time::frameCount_;
}

void FrameLoop::Run(int count, double dt) {
    for (int i = 0; i < count && !gQuit; ++i) Tick(dt);
}

bool FrameLoop::RunUntil(const std::function<bool()>& done, double maxSeconds, double dt) {
    double elapsed = 0;
    while (!done()) {
        if (elapsed >= maxSeconds || gQuit) return done();
        Tick(dt);
        elapsed += dt;
    }
    return true;
}

int FrameLoop::targetFrameRate() {
    return gTargetFrameRate;
}
void FrameLoop::SetTargetFrameRate(int fps) {
    gTargetFrameRate = fps;
}

void FrameLoop::RunRealtime() {
    using clock = std::chrono::steady_clock;
    auto last = clock::now();
    while (!gQuit) {
        auto frameStart = clock::now();
        double dt = std::chrono::duration<double>(frameStart - last).count();
        last = frameStart;
        // A long stall (debugger, window drag) must not turn into one huge step.
        Tick(std::min<double>(dt, Time::maximumDeltaTime_));
        if (gTargetFrameRate > 0) {
            auto budget = std::chrono::duration<double>(1.0 / gTargetFrameRate);
            auto spent = clock::now() - frameStart;
            if (spent < budget) std::this_thread::sleep_for(budget - spent);
        }
    }
}

void FrameLoop::Quit() {
    gQuit = true;
}
bool FrameLoop::quitRequested() {
    return gQuit;
}

void FrameLoop::ResetTime() {
    Time::deltaTime_ = 0;
    Time::unscaledDeltaTime_ = 0;
    Time::time_ = 0;
    Time::unscaledTime_ = 0;
    Time::timeScale_ = 1;
    Time::fixedTime_ = 0;
    Time::frameCount_ = 0;
    gFixedAccumulator = 0;
    gQuit = false;
}

}  // namespace engine
