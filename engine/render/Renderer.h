#pragma once
// The frame loop's drawing step: once per frame, in the Render phase, it asks
// the providers (world renderers first, then UI canvases) for the frame's
// DrawList and hands it to the installed backend. No backend, no drawing.
#include <functional>
#include <memory>
#include <string>

namespace engine {

class DrawList;
class RenderBackend;

class Renderer {
public:
    using Provider = std::function<void(DrawList&)>;
    // Draw-list layers by order: lower orders draw first (underneath).
    static constexpr int kWorldOrder = 0;
    static constexpr int kUiOrder = 100;

    // Takes the backend and hooks the Input and Render phases; null removes the backend and the hooks.
    static void SetBackend(std::unique_ptr<RenderBackend> backend);
    static RenderBackend* backend();

    static int AddProvider(int order, Provider provider);
    static void RemoveProvider(int id);
    // Every provider, in order, into `list` (cleared first).
    static void BuildDrawList(DrawList& list);

    // What the Render phase runs: build the list when the backend wants it and draw it.
    static void RenderFrame();
    // Draws the present state now, outside the frame loop, and writes it to `path`; false on failure.
    static bool Screenshot(const std::string& path);
};

}  // namespace engine
