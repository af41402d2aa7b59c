#pragma once
// The root of a UI tree. A root canvas sizes its RectTransform to the screen
// (divided by the scale factor) and maps it to screen pixels, directly or
// through a camera. Nested canvases draw inline unless they override sorting,
// in which case they sort among the root canvases by sortingOrder.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Affine2D.h"

namespace engine {

class Camera;
class CanvasScaler;
class DrawList;
class RectTransform;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera };

class Canvas : public Component {
public:
    RenderMode renderMode() const { return renderMode_; }
    void SetRenderMode(RenderMode m) { renderMode_ = m; }
    // Without a camera a screen-space-camera canvas behaves as an overlay.
    Camera* worldCamera() const;
    void SetWorldCamera(Camera* c);
    float planeDistance() const { return planeDistance_; }
    void SetPlaneDistance(float d) { planeDistance_ = d; }

    bool overrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool on) { overrideSorting_ = on; }
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    // Scale of reference units to screen pixels: from a CanvasScaler when present, otherwise set here.
    float scaleFactor() const;
    void SetScaleFactor(float s) { scaleFactor_ = s > 0 ? s : scaleFactor_; }
    // Sprite pixels per UI unit at scale 1 (sprites' pixelsPerUnit is divided by this).
    float referencePixelsPerUnit() const { return referencePixelsPerUnit_; }
    void SetReferencePixelsPerUnit(float v) { referencePixelsPerUnit_ = v > 0 ? v : referencePixelsPerUnit_; }

    bool isRootCanvas() const;
    Canvas* rootCanvas() const;
    RectTransform* rectTransform() const;

    // World space to screen pixels (y up from the bottom-left), through the root canvas's camera if any.
    Affine2D WorldToScreen() const;
    // The camera of the root canvas when it renders through one, else null (overlay).
    Camera* EffectiveCamera() const;

    // Enabled root canvases and override-sorting nested canvases, bottom first:
    // by sortingOrder, then hierarchy order.
    static std::vector<Canvas*> SortedCanvases();
    // Every enabled canvas, in no particular order.
    static const std::vector<Canvas*>& AllCanvases();
    // Appends every visible graphic of every sorted canvas, bottom first.
    static void BuildDrawList(DrawList& out);
    // Brings every active rect of every canvas up to date (the Layout phase does this each frame).
    static void UpdateLayouts();
    // Adds the per-frame UI systems to the frame loop once.
    static void InstallSystems();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class CanvasScaler;
    friend class RectTransform;
    // Sizes and places a root canvas's rect for the current screen, scale and camera.
    void SyncRootRect();

    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> worldCamera_;
    float planeDistance_ = 100;
    bool overrideSorting_ = false;
    int sortingOrder_ = 0;
    float scaleFactor_ = 1;
    float referencePixelsPerUnit_ = 100;
    CanvasScaler* scaler_ = nullptr;

    struct SyncKey {
        int w = -1, h = -1;
        float scale = 0, camX = 0, camY = 0, camZ = 0, ortho = 0, plane = 0;
        RenderMode mode = RenderMode::ScreenSpaceOverlay;
        bool cam = false;
        bool operator==(const SyncKey&) const = default;
    };
    SyncKey synced_;
};

}  // namespace engine
