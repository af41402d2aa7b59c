#pragma once
// Runs the layout of rect trees: for one root, every element's horizontal
// sizes (children first), every controller's horizontal placement (parents
// first), then the same for vertical. Each frame's Layout phase rebuilds the
// trees whose controllers saw a change: a child added, removed, shown or
// hidden, a rect resized, or a text, image or layout element changed. The
// change is found by comparing a cheap fingerprint of each controller's inputs.
#include <cstdint>

namespace engine {

class Component;
class GameObject;
class RectTransform;

class LayoutRebuilder {
public:
    // Lays out the tree under `rect` now.
    static void ForceRebuildLayoutImmediate(RectTransform* rect);
    // Lays out the tree `rect` belongs to at the next Layout phase.
    static void MarkLayoutForRebuild(RectTransform* rect);

    // Layout groups and content size fitters register while enabled.
    static void Register(Component* controller);
    static void Unregister(Component* controller);
    // The Layout phase step: rebuilds every tree with a change.
    static void Update();
    // Adds the Layout phase step to the frame loop once.
    static void InstallSystem();
    // Number of tree rebuilds so far (tests and benchmarks).
    static uint64_t rebuildCount();

private:
    static void Rebuild(GameObject* root);
};

}  // namespace engine
