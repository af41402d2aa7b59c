#pragma once
// A selectable that reports clicks. Clicks and presses only count while it is
// interactable.
#include "engine/core/Signal.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
public:
    Signal<>& onClick() { return onClick_; }
    Signal<>& onPointerDown() { return onPointerDown_; }
    Signal<>& onPointerUp() { return onPointerUp_; }

    // Clicks as if the player had (tests of forms may call it; input tests go through the event system).
    void Press();

    void OnPointerClick(PointerEventData& e) override;
    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;

private:
    Signal<> onClick_;
    Signal<> onPointerDown_;
    Signal<> onPointerUp_;
};

}  // namespace engine
