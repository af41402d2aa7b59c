#pragma once
// The one main-thread loop. Order of a tick: main-thread queue, Input systems,
// fixed steps (FixedUpdate, then FixedStep systems such as 2D triggers), pending
// Starts, Update, routine and task continuations, LateUpdate, Animation and Tween
// systems, Layout systems, deferred destroys, Render systems, end-of-frame waits.
#include <functional>
#include <string>

namespace engine {

enum class FramePhase { Input, FixedStep, PostUpdate, Animation, Tween, Layout, Render, EndOfFrame };

class FrameLoop {
public:
    using System = std::function<void()>;
    // Systems of one phase run in the order added. Returns an id for RemoveSystem.
    static int AddSystem(FramePhase phase, std::string name, System system);
    static void RemoveSystem(int id);

    // One frame with the given real delta in seconds (tests pass a chosen delta).
    static void Tick(double realDeltaSeconds);
    // `count` frames of `dt` seconds each.
    static void Run(int count, double dt);
    // Runs frames until `done` holds or `maxSeconds` of simulated time passed; returns whether done held.
    static bool RunUntil(const std::function<bool()>& done, double maxSeconds, double dt = 1.0 / 60.0);

    // Frames per second the real-time loop aims at; -1 means as fast as possible.
    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);
    // Runs real-time frames until Quit; the window backend calls this.
    static void RunRealtime();
    static void Quit();
    static bool quitRequested();

    // Resets clocks and frame count (tests).
    static void ResetTime();
};

}  // namespace engine
