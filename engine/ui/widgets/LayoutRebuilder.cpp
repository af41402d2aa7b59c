/*
 * Keeps a hash of the layout inputs of each registered component and lays out again the trees
 * where a hash no longer matches. Update gathers marked objects, new entries and entries with a
 * changed hash, climbs from each to a root with RootOf, and rebuilds the roots outermost first. It
 * stores the new hashes only afterwards, so the rects a rebuild moved itself do not count as new
 * input. Entries, marks and the rebuild counter are shared through one static State.
 */
#include "engine/ui/widgets/LayoutRebuilder.h"

#include <algorithm>
#include <bit>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/ContentSizeFitter.h"
#include "engine/ui/widgets/LayoutElement.h"
#include "engine/ui/widgets/LayoutGroup.h"
#include "engine/ui/widgets/LayoutInterfaces.h"

namespace engine {
namespace {

// The raw pointer serves as identity; it may be dereferenced only after life shows that the
// component still exists.
struct Entry {
    Component* component;
    std::weak_ptr<Component> life;
    uint64_t signature = 0;
    bool fresh = true;  // never laid out since it registered
};

struct State {
    std::vector<Entry> entries;
    std::vector<Ref<GameObject>> marked;
    uint64_t rebuilds = 0;
};

// Built on first use, so a caller that runs during static initialization still finds a constructed
// State.
State& S() {
    static State s;
    return s;
}

// Order counts, so swapping two siblings changes the result. A zero still alters the hash: Mix(0,
// 0) gives the constant, not 0.
uint64_t Mix(uint64_t h, uint64_t v) {
    return h ^ (v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2));
}
// Compares floats by bit pattern: 0 and -0 differ here, which costs at most a needless rebuild.
uint64_t Bits(float f) {
    return std::bit_cast<uint32_t>(f);
}

// The expiry test must come first, because the other two dereference the raw pointer.
bool Live(const Entry& e) {
    return !e.life.expired() && !e.component->IsDestroyed() && e.component->isActiveAndEnabled();
}

bool HasGroup(const GameObject* go) {
    const Component* transform = go->transform();
    for (auto& c : go->AllComponents())
        if (c.get() != transform && !c->IsDestroyed() && dynamic_cast<const LayoutGroup*>(c.get()) &&
            c->isActiveAndEnabled())
            return true;
    return false;
}

// Declared ahead because ContentKey and ChildrenKey call each other.
uint64_t ContentKey(const GameObject* go, int depth);

uint64_t ChildrenKey(const GameObject* go, int depth) {
    uint64_t h = static_cast<uint64_t>(go->childCount());
    for (int i = 0, n = go->childCount(); i < n; ++i) {
        GameObject* child = go->GetChild(i);
        if (!child || child->IsDestroyed()) continue;
        h = Mix(h, reinterpret_cast<uintptr_t>(child));
        h = Mix(h, child->activeSelf());
        // A hidden child adds only its address and its inactive state, so edits inside it cause no
        // rebuild until it is shown.
        if (!child->activeSelf()) continue;
        if (auto* rt = RectTransform::Of(child)) h = Mix(h, rt->rectVersion());
        h = Mix(h, ContentKey(child, depth + 1));
    }
    return h;
}

// What the sizes of an object's content depend on, short of measuring it.
uint64_t ContentKey(const GameObject* go, int depth) {
    uint64_t h = 0;
    bool group = false;
    const Component* transform = go->transform();
    for (auto& c : go->AllComponents()) {
        Component* raw = c.get();
        if (raw == transform || raw->IsDestroyed()) continue;
        // Whatever can alter a graphic's preferred size has to be mixed in here; a property left
        // out changes without triggering a rebuild.
        if (auto* g = dynamic_cast<Graphic*>(raw)) {
            h = Mix(h, g->isActiveAndEnabled());
            if (auto* t = dynamic_cast<Text*>(g)) {
                h = Mix(h, std::hash<std::string>{}(t->text()));
                h = Mix(h, static_cast<uint64_t>(t->fontSize()));
                h = Mix(h, t->bold());
                h = Mix(h, Bits(t->lineSpacing()));
                h = Mix(h, static_cast<uint64_t>(t->horizontalOverflow()));
                h = Mix(h, t->supportRichText());
            } else if (auto* img = dynamic_cast<Image*>(g)) {
                h = Mix(h, reinterpret_cast<uintptr_t>(img->sprite().get()));
                h = Mix(h, static_cast<uint64_t>(img->type()));
                h = Mix(h, img->preserveAspect());
            }
        } else if (auto* e = dynamic_cast<LayoutElement*>(raw)) {
            h = Mix(h, e->isActiveAndEnabled());
            h = Mix(h, e->ignoreLayout());
            for (float f : {e->minWidth(), e->minHeight(), e->preferredWidth(), e->preferredHeight(),
                            e->flexibleWidth(), e->flexibleHeight()})
                h = Mix(h, Bits(f));
            h = Mix(h, static_cast<uint64_t>(e->layoutPriority()));
        } else if (dynamic_cast<ILayoutController*>(raw)) {
            bool on = raw->isActiveAndEnabled();
            h = Mix(h, on);
            // Only an enabled group makes the children part of the key. Other controllers add just
            // their enabled state.
            group = group || (on && dynamic_cast<LayoutGroup*>(raw));
        }
    }
    // The walk ends at an object without an enabled group, since no group there derives sizes from
    // the children. The depth limit bounds the recursion: an object 64 levels down still adds its
    // own components, but not its children.
    if (group && depth < 64) h = Mix(h, ChildrenKey(go, depth));
    return h;
}

// Adds the object's own rect version to the content key, so a resize from outside also counts as a
// change.
uint64_t Signature(const Component* c) {
    const GameObject* go = c->gameObject();
    uint64_t h = 1;
    if (auto* rt = RectTransform::Of(go)) h = Mix(h, rt->rectVersion());
    return Mix(h, ContentKey(go, 0));
}

// The top of the chain of layout groups the object sits in.
GameObject* RootOf(GameObject* go) {
    // Climbs only while the direct parent has an enabled group. In A > B > C with groups on A and
    // B, the root of C is A; without the group on B, C is its own root even though A has one.
    GameObject* root = go;
    while (root->parent() && HasGroup(root->parent())) root = root->parent();
    return root;
}

int Depth(const GameObject* go) {
    int d = 0;
    for (const GameObject* g = go->parent(); g; g = g->parent()) ++d;
    return d;
}

using Step = std::function<void(Component&)>;

void Calculate(GameObject& go, const Step& step) {
    bool any = false;
    for (auto& c : go.AllComponents())
        if (!c->IsDestroyed() && c->isActiveAndEnabled() && dynamic_cast<ILayoutElement*>(c.get()))
            any = true;
    // An object with neither an enabled element nor a group ends the walk for its whole branch.
    if (!any && !HasGroup(&go)) return;
    // Children first: a parent's sizes are made of its children's.
    for (int i = 0, n = go.childCount(); i < n; ++i)
        if (GameObject* child = go.GetChild(i); child && !child->IsDestroyed() && child->activeInHierarchy())
            Calculate(*child, step);
    auto comps = go.AllComponents();
    for (auto& c : comps)
        if (!c->IsDestroyed() && c->isActiveAndEnabled() && dynamic_cast<ILayoutElement*>(c.get())) step(*c);
}

void Control(GameObject& go, const Step& step) {
    std::vector<Component*> self, others;
    for (auto& c : go.AllComponents()) {
        if (c->IsDestroyed() || !c->isActiveAndEnabled()) continue;
        // Self controllers are also ILayoutControllers, so this test has to come first or they
        // would land among the others.
        if (dynamic_cast<ILayoutSelfController*>(c.get()))
            self.push_back(c.get());
        else if (dynamic_cast<ILayoutController*>(c.get()))
            others.push_back(c.get());
    }
    // An object without a controller ends the walk. A group further down is reached through its
    // own entry, because RootOf stops at the same gap.
    if (self.empty() && others.empty()) return;
    // Parents first: children are placed inside the rect their parent was given.
    for (Component* c : self) step(*c);
    for (Component* c : others) step(*c);
    for (int i = 0, n = go.childCount(); i < n; ++i)
        if (GameObject* child = go.GetChild(i); child && !child->IsDestroyed() && child->activeInHierarchy())
            Control(*child, step);
}

bool Under(const GameObject* go, const GameObject* root) {
    return go == root || go->IsChildOf(root);
}

// Entries outside the rebuilt roots keep their old hash on purpose: if a rebuild changed their
// inputs, the mismatch brings them into the next pass.
void RefreshSignatures(const std::vector<GameObject*>& roots) {
    for (auto& e : S().entries) {
        if (!Live(e)) continue;
        for (GameObject* r : roots)
            if (Under(e.component->gameObject(), r)) {
                e.signature = Signature(e.component);
                e.fresh = false;
                break;
            }
    }
}

}  // namespace

// The four walks depend on their order: heights are calculated only after widths have been set.
// The reference casts cannot throw, because Calculate passes on only layout elements and Control
// only controllers.
void LayoutRebuilder::Rebuild(GameObject* root) {
    if (!root || root->IsDestroyed() || !root->activeInHierarchy()) return;
    ++S().rebuilds;
    Calculate(*root, [](Component& c) { dynamic_cast<ILayoutElement&>(c).CalculateLayoutInputHorizontal(); });
    Control(*root, [](Component& c) { dynamic_cast<ILayoutController&>(c).SetLayoutHorizontal(); });
    Calculate(*root, [](Component& c) { dynamic_cast<ILayoutElement&>(c).CalculateLayoutInputVertical(); });
    Control(*root, [](Component& c) { dynamic_cast<ILayoutController&>(c).SetLayoutVertical(); });
}

// Starts at the given rect, not at RootOf. Groups above it keep their old hash, so the next Update
// notices if their inputs changed.
void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* rect) {
    if (!rect || !rect->gameObject()) return;
    GameObject* root = rect->gameObject();
    Rebuild(root);
    RefreshSignatures({root});
}

// Marking an object repeatedly is harmless, since Update merges equal roots.
void LayoutRebuilder::MarkLayoutForRebuild(RectTransform* rect) {
    if (!rect || !rect->gameObject()) return;
    InstallSystem();
    S().marked.emplace_back(rect->gameObject());
}

void LayoutRebuilder::Register(Component* controller) {
    if (!controller) return;
    InstallSystem();
    auto& entries = S().entries;
    for (auto& e : entries)
        if (e.component == controller && !e.life.expired()) return;
    // A new component can occupy the address of a dead one; the stale entry goes before the new
    // one is added.
    std::erase_if(entries, [&](const Entry& e) { return e.component == controller; });
    entries.push_back({controller, controller->SharedFromThisBase(), 0, true});
}

// Compares addresses only and never touches the component.
void LayoutRebuilder::Unregister(Component* controller) {
    std::erase_if(S().entries, [&](const Entry& e) { return e.component == controller; });
}

void LayoutRebuilder::Update() {
    State& s = S();
    std::erase_if(s.entries, [](const Entry& e) { return e.life.expired(); });
    // A rebuild can change the inputs of a neighbouring tree; a few passes settle it within the frame.
    for (int pass = 0; pass < 4; ++pass) {
        std::vector<GameObject*> roots;
        auto add = [&](GameObject* go) {
            if (!go || go->IsDestroyed() || !go->activeInHierarchy()) return;
            GameObject* r = RootOf(go);
            if (std::find(roots.begin(), roots.end(), r) == roots.end()) roots.push_back(r);
        };
        if (pass == 0) {
            // Takes the marks out before any rebuild, so one made during a rebuild waits for the
            // next Update. The clear gives the moved-from vector a known empty state.
            auto marked = std::move(s.marked);
            s.marked.clear();
            for (auto& m : marked) add(m.Get());
        }
        for (auto& e : s.entries) {
            if (!Live(e)) continue;
            // A fresh entry is added without hashing it, as it has no earlier signature to compare
            // with.
            if (e.fresh || Signature(e.component) != e.signature) add(e.component->gameObject());
        }
        // The usual way out: nothing changed since the last pass. Differences left after the
        // fourth pass still mismatch and are picked up next frame.
        if (roots.empty()) return;
        // An outer tree can resize the rect of a root below it, so the inner one is laid out after
        // its rect is settled.
        std::sort(roots.begin(), roots.end(),
                  [](GameObject* a, GameObject* b) { return Depth(a) < Depth(b); });
        for (GameObject* r : roots) Rebuild(r);
        RefreshSignatures(roots);
    }
}

void LayoutRebuilder::InstallSystem() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    FrameLoop::AddSystem(FramePhase::Layout, "UI layout groups", [] { LayoutRebuilder::Update(); });
}

// Counts roots, not frames: two roots in one pass add 2, and forced rebuilds count too.
uint64_t LayoutRebuilder::rebuildCount() {
    return S().rebuilds;
}

}  // namespace engine
