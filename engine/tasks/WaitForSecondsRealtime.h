#pragma once
// co_yield WaitForSecondsRealtime(s) in a routine: go on once s seconds of real time have passed.
// A plain value: the deadline is taken when it is yielded, so one constant serves every wait.
namespace engine {

class WaitForSecondsRealtime {
public:
    constexpr explicit WaitForSecondsRealtime(float seconds) : seconds_(seconds) {}
    constexpr float seconds() const { return seconds_; }

private:
    float seconds_;
};

}  // namespace engine
