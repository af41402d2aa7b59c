#pragma once
// Reports a press held in place for `duration` seconds of real time. The held
// press then makes no click.
#include "engine/core/Component.h"
#include "engine/core/Signal.h"
#include "engine/ui/EventHandlers.h"

namespace engine {

class LongPress : public Component, public ILongPressHandler {
public:
    float duration() const { return duration_; }
    void SetDuration(float seconds) { duration_ = seconds > 0 ? seconds : duration_; }
    Signal<>& onLongPress() { return onLongPress_; }

    void OnLongPress(PointerEventData& e) override;
    float longPressDuration() const override { return duration_; }

private:
    float duration_ = 0.5f;
    Signal<> onLongPress_;
};

}  // namespace engine
