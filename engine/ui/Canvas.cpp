/*
 * Keeps the registry of enabled canvases, fits each root canvas to the screen, and produces the
 * draw list. SyncRootRect sizes and places a root's rect from the screen, scale factor and camera,
 * and does nothing while those are unchanged. For drawing, SortedCanvases picks and orders the
 * canvases, and CanvasWalker visits their graphics, which fill the DrawList. Scale factor and
 * camera are taken from the outermost enabled canvas, so nested ones follow their root.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/graphics/DrawList.h"
#include "engine/input/Input.h"
#include "engine/ui/Camera.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/CanvasWalker.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine {
namespace {

std::vector<Canvas*>& Registry() {
    static std::vector<Canvas*> all;
    return all;
}

// Scene position then sibling indices from the root: orders canvases as the hierarchy lists them.
std::vector<int> HierarchyKey(const GameObject* go) {
    std::vector<int> key;
    // Collected from the object up to its root and reversed below, so keys compare from the top
    // down. The third child of the first root in scene 0 gets {0, 0, 2}; its parent's {0, 0} is a
    // prefix and so sorts before it.
    for (const GameObject* g = go; g; g = g->parent()) key.push_back(g->GetSiblingIndex());
    int sceneIndex = 0;
    auto scenes = SceneManager::LoadedScenes();
    // Added last, so persistent objects sort after those of the loaded scenes when the sorting
    // order ties.
    scenes.push_back(SceneManager::DontDestroyOnLoadScene());
    for (size_t i = 0; i < scenes.size(); ++i)
        if (scenes[i] == go->scene()) sceneIndex = static_cast<int>(i);
    key.push_back(sceneIndex);
    std::reverse(key.begin(), key.end());
    return key;
}

// Screen space has y going up and drawing space has it going down, so the clip's top edge becomes
// its y: on a screen 1080 high, a clip with y 100 and height 200 starts at 1080 - 300 = 780.
DrawClip ToDrawClip(const CanvasWalkState& s) {
    DrawClip c;
    c.enabled = s.clipped;
    if (s.clipped)
        c.rect = {s.clip.x, Screen::height() - (s.clip.y + s.clip.height), s.clip.width, s.clip.height};
    return c;
}

}  // namespace

void Canvas::Awake() {
    InstallSystems();
    // This link is how CanvasOn finds the canvas when descendants look for their root.
    if (auto* rt = RectTransform::Ensure(gameObject())) rt->canvas_ = this;
}

void Canvas::OnEnable() {
    Registry().push_back(this);
    if (auto* s = gameObject()->GetComponent<CanvasScaler>(); s && s->isActiveAndEnabled()) scaler_ = s;
    // Forgets the last synced state, so the next SyncRootRect applies the rect again even if the
    // screen did not change meanwhile.
    synced_ = {};
    if (auto* rt = rectTransform()) rt->Relayout();
}

void Canvas::OnDisable() {
    std::erase(Registry(), this);
}

void Canvas::OnDestroy() {
    std::erase(Registry(), this);
    // Cleared only if it still points here, so a canvas that has since taken over the rect keeps
    // its link.
    if (auto* rt = rectTransform(); rt && rt->canvas_ == this) rt->canvas_ = nullptr;
}

RectTransform* Canvas::rectTransform() const {
    return RectTransform::Of(gameObject());
}

// An active scaler on the root takes precedence over the root's own factor; a nested canvas's own
// scaler and factor are not consulted.
float Canvas::scaleFactor() const {
    const Canvas* root = isRootCanvas() ? this : rootCanvas();
    if (root->scaler_ && root->scaler_->isActiveAndEnabled()) return root->scaler_->CurrentScaleFactor();
    return root->scaleFactor_;
}

namespace {
// The enabled canvas on an object (canvases register on their RectTransform).
Canvas* CanvasOn(const GameObject* g) {
    auto* rt = RectTransform::Of(g);
    Canvas* c = rt ? rt->CanvasComponent() : nullptr;
    return c && !c->IsDestroyed() && c->isActiveAndEnabled() ? c : nullptr;
}
}  // namespace

// Disabled canvases among the ancestors do not count, so a nested canvas becomes a root while
// those above it are off.
bool Canvas::isRootCanvas() const {
    GameObject* go = gameObject();
    for (GameObject* g = go ? go->parent() : nullptr; g; g = g->parent())
        if (CanvasOn(g)) return false;
    return true;
}

// The walk goes on to the top and keeps the last canvas found, which is the outermost enabled one,
// or this canvas if there is none above.
Canvas* Canvas::rootCanvas() const {
    const Canvas* root = this;
    GameObject* go = gameObject();
    for (GameObject* g = go ? go->parent() : nullptr; g; g = g->parent())
        if (Canvas* c = CanvasOn(g)) root = c;
    return const_cast<Canvas*>(root);
}

Camera* Canvas::EffectiveCamera() const {
    const Canvas* root = rootCanvas();
    if (root->renderMode_ != RenderMode::ScreenSpaceCamera) return nullptr;
    return root->worldCamera_.Get();
}

// Without a camera, world units are screen pixels already, so the identity map is enough.
Affine2D Canvas::WorldToScreen() const {
    Camera* cam = EffectiveCamera();
    return cam ? cam->WorldToScreenMatrix() : Affine2D::Identity();
}

void Canvas::SyncRootRect() {
    if (!isActiveAndEnabled() || !isRootCanvas()) return;
    RectTransform* rt = rectTransform();
    if (!rt) return;
    // Gathers all the inputs of the placement below. Any new input must be added to this key as
    // well, or a change in it would go unnoticed.
    SyncKey k;
    k.w = Screen::width();
    k.h = Screen::height();
    k.scale = scaler_ && scaler_->isActiveAndEnabled() ? scaler_->CurrentScaleFactor() : scaleFactor_;
    k.mode = renderMode_;
    Camera* cam = renderMode_ == RenderMode::ScreenSpaceCamera ? worldCamera_.Get() : nullptr;
    k.cam = cam != nullptr;
    if (cam) {
        Vector3 p = cam->position();
        k.camX = p.x;
        k.camY = p.y;
        k.camZ = p.z;
        k.ortho = cam->orthographicSize();
        k.plane = planeDistance_;
    }
    if (k == synced_) return;
    synced_ = k;
    float s = k.scale;
    Vector3 worldPos{k.w * 0.5f, k.h * 0.5f, 0};
    float worldScale = s;
    if (cam) {
        // The canvas is centred on the camera, planeDistance_ in front of it.
        worldPos = {k.camX, k.camY, k.camZ + planeDistance_};
        // The visible height is 2 * ortho world units over k.h pixels: with size 5, height 1080
        // and scale 1, one canvas unit is 10 / 1080 of a world unit, so the canvas just fills the
        // view.
        worldScale = s * 2 * k.ortho / static_cast<float>(k.h);
    }
    rt->anchorMin_ = {0, 0};
    rt->anchorMax_ = {0, 0};
    rt->pivot_ = {0.5f, 0.5f};
    // The size is in canvas units: a 1920 x 1080 screen at scale 2 gives 960 x 540, which the
    // scale brings back to full size.
    rt->sizeDelta_ = {k.w / s, k.h / s};
    Transform* parent = rt->parent();
    Vector3 ps = parent ? parent->lossyScale() : Vector3::One();
    // Dividing by the parent's scale cancels it, so the canvas ends up at worldScale whatever it
    // sits under. A zero parent scale cannot be cancelled, and the value is then used as it is.
    auto div = [](float a, float b) { return b == 0 ? a : a / b; };
    rt->SetLocalScale({div(worldScale, ps.x), div(worldScale, ps.y), 1});
    rt->SetEulerZ(0);
    rt->SetPosition(worldPos);
    rt->Relayout();
}

const std::vector<Canvas*>& Canvas::AllCanvases() {
    return Registry();
}

std::vector<Canvas*> Canvas::SortedCanvases() {
    struct Item {
        Canvas* canvas;
        std::vector<int> key;
    };
    std::vector<Item> items;
    for (Canvas* c : Registry()) {
        if (c->IsDestroyed() || !c->isActiveAndEnabled()) continue;
        // A nested canvas gets an entry of its own only when it overrides sorting.
        if (!c->overrideSorting_ && !c->isRootCanvas()) continue;
        items.push_back({c, HierarchyKey(c->gameObject())});
    }
    // Lower sorting orders come first and so are drawn first, beneath later ones; the hierarchy
    // decides between equals.
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        if (a.canvas->sortingOrder_ != b.canvas->sortingOrder_)
            return a.canvas->sortingOrder_ < b.canvas->sortingOrder_;
        return a.key < b.key;
    });
    std::vector<Canvas*> out;
    out.reserve(items.size());
    for (auto& i : items) out.push_back(i.canvas);
    return out;
}

void Canvas::BuildDrawList(DrawList& out) {
    const float h = static_cast<float>(Screen::height());
    // Maps y to h - y. As the left factor below it is applied last, after the graphic's local
    // space has been taken to the screen.
    const Affine2D flip{1, 0, 0, -1, 0, h};
    for (Canvas* c : SortedCanvases()) {
        float ppu = c->rootCanvas()->referencePixelsPerUnit_;
        CanvasWalker::Walk(*c, [&](Graphic& g, const CanvasWalkState& s) {
            GraphicDrawContext ctx;
            ctx.localToDraw = flip * s.localToScreen;
            ctx.alpha = s.alpha;
            ctx.clip = ToDrawClip(s);
            ctx.referencePixelsPerUnit = ppu;
            ctx.rect = s.rect;
            g.Populate(out, ctx);
        });
    }
}

void Canvas::UpdateLayouts() {
    // A copy, because layout work may enable or disable canvases and so change the registry during
    // the loop.
    auto canvases = Registry();
    for (Canvas* c : canvases)
        if (!c->IsDestroyed() && c->isActiveAndEnabled() && c->isRootCanvas()) CanvasWalker::UpdateLayout(*c);
}

void Canvas::InstallSystems() {
    // Each canvas calls this from Awake, but the systems must be added only once per process, or
    // layout would run several times a frame.
    static bool installed = false;
    if (installed) return;
    installed = true;
    Input::InstallSystem();
    FrameLoop::AddSystem(FramePhase::Layout, "UI layout", [] { Canvas::UpdateLayouts(); });
}

Camera* Canvas::worldCamera() const {
    return worldCamera_.Get();
}
void Canvas::SetWorldCamera(Camera* c) {
    worldCamera_ = c;
}

}  // namespace engine
