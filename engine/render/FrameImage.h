#pragma once
// The CPU picture of one frame, shared by the backends: it rasterizes a
// DrawList over the background, at the logical screen size for screenshots or
// scaled to a window's own pixel size, and writes screenshots.
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/graphics/Texture2D.h"
#include "engine/render/SoftwareRasterizer.h"

namespace engine {

class DrawList;

class FrameImage {
public:
    // The dark background of an empty screen.
    static constexpr Color kBackground{0.07f, 0.07f, 0.09f, 1.0f};

    explicit FrameImage(std::shared_ptr<TtfFont> font);
    // Resizes to the current engine::Screen size and draws the list.
    void Render(const DrawList& list);
    // Draws the list into a frame of width x height pixels, the logical screen scaled by `scale`.
    void RenderAt(const DrawList& list, int width, int height, float scale);
    // Logs the outcome: "Screenshot: <path>" or the reason it failed.
    bool Save(const std::string& path) const;
    const Texture2D& texture() const { return texture_; }

private:
    SoftwareRasterizer rasterizer_;
    Texture2D texture_;
};

}  // namespace engine
