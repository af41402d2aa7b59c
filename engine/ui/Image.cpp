/*
 * Turns a sprite or flat colour into quads for the draw list and answers hit tests and size
 * queries for the same picture. Populate first fits the rect to the sprite's aspect, then takes
 * one of three paths: a nine-slice grid, a single quad, or a cut by fill amount. Radial fills are
 * built as pieces in a unit box, quarter turn by quarter turn, and only then scaled to the rect.
 * The hit test goes the other way, from a point in the rect back to a sprite coordinate whose
 * alpha it compares with the threshold.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

constexpr float kPi = 3.14159265358979323846f;

// A piece of the filled area in coordinates normalized to the drawn rect: a rectangle or a triangle.
struct Piece {
    // Corners run bottom-left, top-left, top-right, bottom-right for a rectangle; a triangle
    // repeats its last corner, so Populate can emit both as four-cornered quads.
    Vector2 p[4];
    int n = 4;
};

// Quarter turns with y up: Cw takes up (0, 1) to right (1, 0), and Ccw takes it to left (-1, 0).
Vector2 Cw(Vector2 v) {
    return {v.y, -v.x};
}
Vector2 Ccw(Vector2 v) {
    return {-v.y, v.x};
}

// Distance from the apex to the side of the unit box that the axis direction d points at; from
// (0.5, 0) it is 0.5 to the right and 1 upwards.
float Reach(Vector2 apex, Vector2 d) {
    if (d.x > 0) return 1 - apex.x;
    if (d.x < 0) return apex.x;
    if (d.y > 0) return 1 - apex.y;
    return apex.y;
}

// The share `f` of a quarter turn swept from axis s towards axis e, apex at a box corner.
void SweepBox(Vector2 apex, Vector2 s, Vector2 e, float f, std::vector<Piece>& out) {
    if (f <= 0) return;
    float ls = Reach(apex, s), le = Reach(apex, e);
    // Box coordinates run 0 to 1 along s and along e, whichever way those axes point, so one sweep
    // shape serves every corner and direction.
    auto map = [&](float bx, float by) { return apex + s * (bx * ls) + e * (by * le); };
    auto rect = [&](float x0, float y0, float x1, float y1) {
        Vector2 a = map(x0, y0), b = map(x1, y1);
        // The axes may point left or down, so the corners are sorted to keep the winding the same
        // for each rectangle.
        float minx = std::min(a.x, b.x), maxx = std::max(a.x, b.x);
        float miny = std::min(a.y, b.y), maxy = std::max(a.y, b.y);
        Piece pc;
        pc.p[0] = {minx, miny};
        pc.p[1] = {minx, maxy};
        pc.p[2] = {maxx, maxy};
        pc.p[3] = {maxx, miny};
        out.push_back(pc);
    };
    auto tri = [&](Vector2 a, Vector2 b, Vector2 c) {
        Piece pc;
        pc.p[0] = map(a.x, a.y);
        pc.p[1] = map(b.x, b.y);
        pc.p[2] = map(c.x, c.y);
        pc.p[3] = pc.p[2];
        pc.n = 3;
        out.push_back(pc);
    };
    // A full quarter is handled apart because the tangent below has no finite value at 90 degrees.
    if (f >= 1) {
        rect(0, 0, 1, 1);
        return;
    }
    // The angle is measured in the unit box, so the cutting edge stretches with the rect. Up to
    // half a quarter the ray leaves through the side opposite the apex: f = 0.5 gives t = 1 and a
    // triangle over half the box.
    float t = std::tan(f * kPi * 0.5f);
    if (t <= 1) {
        tri({0, 0}, {1, 0}, {1, t});
    } else {
        // Past the diagonal the ray leaves through the far end of e at c: f = 0.75 gives t = 2.41
        // and c = 0.41, so a rectangle covers 0.41 to 1 and a triangle fills the rest of the swept
        // area.
        float c = 1 / t;
        rect(c, 0, 1, 1);
        tri({0, 0}, {c, 0}, {c, 1});
    }
}

void RadialPieces(Image::FillMethod method, int origin, bool clockwise, float fill, std::vector<Piece>& out) {
    auto rot = [clockwise](Vector2 v) { return clockwise ? Cw(v) : Ccw(v); };
    auto unrot = [clockwise](Vector2 v) { return clockwise ? Ccw(v) : Cw(v); };
    if (method == Image::FillMethod::Radial90) {
        static const Vector2 apexes[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
        // The origin indexes four-entry tables here and below; SetFillOrigin keeps it within 0 to
        // 3.
        Vector2 apex = apexes[origin];
        Vector2 u{apex.x == 0 ? 1.0f : -1.0f, 0}, v{0, apex.y == 0 ? 1.0f : -1.0f};
        // Both u and v point into the box, and the sweep must start on the one that turns into the
        // other. Clockwise from the bottom left, that is v: up, then towards the right.
        Vector2 s = rot(u) == v ? u : v;
        SweepBox(apex, s, rot(s), fill, out);
    } else if (method == Image::FillMethod::Radial180) {
        static const Vector2 apexes[4] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
        static const Vector2 normals[4] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};
        Vector2 apex = apexes[origin], n = normals[origin];
        // The half turn starts along the edge, passes the inward normal n and ends along the
        // edge's other half. A fill of 0.75 gives the first quarter 1 and the second 0.5.
        Vector2 s0 = unrot(n);
        SweepBox(apex, s0, n, std::clamp(fill * 2, 0.0f, 1.0f), out);
        SweepBox(apex, n, rot(n), std::clamp(fill * 2 - 1, 0.0f, 1.0f), out);
    } else {
        static const Vector2 starts[4] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
        Vector2 s = starts[origin];
        for (int i = 0; i < 4; ++i) {
            // Each quarter takes its share in turn: a fill of 0.6 gives 1, 1, 0.4 and 0, and
            // SweepBox adds nothing for the last.
            SweepBox({0.5f, 0.5f}, s, rot(s), std::clamp(fill * 4 - i, 0.0f, 1.0f), out);
            s = rot(s);
        }
    }
}

// A material whose effect is placed in the canvas (a cut-out hole, a dissolve) is drawn through a copy that
// knows where this quad lies in its canvas's local units; any other material is drawn as it is.
std::shared_ptr<Material> Placed(const Image& image, const std::shared_ptr<Material>& m,
                                 const Vector2* local) {
    if (!m || !m->MeasuresPlace()) return m;
    Canvas* canvas = image.canvas();
    Transform* self = image.transform();
    Transform* frame = canvas ? canvas->transform() : nullptr;
    if (!self || !frame) return m;
    std::array<Vector2, 4> place;
    // The corners go through world space into the frame of the nearest enabled canvas, in the same
    // order as the quad's corners.
    for (int i = 0; i < 4; ++i)
        place[i] = frame->InverseTransformPoint(self->TransformPoint({local[i].x, local[i].y, 0})).xy();
    // The place differs from quad to quad, up to nine in a sliced image, so it is set on a copy
    // and not on the material they share.
    auto copy = m->Clone();
    copy->SetPlace(place);
    return copy;
}

}  // namespace

void Image::SetFillMethod(FillMethod m) {
    // The origin is kept, but its meaning follows the method: 1 is Right for horizontal, Top for
    // vertical and TopLeft for a quarter turn.
    fillMethod_ = m;
}

float Image::pixelsPerUnit() const {
    // The reference is 100 when there is no canvas. A sprite of 200 pixels per unit then gives 2,
    // so 64 sprite pixels take 32 canvas units.
    float ref = 100;
    if (auto* c = canvas()) ref = c->rootCanvas()->referencePixelsPerUnit();
    return sprite_ ? sprite_->pixelsPerUnit() / ref : 1.0f;
}

Rect Image::DrawnRect() const {
    auto* rt = rectTransform();
    return rt ? DrawnRect(rt->rect()) : Rect{};
}

// Needs a RectTransform once the aspect is to be kept; both callers check for one first. Sliced
// images keep the full rect, and empty sizes return early, before they could be divided by.
Rect Image::DrawnRect(Rect r) const {
    auto* rt = rectTransform();
    if (!preserveAspect_ || !sprite_ || type_ == Type::Sliced) return r;
    Rect sr = sprite_->rect();
    if (sr.width <= 0 || sr.height <= 0 || r.width <= 0 || r.height <= 0) return r;
    float spriteAspect = sr.width / sr.height, rectAspect = r.width / r.height;
    Vector2 pv = rt->pivot();
    // The spare room is shared out by the pivot: a square sprite in a 200 by 100 rect becomes 100
    // wide and, with pivot 0.5, moves 50 to the right.
    if (spriteAspect > rectAspect) {
        float h = r.width / spriteAspect;
        r.y += (r.height - h) * pv.y;
        r.height = h;
    } else {
        float w = r.height * spriteAspect;
        r.x += (r.width - w) * pv.x;
        r.width = w;
    }
    return r;
}

void Image::Populate(DrawList& out, const GraphicDrawContext& ctx) const {
    auto* rt = rectTransform();
    if (!rt) return;
    Color col = DrawColor(ctx);
    if (col.a <= 0) return;
    auto quad = [&](Rect local, Rect uv) {
        // Empty cells are dropped here, so the slicing below may squeeze the middle to nothing
        // without a check of its own.
        if (local.width <= 0 || local.height <= 0) return;
        DrawQuad q;
        q.corners[0] = ctx.ToDraw({local.x, local.y});
        q.corners[1] = ctx.ToDraw({local.x, local.y + local.height});
        q.corners[2] = ctx.ToDraw({local.x + local.width, local.y + local.height});
        q.corners[3] = ctx.ToDraw({local.x + local.width, local.y});
        q.sprite = sprite_;
        q.uv = uv;
        q.color = col;
        const Vector2 at[4] = {{local.x, local.y},
                               {local.x, local.y + local.height},
                               {local.x + local.width, local.y + local.height},
                               {local.x + local.width, local.y}};
        q.material = Placed(*this, material(), at);
        q.clip = ctx.clip;
        out.AddQuad(std::move(q));
    };
    Rect r = DrawnRect(ctx.rect);

    if (type_ == Type::Sliced && sprite_) {
        SpriteBorder b = sprite_->border();
        Rect sr = sprite_->rect();
        // A sliced sprite without borders falls through and is drawn as one stretched quad.
        if ((b.left > 0 || b.right > 0 || b.top > 0 || b.bottom > 0) && sr.width > 0 && sr.height > 0) {
            float ppu = sprite_->pixelsPerUnit() / ctx.referencePixelsPerUnit;
            if (ppu <= 0) ppu = 1;
            float L = b.left / ppu, R = b.right / ppu, B = b.bottom / ppu, T = b.top / ppu;
            // A rect smaller than its borders shrinks them alike rather than overlapping.
            if (L + R > r.width && L + R > 0) {
                // Borders of 30 and 10 in a width of 20 give k = 0.5, so they become 15 and 5 and
                // meet without a middle.
                float k = r.width / (L + R);
                L *= k;
                R *= k;
            }
            if (B + T > r.height && B + T > 0) {
                float k = r.height / (B + T);
                B *= k;
                T *= k;
            }
            float xs[4] = {r.x, r.x + L, r.x + r.width - R, r.x + r.width};
            float ys[4] = {r.y, r.y + B, r.y + r.height - T, r.y + r.height};
            // Texture cuts come from the border's own pixels, not the shrunken sizes, so a
            // squeezed border still shows all its art: 8 pixels of a 32-pixel sprite cut at 0.25.
            float us[4] = {0, b.left / sr.width, 1 - b.right / sr.width, 1};
            float vs[4] = {0, b.bottom / sr.height, 1 - b.top / sr.height, 1};
            for (int j = 0; j < 3; ++j)
                for (int i = 0; i < 3; ++i) {
                    if (i == 1 && j == 1 && !fillCenter_) continue;
                    quad({xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]},
                         {us[i], vs[j], us[i + 1] - us[i], vs[j + 1] - vs[j]});
                }
            return;
        }
    }

    if (type_ != Type::Filled) {
        quad(r, {0, 0, 1, 1});
        return;
    }

    float f = fillAmount_;
    if (f <= 0) return;
    if (fillMethod_ == FillMethod::Horizontal) {
        // The sprite is cut, not squeezed: from the right, a fill of 0.25 draws the last quarter
        // of the rect with the last quarter of the texture. Any origin other than Right fills from
        // the left.
        float x0 = fillOrigin_ == Right ? 1 - f : 0;
        quad({r.x + r.width * x0, r.y, r.width * f, r.height}, {x0, 0, f, 1});
        return;
    }
    if (fillMethod_ == FillMethod::Vertical) {
        float y0 = fillOrigin_ == Top ? 1 - f : 0;
        quad({r.x, r.y + r.height * y0, r.width, r.height * f}, {0, y0, 1, f});
        return;
    }
    std::vector<Piece> pieces;
    RadialPieces(fillMethod_, fillOrigin_, fillClockwise_, f, pieces);
    for (auto& pc : pieces) {
        DrawQuad q;
        // Minimum and maximum start at opposite ends of the unit box, so the first corner replaces
        // them or equals them.
        float minx = 1, miny = 1, maxx = 0, maxy = 0;
        Vector2 at[4];
        for (int i = 0; i < 4; ++i) {
            at[i] = {r.x + pc.p[i].x * r.width, r.y + pc.p[i].y * r.height};
            q.corners[i] = ctx.ToDraw(at[i]);
            minx = std::min(minx, pc.p[i].x);
            maxx = std::max(maxx, pc.p[i].x);
            miny = std::min(miny, pc.p[i].y);
            maxy = std::max(maxy, pc.p[i].y);
        }
        if (maxx - minx <= 0 || maxy - miny <= 0) continue;
        q.sprite = sprite_;
        q.uv = {minx, miny, maxx - minx, maxy - miny};
        q.color = col;
        q.material = Placed(*this, material(), at);
        q.clip = ctx.clip;
        out.AddQuad(std::move(q));
    }
}

bool Image::IsRaycastLocationValid(Vector2 p) const {
    // Without a threshold, a sprite or a texture there is no alpha to test, and the whole rect
    // counts as a hit.
    if (alphaHitThreshold_ <= 0 || !sprite_ || !sprite_->texture()) return true;
    Rect r = DrawnRect();
    if (r.width <= 0 || r.height <= 0) return false;
    Vector2 uv{(p.x - r.x) / r.width, (p.y - r.y) / r.height};
    SpriteBorder b = sprite_->border();
    Rect sr = sprite_->rect();
    if (type_ == Type::Sliced && sr.width > 0 && sr.height > 0) {
        float ppu = pixelsPerUnit();
        // Undoes the nine-slice stretch on one axis, with lengths in canvas units. With start 0,
        // size 100, borders of 10 and a sprite of 30, position 5 maps to 0.17 inside the border
        // and 50 maps to 0.5 in the middle.
        auto axis = [](float pos, float start, float size, float b0, float b1, float total) {
            // Borders keep their pixel size; the middle stretches.
            float u0 = b0 / total, u1 = 1 - b1 / total;
            float p0 = start + b0, p1 = start + size - b1;
            if (pos < p0) return b0 > 0 ? (pos - start) / b0 * u0 : u0;
            if (pos > p1) return b1 > 0 ? u1 + (pos - p1) / b1 * (1 - u1) : u1;
            // When the borders meet exactly the middle has no length, and u0 is returned instead
            // of dividing by zero.
            return p1 > p0 ? u0 + (pos - p0) / (p1 - p0) * (u1 - u0) : u0;
        };
        uv.x = axis(p.x, r.x, r.width, b.left / ppu, b.right / ppu, sr.width / ppu);
        uv.y = axis(p.y, r.y, r.height, b.bottom / ppu, b.top / ppu, sr.height / ppu);
    }
    return sprite_->AlphaAt(uv) >= alphaHitThreshold_;
}

float Image::preferredWidth() const {
    if (!sprite_) return 0;
    // A sliced image asks only for room for its borders, since its middle can stretch or vanish:
    // two of 12 pixels at 2 per unit ask for 12.
    if (type_ == Type::Sliced) return (sprite_->border().left + sprite_->border().right) / pixelsPerUnit();
    return sprite_->rect().width / pixelsPerUnit();
}

float Image::preferredHeight() const {
    if (!sprite_) return 0;
    if (type_ == Type::Sliced) return (sprite_->border().bottom + sprite_->border().top) / pixelsPerUnit();
    return sprite_->rect().height / pixelsPerUnit();
}

void Image::SetNativeSize() {
    auto* rt = rectTransform();
    if (!rt || !sprite_) return;
    float ppu = pixelsPerUnit();
    Rect sr = sprite_->rect();
    // The anchors are brought together first, so the size delta stands for the whole size and not
    // a difference from the anchored span.
    rt->SetAnchorMax(rt->anchorMin());
    rt->SetSizeDelta({sr.width / ppu, sr.height / ppu});
}

}  // namespace engine
