#pragma once
// Where a frame's DrawList goes. The headless backend keeps nothing unless a
// screenshot is due; the window backend shows every frame. Both write the
// requested screenshot as a PNG of the full logical screen when the frame ends.
#include <optional>
#include <string>

namespace engine {

class DrawList;

class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    virtual const char* name() const = 0;

    // Whether the frame about to be drawn needs its DrawList (building one costs a walk of every canvas).
    virtual bool WantsFrame() const = 0;
    virtual void BeginFrame() = 0;
    virtual void Draw(const DrawList& list) = 0;
    virtual void EndFrame() = 0;
    // The next frame drawn is written to `path` at its EndFrame.
    virtual void Screenshot(const std::string& path) = 0;
    // Outcome of the last screenshot written, taken once; empty while none was written since.
    virtual std::optional<bool> TakeScreenshotResult() = 0;
    // Window events into the input queue; called at the start of each frame.
    virtual void PumpEvents() {}
};

}  // namespace engine
