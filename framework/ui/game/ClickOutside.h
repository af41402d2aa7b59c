#pragma once
// Keeps its object visible only while the pointer is over it: once per frame,
// with the pointer outside, the object hides itself.
#include "engine/core/Component.h"
#include "engine/ui/EventHandlers.h"

namespace Halvoran {

class ClickOutside : public engine::Component,
                     public engine::IPointerEnterHandler,
                     public engine::IPointerExitHandler {
public:
    void OnPointerEnter(engine::PointerEventData& e) override;
    void OnPointerExit(engine::PointerEventData& e) override;
    bool IsPointerInside() const { return isPointerInside; }

protected:
    void Update() override;

private:
    bool isPointerInside = false;
};

}  // namespace Halvoran
