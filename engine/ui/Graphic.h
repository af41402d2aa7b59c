#pragma once
// Base of every drawn UI element: colour, raycast target and material. A
// graphic fills its RectTransform's rect and appends its drawing to a DrawList
// when its canvas is built, with the canvas group alpha and clipping applied.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/graphics/DrawList.h"
#include "engine/ui/Affine2D.h"

namespace engine {

class Canvas;
class Material;
class RectTransform;

// What the canvas walk knows when a graphic draws.
struct GraphicDrawContext {
    Affine2D localToDraw;  // rect-local units to drawing pixels (y down)
    float alpha = 1;       // product of the canvas groups above
    DrawClip clip;         // drawing pixels
    float referencePixelsPerUnit = 100;
    Rect rect;  // the RectTransform's rect, up to date

    Vector2 ToDraw(Vector2 local) const { return localToDraw.Apply(local); }
};

class Graphic : public Component {
public:
    Color color() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    float alpha() const { return color_.a; }
    void SetAlpha(float a) { color_.a = a; }
    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool on) { raycastTarget_ = on; }
    // Null draws with the backend's default.
    const std::shared_ptr<Material>& material() const { return material_; }
    void SetMaterial(std::shared_ptr<Material> m) { material_ = std::move(m); }

    // A multiplier on top of color, used by transitions (button tint, toggle checkmark fade).
    Color crossFadeColor() const { return crossFade_; }
    void SetCrossFadeColor(Color c) { crossFade_ = c; }
    float crossFadeAlpha() const { return crossFadeAlpha_; }
    void SetCrossFadeAlpha(float a) { crossFadeAlpha_ = a; }

    RectTransform* rectTransform() const;
    // The nearest enabled canvas at or above this object.
    Canvas* canvas() const;

    // The colour drawing uses: color × cross-fade × group alpha.
    Color DrawColor(const GraphicDrawContext& ctx) const;
    // Appends this graphic's commands; the base draws nothing.
    virtual void Populate(DrawList& out, const GraphicDrawContext& ctx) const;
    // Whether a point in rect-local units inside the rect counts as a hit (images test sprite alpha).
    virtual bool IsRaycastLocationValid(Vector2 localPoint) const;

    // Size the content wants, in canvas units (layout groups and fitters read these).
    virtual float preferredWidth() const { return 0; }
    virtual float preferredHeight() const { return 0; }
    virtual void SetNativeSize() {}

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Color color_ = Color::White();
    Color crossFade_ = Color::White();
    float crossFadeAlpha_ = 1;
    bool raycastTarget_ = true;
    std::shared_ptr<Material> material_;
};

}  // namespace engine
