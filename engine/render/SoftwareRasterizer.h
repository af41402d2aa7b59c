#pragma once
// Draws a frame's DrawList into an RGBA texture on the CPU, so the headless
// and the window backends produce the same pixels: quads (flat or sprite,
// tinted, alpha blended, rotated or not), text runs through a TrueType font,
// and lines, each clipped to its clip rect and to the target.
//
// Each command is drawn one row span at a time in three steps: its source
// pixels are sampled (texels, tint, coverage) into a span, the command's
// material alters the span (see PixelEffect in the source), and the span is
// blended onto the target, all in 8-bit integer arithmetic. A large target is
// cut into bands of rows drawn on worker threads; a band owns its rows and
// draws every command in order, so the picture does not depend on the threads.
#include <memory>

#include "engine/core/Math.h"

namespace engine {

class DrawList;
class Texture2D;
class TtfFont;
struct DrawLine;
struct DrawQuad;
struct DrawTextRun;

class SoftwareRasterizer {
public:
    // Without a font, text runs are skipped.
    explicit SoftwareRasterizer(std::shared_ptr<TtfFont> font = nullptr) : font_(std::move(font)) {}

    void SetFont(std::shared_ptr<TtfFont> font) { font_ = std::move(font); }
    const std::shared_ptr<TtfFont>& font() const { return font_; }

    // Fills the target with `background`, then draws the commands in order. `scale` maps the list's
    // pixels to the target's: a window draws the logical screen at its own pixel size.
    void Rasterize(const DrawList& list, Texture2D& target, Color background, float scale = 1) const;
    void Fill(Texture2D& target, Color color) const;
    void DrawQuad(const engine::DrawQuad& quad, Texture2D& target) const;
    void DrawText(const DrawTextRun& run, Texture2D& target) const;
    void DrawLine(const engine::DrawLine& line, Texture2D& target) const;

private:
    std::shared_ptr<TtfFont> font_;
};

}  // namespace engine
