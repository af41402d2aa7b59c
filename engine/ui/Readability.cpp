#include "engine/ui/Readability.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <regex>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasWalker.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/MeantToOverlap.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/ScrollRect.h"

namespace engine {
namespace {

// Screen pixels a shape may cross another before it counts: anti-aliasing and rounding.
constexpr float kSlack = 1.5f;
// Reference units a text may need beyond its rect: float error of the layout.
constexpr float kFitSlack = 0.5f;

// Below this contrast ratio a text does not stand out from what lies under it.
constexpr float kMinContrast = 1.6f;

struct Item {
    GameObject* go = nullptr;
    const Text* text = nullptr;
    const Graphic* graphic = nullptr;
    Rect bounds;  // on the screen, clipped; for a text, the room its drawn lines take
    Rect unclipped;
    bool clipped = false;
    bool marked = false;     // under a MeantToOverlap within the form
    bool rootChild = false;  // a child of the form's root object
    bool backdrop = false;   // covers the whole screen
    bool blocks = true;      // takes taps: a raycast target under groups that block
    Color color;             // as drawn: tint, group alpha and, for a picture, its average texel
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

// The average colour of a sprite's texels, kept per texture version.
Color AverageOf(const Sprite& sprite) {
    static std::map<std::pair<const Texture2D*, uint64_t>, std::map<std::string, Color>> cache;
    const Texture2D* tex = sprite.texture().get();
    if (!tex) return {1, 1, 1, 1};
    auto& byName = cache[{tex, tex->version()}];
    std::string key =
        sprite.name() + "@" + std::to_string(sprite.rect().x) + "," + std::to_string(sprite.rect().y);
    auto found = byName.find(key);
    if (found != byName.end()) return found->second;
    const std::vector<uint8_t>& px = tex->pixels();
    const int w = tex->width(), h = tex->height();
    Rect r = sprite.rect();
    int x0 = std::clamp(static_cast<int>(r.x), 0, w), x1 = std::clamp(static_cast<int>(r.x + r.width), 0, w);
    int y0 = std::clamp(static_cast<int>(r.y), 0, h), y1 = std::clamp(static_cast<int>(r.y + r.height), 0, h);
    double sr = 0, sg = 0, sb = 0, sa = 0;
    long n = 0;
    const int step = std::max(1, std::max(x1 - x0, y1 - y0) / 32);
    for (int y = y0; y < y1; y += step) {
        int row = h - 1 - y;  // sprite rects count from the bottom, pixel rows from the top
        for (int x = x0; x < x1; x += step) {
            size_t at = (static_cast<size_t>(row) * w + x) * 4;
            if (at + 3 >= px.size()) continue;
            double a = px[at + 3] / 255.0;
            sr += px[at] / 255.0 * a, sg += px[at + 1] / 255.0 * a, sb += px[at + 2] / 255.0 * a, sa += a;
            ++n;
        }
    }
    Color c{1, 1, 1, 1};
    if (n > 0 && sa > 0)
        c = {static_cast<float>(sr / sa), static_cast<float>(sg / sa), static_cast<float>(sb / sa),
             static_cast<float>(sa / n)};
    byName[key] = c;
    return c;
}

float Luminance(const Color& c) {
    auto lin = [](float v) {
        v = std::clamp(v, 0.0f, 1.0f);
        return v <= 0.03928f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f);
    };
    return 0.2126f * lin(c.r) + 0.7152f * lin(c.g) + 0.0722f * lin(c.b);
}

float Contrast(const Color& a, const Color& b) {
    float la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

void CheckFit(const Item& item, std::vector<std::string>& faults);

// The visible graphics of one form in drawing order. A text whose rect is too short for even its first
// line draws nothing, which is a fault of its own.
std::vector<Item> Collect(Canvas& form, std::vector<std::string>& faults) {
    std::vector<Item> items;
    GameObject* root = form.gameObject();
    CanvasWalker::Walk(form, [&](Graphic& g, const CanvasWalkState& state) {
        if (state.alpha * g.color().a <= 0.01f) return;
        Item item;
        item.go = g.gameObject();
        item.graphic = &g;
        item.text = dynamic_cast<const Text*>(&g);
        Rect local = state.rect;
        if (item.text) {
            if (item.text->plainText().empty()) return;
            local = item.text->inkRect();
            if (Empty(local)) {
                CheckFit(item, faults);
                return;
            }
        }
        item.color = g.color();
        item.color.a *= state.alpha;
        if (auto* image = dynamic_cast<const Image*>(&g); image && image->sprite()) {
            Color avg = AverageOf(*image->sprite());
            item.color = {item.color.r * avg.r, item.color.g * avg.g, item.color.b * avg.b,
                          item.color.a * avg.a};
        }
        item.unclipped = Bounds(state.localToScreen, local);
        item.bounds = item.unclipped;
        item.clipped = state.clipped;
        if (state.clipped) item.bounds = Intersect(item.bounds, state.clip);
        if (Empty(item.bounds)) return;
        for (const GameObject* at = item.go; at && at != root; at = at->parent())
            if (at->GetComponent<MeantToOverlap>()) item.marked = true;
        const Rect screen{0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
        item.backdrop = Inside(screen, item.bounds);
        item.rootChild = item.go->parent() == root;
        item.blocks = state.blocksRaycasts && g.raycastTarget();
        items.push_back(item);
    });
    return items;
}

// A dictionary key shown as it stands: "[Form.Method.hash]", or the marker of a missing dictionary.
bool ShowsKey(const std::string& text) {
    static const std::regex key(R"(\[[A-Za-z_][A-Za-z0-9_]*(\.[A-Za-z0-9_]+)+\])");
    return text.find("<NoKey>") != std::string::npos || std::regex_search(text, key);
}

// Numbers the game formats carry at most two decimals; more is a raw float.
bool ShowsRawNumber(const std::string& text, std::string& number) {
    static const std::regex raw(R"(\d+\.\d{3,})");
    std::smatch m;
    if (!std::regex_search(text, m, raw)) return false;
    number = m.str();
    return true;
}

// Marks that close a phrase: no line may start with one.
bool IsClosingMark(const std::string& s, size_t at, std::string& mark) {
    static const char* const kMarks[] = {"。", "，", "、", "；", "：", "！", "？", "）",
                                         "」", "』", "》", "〉", "】", "”",  "’"};
    for (const char* m : kMarks)
        if (s.compare(at, std::char_traits<char>::length(m), m) == 0) {
            mark = m;
            return true;
        }
    return false;
}

void CheckText(const Item& item, std::vector<std::string>& faults) {
    const Text& t = *item.text;
    const std::string plain = t.plainText();
    if (ShowsKey(plain)) faults.push_back(PathOf(item.go) + ": shows a text key \"" + plain + "\"");
    std::string number;
    if (ShowsRawNumber(plain, number))
        faults.push_back(PathOf(item.go) + ": shows the unformatted number " + number);
    const auto& lines = t.layout().lines();
    for (size_t i = 1; i < lines.size(); ++i) {
        if (lines[i].segments.empty()) continue;
        std::string mark;
        if (IsClosingMark(lines[i].segments.front().text, 0, mark))
            faults.push_back(PathOf(item.go) + ": line " + std::to_string(i + 1) + " starts with " + mark);
    }
    if (item.clipped && !Inside(item.unclipped, item.bounds) && !item.go->GetComponentInParent<ScrollRect>())
        faults.push_back(PathOf(item.go) + ": its text \"" + plain + "\" is cut by a mask with no scroll");
}

Color Over(const Color& top, const Color& base) {
    const float a = std::clamp(top.a, 0.0f, 1.0f);
    return {top.r * a + base.r * (1 - a), top.g * a + base.g * (1 - a), top.b * a + base.b * (1 - a), 1};
}

bool Covers(const Rect& b, const Vector2& p) {
    return p.x >= b.x && p.y >= b.y && p.x <= b.x + b.width && p.y <= b.y + b.height;
}

// The colour under the middle of a text: the topmost opaque enough graphic drawn before it, with the
// half-transparent layers drawn between them laid over it (a veil darkens or lightens what it covers).
void CheckContrast(const std::vector<Item>& items, size_t at, std::vector<std::string>& faults) {
    const Item& text = items[at];
    Vector2 mid{text.bounds.x + text.bounds.width / 2, text.bounds.y + text.bounds.height / 2};
    for (size_t i = at; i-- > 0;) {
        const Item& base = items[i];
        if (base.text || base.color.a < 0.6f || !Covers(base.bounds, mid)) continue;
        Color under = base.color;
        under.a = 1;
        for (size_t j = i + 1; j < at; ++j)
            if (!items[j].text && Covers(items[j].bounds, mid)) under = Over(items[j].color, under);
        float outlined = 0;
        for (const Outline* o : text.go->GetComponents<Outline>())
            if (o->enabled() && o->effectColor().a > 0.3f)
                outlined = std::max(outlined, Contrast(Over(o->effectColor(), under), under));
        // Each coloured run of the text is judged on its own: a tag may paint one word dark.
        std::string worstText = text.text->plainText();
        float worst = std::max(outlined, Contrast(Over(text.color, under), under));
        for (const RichTextRun& run : text.text->runs()) {
            if (!run.hasColor || run.text.find_first_not_of(" \n") == std::string::npos) continue;
            Color c = run.color;
            c.a *= text.color.a;
            const float best = std::max(outlined, Contrast(Over(c, under), under));
            if (best < worst) worst = best, worstText = run.text;
        }
        if (worst < kMinContrast) {
            char buf[32];
            std::snprintf(buf, sizeof buf, "%.2f", worst);
            faults.push_back(PathOf(text.go) + ": its text \"" + worstText + "\" barely shows on " +
                             PathOf(base.go) + " (contrast " + buf + ")");
        }
        return;
    }
}

// Whether an object or what is shown below it carries a label or a picture.
bool HasFace(const std::vector<Item>& items, const GameObject* button) {
    for (const Item& item : items) {
        if (!Below(item.go, button)) continue;
        if (item.text) return true;
        if (auto* image = dynamic_cast<const Image*>(item.graphic); image && image->sprite()) return true;
    }
    return false;
}

// Whether a button carries a label of its own, shown or not.
bool HasLabel(const GameObject* button) {
    for (const Text* t : button->GetComponentsInChildren<Text>())
        if (!t->plainText().empty()) return true;
    return false;
}

void CheckFaces(const std::vector<Item>& items, std::vector<std::string>& faults) {
    std::vector<const GameObject*> seen;
    for (const Item& item : items) {
        auto* image = dynamic_cast<const Image*>(item.graphic);
        if (image && !image->sprite() && image->preserveAspect())
            faults.push_back(PathOf(item.go) + ": meant for a picture, shows a plain box");
        const Button* button = item.go->GetComponent<Button>();
        if (!button || !button->IsInteractable() || item.backdrop) continue;  // a tap-away backdrop
        if (std::find(seen.begin(), seen.end(), item.go) != seen.end()) continue;
        seen.push_back(item.go);
        if (HasFace(items, item.go)) continue;
        // Half scrolled out, a button still shows some of its label; one whose label is gone reads as a
        // bare box (a sliver of a pixel or so is only the mask's rounding).
        const bool cut = item.clipped && !Inside(item.unclipped, item.bounds);
        if (!cut)
            faults.push_back(PathOf(item.go) + ": a button with neither label nor picture");
        else if (item.bounds.width > kSlack && item.bounds.height > kSlack && HasLabel(item.go))
            faults.push_back(PathOf(item.go) + ": a button half scrolled out shows none of its label");
    }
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
            if (items[j].marked || Below(items[j].go, items[i].go)) continue;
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

// A form that covers the whole screen hides the forms under it.
bool Hides(const std::vector<Item>& items) {
    for (const Item& item : items)
        if (item.backdrop && !item.marked && item.color.a >= 0.3f) return true;
    return false;
}

struct Form {
    std::vector<Item> items;
    bool overOthers =
        false;  // its root is marked: laid over the other forms on purpose (a guide, a transition)
};

// What a later form lays over the texts and buttons of an earlier one that still shows.
void CheckCovered(const std::vector<Form>& forms, std::vector<std::string>& faults) {
    for (size_t f = 0; f < forms.size(); ++f) {
        for (size_t g = f + 1; g < forms.size(); ++g) {
            if (Hides(forms[g].items)) break;
            if (forms[g].overOthers) continue;
            for (const Item& top : forms[g].items) {
                if (top.marked) continue;  // the toasts, and what a form lays over others on purpose
                for (const Item& low : forms[f].items) {
                    if (low.marked || low.backdrop) continue;
                    const Button* button = low.go->GetComponent<Button>();
                    if (!low.text && !(button && button->IsInteractable())) continue;
                    Rect both = Intersect(low.bounds, top.bounds);
                    if (both.width <= kSlack || both.height <= kSlack) continue;
                    faults.push_back(PathOf(top.go) + " of another form covers " +
                                     Size(both.width, both.height) + " px of " +
                                     (low.text ? "the text of " : "the button ") + PathOf(low.go));
                }
            }
        }
    }
}

}  // namespace

std::vector<std::string> Readability::Faults() {
    Canvas::UpdateLayouts();
    std::vector<std::string> faults;
    std::vector<Form> forms;
    for (Canvas* form : Canvas::SortedCanvases()) {
        if (!form->gameObject() || !form->gameObject()->activeInHierarchy()) continue;
        std::vector<Item> items = Collect(*form, faults);
        for (size_t i = 0; i < items.size(); ++i)
            if (items[i].text) {
                CheckFit(items[i], faults);
                CheckText(items[i], faults);
                if (!items[i].marked) CheckContrast(items, i, faults);
            }
        CheckOverlaps(items, faults);
        CheckPanel(*form, items, faults);
        CheckFaces(items, faults);
        forms.push_back({std::move(items), form->gameObject()->GetComponent<MeantToOverlap>() != nullptr});
    }
    CheckCovered(forms, faults);
    return faults;
}

}  // namespace engine
