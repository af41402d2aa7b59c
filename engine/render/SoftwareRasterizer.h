#pragma once
// Draws a frame's DrawList into an RGBA texture on the CPU, so the headless
// and the window backends produce the same pixels: quads (flat or sprite,
// tinted, alpha blended, rotated or not), text runs through a TrueType font,
// and lines, each clipped to its clip rect and to the target.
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

    // Fills the target with `background`, then draws the commands in order.
    void Rasterize(const DrawList& list, Texture2D& target, Color background) const;
    void Fill(Texture2D& target, Color color) const;
    void DrawQuad(const engine::DrawQuad& quad, Texture2D& target) const;
    void DrawText(const DrawTextRun& run, Texture2D& target) const;
    void DrawLine(const engine::DrawLine& line, Texture2D& target) const;

private:
    std::shared_ptr<TtfFont> font_;
};

}  // namespace engine
