/*
 * Holds a number within a range, anchors a fill and a handle to show it, and turns pointer
 * positions back into values. Changes to the value or the range end in Set, which clamps, stores,
 * updates the visuals and only then notifies, so listeners see the finished state. Pointer input
 * goes from screen point to local point to a 0..1 fraction, and on through SetNormalizedValue.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {
namespace {
void SetAxis(Vector2& v, int axis, float f) {
    (axis == 0 ? v.x : v.y) = f;
}
}  // namespace

float Slider::ClampValue(float v) const {
    // The limits may be given in reverse; std::clamp requires the lower one first.
    float lo = std::min(minValue_, maxValue_), hi = std::max(minValue_, maxValue_);
    // NaN and both infinities become the lower limit, so plus infinity gives the minimum and not
    // the maximum.
    if (!std::isfinite(v)) v = lo;
    v = std::clamp(v, lo, hi);
    // Rounding after the clamp stays in range because the setters round the limits too while
    // wholeNumbers_ is on.
    if (wholeNumbers_) v = std::round(v);
    return v;
}

float Slider::value() const {
    return value_;
}

void Slider::SetValue(float v) {
    Set(v, true);
}
void Slider::SetValueWithoutNotify(float v) {
    Set(v, false);
}

void Slider::Set(float v, bool notify) {
    float nv = ClampValue(v);
    bool changed = nv != value_;
    value_ = nv;
    // Needed even when the value is unchanged, since a new limit moves the visuals: 5 sits at 0.5
    // in 0..10 but at 0.25 in 0..20.
    UpdateVisuals();
    if (changed && notify) onValueChanged_.Invoke(value_);
}

void Slider::SetMinValue(float v) {
    minValue_ = wholeNumbers_ ? std::round(v) : v;
    Set(value_, true);
}

void Slider::SetMaxValue(float v) {
    maxValue_ = wholeNumbers_ ? std::round(v) : v;
    Set(value_, true);
}

void Slider::SetWholeNumbers(bool on) {
    wholeNumbers_ = on;
    if (on) {
        minValue_ = std::round(minValue_);
        maxValue_ = std::round(maxValue_);
    }
    Set(value_, true);
}

float Slider::normalizedValue() const {
    // Equal limits would divide by zero. Reversed limits still work: 4 between 10 and 0 gives -6 /
    // -10, or 0.6.
    if (maxValue_ == minValue_) return 0;
    return Clamp01((value_ - minValue_) / (maxValue_ - minValue_));
}

void Slider::SetNormalizedValue(float n) {
    SetValue(Lerp(minValue_, maxValue_, Clamp01(n)));
}

void Slider::SetDirection(Direction d) {
    direction_ = d;
    UpdateVisuals();
}

void Slider::SetFillRect(RectTransform* r) {
    fillRect_ = r;
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* r) {
    handleRect_ = r;
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    int axis = direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1;
    bool reverse = direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom;
    float n = normalizedValue();
    if (auto* fill = fillRect_.Get()) {
        Vector2 amin{0, 0}, amax{1, 1};
        // A filled image shows the value by its fill amount and keeps its full rect.
        Image* img = fill->gameObject()->GetComponent<Image>();
        if (img && img->type() == Image::Type::Filled) {
            img->SetFillAmount(n);
        } else if (reverse) {
            // A reversed fill grows from the far edge: right to left at 0.25, it spans 0.75 to 1.
            SetAxis(amin, axis, 1 - n);
        } else {
            SetAxis(amax, axis, n);
        }
        fill->SetAnchors(amin, amax);
    }
    if (auto* handle = handleRect_.Get()) {
        Vector2 amin{0, 0}, amax{1, 1};
        float at = reverse ? 1 - n : n;
        // Both anchors meet at one point along the axis, so the handle moves without stretching
        // that way.
        SetAxis(amin, axis, at);
        SetAxis(amax, axis, at);
        handle->SetAnchors(amin, amax);
    }
}

void Slider::UpdateFromPointer(const PointerEventData& e) {
    const RectTransform* area = nullptr;
    // Anchors are relative to the parent, so the parent of the handle, or else of the fill, is the
    // track to measure against. The slider's own rect is the last resort.
    if (auto* h = handleRect_.Get()) area = RectTransform::Of(h->gameObject()->parent());
    if (!area)
        if (auto* f = fillRect_.Get()) area = RectTransform::Of(f->gameObject()->parent());
    if (!area) area = RectTransform::Of(gameObject());
    if (!area) return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(
            area, e.position, RectTransformUtility::CameraFor(area), local))
        return;
    int axis = direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1;
    Rect r = area->rect();
    float size = axis == 0 ? r.width : r.height;
    if (size <= 0) return;
    // Local x -20 in an area starting at -50 and 100 wide gives 0.3, which right to left turns
    // into 0.7.
    float n = Clamp01(((axis == 0 ? local.x - r.x : local.y - r.y)) / size);
    if (direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom) n = 1 - n;
    SetNormalizedValue(n);
}

void Slider::OnPointerDown(PointerEventData& e) {
    // The base handler runs first, so the widget is already pressed when listeners hear of the new
    // value.
    Selectable::OnPointerDown(e);
    if (IsInteractable()) UpdateFromPointer(e);
}

void Slider::OnDrag(PointerEventData& e) {
    if (IsInteractable()) UpdateFromPointer(e);
}

RectTransform* Slider::fillRect() const {
    return fillRect_.Get();
}
RectTransform* Slider::handleRect() const {
    return handleRect_.Get();
}

}  // namespace engine
