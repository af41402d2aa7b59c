#pragma once
// Turns the pointer events of its object into callbacks: a click calls
// onClick(args), a press onClickDown, a release onClickUp and a drag step
// onDrag, each only when set.
#include <any>
#include <functional>

#include "engine/core/Component.h"
#include "engine/ui/EventHandlers.h"

namespace Halvoran {

class EventListener : public engine::Component,
                      public engine::IPointerClickHandler,
                      public engine::IPointerDownHandler,
                      public engine::IPointerUpHandler,
                      public engine::IDragHandler {
public:
    using PointerCallback = std::function<void(engine::PointerEventData&)>;

    void OnPointerClick(engine::PointerEventData& e) override;
    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;

    std::function<void(const std::any&)> onClick;
    PointerCallback onClickDown;
    PointerCallback onClickUp;
    PointerCallback onDrag;
    std::any args;
};

}  // namespace Halvoran
