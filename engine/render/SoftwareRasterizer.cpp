#include "engine/render/SoftwareRasterizer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/graphics/DrawList.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture2D.h"
#include "engine/render/TextMask.h"
#include "engine/render/TtfFont.h"

namespace engine {
namespace {

// Half-open pixel range [x0, x1) x [y0, y1) of pixels whose centres are drawn.
struct PixelBox {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool Empty() const { return x0 >= x1 || y0 >= y1; }
};

int FirstCenterAtOrAfter(float edge) {
    // Pixel i has its centre at i + 0.5; clamped so huge coordinates stay in int range.
    double v = std::ceil(static_cast<double>(edge) - 0.5);
    return static_cast<int>(std::clamp(v, -1e8, 1e8));
}

PixelBox Intersect(PixelBox a, PixelBox b) {
    return {std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
}

PixelBox SpanOf(float minX, float minY, float maxX, float maxY) {
    return {FirstCenterAtOrAfter(minX), FirstCenterAtOrAfter(minY), FirstCenterAtOrAfter(maxX),
            FirstCenterAtOrAfter(maxY)};
}

PixelBox TargetBox(const Texture2D& t, const DrawClip& clip) {
    PixelBox box{0, 0, t.width(), t.height()};
    if (clip.enabled)
        box = Intersect(box, SpanOf(clip.rect.x, clip.rect.y, clip.rect.x + clip.rect.width,
                                    clip.rect.y + clip.rect.height));
    return box;
}

uint8_t ToByte(float v) {
    return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

// Source-over blend of a straight-alpha colour onto a straight-alpha pixel.
void Blend(uint8_t* p, float r, float g, float b, float a) {
    if (!(a > 0)) return;
    if (a >= 1) {
        p[0] = ToByte(r);
        p[1] = ToByte(g);
        p[2] = ToByte(b);
        p[3] = 255;
        return;
    }
    float dstA = p[3] / 255.0f;
    float outA = a + dstA * (1 - a);
    auto mix = [&](uint8_t d, float s) { return ToByte((s * a + (d / 255.0f) * dstA * (1 - a)) / outA); };
    p[0] = mix(p[0], r);
    p[1] = mix(p[1], g);
    p[2] = mix(p[2], b);
    p[3] = ToByte(outA);
}

bool Finite(Vector2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

bool Near(float a, float b) {
    return std::fabs(a - b) < 1e-3f;
}

float Luminance(float r, float g, float b) {
    return 0.299f * r + 0.587f * g + 0.114f * b;
}

// Colour of a quad at normalized quad coordinates (s right, t up).
class QuadShader {
public:
    explicit QuadShader(const engine::DrawQuad& q) : q_(q) {
        tex_ = q.sprite ? q.sprite->texture().get() : nullptr;
        if (tex_ && (tex_->width() <= 0 || tex_->height() <= 0)) tex_ = nullptr;
        if (tex_) rect_ = q.sprite->rect();
        gray_ = q.material && q.material->name().find("Gray") != std::string::npos;
    }
    bool flat() const { return !tex_ && !gray_; }

    void Shade(float s, float t, float out[4]) const {
        float r = q_.color.r, g = q_.color.g, b = q_.color.b, a = q_.color.a;
        if (tex_) {
            float u = q_.uv.x + Clamp01(s) * q_.uv.width;
            float v = q_.uv.y + Clamp01(t) * q_.uv.height;
            int tx = static_cast<int>(std::floor(rect_.x + u * rect_.width));
            int tyFromBottom = static_cast<int>(std::floor(rect_.y + v * rect_.height));
            int xMax = static_cast<int>(std::ceil(rect_.x + rect_.width)) - 1;
            int yMax = static_cast<int>(std::ceil(rect_.y + rect_.height)) - 1;
            tx = std::clamp(tx, static_cast<int>(rect_.x), std::max(static_cast<int>(rect_.x), xMax));
            tyFromBottom = std::clamp(tyFromBottom, static_cast<int>(rect_.y),
                                      std::max(static_cast<int>(rect_.y), yMax));
            int row = tex_->height() - 1 - tyFromBottom;
            tx = std::clamp(tx, 0, tex_->width() - 1);
            row = std::clamp(row, 0, tex_->height() - 1);
            const uint8_t* p = tex_->pixels().data() + (static_cast<size_t>(row) * tex_->width() + tx) * 4;
            r *= p[0] / 255.0f;
            g *= p[1] / 255.0f;
            b *= p[2] / 255.0f;
            a *= p[3] / 255.0f;
        }
        if (gray_) r = g = b = Luminance(r, g, b);
        out[0] = r;
        out[1] = g;
        out[2] = b;
        out[3] = a;
    }

private:
    const engine::DrawQuad& q_;
    const Texture2D* tex_ = nullptr;
    Rect rect_;
    bool gray_ = false;
};

float Cross(Vector2 a, Vector2 b) {
    return a.x * b.y - a.y * b.x;
}

}  // namespace

void SoftwareRasterizer::Rasterize(const DrawList& list, Texture2D& target, Color background) const {
    Fill(target, background);
    for (const auto& cmd : list.commands()) {
        switch (cmd.kind) {
            case DrawCommand::Kind::Quad:
                DrawQuad(cmd.quad, target);
                break;
            case DrawCommand::Kind::Text:
                DrawText(cmd.text, target);
                break;
            case DrawCommand::Kind::Line:
                DrawLine(cmd.line, target);
                break;
        }
    }
}

void SoftwareRasterizer::Fill(Texture2D& target, Color color) const {
    auto& px = target.mutablePixels();
    if (px.empty()) return;
    uint8_t c[4] = {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
    size_t row = static_cast<size_t>(target.width()) * 4;
    for (size_t i = 0; i < row; i += 4) std::memcpy(px.data() + i, c, 4);
    for (size_t off = row; off < px.size(); off += row) std::memcpy(px.data() + off, px.data(), row);
}

void SoftwareRasterizer::DrawQuad(const engine::DrawQuad& q, Texture2D& target) const {
    const Vector2 bl = q.corners[0], tl = q.corners[1], tr = q.corners[2], br = q.corners[3];
    if (!Finite(bl) || !Finite(tl) || !Finite(tr) || !Finite(br) || !(q.color.a > 0)) return;
    PixelBox limit = TargetBox(target, q.clip);
    float minX = std::min({bl.x, tl.x, tr.x, br.x}), maxX = std::max({bl.x, tl.x, tr.x, br.x});
    float minY = std::min({bl.y, tl.y, tr.y, br.y}), maxY = std::max({bl.y, tl.y, tr.y, br.y});
    PixelBox box = Intersect(limit, SpanOf(minX, minY, maxX, maxY));
    if (box.Empty()) return;

    QuadShader shader(q);
    auto& px = target.mutablePixels();
    const int width = target.width();
    float rgba[4];

    bool axisAligned = Near(bl.x, tl.x) && Near(br.x, tr.x) && Near(bl.y, br.y) && Near(tl.y, tr.y) &&
                       !Near(bl.x, br.x) && !Near(bl.y, tl.y);
    if (axisAligned) {
        if (shader.flat()) {
            shader.Shade(0, 0, rgba);
            if (rgba[3] >= 1) {
                // Opaque: the first row is written once and copied to the others.
                uint8_t c[4] = {ToByte(rgba[0]), ToByte(rgba[1]), ToByte(rgba[2]), 255};
                uint8_t* first = px.data() + (static_cast<size_t>(box.y0) * width + box.x0) * 4;
                size_t bytes = static_cast<size_t>(box.x1 - box.x0) * 4;
                for (size_t i = 0; i < bytes; i += 4) std::memcpy(first + i, c, 4);
                for (int y = box.y0 + 1; y < box.y1; ++y)
                    std::memcpy(px.data() + (static_cast<size_t>(y) * width + box.x0) * 4, first, bytes);
                return;
            }
            for (int y = box.y0; y < box.y1; ++y)
                for (int x = box.x0; x < box.x1; ++x)
                    Blend(px.data() + (static_cast<size_t>(y) * width + x) * 4, rgba[0], rgba[1], rgba[2],
                          rgba[3]);
            return;
        }
        // s runs from the left edge to the right one and t from the bottom to the top,
        // whichever way the quad is mirrored on screen.
        float du = br.x - bl.x, dv = tl.y - bl.y;
        for (int y = box.y0; y < box.y1; ++y) {
            float t = (y + 0.5f - bl.y) / dv;
            for (int x = box.x0; x < box.x1; ++x) {
                float s = (x + 0.5f - bl.x) / du;
                shader.Shade(s, t, rgba);
                Blend(px.data() + (static_cast<size_t>(y) * width + x) * 4, rgba[0], rgba[1], rgba[2],
                      rgba[3]);
            }
        }
        return;
    }

    // General quads: two triangles split on the bl-tr diagonal, each mapped affinely,
    // with the diagonal itself drawn once (it belongs to the first triangle).
    struct Tri {
        Vector2 p[3];
        Vector2 uv[3];
        bool ownsDiagonal;
    };
    Tri tris[2] = {{{bl, br, tr}, {{0, 0}, {1, 0}, {1, 1}}, true},
                   {{bl, tr, tl}, {{0, 0}, {1, 1}, {0, 1}}, false}};
    for (const Tri& tri : tris) {
        float area = Cross(tri.p[1] - tri.p[0], tri.p[2] - tri.p[0]);
        if (std::fabs(area) < 1e-6f) continue;
        for (int y = box.y0; y < box.y1; ++y) {
            for (int x = box.x0; x < box.x1; ++x) {
                Vector2 c{x + 0.5f, y + 0.5f};
                // Barycentric weights; w[i] is the weight of vertex i.
                float w0 = Cross(tri.p[2] - tri.p[1], c - tri.p[1]) / area;
                float w1 = Cross(tri.p[0] - tri.p[2], c - tri.p[2]) / area;
                float w2 = 1 - w0 - w1;
                if (w0 < 0 || w1 < 0 || w2 < 0) continue;
                // The diagonal is edge 0-2 of the first triangle and edge 0-1 of the second.
                if (!tri.ownsDiagonal && w2 <= 0) continue;
                float s = w0 * tri.uv[0].x + w1 * tri.uv[1].x + w2 * tri.uv[2].x;
                float t = w0 * tri.uv[0].y + w1 * tri.uv[1].y + w2 * tri.uv[2].y;
                shader.Shade(s, t, rgba);
                Blend(px.data() + (static_cast<size_t>(y) * width + x) * 4, rgba[0], rgba[1], rgba[2],
                      rgba[3]);
            }
        }
    }
}

void SoftwareRasterizer::DrawText(const DrawTextRun& run, Texture2D& target) const {
    if (!font_ || run.text.empty() || !(run.color.a > 0) || !Finite(run.position)) return;
    const TextMask* mask = font_->Render(run.text, run.fontSize, run.bold);
    if (!mask || mask->width <= 0 || mask->height <= 0) return;
    // The glyph box sits centred in the line box that layout measured.
    float lineHeight = font_->LineHeight(run.fontSize);
    int ox = static_cast<int>(std::lround(run.position.x));
    int oy = static_cast<int>(std::lround(run.position.y + (lineHeight - mask->height) * 0.5f));
    PixelBox box = Intersect(TargetBox(target, run.clip), {ox, oy, ox + mask->width, oy + mask->height});
    if (box.Empty()) return;
    auto& px = target.mutablePixels();
    for (int y = box.y0; y < box.y1; ++y) {
        const uint8_t* src = mask->alpha.data() + static_cast<size_t>(y - oy) * mask->width;
        for (int x = box.x0; x < box.x1; ++x) {
            uint8_t cover = src[x - ox];
            if (!cover) continue;
            Blend(px.data() + (static_cast<size_t>(y) * target.width() + x) * 4, run.color.r, run.color.g,
                  run.color.b, run.color.a * (cover / 255.0f));
        }
    }
}

void SoftwareRasterizer::DrawLine(const engine::DrawLine& line, Texture2D& target) const {
    const auto& pts = line.points;
    if (pts.size() < 2) return;
    for (auto& p : pts)
        if (!Finite(p)) return;
    float total = 0;
    for (size_t i = 1; i < pts.size(); ++i) total += (pts[i] - pts[i - 1]).Magnitude();
    if (!(total > 0)) return;
    float half = std::max(line.width, 1.0f) * 0.5f;
    PixelBox limit{0, 0, target.width(), target.height()};
    auto& px = target.mutablePixels();
    float before = 0;
    for (size_t i = 1; i < pts.size(); ++i) {
        Vector2 a = pts[i - 1], b = pts[i], d = b - a;
        float len = d.Magnitude();
        if (len <= 0) continue;
        PixelBox box = Intersect(limit, SpanOf(std::min(a.x, b.x) - half - 1, std::min(a.y, b.y) - half - 1,
                                               std::max(a.x, b.x) + half + 1, std::max(a.y, b.y) + half + 1));
        for (int y = box.y0; y < box.y1; ++y) {
            for (int x = box.x0; x < box.x1; ++x) {
                Vector2 c{x + 0.5f, y + 0.5f};
                Vector2 ac = c - a;
                float along = std::clamp((ac.x * d.x + ac.y * d.y) / (len * len), 0.0f, 1.0f);
                float dist = (c - (a + d * along)).Magnitude();
                // One pixel of soft edge keeps thin slanted lines from looking stepped.
                float cover = std::clamp(half + 0.5f - dist, 0.0f, 1.0f);
                if (cover <= 0) continue;
                float k = (before + along * len) / total;
                Color col{
                    Lerp(line.startColor.r, line.endColor.r, k), Lerp(line.startColor.g, line.endColor.g, k),
                    Lerp(line.startColor.b, line.endColor.b, k), Lerp(line.startColor.a, line.endColor.a, k)};
                Blend(px.data() + (static_cast<size_t>(y) * target.width() + x) * 4, col.r, col.g, col.b,
                      col.a * cover);
            }
        }
        before += len;
    }
}

}  // namespace engine
