/*
 * Turns a sprite's opaque pixels into closed polygon rings by chaining the unit edges between
 * opaque and non-opaque pixels. TracePixels builds a mask, collects directed edges, links them end
 * to end and keeps the counter-clockwise rings. Both Trace overloads send those rings through Map,
 * which moves each point into the target space before Simplify runs, so the tolerance is measured
 * in target units, not pixels. No state is kept between calls.
 */
#include "engine/physics2d/SpriteOutline.h"

#include <cmath>
#include <cstdint>
#include <functional>

#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture2D.h"

namespace engine {
namespace {

struct Edge {
    int x0, y0, x1, y1;
};

double PointLineDistance(Vector2 p, Vector2 a, Vector2 b) {
    double dx = b.x - a.x, dy = b.y - a.y;
    double len = std::sqrt(dx * dx + dy * dy);
    // When both ends coincide there is no line, and the division below would give NaN, so this is
    // the distance to that one point.
    if (len == 0) return std::hypot(p.x - a.x, p.y - a.y);
    return std::fabs(dx * (a.y - p.y) - dy * (a.x - p.x)) / len;
}

// Keeps `first` and `last`, appends the kept points strictly between them to `out`.
void SimplifyChain(const std::vector<Vector2>& pts, size_t first, size_t last, double tol,
                   std::vector<Vector2>& out) {
    if (last <= first + 1) return;
    double best = -1;
    size_t index = first;
    for (size_t i = first + 1; i < last; ++i) {
        double d = PointLineDistance(pts[i], pts[first], pts[last]);
        if (d > best) {
            best = d;
            index = i;
        }
    }
    // The farthest point decides for the whole chain: if it lies within the tolerance, so does
    // every other point between the ends, and all are dropped. Otherwise it is kept and splits the
    // chain in two.
    if (best <= tol) return;
    SimplifyChain(pts, first, index, tol, out);
    out.push_back(pts[index]);
    SimplifyChain(pts, index, last, tol, out);
}

std::vector<SpriteOutline::Path> Map(std::vector<SpriteOutline::Path> paths, float tolerance,
                                     const std::function<Vector2(Vector2)>& map) {
    std::vector<SpriteOutline::Path> out;
    for (auto& p : paths) {
        for (auto& v : p) v = map(v);
        auto s = SpriteOutline::Simplify(p, tolerance);
        // Simplify keeps at least two points of a traced ring, so a size of two means the shape
        // was thinner than the tolerance.
        if (s.size() >= 3) out.push_back(std::move(s));
    }
    return out;
}

}  // namespace

std::vector<SpriteOutline::Path> SpriteOutline::TracePixels(const Sprite& sprite, float alphaThreshold) {
    std::vector<Path> paths;
    const auto& tex = sprite.texture();
    if (!tex) return paths;
    Rect r = sprite.rect();
    int ox = static_cast<int>(std::floor(r.x)), oy = static_cast<int>(std::floor(r.y));
    int w = static_cast<int>(std::lround(r.width)), h = static_cast<int>(std::lround(r.height));
    if (w <= 0 || h <= 0) return paths;
    // Mask row 0 is the sprite's bottom row, while GetPixel takes rows in the opposite direction:
    // with a texture 64 high and oy 0, j = 0 reads row 63.
    std::vector<uint8_t> mask(static_cast<size_t>(w) * h);
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i)
            mask[static_cast<size_t>(j) * w + i] =
                tex->GetPixel(ox + i, tex->height() - 1 - (oy + j)).a > alphaThreshold;
    // Anything outside the sprite rect counts as not solid, so pixels touching its border get
    // edges there and the rings close.
    auto solid = [&](int i, int j) {
        return i >= 0 && j >= 0 && i < w && j < h && mask[static_cast<size_t>(j) * w + i];
    };

    // Boundary edges with the opaque pixel on their left, so outer rings run counter-clockwise.
    std::vector<Edge> edges;
    const int vw = w + 1;
    // First and second edge leaving each pixel corner, -1 for none. Two slots are enough: a corner
    // has two outgoing edges only where two solid pixels meet diagonally.
    std::vector<int> outA(static_cast<size_t>(vw) * (h + 1), -1), outB(outA.size(), -1);
    auto add = [&](int x0, int y0, int x1, int y1) {
        int id = static_cast<int>(edges.size());
        edges.push_back({x0, y0, x1, y1});
        size_t v = static_cast<size_t>(y0) * vw + x0;
        (outA[v] < 0 ? outA[v] : outB[v]) = id;
    };
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i) {
            if (!solid(i, j)) continue;
            if (!solid(i, j - 1)) add(i, j, i + 1, j);
            if (!solid(i + 1, j)) add(i + 1, j, i + 1, j + 1);
            if (!solid(i, j + 1)) add(i + 1, j + 1, i, j + 1);
            if (!solid(i - 1, j)) add(i, j + 1, i, j);
        }

    // Each edge has one successor: at a corner shared by two diagonal pixels, turn left to stay on one.
    auto next = [&](int e) {
        const Edge& a = edges[e];
        size_t v = static_cast<size_t>(a.y1) * vw + a.x1;
        int c0 = outA[v], c1 = outB[v];
        if (c1 < 0) return c0;
        int dx = a.x1 - a.x0, dy = a.y1 - a.y0;
        auto turn = [&](int c) {
            const Edge& b = edges[c];
            return dx * (b.y1 - b.y0) - dy * (b.x1 - b.x0);  // positive: left turn
        };
        // Example: pixels (0,0) and (1,1) meet at corner (1,1). Arriving upwards from (1,0), the
        // edge to (0,1) scores 1 and the edge to (2,1) scores -1, so the walk stays on pixel
        // (0,0).
        return turn(c0) >= turn(c1) ? c0 : c1;
    };

    std::vector<uint8_t> used(edges.size());
    // Each edge belongs to exactly one ring, so starting from every edge not yet used finds all
    // rings, holes included.
    for (size_t s = 0; s < edges.size(); ++s) {
        if (used[s]) continue;
        Path ring;
        int e = static_cast<int>(s);
        int guard = static_cast<int>(edges.size()) + 1;
        while (!used[e] && guard-- > 0) {
            used[e] = 1;
            ring.push_back({static_cast<float>(edges[e].x0), static_cast<float>(edges[e].y0)});
            e = next(e);
        }
        // Corners only: drop points in the middle of straight runs.
        Path corners;
        size_t n = ring.size();
        for (size_t i = 0; i < n; ++i) {
            // Neighbours wrap around the ring, so a start point in the middle of a straight run is
            // dropped too.
            Vector2 prev = ring[(i + n - 1) % n], cur = ring[i], nxt = ring[(i + 1) % n];
            float cross = (cur.x - prev.x) * (nxt.y - cur.y) - (cur.y - prev.y) * (nxt.x - cur.x);
            if (cross != 0) corners.push_back(cur);
        }
        // Edges around a hole run clockwise and give a negative area, which is what leaves holes
        // out.
        if (corners.size() >= 3 && SignedArea(corners) > 0) paths.push_back(std::move(corners));
    }
    return paths;
}

std::vector<SpriteOutline::Path> SpriteOutline::Trace(const Sprite& sprite, float tolerance,
                                                      float alphaThreshold) {
    Rect r = sprite.rect();
    float ppu = sprite.pixelsPerUnit() > 0 ? sprite.pixelsPerUnit() : 1.0f;
    // The pivot is a fraction of the rect. For a 32x32 sprite with pivot (0.5, 0.5) and 16 pixels
    // per unit, corner (32, 0) maps to (1, -1).
    Vector2 pivot{sprite.pivot().x * r.width, sprite.pivot().y * r.height};
    return Map(TracePixels(sprite, alphaThreshold), tolerance, [&](Vector2 p) {
        return Vector2{(p.x - pivot.x) / ppu, (p.y - pivot.y) / ppu};
    });
}

std::vector<SpriteOutline::Path> SpriteOutline::Trace(const Sprite& sprite, float tolerance, Rect localRect,
                                                      float alphaThreshold) {
    Rect r = sprite.rect();
    if (r.width <= 0 || r.height <= 0) return {};
    return Map(TracePixels(sprite, alphaThreshold), tolerance, [&](Vector2 p) {
        // Example: with a rect 20 wide and localRect.x = -50, width = 100, pixel x 5 maps to -50 +
        // 0.25 * 100 = -25.
        return Vector2{localRect.x + p.x / r.width * localRect.width,
                       localRect.y + p.y / r.height * localRect.height};
    });
}

SpriteOutline::Path SpriteOutline::Simplify(const Path& ring, float tolerance) {
    // The negated test also catches a NaN tolerance; in these cases the ring comes back unchanged.
    if (ring.size() < 3 || !(tolerance > 0)) return ring;
    // Split the ring at point 0 and the point farthest from it, then simplify both halves.
    size_t far = 0;
    // Starting below zero makes far at least 1 even if all points coincide.
    double best = -1;
    for (size_t i = 1; i < ring.size(); ++i) {
        double d = std::hypot(ring[i].x - ring[0].x, ring[i].y - ring[0].y);
        if (d > best) {
            best = d;
            far = i;
        }
    }
    std::vector<Vector2> loop(ring.begin(), ring.end());
    // Repeating point 0 at the end lets the second chain run back to the start; it is never added
    // to the result, so the ring has no duplicate closing point.
    loop.push_back(ring[0]);
    Path out{ring[0]};
    SimplifyChain(loop, 0, far, tolerance, out);
    out.push_back(ring[far]);
    SimplifyChain(loop, far, loop.size() - 1, tolerance, out);
    return out;
}

float SpriteOutline::SignedArea(const Path& ring) {
    double a = 0;
    // Shoelace sum with j trailing i by one, starting at the last point to close the ring. An
    // empty ring gives 0.
    for (size_t i = 0, j = ring.size() ? ring.size() - 1 : 0; i < ring.size(); j = i++)
        a += static_cast<double>(ring[j].x) * ring[i].y - static_cast<double>(ring[i].x) * ring[j].y;
    return static_cast<float>(a / 2);
}

}  // namespace engine
