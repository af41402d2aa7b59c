#pragma once
// Base of the widgets a player works: tracks hover, press and selection and
// whether the widget is interactable (its own flag and the canvas groups
// above), and tints a target graphic by state.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/ColorBlock.h"
#include "engine/ui/EventHandlers.h"

namespace engine {

class Graphic;

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    enum class Transition { None, ColorTint };
    enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

    bool interactable() const { return interactable_; }
    void SetInteractable(bool on);
    // Own flag, active and enabled, and every canvas group above allows interaction.
    bool IsInteractable() const;

    Transition transition() const { return transition_; }
    void SetTransition(Transition t);
    Graphic* targetGraphic() const;
    void SetTargetGraphic(Graphic* g);
    const ColorBlock& colors() const { return colors_; }
    void SetColors(const ColorBlock& c);

    bool isPressed() const { return pressed_ && IsInteractable(); }
    bool isPointerInside() const { return pointerInside_; }
    SelectionState currentSelectionState() const;

    // Enabled selectables.
    static const std::vector<Selectable*>& allSelectables();
    // Applies the tint of the current state (the Layout phase does this for every selectable on a canvas).
    void UpdateVisualState();

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnPointerEnter(PointerEventData& e) override;
    void OnPointerExit(PointerEventData& e) override;
    void OnSelect() override;
    void OnDeselect() override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class CanvasWalker;
    SelectionState StateFor(bool groupsAllow) const;
    void ApplyVisualState(bool groupsAllow);

    bool interactable_ = true;
    Transition transition_ = Transition::ColorTint;
    Ref<Graphic> targetGraphic_;
    ColorBlock colors_;
    bool pressed_ = false;
    bool pointerInside_ = false;
    bool selected_ = false;
    bool tintApplied_ = false;
    Color appliedTint_;
};

}  // namespace engine
