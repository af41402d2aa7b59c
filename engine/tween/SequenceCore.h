#pragma once
// A timeline of tweens and callbacks played as one tween. Children start
// (read their start values) when the timeline first reaches them; callbacks
// fire when the timeline passes their time, in either direction.
#include <vector>

#include "engine/tween/TweenCore.h"

namespace engine {

class SequenceCore : public TweenCore {
public:
    SequenceCore();

    // Each returns false (and logs why) when the sequence has started or the tween cannot join.
    bool Append(const std::shared_ptr<TweenCore>& tween);
    bool Join(const std::shared_ptr<TweenCore>& tween);
    bool Insert(double at, const std::shared_ptr<TweenCore>& tween);
    bool AppendInterval(double seconds);
    bool PrependInterval(double seconds);
    bool AppendCallback(Callback callback);
    bool InsertCallback(double at, Callback callback);

protected:
    void Apply(float progress, int loopIndex, bool callbacks) override;
    void OnLoopRestart() override;
    void OnKilled(bool callbacks) override;

private:
    struct Entry {
        double at = 0;
        double length = 0;  // the child's delay and loops
        std::shared_ptr<TweenCore> tween;
        Callback callback;
    };
    bool CanChange() const;
    bool Adopt(const std::shared_ptr<TweenCore>& tween);
    void Place(Entry entry);
    void Drive(Entry& entry, double now, bool callbacks);

    std::vector<Entry> entries_;  // by time, then in the order added
    double lastInsertAt_ = 0;
    double lastTime_ = -1;  // before the start: callbacks at 0 fire on the first step
};

}  // namespace engine
