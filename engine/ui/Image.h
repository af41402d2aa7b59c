#pragma once
// A sprite, or a flat colour when there is none, drawn simple, nine-sliced or
// filled (a share of it cut horizontally, vertically or radially).
#include <memory>

#include "engine/ui/Graphic.h"

namespace engine {

class Sprite;

class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
    // fillOrigin values per method.
    enum OriginHorizontal { Left = 0, Right = 1 };
    enum OriginVertical { Bottom = 0, Top = 1 };
    enum Origin90 { BottomLeft = 0, TopLeft = 1, TopRight = 2, BottomRight = 3 };
    enum Origin180 { Bottom180 = 0, Left180 = 1, Top180 = 2, Right180 = 3 };
    enum Origin360 { Bottom360 = 0, Right360 = 1, Top360 = 2, Left360 = 3 };

    const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<Sprite> s) { sprite_ = std::move(s); }
    Type type() const { return type_; }
    void SetType(Type t) { type_ = t; }
    FillMethod fillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod m);
    int fillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int o) { fillOrigin_ = o < 0 ? 0 : (o > 3 ? 3 : o); }
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float f) { fillAmount_ = Clamp01(f); }
    bool fillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool on) { fillClockwise_ = on; }
    bool fillCenter() const { return fillCenter_; }
    void SetFillCenter(bool on) { fillCenter_ = on; }
    bool preserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool on) { preserveAspect_ = on; }
    // Hits count only where the sprite's alpha is at least this; 0 turns the test off.
    float alphaHitTestMinimumThreshold() const { return alphaHitThreshold_; }
    void SetAlphaHitTestMinimumThreshold(float t) { alphaHitThreshold_ = Clamp01(t); }

    // Sprite pixels per canvas unit (sprite pixelsPerUnit over the canvas's reference).
    float pixelsPerUnit() const;

    void Populate(DrawList& out, const GraphicDrawContext& ctx) const override;
    bool IsRaycastLocationValid(Vector2 localPoint) const override;
    float preferredWidth() const override;
    float preferredHeight() const override;
    // Sizes the rect to the sprite's pixel size.
    void SetNativeSize() override;

    // The rect the sprite is drawn in after preserveAspect, in rect-local units.
    Rect DrawnRect() const;

private:
    Rect DrawnRect(Rect rect) const;

    std::shared_ptr<Sprite> sprite_;
    Type type_ = Type::Simple;
    FillMethod fillMethod_ = FillMethod::Radial360;
    int fillOrigin_ = 0;
    float fillAmount_ = 1;
    bool fillClockwise_ = true;
    bool fillCenter_ = true;
    bool preserveAspect_ = false;
    float alphaHitThreshold_ = 0;
};

}  // namespace engine
