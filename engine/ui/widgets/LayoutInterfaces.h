#pragma once
// The two roles of the layout system. An element reports the sizes it wants
// (negative: no opinion); a controller sets rects, widths before heights, so
// that heights may depend on widths (wrapped text). A self controller sizes
// its own rect and runs before the controllers on the same object.
namespace engine {

class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    // Children are calculated before their parents.
    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}
    virtual float minWidth() const { return -1; }
    virtual float preferredWidth() const { return -1; }
    virtual float flexibleWidth() const { return -1; }
    virtual float minHeight() const { return -1; }
    virtual float preferredHeight() const { return -1; }
    virtual float flexibleHeight() const { return -1; }
    // Among the elements of one object the highest priority with a value wins.
    virtual int layoutPriority() const { return 0; }
};

class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
};

class ILayoutSelfController : public ILayoutController {};

}  // namespace engine
