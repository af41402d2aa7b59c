/*
 * Moves a content rect beneath a viewport by writing its anchored position, in answer to drags, a
 * per-frame spring or glide, or a requested normalized position. Both rects are cached as bounds
 * in the viewport's local space; CalculateOffset only reads that cache, so UpdateBounds has to run
 * before it. OnBeginDrag stores the start that OnDrag measures from, LateUpdate turns the dragged
 * movement into a velocity, and after release that velocity carries the content on. LateUpdate
 * also compares the state with the previous frame's to decide whether to fire the change signal.
 */
#include "engine/ui/widgets/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {
namespace {

float& AxisRef(Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
float Axis(const Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}

// How far content dragged `overStretching` past an edge actually moves: less and less the further it goes.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0) return 0;
    float sign = overStretching < 0 ? -1.0f : 1.0f;
    // With a view of 100, an overshoot of 100 gives (1 - 1/1.55) * 100, about 35, and one of 1000
    // about 85: the result approaches the view size.
    return (1 - (1 / ((std::fabs(overStretching) * 0.55f / viewSize) + 1))) * viewSize * sign;
}

// A critically damped spring towards target.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2 / smoothTime;
    float x = omega * dt;
    float e = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float originalTo = target;
    target = current - change;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * e;
    float out = target + (change + temp) * e;
    // The step went past the target, so it lands exactly there with zero velocity. The division
    // needs a non-zero dt, which LateUpdate checks before calling.
    if ((originalTo - current > 0) == (out > originalTo)) {
        out = originalTo;
        velocity = (out - originalTo) / dt;
    }
    return out;
}

}  // namespace

RectTransform* ScrollRect::content() const {
    return content_.Get();
}
void ScrollRect::SetContent(RectTransform* content) {
    content_ = content;
    // Without previous data the next LateUpdate takes a new baseline instead of reporting the swap
    // as a scroll.
    hasPrev_ = false;
}
RectTransform* ScrollRect::viewport() const {
    return viewport_.Get();
}
void ScrollRect::SetViewport(RectTransform* viewport) {
    viewport_ = viewport;
    hasPrev_ = false;
}
RectTransform* ScrollRect::viewRect() const {
    if (auto* v = viewport_.Get()) return v;
    return RectTransform::Of(gameObject());
}

void ScrollRect::OnEnable() {
    hasPrev_ = false;
}

void ScrollRect::OnDisable() {
    // OnDrag does nothing after this until a new OnBeginDrag, even if the pointer is still down.
    dragging_ = false;
    velocity_ = {};
}

void ScrollRect::UpdateBounds() const {
    RectTransform* view = viewRect();
    RectTransform* content = content_.Get();
    if (!view) {
        viewBounds_ = contentBounds_ = {};
        return;
    }
    Rect vr = view->rect();
    viewBounds_ = {{vr.x, vr.y}, {vr.x + vr.width, vr.y + vr.height}};
    if (!content) {
        contentBounds_ = {};
        return;
    }
    // Going through world corners takes in the content's own scale and rotation; the result is the
    // box around them, aligned to the view's axes.
    Vector3 corners[4];
    content->GetWorldCorners(corners);
    Vector2 mn{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    Vector2 mx{-mn.x, -mn.y};
    for (auto& c : corners) {
        Vector2 p = view->InverseTransformPoint(c).xy();
        mn = {std::min(mn.x, p.x), std::min(mn.y, p.y)};
        mx = {std::max(mx.x, p.x), std::max(mx.y, p.y)};
    }
    // Content smaller than the view grows to the view's size away from its pivot, so it cannot scroll.
    Vector2 size = mx - mn;
    Vector2 centre = (mn + mx) * 0.5f;
    Vector2 viewSize = viewBounds_.size();
    Vector2 pivot = content->pivot();
    for (int a = 0; a < 2; ++a) {
        float excess = Axis(viewSize, a) - Axis(size, a);
        if (excess > 0) {
            // With a view of 100, content of 60 and pivot 1, the excess is 40 and the centre moves
            // by -20, so the upper edge stays put and the growth goes downwards.
            AxisRef(centre, a) -= excess * (Axis(pivot, a) - 0.5f);
            AxisRef(size, a) = Axis(viewSize, a);
        }
    }
    contentBounds_ = {centre - size * 0.5f, centre + size * 0.5f};
}

Rect ScrollRect::viewBounds() const {
    UpdateBounds();
    Vector2 s = viewBounds_.size();
    return {viewBounds_.min.x, viewBounds_.min.y, s.x, s.y};
}

Rect ScrollRect::contentBounds() const {
    UpdateBounds();
    Vector2 s = contentBounds_.size();
    return {contentBounds_.min.x, contentBounds_.min.y, s.x, s.y};
}

Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (movementType_ == MovementType::Unrestricted) return offset;
    Vector2 mn = contentBounds_.min + delta, mx = contentBounds_.max + delta;
    if (horizontal_) {
        float maxOffset = viewBounds_.max.x - mx.x;
        float minOffset = viewBounds_.min.x - mn.x;
        // For a view of 0..100 and content at 10..210, minOffset is -10, which closes the gap at
        // the left. The content bounds are at least as large as the view, so there is no gap on
        // both sides at once; the small tolerance ignores rounding.
        if (minOffset < -0.001f)
            offset.x = minOffset;
        else if (maxOffset > 0.001f)
            offset.x = maxOffset;
    }
    if (vertical_) {
        float maxOffset = viewBounds_.max.y - mx.y;
        float minOffset = viewBounds_.min.y - mn.y;
        if (maxOffset > 0.001f)
            offset.y = maxOffset;
        else if (minOffset < -0.001f)
            offset.y = minOffset;
    }
    return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* content = content_.Get();
    if (!content) return;
    Vector2 current = content->anchoredPosition();
    // An axis that does not scroll keeps its present position, whatever the caller computed for
    // it.
    if (!horizontal_) position.x = current.x;
    if (!vertical_) position.y = current.y;
    if (position == current) return;
    content->SetAnchoredPosition(position);
    // Callers go on to read the cached bounds, which have to match the new position.
    UpdateBounds();
}

bool ScrollRect::LocalCursor(const PointerEventData& e, Vector2& out) const {
    RectTransform* view = viewRect();
    if (!view) return false;
    return RectTransformUtility::ScreenPointToLocalPointInRectangle(
        view, e.position, RectTransformUtility::CameraFor(view), out);
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    if (!isActiveAndEnabled() || !content_.Get()) return;
    // A cursor that cannot be mapped into the view leaves dragging_ unset, so the drag events that
    // follow are ignored.
    if (!LocalCursor(e, pointerStartLocalCursor_)) return;
    UpdateBounds();
    contentStartPosition_ = content_->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    if (!dragging_ || !isActiveAndEnabled() || !content_.Get()) return;
    Vector2 cursor;
    if (!LocalCursor(e, cursor)) return;
    UpdateBounds();
    // Measured from the start of the drag, not from the last event, so the rubber resistance below
    // does not build up from one event to the next.
    Vector2 position = contentStartPosition_ + (cursor - pointerStartLocalCursor_);
    // The cached bounds belong to the current position, so the offset is asked for the step from
    // there.
    Vector2 offset = CalculateOffset(position - content_->anchoredPosition());
    position += offset;
    if (movementType_ == MovementType::Elastic) {
        Vector2 viewSize = viewBounds_.size();
        // The position now sits on the edge, and part of the overshoot is given back. Dragged 20
        // past the edge of a view of 100, the content shows about 9.9 past it.
        if (offset.x != 0) position.x -= RubberDelta(offset.x, viewSize.x);
        if (offset.y != 0) position.y -= RubberDelta(offset.y, viewSize.y);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData&) {
    // The velocity is kept, so LateUpdate can let the content glide on.
    dragging_ = false;
}

void ScrollRect::LateUpdate() {
    RectTransform* content = content_.Get();
    if (!content) return;
    UpdateBounds();
    // Unscaled time keeps the scrolling alive while game time is slowed or paused.
    float dt = Time::unscaledDeltaTime();
    Vector2 offset = CalculateOffset({});
    if (dt > 0) {
        if (!dragging_ && (!(offset == Vector2{}) || !(velocity_ == Vector2{}))) {
            Vector2 position = content->anchoredPosition();
            for (int a = 0; a < 2; ++a) {
                // Past an edge the spring replaces inertia on that axis, starting from the
                // velocity the content already has; the other axis may still glide.
                if (movementType_ == MovementType::Elastic && Axis(offset, a) != 0) {
                    float speed = Axis(velocity_, a);
                    float current = Axis(position, a);
                    AxisRef(position, a) =
                        SmoothDamp(current, current + Axis(offset, a), speed, elasticity_, dt);
                    if (std::fabs(speed) < 1) speed = 0;
                    AxisRef(velocity_, a) = speed;
                } else if (inertia_) {
                    // Raising the rate to dt makes the slowdown independent of frame rate: at
                    // 0.135, half a second keeps about 0.37 of the speed.
                    AxisRef(velocity_, a) *= std::pow(decelerationRate_, dt);
                    // The decay alone would only creep towards zero, so speeds under one unit per
                    // second are cut off.
                    if (std::fabs(Axis(velocity_, a)) < 1) AxisRef(velocity_, a) = 0;
                    AxisRef(position, a) += Axis(velocity_, a) * dt;
                } else {
                    AxisRef(velocity_, a) = 0;
                }
            }
            if (movementType_ == MovementType::Clamped) {
                // Corrects the proposed position before it is written, so the content is not
                // placed outside the view first.
                offset = CalculateOffset(position - content->anchoredPosition());
                position += offset;
            }
            SetContentAnchoredPosition(position);
        }
        if (dragging_ && inertia_ && hasPrev_) {
            Vector2 newVelocity = (content->anchoredPosition() - prevPosition_) / dt;
            // Smooths uneven pointer input: a frame of 0.02 s moves the velocity a fifth of the
            // way to the new one, and frames of 0.1 s or more take it over whole. Holding still
            // before release lets it fade.
            float t = std::min(1.0f, dt * 10);
            velocity_ = {Lerp(velocity_.x, newVelocity.x, t), Lerp(velocity_.y, newVelocity.y, t)};
        }
    }
    if (!hasPrev_ || !(viewBounds_ == prevViewBounds_) || !(contentBounds_ == prevContentBounds_) ||
        !(content->anchoredPosition() == prevPosition_)) {
        bool first = !hasPrev_;
        // Stored before the signal fires, so a listener that moves the content is noticed as a new
        // change in the next LateUpdate.
        UpdatePrevData();
        if (!first) onValueChanged_.Invoke(normalizedPosition());
    }
}

void ScrollRect::UpdatePrevData() {
    if (auto* content = content_.Get()) prevPosition_ = content->anchoredPosition();
    prevViewBounds_ = viewBounds_;
    prevContentBounds_ = contentBounds_;
    hasPrev_ = true;
}

float ScrollRect::horizontalNormalizedPosition() const {
    UpdateBounds();
    float cs = contentBounds_.size().x, vs = viewBounds_.size().x;
    // Nothing is hidden, so the division below would have no useful range; the answer is just one
    // end or the other.
    if (cs <= vs || Approximately(cs, vs)) return viewBounds_.min.x > contentBounds_.min.x ? 1.0f : 0.0f;
    // A view of 0..100 over content at -50..250 gives 50 / 200 = 0.25.
    return (viewBounds_.min.x - contentBounds_.min.x) / (cs - vs);
}

float ScrollRect::verticalNormalizedPosition() const {
    UpdateBounds();
    float cs = contentBounds_.size().y, vs = viewBounds_.size().y;
    if (cs <= vs || Approximately(cs, vs)) return viewBounds_.min.y > contentBounds_.min.y ? 1.0f : 0.0f;
    return (viewBounds_.min.y - contentBounds_.min.y) / (cs - vs);
}

void ScrollRect::SetNormalizedPosition(Vector2 v) {
    SetNormalizedPositionOnAxis(v.x, 0);
    SetNormalizedPositionOnAxis(v.y, 1);
}

void ScrollRect::SetNormalizedPositionOnAxis(float value, int axis) {
    RectTransform* content = content_.Get();
    // Values outside 0..1 are accepted and put the content past its edge, where LateUpdate
    // corrects it unless movement is Unrestricted.
    if (!content || !std::isfinite(value)) return;
    UpdateBounds();
    float hidden = Axis(contentBounds_.size(), axis) - Axis(viewBounds_.size(), axis);
    float contentMin = Axis(viewBounds_.min, axis) - value * hidden;
    Vector2 anchored = content->anchoredPosition();
    // With that same view and content, a value of 0.5 wants the content's minimum at -100; it is
    // at -50, so the anchored position shifts by -50.
    float target = Axis(anchored, axis) + contentMin - Axis(contentBounds_.min, axis);
    if (std::fabs(Axis(anchored, axis) - target) > 0.01f) {
        AxisRef(anchored, axis) = target;
        // Written directly, so this also works on an axis whose scrolling is turned off.
        content->SetAnchoredPosition(anchored);
        // Otherwise leftover inertia would carry the content away from the requested place.
        AxisRef(velocity_, axis) = 0;
        UpdateBounds();
    }
}

}  // namespace engine
