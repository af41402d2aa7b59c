/*
 * Works out the size a rect wants by asking the enabled components on its object. The public
 * getters name a property and an axis, and GetProperty reads each component through one of the two
 * Read overloads and picks a winner. Nothing is cached, so a group answers with the totals of its
 * last calculation.
 */
#include "engine/ui/widgets/LayoutUtility.h"

#include <climits>

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/LayoutElement.h"
#include "engine/ui/widgets/LayoutInterfaces.h"

namespace engine {
namespace {

enum class Property { Min, Preferred, Flexible };

float Read(const ILayoutElement& e, Property p, int axis) {
    switch (p) {
        case Property::Min:
            return axis == 0 ? e.minWidth() : e.minHeight();
        case Property::Preferred:
            return axis == 0 ? e.preferredWidth() : e.preferredHeight();
        default:
            return axis == 0 ? e.flexibleWidth() : e.flexibleHeight();
    }
}

// Graphics are not layout elements themselves: they want no minimum or flexible share, only their preferred
// size.
float Read(const Graphic& g, Property p, int axis) {
    switch (p) {
        case Property::Min:
            return 0;
        case Property::Preferred:
            return axis == 0 ? g.preferredWidth() : g.preferredHeight();
        default:
            return -1;
    }
}

// Higher priority wins, and equal priorities take the larger value: 50 and 80 at priority 0 give
// 80, and a further 30 at priority 1 gives 30. A negative value is skipped before it can claim its
// priority, so lower ones still count.
float GetProperty(const RectTransform* rect, Property p, int axis, float fallback) {
    if (!rect || !rect->gameObject()) return 0;
    float value = fallback;
    int best = INT_MIN;
    auto consider = [&](int priority, float v) {
        if (priority < best || v < 0) return;
        if (priority > best) {
            value = v;
            best = priority;
        } else if (v > value) {
            value = v;
        }
    };
    for (auto& c : rect->gameObject()->AllComponents()) {
        if (c->IsDestroyed() || !c->isActiveAndEnabled()) continue;
        // Tested before Graphic, so a component that is both counts once, with its own priority.
        if (auto* e = dynamic_cast<ILayoutElement*>(c.get()))
            consider(e->layoutPriority(), Read(*e, p, axis));
        else if (auto* g = dynamic_cast<Graphic*>(c.get()))
            consider(0, Read(*g, p, axis));
    }
    return value;
}

}  // namespace

float LayoutUtility::GetMinSize(const RectTransform* rect, int axis) {
    return GetProperty(rect, Property::Min, axis, 0);
}

float LayoutUtility::GetPreferredSize(const RectTransform* rect, int axis) {
    // The two values may come from different components: min 100 with preferred 60 gives 100.
    float min = GetProperty(rect, Property::Min, axis, 0);
    float pref = GetProperty(rect, Property::Preferred, axis, 0);
    return pref > min ? pref : min;
}

float LayoutUtility::GetFlexibleSize(const RectTransform* rect, int axis) {
    return GetProperty(rect, Property::Flexible, axis, 0);
}

bool LayoutUtility::IgnoresLayout(const GameObject* go) {
    if (!go) return false;
    for (auto* e : go->GetComponents<LayoutElement>())
        if (e->isActiveAndEnabled() && e->ignoreLayout()) return true;
    return false;
}

}  // namespace engine
