/*
 * Ties a graphic to its object's RectTransform and supplies the defaults that drawn elements
 * override: nothing drawn, every point a hit.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Graphic::Awake() {
    auto* rt = RectTransform::Ensure(gameObject());
    // The first graphic to wake keeps the slot, so OnDestroy clears it only when it still points
    // to this one.
    if (rt && !rt->graphic_) rt->graphic_ = this;
}

void Graphic::OnDestroy() {
    if (auto* rt = rectTransform(); rt && rt->graphic_ == this) rt->graphic_ = nullptr;
}

RectTransform* Graphic::rectTransform() const {
    return RectTransform::Of(gameObject());
}

Canvas* Graphic::canvas() const {
    for (GameObject* g = gameObject(); g; g = g->parent()) {
        // Disabled or destroyed canvases are passed over and the search goes on upwards; without a
        // usable one the result is null.
        auto* rt = RectTransform::Of(g);
        Canvas* c = rt ? rt->CanvasComponent() : nullptr;
        if (c && !c->IsDestroyed() && c->isActiveAndEnabled()) return c;
    }
    return nullptr;
}

Color Graphic::DrawColor(const GraphicDrawContext& ctx) const {
    // Alphas multiply: 0.5 in the colour, 0.5 in the cross-fade alpha and 0.5 from the groups draw
    // at 0.125.
    return {color_.r * crossFade_.r, color_.g * crossFade_.g, color_.b * crossFade_.b,
            color_.a * crossFade_.a * crossFadeAlpha_ * ctx.alpha};
}

void Graphic::Populate(DrawList&, const GraphicDrawContext&) const {}

bool Graphic::IsRaycastLocationValid(Vector2) const {
    return true;
}

}  // namespace engine
