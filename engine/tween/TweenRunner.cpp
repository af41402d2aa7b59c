/*
 * Advances free-standing tweens, meaning those without a parent, once per frame. Add puts a tween
 * in pending_, and the next Step moves it to tweens_, advances it and finally drops whatever has
 * ended or gained a parent. Kill and Count work on a Snapshot of both lists, so a tween that is
 * still waiting is matched too.
 */
#include "engine/tween/TweenRunner.h"

#include <algorithm>

#include "engine/core/FrameLoop.h"
#include "engine/core/Time.h"
#include "engine/tween/TweenCore.h"

namespace engine {

TweenRunner& TweenRunner::Instance() {
    static TweenRunner* runner = new TweenRunner();  // never destroyed: tweens may be killed at exit
    return *runner;
}

void TweenRunner::Add(std::shared_ptr<TweenCore> tween) {
    // The per-frame system is registered by the first Add; a zero systemId_ means that has not
    // happened yet.
    if (!systemId_) systemId_ = FrameLoop::AddSystem(FramePhase::Tween, "tweens", [this] { Step(); });
    pending_.push_back(std::move(tween));
}

void TweenRunner::Step() {
    for (auto& t : pending_) tweens_.push_back(std::move(t));
    pending_.clear();
    const float scaled = Time::deltaTime();
    const float real = Time::unscaledDeltaTime();
    // Index loop over a fixed count: callbacks may add tweens (they wait in pending_) or reset the list.
    std::size_t count = tweens_.size();
    for (std::size_t i = 0; i < count && i < tweens_.size(); ++i) {
        // This copy keeps the tween alive while its callbacks run, even if one of them calls Reset
        // and empties the list.
        std::shared_ptr<TweenCore> t = tweens_[i];
        if (!t->active() || t->parent()) continue;
        // Tested before Advance so that the tween's getter and setter never run on an object that
        // is gone.
        if (t->TargetGone()) {
            t->KillQuietly();
            continue;
        }
        t->Advance(t->realTime ? real : scaled);
    }
    std::erase_if(tweens_, [](const auto& t) { return !t->active() || t->parent(); });
}

std::vector<std::shared_ptr<TweenCore>> TweenRunner::Snapshot() const {
    std::vector<std::shared_ptr<TweenCore>> all;
    all.reserve(tweens_.size() + pending_.size());
    for (auto& t : tweens_)
        if (t->active() && !t->parent()) all.push_back(t);
    for (auto& t : pending_)
        if (t->active() && !t->parent()) all.push_back(t);
    return all;
}

int TweenRunner::Kill(const std::function<bool(const TweenCore&)>& match, bool complete) {
    int killed = 0;
    for (auto& t : Snapshot()) {
        // Checked again because killing an earlier match may run a callback that ends this one; it
        // is then not counted.
        if (!t->active() || !match(*t)) continue;
        t->Kill(complete);
        ++killed;
    }
    return killed;
}

void TweenRunner::Reset() {
    // The lists are emptied before any tween is killed, so a Step that is under way finds size 0
    // and stops.
    auto all = std::move(tweens_);
    for (auto& t : pending_) all.push_back(std::move(t));
    tweens_.clear();
    pending_.clear();
    for (auto& t : all) t->KillQuietly();
}

int TweenRunner::Count(const std::function<bool(const TweenCore&)>& match) const {
    int n = 0;
    for (auto& t : Snapshot())
        if (match(*t)) ++n;
    return n;
}

}  // namespace engine
