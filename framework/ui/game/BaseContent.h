#pragma once
// Stacks list items vertically in a scroll content and sizes the content to
// them. Only its static routines are used.
#include <vector>

#include "engine/ui/RectTransform.h"
#include "framework/ui/game/UIRoot.h"

namespace Halvoran {

class PosPara;

class BaseContent : public UIRoot {
public:
    // The first item starts 20 + space below (up-anchored) or above the anchor, items `space` apart;
    // the content's height becomes the sum plus `bottom` (0 for no items).
    static void SetSize(const std::vector<engine::RectTransform*>& trans, engine::RectTransform* aimTrans,
                        float space, bool isUpAnc, float bottom);
    template <typename T>
    static void SetSize(const std::vector<T*>& items, engine::RectTransform* aimTrans, float space,
                        bool isUpAnc) {
        std::vector<engine::RectTransform*> trans;
        for (T* item : items) trans.push_back(item ? engine::RectTransform::Of(item->gameObject()) : nullptr);
        SetSize(trans, aimTrans, space, isUpAnc, 20);
    }
    // Always downwards, from the top offset, at the left offset; items' own layouts are not rebuilt.
    static void SetSize(const PosPara& para);
    // Appends one item below those already in the content.
    static void AddItemToContent(engine::RectTransform* trans, engine::RectTransform* aimTrans, float space,
                                 float top, bool isUpAnc);
};

}  // namespace Halvoran
