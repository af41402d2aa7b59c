#pragma once
// The transform of a UI object: a rectangle placed relative to its parent's
// rectangle by anchors, pivot, anchored position and size delta. The layout is
// computed from the parent's rect and cached; a version number tells children
// and caches when the rect changed.
#include <cstdint>
#include <string>

#include "engine/core/Transform.h"
#include "engine/ui/Affine2D.h"

namespace engine {

class Canvas;
class CanvasGroup;
class GameObject;
class Graphic;
class RectMask2D;
class Selectable;

class RectTransform : public Transform {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Edge { Left, Right, Top, Bottom };

    // The object's RectTransform, installing one in place of a plain transform when needed.
    static RectTransform* Ensure(GameObject* go);
    // The object's RectTransform, or null when it has a plain transform.
    static RectTransform* Of(const GameObject* go);

    Vector2 anchorMin() const { return anchorMin_; }
    void SetAnchorMin(Vector2 v);
    Vector2 anchorMax() const { return anchorMax_; }
    void SetAnchorMax(Vector2 v);
    void SetAnchors(Vector2 min, Vector2 max);
    Vector2 pivot() const { return pivot_; }
    void SetPivot(Vector2 v);
    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(Vector2 v);
    Vector2 sizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vector2 v);
    // Lower-left corner relative to the lower-left anchor, and upper-right relative to the upper-right
    // anchor.
    Vector2 offsetMin() const;
    void SetOffsetMin(Vector2 v);
    Vector2 offsetMax() const;
    void SetOffsetMax(Vector2 v);

    // The rectangle in local space (the pivot at the origin).
    Rect rect() const;
    // Bottom-left, top-left, top-right, bottom-right.
    void GetLocalCorners(Vector3 out[4]) const;
    void GetWorldCorners(Vector3 out[4]) const;

    // Sets the size along one axis keeping the anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors to one edge of the parent and sets the distance from it and the size along that axis.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    // Local-to-world map of this object (recomputed from the hierarchy).
    Affine2D LocalToWorld() const;

    // Bumped whenever rect() changes (size or pivot); cheap to compare.
    uint64_t rectVersion() const;
    // Recomputes the layout from the parent chain now (normally done on demand).
    void ForceUpdate() const { Refresh(); }
    // The canvas component on this object, if any.
    Canvas* CanvasComponent() const { return canvas_; }

protected:
    void Changed() override;
    void OnDestroy() override;

private:
    friend class Canvas;
    friend class CanvasGroup;
    friend class CanvasWalker;
    friend class Graphic;
    friend class RectMask2D;
    friend class Selectable;

    RectTransform* ParentRect() const;
    // Brings this rect up to date, parents first.
    void Refresh() const;
    // Recomputes from an up-to-date parent (null: no rect parent).
    void Recompute(const RectTransform* parent) const;
    void Relayout();  // after a property change
    Vector2 AnchorReference(const Rect& parentRect) const;
    Rect ParentRectOf(const RectTransform* parent) const;

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100, 100};
    mutable Vector2 anchoredPosition_{};

    // Cache of the computed layout.
    mutable Rect rect_{-50, -50, 100, 100};
    mutable uint64_t rectVersion_ = 1;
    mutable const RectTransform* parentSeen_ = nullptr;
    mutable uint64_t parentStamp_ = 0;
    mutable bool dirty_ = true;
    mutable bool applying_ = false;        // we are writing localPosition ourselves
    mutable Vector3 lastLocalPosition_{};  // the localPosition we last wrote
    // The UI components of this object, so that the per-frame walks need no casts.
    Canvas* canvas_ = nullptr;  // drives the rect when it is a root canvas
    Graphic* graphic_ = nullptr;
    CanvasGroup* group_ = nullptr;
    RectMask2D* mask_ = nullptr;
    Selectable* selectable_ = nullptr;
};

// A new object with a RectTransform under `parent` (null: scene root).
GameObject* CreateUIObject(std::string name, GameObject* parent = nullptr);

}  // namespace engine
