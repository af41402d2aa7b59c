/*
 * Walks canvas trees for two purposes: Walk reports graphics with their accumulated transform,
 * alpha, raycast blocking and clip, and UpdateLayout refreshes rects and passes interactability
 * down to selectables. Walk replays the ancestors above the canvas through Enter, then Visit_
 * recurses below it, handing each child its parent's Frame by const reference so siblings cannot
 * affect one another. Both directions depend on parents being brought up to date before their
 * children.
 */
#include "engine/ui/CanvasWalker.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine {
namespace {

// Returns the axis-aligned box around the four transformed corners. For a rotated rect the box is
// larger than the shape: a 10x10 square turned 45 degrees yields a box about 14.1 wide and high.
Rect ScreenBounds(const Affine2D& m, const Rect& r) {
    Vector2 p[4] = {m.Apply({r.x, r.y}), m.Apply({r.x, r.y + r.height}),
                    m.Apply({r.x + r.width, r.y + r.height}), m.Apply({r.x + r.width, r.y})};
    float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
    for (auto& q : p) {
        x0 = std::min(x0, q.x);
        x1 = std::max(x1, q.x);
        y0 = std::min(y0, q.y);
        y1 = std::max(y1, q.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

// Rects that do not overlap give zero width or height rather than a negative one, so a clip can
// shrink to nothing but stays well formed.
Rect Intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

Affine2D LocalTRS(const Transform& t) {
    Vector3 s = t.localScale();
    return Affine2D::TRS(t.localPosition().xy(), t.localEulerZ(), {s.x, s.y});
}

// Tests only the component's own enabled flag; Walk and its recursion filter out inactive objects
// separately.
template <typename T>
T* Live(T* c) {
    return c && !c->IsDestroyed() && c->enabled() ? c : nullptr;
}

}  // namespace

// A rect with a canvas always goes through Refresh. Any other is recomputed only if it is dirty,
// has a different parent than last time, or its parent's rectVersion_ no longer matches the stamp
// it kept.
void CanvasWalker::Bring(RectTransform& rt, const RectTransform* parent) {
    // The parent was brought up to date just before; no need to climb the chain again.
    if (rt.canvas_)
        rt.Refresh();
    else if (rt.dirty_ || parent != rt.parentSeen_ || (parent && parent->rectVersion_ != rt.parentStamp_))
        rt.Recompute(parent);
}

// Derives an object's Frame from its parent's and fills the state shown to the visitor. The rect
// is brought up to date first, because the transform and mask bounds are read afterwards. A null
// rt still contributes its transform.
CanvasWalker::Frame CanvasWalker::Enter(GameObject& go, RectTransform* rt, const RectTransform* parentRect,
                                        const Frame& parent, const Affine2D& worldToScreen,
                                        CanvasWalkState& state) {
    Frame f = parent;
    Transform* t = go.transform();
    if (rt) Bring(*rt, parentRect);
    if (t) f.world = parent.world * LocalTRS(*t);
    Affine2D toScreen = worldToScreen * f.world;
    if (rt) {
        if (auto* g = Live(rt->group_)) {
            if (g->ignoreParentGroups()) {
                // Replacing instead of multiplying drops what was inherited: under a parent alpha
                // of 0.5, a group of 0.5 normally gives 0.25, but 0.5 when it ignores parents.
                f.alpha = g->alpha();
                f.blocks = g->blocksRaycasts();
            } else {
                f.alpha *= g->alpha();
                f.blocks = f.blocks && g->blocksRaycasts();
            }
        }
        if (Live(rt->mask_)) {
            Rect b = ScreenBounds(toScreen, rt->rect_);
            // Nested masks intersect, so a child mask can only narrow the clip it inherits.
            f.clip = f.clipped ? Intersect(f.clip, b) : b;
            f.clipped = true;
        }
        state.rect = rt->rect_;
    }
    state.localToScreen = toScreen;
    state.alpha = f.alpha;
    state.blocksRaycasts = f.blocks;
    state.clipped = f.clipped;
    state.clip = f.clip;
    return f;
}

void CanvasWalker::Visit_(GameObject& go, const RectTransform* parentRect, const Frame& parent,
                          const Affine2D& worldToScreen, const Visit& visit) {
    RectTransform* rt = RectTransform::Of(&go);
    CanvasWalkState state;
    Frame f = Enter(go, rt, parentRect, parent, worldToScreen, state);
    if (rt && visit)
        if (Graphic* g = Live(rt->graphic_)) visit(*g, state);
    // Visiting an object before its children, in index order, is what makes the visit order the
    // drawing order.
    for (int i = 0, n = go.childCount(); i < n; ++i) {
        GameObject* child = go.GetChild(i);
        if (!child || child->IsDestroyed() || !child->activeSelf()) continue;
        // A nested canvas that sorts on its own is drawn in its own slot of the sorted list.
        if (RectTransform* crt = RectTransform::Of(child))
            if (Canvas* c = Live(crt->canvas_); c && c->overrideSorting()) continue;
        Visit_(*child, rt, f, worldToScreen, visit);
    }
}

void CanvasWalker::Walk(Canvas& canvas, const Visit& visit) {
    GameObject* go = canvas.gameObject();
    if (!go || !go->activeInHierarchy()) return;
    Affine2D worldToScreen = canvas.WorldToScreen();
    // Groups, masks and transforms above the canvas still apply to it.
    std::vector<GameObject*> above;
    for (GameObject* g = go->parent(); g; g = g->parent()) above.push_back(g);
    if (auto* rt = RectTransform::Of(go)) rt->Refresh();
    Frame f;
    const RectTransform* parentRect = nullptr;
    // The ancestors were collected from the nearest up, so iterating in reverse runs from the
    // topmost down and each Frame builds on its real parent.
    for (auto it = above.rbegin(); it != above.rend(); ++it) {
        CanvasWalkState ignored;
        RectTransform* rt = RectTransform::Of(*it);
        f = Enter(**it, rt, parentRect, f, worldToScreen, ignored);
        parentRect = rt;
    }
    Visit_(*go, parentRect, f, worldToScreen, visit);
}

void CanvasWalker::UpdateLayout(Canvas& root) {
    GameObject* top = root.gameObject();
    if (!top) return;
    struct Item {
        GameObject* go;
        bool allows;
    };
    RectTransform* rootRt = RectTransform::Of(top);
    if (rootRt) rootRt->Refresh();
    // An explicit stack replaces recursion. The starting flag comes from the groups above the
    // root, which this loop does not visit.
    std::vector<Item> stack{{top, CanvasGroup::AllowsInteraction(top->parent())}};
    while (!stack.empty()) {
        Item item = stack.back();
        stack.pop_back();
        RectTransform* rt = RectTransform::Of(item.go);
        bool allows = item.allows;
        if (rt) {
            if (auto* g = Live(rt->group_); g && g->isActiveAndEnabled())
                allows = g->ignoreParentGroups() ? g->interactable() : allows && g->interactable();
            if (auto* s = Live(rt->selectable_)) s->ApplyVisualState(allows);
        }
        // Children are pushed last to first so that they pop in index order. Each is brought up to
        // date here, before it is popped and its own children are measured against it.
        for (int i = item.go->childCount() - 1; i >= 0; --i) {
            GameObject* child = item.go->GetChild(i);
            if (!child || child->IsDestroyed() || !child->activeSelf()) continue;
            if (RectTransform* crt = RectTransform::Of(child)) Bring(*crt, rt);
            stack.push_back({child, allows});
        }
    }
}

}  // namespace engine
