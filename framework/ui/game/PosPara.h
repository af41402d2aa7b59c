/*
 * Gathers the inputs of one downward stacking pass: setters return the object itself so calls can
 * be chained, and the layout reads the values through the const getters. The rectangles are held
 * as plain pointers and not owned, so they must outlive the layout call.
 */
#pragma once
// Parameters of the vertical stacking of items in a scroll content
// (BaseContent::SetSize), filled by chained setters. The right and bottom
// offsets are kept but the layout does not use them.
#include <vector>

namespace engine {
class RectTransform;
}

namespace Halvoran {

class PosPara {
public:
    std::vector<engine::RectTransform*>& Trans() { return trans; }
    const std::vector<engine::RectTransform*>& Trans() const { return trans; }
    engine::RectTransform*& AimTrans() { return aimTrans; }
    engine::RectTransform* AimTrans() const { return aimTrans; }
    float& Space() { return space; }
    float Space() const { return space; }
    float& TopOffest() { return topOffest; }
    float TopOffest() const { return topOffest; }
    float& LeftOffset() { return leftOffset; }
    float LeftOffset() const { return leftOffset; }
    float& RightOffset() { return rightOffset; }
    float RightOffset() const { return rightOffset; }
    float& BottomOffset() { return bottomOffset; }
    float BottomOffset() const { return bottomOffset; }

    // The list is taken by value and moved in; its order is the stacking order from the top, and
    // null entries are skipped by the layout.
    PosPara& SetTrans(std::vector<engine::RectTransform*> value) {
        trans = std::move(value);
        return *this;
    }
    // With no target set the layout returns without placing any item.
    PosPara& SetAimTran(engine::RectTransform* value) {
        aimTrans = value;
        return *this;
    }
    PosPara& SetSpace(float value) {
        space = value;
        return *this;
    }
    PosPara& SetTop(float value) {
        topOffest = value;
        return *this;
    }
    PosPara& SetBottom(float value) {
        bottomOffset = value;
        return *this;
    }
    PosPara& SetLeft(float value) {
        leftOffset = value;
        return *this;
    }
    PosPara& SetRIght(float value) {
        rightOffset = value;
        return *this;
    }

private:
    std::vector<engine::RectTransform*> trans;
    engine::RectTransform* aimTrans = nullptr;
    // Added above each item, the first included: with top 10, this 20 and a height of 40, the
    // item's middle lies 50 down and the content is 70 high.
    float space = 20;
    float topOffest = 0;
    // Becomes the horizontal anchored position of each item.
    float leftOffset = 0;
    float rightOffset = 0;
    float bottomOffset = 0;
};

}  // namespace Halvoran
