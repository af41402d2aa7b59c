/*
 * Does the geometry for the colliders: containment, overlap, closest point and contact point for
 * circles and sets of closed rings. Circle and Polygons build a shape together with its bounds,
 * and Overlaps rejects on those bounds before any exact test. The helpers work on single segments
 * and rings in double precision, with a small tolerance so that shapes that just touch count as
 * overlapping.
 */
#include "engine/physics2d/Shape2D.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

constexpr double kEps = 1e-6;

struct P {
    double x, y;
};
P ToP(Vector2 v) {
    return {v.x, v.y};
}
// Positive when o, a, b turn counter-clockwise with y up, negative when clockwise, zero when in
// line: (0,0), (1,0), (0,1) gives 1.
double Cross(P o, P a, P b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

P SegmentClosest(P p, P a, P b) {
    double dx = b.x - a.x, dy = b.y - a.y;
    double len = dx * dx + dy * dy;
    // Clamping keeps the result on the segment: for p (3,1) and the segment (0,0) to (2,0), t is
    // 1.5, becomes 1, and the end (2,0) is returned. A zero-length segment yields a.
    double t = len > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / len, 0.0, 1.0) : 0.0;
    return {a.x + t * dx, a.y + t * dy};
}

double SegmentDistanceSq(P p, P a, P b) {
    P q = SegmentClosest(p, a, b);
    double qx = q.x - p.x, qy = q.y - p.y;
    return qx * qx + qy * qy;
}

bool OnSegment(P p, P a, P b) {
    return SegmentDistanceSq(p, a, b) <= kEps * kEps;
}

bool SegmentsIntersect(P a, P b, P c, P d) {
    double d1 = Cross(c, d, a), d2 = Cross(c, d, b), d3 = Cross(a, b, c), d4 = Cross(a, b, d);
    // Each segment's ends lie strictly on opposite sides of the other. Touching ends and
    // overlapping collinear segments give zeros here, so the OnSegment tests below catch them.
    if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0))) return true;
    return OnSegment(a, c, d) || OnSegment(b, c, d) || OnSegment(c, a, b) || OnSegment(d, a, b);
}

// Inside or on the boundary of a closed ring (even-odd rule).
bool RingContains(const std::vector<Vector2>& ring, P p) {
    size_t n = ring.size();
    if (n < 2) return false;
    bool inside = false;
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
        P a = ToP(ring[i]), b = ToP(ring[j]);
        if (OnSegment(p, a, b)) return true;
        // Counts edges crossed by a ray going right from p. Comparing one end as above and the
        // other as not above counts a shared vertex consistently and skips horizontal edges, so
        // the division below never sees equal y values.
        if ((a.y > p.y) != (b.y > p.y)) {
            double x = a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y);
            if (p.x < x) inside = !inside;
        }
    }
    return inside && n >= 3;
}

Rect RingBounds(const std::vector<Vector2>& ring) {
    float minX = std::numeric_limits<float>::max(), minY = minX;
    // lowest, not min, which for float is the smallest positive value and would break rings at
    // negative coordinates.
    float maxX = std::numeric_limits<float>::lowest(), maxY = maxX;
    for (auto& v : ring) {
        minX = std::min(minX, v.x);
        minY = std::min(minY, v.y);
        maxX = std::max(maxX, v.x);
        maxY = std::max(maxY, v.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

bool BoundsOverlap(const Rect& a, const Rect& b) {
    return a.x <= b.x + b.width + kEps && b.x <= a.x + a.width + kEps && a.y <= b.y + b.height + kEps &&
           b.y <= a.y + a.height + kEps;
}

bool RingCircle(const std::vector<Vector2>& ring, P c, double r) {
    if (RingContains(ring, c)) return true;
    size_t n = ring.size();
    double limit = (r + kEps) * (r + kEps);
    // An edge within the radius also covers a ring lying wholly inside the circle.
    for (size_t i = 0, j = n - 1; i < n; j = i++)
        if (SegmentDistanceSq(c, ToP(ring[i]), ToP(ring[j])) <= limit) return true;
    return false;
}

bool RingRing(const std::vector<Vector2>& a, const std::vector<Vector2>& b) {
    if (!BoundsOverlap(RingBounds(a), RingBounds(b))) return false;
    // If no edges cross, the rings can still overlap with one wholly inside the other, and then a
    // single vertex is enough to tell. Both rings need at least one point, which Polygons ensures.
    if (RingContains(b, ToP(a[0])) || RingContains(a, ToP(b[0]))) return true;
    for (size_t i = 0, j = a.size() - 1; i < a.size(); j = i++)
        for (size_t k = 0, l = b.size() - 1; k < b.size(); l = k++)
            if (SegmentsIntersect(ToP(a[j]), ToP(a[i]), ToP(b[l]), ToP(b[k]))) return true;
    return false;
}

}  // namespace

Shape2D Shape2D::Circle(Vector2 center, float radius) {
    Shape2D s;
    s.kind = Kind::Circle;
    s.center = center;
    s.radius = std::fabs(radius);
    s.bounds = {center.x - s.radius, center.y - s.radius, 2 * s.radius, 2 * s.radius};
    return s;
}

Shape2D Shape2D::Polygons(std::vector<std::vector<Vector2>> rings) {
    Shape2D s;
    // A ring of two points is kept and acts as a line segment; with no ring left, the shape is
    // returned as constructed.
    std::erase_if(rings, [](auto& r) { return r.size() < 2; });
    if (rings.empty()) return s;
    s.kind = Kind::Polygons;
    s.rings = std::move(rings);
    Rect b = RingBounds(s.rings[0]);
    for (auto& r : s.rings) {
        Rect rb = RingBounds(r);
        float minX = std::min(b.x, rb.x), minY = std::min(b.y, rb.y);
        float maxX = std::max(b.x + b.width, rb.x + rb.width),
              maxY = std::max(b.y + b.height, rb.y + rb.height);
        b = {minX, minY, maxX - minX, maxY - minY};
    }
    s.bounds = b;
    return s;
}

bool Shape2D::Contains(Vector2 point) const {
    P p = ToP(point);
    switch (kind) {
        case Kind::None:
            return false;
        case Kind::Circle: {
            double dx = p.x - center.x, dy = p.y - center.y;
            return dx * dx + dy * dy <= (radius + kEps) * (radius + kEps);
        }
        case Kind::Polygons:
            // Rings are tested separately, so one nested in another cuts no hole.
            for (auto& r : rings)
                if (RingContains(r, p)) return true;
            return false;
    }
    return false;
}

bool Shape2D::Overlaps(const Shape2D& o) const {
    if (empty() || o.empty() || !BoundsOverlap(bounds, o.bounds)) return false;
    if (kind == Kind::Circle && o.kind == Kind::Circle) {
        double dx = center.x - o.center.x, dy = center.y - o.center.y;
        double r = static_cast<double>(radius) + o.radius + kEps;
        return dx * dx + dy * dy <= r * r;
    }
    if (kind == Kind::Circle || o.kind == Kind::Circle) {
        const Shape2D& c = kind == Kind::Circle ? *this : o;
        const Shape2D& poly = kind == Kind::Circle ? o : *this;
        for (auto& r : poly.rings)
            if (RingCircle(r, ToP(c.center), c.radius)) return true;
        return false;
    }
    for (auto& a : rings)
        for (auto& b : o.rings)
            if (RingRing(a, b)) return true;
    return false;
}

Vector2 Shape2D::ClosestPoint(Vector2 point) const {
    if (empty() || Contains(point)) return point;
    P p = ToP(point);
    if (kind == Kind::Circle) {
        double dx = p.x - center.x, dy = p.y - center.y;
        double len = std::sqrt(dx * dx + dy * dy);
        // The point is outside by now, so len is greater than the radius and cannot be zero.
        return {static_cast<float>(center.x + dx / len * radius),
                static_cast<float>(center.y + dy / len * radius)};
    }
    P best = p;
    double bestSq = std::numeric_limits<double>::max();
    for (auto& r : rings)
        for (size_t i = 0, j = r.size() - 1; i < r.size(); j = i++) {
            P q = SegmentClosest(p, ToP(r[j]), ToP(r[i]));
            double dx = q.x - p.x, dy = q.y - p.y;
            if (double d = dx * dx + dy * dy; d < bestSq) {
                bestSq = d;
                best = q;
            }
        }
    return {static_cast<float>(best.x), static_cast<float>(best.y)};
}

// For polygons this is the middle of the bounds, which may lie outside the rings.
Vector2 Shape2D::Centre() const {
    if (kind == Kind::Circle) return center;
    return {bounds.x + bounds.width / 2, bounds.y + bounds.height / 2};
}

// Takes this shape's point nearest the other's centre, then the other's point nearest to that. For
// unit circles at (0,0) and (1.5,0) the result is (1,0); with the roles swapped it is (0.5,0), so
// callers need a fixed order.
Vector2 Shape2D::ContactPoint(const Shape2D& other) const {
    return other.ClosestPoint(ClosestPoint(other.Centre()));
}

}  // namespace engine
