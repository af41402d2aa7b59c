#include "engine/ui/Readability.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasWalker.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/MeantToOverlap.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/ScrollRect.h"

namespace engine {
namespace {

// Screen pixels a shape may cross another before it counts: anti-aliasing and rounding.
constexpr float kSlack = 1.5f;
// Reference units a text may need beyond its rect: float error of the layout.
constexpr float kFitSlack = 0.5f;

struct Item {
    GameObject* go = nullptr;
    const Text* text = nullptr;
    Rect bounds;  // on the screen, clipped; for a text, the room its drawn lines take
    bool marked = false;
    bool rootChild = false;  // a child of the form's root object
};

Rect Bounds(const Affine2D& m, const Rect& r) {
    Vector2 p[4] = {m.Apply({r.x, r.y}), m.Apply({r.x, r.y + r.height}),
                    m.Apply({r.x + r.width, r.y + r.height}), m.Apply({r.x + r.width, r.y})};
    float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
    for (auto& q : p) {
        x0 = std::min(x0, q.x), x1 = std::max(x1, q.x);
        y0 = std::min(y0, q.y), y1 = std::max(y1, q.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

Rect Intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

bool Empty(const Rect& r) {
    return r.width <= 0 || r.height <= 0;
}

bool Inside(const Rect& inner, const Rect& outer) {
    return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack &&
           inner.x + inner.width <= outer.x + outer.width + kSlack &&
           inner.y + inner.height <= outer.y + outer.height + kSlack;
}

// A panel floats inside its form; what reaches either side of it is a backdrop, a landscape or a bar.
bool SpansWidth(const Rect& r, const Rect& form) {
    return r.x <= form.x + kSlack || r.x + r.width >= form.x + form.width - kSlack;
}

// The slash path from the scene root; a name that several siblings share gets its place among them
// ("Tip[2]").
std::string PathOf(const GameObject* go) {
    std::string path;
    for (const GameObject* g = go; g; g = g->parent()) {
        std::string name = g->name();
        if (const GameObject* parent = g->parent()) {
            int same = 0, place = 0;
            for (const GameObject* sibling : parent->Children()) {
                if (sibling->IsDestroyed() || sibling->name() != g->name()) continue;
                ++same;
                if (sibling == g) place = same;
            }
            if (same > 1) name += "[" + std::to_string(place) + "]";
        }
        path = name + (path.empty() ? "" : "/" + path);
    }
    return path;
}

std::string Size(float w, float h) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.0f×%.0f", std::ceil(w - 0.05f), std::ceil(h - 0.05f));
    return buf;
}

bool Below(const GameObject* go, const GameObject* top) {
    for (const GameObject* g = go; g; g = g->parent())
        if (g == top) return true;
    return false;
}

// The visible graphics of one form in drawing order.
std::vector<Item> Collect(Canvas& form) {
    std::vector<Item> items;
    GameObject* root = form.gameObject();
    CanvasWalker::Walk(form, [&](Graphic& g, const CanvasWalkState& state) {
        if (state.alpha * g.color().a <= 0.01f) return;
        Item item;
        item.go = g.gameObject();
        item.text = dynamic_cast<const Text*>(&g);
        Rect local = state.rect;
        if (item.text) {
            if (item.text->plainText().empty()) return;
            local = item.text->inkRect();
        }
        item.bounds = Bounds(state.localToScreen, local);
        if (state.clipped) item.bounds = Intersect(item.bounds, state.clip);
        if (Empty(item.bounds)) return;
        item.marked = item.go->GetComponentInParent<MeantToOverlap>() != nullptr;
        item.rootChild = item.go->parent() == root;
        items.push_back(item);
    });
    return items;
}

void CheckFit(const Item& item, std::vector<std::string>& faults) {
    const Text& t = *item.text;
    if (item.go->GetComponentInParent<ScrollRect>()) return;
    const RectTransform* rt = t.rectTransform();
    if (!rt) return;
    Rect r = rt->rect();
    const TextLayout& lay = t.layout();
    bool wide = t.horizontalOverflow() == HorizontalWrapMode::Wrap && lay.width() > r.width + kFitSlack;
    bool tall = t.verticalOverflow() == VerticalWrapMode::Truncate && lay.height() > r.height + kFitSlack;
    if (!wide && !tall) return;
    faults.push_back(PathOf(item.go) + ": its text \"" + t.plainText() + "\" needs " +
                     Size(lay.width(), lay.height()) + " but its rect gives " + Size(r.width, r.height));
}

void CheckOverlaps(const std::vector<Item>& items, std::vector<std::string>& faults) {
    for (size_t i = 0; i < items.size(); ++i) {
        if (!items[i].text || items[i].marked) continue;
        // Only what is drawn later can hide a text: a text, or a picture laid over it.
        for (size_t j = i + 1; j < items.size(); ++j) {
            if (items[j].marked) continue;
            Rect both = Intersect(items[i].bounds, items[j].bounds);
            if (both.width <= kSlack || both.height <= kSlack) continue;
            std::string pair = PathOf(items[i].go) + " and " + PathOf(items[j].go);
            faults.push_back(items[j].text
                                 ? pair + ": their texts overlap by " + Size(both.width, both.height) + " px"
                                 : PathOf(items[j].go) + " covers " + Size(both.width, both.height) +
                                       " px of the text of " + PathOf(items[i].go));
        }
    }
}

void CheckPanel(Canvas& form, const std::vector<Item>& items, std::vector<std::string>& faults) {
    const RectTransform* formRt = form.rectTransform();
    if (!formRt) return;
    Vector3 corners[4];
    formRt->GetWorldCorners(corners);
    Affine2D toScreen = form.WorldToScreen();
    Vector2 a = toScreen.Apply(corners[0].xy()), b = toScreen.Apply(corners[2].xy());
    Rect formRect{std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
    const Item* panel = nullptr;
    size_t at = 0;
    for (size_t i = 0; i < items.size(); ++i) {
        const Item& item = items[i];
        if (!item.rootChild || item.text || item.marked) continue;
        if (SpansWidth(item.bounds, formRect)) continue;
        if (!panel || item.bounds.width * item.bounds.height > panel->bounds.width * panel->bounds.height) {
            panel = &item;
            at = i;
        }
    }
    if (!panel) return;
    for (size_t i = at + 1; i < items.size(); ++i) {
        const Item& item = items[i];
        if (item.marked || Inside(item.bounds, panel->bounds)) continue;
        if (!Below(item.go, panel->go) &&
            (SpansWidth(item.bounds, formRect) || Empty(Intersect(item.bounds, panel->bounds))))
            continue;  // beside the panel, or a backdrop or bar of the form, not on the panel
        faults.push_back(PathOf(item.go) + " lies outside its panel " + PathOf(panel->go));
    }
}

}  // namespace

std::vector<std::string> Readability::Faults() {
    Canvas::UpdateLayouts();
    std::vector<std::string> faults;
    for (Canvas* form : Canvas::SortedCanvases()) {
        if (!form->gameObject() || !form->gameObject()->activeInHierarchy()) continue;
        std::vector<Item> items = Collect(*form);
        for (const Item& item : items)
            if (item.text) CheckFit(item, faults);
        CheckOverlaps(items, faults);
        CheckPanel(*form, items, faults);
    }
    return faults;
}

}  // namespace engine
