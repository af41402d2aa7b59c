#pragma once
// What one frame draws, in screen pixels with y down from the top-left corner.
// Widgets and world renderers append commands in drawing order; a backend draws
// them (or, headless, nothing) and can write the result as a PNG.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Sprite;
class Material;

struct DrawClip {
    bool enabled = false;
    Rect rect;  // screen pixels
};

struct DrawQuad {
    // Corners in screen pixels: bottom-left, top-left, top-right, bottom-right of the widget.
    Vector2 corners[4];
    std::shared_ptr<Sprite> sprite;  // null: a flat colour
    // Part of the sprite shown, normalized within the sprite (fill amounts and nine-slices cut this).
    Rect uv{0, 0, 1, 1};
    Color color = Color::White();
    std::shared_ptr<Material> material;
    DrawClip clip;
};

struct DrawTextRun {
    std::string text;   // UTF-8, no markup
    Vector2 position;   // top-left of the run's line box, screen pixels
    int fontSize = 32;  // screen pixels
    Color color = Color::White();
    bool bold = false;
    DrawClip clip;
};

struct DrawLine {
    std::vector<Vector2> points;  // screen pixels
    float width = 1;
    Color startColor = Color::White(), endColor = Color::White();
};

struct DrawCommand {
    enum class Kind { Quad, Text, Line } kind = Kind::Quad;
    DrawQuad quad;
    DrawTextRun text;
    DrawLine line;
};

class DrawList {
public:
    void AddQuad(DrawQuad q) { commands_.push_back({DrawCommand::Kind::Quad, std::move(q), {}, {}}); }
    void AddText(DrawTextRun t) { commands_.push_back({DrawCommand::Kind::Text, {}, std::move(t), {}}); }
    void AddLine(DrawLine l) { commands_.push_back({DrawCommand::Kind::Line, {}, {}, std::move(l)}); }
    const std::vector<DrawCommand>& commands() const { return commands_; }
    void Clear() { commands_.clear(); }

private:
    std::vector<DrawCommand> commands_;
};

}  // namespace engine
