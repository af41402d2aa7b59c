/*
 * Computes a UI rectangle from its parent's rectangle, anchors, pivot and size delta, and caches
 * it. Setters store their value and end in Relayout, which marks the cache dirty and refreshes at
 * once; getters of computed values refresh on demand. A refresh climbs to the ancestors first,
 * then recomputes if a property, the parent or the parent's rect version has changed. Anchored and
 * local position are kept in step both ways: Recompute writes the local one, and Changed derives
 * the anchored one when something else moves the object.
 */
#include "engine/ui/RectTransform.h"

#include <memory>
#include <typeinfo>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {
float Comp(Vector2 v, int i) {
    return i == 0 ? v.x : v.y;
}
void SetAxis(Vector2& v, int i, float f) {
    (i == 0 ? v.x : v.y) = f;
}
}  // namespace

RectTransform* RectTransform::Of(const GameObject* go) {
    Transform* t = go ? go->transform() : nullptr;
    if (!t) return nullptr;
    // Exact type checks first: a failed dynamic_cast is costly and the walks ask for every object.
    if (typeid(*t) == typeid(RectTransform)) return static_cast<RectTransform*>(t);
    if (typeid(*t) == typeid(Transform)) return nullptr;
    return dynamic_cast<RectTransform*>(t);
}

RectTransform* RectTransform::Ensure(GameObject* go) {
    if (!go) return nullptr;
    if (auto* rt = Of(go)) return rt;
    auto rt = std::make_shared<RectTransform>();
    RectTransform* raw = rt.get();
    go->ReplaceTransform(std::move(rt));
    // The plain transform's local position becomes the anchored position.
    raw->anchoredPosition_ = raw->localPosition().xy();
    // Adds the anchor reference to the local position, so the object shifts if the parent's rect
    // is not centred on its origin.
    raw->Relayout();
    return raw;
}

GameObject* CreateUIObject(std::string name, GameObject* parent) {
    GameObject* go = GameObject::Create(std::move(name), parent);
    RectTransform::Ensure(go);
    return go;
}

RectTransform* RectTransform::ParentRect() const {
    auto* go = gameObject();
    return go ? Of(go->parent()) : nullptr;
}

Rect RectTransform::ParentRectOf(const RectTransform* parent) const {
    return parent ? parent->rect_ : Rect{};
}

Vector2 RectTransform::AnchorReference(const Rect& pr) const {
    // The pivot picks the point between the anchors: with a parent from x -200, 400 wide, anchors
    // 0.25 and 0.75 and pivot 0, it is -200 + 400 * 0.25 = -100.
    return {pr.x + pr.width * Lerp(anchorMin_.x, anchorMax_.x, pivot_.x),
            pr.y + pr.height * Lerp(anchorMin_.y, anchorMax_.y, pivot_.y)};
}

void RectTransform::Refresh() const {
    if (canvas_) canvas_->SyncRootRect();
    const RectTransform* p = ParentRect();
    // Must come before the stamp check, or a parent's outdated version would pass as current.
    if (p) p->Refresh();
    if (dirty_ || p != parentSeen_ || (p && p->rectVersion_ != parentStamp_)) Recompute(p);
}

void RectTransform::Recompute(const RectTransform* parent) const {
    auto* self = const_cast<RectTransform*>(this);
    Rect pr = ParentRectOf(parent);
    // A parent 400 wide with anchors 0 and 1 and a size delta of -20 gives 380; a pivot of 0.5
    // then starts the rect at -190.
    Vector2 size{pr.width * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x,
                 pr.height * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y};
    Rect r{-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
    Vector2 ref = AnchorReference(pr);
    parentSeen_ = parent;
    parentStamp_ = parent ? parent->rectVersion_ : 0;
    dirty_ = false;

    Vector3 lp = localPosition();
    Vector3 want{ref.x + anchoredPosition_.x, ref.y + anchoredPosition_.y, lp.z};
    if (!(want == lp)) {
        // SetLocalPosition leads back into Changed, which must not take this write for an outside
        // move.
        applying_ = true;
        self->SetLocalPosition(want);
        applying_ = false;
    }
    // Recorded even when nothing was written, since Changed compares against it to spot a move.
    lastLocalPosition_ = want;

    // A mere move leaves the version alone, because children depend on this rect and not on its
    // position. The new rect and version must be stored before the loop, as each child reads both.
    if (!(r == rect_)) {
        rect_ = r;
        ++rectVersion_;
        // Children hang off our rect: bring them along now so plain Transform readers see current values.
        if (auto* go = gameObject())
            for (int i = 0, n = go->childCount(); i < n; ++i)
                if (auto* child = Of(go->GetChild(i))) child->Recompute(this);
    }
}

void RectTransform::Relayout() {
    dirty_ = true;
    Refresh();
}

void RectTransform::Changed() {
    Transform::Changed();
    if (applying_ || !gameObject()) return;
    Vector3 lp = localPosition();
    if (lp == lastLocalPosition_) return;  // scale or rotation only
    // Someone moved the transform directly (a tween, SetPosition): keep the anchored position in step.
    const RectTransform* p = ParentRect();
    if (p) p->Refresh();
    if (dirty_ || p != parentSeen_ || (p && p->rectVersion_ != parentStamp_)) {
        Vector2 keep = anchoredPosition_;
        Recompute(p);  // picks up the new parent's rect, writing localPosition from the old anchored position
        anchoredPosition_ = keep;
        // Recompute has just overwritten the position the caller asked for, so put it back.
        applying_ = true;
        SetLocalPosition(lp);
        applying_ = false;
    }
    // The inverse of the sum in Recompute: a reference of -100 and a local x of 50 give an
    // anchored x of 150.
    Vector2 ref = AnchorReference(ParentRectOf(p));
    anchoredPosition_ = {lp.x - ref.x, lp.y - ref.y};
    lastLocalPosition_ = lp;
}

void RectTransform::OnDestroy() {
    canvas_ = nullptr;
    graphic_ = nullptr;
    group_ = nullptr;
    mask_ = nullptr;
    selectable_ = nullptr;
}

Vector2 RectTransform::anchoredPosition() const {
    Refresh();
    return anchoredPosition_;
}

void RectTransform::SetAnchorMin(Vector2 v) {
    anchorMin_ = v;
    Relayout();
}
void RectTransform::SetAnchorMax(Vector2 v) {
    anchorMax_ = v;
    Relayout();
}
void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    // Both anchors are set before the single Relayout, so children are never laid out against a
    // half-changed pair.
    anchorMin_ = min;
    anchorMax_ = max;
    Relayout();
}
void RectTransform::SetPivot(Vector2 v) {
    pivot_ = v;
    Relayout();
}
void RectTransform::SetAnchoredPosition(Vector2 v) {
    Refresh();
    anchoredPosition_ = v;
    Relayout();
}
void RectTransform::SetSizeDelta(Vector2 v) {
    sizeDelta_ = v;
    Relayout();
}

Vector2 RectTransform::offsetMin() const {
    Vector2 ap = anchoredPosition();
    return {ap.x - sizeDelta_.x * pivot_.x, ap.y - sizeDelta_.y * pivot_.y};
}

Vector2 RectTransform::offsetMax() const {
    Vector2 ap = anchoredPosition();
    return {ap.x + sizeDelta_.x * (1 - pivot_.x), ap.y + sizeDelta_.y * (1 - pivot_.y)};
}

void RectTransform::SetOffsetMin(Vector2 v) {
    // The upper-right corner stays put: with pivot 0.5, size 100 and position 0, moving the offset
    // from -50 to -30 gives size 80 and position 10, so offsetMax is still 50.
    Vector2 d = v - offsetMin();
    sizeDelta_ -= d;
    anchoredPosition_ += Vector2{d.x * (1 - pivot_.x), d.y * (1 - pivot_.y)};
    Relayout();
}

void RectTransform::SetOffsetMax(Vector2 v) {
    Vector2 d = v - offsetMax();
    sizeDelta_ += d;
    anchoredPosition_ += Vector2{d.x * pivot_.x, d.y * pivot_.y};
    Relayout();
}

Rect RectTransform::rect() const {
    Refresh();
    return rect_;
}

uint64_t RectTransform::rectVersion() const {
    Refresh();
    return rectVersion_;
}

void RectTransform::GetLocalCorners(Vector3 out[4]) const {
    Rect r = rect();
    out[0] = {r.x, r.y, 0};
    out[1] = {r.x, r.y + r.height, 0};
    out[2] = {r.x + r.width, r.y + r.height, 0};
    out[3] = {r.x + r.width, r.y, 0};
}

void RectTransform::GetWorldCorners(Vector3 out[4]) const {
    GetLocalCorners(out);
    for (int i = 0; i < 4; ++i) out[i] = TransformPoint(out[i]);
}

Affine2D RectTransform::LocalToWorld() const {
    Refresh();
    Affine2D m;
    // Each ancestor's matrix goes on the left, so a point passes through this object's own
    // transform first and the root's last.
    for (const Transform* t = this; t; t = t->parent()) {
        Vector3 s = t->localScale();
        m = Affine2D::TRS(t->localPosition().xy(), t->localEulerZ(), {s.x, s.y}) * m;
    }
    return m;
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    int i = static_cast<int>(axis);
    const RectTransform* p = ParentRect();
    if (p) p->Refresh();
    Rect pr = ParentRectOf(p);
    float parentSize = i == 0 ? pr.width : pr.height;
    // Takes off what the anchors already span: 300 wanted in a parent of 400 with anchors 0 and 1
    // stores -100.
    SetAxis(sizeDelta_, i, size - parentSize * (Comp(anchorMax_, i) - Comp(anchorMin_, i)));
    Relayout();
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    int i = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
    bool end = edge == Edge::Top || edge == Edge::Right;
    float anchor = end ? 1.0f : 0.0f;
    Refresh();
    SetAxis(anchorMin_, i, anchor);
    SetAxis(anchorMax_, i, anchor);
    SetAxis(sizeDelta_, i, size);
    // The inset runs inwards, hence negative from the top or right: inset 10, size 40 and pivot
    // 0.5 at the top give -10 - 20 = -30.
    float pos = end ? -inset - size * (1 - Comp(pivot_, i)) : inset + size * Comp(pivot_, i);
    SetAxis(anchoredPosition_, i, pos);
    Relayout();
}

}  // namespace engine
