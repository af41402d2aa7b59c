#pragma once
// co_yield WaitForSeconds(s) in a routine: go on once s seconds of scaled game time have passed.
// A plain value: the deadline is taken when it is yielded, so one constant serves every wait.
namespace engine {

class WaitForSeconds {
public:
    constexpr explicit WaitForSeconds(float seconds) : seconds_(seconds) {}
    constexpr float seconds() const { return seconds_; }

private:
    float seconds_;
};

}  // namespace engine
