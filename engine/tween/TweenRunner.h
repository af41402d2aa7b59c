#pragma once
// Drives every tween that is not inside a sequence, once a frame in the Tween
// phase, by scaled or real time. Tweens made while it runs wait for the next
// frame.
#include <functional>
#include <memory>
#include <vector>

namespace engine {

class TweenCore;

class TweenRunner {
public:
    static TweenRunner& Instance();

    void Add(std::shared_ptr<TweenCore> tween);
    void Step();
    // Kills every running tween that matches; returns how many.
    int Kill(const std::function<bool(const TweenCore&)>& match, bool complete);
    int Count(const std::function<bool(const TweenCore&)>& match) const;
    // Ends everything without callbacks.
    void Reset();

private:
    TweenRunner() = default;
    std::vector<std::shared_ptr<TweenCore>> Snapshot() const;

    std::vector<std::shared_ptr<TweenCore>> tweens_;
    std::vector<std::shared_ptr<TweenCore>> pending_;
    int systemId_ = 0;
};

}  // namespace engine
